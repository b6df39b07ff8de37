#include "prices/factories/FactoryPricesInstaller.h"

#include "prices/factories/brisko/BriskoExport.h"
#include "prices/factories/brisko/BriskoPRU3.h"
#include "prices/factories/brisko/BriskoPriceReaderUpdater2.h"
#include "prices/factories/brisko/BriskoRouter.h"
#include "prices/factories/brisko/PriceReaderBriskoUpdater.h"
#include "prices/factories/gravo/GravoExport.h"
#include "prices/factories/gravo/GravoRouter.h"
#include "prices/factories/tarvik/TarvikExport.h"
#include "prices/factories/tarvik/TarvikRouter.h"
#include "prices/factories/vanta/VantaExport.h"
#include "prices/factories/vanta/VantaRouter.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoExport.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "prices/factories/mavrenstock/MavrenstockExport.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "prices/factories/vrenka/VrenkaExport.h"
#include "prices/factories/vrenka/VrenkaRouter.h"
#include "prices/factories/zelto/ZeltoExport.h"
#include "prices/factories/zelto/ZeltoRouter.h"
#include "prices/factories/trellhaven/ExelExportTrellhaven.h"
#include "prices/factories/trellhaven/TrellhavenRouter.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/factories/nrx/NrxExport.h"
#include "prices/factories/nrx/NrxFirstReaders.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/nrx/NrxUpdater2.h"
#include "prices/factories/tlaxo/TlaxoExport.h"
#include "prices/factories/tlaxo/TlaxoPriceReaders.h"
#include "prices/factories/tlaxo/TlaxoRouter.h"
#include "prices/factories/dolvane/CsvExportRavelin.h"
#include "prices/factories/dolvane/CsvReaderDolvane.h"
#include "prices/factories/mokvirs/MokvirsRouter.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"

namespace DuduverudIzeriv {

void InstallFactoryPrices(StartScene& scene) {
  (void)scene;
  GravoRouter::Register();
  GravoExport::Register();
  TarvikRouter::Register();
  TarvikExport::Register();
  VantaRouter::Register();
  VantaExport::Register();
  MavrenstockRouter::Register();
  MavrenstockExport::Register();
  VevuvivKelvadrinoRouter::Register();
  VevuvivKelvadrinoExport::Register();
  VrenkaRouter::Register();
  VrenkaExport::Register();
  ZeltoRouter::Register();
  ZeltoExport::Register();
  TrellhavenRouter2::Register();
  ExelExportTrellhaven::Register();
  TrellhavenRouter::Register();
  NRXPriceReaderUpdate3::PriceReaderNrxUpdater3::Register();
  PriceReaderNrxUpdater2::Register();
  PriceReaderNRX::Register();
  PriceReaderNrx1::Register();
  PriceReaderNrxUpdated::Register();
  TlaxoRouter::Register();
  TlaxoExport::Register();
  TlaxoPriceReaderUpdater::Register();
  TlaxoPriceReaderUpdater2::Register();
  CsvReaderDolvane::Register();
  CsvExportRavelin::Register();
  MokvirsRouter::Register();
  ExcelExportNRX2::Register();
  ExelExportNRX::Register();
  HalvorkastenRouter::Register();
  KwemRouter::Register();
  KwemExporter::Register();
  BriskoPRU3::Register();
  BriskoPriceReaderUpdater2::Register();
  BriskoRouter::Register();
  PriceReaderBriskoUpdater::Register();
  BriskoExport::Register();
}

}  // namespace DuduverudIzeriv

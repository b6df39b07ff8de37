#include "prices/factories/FactoryPricesInstaller.h"

#include "prices/factories/gravo/GravoExport.h"
#include "prices/factories/gravo/GravoRouter.h"

namespace DuduverudIzeriv {

void InstallFactoryPrices(StartScene& scene) {
  (void)scene;
  GravoRouter::Register();
  GravoExport::Register();
}

}  // namespace DuduverudIzeriv

#pragma once
// IKwemOrderSink: the Kwem web shop of the scene, which sends the nomenclature lines of the
// project as an order (vendor code to amount) to the hosting page. The shop hands itself through
// Provider<IKwemOrderSink>; the Kwem estimate exporter hands it the lines (null without a router).

#include "prices/model/IExportNomenclature.h"

namespace DuduverudIzeriv {

class IKwemOrderSink {
 public:
  virtual ~IKwemOrderSink() = default;
  virtual void SendOrder(const ExportModulesMap* lines) = 0;
};

}  // namespace DuduverudIzeriv

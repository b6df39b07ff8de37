#pragma once
// GlobalUnitsManager: applies the chosen display unit to every size input under its canvas, to
// the measuring tools and to MetricsUnits; restores the stored choice ("GlobalUnits"). Without a
// canvas it serves the size inputs of every canvas.
// Lifecycle: OnStart (restore).
#include "core/base/MetricsUnits.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"

namespace DuduverudIzeriv {

class GlobalUnitsManager : public engine::Component {
 public:
  static constexpr const char* kSettingsKey = "GlobalUnits";

  Units GlobalUnits = Units::Meter;
  engine::Handle<engine::ui::Canvas> canvas;

  // 0, 1 or 2; any other value is ignored.
  void SetGlobalUnits(int index);
  void SetGlobalUnits(Units units);
  // Every size input under the canvas, inactive ones included, takes GlobalUnits.
  void UpdateUnits();

 protected:
  void OnStart() override;

 private:
  bool inited = false;
};

}  // namespace DuduverudIzeriv

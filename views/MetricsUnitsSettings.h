#pragma once
// MetricsUnitsSettings: the measuring tools' own length unit (starts in metres) and its change
// event.
#include "core/base/MetricsUnits.h"
#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class MetricsUnitsSettings {
 public:
  MetricsUnitsSettings() = delete;

  static inline engine::Event<Units> onUnitsChanged;

  static Units CurrentUnits() { return currentUnits_; }
  // True (and the event raised) when the unit changed.
  static bool SetCurrentUnits(Units value) {
    if (value == currentUnits_) return false;
    currentUnits_ = value;
    onUnitsChanged.Invoke(value);
    return true;
  }

 private:
  static inline Units currentUnits_ = Units::Meter;
};

}  // namespace DuduverudIzeriv

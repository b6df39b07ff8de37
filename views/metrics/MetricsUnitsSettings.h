#pragma once
// MetricsUnitsSettings: the measuring tools' own length unit (starts in metres), its factor from
// metres, its symbol, the decimals of a printed length, and its change event.
#include <map>
#include <string>

#include "core/base/MetricsUnits.h"
#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class MetricsUnitsSettings {
 public:
  MetricsUnitsSettings() = delete;

  static inline const std::map<Units, float> unitsToMultiply{
      {Units::Millimeter, 1000.0f}, {Units::Centimeter, 100.0f}, {Units::Meter, 1.0f}, {Units::Degrees, 1.0f}};
  static inline const std::map<Units, std::string> unitsToSymbols{
      {Units::Millimeter, "mm"}, {Units::Centimeter, "cm"}, {Units::Meter, "m"}, {Units::Degrees, "°"}};

  static inline engine::Event<Units> onUnitsChanged;

  static Units CurrentUnits() { return currentUnits_; }
  // True (and the event raised) when the unit changed.
  static bool SetCurrentUnits(Units value) {
    if (value == currentUnits_) return false;
    currentUnits_ = value;
    onUnitsChanged.Invoke(value);
    return true;
  }

  // Factor from metres to the current unit; 1 for a unit without one.
  static float GetMultiply() {
    auto it = unitsToMultiply.find(currentUnits_);
    return it == unitsToMultiply.end() ? 1.0f : it->second;
  }
  // Symbol of the current unit; empty for a unit without one.
  static std::string GetPostfix() {
    auto it = unitsToSymbols.find(currentUnits_);
    return it == unitsToSymbols.end() ? std::string() : it->second;
  }
  // Decimals of a printed length: metres 2, centimetres 1, millimetres 0, anything else 3.
  static int GetRound() {
    switch (currentUnits_) {
      case Units::Meter: return 2;
      case Units::Centimeter: return 1;
      case Units::Millimeter: return 0;
      default: return 3;
    }
  }

 private:
  static inline Units currentUnits_ = Units::Meter;
};

}  // namespace DuduverudIzeriv

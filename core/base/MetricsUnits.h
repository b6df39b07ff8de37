/*
 * Converts lengths between metres, centimetres and millimetres and writes them with a unit symbol.
 * Callers keep lengths in metres and go through GetCurrentValue to show them and
 * GetCurrentValueInMeters to read them back. Both depend on one shared display unit, so a number
 * taken under one unit must be read back under the same one.
 */
#pragma once
// Length units, their symbols, the current display unit and the conversions between them;
// lengths inside the system are metres.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/NumberFormat.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

enum class Units : std::int32_t { Meter = 0, Centimeter = 1, Millimeter = 2, Degrees = 3 };

class MetricsUnits {
 public:
  // The table can be changed at run time, and a changed symbol shows up in the next text made from
  // it.
  static inline std::map<Units, std::string> unitsSymbols{
      {Units::Millimeter, "mm"}, {Units::Centimeter, "cm"}, {Units::Meter, "m"}, {Units::Degrees, "°"}};
  // The display unit of sizes.
  static inline Units currentActiveUnits = Units::Millimeter;

  // `val` converted from `currentUnits` to `targetUnits`; other pairs (equal units, degrees) keep it.
  static float UnitsTransiction(float val, Units currentUnits, Units targetUnits) {
    using U = Units;
    // The source unit comes first: 2.5 from metres to centimetres gives 250, while 2.5 from
    // centimetres to metres gives 0.025.
    if (currentUnits == U::Meter && targetUnits == U::Centimeter) return val * 100.0f;
    if (currentUnits == U::Centimeter && targetUnits == U::Meter) return val / 100.0f;
    if (currentUnits == U::Meter && targetUnits == U::Millimeter) return val * 1000.0f;
    if (currentUnits == U::Millimeter && targetUnits == U::Meter) return val / 1000.0f;
    if (currentUnits == U::Centimeter && targetUnits == U::Millimeter) return val * 10.0f;
    if (currentUnits == U::Millimeter && targetUnits == U::Centimeter) return val / 10.0f;
    return val;
  }
  static engine::Vector2 UnitsTransiction(const engine::Vector2& val, Units currentUnits, Units targetUnits) {
    return {UnitsTransiction(val.x, currentUnits, targetUnits), UnitsTransiction(val.y, currentUnits, targetUnits)};
  }

  // The factor from `current` to `target`; 1 for every other pair.
  static float GetMultiply(Units current, Units target) {
    using U = Units;
    // Factors such as 0.01 and 0.001 have no exact float form, so multiplying by them can differ
    // in the last digit from the divisions in UnitsTransiction. Avoid comparing the two results
    // for equality.
    if (current == U::Centimeter && target == U::Meter) return 0.01f;
    if (current == U::Meter && target == U::Centimeter) return 100.0f;
    if (current == U::Millimeter && target == U::Meter) return 0.001f;
    if (current == U::Centimeter && target == U::Millimeter) return 10.0f;
    if (current == U::Meter && target == U::Millimeter) return 1000.0f;
    if (current == U::Millimeter && target == U::Centimeter) return 0.1f;
    return 1.0f;
  }

  static float GetCurrentValue(float valueInMeters) {
    return UnitsTransiction(valueInMeters, Units::Meter, currentActiveUnits);
  }
  // The inverse of GetCurrentValue for an unchanged display unit. A 1250 taken in millimetres is
  // 1.25 metres, but read back after a switch to centimetres it becomes 12.5. With degrees as the
  // display unit the value comes back unchanged.
  static float GetCurrentValueInMeters(float value) {
    return UnitsTransiction(value, currentActiveUnits, Units::Meter);
  }
  // "1250 mm" for 1.25 metres shown in millimetres.
  static std::string GetCuurentValueWithUnits(float valueInMeters) {
    return engine::NumberFormat::ToText(GetCurrentValue(valueInMeters)) + " " + GetUnitsSymbol(currentActiveUnits);
  }
  static std::string GetUnitsSymbol(Units units) {
    // Uses find, not the index operator, so that asking for a unit without a symbol gives an empty
    // text and adds no entry to the table.
    auto it = unitsSymbols.find(units);
    return it != unitsSymbols.end() ? it->second : std::string();
  }

  // These helpers have fixed units and ignore the display unit: 60 centimetres give 0.6 metres or
  // 600 millimetres whatever is being shown.
  static float CentimeterToMeter(float centimeter) { return centimeter / 100.0f; }
  static float MeterToCentimeter(float meter) { return meter * 100.0f; }
  static float MeterToMillimeter(float meter) { return meter * 1000.0f; }
  static float MillimeterToMeter(float millimeter) { return millimeter / 1000.0f; }
  static float CentimeterToMillimeter(float centimeter) { return centimeter * 10.0f; }
  static float MillimeterToCentimeter(float millimeter) { return millimeter / 10.0f; }
};

}  // namespace DuduverudIzeriv

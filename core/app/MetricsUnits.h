#pragma once
// Length units and the conversions between them; lengths inside the system are metres.

#include <cstdint>

namespace DuduverudIzeriv {

enum class Units : std::int32_t { Meter = 0, Centimeter = 1, Millimeter = 2, Degrees = 3 };

class MetricsUnits {
 public:
  // `val` converted from `currentUnits` to `targetUnits`; other pairs (equal units, degrees) keep it.
  static float UnitsTransiction(float val, Units currentUnits, Units targetUnits) {
    using U = Units;
    if (currentUnits == U::Meter && targetUnits == U::Centimeter) return val * 100.0f;
    if (currentUnits == U::Centimeter && targetUnits == U::Meter) return val / 100.0f;
    if (currentUnits == U::Meter && targetUnits == U::Millimeter) return val * 1000.0f;
    if (currentUnits == U::Millimeter && targetUnits == U::Meter) return val / 1000.0f;
    if (currentUnits == U::Centimeter && targetUnits == U::Millimeter) return val * 10.0f;
    if (currentUnits == U::Millimeter && targetUnits == U::Centimeter) return val / 10.0f;
    return val;
  }

  // The factor from `current` to `target`; 1 for every other pair.
  static float GetMultiply(Units current, Units target) {
    using U = Units;
    if (current == U::Centimeter && target == U::Meter) return 0.01f;
    if (current == U::Meter && target == U::Centimeter) return 100.0f;
    if (current == U::Millimeter && target == U::Meter) return 0.001f;
    if (current == U::Centimeter && target == U::Millimeter) return 10.0f;
    if (current == U::Meter && target == U::Millimeter) return 1000.0f;
    if (current == U::Millimeter && target == U::Centimeter) return 0.1f;
    return 1.0f;
  }
};

}  // namespace DuduverudIzeriv

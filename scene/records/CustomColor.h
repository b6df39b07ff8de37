#pragma once
// CustomColor: a colour record of four floats and an engine colour.

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"

namespace DuduverudIzeriv::Serialization {

struct CustomColor : engine::JsonRecord {
  float a = 0;
  float r = 0;
  float g = 0;
  float b = 0;
  engine::Color Color{0, 0, 0, 0};

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("a", a);
    f("r", r);
    f("g", g);
    f("b", b);
    f("Color", Color);
  }

  engine::Color ToColor() const { return engine::Color(r, g, b, a); }
  // Leaves `Color` as it is.
  void FromColor(const engine::Color& color) {
    r = color.r;
    g = color.g;
    b = color.b;
    a = color.a;
  }
};

}  // namespace DuduverudIzeriv::Serialization

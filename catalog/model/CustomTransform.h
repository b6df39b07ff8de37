#pragma once
// CustomTransform: overridden offset, position, rotation and scale of an additional part's model.
// Each vector acts only when its overrideValue is set; index > 0 limits it to model number index.

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

struct CustomVector : engine::JsonRecord {
  bool overrideValue = false;
  engine::Vector3 vector;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("overrideValue", overrideValue);
    f("vector", vector);
  }
};

struct CustomTransform : engine::JsonRecord {
  CustomVector offset;
  CustomVector localPosition;
  CustomVector rotation;
  CustomVector scale;
  int index = 0;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("offset", offset);
    f("localPosition", localPosition);
    f("rotation", rotation);
    f("scale", scale);
    f("index", index);
  }
  bool IsOverrided() const {
    return offset.overrideValue || localPosition.overrideValue || rotation.overrideValue || scale.overrideValue;
  }
};

}  // namespace DuduverudIzeriv

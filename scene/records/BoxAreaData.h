#pragma once
// BoxAreaData: the base record of every box area: its objects (wrapped) and its size.

#include <vector>

#include "engine/core/JsonRecord.h"
#include "scene/records/ObjectData.h"

namespace DuduverudIzeriv::Serialization {

struct BoxAreaData : engine::JsonRecord {
  std::vector<ObjectData> objects;  // in list order
  float height = 0;                 // bounds size y
  float length = 0;                 // bounds size z
  float width = 0;                  // bounds size x

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("objects", objects);
    f("height", height);
    f("length", length);
    f("width", width);
  }
};

}  // namespace DuduverudIzeriv::Serialization

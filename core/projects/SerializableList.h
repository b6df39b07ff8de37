#pragma once
// SerializableList: a list wrapper the field-based JSON utility can read and write.

#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

template <class T>
struct SerializableList : engine::JsonRecord {
  std::vector<T> list;
  void Fields(engine::JsonFields& f) override { f("list", list); }
};

}  // namespace DuduverudIzeriv

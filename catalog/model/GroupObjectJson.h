#pragma once
// GroupObjectJson: one saved group object of the user (its module text and catalog identity).

#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct GroupObjectJson : engine::JsonRecord {
  std::string name;
  std::string key;  // full name of the catalog item the group was saved from, or ""
  int id = 0;
  std::string json;
  int serialId = 0;
  std::string iconPath;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("key", key);
    f("id", id);
    f("json", json);
    f("serialId", serialId);
    f("iconPath", iconPath);
  }

  // The name, else "Группа объектов " and the serial number.
  std::string GetName() const { return !name.empty() ? name : "Группа объектов " + std::to_string(serialId); }
};

}  // namespace DuduverudIzeriv

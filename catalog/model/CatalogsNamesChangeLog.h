#pragma once
// CatalogsNamesChangeLog: renames of catalogs and subcatalogs, for full names stored before them.

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct NameChangeLog : engine::JsonRecord {
  std::string oldName;
  std::string newName;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("oldName", oldName);
    f("newName", newName);
  }
};

struct CatalogsNamesChangeLog : engine::JsonRecord {
  std::vector<NameChangeLog> changes;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("changes", changes);
  }

  // One walk in list order, following every rename of the current name.
  std::string FindChangedName(const std::string& name) const {
    std::string current = name;
    for (const NameChangeLog& change : changes) {
      if (change.oldName == current) current = change.newName;
    }
    return current;
  }
};

}  // namespace DuduverudIzeriv

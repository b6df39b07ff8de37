#pragma once
// Conditions of an additional part on the choices in other groups of the same placed item.

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct AditionalPartsGroup;

// Names one part of one group of the same item.
struct RelatedAdditionalParts : engine::JsonRecord {
  std::string partName;
  std::string groupName;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("partName", partName);
    f("groupName", groupName);
  }
};

struct ConditionAdditionalParts : engine::JsonRecord {
  bool exclude = false;
  std::vector<RelatedAdditionalParts> relatedAdditionalParts;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("exclude", exclude);
    f("relatedAdditionalParts", relatedAdditionalParts);
  }

  // Include: every named group has the named part chosen; exclude: none has. A named group whose
  // choice is its empty part makes the condition hold at once; a missing group makes it fail. The
  // choice comes from the group's placed item, else from the group itself; a choice that names none
  // of the group's parts is compared by name only.
  bool Check(std::vector<AditionalPartsGroup>& groups) const;
};

// A catalog-file rule: the item toFurniture gets the groups of the item fromFurniture.
struct CopyAdditionalParts : engine::JsonRecord {
  std::string fromFurniture;
  std::string toFurniture;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("fromFurniture", fromFurniture);
    f("toFurniture", toFurniture);
  }
};

}  // namespace DuduverudIzeriv

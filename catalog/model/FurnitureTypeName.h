#pragma once
// FurnitureTypeName: a catalog item's kind by the name the code spells it with.

#include "catalog/model/BaseFurniture.h"

namespace DuduverudIzeriv {

// The kind's name ("ModularCupboard"); empty for a number no kind has.
const char* FurnitureTypeName(FurnitureType type);

}  // namespace DuduverudIzeriv

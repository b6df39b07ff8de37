#pragma once
// OrderedMap: the insertion-ordered map of the engine (engine/core/InsertionOrderedMap.h). The
// price lists read from JSON and the nomenclature lines of a router use it, so that rows are
// scanned and lines leave in the order they were recorded.

#include <functional>

#include "engine/core/InsertionOrderedMap.h"

namespace DuduverudIzeriv {

template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = engine::InsertionOrderedMap<Key, Value, Hash>;

}  // namespace DuduverudIzeriv

#pragma once
// SubcatalogMenu: marks the catalog browser's list of one subcatalog's cards. It has no behaviour
// of its own; the list's SubcatalogItemsPanel beside it fills and shows the cards.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class SubcatalogMenu : public engine::Component {};

}  // namespace DuduverudIzeriv

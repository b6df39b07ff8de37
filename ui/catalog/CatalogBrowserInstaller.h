#pragma once
// The catalog browser in the start scene: the editor screen's left panel ("CatalogCanvas") with
// the category strip, the main catalog list with its search row, the items panel of cards, the
// drag icon and the two drag controllers' scene components, built from plain templates.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class CatalogMenuManager;

CatalogMenuManager& InstallCatalogBrowser(StartScene& scene);

}  // namespace DuduverudIzeriv

#pragma once
// The company's content in the start scene: the catalog registry (FurnitureData, when the scene
// has none), the REST company configuration client and the catalog loader with its start-up load
// on, over the built-in main configuration. Without a reachable server the load logs its failed
// downloads and ends with the built-in values, so what waits for the catalogs goes on.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class CatalogLoader;

CatalogLoader& InstallContent(StartScene& scene);

}  // namespace DuduverudIzeriv

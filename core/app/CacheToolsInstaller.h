#pragma once
// The content caches' tools in the start scene: the cache cleaner with its popup and the
// automatic-update switches, offered as rows of the main menu's settings group ("Очистка кэша" and
// the three switches).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallCacheTools(StartScene& scene);

}  // namespace DuduverudIzeriv

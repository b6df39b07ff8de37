#pragma once
// Prices in the start scene: the queue that reprices changed furniture half a second after the
// last change (PriceCalculateQueue, handed as IPriceCalculateQueue) and the price manager
// (ExelManager) with the price catalogs of "Configs/PriceCatalogs.json".

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallPrices(StartScene& scene);

}  // namespace DuduverudIzeriv

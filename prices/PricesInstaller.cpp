#include "prices/PricesInstaller.h"

#include "engine/scene/SceneObject.h"
#include "prices/PriceCalculateQueue.h"

namespace DuduverudIzeriv {

void InstallPrices(StartScene& scene) { scene.Managers().AddComponent<PriceCalculateQueue>(); }

}  // namespace DuduverudIzeriv

#pragma once
// Prices in the start scene: the queue that reprices changed furniture half a second after the
// last change (PriceCalculateQueue, handed as IPriceCalculateQueue) and the price manager
// (ExelManager) with the price catalogs of "Configs/PriceCatalogs.json"; the company's logo at the
// top right of the main screen (CompanyLogo on "PricesCanvas").

#include "core/base/StartScene.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class CompanyLogoController;

void InstallPrices(StartScene& scene);
// The logo panel "CompanyLogo" with its view and controller under `canvas`.
CompanyLogoController& CreateCompanyLogo(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv

#pragma once
// InstallFactoryPrices: makes the factories' price routers and estimate exporters known to the
// price manager by type name, so that the price-catalog configuration can name them. Runs before
// the price manager reads that configuration.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallFactoryPrices(StartScene& scene);

}  // namespace DuduverudIzeriv

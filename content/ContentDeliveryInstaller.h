#pragma once
// The content server's models and pictures in the start scene: the texture loader (pictures below
// ResourcesServerAddress() + "Textures/", copies under "<data>/Textures/") and the bundle loader
// with its downloads on (its version list waits for the server configuration). A repeated name of
// the bundles' version list keeps its later entry only for a model of a loaded catalog.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallContentDelivery(StartScene& scene);

}  // namespace DuduverudIzeriv

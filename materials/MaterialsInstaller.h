#pragma once
// Materials and lighting in the start scene: the sun (a directional light from the front left,
// above), until the lighting settings bring their own.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallMaterials(StartScene& scene);

}  // namespace DuduverudIzeriv

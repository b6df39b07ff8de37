#pragma once
// Materials and lighting in the start scene: the sun (a directional light from the front left,
// above), until the lighting settings bring their own; the materials manager, the local and the
// cloud textures, and the textures toolbar button with the advanced textures panel, the textures
// panel and the material editor.

#include "core/base/StartScene.h"

namespace engine {
class World;
}

namespace DuduverudIzeriv {

void InstallMaterials(StartScene& scene);

// Soft shadows from the sun under a procedural sky box, and ambient occlusion and FXAA on the
// main camera. The program turns them on where its frames are seen (a window, a run that takes
// one screenshot); headless runs of many frames keep the plain sun, since llvmpipe would spend
// about 0.2 s a frame on them at 1920 × 1080.
void ShowLightingEffects(engine::World& world);

}  // namespace DuduverudIzeriv

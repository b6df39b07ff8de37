#pragma once
// The room scene's part of the start scene: the layers room objects, area bounds, objects under
// construction, complex objects and plinths are placed on and picked by, and what the furniture
// animations ask of room objects and their player (`AnimationController`); the transform handles
// (`CreateHandles`).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

// The layer numbers the program gives those names.
inline constexpr int kBoxObjectLayer = 16;
inline constexpr int kAreaBoundLayer = 17;
inline constexpr int kConstructingObjectLayer = 18;
inline constexpr int kComplexObjectLayer = 19;
inline constexpr int kPlinthLayer = 20;
inline constexpr int kSelectionObjectLayer = 21;

void InstallScene(StartScene& scene);

}  // namespace DuduverudIzeriv

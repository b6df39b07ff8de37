#pragma once
// The lighting of the start scene: the lamps' manager, the sun-and-sky controller on the sun, the
// sky box manager, the post-processing profiles on the global volume, and the light settings
// window with its top-panel button under `canvas`.

namespace engine {
class Light;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

void InstallLighting(engine::Light& sun, engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv

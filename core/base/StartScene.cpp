/*
 * Creates the shared managers object once, on first use, and turns a failed installer step into a
 * StartSceneError reading "what: why".
 */
#include "core/base/StartScene.h"

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

engine::SceneObject& StartScene::Managers() {
  if (!managers_) managers_ = engine::SceneObject::Create("Managers");
  return *managers_;
}

void StartScene::Fail(const std::string& what, const std::string& why) { throw StartSceneError(what + ": " + why); }

}  // namespace DuduverudIzeriv

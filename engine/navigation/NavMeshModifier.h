#pragma once
// NavMeshModifier: marks a subtree for walking-mesh builds. With ignoreFromBuild on, no mesh of
// the object or of its children goes into a NavMeshSurface build. No lifecycle steps.

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

class NavMeshModifier final : public Component {
 public:
  bool ignoreFromBuild = false;

  // True when the object or one of its parents carries an enabled modifier that ignores it.
  static bool IsIgnored(const SceneObject& go);
};

}  // namespace engine

/*
 * Climbs from the object through its transform parents and stops at the first enabled modifier
 * with ignoreFromBuild, so descendants inherit the exclusion.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool NavMeshModifier::IsIgnored(const SceneObject& go) {
  for (const Transform* t = &go.GetTransform(); t; t = t->GetParent())
    for (const NavMeshModifier* m : t->GetSceneObject().GetComponents<NavMeshModifier>())
      if (m->IsEnabled() && m->ignoreFromBuild) return true;
  return false;
}

}  // namespace engine

#pragma once
// DestroyedObjectsContainer: holds deleted scene objects inactive under itself, newest last, so
// that they can be brought back. Uses the MonoSingleton creation step.

#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class DestroyedObjectsContainer : public MonoSingleton<DestroyedObjectsContainer> {
 public:
  int containerSize = 5;  // most objects held; 0 destroys them at once
  std::vector<engine::Handle<engine::SceneObject>> objects;  // oldest first

  // Takes the object in, inactive and under the container, keeping its world placement; when
  // full, the newest held object is destroyed first.
  void AddObjectToContainer(engine::SceneObject* go);
  // Takes the object out of the list and activates it.
  void GetObjectFromContainer(engine::SceneObject* go);
  // Destroys the most recently added object.
  void RemoveObjectFromContainer();
  // Destroys every held object.
  void Clear();
};

}  // namespace DuduverudIzeriv

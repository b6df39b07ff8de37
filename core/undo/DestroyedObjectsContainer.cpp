/*
 * Keeps a bounded stack of deactivated objects that can be reactivated later. Handles are held
 * instead of plain pointers, so an object destroyed elsewhere is noticed and skipped.
 */
#include "core/undo/DestroyedObjectsContainer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

void DestroyedObjectsContainer::AddObjectToContainer(engine::SceneObject* go) {
  if (!go) return;
  if (containerSize == 0) {
    engine::Object::Destroy(go);
    return;
  }
  // With a size of 5, a sixth object destroys the fifth and takes its slot, while the four oldest
  // stay.
  if (static_cast<int>(objects.size()) >= containerSize) RemoveObjectFromContainer();
  go->GetTransform().SetParent(&GetTransform(), true);
  go->SetActive(false);
  objects.emplace_back(go);
}

// Activates the object even when the list does not hold it, and leaves its parent unchanged.
void DestroyedObjectsContainer::GetObjectFromContainer(engine::SceneObject* go) {
  if (!go) return;
  const engine::Handle<engine::SceneObject> held(go);
  objects.erase(std::remove(objects.begin(), objects.end(), held), objects.end());
  go->SetActive(true);
}

void DestroyedObjectsContainer::RemoveObjectFromContainer() {
  if (objects.empty()) return;
  const engine::Handle<engine::SceneObject> last = objects.back();
  objects.pop_back();
  if (last.Exists()) engine::Object::Destroy(last.Get());
}

void DestroyedObjectsContainer::Clear() {
  for (const engine::Handle<engine::SceneObject>& held : objects)
    if (held.Exists()) engine::Object::Destroy(held.Get());
  objects.clear();
}

}  // namespace DuduverudIzeriv

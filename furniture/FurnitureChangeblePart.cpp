/*
 * Tells which facades and scene objects belong to the group and signals a finished load, working
 * through handles whose objects may be gone.
 */
#include "furniture/FurnitureChangeblePart.h"

#include "engine/scene/Transform.h"
#include "furniture/IFacadeAttachment.h"

namespace DuduverudIzeriv {

IFacadeAttachment* FurnitureChangeblePart::SingleFacade() const {
  for (const auto& h : facades)
    if (auto* f = dynamic_cast<IFacadeAttachment*>(h.Get())) return f;
  return nullptr;
}

std::vector<IFacadeAttachment*> FurnitureChangeblePart::Facades() const {
  std::vector<IFacadeAttachment*> out;
  out.reserve(facades.size());
  // A dead handle stays as a null entry, so index i still matches facades[i].
  for (const auto& h : facades) out.push_back(dynamic_cast<IFacadeAttachment*>(h.Get()));
  return out;
}

bool FurnitureChangeblePart::IsChangeblePart(const engine::SceneObject* object) const {
  if (!object) return false;
  const engine::Transform* parent = object->GetTransform().GetParent();
  // Only one level up is checked: a grandchild of a local part does not match here.
  for (const auto& h : localParts)
    if (const engine::SceneObject* local = h.Get())
      if (local == object || (parent && &local->GetTransform() == parent)) return true;
  for (const MultipleLocalParts& group : multipleLocalParts)
    if (group.IsBelongToParts(object)) return true;
  for (const MultipleChanbaleParts& slot : multipleParts)
    if (slot.IsBelongToParts(object)) return true;
  return false;
}

void FurnitureChangeblePart::NotifyLoaded() {
  // Set first, so the callback already sees the part as ready.
  loadedAndReady = true;
  if (onLoaded_) {
    auto callback = onLoaded_;  // the callback may replace itself
    callback();
  }
}

}  // namespace DuduverudIzeriv

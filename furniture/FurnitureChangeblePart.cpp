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
  for (const auto& h : facades) out.push_back(dynamic_cast<IFacadeAttachment*>(h.Get()));
  return out;
}

bool FurnitureChangeblePart::IsChangeblePart(const engine::SceneObject* object) const {
  if (!object) return false;
  if (model.Get() == object) return true;
  const engine::Transform* own = &GetTransform();
  for (const engine::Transform* t = &object->GetTransform(); t; t = t->GetParent())
    if (t == own) return true;
  return false;
}

void FurnitureChangeblePart::NotifyLoaded() {
  loadedAndReady = true;
  if (onLoaded_) {
    auto callback = onLoaded_;  // the callback may replace itself
    callback();
  }
}

}  // namespace DuduverudIzeriv

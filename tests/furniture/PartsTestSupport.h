#pragma once
// Builders for the additional-parts and part-model tests: catalog groups with named parts, a
// placed piece with a fake room object and changeable parts, and bundle delivery.

#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/IPartModelServices.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/furniture/ResizeTestSupport.h"

namespace DuduverudIzeriv::testing {

inline AditionalPartsGroup Group(const std::string& name, const std::vector<std::string>& parts,
                                 const std::string& currentPart = {}) {
  AditionalPartsGroup group;
  group.name = name;
  group.currentPart = currentPart;
  for (const std::string& p : parts) {
    AdditionalParts& part = group.parts.emplace_back();
    part.name = p;
    part.groupName = name;
  }
  return group;
}

inline AdditionalParts& PartOf(Furniture& item, const std::string& group, const std::string& name) {
  for (AditionalPartsGroup& g : item.additionalParts)
    if (g.name == group)
      for (AdditionalParts& p : g.Parts())
        if (p.name == name) return p;
  throw std::runtime_error("no part " + group + "::" + name);
}

// A placed piece: a root with a fake room object and the furniture component.
struct Placed {
  engine::SceneObject* object = nullptr;
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = nullptr;
};

inline Placed Place(Furniture& item, const std::string& name = "Шкаф") {
  Placed p;
  p.object = engine::SceneObject::Create(name);
  p.ro = p.object->AddComponent<FakeRoomObject>();
  p.fc = p.object->AddComponent<FurnitureController>();
  p.fc->Init(&item);
  return p;
}

// A changeable part of `group` under `parent` with its own root; added before the furniture
// component collects its parts.
inline FurnitureChangeblePart* AddChangeable(engine::SceneObject& parent, const std::string& group) {
  engine::SceneObject* go = engine::SceneObject::Create(group);
  go->GetTransform().SetParent(&parent.GetTransform(), false);
  auto* part = go->AddComponent<FurnitureChangeblePart>();
  part->groupName = group;
  engine::SceneObject* root = engine::SceneObject::Create(group + " root");
  root->GetTransform().SetParent(&go->GetTransform(), false);
  part->root = &root->GetTransform();
  return part;
}

// A template model for bundle delivery.
inline engine::SceneObject* Template(const std::string& name) { return engine::SceneObject::Create(name); }

}  // namespace DuduverudIzeriv::testing

namespace DuduverudIzeriv::testing {

// A facade object component for facade templates.
class FakeFacadeObject : public engine::Component, public IFacadeObject {};

// A room object that builds facade objects from a template, one per point, as the scene does.
class FacadeRoomObject : public FakeRoomObject {
 public:
  int rebuilds = 0;
  std::vector<engine::SceneObject*> SetFacade(engine::SceneObject* facadeTemplate,
                                              const std::vector<IFacadeAttachment*>& datas) override {
    std::vector<engine::SceneObject*> out;
    if (!facadeTemplate) return out;
    ++rebuilds;
    for (IFacadeAttachment* point : datas) {
      auto* fp = dynamic_cast<FacadePoint*>(point);
      if (!fp) continue;
      if (engine::Transform* old = fp->facadeObject.Get()) engine::Object::Destroy(&old->GetSceneObject());
      engine::SceneObject* made = engine::SceneObject::Instantiate(*facadeTemplate, &GetTransform());
      fp->facadeObject = &made->GetTransform();
      fp->onUpdate.Invoke(&made->GetTransform());
      out.push_back(made);
    }
    return out;
  }
};

}  // namespace DuduverudIzeriv::testing

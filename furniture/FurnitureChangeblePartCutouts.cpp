// FurnitureChangeblePart: the cut-outs a newly shown part (a sink, a hob, a tabletop) makes in
// its furniture, with the collider passes around them, the materials a newly shown model takes
// from its furniture, and the room object's fit to a part of a new size.

#include <algorithm>

#include "catalog/model/AdditionalParts.h"
#include "catalog/model/TexturePreset.h"
#include "catalog/model/UpholsteryPreset.h"
#include "core/base/MaterialSettings.h"
#include "core/utils/UtilsTextures.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/parts/BooleanOperatorCreator.h"
#include "plan/boolean/BooleanSurface.h"

namespace DuduverudIzeriv {

namespace {

// A part's own cut also reaches layer 4 (bit value 16).
constexpr int kLayer4Mask = 16;

// The group name must match an entry exactly, including upper and lower case.
bool IsDefaultBooleanGroup(const std::string& group) {
  const auto& groups = FurnitureChangeblePart::defaultGroupsWithBooleanOperator;
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

int CutMask(bool withLayer4) {
  // The layers are joined as bits, so adding layer 4 leaves the two named ones set.
  // UpdateBoolOperator asks for it, RefreshCutouts does not.
  return engine::LayerMask::GetMask({"Default", "BoxObject"}) | (withLayer4 ? kLayer4Mask : 0);
}

bool HasAttachedRoomObject(const engine::SceneObject& o) {
  const auto* ro = o.GetComponent<IFurnitureRoomObject>();
  return ro && ro->IsAttachedRoomObject();
}

// The colliders under the room object's scene object, except those on that object itself.
std::vector<engine::Collider*> CollidersUnder(const engine::SceneObject& roObject, bool includeInactive) {
  std::vector<engine::Collider*> out;
  // The room object's own colliders are left out here, so none of the passes below ever switches
  // them.
  for (engine::Collider* c : roObject.GetComponentsInChildren<engine::Collider>(includeInactive))
    if (&c->GetSceneObject() != &roObject) out.push_back(c);
  return out;
}

// Every renderer's own material instances under `go`, inactive ones included.
std::vector<engine::Material*> InstancesUnder(engine::SceneObject& go) {
  std::vector<engine::Material*> out;
  // An instance can turn up more than once in this list, which is why AssignTexture filters it
  // before use.
  for (engine::Renderer* r : go.GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* m : r->GetMaterials())
      if (m) out.push_back(m);
  return out;
}

}  // namespace

// Models of these groups get a cutter built from their box collider when they bring none of their
// own.
const std::vector<std::string> FurnitureChangeblePart::defaultGroupsWithBooleanOperator = {"Варочные панели", "Мойки"};

IFurnitureRoomObject* FurnitureChangeblePart::NearestRoomObject() const {
  return GetSceneObject().GetComponentInParent<IFurnitureRoomObject>(true);
}

/* CUT-OUTS */

void FurnitureChangeblePart::UpdateBoolOperator() {
  engine::SceneObject* main = model.Get();
  // Only the group's main model is handled here. Models in slots have their cutters refreshed
  // through the parent methods below.
  if (!main) return;
  IFurnitureRoomObject* ro = NearestRoomObject();
  engine::SceneObject* roObject = ro ? &ro->RoomComponent().GetSceneObject() : nullptr;
  // The colliders are switched on before the cut because earlier passes leave many of them off.
  // The loop at the end sets the resting state again.
  if (roObject)
    for (engine::Collider* c : CollidersUnder(*roObject, false)) c->SetEnabled(true);
  BooleanOperatorCreator* creator = main->GetComponentInChildren<BooleanOperatorCreator>();
  if (!creator && IsDefaultBooleanGroup(GetModelGroupName())) {
    // The cutter is added to the model itself, so the next call finds it with the search above and
    // does not add a second one.
    auto* manual = main->AddComponent<BooleanOperatorCreatorManual>();
    manual->InitBooleanOperator(main->GetComponentInChildren<engine::BoxCollider>());
    creator = manual;
  }
  if (creator) {
    // The size has to be brought up to date first, as the cut that follows works with it.
    creator->UpdateBooleanSize();
    creator->BooleanUpdate(CutMask(true), false);
  }
  // Without a room object the cut has still been made; only the collider passes are left out.
  if (!roObject) return;
  const engine::Component* own = modelAttachedRoomObject.Get();
  for (engine::Collider* c : CollidersUnder(*roObject, false)) {
    // The collider of the model's own room object keeps the enabled state from the first pass. Of
    // the others, only those that carry an attached room object stay on.
    if (own && &c->GetSceneObject() == &own->GetSceneObject()) continue;
    c->SetEnabled(HasAttachedRoomObject(c->GetSceneObject()));
  }
}

// Repeats the cut of every active cutter under the room object, for changes that can affect more
// than one opening.
void FurnitureChangeblePart::UpdateParentBooleanOperator() {
  IFurnitureRoomObject* ro = NearestRoomObject();
  if (!ro) return;
  RefreshCutouts(ro->RoomComponent().GetSceneObject(), nullptr, false);
}

// Repeats the cut of one cutter. A null cutter is a normal case, since the delayed task may find
// that its cutter has been destroyed meanwhile.
void FurnitureChangeblePart::UpdateParentBooleanOperator(BooleanOperatorCreator* creator) {
  if (!creator) return;
  IFurnitureRoomObject* ro = NearestRoomObject();
  if (!ro) return;
  RefreshCutouts(ro->RoomComponent().GetSceneObject(), creator, true);
}

// Works in three steps that must keep their order: colliders on, cuts, colliders off. Unlike
// UpdateBoolOperator it also switches off colliders that carry an attached room object, sparing
// just those on this part's own one.
void FurnitureChangeblePart::RefreshCutouts(engine::SceneObject& roObject, BooleanOperatorCreator* only,
                                            bool enableInactive) {
  for (engine::Collider* c : CollidersUnder(roObject, enableInactive)) c->SetEnabled(true);
  std::vector<BooleanOperatorCreator*> creators;
  if (only)
    creators.push_back(only);
  else
    creators = roObject.GetComponentsInChildren<BooleanOperatorCreator>(false);
  for (BooleanOperatorCreator* creator : creators) {
    creator->UpdateBooleanSize();
    creator->BooleanUpdate(CutMask(false), false);
  }
  const engine::Component* own = modelAttachedRoomObject.Get();
  for (engine::Collider* c : CollidersUnder(roObject, false))
    if (!own || &c->GetSceneObject() != &own->GetSceneObject()) c->SetEnabled(false);
}

// Waits two frames before cutting. Part and cutter are held by handle because either can be
// destroyed during the wait, and each is looked up again only afterwards.
engine::Task FurnitureChangeblePart::UpdateCreatorLater(engine::Handle<FurnitureChangeblePart> self,
                                                        engine::Handle<BooleanOperatorCreator> creator) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (FurnitureChangeblePart* p = self.Get()) p->UpdateParentBooleanOperator(creator.Get());
}

void FurnitureChangeblePart::UpdateBooleanOperator(engine::SceneObject* go) {
  if (!go || !GetSceneObject().ActiveSelf()) return;
  // Each cutter gets its own task, so a model with three cutters runs the whole collider pass
  // three times, two frames from now.
  for (BooleanOperatorCreator* creator : go->GetComponentsInChildren<BooleanOperatorCreator>(true))
    StartTask(UpdateCreatorLater(this, creator));
}

// The result tells the caller that the cuts were already refreshed, so it does not start delayed
// tasks for the same model.
bool FurnitureChangeblePart::UpdateBooleanSurface(engine::SceneObject* go) {
  if (!go) return false;
  Boolean::BooleanSurface* surface = go->GetComponentInChildren<Boolean::BooleanSurface>(true);
  if (!surface) return false;
  // The flag is set before the refresh so that the new cut already works with it.
  surface->addSecondMaterial = false;
  UpdateParentBooleanOperator();
  return true;
}

// Returns true only if the room object is a kitchen set that accepted the model as its tabletop;
// otherwise the caller goes on to the other ways of refreshing cuts.
bool FurnitureChangeblePart::InitTabletop(engine::SceneObject* previousModel, engine::SceneObject* go) {
  auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get());
  engine::Component* ro = furniture ? furniture->GetRoomObjectComponent() : nullptr;
  if (!ro) return false;
  auto* kitchen = ro->GetSceneObject().GetComponent<IFurnitureKitchenSet>();
  if (!kitchen || !kitchen->SetTabletopIfNeeded(previousModel, go)) return false;
  UpdateParentBooleanOperator();
  return true;
}

void FurnitureChangeblePart::UpdateBoundSize() {
  if (!additionalPart || !additionalPart->updateModelBoundSize) return;
  if (IFurnitureRoomObject* ro = NearestRoomObject()) ro->RoomFitToSkin(0.2f);
}

/* MATERIALS OF A NEWLY SHOWN MODEL */

void FurnitureChangeblePart::AssignMaterialFromCache(engine::SceneObject* go) {
  // One material with a stored texture preset is enough to count as applied. The furniture's
  // upholstery preset is used only when no material had one.
  if (!AssignTexture(go)) AssignUpholsteryFromParent(go);
}

bool FurnitureChangeblePart::AssignTexture(engine::SceneObject* go) {
  IFurnitureRoomObject* ro = NearestRoomObject();
  FurnitureController* furniture = ro ? ro->RoomFurnitureController() : nullptr;
  if (!go || !furniture) return false;
  std::vector<engine::Material*> distinct;
  // Materials shared by several renderers are kept once, so each preset is applied to an instance
  // a single time.
  for (engine::Material* m : InstancesUnder(*go))
    if (std::find(distinct.begin(), distinct.end(), m) == distinct.end()) distinct.push_back(m);
  bool applied = false;
  for (engine::Material* m : distinct) {
    const Presets::TexturePreset* tp = furniture->GetTexturePresetForMaterial(m);
    if (!tp) continue;
    m->SetMainTexture(tp->texture.Get());
    MaterialSettings::SetColor(m, tp->color);
    tp->ApplyMaterialParams(m);
    // With several matching materials, the name of the last one applied remains.
    textureName = tp->TextureName();
    applied = true;
  }
  return applied;
}

void FurnitureChangeblePart::AssignUpholsteryFromParent(engine::SceneObject* go) {
  IFurnitureRoomObject* ro = NearestRoomObject();
  FurnitureController* furniture = ro ? ro->RoomFurnitureController() : nullptr;
  if (furniture && furniture->HasCurrentPreset()) SetMaterialPreset(go, furniture->CurrentPreset());
}

void FurnitureChangeblePart::SetMaterialPreset(engine::SceneObject* go, const Presets::UpholsteryPreset& preset) {
  // A preset without a name counts as no preset and leaves the model's materials alone.
  if (!go || preset.presetName.empty()) return;
  const std::vector<Presets::TexturePreset*> presets = preset.GetTexturePresets();
  for (engine::Material* m : InstancesUnder(*go))
    for (const Presets::TexturePreset* tp : presets) {
      if (!UtilsTextures::CompareMaterialsName(tp->attachedMaterialName, m->GetName())) continue;
      if (engine::Texture* t = tp->texture.Get()) m->SetMainTexture(t);
      MaterialSettings::SetColor(m, tp->color);
      tp->ApplyMaterialParams(m);
      textureName = tp->TextureName();
      // The first preset whose material name matches wins; later ones for the same material are
      // not looked at.
      break;
    }
}

}  // namespace DuduverudIzeriv

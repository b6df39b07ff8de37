// Loading the model of a changeable part's option from its bundle: the load tasks with progress,
// the set-up at the group's root and in every slot, models that become room objects of their
// own, facade groups with per-facade models, and the option's transform overrides.

#include <algorithm>
#include <cmath>

#include "catalog/model/AdditionalParts.h"
#include "catalog/model/CatalogText.h"
#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFacadeAttachment.h"
#include "furniture/TexturesDependencies.h"
#include "furniture/animation/TweenAnimation.h"
#include "furniture/parts/Handles.h"
#include "furniture/parts/IPartModelServices.h"
#include "furniture/resize/ScalePreserver.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "plan/boolean/BooleanOperator.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

// Carries a chosen option from its bundle key to a placed model. A load task polls the bundle
// container each frame, while a callback hands the loaded bundle to the set-up if the choice is
// still current. The set-up sends facades to the modules or to the room object, and places other
// models at the group's root and in its slots. There it restores the position, refreshes cut-outs
// and materials, and applies the option's overrides. Facade groups then load further models one
// after another. Success and failure both end in OnLoaded, which fixes the option to fall back on.
template <class T>
T* ComponentOf(engine::SceneObject& object) {
  // Every component is tried with a dynamic cast, because the types asked for here are interfaces
  // that the components implement.
  for (engine::Component* c : object.GetComponents<engine::Component>())
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

std::string WithoutClone(std::string name) {
  // The search starts over after each removal, so "Door(Clone)(Clone)" becomes "Door"; 7 is the
  // length of the marker.
  for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
  return name;
}

bool ContainsHandles(const std::string& groupName) {
  // Lowering the name first lets both "Накладные ручки" and "Ручки для дверок" match.
  return CatalogText::ToLower(groupName).find("ручки") != std::string::npos;
}

}  // namespace

/* LOAD TASKS */

engine::Task FurnitureChangeblePart::LoadModelCoroutine(engine::Handle<FurnitureChangeblePart> self, std::string name,
                                                       std::string url, const AdditionalParts* part,
                                                       std::uint64_t generation) {
  BundlesLoader* loader = BundlesLoader::Instance();
  // This exit comes before the loader is shown, so no Show is left without its Hide.
  if (!loader || !self) co_return;
  SmallLoader::Show();
  self->loadedAndReady = false;
  const std::shared_ptr<BundleContainer> container = loader->TryGetBundleContainer(url, [self, generation](BundleContainer& c) {
    // A set-up for a destroyed part or a superseded choice is dropped.
    FurnitureChangeblePart* p = self.Get();
    if (p && p->choiceGeneration == generation) p->InitNewPart(c);
  });
  // The loop touches only the container and its own copies of the arguments, so the part may be
  // destroyed while it waits.
  while (!container->bundleLoaded && !container->error) {
    SmallLoader::SetProgress(name, container->loadProgress);
    co_await engine::NextFrame();
  }
  // Hiding comes before the checks below, so that a superseded load also takes back its own Show.
  SmallLoader::Hide();
  FurnitureChangeblePart* p = self.Get();
  // A superseded task must not report a failure or change the group, whose state now belongs to
  // the newer choice.
  if (!p || p->choiceGeneration != generation) co_return;
  if (container->error) p->OnLoadFailed(name, *container);
  if (!part || !p->IsFacade()) co_return;

  const std::vector<std::string> indexKeys = p->GetFacadeUrlBySizeWithIndex(*part);
  const std::vector<std::string> sizeKeys = p->GetEachFacadeUrlBySize(*part, url);
  // Both lists hold one entry for each facade, blank where there is nothing to load, so i is the
  // facade's number in either of them.
  const std::size_t count = std::max(indexKeys.size(), sizeKeys.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The part is looked up again on each turn, since the wait for the previous facade can outlast
    // it or the choice.
    p = self.Get();
    if (!p || p->choiceGeneration != generation) co_return;
    std::string key = i < indexKeys.size() ? indexKeys[i] : std::string();
    // A key made for the facade's position goes before one made for its size alone. With index
    // keys {"", "b"} and size keys {"a", "c"}, facade 0 loads "a" and facade 1 loads "b".
    if (key.empty() && i < sizeKeys.size()) key = sizeKeys[i];
    // A blank key means the facade keeps what the first load gave it. Facades without a slot are
    // passed over as well.
    if (key.empty() || i >= p->multipleParts.size()) continue;
    // Waiting here loads the facades one at a time, in order.
    co_await LoadFacadeModelCoroutine(self, name, key, i, generation);
  }
}

// Follows the same pattern as the load of the whole group, but its callback replaces a single
// facade. The index is captured by value, so it still holds when the bundle arrives frames later.
engine::Task FurnitureChangeblePart::LoadFacadeModelCoroutine(engine::Handle<FurnitureChangeblePart> self, std::string name,
                                                             std::string url, std::size_t index, std::uint64_t generation) {
  BundlesLoader* loader = BundlesLoader::Instance();
  if (!loader || !self) co_return;
  SmallLoader::Show();
  self->loadedAndReady = false;
  const std::shared_ptr<BundleContainer> container =
      loader->TryGetBundleContainer(url, [self, generation, index](BundleContainer& c) {
        FurnitureChangeblePart* p = self.Get();
        if (p && p->choiceGeneration == generation) p->InitNewFacade(c, index);
      });
  while (!container->bundleLoaded && !container->error) {
    SmallLoader::SetProgress(name, container->loadProgress);
    co_await engine::NextFrame();
  }
  SmallLoader::Hide();
  FurnitureChangeblePart* p = self.Get();
  if (p && p->choiceGeneration == generation && container->error) p->OnLoadFailed(name, *container);
}

// Undoes a choice whose model could not be loaded and then ends the load like a success, so that
// whoever waits for the group is not left waiting.
void FurnitureChangeblePart::OnLoadFailed(const std::string& name, const BundleContainer& container) {
  engine::Log::Error("Error load changeble part " + container.url + ": " +
                     (container.errorText.empty() ? std::string("unknown error") : container.errorText));
  // The model shown stays; so does the option it shows, in the group and in the choice map.
  additionalPart = shownBeforeChoice_;
  if (auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get())) {
    const std::string group = GetModelGroupName();
    if (additionalPart) {
      // The map must name the option that is really shown. If nothing was shown before, the
      // group's entry is removed.
      furniture->additionalParts[group] = additionalPart->name;
    } else if (auto it = furniture->additionalParts.find(group); it != furniture->additionalParts.end()) {
      furniture->additionalParts.erase(it);
    }
  }
  engine::ui::DialogManager::ShowToast("Не удалось загрузить модель «" + name + "»");
  OnLoaded();
  // The price is updated after the old option is back in place. The controller is fetched again
  // because the listeners called by OnLoaded could have changed it.
  if (auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get())) furniture->UpdatePrice();
}

void FurnitureChangeblePart::OnLoaded() {
  // From here on this option is the one a later failed choice returns to. In OnLoadFailed,
  // additionalPart has already been put back when this runs.
  shownBeforeChoice_ = additionalPart;
  onNewPartLoaded.Invoke();
  NotifyLoaded();
}

/* SET-UP OF A LOADED MODEL */

void FurnitureChangeblePart::InitNewPart(BundleContainer& container) {
  // The group was emptied after the choice, so the model is dropped and the mark is used up.
  if (currentPartEmpty) {
    currentPartEmpty = false;
    return;
  }
  if (container.error) {
    OnLoadFailed(additionalPart ? additionalPart->name : container.url, container);
    return;
  }
  // InstantiateModel loads the model's pictures by this key, so it is set before anything is
  // placed.
  modelUrl = container.url;
  engine::SceneObject* asset = container.GetMainAssetPersistent();
  if (!asset) return;
  if (ContainsHandles(GetModelGroupName()) || overhangHandles) {
    // Handles stay out of the skin's bounds and keep their size when the furniture is resized.
    asset->SetTag("NotSkin");
    auto* preserver = asset->GetComponent<ScalePreserver>();
    // The asset itself is changed, so every instance made from it carries the component. The check
    // before it avoids adding a second one when the same asset is chosen again.
    if (!preserver) preserver = asset->AddComponent<ScalePreserver>();
    preserver->SetPreserveFlags(true, true, true);
    // Only a handle that belongs neither to an overhang group nor to handle slots is later tied to
    // its nearest facade through the scale config.
    if (!overhangHandles && !IsHandleSlots()) thisIsHandle = true;
  }
  if (ComponentOf<IFacadeObject>(*asset)) {
    // The facade's template controller is removed from the asset before any facade object is built
    // from it.
    if (FurnitureController* templateFc = asset->GetComponent<FurnitureController>())
      engine::Object::DestroyImmediate(templateFc);
    bool moduleFacade = false;
    // SetFacade stands on the left of the "or", so every module slot receives the facade even
    // after one has accepted it.
    for (MultipleChanbaleParts& slot : multipleParts)
      if (engine::Transform* r = slot.root.Get())
        if (auto* facade = ComponentOf<IModuleFacadeObject>(r->GetSceneObject())) moduleFacade = facade->SetFacade(asset) || moduleFacade;
    if (moduleFacade) {
      OnLoaded();
      return;
    }
    auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get());
    // Without a room object the facade falls through and is placed like an ordinary model.
    if (IFurnitureRoomObject* ro = furniture ? furniture->GetRoomObject() : nullptr) {
      // The old models go before the new facades are built; clearing afterwards would destroy the
      // new ones through the fasades list.
      DestroyModel();
      const std::vector<engine::SceneObject*> built = ro->SetFacade(asset, Facades());
      if (!built.empty()) {
        fasades.clear();
        for (engine::SceneObject* f : built) fasades.emplace_back(f);
        // Facade objects are not placed from the stored position, so the next model must not take
        // its position from the one before it.
        savePosition = false;
        for (engine::SceneObject* f : built) FacadeObjectSteps(*f);
      }
      OnLoaded();
      return;
    }
  }
  if (engine::Transform* r = root.Get()) InitNewPart(container, model, r, anchors);
  InitNewMultipleParts(container);
  // The offset is decided after placing, because IsPartActive looks at the models that are now in
  // the slots.
  if (HandlesSlots* slots = handleSlots.Get()) {
    if (IsPartActive())
      slots->ApplyOffset();
    else
      slots->ResetOffset();
  }
  if (OverhangHandles* handles = overhangHandles.Get()) handles->UpdateHandles();
  OnLoaded();
  // Set only after this model is placed, so that the next choice takes over its position and
  // rotation.
  savePosition = true;
}

void FurnitureChangeblePart::InitNewMultipleParts(BundleContainer& container) {
  for (std::size_t i = 0; i < multipleParts.size(); ++i) {
    MultipleChanbaleParts& slot = multipleParts[i];
    InitNewPart(container, slot.model, slot.root.Get(), slot.anchors);
  }
}

// Replaces the model in one place, either the group's root or a slot. The old model's position is
// read before it is removed, and the new one is parented while the owner's scale is neutral.
// Cut-outs, materials and overrides follow once it stands in its place.
void FurnitureChangeblePart::InitNewPart(BundleContainer& container, engine::Handle<engine::SceneObject>& place,
                                         engine::Transform* placeRoot,
                                         const std::vector<engine::Handle<engine::Transform>>& partAnchors) {
  if (container.error || !placeRoot) {
    engine::Log::Info("No model placed for " + container.url);
    return;
  }
  // A module handle exchanges its own skin and returns the object to remember, so none of the
  // steps below apply to it.
  if (auto* moduleHandle = ComponentOf<IModuleHandleObject>(placeRoot->GetSceneObject())) {
    place = moduleHandle->ChangeHandleSkin(container.InstantiateMainAsset());
    return;
  }
  const engine::Handle<engine::SceneObject> previous = place;
  if (previous) {
    if (savePosition) {
      // Adding the last offset undoes the shift made when the old model was placed. Stored x 3
      // with offset 1 stood at 2; reading it back gives 2 + 1 = 3, and a new offset of 0.5 then
      // places the next model at 2.5.
      localPosition = previous->GetTransform().GetLocalPosition() + localOffset;
      localRotation = previous->GetTransform().GetLocalRotation();
    }
    // Passing false keeps the position and rotation that were just read.
    DestroyModel(place, false);
  } else {
    DestroyFacadeObjects();
  }
  IFurnitureRoomObject* owner = GetSceneObject().GetComponentInParent<IFurnitureRoomObject>(true);
  engine::Transform* ownerTransform = owner ? &owner->RoomComponent().GetTransform() : nullptr;
  const engine::Vector3 ownerScale = ownerTransform ? ownerTransform->GetLocalScale() : engine::Vector3::One();
  // The owner is brought to scale one while the model is made and parented. Each way out from here
  // has to restore the saved scale, including the one for a failed instance.
  if (ownerTransform) ownerTransform->SetLocalScale(engine::Vector3::One());

  engine::Vector3 offset;
  engine::SceneObject* made = InstantiateModel(container, useRoomObject, offset);
  // The place is filled before the cut-outs are refreshed, since UpdateBoolOperator finds the main
  // model through it.
  place = made;
  if (!made) {
    if (ownerTransform) ownerTransform->SetLocalScale(ownerScale);
    return;
  }
  if (thisIsHandle) {
    auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get());
    ScalePreserverConfig* config = furniture ? furniture->GetSceneObject().GetComponent<ScalePreserverConfig>() : nullptr;
    IFacadeAttachment* facade = config ? FindFacadeForHandle(*placeRoot) : nullptr;
    // The place and each of its anchors are entered with the same facade and handle.
    if (auto* facadeComponent = dynamic_cast<engine::Component*>(facade)) {
      config->AddHandleConfig(&placeRoot->GetSceneObject(), &facadeComponent->GetSceneObject(), made);
      for (const auto& a : partAnchors)
        if (engine::Transform* anchor = a.Get())
          config->AddHandleConfig(&anchor->GetSceneObject(), &facadeComponent->GetSceneObject(), made);
    }
  }
  made->GetTransform().SetParent(placeRoot, false);
  if (ownerTransform) ownerTransform->SetLocalScale(ownerScale);
  made->GetTransform().SetLocalPosition(localPosition - offset);
  made->GetTransform().SetLocalRotation(localRotation);
  // The preserver is told only after position and rotation are final for this step, so it does not
  // work from the values before them.
  if (auto* preserver = made->GetComponent<ScalePreserver>()) preserver->PosAndRotChanged();
  // A stored scale of zero means none and would flatten the model if applied. The room object
  // takes the components in the order y, z, x.
  if (auto* own = dynamic_cast<IFurnitureRoomObject*>(modelAttachedRoomObject.Get());
      own && localScale != engine::Vector3())
    own->SetRoomScale(localScale.y, localScale.z, localScale.x);
  localOffset = offset;
  UtilsHierarchy::ChangeTagsRecursively(&made->GetTransform(), "NotSkin");
  usedLocal = false;
  UpdateBoolOperator();
  AssignMaterialFromCache(made);
  if (currentAnchor != -1) SelectAnchor(currentAnchor);
  // The three ways of refreshing cuts exclude each other: a tabletop taken by the kitchen set,
  // then a model with a boolean surface, and otherwise a delayed task for each cutter.
  if (!InitTabletop(previous.Get(), made) && !UpdateBooleanSurface(made)) UpdateBooleanOperator(made);
  // Index 0 stands for the group's root and also for the first slot. A place that is neither gets
  // -1, to which overrides apply whatever slot they name.
  int index = 0;
  if (placeRoot != root.Get() && !multipleParts.empty()) {
    index = -1;
    for (std::size_t i = 0; i < multipleParts.size(); ++i)
      if (multipleParts[i].root.Get() == placeRoot) {
        index = static_cast<int>(i);
        break;
      }
  }
  // Overrides come last so that they win over the position and rotation taken from the previous
  // model.
  ApplyCustomTransform(made->GetTransform(), index);
  // The fit follows the overrides, so it sees the model at its final size.
  UpdateBoundSize();
}

// Returns the object to be placed: the new room object's when one is created, otherwise the
// instance itself. The offset is the skin's position inside that room object and stays zero
// without one.
engine::SceneObject* FurnitureChangeblePart::InstantiateModel(BundleContainer& container, bool withRoomObject,
                                                              engine::Vector3& offset) {
  offset = {};
  engine::SceneObject* instance = container.InstantiateMainAsset();
  if (!instance) return nullptr;
  // The controller is looked up at once, as it is either handed to the room object or removed
  // below.
  FurnitureController* found = instance->GetComponentInChildren<FurnitureController>(true);
  // The model's pictures come from the folder of its own key.
  TexturesDependencies* textures = instance->GetComponent<TexturesDependencies>();
  if (textures && textures->HaveTextures()) textures->LoadFromPath(modelUrl);
  IAttachedRoomObjectFactory* factory = withRoomObject ? Provider<IAttachedRoomObjectFactory>::Get() : nullptr;
  if (factory) {
    constexpr int kFloorWallOtherObjects = 1 + 2 + 4;
    if (IFurnitureRoomObject* aro = factory->CreateNewAttachedRoomObject(instance, kFloorWallOtherObjects)) {
      if (engine::Transform* skin = aro->RoomSkinTransform()) offset = skin->GetLocalPosition();
      modelAttachedRoomObject = &aro->RoomComponent();
      auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get());
      aro->SetRootRoomObject(furniture ? furniture->GetRoomObject() : nullptr);
      InitRoomObject(found, *aro);
      return &aro->RoomComponent().GetSceneObject();
    }
  }
  // A plain model is part of the furniture around it and must not bring a controller of its own.
  if (found) engine::Object::DestroyImmediate(found);
  if (textures && !textures->HaveTextures()) engine::Object::DestroyImmediate(textures);
  return instance;
}

// Gives a model that has become a room object a controller and an item describing it, then links
// the two sides and their events. A controller that came with the model is used again.
void FurnitureChangeblePart::InitRoomObject(FurnitureController* furnitureController, IFurnitureRoomObject& aro) {
  if (!furnitureController) {
    engine::Transform* skin = aro.RoomSkinTransform();
    engine::SceneObject& host = skin ? skin->GetSceneObject() : aro.RoomComponent().GetSceneObject();
    furnitureController = host.AddComponent<FurnitureController>();
    // The controller holds a plain pointer, so the group keeps the item alive in ownItems_.
    furnitureController->furnitureModel = ownItems_.emplace_back(std::make_shared<Furniture>()).get();
  }
  if (Furniture* item = furnitureController->furnitureModel) {
    // The object's name is only a fallback; with an option present, the option's name replaces it.
    item->name = WithoutClone(furnitureController->GetSceneObject().GetName());
    item->enableCustomMaterials = true;
    item->size.typeId = SizeType::CustomSize;
    item->type = FurnitureType::AdditionalPart;
    if (additionalPart) {
      item->name = additionalPart->name;
      std::string icon = additionalPart->iconUrl;
      // Only the first "Icons/" is cut out, six characters long: "Icons/taps/one" becomes
      // "taps/one".
      if (auto at = icon.find("Icons/"); at != std::string::npos) icon.erase(at, 6);
      item->iconFolder = icon;
    }
  }
  // "BoxObject" is one of the layers in the cut mask, so cuts reach this room object as well.
  UtilsHierarchy::ChangeLayersRecursively(&aro.RoomComponent().GetTransform(), engine::LayerMask::NameToLayer("BoxObject"));
  // The model's own cutter cuts for its room object, which keeps its box collider on.
  engine::SceneObject& roObject = aro.RoomComponent().GetSceneObject();
  aro.SetBooleanOperatorComponent(roObject.GetComponentInChildren<Boolean::BooleanOperator>(true));
  // Each re-cut of the room object refreshes the part's own cut-out and the collider passes.
  // The room object may outlive the part, so the handlers hold the part by handle.
  const engine::Handle<FurnitureChangeblePart> self(this);
  if (engine::Event<>* cut = aro.OnRoomBooleanUpdate())
    cut->Add([self] {
      if (FurnitureChangeblePart* part = self.Get()) part->UpdateBoolOperator();
    });
  if (auto* box = roObject.GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  furnitureController->SetRoomObject(&aro.RoomComponent());
  aro.AdoptFurnitureController(furnitureController);
  if (engine::Event<>* destroyed = aro.OnRoomObjectDestroyed())
    destroyed->Add([self] {
      if (FurnitureChangeblePart* part = self.Get()) part->OnDestroyModel();
    });
}

// Runs when the attached room object is destroyed and drops the links that went with it. SetModel
// sets the controller again with the next choice.
void FurnitureChangeblePart::OnDestroyModel() {
  rootFurnitureController = nullptr;
  modelAttachedRoomObject = nullptr;
  additionalPart = nullptr;
}

/* FACADES */

namespace {

// The first target of the place's parent, of the part's parent or of the object's own parent
// carries `child`; without one the nearest target does.
void FindRootAnimation(TweenAnimation& tween, engine::Transform& child, engine::Transform* place, engine::Transform& part) {
  // A missing transform is skipped, and the first target that accepts the child ends the search.
  for (engine::Transform* t : {place ? place->GetParent() : nullptr, part.GetParent(), child.GetParent()})
    if (t && tween.AssignChildToAnimation(&child, t)) return;
  tween.AssignChildToAnimation(&child);
}

}  // namespace

// Finishes one newly built facade object: pictures, materials, movement and mirroring. It should
// run once for each object, since mirroring flips the sign and a second run would turn it back.
void FurnitureChangeblePart::FacadeObjectSteps(engine::SceneObject& facadeObject) {
  // A facade's pictures lie in the group's folder under the parent furniture's item.
  if (auto* textures = facadeObject.GetComponent<TexturesDependencies>()) {
    const auto* furniture = dynamic_cast<const FurnitureController*>(rootFurnitureController.Get());
    const FurnitureController* parentFurniture = furniture ? furniture->Parent() : nullptr;
    if (const Furniture* item = parentFurniture ? parentFurniture->furnitureModel : nullptr)
      textures->LoadFromPath(item->GetTexturePath() + "/" + GetModelGroupName());
  }
  // The materials are assigned after the pictures are loaded, so the furniture's presets have the
  // last word.
  AssignMaterialFromCache(&facadeObject);
  // A new facade object moves with the door or drawer of its place.
  if (auto* tween = GetSceneObject().GetComponentInParent<TweenAnimation>(true)) {
    engine::Transform* place = nullptr;
    // The place is the attachment point that refers to this very object; if none does, the search
    // below starts from the part's parent.
    for (IFacadeAttachment* point : Facades())
      if (point && point->FacadeRefTransform() == &facadeObject.GetTransform())
        if (auto* c = dynamic_cast<engine::Component*>(point)) place = &c->GetTransform();
    FindRootAnimation(*tween, facadeObject.GetTransform(), place, GetTransform());
  }
  // Right-side facades of an option marked with sizeX -1 are mirrored.
  if (!additionalPart || additionalPart->sizeX != -1) return;
  for (IFacadeAttachment* point : Facades()) {
    if (!point || point->GetSide() != IFacadeAttachment::Side::Right) continue;
    if (point->FacadeRefTransform() != &facadeObject.GetTransform()) continue;
    engine::Vector3 s = facadeObject.GetTransform().GetLocalScale();
    // Only the sign changes, so a width scale of 1.5 becomes -1.5 and the size stays the same.
    s.x = -s.x;
    facadeObject.GetTransform().SetLocalScale(s);
  }
}

// Exchanges the object of a single facade and leaves the others standing. The index has to mean
// the same facade in the slots, the attachment points and the fasades list.
void FurnitureChangeblePart::InitNewFacade(BundleContainer& container, std::size_t index) {
  if (container.error) {
    OnLoadFailed(additionalPart ? additionalPart->name : container.url, container);
    return;
  }
  modelUrl = container.url;
  engine::SceneObject* asset = container.GetMainAssetPersistent();
  if (!asset || !ComponentOf<IFacadeObject>(*asset)) return;
  if (FurnitureController* templateFc = asset->GetComponent<FurnitureController>()) engine::Object::DestroyImmediate(templateFc);
  auto* furniture = dynamic_cast<FurnitureController*>(rootFurnitureController.Get());
  IFurnitureRoomObject* ro = furniture ? furniture->GetRoomObject() : nullptr;
  if (!ro) return;
  if (index < multipleParts.size())
    if (engine::SceneObject* m = multipleParts[index].model.Get()) engine::Object::Destroy(m);
  const std::vector<IFacadeAttachment*> points = Facades();
  if (index < points.size()) {
    const std::vector<engine::SceneObject*> built = ro->SetFacade(asset, {points[index]});
    // The list is not extended here: an index beyond it leaves both the list and the finishing
    // steps out.
    if (!built.empty() && index < fasades.size()) {
      fasades[index] = built.front();
      savePosition = false;
      for (engine::SceneObject* f : built) FacadeObjectSteps(*f);
    }
  }
  OnLoaded();
}

// The first load uses one model for the whole group, chosen by the size of the last facade.
// Facades that need another size get theirs from the loads that follow.
std::string FurnitureChangeblePart::GetFacadeUrlBySize(const AdditionalParts& ap) const {
  const std::vector<IFacadeAttachment*> points = Facades();
  if (!IsFacade() || points.empty() || !points.back()) return ap.GetModelUrl();
  // The option caches its default size variant on first use.
  return const_cast<AdditionalParts&>(ap).GetModelUrlBySize(points.back()->GetFacadeSize());
}

// Builds one key for each facade from its size, its number and the layout of the group.
std::vector<std::string> FurnitureChangeblePart::GetFacadeUrlBySizeWithIndex(const AdditionalParts& ap) const {
  std::vector<std::string> out;
  if (!IsFacade()) return out;
  const bool horizontal = IsFacadesHorizontal();
  int i = 0;
  for (IFacadeAttachment* point : Facades()) {
    // Numbers start at 1 and count null points too, so for {A, null, B} the keys are asked for
    // with 1 and 3, and the middle entry is blank.
    ++i;
    out.push_back(point ? const_cast<AdditionalParts&>(ap).GetModelUrlBySize(point->GetFacadeSize(), i, horizontal)
                        : std::string());
  }
  return out;
}

std::vector<std::string> FurnitureChangeblePart::GetEachFacadeUrlBySize(const AdditionalParts& ap,
                                                                        const std::string& excludeUrl) const {
  std::vector<std::string> out;
  if (!IsFacade()) return out;
  for (IFacadeAttachment* point : Facades()) {
    std::string key = point ? const_cast<AdditionalParts&>(ap).GetModelUrlBySize(point->GetFacadeSize()) : std::string();
    // A key equal to the one already loaded becomes blank, so the same model is not loaded again,
    // and the entry still keeps its position.
    out.push_back(key == excludeUrl ? std::string() : key);
  }
  return out;
}

// Facades count as horizontal when their world heights agree with the first one to within 0.1.
// Heights 0.70 and 0.75 pass, 0.70 and 0.85 do not. A group without facades passes too.
bool FurnitureChangeblePart::IsFacadesHorizontal() const {
  float reference = 0;
  for (IFacadeAttachment* point : Facades()) {
    auto* c = dynamic_cast<engine::Component*>(point);
    // Points that are not components have no transform to measure and do not affect the answer.
    if (!c) continue;
    const float height = c->GetTransform().GetLossyScale().y;
    if (reference == 0) reference = height;
    if (std::fabs(height - reference) > 0.1f) return false;
  }
  return true;
}

/* TRANSFORM OVERRIDES */

void FurnitureChangeblePart::ApplyCustomTransform(engine::Transform& target, int index) const {
  if (!additionalPart || !additionalPart->HaveCustomTransform()) return;
  const CustomTransform& custom = additionalPart->customTransform;
  // The option counts slots from 1 and the index from 0, so a custom index of 2 reaches only slot
  // 1. Zero or less applies to every place.
  if (index >= 0 && custom.index > 0 && custom.index != index + 1) return;
  if (custom.rotation.overrideValue) target.SetEulerAngles(custom.rotation.vector);
  if (custom.scale.overrideValue) target.SetLocalScale(custom.scale.vector);
  if (custom.localPosition.overrideValue) target.SetLocalPosition(custom.localPosition.vector);
  // The offset is added after a position override, so position (1, 0, 0) with offset (0, 2, 0)
  // ends at (1, 2, 0).
  if (custom.offset.overrideValue) target.SetLocalPosition(target.GetLocalPosition() + custom.offset.vector);
}

}  // namespace DuduverudIzeriv

// The record side of ComplexObject: writing the members into its record and bringing them back.

#include <exception>
#include <map>

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "core/undo/EntitiesManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/CompositionLoader.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv {

std::vector<Serialization::RoomObjectData> ComplexObject::SerializeObjectList(const std::vector<RoomObject*>& objs) {
  std::vector<Serialization::RoomObjectData> records;
  for (RoomObject* ro : objs) {
    Serialization::RoomObjectData plain;
    ro->Serialize_BoxObject(&plain);
    ro->Serialize_RoomObject(&plain);
    records.push_back(std::move(plain));
  }
  return records;
}

std::shared_ptr<Serialization::BoxObjectData> ComplexObject::Serialize() {
  auto data = std::make_shared<Serialization::ComplexObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  Serialize_ComplexObjectData(*data);
  return data;
}

void ComplexObject::Serialize_ComplexObjectData(Serialization::ComplexObjectData& data) {
  const Serialization::ComplexObjectData* restored = CoData();
  std::vector<RoomObject*> skins, inner;
  for (const auto& h : skinObjects)
    if (RoomObject* ro = h.Get()) skins.push_back(ro);
  for (const auto& h : innerObjects)
    if (RoomObject* ro = h.Get()) inner.push_back(ro);
  // Members that were never brought back (their model has not arrived) are written as read.
  data.skinObjects = (restored && !skinRestored_ && skins.empty()) ? restored->skinObjects : SerializeObjectList(skins);
  if (restored && !innerRestored_ && inner.empty()) {
    data.innerObjects = restored->innerObjects;
  } else {
    data.innerObjects = BoxArea::SerializeObjects(std::vector<BoxObject*>(inner.begin(), inner.end()));
  }
  data.bDefferedInnerInit = !url.empty();
  const CompositionLoader* loader = compositionLoader_.Get();
  if (loader && loader->CurrentComposition()) {
    data.compositionData.name = loader->CurrentComposition()->name;
    data.compositionData.isStatic = loader->CurrentComposition()->isStatic;
    data.compositionData.serialized = true;
  } else if (restored && restored->compositionData.serialized && !loader) {
    data.compositionData = restored->compositionData;
  }
  if (restored && restored->kitcheData.serialized) data.kitcheData = restored->kitcheData;
  onSerialization.Invoke(data);
}

void ComplexObject::Deserialize(const Serialization::BoxObjectData& data) {
  innerRestored_ = false;
  skinRestored_ = false;
  RoomObject::Deserialize(data);
  if (FurnitureController* fc = GetComponentInChildren<FurnitureController>(true)) SetFurnitureController(fc);
  onDeserialization.InvokeGuarded("ComplexObject.onDeserialization " + GetSceneObject().GetName(),
                                  dynamic_cast<const Serialization::ComplexObjectData*>(&data));
  RestoreMembersWithoutModel();
}

void ComplexObject::RestoreMembersWithoutModel() {
  // No model address means no bundle callback: the members would never come back.
  const Serialization::ComplexObjectData* co = CoData();
  if (!co || !url.empty() || innerRestored_) return;
  DeserializeInnerObjects(co, ParentArea());
  // Nor would its kitchen options, which are bound once the members are back.
  DeserializeKitchen();
}

void ComplexObject::OnBundleLoadedInternal(const BundleContainer& container) {
  (void)container;
  const Serialization::ComplexObjectData* co = CoData();
  if (co && co->bDefferedInnerInit && !innerRestored_) DeserializeInnerObjects(co, ParentArea());
}

void ComplexObject::OnInstantiateObjectFromBundle(engine::SceneObject* model) {
  if (!IsSerialized()) {
    auto* room = dynamic_cast<RoomArea*>(ParentArea());
    if (!room) {
      engine::Object::DestroyImmediate(model);
      return;
    }
    const engine::Vector3 lp = GetTransform().GetLocalPosition();
    AddObjectsFromSkin(model, *room, roomObjectsLayer);
    // The set's box fits its model's parts before it rests on the floor: its bottom is theirs.
    UpdateBounds();
    PlaceToFloor(engine::Vector3(lp.x, room->Bounds().min().y, lp.z), engine::Vector3::Up());
    return;
  }
  ProcessSkinDeserialize(CoData(), model, ParentArea());
  const Serialization::ComplexObjectData* co = CoData();
  if (co && !co->bDefferedInnerInit && !innerRestored_) DeserializeInnerObjects(co, ParentArea());
  DeserializeCompositionForSerializedObject();
  // A kit of an opened project (a placed kitchen set among them): its model and members are back,
  // the editor counts it in with its catalog item, as it does every other piece.
  FurnitureController* fc = furnitureController.Get();
  if (model && fc && fc->furnitureModel && !fc->furnitureModel->name.empty() && RestoredRoomData()) {
    if (!fc->roomObject.Exists()) fc->SetRoomObject(this);
    AddToEditorObjects(fc);
  }
}

void ComplexObject::DeserializeInnerObjects(const Serialization::ComplexObjectData* data, BoxArea* area) {
  if (!data) return;
  // Copied: restoring a member may replace the record this object holds.
  const std::vector<Serialization::ObjectData> wrapped = data->innerObjects;
  innerRestored_ = true;
  for (const Serialization::ObjectData& od : wrapped) {
    try {
      const std::shared_ptr<Serialization::BoxObjectData> record = od.ToBoxObjectData();
      if (!record) continue;
      RoomObject* known = EntitiesManager::GetObject<RoomObject>(record->objId);
      // A module of another complex object (the same composition applied twice) is not taken over.
      if (known && known->ParentComplexObj() && known->ParentComplexObj() != this) known = nullptr;
      BoxObject* bo = known;
      const bool created = !bo;
      if (created && area) bo = RecordCreation::CreateObject(*record, *area);
      if (!bo) continue;
      auto* member = dynamic_cast<RoomObject*>(bo);
      // A room that attaches what it makes (the kitchen room) has already handed it over.
      if (member && (AttachRoomObject(member, false) || (created && ContainsRoomObject(member)))) {
        member->DeserializeHandedOver(record);
      } else {
        engine::Log::Warning("ComplexObject: inner record " + od.dataType + " is not a new member; dropped");
        // Only what was made here goes: a member met twice stays as it is.
        if (created) engine::Object::DestroyImmediate(&bo->GetSceneObject());
      }
    } catch (const std::exception& e) {
      engine::Log::Exception("ComplexObject: inner member " + od.dataType + ": " + e.what());
    }
  }
  UpdateBoundsInNextFrame();
  DeserializeComposition();
}

void ComplexObject::ProcessSkinDeserialize(const Serialization::ComplexObjectData* data, engine::SceneObject* model,
                                           BoxArea* area) {
  if (!data) return;
  auto* room = dynamic_cast<RoomArea*>(area);
  if (model && room) {
    if (!data->skinObjects.empty()) {
      std::map<std::string, const Serialization::RoomObjectData*> byName;
      for (const auto& skin : data->skinObjects) byName[skin.skinName] = &skin;
      engine::Transform& mt = model->GetTransform();
      std::vector<engine::SceneObject*> unmatched;
      for (std::size_t i = 0; i < mt.GetChildCount(); ++i) {
        engine::SceneObject& part = mt.GetChild(i)->GetSceneObject();
        if (!byName.count(part.GetName())) unmatched.push_back(&part);
      }
      for (engine::SceneObject* part : unmatched) engine::Object::DestroyImmediate(part);
      // Copied: the records outlive a member's restore, which replaces that member's own record.
      std::map<std::string, Serialization::RoomObjectData> records;
      for (const auto& [name, rec] : byName) records.emplace(name, *rec);
      std::map<std::string, std::string> savedIds;
      for (const auto& [name, rec] : records) savedIds.emplace(name, rec.objId);
      AddObjectsFromSkin(model, *room, data->skinObjects.front().layer, &savedIds);
      for (const auto& h : skinObjects) {
        RoomObject* ro = h.Get();
        const engine::Transform* skin = ro ? ro->SkinTrs() : nullptr;
        if (!skin) continue;
        if (const auto it = records.find(skin->GetSceneObject().GetName()); it != records.end())
          ro->Deserialize(it->second);
      }
      UpdateBoundsInNextFrame();
      skinRestored_ = true;
    } else {
      AddObjectsFromSkin(model, *room, GetSceneObject().GetLayer());
      skinRestored_ = true;
    }
  }
  TryDeserializeSkinFurnitureController();
  DeserializeKitchen();
}

void ComplexObject::DeserializeKitchen() {
  FurnitureController* fc = furnitureController.Get();
  const Serialization::ComplexObjectData* co = CoData();
  if (!fc || !co || !co->kitcheData.serialized) return;
  if (IKitchenOptionsBinder* binder = Provider<IKitchenOptionsBinder>::Get()) binder->BindKitchenOptions(*this, *fc);
}

}  // namespace DuduverudIzeriv

// The saved state of a placed piece: what the furniture component writes into its record and the
// restore in three steps (the record at once, then one frame later the additional-part choices
// and the placement of the changeable parts, then the repricing).

#include <charconv>
#include <exception>
#include <sstream>
#include <string>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "furniture/LightSnapshot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureMaterialContainers.h"
#include "furniture/IFurnitureServices.h"
#include "furniture/animation/ObjectTransformation.h"

namespace DuduverudIzeriv {

namespace {

using Serialization::AdditionalPartData;
using Serialization::FurnitureControllerData;
using Serialization::StringKayValuePair;

// Decimal text in the invariant form ("0.5").
std::string FloatText(float value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

bool ParseFloat(const std::string& text, float& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseInt(const std::string& text, int& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

IFurnitureActivator* Activator(const engine::Handle<engine::Component>& h) { return dynamic_cast<IFurnitureActivator*>(h.Get()); }

}  // namespace

std::shared_ptr<FurnitureControllerData> FurnitureController::Serialize() {
  SetLockFlag(LockModifyFlags::Serialize, true);
  try {
    auto data = std::make_shared<FurnitureControllerData>(true);
    data->rotation = GetTransform().GetLocalEulerAngles();
    if (HasCurrentPreset())
      for (std::size_t i = 0; i < upholsteryPresets.size(); ++i)
        if (upholsteryPresets[i].presetName == currentPreset->presetName) {
          data->presetId = static_cast<std::int32_t>(i);
          break;
        }
    if (!millingPressets.milling.empty()) data->millingId = millingPressets.CurrentMillingId;
    for (const auto& [group, part] : additionalParts) data->additionalParts.emplace_back(group, part);
    for (const auto& h : changeblesParts)
      if (const FurnitureChangeblePart* part = h.Get()) data->partsData.push_back(part->GetAdditionalPartData());
    data->usedMaterialsPressets = appliedMaterialsPressets;
    if (EnableCustomMaterials())
      if (IFurnitureMaterialContainers* containers = Provider<IFurnitureMaterialContainers>::Get())
        data->materialsContainers = containers->SerializeChanged(*this);
    if (furnitureModel && furnitureModel == MissingItem()) {
      data->id = seldom_.Find()->missingItemId;
      data->name = seldom_.Find()->missingItemName;
    } else if (furnitureModel) {
      data->id = furnitureModel->GetFullName();
      data->name = furnitureModel->name;
    }
    bool sensorWritten = false;
    if (IFurnitureSensors* sensors = Provider<IFurnitureSensors>::Get(); sensors && ownSensorController) {
      SesnorSerializeData sensor;
      if (sensors->SerializeOwnSensor(*this, sensor)) {
        data->sensorData = sensor;
        sensorWritten = true;
      }
    }
    const Seldom* kept = seldom_.Find();
    if (kept && kept->keptSensor && !sensorWritten) data->sensorData = *kept->keptSensor;
    data->attachedSensorId = AttachedSensorController();
    if (const engine::Light* light = GetSceneObject().GetComponentInChildren<engine::Light>()) data->lightProperties = LightPropertiesOf(*light);
    if (const float power = Power(); power != 0) data->paramsData.emplace_back("power", FloatText(power));
    // A stored piece of a constructor (read from its store, not the catalog's own item).
    if (furnitureModel && furnitureModel != MissingItem() && furnitureModel->loadFromJson &&
        (furnitureModel->type == FurnitureType::ModularKitchen || furnitureModel->type == FurnitureType::ModularCupboard))
      data->paramsData.emplace_back("stored", "1");
    // A module of a set names the elements catalog its element is from: the full name names the
    // set's subcatalog, which several catalogs of one set share.
    if (const auto* element = dynamic_cast<const FurnitureElement*>(furnitureModel);
        element && furnitureModel != MissingItem() && !element->ElementCatalogName().empty())
      data->paramsData.emplace_back("elementCatalog", element->ElementCatalogName());
    // A made-to-size piece keeps the size the user gave it: width, height and length.
    if (furnitureModel && furnitureModel->IsCustomSize() && !currentSize.IsZero())
      data->paramsData.emplace_back("size", FloatText(currentSize.width) + " " + FloatText(currentSize.height) + " " +
                                                FloatText(currentSize.length));
    if (const IFurnitureActivator* activator = Activator(currentActivator)) {
      if (activator->ChannelNumber() >= 1)
        data->paramsData.emplace_back("channelNumber", std::to_string(activator->ChannelNumber()));
    } else if (kept && kept->keptChannel) {
      data->paramsData.emplace_back("channelNumber", *kept->keptChannel);
    }
    data->guid = GUID();
    if (const ObjectTransformation* t = GetSceneObject().GetComponentInChildren<ObjectTransformation>())
      data->transformationValue = t->ObjectTrasformationValue;
    else if (kept && kept->keptTransformation)
      data->transformationValue = *kept->keptTransformation;
    // The user's hinge side survives a reload.
    data->facadeSide = static_cast<std::int32_t>(facadeSide_);
    SetLockFlag(LockModifyFlags::Serialize, false);
    return data;
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("[FurnitureController] Serialize: ") + e.what());
  }
  SetLockFlag(LockModifyFlags::Serialize, false);
  return nullptr;
}

void FurnitureController::Deserialize(const FurnitureControllerData* obj) {
  if (!obj || !obj->Initialized()) return;
  SetLockFlag(LockModifyFlags::Deserialize, true);
  try {
    if (!obj->materialsContainers.empty())
      if (IFurnitureMaterialContainers* containers = Provider<IFurnitureMaterialContainers>::Get())
        containers->DeserializeSaved(*this, obj->materialsContainers);
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(obj->rotation));
    if (obj->presetId >= 0 && obj->presetId < static_cast<std::int32_t>(upholsteryPresets.size())) {
      currentPreset = upholsteryPresets[obj->presetId];
      if (!currentPreset->textureIds.empty()) ChangeTexture(*currentPreset);
    }

    if (obj->millingId >= 0) {
      millingPressets.CurrentMillingId = obj->millingId;
      if (!millingPressets.milling.empty()) ChangeMilling(millingPressets.CurrentMilling());
    }

    Furniture* item = nullptr;
    FurnitureData* registry = FurnitureData::Instance();
    IFurnitureRoomObject* ro = GetRoomObject();
    FurnitureController* complex = ro ? ro->ParentComplexFurniture() : nullptr;
    if (registry && complex) {
      if (obj->id.empty()) {
        item = registry->GetElementByName(obj->catalogName, obj->name);
      } else if (BaseFurniture parsed; parsed.ParseFullName(obj->id)) {
        // An element of its set's element catalogs; else the element the full name itself names (a
        // newly made piece has no item yet to read the name into).
        Furniture* owner = complex->furnitureModel;
        // A stored set (a placed kitchen) lists the elements of the catalog item it was made from.
        Furniture* source = nullptr;
        if (owner && owner->loadFromJson && !owner->SavedCatalogName().empty())
          if (Furniture* found = registry->GetFurnitureByFullName(owner->GetFullName()); found != owner) source = found;
        // A record that names its elements catalog: the element of that id in that catalog (asked of
        // the catalog set, which the elements catalogs belong to).
        if (const std::optional<std::string> catalog = obj->GetParamData("elementCatalog"); catalog && !catalog->empty())
          if (Furniture* set = source ? source : owner)
            if (const auto elements = registry->GetElements(set))
              for (FurnitureElement* e : *elements)
                if (e && e->id == parsed.id && e->ElementCatalogName() == *catalog) {
                  item = e;
                  break;
                }
        if (!item) item = registry->TryToFindInElemetnsCatalogs(owner, parsed.id, obj->name);
        if (!item && source) item = registry->TryToFindInElemetnsCatalogs(source, parsed.id, obj->name);
        if (!item) item = registry->GetFurnitureByFullName(obj->id);
      }
    } else if (registry) {
      item = registry->GetFurnitureByFullName(obj->id, obj->name);
    }
    if (item && registry && !item->loadFromJson && item != furnitureModel) {
      // A stored piece of a constructor (a placed wardrobe or kitchen set) holds a stored copy of its
      // catalog item: the copy it already has stays, and a record of it under its own saved name
      // comes back as such a copy.
      const bool constructorPiece = item->type == FurnitureType::ModularKitchen || item->type == FurnitureType::ModularCupboard;
      if (furnitureModel && furnitureModel != MissingItem() && furnitureModel->loadFromJson &&
          furnitureModel->type == item->type && furnitureModel->GetFullName() == item->GetFullName())
        item = furnitureModel;
      else if (constructorPiece && !obj->name.empty() && (obj->name != item->name || obj->GetParamData("stored")))
        item = registry->CreateStoredCopy(*item, obj->name, item->type);
    }
    // A piece that already has the saved item keeps it (a create undone and done again, an item the
    // catalogs do not list).
    if (!item && furnitureModel && furnitureModel != MissingItem() && !obj->id.empty() &&
        furnitureModel->GetFullName() == obj->id)
      item = furnitureModel;
    // A part of a set's own model (a plinth of a kitchen set's model) was saved without an item of
    // its own: it comes back without one, not as a nameless piece of the set.
    const bool partWithoutItem = !item && complex && !furnitureModel && obj->id.empty() && obj->name.empty();
    if (!item && !partWithoutItem) {
      Seldom& seldom = seldom_.Get();
      seldom.missingItem = std::make_shared<Furniture>();
      seldom.missingItemId = obj->id;
      seldom.missingItemName = obj->name;
      item = seldom.missingItem.get();
    }
    if (item) {
      SetFurniture(item);
      currentSize = item->size.CloneSize();
    }
    // The saved size of a made-to-size piece; a value that does not read leaves the catalog's.
    if (const std::optional<std::string> size = obj->GetParamData("size"); size && item && item->IsCustomSize()) {
      std::istringstream in(*size);
      std::string w, h, l;
      float dims[3] = {0, 0, 0};
      if ((in >> w >> h >> l) && ParseFloat(w, dims[0]) && ParseFloat(h, dims[1]) && ParseFloat(l, dims[2]) &&
          dims[0] > 0 && dims[1] > 0 && dims[2] > 0) {
        currentSize.width = dims[0];
        currentSize.height = dims[1];
        currentSize.length = dims[2];
      }
    }
    if (registry && item) registry->GetElements(item);

    if (!obj->additionalParts.empty()) {
      PartsDictionary saved;
      for (const StringKayValuePair& pair : obj->additionalParts) saved[pair.key] = pair.value;
      StartTask(InitAdditionalPartsAfterLoad(engine::Handle<FurnitureController>(this), std::move(saved)));
    }
    appliedMaterialsPressets = obj->usedMaterialsPressets;
    if (furnitureModel && furnitureModel->IsComplex())
      InitializeMaterialPressets();
    else
      ForceApplySavedMaterials();
    if (!obj->partsData.empty())
      StartTask(DeserializeFurnitureParts(engine::Handle<FurnitureController>(this), obj->partsData));
    if (!obj->sensorData.IsEmpty()) {
      if (IFurnitureSensors* sensors = Provider<IFurnitureSensors>::Get()) sensors->DeserializeSensor(obj->sensorData, *this);
      if (!ownSensorController.Exists()) seldom_.Get().keptSensor = obj->sensorData;
    }
    if (!obj->guid.empty()) guid = obj->guid;
    if (obj->transformationValue != 0) {
      if (ObjectTransformation* t = GetSceneObject().GetComponentInChildren<ObjectTransformation>())
        t->SetValueWithDelay(obj->transformationValue);
      else
        seldom_.Get().keptTransformation = obj->transformationValue;
    }
    AttachedSensorController(obj->attachedSensorId);
    // The record keeps the lamp's first light; every bulb of it takes that light back (a
    // chandelier dimmed as a whole comes back as a whole), each keeping its own direction.
    const std::vector<engine::Light*> lights = GetSceneObject().GetComponentsInChildren<engine::Light>();
    for (engine::Light* light : lights) {
      const engine::Vector3 own = light->GetTransform().GetLocalEulerAngles();
      InitLight(obj->lightProperties, light, true);
      if (light != lights.front()) light->GetTransform().SetLocalEulerAngles(own);
    }
    // A saved power belongs to this piece; the catalog record stays as the catalog gave it.
    if (const std::optional<std::string> power = obj->GetParamData("power")) {
      float value = 0;
      if (ParseFloat(*power, value)) power_ = value;
    }
    if (!currentActivator) InitActivators();
    if (const std::optional<std::string> channel = obj->GetParamData("channelNumber")) {
      if (IFurnitureActivator* activator = Activator(currentActivator)) {
        int value = 0;
        if (ParseInt(*channel, value)) activator->ChannelNumber(value);
      } else {
        seldom_.Get().keptChannel = *channel;
      }
    }
    // A chosen hinge side mirrors the facades; any other side read is kept as it was saved, so
    // that the next save writes it again.
    if (obj->facadeSide == static_cast<std::int32_t>(FacadeSide::Left) ||
        obj->facadeSide == static_cast<std::int32_t>(FacadeSide::Right))
      SetFacadeSide(static_cast<FacadeSide>(obj->facadeSide));
    else if (obj->facadeSide >= static_cast<std::int32_t>(FacadeSide::Unknown) &&
             obj->facadeSide <= static_cast<std::int32_t>(FacadeSide::NotDefined))
      facadeSide_ = static_cast<FacadeSide>(obj->facadeSide);
  } catch (const std::exception& e) {
    engine::Log::Exception("[FurnitureController] Deserialize " + GetSceneObject().GetName() + ": " + e.what());
  }
  SetLockFlag(LockModifyFlags::Deserialize, false);
}

engine::Task FurnitureController::InitAdditionalPartsAfterLoad(engine::Handle<FurnitureController> self, PartsDictionary parts) {
  co_await engine::NextFrame();
  FurnitureController* fc = self.Get();
  if (!fc) co_return;
  fc->InitChildAdditionalParts(parts, true);
  fc->UpdatePrice();
}

engine::Task FurnitureController::DeserializeFurnitureParts(engine::Handle<FurnitureController> self,
                                                            std::vector<AdditionalPartData> partsData) {
  co_await engine::NextFrame();
  FurnitureController* fc = self.Get();
  if (!fc) co_return;
  fc->SetLockFlag(LockModifyFlags::DeserializeFurnitureParts, true);
  for (const AdditionalPartData& data : partsData)
    for (const auto& h : fc->changeblesParts)
      if (FurnitureChangeblePart* part = h.Get(); part && part->GetModelGroupName() == data.name) part->SetFromPartData(data);
  fc->SetLockFlag(LockModifyFlags::DeserializeFurnitureParts, false);
}

}  // namespace DuduverudIzeriv

#pragma once
// FurnitureController: the furniture component on a placed model: its catalog item, the choice of
// additional part per group and its replaceable parts. Uses no lifecycle steps yet.

#include <map>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/IPlacedFurniture.h"
#include "catalog/model/MaterialPreset.h"
#include "catalog/model/UpholsteryPreset.h"
#include "engine/scene/Component.h"
#include "furniture/FurnitureChangeblePart.h"

namespace DuduverudIzeriv {

class RoomObject;

class FurnitureController : public engine::Component, public IPlacedFurniture {
 public:
  // The catalog item; owned by the catalog registry.
  Furniture* furnitureModel = nullptr;
  // The room object that carries the piece.
  engine::Handle<RoomObject> roomObject;
  // The chosen part name per group name of this placed object.
  std::map<std::string, std::string> additionalParts;
  std::vector<engine::Handle<FurnitureChangeblePart>> changeblesParts;
  std::vector<Presets::MaterialPreset> materialPresets;
  std::vector<Presets::UpholsteryPreset> upholsteryPresets;  // the model's upholstery presets
  Presets::UpholsteryPreset currentPreset;                   // the upholstery preset in force

  // A copy of the upholstery presets the piece offers.
  std::vector<Presets::UpholsteryPreset> UpholsteryPresetsArray() const { return upholsteryPresets; }
  // Applies the upholstery preset to the piece (and its child pieces).
  virtual void ChangeTexture(const Presets::UpholsteryPreset& preset) { currentPreset = preset; }

  // The first living replaceable part of that group, or null.
  FurnitureChangeblePart* GetChangebleParts(const std::string& groupName) const;
  // Ignores null.
  void AddChangableParts(FurnitureChangeblePart* fcp) {
    if (fcp) changeblesParts.emplace_back(fcp);
  }
  // The choice for the group, else the catalog group's currentPart; empty when neither exists.
  std::string GetSelectedAdditionalPart(const std::string& groupName) const override;

  /* IPlacedFurniture */
  Furniture* PlacedFurnitureModel() const override { return furnitureModel; }
  int ShownPartsAmount(const std::string& groupName) const override {
    const FurnitureChangeblePart* part = GetChangebleParts(groupName);
    return part ? part->GetPartsAmount() : 0;
  }
  std::vector<Presets::MaterialPreset>* PlacedMaterialPresets() override { return &materialPresets; }
};

inline FurnitureChangeblePart* FurnitureController::GetChangebleParts(const std::string& groupName) const {
  for (const auto& part : changeblesParts) {
    if (FurnitureChangeblePart* p = part.Get(); p && p->GetModelGroupName() == groupName) return p;
  }
  return nullptr;
}

inline std::string FurnitureController::GetSelectedAdditionalPart(const std::string& groupName) const {
  if (auto it = additionalParts.find(groupName); it != additionalParts.end()) return it->second;
  if (!furnitureModel) return "";
  for (const AditionalPartsGroup& group : furnitureModel->additionalParts) {
    if (group.name == groupName) return group.currentPart;
  }
  return "";
}

}  // namespace DuduverudIzeriv

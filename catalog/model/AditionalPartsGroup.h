#pragma once
// AditionalPartsGroup: one group of additional parts of a catalog item, of which a placed item
// chooses exactly one, possibly the empty choice "Отсутствует".

#include <string>
#include <vector>

#include "catalog/model/AdditionalParts.h"
#include "catalog/model/Size.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

namespace detail {

// The fields of a group; the group itself keeps its parts linked to it when it is copied or moved.
struct AditionalPartsGroupFields : engine::JsonRecord {
  int id = 0;
  int bd_id = 0;
  std::string name;
  bool enableGroupEditing = false;
  std::string currentPart;  // the catalog's default choice
  std::string factory;
  Size position;
  Size rotation;
  Size scale;
  bool useFileForPrice = false;
  int amount = 0;
  bool useCustomAmount = false;
  bool disableAddition = false;
  bool neverEmpty = false;
  bool hideInUI = false;
  int sortId = 0;
  bool estimate = false;
  bool estimateAsSingleSize = false;
  float maxEstiamateSize = 0.0f;
  std::vector<AdditionalParts> parts;

  // Run-time state, never written.
  // The replaceable part showing the group (an IChangeablePart) and the placed piece (an
  // IPlacedFurniture); empty when not placed.
  engine::Handle<engine::Component> controller;
  engine::Handle<engine::Component> rootController;
  bool inited = false;
  bool NotVisible = false;

  void Fields(engine::JsonFields& f) override;

 protected:
  std::string _selectedPart;
};

}  // namespace detail

struct AditionalPartsGroup : detail::AditionalPartsGroupFields {
  AditionalPartsGroup() = default;
  AditionalPartsGroup(const AditionalPartsGroup& other);
  AditionalPartsGroup(AditionalPartsGroup&& other) noexcept;
  AditionalPartsGroup& operator=(const AditionalPartsGroup& other);
  AditionalPartsGroup& operator=(AditionalPartsGroup&& other) noexcept;

  // The parts after initialisation.
  std::vector<AdditionalParts>& Parts();
  // Once: takes or appends the empty choice and links the parts; an empty list stays uninitialised.
  void Init();

  // The run-time choice, else currentPart; assigning the empty text falls back to currentPart.
  const std::string& SelectedPart() const { return _selectedPart.empty() ? currentPart : _selectedPart; }
  void SelectedPart(const std::string& value) { _selectedPart = value; }
  // The part named currentPart (the catalog default), or null.
  AdditionalParts* GetCurrentAdditionalParts();
  bool HaveIcon() const;
  bool IsTransformEnabled() const;
  // One variant per transform (its local position, or local Euler angles in degrees); null
  // entries are skipped.
  void InitPositionsVariants(const std::vector<engine::Transform*>& transforms);
  void InitRotationsVariants(const std::vector<engine::Transform*>& transforms);

 private:
  void LinkParts();
};

}  // namespace DuduverudIzeriv

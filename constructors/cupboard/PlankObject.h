#pragma once
// PlankObject: a wardrobe shelf (horizontal) or partition (vertical); also the body's side, top and
// bottom walls and the side boxes' partitions. CupboardMultiPlanksObject: a ready-made insert of
// several planks in one model, whose area is the sum of its plank meshes (tag "plank mesh").
// Lifecycle: the BoxObject steps. Main thread only.

#include <memory>

#include "constructors/cupboard/CupboardInnerObject.h"

namespace DuduverudIzeriv::Cupboard {

class PlankObject : public CupboardInnerObject {};

class CupboardMultiPlanksObject : public PlankObject {
 public:
  static constexpr const char* kPlankMeshTag = "plank mesh";
  // Without a skin Width × Length; with one, the summed largest faces of its plank meshes.
  float GetSquare() const override;
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

}  // namespace DuduverudIzeriv::Cupboard

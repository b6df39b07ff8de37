#pragma once
// ComplexObjectData: the record of a complex object: its inner members wrapped with their record
// type, its skin members as plain room-object records, the kitchen options and the current
// composition. KitchenData and CompositionData count only when their `serialized` is true.

#include <memory>
#include <vector>

#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv::Serialization {

// The kitchen options of a kitchen complex object.
struct KitchenData : engine::JsonRecord {
  bool serialized = false;
  float tabletopHeight = 0;
  bool apronActive = false;
  bool tabletopPlintActive = false;
  float tabletopDepth = 0;

  void Fields(engine::JsonFields& f) override;
};

// The complex object's current composition.
struct CompositionData : engine::JsonRecord {
  std::string name;
  bool isStatic = false;
  bool serialized = false;

  void Fields(engine::JsonFields& f) override;
};

struct ComplexObjectData : RoomObjectData {
  std::vector<ObjectData> innerObjects;
  std::vector<RoomObjectData> skinObjects;  // plain room-object records only
  KitchenData kitcheData;
  CompositionData compositionData;
  bool bDefferedInnerInit = false;  // members restored as soon as the model's bundle arrives

  void Fields(engine::JsonFields& f) override;
  int InnerObjectsCount() const { return static_cast<int>(innerObjects.size()); }
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<ComplexObjectData>(*this); }

};

}  // namespace DuduverudIzeriv::Serialization

#pragma once
// The records of one wall side: its surface material, its two plinths and its wall panel.

#include "engine/core/JsonRecord.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv::Serialization {

// A plinth or a panel: its own active flag and its surface material.
struct PrimitiveContainerData : engine::JsonRecord {
  bool active = false;
  MaterialContainer mc;

  void Fields(engine::JsonFields& f) override;
};

// A wall panel: the edge offsets at top, bottom, left and right.
struct AdditionalPlaneData : PrimitiveContainerData {
  float aTop = 0, aBot = 0, aLeft = 0, aRight = 0;

  void Fields(engine::JsonFields& f) override;
  void SetDefaults(float value) { aTop = aBot = aLeft = aRight = value; }
};

struct WallPartData : engine::JsonRecord {
  MaterialContainer mc;
  PrimitiveContainerData topPlinthData;
  PrimitiveContainerData bottomPlinthData;
  AdditionalPlaneData additionalPlaneData;

  void Fields(engine::JsonFields& f) override;
};

}  // namespace DuduverudIzeriv::Serialization

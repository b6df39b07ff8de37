/*
 * Helpers without state of their own for creating primitive room objects, binding a catalog item
 * to one, choosing an expansion direction from its sizes and testing a saved wardrobe record.
 */
#include "editor/RoomObjectKinds.h"

#include <exception>

#include "catalog/model/Furniture.h"
#include "core/geometry/PrimitiveHelper.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/RoomManager.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv::RoomObjectKinds {

RoomObject* CreatePrimitive(RoomArea& room, const RoomManager& manager, float height, float length, float width,
                            int layer, RoomObject::ObjectPlacement placement, const std::string& primitiveName) {
  // The free mesh ignores the given length and takes 0.25.
  if (primitiveName == kFreeMeshName) return room.CreateNewDynamicMeshRoomObject(height, 0.25f, width, layer, placement);
  PartitionRoomObject* ro =
      room.CreateNewPartitionRoomObject(height, length, width, layer, placement, manager.WallsMaterial().Get());
  // An empty or unknown name leaves the partition's shape as created.
  if (!primitiveName.empty())
    if (const ExtendedPrimitiveType shape = PrimitiveHelper::GetPrimitiveTypeByName(primitiveName);
        shape != ExtendedPrimitiveType::None)
      ro->SetPrimitive(shape);
  return ro;
}

FurnitureController* AttachCustomFurniture(RoomObject& ro, Furniture& item) {
  // A controller already on the holder is reused, so a second call rebinds it. The item is changed
  // in place and stored by address, so it must outlive the controller's use of it.
  engine::SceneObject& holder = ro.SkinTrs() ? ro.SkinTrs()->GetSceneObject() : ro.GetSceneObject();
  FurnitureController* fc = holder.GetComponent<FurnitureController>();
  if (!fc) fc = holder.AddComponent<FurnitureController>();
  item.size.typeId = SizeType::CustomSize;
  item.enableCustomMaterials = true;
  fc->furnitureModel = &item;
  fc->roomObject = &ro;
  ro.AdoptFurnitureController(fc);
  ro.furnitureController = fc;
  return fc;
}

// The first matching test wins. Width 1, height 2, depth 0.5 gives Y; width 0.5, height 1, depth 2
// gives Z; width 3, height 1, depth 0.5 gives minus X. Three equal sizes match nothing and keep
// the current direction.
engine::Vector3 ExpandDirection(float width, float height, float depth, const engine::Vector3& current) {
  if (height > depth && width < height) return engine::Vector3(0, 1, 0);
  if (width < depth) return engine::Vector3(0, 0, 1);
  if (height > 0 && width > depth) return engine::Vector3(-1, 0, 0);
  return current;
}

bool CupboardRecordReads(const std::string& name, const std::string& record) {
  // Parsed only to see whether it throws; the result is dropped.
  try {
    (void)engine::JsonUtility::FromJson<Serialization::CupboardAreaData>(record);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Warning("The saved wardrobe record " + name + " does not read: " + e.what());
    return false;
  }
}

}  // namespace DuduverudIzeriv::RoomObjectKinds

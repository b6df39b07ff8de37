#pragma once
// GroupObject: a user group of room objects held by their entity ids. Members stay in their area's
// list and keep their own records; the group moves them by their poses relative to it. A module
// text is a self-contained copy of the group with full member records, which the saved groups
// store and rebuild anywhere.
// Lifecycle: that of the room object; the retry for members not yet restored and the rebuild
// from a module text are tasks on it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/math/Matrix4x4.h"
#include "engine/tasks/Task.h"
#include "scene/room/IGroupObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace Serialization {
struct GroupObjectData;
}

class GroupObject : public RoomObject, public IGroupObject {
 public:
  // The members' ids in the order they were added.
  std::vector<engine::Guid> m_objsSet;
  // Ids read from a record whose objects were not there yet; absent until first use.
  std::unique_ptr<std::vector<engine::Guid>> notFoundedGuids;

  // Held ids, resolved or not.
  int ObjectsCount() const { return static_cast<int>(m_objsSet.size()); }
  // False for none, a destroyed object, itself, a group, a complex object or a held id.
  bool AddObject(RoomObject* ro) override;
  // False unless the object is alive and held.
  bool RemoveObject(RoomObject* ro);
  void RemoveAllObjects();
  // The living members, resolved through the entity registry.
  std::vector<RoomObject*> GetObjects() const;
  // Fits the box to the living members; without one nothing changes.
  void UpdateBounds();
  // Floor and Wall.
  void SetPlacement();
  using RoomObject::SetPlacement;

  void SetWPos(const engine::Vector3& value) override;
  void SetLPos(const engine::Vector3& value) override;
  using RoomObject::SetRotation;
  void SetRotation(bool bAlign) override;
  void PlaceAllObjects(const std::function<void()>& action);
  std::vector<engine::Matrix4x4> ObjectsLocalMatrices(const std::vector<RoomObject*>& objs) const;
  // Poses relative to any root; none without a root.
  static std::optional<std::vector<engine::Matrix4x4>> ObjectsLocalMatrices(const std::vector<RoomObject*>& objs,
                                                                           const engine::Transform* root);
  void ApplyLocalMatrices(const std::vector<engine::Matrix4x4>& matrices, const std::vector<RoomObject*>& objs) const;
  void OnChangeSelection(bool isSelected) override;

  /* RECORDS */
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
  // The group as a module text, poses relative to `root` when given; a member that fails is
  // logged and left out.
  std::string SerializeModuleJson(const engine::Transform* root);
  // Starts rebuilding the members of a module text, one per frame; false, starting nothing, for
  // text that does not read as a group record.
  bool DeserializeModuleJson(const std::string& text, const engine::Transform* root);
  // Reads the text as a wrapped record and keeps nothing.
  void LoadFromJson(const std::string& json);

 private:
  static engine::Task RetryNotFound(engine::Handle<GroupObject> self);
  static engine::Task RebuildMembers(engine::Handle<GroupObject> self, std::shared_ptr<Serialization::GroupObjectData> data,
                                     engine::Handle<engine::Transform> root, bool hasRoot);
  bool Holds(const engine::Guid& id) const;
};

}  // namespace DuduverudIzeriv

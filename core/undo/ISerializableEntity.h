#pragma once
// ISerializableEntity and IEntityData: how an entity snapshots, restores and destroys itself for
// the snapshot undo, and how a snapshot re-creates its entity inside a fabric (a box or plan area).

#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace DuduverudIzeriv {

class ISerializableEntity;

class IEntityData {
 public:
  virtual ~IEntityData() = default;
  // The entity id text stored in the snapshot.
  virtual std::string ObjectID() const = 0;
  // Re-creates the entity inside `fabric`; null when the fabric does not suit the snapshot.
  virtual ISerializableEntity* CreateAndDeserialize(engine::Object* fabric) = 0;
};

class ISerializableEntity {
 public:
  virtual ~ISerializableEntity() = default;
  // A snapshot of the present state.
  virtual std::shared_ptr<IEntityData> ESerialize() = 0;
  // Restores from a snapshot of the entity's own kind; other kinds are ignored.
  virtual void EDeserialize(const std::shared_ptr<IEntityData>& data) = 0;
  // Destroys the entity; false when it was already gone.
  virtual bool DestroyObject() = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// IConstructorInRoomObject: what a furniture constructor (sliding-door set, furniture module,
// legs and socle) offers to the room object that holds it; IRoomObjectConstructors: how a room
// object has one made. The constructors implement both (a constructor is a component; the
// factory is handed through Provider); without a factory no constructor is made.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class ConstructorRoomObject;

class IConstructorInRoomObject {
 public:
  // Saved as the constructor record's type: never renumber.
  enum class ConstructorType : std::int32_t { CupboardDoors = 0, FurnitureModuleArea = 1, CupboardLegs = 2 };

  virtual ~IConstructorInRoomObject() = default;
  // Raised with the new size (x width, y height, z length) whenever the constructor resizes.
  virtual engine::Event<engine::Vector3>& OnSizeChanged() = 0;
  // The constructor's root transform; null once it is gone.
  virtual engine::Transform* Trs() const = 0;
  // The constructor's bounds in its root's space.
  virtual engine::Bounds AreaBounds() const = 0;
  virtual void SetSize(float height, float length, float width) = 0;
  virtual void Clear() = 0;
  virtual ConstructorType Kind() const = 0;
  // The constructor's own record (CupboardDoorsConstuctorData for a door set,
  // FurnitureModuleAreaData for a module); null when it has none.
  virtual std::shared_ptr<engine::JsonRecord> SerializeConstructor() = 0;
  // Rebuilds from a record of SerializeConstructor's kind; false for one it cannot read.
  virtual bool DeserializeConstructor(const std::string& json) = 0;
  // A module's own materials, for its furniture's containers: the models of the shell's left,
  // right, top, bottom and back planks, then the tabletop's and the apron's of its legs. Other
  // kinds have none.
  virtual std::vector<engine::Material*> ModuleMaterials() const { return {}; }
};

struct ConstructorInRoomObjectExtensions {
  // True for none or a constructor whose root transform is gone.
  static bool IsNull(const IConstructorInRoomObject* cons);
};

class IRoomObjectConstructors {
 public:
  virtual ~IRoomObjectConstructors() = default;
  // Each puts a new constructor on `go` ("CpbLegs", "CpbDoors", "FMArea") and answers it; null
  // when it cannot.
  virtual IConstructorInRoomObject* CreateLegsConstructor(engine::SceneObject& go) = 0;
  virtual IConstructorInRoomObject* CreateDoorsConstructor(engine::SceneObject& go) = 0;
  virtual IConstructorInRoomObject* CreateDoorsConstructor(engine::SceneObject& go, int doorsAmount,
                                                           engine::Material* doorsSegmentMaterial,
                                                           engine::Material* doorsMaterial,
                                                           engine::Material* frameMaterial) = 0;
  // A module of that size whose planks use the layer "FMBoxObject" and bounds "FMAreaBound".
  virtual IConstructorInRoomObject* CreateModuleConstructor(engine::SceneObject& go, float height, float length,
                                                            float width, ConstructorRoomObject& parent) = 0;
  // Gives a standalone facade's data object its facade attachment data.
  virtual void AddFacadeAttachment(engine::SceneObject& go) = 0;
};

}  // namespace DuduverudIzeriv

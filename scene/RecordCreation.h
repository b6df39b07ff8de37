#pragma once
// RecordCreation: the one table from a project record type (scene/records) to the step that
// makes its object in an area, and the ways the scene makes, restores and writes objects through
// it. A step makes the object empty and unrestored; the object then reads its record. Main
// thread only.

#include <memory>
#include <string>
#include <typeinfo>

#include "core/undo/ISerializableEntity.h"

namespace engine {
class Object;
}

namespace DuduverudIzeriv {

class BoxArea;
class BoxObject;

namespace Serialization {
struct BoxObjectData;
struct ObjectData;
}  // namespace Serialization

class RecordCreation {
 public:
  RecordCreation() = delete;

  // Makes the record's object in the area; null where the area does not make that kind.
  using Step = BoxObject* (*)(Serialization::BoxObjectData& record, BoxArea& area);

  // The step of exactly this record type (a derived type has its own); null when there is none.
  static Step Find(const std::type_info& recordType);
  // Sets the step of a record type (null removes it) and gives the step it had.
  static Step Replace(const std::type_info& recordType, Step step);

  // Reserves the record's objId in the area and runs its type's step. A type without a step
  // makes nothing and is logged: once per type when a MissingSteps scope is open on this thread.
  static BoxObject* CreateObject(Serialization::BoxObjectData& record, BoxArea& area);
  // Null without an area; otherwise creates the object under objId and restores it.
  static BoxObject* CreateAndDeserialize(Serialization::BoxObjectData& record, BoxArea* area);
  // The wrapper of an object's record; null for no object, a destroyed one, or one that gives
  // no record.
  static std::shared_ptr<Serialization::ObjectData> SerializeObject(BoxObject* bo);

  // While it is open, record types without a step are collected and logged once each, with the
  // number of objects skipped, when it closes. Scopes nest; the outer one logs.
  class MissingSteps {
   public:
    MissingSteps();
    ~MissingSteps();
    MissingSteps(const MissingSteps&) = delete;
    MissingSteps& operator=(const MissingSteps&) = delete;

   private:
    struct Counts;
    std::unique_ptr<Counts> counts_;
    MissingSteps* outer_;
    friend class RecordCreation;
  };
};

// The snapshot undo's form of a box object: its record, re-created in the area it is given.
class BoxObjectSnapshot : public IEntityData {
 public:
  explicit BoxObjectSnapshot(std::shared_ptr<Serialization::BoxObjectData> record) : record_(std::move(record)) {}
  const std::shared_ptr<Serialization::BoxObjectData>& Record() const { return record_; }
  std::string ObjectID() const override;
  // Null unless the fabric is a box area.
  ISerializableEntity* CreateAndDeserialize(engine::Object* fabric) override;

 private:
  std::shared_ptr<Serialization::BoxObjectData> record_;
};

}  // namespace DuduverudIzeriv

#pragma once
// The planks and boxes of a furniture module: FMPlank (a shelf or partition stretched between
// its neighbours), FMMultiPlanksObject (a box, a drawer, whose front is a linked facade),
// FMBackPlankObject (the back wall, inside the back face), FMDoorPlankObject (a plain plank in
// front of the module that keeps its own size) and FMAttachedToPlankObject (a fitting that sticks
// to the nearer neighbour). All are made by the module area. Main thread only.

#include <array>

#include "constructors/modules/FMInnerObject.h"

namespace DuduverudIzeriv::Module {

class FMFacadeObject;

enum class BoxType : std::int32_t { Box = 0, MetaBox = 1, HightBox = 2 };

class FMPlank : public FMInnerObject {
 public:
  // Nothing when a 1 cm sphere at the point touches a plank or the bounds.
  void UserPlace(const engine::Vector3& localPos) override;
};

class FMMultiPlanksObject : public FMInnerObject {
 public:
  engine::Handle<FMFacadeObject> m_likedFacade;
  BoxType m_boxType = BoxType::Box;

  FMFacadeObject* LinkedFacade() const { return m_likedFacade.Get(); }
  // The facade takes its size and centre from this box from then on; its shares become 0.
  void SetLinkedFacade(FMFacadeObject* facade);
  BoxType GetBoxType() const { return m_boxType; }
  void SetBoxType(BoxType value) { m_boxType = value; }
  // The summed area of the skin's plank meshes; Width × Length without a skin.
  float GetSquare() const override;
  void InternalPlace(const engine::Vector3& localPos, bool bPostprocess) override;
  // The box type and the linked facade's id are saved too.
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
};

class FMBackPlankObject : public FMInnerObject {
 public:
  int AreaUpdatePriority() const override { return 1; }
  void InternalPlace(const engine::Vector3& localPos, bool bPostprocess) override;
  // Up, down, right, left, swept against the plank's own layer only.
  std::array<engine::Vector3, 4> GeLoca4SidesBoxcastPoints(const engine::Vector3& localPos,
                                                          const engine::Vector3& boxSize);
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

class FMDoorPlankObject : public FMInnerObject {
 public:
  int AreaUpdatePriority() const override { return 100; }
  // Height and width are clamped to the container's.
  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;
  void SearchParentContainer(const engine::Vector3& localPos) override;
  void InternalPlace(const engine::Vector3& localPos, bool bPostprocess) override;
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;

 protected:
  void OnInitializeParentArea() override;
};

class FMAttachedToPlankObject : public FMInnerObject {
 public:
  int AreaUpdatePriority() const override { return 2; }
  void InternalPlace(const engine::Vector3& localPos, bool bPostprocess) override;
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
};

}  // namespace DuduverudIzeriv::Module

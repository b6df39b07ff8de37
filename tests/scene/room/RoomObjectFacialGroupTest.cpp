#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/FacialDirection.h"
#include "scene/room/IGroupObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;
using testing_support::ExpectNear;

// A group that records the members handed to it.
class RecordingGroup : public RoomObject, public IGroupObject {
 public:
  std::vector<RoomObject*> added;
  bool AddObject(RoomObject* ro) override {
    added.push_back(ro);
    ro->m_parentGroupObject = this;
    return true;
  }
};

class RoomObjectFacialGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 6, 4, nullptr, false, 0.15f);
    ro = room->CreateNewRoomObject(1, 1, 2, nullptr, Placement::Floor, 16);
  }
  // A model whose front is turned by `offset` degrees about y.
  SceneObject* ModelFacing(float offset) {
    SceneObject* model = SceneObject::Create("Model");
    SceneObject* marker = SceneObject::Create("Front");
    marker->GetTransform().SetParent(&model->GetTransform(), false);
    marker->AddComponent<FacialDirection>()->rotationOffset = Vector3(0, offset, 0);
    return model;
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
  RoomObject* ro = nullptr;
};

TEST_F(RoomObjectFacialGroup, WithoutAFacialDirectionTheFrameIsTheTransforms) {
  ro->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_FALSE(ro->facialDir.Exists());
  ExpectNear(ro->GetWorldForwardByFacialDirection(), Vector3(1, 0, 0));
  ExpectNear(ro->GetLocalRotationByFacialDirection() * Vector3(0, 0, 1), Vector3(0, 0, 1));
  EXPECT_NEAR(ro->GetInnerLengthByFacialDirection(Vector3(0, 0, 1)), ro->LocalBounds().size().z / 2, 1e-5f);
}

TEST_F(RoomObjectFacialGroup, TheSkinsFacialDirectionTurnsTheFrameAndTheFlips) {
  ro->AttachSkinGO(ModelFacing(90));
  ASSERT_TRUE(ro->facialDir.Exists());
  // The front looks along the object's +x; its right along -z.
  ExpectNear(ro->GetWorldForwardByFacialDirection(), Vector3(1, 0, 0));
  ExpectNear(ro->GetWorldRightByFacialDirection(), Vector3(0, 0, -1));
  ExpectNear(ro->GetInnerLocalDirByFacialDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
  // Half the box along the facial forward axis is half its width (x), not its length.
  const Vector3 size = ro->LocalBounds().size();
  EXPECT_NEAR(ro->GetInnerLengthByFacialDirection(Vector3(0, 0, 1)), size.x / 2, 1e-5f);
  EXPECT_NEAR(ro->GetInnerLengthByFacialDirection(Vector3(1, 0, 0)), size.z / 2, 1e-5f);

  const Vector3 before = ro->GetTransform().GetLocalScale();
  ro->FlipX();  // the facial right axis is the local z axis
  const Vector3 flipped = ro->GetTransform().GetLocalScale();
  EXPECT_FLOAT_EQ(flipped.x, before.x);
  EXPECT_FLOAT_EQ(flipped.z, -before.z);
  EXPECT_EQ(ro->orientation, RoomObject::ModuleOrientaion::Left);
  ro->FlipZ();  // the facial forward axis is the local x axis
  EXPECT_FLOAT_EQ(ro->GetTransform().GetLocalScale().x, -before.x);
  ro->FlipX();
  EXPECT_EQ(ro->orientation, RoomObject::ModuleOrientaion::Right);
}

TEST_F(RoomObjectFacialGroup, ARestoredMemberJoinsTheGroupItsRecordNames) {
  auto* group = room->InstantiateNewRoomObject<RecordingGroup>(1, 1, 1, nullptr, Placement::Floor, 16);
  Serialization::RoomObjectData data;
  data.parentGrId = group->ObjectID().ToStringD();
  RoomObject* member = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  member->Deserialize(data);
  ASSERT_EQ(group->added, (std::vector<RoomObject*>{member}));
  EXPECT_EQ(member->m_parentGroupObject.Get(), group);
  // Restored again while in the group, it is not added twice; an unknown id finds nothing.
  member->Deserialize(data);
  EXPECT_EQ(group->added.size(), 1u);
  Serialization::RoomObjectData stray;
  stray.parentGrId = "00000000-0000-0000-0000-000000000001";
  room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16)->Deserialize(stray);
  EXPECT_EQ(group->added.size(), 1u);
  // A group never joins itself.
  Serialization::RoomObjectData own;
  own.parentGrId = data.parentGrId;
  group->Deserialize(own);
  EXPECT_EQ(group->added.size(), 1u);
}

}  // namespace

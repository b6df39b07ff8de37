// Attached objects: no moves and no metrics, one cutter, their record naming the root and the
// parent, the lifted "NotSkin" tag, scale preservers and the emptied events.

#include <gtest/gtest.h>

#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/resize/ScalePreserver.h"
#include "plan/boolean/BooleanOperator.h"
#include "scene/RecordCreation.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;

// Provides a room with one ordinary floor object and, below that object, a named child. The two
// together are the place an attached object can hang: the root is found by id, the child by name.
class AttachedTest : public ::testing::Test {
 protected:
  AttachedTest() {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
    piece = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
    handleSlot = SceneObject::Create("HandleSlot");
    handleSlot->GetTransform().SetParent(&piece->GetTransform());
  }

  // Without a model the object has just its box, which is enough for the tests of records, events
  // and cutters.
  AttachedRoomObject* NewAttached(SceneObject* model = nullptr) {
    return room->CreateNewAttachedRoomObject(model, Placement::Floor, 16);
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
  RoomObject* piece = nullptr;
  SceneObject* handleSlot = nullptr;
};

TEST_F(AttachedTest, AnAttachedObjectCannotMoveShowsNoMetricsAndIsNotListed) {
  AttachedRoomObject* a = NewAttached();
  EXPECT_FALSE(a->CanMove());
  EXPECT_TRUE(a->IsAttachedRoomObject());
  EXPECT_EQ(a->mainMetrics, nullptr);
  EXPECT_EQ(a->wallsMetrics, nullptr);
  // The room creates the object but leaves it out of its own list, so code that walks
  // RoomObjects() does not meet attached ones.
  for (RoomObject* ro : room->RoomObjects()) EXPECT_NE(ro, a);
}

TEST_F(AttachedTest, ItTakesOneCutterAndReportsEachCut) {
  AttachedRoomObject* a = NewAttached();
  // A null cutter is accepted and leaves the slot empty, so a real one can still be set
  // afterwards.
  a->SetBooleanOperator(nullptr);
  EXPECT_FALSE(a->boolOperator.Exists());
  auto* first = SceneObject::Create("Cut")->AddComponent<Boolean::BooleanOperator>();
  auto* second = SceneObject::Create("Cut2")->AddComponent<Boolean::BooleanOperator>();
  a->SetBooleanOperator(first);
  // The slot is already taken, so the second cutter is ignored rather than replacing the first.
  a->SetBooleanOperator(second);
  EXPECT_EQ(a->boolOperator.Get(), first);
  int cuts = 0;
  a->onBooleanUpdate.Add([&cuts] { ++cuts; });
  a->BooleanUpdate();
  a->BooleanUpdate();
  EXPECT_EQ(cuts, 2);
}

TEST_F(AttachedTest, TheRecordNamesTheRootAndTheParentAndARestoreHangsItThereAgain) {
  AttachedRoomObject* a = NewAttached();
  // The root reference and the transform parent are set independently. The record needs both: the
  // root gives parentRoId, the transform parent gives parentName.
  a->RootRoomObject = piece;
  a->GetTransform().SetParent(&handleSlot->GetTransform());
  // Set after the parenting, so the position is relative to the slot. The same local value is
  // expected of the copy, which shows it was placed below the slot and not merely near it.
  a->GetTransform().SetLocalPosition(Vector3(0.1f, 0.2f, 0.3f));
  const auto record = a->Serialize();
  const auto& ad = static_cast<const Serialization::AttachedRoomObjectData&>(*record);
  EXPECT_EQ(ad.parentRoId, piece->ObjectID().ToStringD());
  EXPECT_EQ(ad.parentName, "HandleSlot");
  // The record goes through the general ObjectData form and back, as a stored one would; the cast
  // below checks that its concrete type survives the trip.
  auto copyRecord = record->ToObjectData().ToBoxObjectData();
  ASSERT_NE(copyRecord, nullptr);
  const auto* copied = dynamic_cast<const Serialization::AttachedRoomObjectData*>(copyRecord.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->parentName, "HandleSlot");
  // The original is still in the room, so the copy must not come with the same id. The parent's id
  // stays in the record, since the restore looks the root up by it.
  copyRecord->objId.clear();
  auto* copy = dynamic_cast<AttachedRoomObject*>(RecordCreation::CreateAndDeserialize(*copyRecord, room));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().GetParent(), &handleSlot->GetTransform());
  testing_support::ExpectNear(copy->GetTransform().GetLocalPosition(), Vector3(0.1f, 0.2f, 0.3f), 1e-4f);
}

TEST_F(AttachedTest, WithoutARootTheRecordNamesNeither) {
  AttachedRoomObject* a = NewAttached();
  // The transform parent alone is not enough: with no root set, the slot's name is left out of the
  // record too, because a name without a root to search under could not be resolved.
  a->GetTransform().SetParent(&handleSlot->GetTransform());
  const auto record = a->Serialize();
  const auto& ad = static_cast<const Serialization::AttachedRoomObjectData&>(*record);
  EXPECT_EQ(ad.parentRoId, "");
  EXPECT_EQ(ad.parentName, "");
}

TEST_F(AttachedTest, AnUnknownRootOrParentLeavesItWhereTheReaderPutsIt) {
  struct Case {
    const char* root;  // null: the piece's id
    const char* parent;
  };
  // The rows fail at different steps: the root is found but has no such child, the id is well
  // formed but belongs to no object, and the text is no id at all. In every row the object must
  // still be created, just not under the slot.
  const Case cases[] = {{nullptr, "NoSuchChild"}, {"00000000-0000-0000-0000-000000000001", "HandleSlot"},
                        {"not an id", "HandleSlot"}};
  for (const Case& c : cases) {
    Serialization::AttachedRoomObjectData d;
    d.parentRoId = c.root ? c.root : piece->ObjectID().ToStringD();
    d.parentName = c.parent;
    auto* a = dynamic_cast<AttachedRoomObject*>(RecordCreation::CreateAndDeserialize(d, room));
    ASSERT_NE(a, nullptr) << d.parentRoId;
    EXPECT_NE(a->GetTransform().GetParent(), &handleSlot->GetTransform()) << d.parentRoId;
  }
}

// The tag keeps a part out of the skin measurement, so a model tagged throughout would measure as
// empty. The tags are lifted while measuring and put back afterwards, on the children as well as
// on the model itself.
TEST_F(AttachedTest, ANotSkinModelIsMeasuredDuringSkinUpdatesAndTaggedAgainAfter) {
  SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
  model->SetName("Part");
  SceneObject* knob = engine::Primitive::Create(engine::PrimitiveType::Cube);
  knob->GetTransform().SetParent(&model->GetTransform(), false);
  // At a tenth of the cube's size and in its centre, the knob lies inside the cube and does not
  // enlarge the measured box of (1, 1, 1).
  knob->GetTransform().SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
  model->SetTag(BoxObject::SKIN_IGNORE_TAG);
  knob->SetTag(BoxObject::SKIN_IGNORE_TAG);
  AttachedRoomObject* a = NewAttached(model);
  ASSERT_EQ(a->ModelTrs(), &model->GetTransform());
  // This flag remembers that tags were lifted for this model; the untagged model in the next test
  // leaves it false.
  EXPECT_TRUE(a->m_bTagChanged);
  // Measured while untagged: the box has the cube's size, not the empty default.
  testing_support::ExpectNear(a->Size(), Vector3(1, 1, 1), 1e-3f);
  // Resizing runs another skin update. The model has to follow to scale 2, which it would not if
  // it were still skipped, and both tags must be back once the call returns.
  a->SetScale(Vector3(2, 2, 2));
  testing_support::ExpectNear(model->GetTransform().GetLossyScale(), Vector3(2, 2, 2), 1e-3f);
  EXPECT_TRUE(model->CompareTag(BoxObject::SKIN_IGNORE_TAG));
  EXPECT_TRUE(knob->CompareTag(BoxObject::SKIN_IGNORE_TAG));
}

TEST_F(AttachedTest, AnUntaggedModelKeepsItsTags) {
  SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
  AttachedRoomObject* a = NewAttached(model);
  a->SetScale(Vector3(2, 2, 2));
  EXPECT_FALSE(a->m_bTagChanged);
  EXPECT_FALSE(model->CompareTag(BoxObject::SKIN_IGNORE_TAG));
}

TEST_F(AttachedTest, ScalePreserversAreSteppedAndTheBoxTakesThePreservedSize) {
  SceneObject* model = SceneObject::Create("Handle");
  SceneObject* bar = engine::Primitive::Create(engine::PrimitiveType::Cube);
  bar->GetTransform().SetParent(&model->GetTransform(), false);
  AttachedRoomObject* a = NewAttached(model);
  ASSERT_EQ(a->ModelTrs(), &model->GetTransform());
  // The preserver is added while the bar has world size 1, before the resize, so 1 is the size it
  // has to hold.
  bar->AddComponent<ScalePreserver>();
  a->SetScale(Vector3(2, 2, 2));
  // The preserved bar keeps its world size while the box grew.
  testing_support::ExpectNear(bar->GetTransform().GetLossyScale(), Vector3(1, 1, 1), 1e-3f);
  // With false the preservers are stepped but the box keeps its size of 2; with true the box is
  // then fitted to what the preserved bar really occupies, which brings it back to 1.
  a->UpdateScalePreservers(false);
  testing_support::ExpectNear(a->Size(), Vector3(2, 2, 2), 1e-3f);
  a->UpdateScalePreservers(true);
  testing_support::ExpectNear(a->Size(), Vector3(1, 1, 1), 1e-3f);
  testing_support::ExpectNear(bar->GetTransform().GetLossyScale(), Vector3(1, 1, 1), 1e-3f);
}

// Asking for a refit must not change the box when there is nothing preserved to fit to, whether
// the model is absent or has no preserver. Three different sides are used so that swapped axes
// would show as well.
TEST_F(AttachedTest, WithoutPreserversOrModelTheSizeStays) {
  AttachedRoomObject* bare = NewAttached();
  bare->SetScale(Vector3(2, 3, 4));
  bare->UpdateScalePreservers(true);
  testing_support::ExpectNear(bare->Size(), Vector3(2, 3, 4), 1e-4f);
  AttachedRoomObject* a = NewAttached(engine::Primitive::Create(engine::PrimitiveType::Cube));
  a->SetScale(Vector3(2, 3, 4));
  a->UpdateScalePreservers(true);
  testing_support::ExpectNear(a->Size(), Vector3(2, 3, 4), 1e-4f);
}

TEST_F(AttachedTest, TheFurnitureSeesItsRootAndBothEventsThroughItsInterface) {
  AttachedRoomObject* a = NewAttached();
  IFurnitureRoomObject& ro = *a;
  ro.SetRootRoomObject(piece);
  EXPECT_EQ(a->RootRoomObject.Get(), piece);
  // The interface hands out the object's own events, not copies, so a handler added through either
  // side hears the same calls.
  EXPECT_EQ(ro.OnRoomObjectDestroyed(), &a->onDestroy);
  ASSERT_EQ(ro.OnRoomBooleanUpdate(), &a->onBooleanUpdate);
  int cuts = 0;
  ro.OnRoomBooleanUpdate()->Add([&cuts] { ++cuts; });
  ro.RoomBooleanUpdate();
  EXPECT_EQ(cuts, 1);
  // Null is the way to detach: it empties the root reference.
  ro.SetRootRoomObject(nullptr);
  EXPECT_FALSE(a->RootRoomObject.Exists());
}

TEST_F(AttachedTest, DestroyingItEmptiesItsEventsWithoutRaisingThem) {
  AttachedRoomObject* a = NewAttached();
  int destroyed = 0;
  a->onDestroy.Add([&destroyed] { ++destroyed; });
  // Destroys at once instead of at the end of the frame, so the counter below is read after the
  // clean-up. Subscribers get no call from it: the handlers are dropped, not invoked.
  engine::Object::DestroyImmediate(&a->GetSceneObject());
  EXPECT_EQ(destroyed, 0);
}

}  // namespace

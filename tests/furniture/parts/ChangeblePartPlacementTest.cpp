// Tests of where a changeable part's models stand and what it reports: anchors with the index
// lowering, the default anchor, the side panel's offset, scale and rotation with mirrored slots,
// the pieces counted for the price, membership of scene objects, and handle groups kept out of
// the skin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "furniture/resize/ScalePreserver.h"
#include "tests/furniture/PartsTestSupport.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv::furniture_parts_changeble_part_placement_test_file {
namespace {

using engine::SceneObject;
using engine::Vector3;
using testing::Group;
using testing::PartOf;
using testing_support::ExpectNear;

// The position is set after parenting and so is relative to the parent.
SceneObject* Child(SceneObject& parent, const std::string& name, const Vector3& at = {}) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  o->GetTransform().SetLocalPosition(at);
  return o;
}

// The part stands on a bare object without furniture or controller, which shows that placement and
// counting need neither of them.
class ChangeblePartPlacementTest : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject* host = nullptr;
  FurnitureChangeblePart* part = nullptr;

  void SetUp() override {
    host = SceneObject::Create("Мойки");
    part = host->AddComponent<FurnitureChangeblePart>();
  }
  SceneObject* MainModel() {
    SceneObject* m = Child(*host, "Мойка");
    part->model = m;
    return m;
  }
  // The reference points into multipleParts, where adding another slot may move the elements.
  // Callers finish with it before the next slot is added, or take references once all slots are
  // there.
  MultipleChanbaleParts& AddSlot(bool flipX, bool withModel = true) {
    SceneObject* root = Child(*host, "Слот");
    part->AddChangeblePart(withModel ? Child(*root, "Модель слота") : nullptr, &root->GetTransform());
    part->multipleParts.back().flipX = flipX;
    return part->multipleParts.back();
  }
};

// Covers how SelectAnchor treats an index outside the list: what it stores, whether it moves the
// model and whether the model stays visible.
TEST_F(ChangeblePartPlacementTest, AnIndexPastTheAnchorsIsLoweredOnceAndMinusTwoHides) {
  struct Case {
    int index;
    int stored;
    int movedTo;  // -1: the model stays where it was
    bool active;
  };
  // With three anchors the valid indices are 0 to 2. Index 3 is lowered to 2 and used; 5 becomes
  // 4, which is still too high, so it is stored but the model stays put. -1 means no anchor, and
  // -2 hides the model.
  const std::vector<Case> cases = {{3, 2, 2, true}, {5, 4, -1, true}, {-2, -2, -1, false}, {-1, -1, -1, true}, {1, 1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Makes a new host and part for each case, so that neither the stored index nor a hidden model
    // carries over from the case before.
    SetUp();
    SceneObject* m = MainModel();
    for (int i = 0; i < 3; ++i) part->anchors.emplace_back(&Child(*host, "Якорь", {static_cast<float>(i), 1, 0})->GetTransform());
    // A position that matches none of the anchors, so a model that was not moved can be told from
    // one that was.
    m->GetTransform().SetPosition({9, 9, 9});
    part->SelectAnchor(c.index);
    EXPECT_EQ(part->currentAnchor, c.stored);
    EXPECT_EQ(m->ActiveSelf(), c.active);
    ExpectNear(m->GetTransform().GetPosition(), c.movedTo < 0 ? Vector3(9, 9, 9) : Vector3(static_cast<float>(c.movedTo), 1, 0));
  }
}

TEST_F(ChangeblePartPlacementTest, AnAnchorChosenBeforeOutlivesTheOptionsDefault) {
  Furniture item;
  item.additionalParts = {Group("Мойки", {"Мойка 1"})};
  AdditionalParts& option = PartOf(item, "Мойки", "Мойка 1");
  // Index 0 is a real choice and must not be mistaken for "nothing chosen", which is -1.
  part->currentAnchor = 0;
  part->SetModel("Мойка 1", "Мойки/Мойка 1", nullptr, &option, 2);
  EXPECT_EQ(part->currentAnchor, 0);
  part->currentAnchor = -1;
  part->SetModel("Мойка 1", "Мойки/Мойка 1", nullptr, &option, 2);
  // With no earlier choice the option's default of 2 is taken. It is stored even though the part
  // has no anchors yet.
  EXPECT_EQ(part->currentAnchor, 2);
}

TEST_F(ChangeblePartPlacementTest, TheAnchorsOfferedAreTheMainOnesWithoutSlotsElseTheMostOfASlot) {
  part->anchors = {&Child(*host, "a")->GetTransform(), &Child(*host, "b")->GetTransform()};
  EXPECT_EQ(part->GetAnchorsAmount(), 2);
  MultipleChanbaleParts& slot = AddSlot(false);
  // As soon as there is a slot the part's own two anchors no longer count, and the slot has none
  // yet, hence 0 and not 2.
  EXPECT_EQ(part->GetAnchorsAmount(), 0);
  for (int i = 0; i < 3; ++i) slot.anchors.emplace_back(&Child(*host, "c")->GetTransform());
  AddSlot(false);
  // The slots have three and no anchors. The largest number is reported, not the sum and not that
  // of the last slot.
  EXPECT_EQ(part->GetAnchorsAmount(), 3);
}

TEST_F(ChangeblePartPlacementTest, TheSidePanelsTransformMirrorsTheOffsetOfFlippedSlots) {
  SceneObject* m = MainModel();
  AddSlot(false);
  AddSlot(true);
  AddSlot(true, false);  // a slot without a model is skipped
  // These references are taken only after the last slot was added, since the list may move its
  // elements as it grows.
  const MultipleChanbaleParts& straight = part->multipleParts[0];
  const MultipleChanbaleParts& flipped = part->multipleParts[1];
  part->SetModelOffset({0.1f, 0.2f, 0.3f});
  ExpectNear(m->GetTransform().GetLocalPosition(), {0.1f, 0.2f, 0.3f});
  ExpectNear(straight.model->GetTransform().GetLocalPosition(), {0.1f, 0.2f, 0.3f});
  // Flipping mirrors the x axis alone: 0.1 becomes -0.1 while y and z stay as given.
  ExpectNear(flipped.model->GetTransform().GetLocalPosition(), {-0.1f, 0.2f, 0.3f});

  part->SetModelScale({2, 1, 1});
  ExpectNear(m->GetTransform().GetLocalScale(), {2, 1, 1});
  // Scale is passed on unchanged to flipped slots; a negated x would turn the mesh inside out.
  ExpectNear(flipped.model->GetTransform().GetLocalScale(), {2, 1, 1});

  part->SetModelRotation({0, 45, 0});
  ExpectNear(m->GetTransform().GetLocalEulerAngles(), {0, 45, 0});
  // Rotation is not mirrored either, so a flipped slot turns the same way as the main model.
  ExpectNear(flipped.model->GetTransform().GetLocalEulerAngles(), {0, 45, 0});
  // The slot also records the angle it was given, in addition to turning its model, so the two
  // have to stay in step.
  ExpectNear(flipped.eulerAngles, {0, 45, 0});
  EXPECT_EQ(part->GetModelTransform(), &m->GetTransform());
}

TEST_F(ChangeblePartPlacementTest, PiecesForThePriceFollowGroupsSlotsOrTheMainModel) {
  // Without a model, slots or groups there is nothing to pay for.
  EXPECT_EQ(part->GetPartsAmount(), 0);
  MainModel();
  EXPECT_EQ(part->GetPartsAmount(), 1);

  MultipleLocalParts shown{"A", {Child(*host, "a1")}}, hidden{"B", {Child(*host, "b1")}};
  // The second group is hidden before the list is assigned, so that exactly one of the two is on
  // show when the part counts them.
  hidden.SetActive(false);
  part->multipleLocalParts = {shown, hidden};
  EXPECT_EQ(part->GetPartsAmount(), 1);  // more groups than slots: the shown groups

  part->multipleLocalParts.clear();
  // Two slots with a model and one without, next to the main model set earlier. The main model is
  // not added on top, so the answer is 2 and not 3.
  AddSlot(false);
  AddSlot(false);
  AddSlot(false, false);
  EXPECT_EQ(part->GetPartsAmount(), 2);  // slots: those with a model
}

// Membership reaches one level down from a local part or a group member and stops there.
TEST_F(ChangeblePartPlacementTest, MembersAreLocalPartsGroupsAndSlotsAndTheirDirectChildrenOnly) {
  SceneObject* local = Child(*host, "Столешница 27 мм");
  part->localParts = {local};
  SceneObject* localChild = Child(*local, "Вырез");
  SceneObject* localGrandchild = Child(*localChild, "Меш");
  SceneObject* member = Child(*host, "Ножка");
  part->multipleLocalParts = {MultipleLocalParts{"Ножки", {member}}};
  SceneObject* memberChild = Child(*member, "Колесо");
  SceneObject* memberGrandchild = Child(*memberChild, "Ось");
  MultipleChanbaleParts& slot = AddSlot(false);
  SceneObject* stranger = Child(*host, "Прочее");

  struct Case {
    SceneObject* object;
    bool member;
  };
  // For each kind the object itself and its child are members and the grandchild is not. A slot
  // counts through both its root and its model; an unrelated child of the same host and a null do
  // not count.
  const std::vector<Case> cases = {{local, true},        {localChild, true},       {localGrandchild, false},
                                   {member, true},       {memberChild, true},      {memberGrandchild, false},
                                   {slot.model.Get(), true}, {&slot.root->GetSceneObject(), true}, {stranger, false},
                                   {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object ? c.object->GetName() : "null");
    EXPECT_EQ(part->IsChangeblePart(c.object), c.member);
  }
}

TEST_F(ChangeblePartPlacementTest, HandleModelsAreKeptOutOfTheSkinAndKeepTheirScale) {
  SceneObject* handles = SceneObject::Create("Группа");
  // The group name, main model and slot have to be in place before the object is activated,
  // because the part prepares its models when it starts up.
  handles->SetActive(false);
  auto* hp = handles->AddComponent<FurnitureChangeblePart>();
  hp->groupName = "Ручки для дверок";
  SceneObject* main = Child(*handles, "Ручка");
  hp->model = main;
  SceneObject* slotRoot = Child(*handles, "Слот");
  hp->AddChangeblePart(Child(*slotRoot, "Ручка слота"), &slotRoot->GetTransform());
  handles->SetActive(true);
  // The slot's model must get the same treatment as the main one; otherwise some handles would
  // still count towards the skin.
  for (SceneObject* o : {main, hp->multipleParts[0].model.Get()}) {
    EXPECT_EQ(o->GetTag(), "NotSkin");
    const auto* preserver = o->GetComponent<ScalePreserver>();
    ASSERT_NE(preserver, nullptr);
    // All three axes are preserved, so a handle keeps its size whichever way the piece is
    // stretched.
    EXPECT_TRUE(preserver->preserveX && preserver->preserveY && preserver->preserveZ);
  }
  // Other groups are left as they are.
  EXPECT_EQ(Child(*host, "Мойка")->GetTag(), "Untagged");
  // No option was chosen for this part, so it has no set part to report.
  EXPECT_EQ(part->GetSettedPart().size(), 0u);
}

TEST_F(ChangeblePartPlacementTest, EmptyingAGroupWhileItLoadsLeavesThePieceReady) {
  Furniture item;
  item.additionalParts = {Group("Мойки", {"Мойка 1"})};
  testing::Placed p = testing::Place(item);
  FurnitureChangeblePart* sinks = testing::AddChangeable(*p.object, "Мойки");
  p.fc->changeblesParts.clear();
  p.fc->InitChangableParts();
  // Lets the part's first frame pass, so that the "not ready" below can only come from the load.
  world.StepFrames(1);
  p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Мойка 1"), true);
  EXPECT_FALSE(sinks->LoadedAndReady());
  // Emptying must cancel the wait as well as the model. Otherwise the piece would go on waiting
  // for a load whose result is no longer wanted.
  sinks->SetEmptyModel();
  EXPECT_TRUE(sinks->LoadedAndReady());
  // The bundle still arrives afterwards and must be ignored, so the group stays empty.
  BundlesLoader::Instance()->DeliverBundle("Мойки/Мойка 1", testing::Template("Мойка 1"));
  world.StepFrames(1);
  EXPECT_FALSE(sinks->model);
  EXPECT_TRUE(p.fc->IsReady());
}

}  // namespace
}  // namespace DuduverudIzeriv::furniture_parts_changeble_part_placement_test_file

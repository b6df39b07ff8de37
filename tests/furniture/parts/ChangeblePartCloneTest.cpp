// Tests of copying a placed piece with changeable parts: the copy's parts refer to the copy's own
// models, roots, anchors, slots and local parts, the copy's furniture lists the copy's parts, and
// moving a copied part leaves the original where it was.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

// Parented with `false`, then returned for chaining, so one call can build an object and pass it
// straight into a reference list.
SceneObject* Child(SceneObject& parent, const std::string& name) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  return o;
}

// Whether `o` lies in the hierarchy under `top` (or is it).
bool Under(const SceneObject* o, const SceneObject& top) {
  // The walk starts at the object itself and climbs through the parents, so `top` counts as being
  // under itself. A null `o` gives a null start and skips the loop.
  for (const engine::Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->GetParent())
    if (&t->GetSceneObject() == &top) return true;
  // Reached for a null object and for one whose chain of parents ends without meeting `top`. A
  // reference that was lost in the copy therefore fails its check instead of being dereferenced
  // here.
  return false;
}

// Fills each kind of reference that the tests follow into a copy: single ones, plain lists, slots
// with their own anchors, and named sets that hold a list inside. All but one target stand inside
// the piece.
class ChangeblePartCloneTest : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject* piece = nullptr;
  FurnitureChangeblePart* part = nullptr;
  SceneObject* outside = nullptr;

  void SetUp() override {
    piece = SceneObject::Create("Шкаф");
    piece->AddComponent<testing::FakeRoomObject>();
    SceneObject* group = Child(*piece, "Ручки");
    part = group->AddComponent<FurnitureChangeblePart>();
    part->groupName = "Ручки";
    SceneObject* root = Child(*group, "Корень");
    part->root = &root->GetTransform();
    part->model = Child(*root, "Ручка");
    part->anchors.emplace_back(&Child(*group, "Якорь")->GetTransform());
    SceneObject* slotRoot = Child(*group, "Слот");
    // AddChangeblePart appends the slot to multipleParts, which is why the next line can reach it
    // through back() to give it an anchor.
    part->AddChangeblePart(Child(*slotRoot, "Ручка слота"), &slotRoot->GetTransform());
    part->multipleParts.back().anchors.emplace_back(&Child(*slotRoot, "Якорь слота")->GetTransform());
    part->localParts.emplace_back(Child(*group, "Локальная"));
    part->multipleLocalParts.push_back({"Набор", {Child(*group, "Член набора")}});
    part->fasades.emplace_back(Child(*group, "Фасад"));
    // A reference out of the piece stays as it is in the copy.
    outside = SceneObject::Create("Вне");
    // This is the second anchor, so it has index 1; index 0 is the one inside the piece. The first
    // test relies on that order.
    part->anchors.emplace_back(&outside->GetTransform());
    // Added last, when the part already stands in the hierarchy: the second test looks the group
    // up in this controller without rebuilding its list of parts first.
    piece->AddComponent<FurnitureController>();
  }
};

TEST_F(ChangeblePartCloneTest, ACopysPartRefersToTheCopysOwnObjects) {
  SceneObject* copy = SceneObject::Instantiate(*piece);
  auto* copied = copy->GetComponentInChildren<FurnitureChangeblePart>(true);
  ASSERT_NE(copied, nullptr);
  // Rules out that the search came back with the original part, so the comparisons below really
  // look at two different parts.
  ASSERT_NE(copied, part);
  EXPECT_TRUE(Under(copied->model.Get(), *copy));
  EXPECT_EQ(copied->model->GetName(), "Ручка");
  EXPECT_TRUE(Under(&copied->root->GetSceneObject(), *copy));
  ASSERT_EQ(copied->anchors.size(), 2u);
  EXPECT_TRUE(Under(&copied->anchors[0]->GetSceneObject(), *copy));
  // Compared by address rather than by hierarchy: an object outside the piece has no counterpart
  // in the copy, so the copied anchor must be the very same transform.
  EXPECT_EQ(copied->anchors[1].Get(), &outside->GetTransform());
  ASSERT_EQ(copied->multipleParts.size(), 1u);
  const MultipleChanbaleParts& slot = copied->multipleParts[0];
  EXPECT_TRUE(Under(&slot.root->GetSceneObject(), *copy));
  EXPECT_TRUE(Under(slot.model.Get(), *copy));
  ASSERT_EQ(slot.anchors.size(), 1u);
  EXPECT_TRUE(Under(&slot.anchors[0]->GetSceneObject(), *copy));
  ASSERT_EQ(copied->localParts.size(), 1u);
  EXPECT_TRUE(Under(copied->localParts[0].Get(), *copy));
  ASSERT_EQ(copied->multipleLocalParts.size(), 1u);
  // This reference sits two levels down, in a list inside an element of another list, so
  // redirecting only the part's direct fields would not reach it.
  EXPECT_TRUE(Under(copied->multipleLocalParts[0].localParts[0].Get(), *copy));
  ASSERT_EQ(copied->fasades.size(), 1u);
  EXPECT_TRUE(Under(copied->fasades[0].Get(), *copy));
  // The original keeps its own.
  EXPECT_TRUE(Under(part->model.Get(), *piece));
  // Copying must redirect references in the copy alone. Were the original's changed as well, both
  // parts would end up driving the copy's models.
  EXPECT_TRUE(Under(part->multipleParts[0].model.Get(), *piece));
}

TEST_F(ChangeblePartCloneTest, TheCopysFurnitureListsTheCopysPartAndMovingItLeavesTheOriginal) {
  auto* fc = piece->GetComponent<FurnitureController>();
  // Sets the baseline: the original's controller finds the original part under this name, so a
  // different result from the copy's controller means that the copy has its own list.
  ASSERT_EQ(fc->GetChangebleParts("Ручки"), part);
  SceneObject* copy = SceneObject::Instantiate(*piece);
  auto* copiedFc = copy->GetComponent<FurnitureController>();
  ASSERT_NE(copiedFc, nullptr);
  FurnitureChangeblePart* copied = copiedFc->GetChangebleParts("Ручки");
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, part);
  EXPECT_TRUE(Under(&copied->GetSceneObject(), *copy));

  // Both positions are kept as values, not references, so they still hold the old numbers after
  // the offset is applied to the copy.
  const Vector3 before = part->model->GetTransform().GetLocalPosition();
  const Vector3 slotBefore = part->multipleParts[0].model->GetTransform().GetLocalPosition();
  // One call moves the main model and the slot models together. The slot here is not flipped, so
  // its x stays +0.1 like the main model's.
  copied->SetModelOffset({0.1f, 0.2f, 0.3f});
  ExpectNear(copied->model->GetTransform().GetLocalPosition(), {0.1f, 0.2f, 0.3f});
  ExpectNear(copied->multipleParts[0].model->GetTransform().GetLocalPosition(), {0.1f, 0.2f, 0.3f});
  // If a copied reference still led to the original's model, the offset would show up here as
  // {0.1, 0.2, 0.3} instead of the earlier position.
  ExpectNear(part->model->GetTransform().GetLocalPosition(), before);
  ExpectNear(part->multipleParts[0].model->GetTransform().GetLocalPosition(), slotBefore);
}

}  // namespace
}  // namespace DuduverudIzeriv

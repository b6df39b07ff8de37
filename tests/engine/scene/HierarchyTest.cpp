/*
 * Checks the tree of scene objects: placement under a parent, sibling order, notifications,
 * look-ups, cloning and scenes. Each test builds a small tree in the fixture's world through
 * static calls that name no world, then changes it and looks at transforms, handles or a log of
 * callbacks. The recorder components write to a string list owned by the test, which makes the
 * order of notifications checkable, and that list must be set before the tree changes. Marker and
 * the types derived from it or beside it serve the component look-ups and the cloning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/BulkDestroy.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

class Marker : public Component {
 public:
  int value = 0;
  Handle<SceneObject> target;
  // Turns a handle to an object inside the cloned subtree into one to that object's copy; without
  // it the clone would keep the plain copy of the handle and point back into the original.
  void OnCloned(const CloneMap& map) override { target = map.Remap(target); }
};
// Left open to derivation, unlike the next two, so that look-ups of both kinds of type are
// covered.
class DerivedMarker : public Marker {};
class FinalMarker final : public Marker {};
class SealedTag final : public Component {};

class Hierarchy : public ::testing::Test {
 protected:
  World world;
};

TEST_F(Hierarchy, ReparentKeepingOrNotKeepingWorldPlacement) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetEulerAngles({0, 90, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});

  struct Case {
    const char* name;
    bool keepWorld;
    Vector3 expectLocal;
    Vector3 expectWorld;
  };
  // Child at world (10, 0, 2): in the parent's frame (turned 90° about y, scale 2)
  // that is (-1, 0, 0); keeping local values instead puts it at 10 + R_y(90)·(2·(10,0,2)).
  const Case cases[] = {
      {"keep world placement", true, {-1, 0, 0}, {10, 0, 2}},
      {"keep local values", false, {10, 0, 2}, {14, 0, -20}},
  };
  // Keeping the world placement, the offset (0, 0, 2) turns back to (-2, 0, 0) and halves to (-1,
  // 0, 0). Keeping local values, (10, 0, 2) scales to (20, 0, 4), turns to (4, 0, -20) and moves
  // by 10 to (14, 0, -20).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* child = SceneObject::Create("child");
    child->GetTransform().SetPosition({10, 0, 2});
    child->GetTransform().SetParent(&parent->GetTransform(), c.keepWorld);
    ExpectNear(child->GetTransform().GetLocalPosition(), c.expectLocal);
    ExpectNear(child->GetTransform().GetPosition(), c.expectWorld);
    EXPECT_EQ(child->GetTransform().GetParent(), &parent->GetTransform());
    // And back to the root, keeping the world placement.
    const Vector3 world = child->GetTransform().GetPosition();
    child->GetTransform().SetParent(nullptr, true);
    ExpectNear(child->GetTransform().GetPosition(), world);
    // Each case starts again with a parent that has no children.
    Object::DestroyImmediate(child);
  }
}

TEST_F(Hierarchy, PointAndDirectionConversionsRoundTrip) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  b->GetTransform().SetParent(&a->GetTransform());
  // The parent is turned and scaled unevenly after the child was attached, so the child's
  // conversions have to follow later changes above it.
  a->GetTransform().SetPosition({1, 2, 3});
  a->GetTransform().SetEulerAngles({30, 45, 60});
  a->GetTransform().SetLocalScale({1, 2, 3});
  b->GetTransform().SetLocalPosition({0.5f, -1, 2});
  b->GetTransform().SetLocalEulerAngles({0, 90, 0});
  const Transform& t = b->GetTransform();
  const Vector3 p{3, -4, 5};
  ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p);
  ExpectNear(t.InverseTransformVector(t.TransformVector(p)), p);
  ExpectNear(t.InverseTransformDirection(t.TransformDirection(p)), p);
  // Directions ignore scale: a unit vector stays one although the parent scales by 1, 2 and 3.
  EXPECT_NEAR(t.TransformDirection(Vector3{0, 0, 1}).Magnitude(), 1.0f, 1e-5f);
  ExpectNear(t.GetLocalToWorldMatrix().MultiplyPoint3x4(p), t.TransformPoint(p));
  // The way back through the matrix gets a wider tolerance, as rounding adds up over both
  // products.
  ExpectNear(t.GetWorldToLocalMatrix().MultiplyPoint3x4(t.TransformPoint(p)), p, 1e-3f);
  // The child's own scale is 1, and its quarter turn about y does not swap the parent's 1 and 3.
  ExpectNear(t.GetLossyScale(), {1, 2, 3});
}

TEST_F(Hierarchy, RotationAboutYTakesForwardToRight) {
  SceneObject* a = SceneObject::Create("a");
  a->GetTransform().SetEulerAngles({0, 90, 0});
  ExpectNear(a->GetTransform().GetForward(), {1, 0, 0});
  ExpectNear(a->GetTransform().GetEulerAngles(), {0, 90, 0});
  a->GetTransform().SetEulerAngles({0, -90, 0});
  // Angles are read back from 0 up to 360, so -90 returns as 270.
  ExpectNear(a->GetTransform().GetEulerAngles(), {0, 270, 0});
}

TEST_F(Hierarchy, ChildOrderAndSiblingIndex) {
  SceneObject* p = SceneObject::Create("p");
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* c = SceneObject::Create("c");
  for (SceneObject* o : {a, b, c}) o->GetTransform().SetParent(&p->GetTransform());
  // The order a, b, c becomes c, a, b: the others keep their order and move back by one.
  c->GetTransform().SetAsFirstSibling();
  ASSERT_EQ(p->GetTransform().GetChildCount(), 3u);
  EXPECT_EQ(p->GetTransform().GetChild(0), &c->GetTransform());
  EXPECT_EQ(p->GetTransform().GetChild(1), &a->GetTransform());
  EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 2u);
  EXPECT_EQ(p->GetTransform().Find("b"), &b->GetTransform());
  EXPECT_EQ(p->GetTransform().Find("missing"), nullptr);
}

// The log is used without a null check, so it has to be set before the object or its children move
// in the tree.
class HierarchyRecorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTransformParentChanged() override { log->push_back(GetSceneObject().GetName() + ":parent"); }
  void OnTransformChildrenChanged() override { log->push_back(GetSceneObject().GetName() + ":children"); }
};

TEST_F(Hierarchy, ParentAndChildrenChangesAreNotified) {
  std::vector<std::string> log;
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* c = SceneObject::Create("c");
  SceneObject* d = SceneObject::Create("d");
  // d gets no recorder, so its own moves show only through its parents.
  for (SceneObject* o : {a, b, c}) o->AddComponent<HierarchyRecorder>()->log = &log;
  c->GetTransform().SetParent(&a->GetTransform());
  d->GetTransform().SetParent(&a->GetTransform());
  // The moved object hears first, then its new parent. The last entry is a hearing of d.
  EXPECT_EQ(log, (std::vector<std::string>{"c:parent", "a:children", "a:children"}));
  log.clear();
  c->GetTransform().SetParent(&b->GetTransform());
  // On a move between parents the order is the object, the parent it leaves, the parent it joins.
  EXPECT_EQ(log, (std::vector<std::string>{"c:parent", "a:children", "b:children"}));
  log.clear();
  d->GetTransform().SetAsFirstSibling();  // already first: nothing moved
  // Puts c behind d again, so that making it first really changes the order.
  c->GetTransform().SetParent(&a->GetTransform());
  log.clear();
  c->GetTransform().SetAsFirstSibling();
  Object::DestroyImmediate(d);
  // One entry for the new order and one for the destroyed d. c itself hears nothing of the
  // reordering, since its parent stays the same.
  EXPECT_EQ(log, (std::vector<std::string>{"a:children", "a:children"}));
}

// Counts every step it sees without overriding the hierarchy notifications: a transform skips it.
class DeafCounter : public Component {
 public:
  // Shared by several counters, and owned by the test.
  int* updates = nullptr;
  void OnUpdate() override { ++*updates; }
};

TEST_F(Hierarchy, NotificationsReachTheComponentsThatHearThemBesideOnesThatDoNot) {
  std::vector<std::string> log;
  int updates = 0;
  SceneObject* room = SceneObject::Create("room");
  // Deaf components stand before and after the recorder, so skipping them must neither end the
  // round early nor miss the one between.
  room->AddComponent<DeafCounter>()->updates = &updates;
  room->AddComponent<Marker>();
  room->AddComponent<HierarchyRecorder>()->log = &log;
  room->AddComponent<DeafCounter>()->updates = &updates;
  SceneObject* piece = SceneObject::Create("piece");
  piece->AddComponent<DeafCounter>()->updates = &updates;
  piece->AddComponent<HierarchyRecorder>()->log = &log;
  piece->GetTransform().SetParent(&room->GetTransform());
  EXPECT_EQ(log, (std::vector<std::string>{"piece:parent", "room:children"}));
  // A hearing component added after the type was first seen hears too.
  SceneObject* other = SceneObject::Create("other");
  other->AddComponent<HierarchyRecorder>()->log = &log;
  log.clear();
  piece->GetTransform().SetParent(&other->GetTransform());
  EXPECT_EQ(log, (std::vector<std::string>{"piece:parent", "room:children", "other:children"}));
  // One frame runs the two counters on the room and the one on the piece, hence 3.
  world.Step(0.016f);
  EXPECT_EQ(updates, 3);  // the deaf ones still run their own steps
}

TEST_F(Hierarchy, ABulkDestroyTellsEachParentOnceAtTheEnd) {
  std::vector<std::string> log;
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  a->AddComponent<HierarchyRecorder>()->log = &log;
  b->AddComponent<HierarchyRecorder>()->log = &log;
  std::vector<SceneObject*> pieces;
  for (int i = 0; i < 6; ++i) {
    SceneObject* o = SceneObject::Create("p" + std::to_string(i));
    // p2 and p5 go under b, the other four under a.
    o->GetTransform().SetParent(&(i % 3 == 2 ? b : a)->GetTransform());
    pieces.push_back(o);
  }
  SceneObject* grandchild = SceneObject::Create("g");
  // Not in the list itself: it has to go because p0 above it goes.
  grandchild->GetTransform().SetParent(&pieces[0]->GetTransform());
  SceneObject* kept = SceneObject::Create("kept");
  kept->GetTransform().SetParent(&a->GetTransform());
  // One of the list destroyed before the bulk destroy, one listed twice, a null: all skipped.
  Object::DestroyImmediate(pieces[4]);
  pieces.push_back(pieces[1]);
  pieces.push_back(nullptr);
  const Handle<SceneObject> g(grandchild);
  // Destroying p4 singly has already told a, so the log is emptied before the bulk destroy.
  log.clear();
  DestroyObjectsNow(world, pieces);
  // Three remaining pieces leave a and two leave b, yet each parent hears once.
  EXPECT_EQ(log, (std::vector<std::string>{"a:children", "b:children"}));
  EXPECT_FALSE(g.Exists());
  // The pointers are asked before the world steps again; a destroyed object still answers
  // IsDestroyed here.
  for (SceneObject* o : pieces) EXPECT_TRUE(o == nullptr || o->IsDestroyed());
  ASSERT_EQ(a->GetTransform().GetChildCount(), 1u);
  EXPECT_EQ(a->GetTransform().GetChild(0), &kept->GetTransform());
  EXPECT_EQ(b->GetTransform().GetChildCount(), 0u);
  // Single destroys tell the parent at once, as before.
  log.clear();
  Object::DestroyImmediate(kept);
  EXPECT_EQ(log, (std::vector<std::string>{"a:children"}));
  // Nothing is expected of this frame but that it runs through after the destroys.
  world.Step(0.016f);
}

TEST_F(Hierarchy, CannotParentToOwnDescendant) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  b->GetTransform().SetParent(&a->GetTransform());
  // Would close a circle, so the call is refused and a remains a root.
  a->GetTransform().SetParent(&b->GetTransform());
  EXPECT_EQ(a->GetTransform().GetParent(), nullptr);
}

TEST_F(Hierarchy, SearchesArePreOrderAndRespectActivity) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* x = SceneObject::Create("x");
  SceneObject* y = SceneObject::Create("y");
  SceneObject* z = SceneObject::Create("z");
  x->GetTransform().SetParent(&root->GetTransform());
  z->GetTransform().SetParent(&x->GetTransform());
  // y is attached after x, and z sits below x, so pre-order visits root, x, z, y, unlike the order
  // of creation x, y, z.
  y->GetTransform().SetParent(&root->GetTransform());
  auto* mz = z->AddComponent<Marker>();
  auto* my = y->AddComponent<DerivedMarker>();
  mz->value = 1;
  my->value = 2;
  y->SetTag("Player");

  EXPECT_EQ(root->GetComponentInChildren<Marker>(), mz);  // x's subtree before y
  // A search by Marker counts the DerivedMarker as well.
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(world.FindObjectOfType<DerivedMarker>(), my);
  EXPECT_EQ(SceneObject::FindWithTag("Player"), y);
  EXPECT_EQ(SceneObject::Find("z"), z);
  // The search upwards begins with the object itself, so z's own transform comes before those of
  // its parents.
  EXPECT_EQ(z->GetComponentInParent<Transform>(), &z->GetTransform());

  // Only x is switched off, yet z below it drops out of the searches too, which leaves y's marker
  // as the first and only one.
  x->SetActive(false);
  EXPECT_EQ(SceneObject::Find("z"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), my);
  // The argument true lets inactive objects take part, and the pre-order answer is z's marker
  // again.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), mz);
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(y->GetTag(), "Player");
  EXPECT_EQ(root->GetTag(), "Untagged");
}

TEST_F(Hierarchy, InstantiateCopiesSubtreeAndRemapsInnerHandles) {
  SceneObject* original = SceneObject::Create("row");
  SceneObject* label = SceneObject::Create("label");
  label->GetTransform().SetParent(&original->GetTransform());
  label->GetTransform().SetLocalPosition({1, 2, 3});
  auto* m = original->AddComponent<Marker>();
  m->value = 7;
  // Points inside the subtree being cloned, which is the case the remapping is for.
  m->target = label;
  original->SetLayer(5);

  SceneObject* copy = SceneObject::Instantiate(*original);
  EXPECT_EQ(copy->GetName(), "row(Clone)");
  EXPECT_EQ(copy->GetLayer(), 5);
  ASSERT_EQ(copy->GetTransform().GetChildCount(), 1u);
  // The copied child keeps its plain name; only the root of the copy gets the suffix.
  SceneObject& copiedLabel = copy->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_EQ(copiedLabel.GetName(), "label");
  ExpectNear(copiedLabel.GetTransform().GetLocalPosition(), {1, 2, 3});
  auto* cm = copy->GetComponent<Marker>();
  ASSERT_NE(cm, nullptr);
  EXPECT_NE(cm, m);
  EXPECT_EQ(cm->value, 7);
  // The handle leads to the copy's own label, not to the original's.
  EXPECT_EQ(cm->target.Get(), &copiedLabel);
}

TEST_F(Hierarchy, FullTypeNamesUseDots) {
  // The C++ scope separator appears as a dot in the full name.
  EXPECT_EQ(TypeRegistry::Global().FullName<Transform>(), "engine.Transform");
  // A name registered by hand is what the component then reports as its type name.
  TypeRegistry::Global().RegisterName<Marker>("DuduverudIzeriv.Marker");
  SceneObject* o = SceneObject::Create("o");
  EXPECT_EQ(o->AddComponent<Marker>()->GetTypeName(), "DuduverudIzeriv.Marker");
}

TEST_F(Hierarchy, ScenesHoldTheirRootsAndUnload) {
  Scene& second = world.CreateScene("Second");
  SceneObject* a = SceneObject::Create("a", &second);
  // Taken while a is alive; after the unload the handle can still be asked, unlike the raw
  // pointer.
  Handle<SceneObject> h = a;
  SceneObject* b = SceneObject::Create("b");
  EXPECT_EQ(a->GetScene(), &second);
  EXPECT_EQ(b->GetScene(), &world.GetActiveScene());
  // Parenting across scenes moves b into its parent's scene, which leaves the active scene without
  // roots.
  b->GetTransform().SetParent(&a->GetTransform());
  EXPECT_EQ(b->GetScene(), &second);
  EXPECT_TRUE(world.GetActiveScene().GetRootObjects().empty());
  EXPECT_TRUE(world.UnloadScene(second));
  EXPECT_FALSE(h.Exists());
  // The active scene refuses to be unloaded.
  EXPECT_FALSE(world.UnloadScene(world.GetActiveScene()));
}

// A look-up of a type nothing derives from compares exact types; the answers are those of the
// casts: a final type is found only as itself, its bases find it too, a destroyed one is skipped.
TEST_F(Hierarchy, LookUpsOfFinalTypesGiveTheCastsAnswers) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform().SetParent(&root->GetTransform(), false);
  root->AddComponent<Marker>();
  root->AddComponent<DerivedMarker>();
  // Added before the living tag of the same type, so a look-up that did not skip destroyed
  // components would meet it first.
  auto* sealedGone = child->AddComponent<SealedTag>();
  auto* final1 = child->AddComponent<FinalMarker>();
  auto* sealed = child->AddComponent<SealedTag>();
  Object::DestroyImmediate(sealedGone);

  // The root has a Marker and a DerivedMarker, and neither answers for the final type beside them.
  EXPECT_EQ(root->GetComponent<FinalMarker>(), nullptr);
  EXPECT_EQ(root->GetComponent<SealedTag>(), nullptr);
  EXPECT_EQ(child->GetComponent<FinalMarker>(), final1);
  EXPECT_EQ(child->GetComponent<SealedTag>(), sealed);
  EXPECT_EQ(child->GetComponent<Marker>(), final1) << "a base finds the final type";
  EXPECT_EQ(root->GetComponents<Marker>().size(), 2u);
  EXPECT_EQ(child->GetComponents<SealedTag>().size(), 1u);
  EXPECT_EQ(root->GetComponentInChildren<FinalMarker>(), final1);
  EXPECT_EQ(root->GetComponentsInChildren<SealedTag>().size(), 1u);
  // Marker and DerivedMarker on the root and FinalMarker on the child, all found through their
  // base.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 3u);
  // Asked on a component, the look-up searches the object that component belongs to.
  EXPECT_EQ(final1->GetComponent<SealedTag>(), sealed);
}

}  // namespace

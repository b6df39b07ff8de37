// The world's index of components by type answers searches exactly as a walk of the scenes
// would: same results, same pre-order, same activity rules.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Not a Component itself, so a search by it has to recognise components that also implement it. In
// Derived this base is a second subobject, so the pointer found must be converted and is not
// simply the component's address.
class IPanel {
 public:
  virtual ~IPanel() = default;
};
class Base : public Component {};
class Derived : public Base, public IPanel {};
class Other : public Component {};

// The answer of a plain walk over every object, for comparison.
template <class T>
std::vector<T*> WalkAll(const World& world, bool includeInactive) {
  std::vector<T*> out;
  // AllObjects sets the order between objects and GetComponents the order within one; the index
  // has to match both.
  for (SceneObject* o : world.AllObjects()) {
    // Only the object's state in the hierarchy counts; whether a component is itself enabled plays
    // no part.
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    for (T* c : o->GetComponents<T>()) out.push_back(c);
  }
  return out;
}

// The answer includes the root's own components, ahead of those of its descendants.
template <class T>
std::vector<T*> WalkSubtree(const SceneObject& root, bool includeInactive) {
  std::vector<T*> out;
  std::vector<const SceneObject*> stack{&root};
  // Pre-order by an explicit stack: children pushed in reverse.
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    // Skipping here also leaves the children unpushed, which loses nothing: no object below an
    // inactive one is active in the hierarchy.
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    for (T* c : o->GetComponents<T>()) out.push_back(c);
    const Transform& t = o->GetTransform();
    // The test comes before the decrement, so the unsigned index runs from count - 1 down to 0 and
    // a childless object gets no pass. Children A, B, C are pushed as C, B, A, and A is popped
    // first.
    for (std::size_t i = t.GetChildCount(); i-- > 0;) stack.push_back(&t.GetChild(i)->GetSceneObject());
  }
  return out;
}

class TypeIndex : public ::testing::Test {
 protected:
  World world;
};

TEST_F(TypeIndex, RandomEditsGiveTheSameAnswersAsAWalk) {
  Scene& second = world.CreateScene("Second");
  // The fixed seed gives the same edits on each run, so a failure traced to a step can be
  // repeated.
  std::mt19937 rng(7);
  // Handles and not pointers, because the edits destroy objects, children included, and a handle
  // to a dead one gives null.
  std::vector<Handle<SceneObject>> objects;
  auto pick = [&]() -> SceneObject* {
    // Dead entries stay in the list, so a draw can miss; after eight misses the caller gets null
    // and must cope with it.
    for (int tries = 0; tries < 8; ++tries)
      if (SceneObject* o = objects[rng() % objects.size()].Get()) return o;
    return nullptr;
  };
  // The remainder is 0 for every third object, so 20 of the 60 go to the second scene and the
  // other 40 name no scene.
  for (int i = 0; i < 60; ++i) objects.emplace_back(SceneObject::Create("o" + std::to_string(i), i % 3 ? nullptr : &second));
  for (int step = 0; step < 600; ++step) {
    SceneObject* a = pick();
    SceneObject* b = pick();
    if (!a || !b) continue;
    switch (rng() % 9) {
      case 0: a->AddComponent<Base>(); break;
      case 1: a->AddComponent<Derived>(); break;
      case 2: a->AddComponent<Other>(); break;
      // Both picks may be the same object, or b may lie below a, so this also asks for links that
      // would form a cycle. Whatever SetParent makes of them, index and walk must still agree.
      case 3: a->GetTransform().SetParent(&b->GetTransform()); break;
      case 4: a->GetTransform().SetParent(nullptr); break;
      case 5: a->GetTransform().SetSiblingIndex(rng() % 4); break;
      case 6: a->SetActive(!a->ActiveSelf()); break;
      case 7:
        // Asking for Base also finds a Derived, so this edit removes components of either type.
        if (auto* c = a->GetComponent<Base>()) Object::DestroyImmediate(c);
        break;
      case 8:
        // The second draw makes three creations for each destruction, which offsets the children
        // that go along with a destroyed parent.
        if (rng() % 4 == 0) Object::DestroyImmediate(a);
        else objects.emplace_back(SceneObject::Create("n"));
        break;
    }
    // Twenty steps of edits pile up between two checks, so the index has to catch up with many
    // changes at once. The world also advances only after a check.
    if (step % 20 != 0) continue;
    SCOPED_TRACE("step " + std::to_string(step));
    for (bool inactive : {false, true}) {
      EXPECT_EQ(world.FindObjectsOfType<Base>(inactive), WalkAll<Base>(world, inactive));
      EXPECT_EQ(world.FindObjectsOfType<IPanel>(inactive), WalkAll<IPanel>(world, inactive));
      const auto all = WalkAll<Derived>(world, inactive);
      // A search for one object must give the first of the walk's list, not just some match.
      EXPECT_EQ(world.FindObjectOfType<Derived>(inactive), all.empty() ? nullptr : all.front());
      if (SceneObject* root = pick()) {
        EXPECT_EQ(root->GetComponentsInChildren<Derived>(inactive), WalkSubtree<Derived>(*root, inactive));
        const auto inSubtree = WalkSubtree<Other>(*root, inactive);
        EXPECT_EQ(root->GetComponentInChildren<Other>(inactive), inSubtree.empty() ? nullptr : inSubtree.front());
      }
    }
    world.Step(0.016f);
  }
}

TEST_F(TypeIndex, OrderFollowsScenesHierarchyAndComponentOrder) {
  Scene& second = world.CreateScene("Second");  // loaded before the persistent scene
  SceneObject* late = SceneObject::Create("late", &world.GetPersistentScene());
  SceneObject* inSecond = SceneObject::Create("second", &second);
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform().SetParent(&root->GetTransform());
  Derived* onLate = late->AddComponent<Derived>();
  Derived* onSecond = inSecond->AddComponent<Derived>();
  Derived* onChild = child->AddComponent<Derived>();
  Base* onRoot = root->AddComponent<Base>();
  Derived* onRootToo = root->AddComponent<Derived>();
  // The active scene comes first, then the second and then the persistent one, although the
  // objects of those two were made earlier. Within a scene a parent precedes its child, and
  // components of one object keep the order in which they were added.
  EXPECT_EQ(world.FindObjectsOfType<Base>(), (std::vector<Base*>{onRoot, onRootToo, onChild, onSecond, onLate}));
  EXPECT_EQ(world.FindObjectOfType<Derived>(), onRootToo);

  child->GetTransform().SetParent(nullptr);
  // As the first root, the former child now precedes the object that was its parent, so its
  // component becomes the first match.
  child->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(world.FindObjectOfType<Derived>(), onChild);
  Object::DestroyImmediate(child);
  root->SetActive(false);
  // The inactive root is passed over and the search moves on to the second scene; with inactive
  // objects allowed, the root's component is first again.
  EXPECT_EQ(world.FindObjectOfType<Derived>(), onSecond);
  EXPECT_EQ(world.FindObjectOfType<Derived>(true), onRootToo);
  EXPECT_TRUE(world.UnloadScene(second));
  // The unload took the second scene's component and the root is still inactive, so one match is
  // left.
  EXPECT_EQ(world.FindObjectsOfType<IPanel>(), (std::vector<IPanel*>{onLate}));
}

TEST_F(TypeIndex, ChildListsKeepOrderThroughRemovals) {
  SceneObject* p = SceneObject::Create("p");
  std::vector<SceneObject*> kids;
  for (int i = 0; i < 40; ++i) {
    kids.push_back(SceneObject::Create("k" + std::to_string(i)));
    kids.back()->GetTransform().SetParent(&p->GetTransform());
  }
  // Destroying children while walking the list skips the removed ones and keeps the rest.
  int seen = 0;
  for (Transform* t : p->GetTransform().Children()) {
    ++seen;
    // k1 goes while the walk stands on k0, just before its own turn, which makes 39 visits out of
    // 40.
    if (t->GetSceneObject().GetName() == "k0") Object::DestroyImmediate(kids[1]);
  }
  EXPECT_EQ(seen, 39);
  // Removes k2, k5 and so on up to k38, thirteen children. With k1 already gone, 40 - 1 - 13
  // leaves 26.
  for (int i = 2; i < 40; i += 3) Object::DestroyImmediate(kids[static_cast<std::size_t>(i)]);
  std::vector<std::string> names;
  for (Transform* t : p->GetTransform().Children()) names.push_back(t->GetSceneObject().GetName());
  ASSERT_EQ(names.size(), p->GetTransform().GetChildCount());
  EXPECT_EQ(names.size(), 26u);
  EXPECT_EQ(names[0], "k0");
  EXPECT_EQ(names[1], "k3");
  // The last of 26 children has index 25, so the indices close up over the gaps. Moving it to the
  // front then shifts k0 from 0 to 1.
  EXPECT_EQ(kids[39]->GetTransform().GetSiblingIndex(), 25u);
  kids[39]->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(p->GetTransform().GetChild(0), &kids[39]->GetTransform());
  EXPECT_EQ(kids[0]->GetTransform().GetSiblingIndex(), 1u);
  EXPECT_EQ(p->GetTransform().Find("k4"), &kids[4]->GetTransform());
  EXPECT_EQ(p->GetTransform().Find("k5"), nullptr);
  const std::vector<Transform*> snapshot = p->GetTransform().Children();
  EXPECT_EQ(snapshot.size(), 26u);
}

// Many more types than the world's quick answers keep, listed and asked for in turns, so that
// the types share its places: every answer is still the walk's, also for a type listed late.
template <int N>
class Numbered : public Component {};

// The fold makes one AddComponent call per number, from left to right.
template <int... N>
void AddNumbered(SceneObject& o, std::integer_sequence<int, N...>) {
  (o.AddComponent<Numbered<N>>(), ...);
}

// A braced list is evaluated in order, so the types are asked for one after another, and all
// searches are done before the first comparison.
template <int... N>
void ExpectNumberedCounts(const World& world, std::integer_sequence<int, N...>) {
  const std::vector<std::pair<std::size_t, std::size_t>> found{
      {world.FindObjectsOfType<Numbered<N>>().size(), WalkAll<Numbered<N>>(world, false).size()}...};
  for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].first, found[i].second) << i;
}

TEST_F(TypeIndex, ManyTypesInTurnsGiveTheWalksAnswers) {
  using Types = std::make_integer_sequence<int, 80>;
  // Each round adds one object that carries all 80 types, so the right count is 1, then 2, then 3.
  // An answer kept from the round before would be one short.
  for (int round = 0; round < 3; ++round) {
    SceneObject* o = SceneObject::Create("o" + std::to_string(round));
    AddNumbered(*o, Types{});
    ExpectNumberedCounts(world, Types{});
    EXPECT_EQ(world.FindObjectsOfType<Numbered<79>>().size(), static_cast<std::size_t>(round + 1));
    EXPECT_EQ(world.FindObjectsOfType<Numbered<0>>().size(), static_cast<std::size_t>(round + 1));
  }
  // A type first listed after the others were asked for.
  SceneObject* late = SceneObject::Create("late");
  // Types covers 0 to 79, so no component or search has used number 80 until now.
  late->AddComponent<Numbered<80>>();
  EXPECT_EQ(world.FindObjectsOfType<Numbered<80>>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Numbered<40>>().size(), 3u);
  // Derived types still answer for their bases through the same places.
  late->AddComponent<Derived>();
  EXPECT_EQ(world.FindObjectsOfType<Base>().size(), WalkAll<Base>(world, false).size());
  // The literal count is needed as well, since the line above would pass if search and walk were
  // wrong in the same way.
  EXPECT_EQ(world.FindObjectsOfType<Base>().size(), 1u);
}

// A destroy step that destroys another root while the world tears down.
class DestroysOther : public Component {
 public:
  Handle<SceneObject> other;
  // Must be set before the component dies, as OnDestroy writes through it without a check.
  int* destroyed = nullptr;
  void OnDestroy() override {
    ++*destroyed;
    // The third component leaves its handle unset, so the chain ends with a call on an empty
    // handle.
    Object::DestroyImmediate(other.Get());
  }
};

TEST(WorldTeardown, DestroyStepMayDestroyAnotherRoot) {
  int destroyed = 0;
  {
    // The inner block ends the world before the count is read. The counter is declared outside it,
    // because teardown still writes to it.
    World world;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
    auto* first = a->AddComponent<DestroysOther>();
    // Destroying a takes b along, and b takes c, so teardown can come to roots that are already
    // gone.
    first->other = b;
    first->destroyed = &destroyed;
    auto* second = b->AddComponent<DestroysOther>();
    second->other = c;
    second->destroyed = &destroyed;
    auto* third = c->AddComponent<DestroysOther>();
    third->destroyed = &destroyed;
  }
  EXPECT_EQ(destroyed, 3);  // each once, and no freed object was read on the way
}

}  // namespace

/*
 * Checks the Utils helpers that collect, search, change, destroy and copy objects in a scene tree.
 * The fixture's World is constructed first, then SetUp builds the same five-object tree for each
 * test, which adds tags, components or further objects as needed. Expected lists are compared in
 * order, so they also fix the order in which a helper walks the tree. DestroyCounter keeps its
 * count in a static, the one piece of state here that outlives a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "core/utils/Utils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

// This file's own names, apart from the other files compiled in its unit.
namespace core_utils_utils_hierarchy_test_file {

using DuduverudIzeriv::Utils;
using engine::SceneObject;
using engine::Transform;

namespace {

// Carries no data; the tests tell instances apart by address.
class Marker : public engine::Component {};

class DestroyCounter : public engine::Component {
 public:
  // Shared by all instances and not reset by the fixture, so a test must set it to 0 before
  // counting.
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

// Keeps the order of the list, so a wrong walk order fails the comparison. A null entry becomes a
// visible text and not a crash.
std::vector<std::string> Names(const std::vector<Transform*>& list) {
  std::vector<std::string> names;
  for (Transform* t : list) names.push_back(t ? t->GetSceneObject().GetName() : "<null>");
  return names;
}

// root
//   A (child A1 (child A1a))
//   B
class UtilsHierarchy : public ::testing::Test {
 protected:
  // Objects made with a null parent stay at the top level of the scene.
  SceneObject* Make(const std::string& name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name);
    if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
    return o;
  }
  // Creation order becomes sibling order: A is made before B, and the expected lists below depend
  // on that.
  void SetUp() override {
    root = Make("root", nullptr);
    a = Make("A", root);
    a1 = Make("A1", a);
    a1a = Make("A1a", a1);
    b = Make("B", root);
  }
  // Dereferences its argument, so callers that may hold null must check first.
  Transform* T(SceneObject* o) { return &o->GetTransform(); }

  engine::World world;
  SceneObject* root = nullptr;
  SceneObject* a = nullptr;
  SceneObject* a1 = nullptr;
  SceneObject* a1a = nullptr;
  SceneObject* b = nullptr;
};

TEST_F(UtilsHierarchy, CollectsDescendantsPreOrder) {
  EXPECT_EQ(Names(Utils::GetFirstLevelTransforms(T(root))), (std::vector<std::string>{"A", "B"}));

  std::vector<Transform*> all;
  // The walk goes down before it goes sideways: the whole subtree of A comes before B. The
  // starting object is not in the list.
  Utils::GetAllChildsRecursively(T(root), all);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"A", "A1", "A1a", "B"}));

  // An object with the stop tag is itself collected, but the walk does not enter it, so A1 and A1a
  // are missing below.
  a->SetTag("Stop");
  std::vector<Transform*> stopped;
  Utils::GetAllChildsRecursively(T(root), stopped, "Stop");
  EXPECT_EQ(Names(stopped), (std::vector<std::string>{"A", "B"}));
}

TEST_F(UtilsHierarchy, TagSearches) {
  root->SetTag("Wall");
  a1->SetTag("Wall");
  b->SetTag("Wall");
  // The list form tests the starting object too, unlike the single-result search further down.
  EXPECT_EQ(Names(Utils::FindChildsWithTagRecursively(T(root), "Wall")), (std::vector<std::string>{"root", "A1", "B"}));
  EXPECT_TRUE(Utils::FindChildsWithTagRecursively(T(root), "wall").empty());  // whole tag, exact

  // A has no "Wall" tag but is in the set beforehand; it must remain, because the helper adds to
  // the set without clearing it.
  std::unordered_set<Transform*> set{T(a)};
  Utils::FindChildsWithTagRecursively(T(root), "Wall", set);
  EXPECT_EQ(set, (std::unordered_set<Transform*>{T(a), T(root), T(a1), T(b)}));

  // The root is not a descendant: the first tagged descendant is A1, found before B.
  EXPECT_EQ(Utils::FindChildWithTagRecursively(T(root), "Wall"), T(a1));
  EXPECT_EQ(Utils::GetChildRecursively(T(root), "Wall"), T(a1));
  EXPECT_EQ(Utils::FindChildWithTagRecursively(T(root), "Floor"), nullptr);
}

TEST_F(UtilsHierarchy, NameAndIdentitySearches) {
  EXPECT_EQ(Utils::FindChildWithNameRecursively(T(root), "A1a"), T(a1a));
  EXPECT_EQ(Utils::FindChildWithNameRecursively(T(root), "a1a"), nullptr);  // case-sensitive
  EXPECT_EQ(Utils::FindChildWithNameRecursively(T(root), "root"), nullptr);

  // Returns the wanted transform when it is a strict descendant of the first argument. The object
  // itself, a sibling's branch and null all give null.
  EXPECT_EQ(Utils::FindChildRecursively(T(root), T(a1a)), T(a1a));
  EXPECT_EQ(Utils::FindChildRecursively(T(root), T(root)), nullptr);
  EXPECT_EQ(Utils::FindChildRecursively(T(a), T(b)), nullptr);
  EXPECT_EQ(Utils::FindChildRecursively(T(root), nullptr), nullptr);
}

TEST_F(UtilsHierarchy, ChildWithNameLooksAtSelfAndDirectChildren) {
  // The search word "верхняя" is just part of this name and in another case. The row therefore
  // covers matching inside a name as well as case folding beyond ASCII.
  SceneObject* shelf = Make("Полка Верхняя", root);
  struct Case {
    const char* name;
    SceneObject* object;
    const char* text;
    bool onlyActive;
    SceneObject* expected;
  };
  // The object's own name is tested before its children: searching "a" from A returns A, although
  // its child A1 contains the letter too. The search stops one level down, so A1a is not found
  // from root.
  const Case cases[] = {
      {"other case finds the direct child", root, "a", false, a},
      {"direct child, any case", root, "b", false, b},
      {"cyrillic lower case", root, "верхняя", false, shelf},
      {"own name first", a, "a", true, a},
      {"own name whatever the flag", root, "ROOT", true, root},
      {"grandchildren are not searched", root, "a1a", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* found = Utils::GetChildWithName(c.object, c.text, c.onlyActive);
    // Rows without an expected object must skip T, which would dereference null.
    EXPECT_EQ(found, c.expected ? T(c.expected) : nullptr);
  }

  // The flag matters once the child is inactive: with onlyActive it is passed over, without it the
  // child is found.
  b->SetActive(false);
  EXPECT_EQ(Utils::GetChildWithName(root, "b", true), nullptr);
  EXPECT_EQ(Utils::GetChildWithName(root, "b", false), T(b));
}

TEST_F(UtilsHierarchy, TopComponentsHideTheirSubtrees) {
  a->AddComponent<Marker>();
  // A1 lies below A, which has a Marker of its own, so this one must stay out of the results.
  Marker* deep = a1->AddComponent<Marker>();
  Marker* onB = b->AddComponent<Marker>();
  std::vector<Marker*> top = Utils::GetTopComponentsInChildrens<Marker>(T(root), false);
  EXPECT_EQ(top, (std::vector<Marker*>{a->GetComponent<Marker>(), onB}));

  // The search begins at the given transform itself, so a Marker on root hides the ones on A and
  // B.
  Marker* onRoot = root->AddComponent<Marker>();
  EXPECT_EQ(Utils::GetTopComponentsInChildrens<Marker>(T(root), false), (std::vector<Marker*>{onRoot}));
  // Has to disappear at once; left on root, it would hide the Markers that the next checks look
  // for.
  engine::Object::DestroyImmediate(onRoot);

  // An inactive A is skipped with its subtree unless inactive objects are included.
  a->SetActive(false);
  EXPECT_EQ(Utils::GetTopComponentsInChildrens<Marker>(T(root), false), (std::vector<Marker*>{onB}));
  // This overload appends to the list it is given. The entry placed here stays first, even though
  // the search itself would not return it.
  std::vector<Marker*> list{deep};
  Utils::GetTopComponentsInChildrens<Marker>(T(root), list, true);
  EXPECT_EQ(list, (std::vector<Marker*>{deep, a->GetComponent<Marker>(), onB}));
}

TEST_F(UtilsHierarchy, SubtreeChanges) {
  Utils::ChangeLayersRecursively(T(a), 5);
  Utils::ChangeTagsRecursively(T(a), "Furniture");
  Utils::ChangeHideFlagsRecursively(T(a), engine::HideFlags::DontSave);
  for (SceneObject* o : {a, a1, a1a}) {
    SCOPED_TRACE(o->GetName());
    EXPECT_EQ(o->GetLayer(), 5);
    EXPECT_EQ(o->GetTag(), "Furniture");
    EXPECT_EQ(o->GetHideFlags(), engine::HideFlags::DontSave);
  }
  // Root and B lie outside the subtree of A, so they must still have their default layer, tag and
  // flags.
  EXPECT_EQ(root->GetLayer(), 0);
  EXPECT_EQ(b->GetTag(), Utils::DEFAULT_TAG);
  EXPECT_EQ(b->GetHideFlags(), engine::HideFlags::None);
}

TEST_F(UtilsHierarchy, DestroyChildrensImmidiateRemovesEveryChildNow) {
  SceneObject* parent = Make("parent", nullptr);
  // Handles can be asked whether their object still exists; the raw pointers must not be used
  // after the destruction.
  std::vector<engine::Handle<SceneObject>> children;
  DestroyCounter::destroyed = 0;
  // Removing children shortens the list being walked, so a loop with a rising index would skip
  // some. Several children make such a mistake visible.
  for (int i = 0; i < 5; ++i) {
    SceneObject* child = Make("child" + std::to_string(i), parent);
    // The counter sits one level deeper, so a final count of 5 proves that whole subtrees are
    // destroyed, not just the direct children.
    Make("grandchild", child)->AddComponent<DestroyCounter>();
    children.emplace_back(child);
  }
  Utils::DestroyChildrensImmidiate(T(parent));
  EXPECT_EQ(parent->GetTransform().GetChildCount(), 0u);
  for (const auto& child : children) EXPECT_FALSE(child.Exists());
  EXPECT_EQ(DestroyCounter::destroyed, 5);  // callbacks ran at once, before any frame
  EXPECT_TRUE(engine::Handle<SceneObject>(parent).Exists());
  Utils::DestroyChildrensImmidiate(T(parent));  // nothing left: no effect
}

TEST_F(UtilsHierarchy, TemplateAssetAndCopy) {
  EXPECT_FALSE(Utils::IsTemplateAsset(root));
  engine::Scene& stored = world.CreateScene("");
  // Created directly in the second scene; its scene is what sets it apart from root, which is no
  // template.
  SceneObject* storedTemplate = SceneObject::Create("template", &stored);
  EXPECT_TRUE(Utils::IsTemplateAsset(storedTemplate));

  a->AddComponent<Marker>();
  // The copy takes the whole subtree with its own component instances, gets "(Clone)" added to its
  // name and has no parent, even though the source has one. The source stays where it was.
  SceneObject* copy = Utils::CopyRoomObject(a);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "A(Clone)");
  EXPECT_EQ(copy->GetTransform().GetParent(), nullptr);
  EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
  EXPECT_NE(copy->GetComponent<Marker>(), a->GetComponent<Marker>());
  ASSERT_EQ(copy->GetTransform().GetChildCount(), 1u);
  EXPECT_EQ(copy->GetTransform().GetChild(0)->GetChild(0)->GetSceneObject().GetName(), "A1a");
  EXPECT_EQ(a->GetTransform().GetParent(), T(root));
}

}  // namespace

}  // namespace core_utils_utils_hierarchy_test_file

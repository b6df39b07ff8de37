/*
 * Checks three ways for a component to be the single instance of its type. The first stores the
 * latest instance and can search for a hidden one, the second keeps the first instance and removes
 * a duplicate component at the end of the frame, and the third creates its own hidden object on
 * demand and destroys a duplicate's whole object at once. The small classes here are the types
 * under test, and a captured log shows the errors that duplicates raise.
 */
#include <gtest/gtest.h>

#include "core/base/MonoSingleton.h"
#include "core/base/MonoSingletonAutoInstantiated.h"
#include "core/base/Singleton.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {

class LazyPanel : public Singleton<LazyPanel> {};
class UniqueManager : public MonoSingleton<UniqueManager> {
 public:
  int created = 0;
  void OnCreate() override {
    // Has to run first: for a duplicate it ends the step with an exception, so the count below is
    // not reached.
    MonoSingleton::OnCreate();
    ++created;
  }
  // Empties the stored reference while the component itself lives on.
  void Forget() { ClearInstance(); }
};
class AutoService : public MonoSingletonAutoInstantiated<AutoService> {};

}  // namespace DuduverudIzeriv

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::Object;
using engine::SceneObject;
using testing_support::LogCapture;

// Each test gets a new world. Stored instances of an earlier one count as gone, so tests do not
// see each other's singletons.
class SingletonBases : public ::testing::Test {
 protected:
  engine::World world;
  LogCapture log;
};

TEST_F(SingletonBases, LazyLookupFindsInactiveComponentUnderCanvas) {
  SceneObject* canvas = SceneObject::Create("Canvas");
  SceneObject* panel = SceneObject::Create("Panel");
  panel->GetTransform().SetParent(&canvas->GetTransform());
  panel->SetActive(false);
  LazyPanel* component = panel->AddComponent<LazyPanel>();  // inactive: no creation step yet

  // Instance() just reads the stored reference, while inst() searches and stores what it finds, so
  // Instance() has to be asked first here.
  EXPECT_EQ(LazyPanel::Instance(), nullptr);
  EXPECT_EQ(LazyPanel::inst(), component);
  EXPECT_EQ(LazyPanel::Instance(), component);
}

TEST_F(SingletonBases, LazyLookupPrefersActiveInstanceAndSearchesAgainAfterDestroy) {
  SceneObject* canvas = SceneObject::Create("Canvas");
  SceneObject* hidden = SceneObject::Create("Hidden");
  hidden->GetTransform().SetParent(&canvas->GetTransform());
  hidden->SetActive(false);
  LazyPanel* inactive = hidden->AddComponent<LazyPanel>();
  SceneObject* other = SceneObject::Create("Other");
  // Deactivated before the component is added, so the creation step waits for SetActive(true)
  // below.
  other->SetActive(false);
  LazyPanel* active = other->AddComponent<LazyPanel>();
  other->SetActive(true);  // creation step stores it

  EXPECT_EQ(LazyPanel::inst(), active);
  // From here `active` points at a destroyed component and is not used again; the search falls
  // back to the hidden one under the canvas.
  Object::DestroyImmediate(other);
  EXPECT_EQ(LazyPanel::Instance(), nullptr);  // the stored reference counts as empty
  EXPECT_EQ(LazyPanel::inst(), inactive);
}

TEST_F(SingletonBases, LazyLookupGivesNullWithoutCanvasOrInstance) {
  SceneObject* loose = SceneObject::Create("Loose");
  loose->SetActive(false);
  loose->AddComponent<LazyPanel>();  // inactive and not under "Canvas": not found
  EXPECT_EQ(LazyPanel::inst(), nullptr);
}

TEST_F(SingletonBases, LaterSingletonOverwritesWithoutError) {
  LazyPanel* first = SceneObject::Create("a")->AddComponent<LazyPanel>();
  EXPECT_EQ(LazyPanel::Instance(), first);
  // This base keeps the latest instance: the new one replaces the first, which stays in the scene.
  LazyPanel* second = SceneObject::Create("b")->AddComponent<LazyPanel>();
  EXPECT_EQ(LazyPanel::Instance(), second);
  EXPECT_FALSE(log.Has(LogType::Exception));
  EXPECT_FALSE(log.Has(LogType::Error));
}

TEST_F(SingletonBases, DuplicateMonoSingletonIsDestroyedDeferredAndFirstStays) {
  UniqueManager* first = SceneObject::Create("first")->AddComponent<UniqueManager>();
  SceneObject* secondObject = SceneObject::Create("second");
  UniqueManager* second = secondObject->AddComponent<UniqueManager>();

  ASSERT_EQ(log.Count(LogType::Exception), 1);
  EXPECT_EQ(log.Entries().back().message, "Scene already have one MonoSingleton DuduverudIzeriv.UniqueManager");
  EXPECT_EQ(second->created, 0);  // the error ended the step
  EXPECT_EQ(UniqueManager::Instance(), first);

  // Handles can be asked after their object is gone, which raw pointers cannot; `second->created`
  // is therefore read before the step.
  engine::Handle<UniqueManager> secondHandle(second);
  engine::Handle<SceneObject> secondObjectHandle(secondObject);
  EXPECT_TRUE(secondHandle.Exists());  // deferred to the end of the frame
  world.Step(0.02f);
  EXPECT_FALSE(secondHandle.Exists());
  EXPECT_TRUE(secondObjectHandle.Exists());  // only the component goes
  EXPECT_EQ(UniqueManager::Instance(), first);
}

TEST_F(SingletonBases, MonoSingletonRegistersAgainAfterDestroyOrClear) {
  SceneObject* a = SceneObject::Create("a");
  UniqueManager* first = a->AddComponent<UniqueManager>();
  Object::DestroyImmediate(a);
  EXPECT_EQ(UniqueManager::Instance(), nullptr);
  UniqueManager* second = SceneObject::Create("b")->AddComponent<UniqueManager>();
  EXPECT_EQ(UniqueManager::Instance(), second);
  EXPECT_NE(static_cast<void*>(first), static_cast<void*>(second));

  // `second` stays in the scene, but with the reference empty `third` does not count as a
  // duplicate.
  second->Forget();
  EXPECT_EQ(UniqueManager::Instance(), nullptr);
  UniqueManager* third = SceneObject::Create("c")->AddComponent<UniqueManager>();
  EXPECT_EQ(UniqueManager::Instance(), third);
  EXPECT_FALSE(log.Has(LogType::Exception));
}

TEST_F(SingletonBases, MonoSingletonIsNotRegisteredBeforeItsObjectIsActive) {
  SceneObject* o = SceneObject::Create("o");
  o->SetActive(false);
  UniqueManager* m = o->AddComponent<UniqueManager>();
  EXPECT_EQ(UniqueManager::Instance(), nullptr);
  o->SetActive(true);
  EXPECT_EQ(UniqueManager::Instance(), m);
}

TEST_F(SingletonBases, AutoInstantiatedCreatesOneHiddenObjectNamedAfterType) {
  // Counted beforehand, since the two Instance() calls must add one object between them.
  const std::size_t before = world.AllObjects().size();
  AutoService* service = AutoService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(AutoService::Instance(), service);
  EXPECT_EQ(world.AllObjects().size(), before + 1);
  const SceneObject& object = service->GetSceneObject();
  EXPECT_EQ(object.GetName(), "DuduverudIzeriv.AutoService");
  EXPECT_TRUE(engine::HasFlag(object.GetHideFlags(), engine::HideFlags::HideInHierarchy));
  EXPECT_FALSE(log.Has(LogType::Exception));
}

TEST_F(SingletonBases, DuplicateAutoInstantiatedDestroysItsWholeObjectAtOnce) {
  AutoService* first = AutoService::Instance();
  SceneObject* dup = SceneObject::Create("dup");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform().SetParent(&dup->GetTransform());
  // Taken before the component is added, because `dup` and its child are destroyed during that
  // call.
  engine::Handle<SceneObject> dupHandle(dup), childHandle(child);

  dup->AddComponent<AutoService>();
  EXPECT_FALSE(dupHandle.Exists());  // immediate, subtree included
  EXPECT_FALSE(childHandle.Exists());
  ASSERT_EQ(log.Count(LogType::Exception), 1);
  EXPECT_EQ(log.Entries().back().message, "Scene already have one MonoSingletonAutoInst DuduverudIzeriv.AutoService");
  EXPECT_EQ(AutoService::Instance(), first);
  world.Step(0.02f);
  EXPECT_EQ(AutoService::Instance(), first);
}

TEST_F(SingletonBases, AutoInstantiatedIsCreatedAgainAfterDestroy) {
  AutoService* first = AutoService::Instance();
  // A handle tells old from new, where comparing pointers could mislead if the new service got the
  // old address.
  engine::Handle<AutoService> firstHandle(first);
  Object::DestroyImmediate(&first->GetSceneObject());
  AutoService* second = AutoService::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(firstHandle.Exists());
  EXPECT_EQ(AutoService::Instance(), second);
}

TEST(SingletonBasesWithoutWorld, LookupsGiveNull) {
  // Instances of an earlier world never leak into a later one or into no world.
  { engine::World world; SceneObject::Create("x")->AddComponent<LazyPanel>(); }
  // The world has ended with its block, so the stored panel must count as empty and the search has
  // nowhere to look. AutoService gives null too instead of creating an object.
  EXPECT_EQ(LazyPanel::Instance(), nullptr);
  EXPECT_EQ(LazyPanel::inst(), nullptr);
  EXPECT_EQ(AutoService::Instance(), nullptr);
}

}  // namespace

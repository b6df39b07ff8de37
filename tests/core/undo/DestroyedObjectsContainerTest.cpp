/*
 * Tests a container that parks scene objects as inactive children and limits how many it holds.
 * Objects enter through the fixture's Held, which hands back a handle so that a test can later ask
 * whether the object still exists. Destruction is checked after a world step.
 */
#include <gtest/gtest.h>

#include "core/undo/DestroyedObjectsContainer.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Handle;
using engine::SceneObject;

class Container : public ::testing::Test {
 protected:
  engine::World world;
  DestroyedObjectsContainer* container =
      SceneObject::Create("container")->AddComponent<DestroyedObjectsContainer>();
  Handle<SceneObject> Held(const char* name) {
    SceneObject* o = SceneObject::Create(name);
    container->AddObjectToContainer(o);
    return Handle<SceneObject>(o);
  }
};

TEST_F(Container, HoldsObjectsInactiveAndDropsTheNewestWhenFull) {
  container->containerSize = 2;
  const Handle<SceneObject> a = Held("a"), b = Held("b");
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->GetTransform().GetParent(), &container->GetTransform());
  // With size 2 and a, b held, adding c leaves a, c, so c is found at index 1.
  const Handle<SceneObject> c = Held("c");  // full: b, the newest, goes
  world.Step(0.02f);
  EXPECT_TRUE(a.Exists());
  EXPECT_FALSE(b.Exists());
  ASSERT_EQ(container->objects.size(), 2u);
  EXPECT_EQ(container->objects[1], c);

  // Taking an object out reactivates it and frees its slot, leaving c for Clear to destroy.
  container->GetObjectFromContainer(a.Get());
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(container->objects.size(), 1u);

  container->Clear();
  world.Step(0.02f);
  EXPECT_FALSE(c.Exists());
  EXPECT_TRUE(container->objects.empty());
  container->RemoveObjectFromContainer();  // empty: nothing
}

TEST_F(Container, SizeZeroDestroysAtOnce) {
  container->containerSize = 0;
  const Handle<SceneObject> a = Held("a");
  world.Step(0.02f);
  EXPECT_FALSE(a.Exists());
  EXPECT_TRUE(container->objects.empty());
}

}  // namespace

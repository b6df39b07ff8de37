// The materials manager's view-mode tasks: each step waits, re-reads the flags and checks that
// the manager and the object still exist.
#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/MaterialsManager.h"

namespace {

using namespace DuduverudIzeriv;

// Checks the manager's delayed work by stepping a world frame by frame and reading what each step
// left behind. The fixture builds a manager, a piece with its own material and a handler that
// counts add events. A test calls OnAddObject or ResetWarframe, then steps past the delay: the
// event comes after about one second, the material change after about three. Here an enabled
// Effect in edgeLinePostEffect puts the manager in the outline view.
struct Effect : engine::Component {};

class ViewModeTasksTest : public ::testing::Test {
 protected:
  // The world member is constructed before this body runs, so scene objects can already be created
  // here.
  ViewModeTasksTest() {
    manager = engine::SceneObject::Create("MaterialsManager")->AddComponent<MaterialsManager>();
    manager->onAddNewObject.Add([this](engine::SceneObject*) { ++added; });
    manager->unlitMaterial = engine::Material::Create(engine::Shader::Find("Unlit/Color"));
    object = engine::SceneObject::Create("Piece");
    renderer = object->AddComponent<engine::MeshRenderer>();
    own = engine::Material::Create(engine::Shader::Find("Standard"));
    renderer->SetSharedMaterial(own);
  }
  // Counts 60 frames to a second and adds one to pass the boundary: 0.9 gives 55 frames and 0.2
  // gives 13, so together they reach 68 and cross the one-second mark.
  void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60) + 1); }

  engine::World world;
  MaterialsManager* manager = nullptr;
  engine::SceneObject* object = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  engine::Material* own = nullptr;
  int added = 0;
};

TEST_F(ViewModeTasksTest, TheManagerHandsItselfAsTheSurfacesRegistry) {
  EXPECT_EQ(Provider<IMaterialsObjects>::Get(), manager);
}

TEST_F(ViewModeTasksTest, WithoutAViewModeAnAddedObjectOnlyRaisesTheEventAfterASecond) {
  manager->OnAddObject(*object);
  Seconds(0.9f);
  EXPECT_EQ(added, 0);
  Seconds(0.2f);
  EXPECT_EQ(added, 1);
  Seconds(3);
  EXPECT_EQ(renderer->GetSharedMaterial(), own);
  EXPECT_TRUE(manager->createdObjects.empty());
}

TEST_F(ViewModeTasksTest, InTheOutlineViewAnObjectAddedTwiceTakesItsLookOnce) {
  auto* effect = engine::SceneObject::Create("Effect")->AddComponent<Effect>();
  manager->edgeLinePostEffect = effect;
  manager->OnAddObject(*object);
  manager->OnAddObject(*object);
  Seconds(3.2f);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(manager->createdObjects.size(), 1u);
  EXPECT_EQ(renderer->GetSharedMaterial(), manager->unlitMaterial.Get());
}

TEST_F(ViewModeTasksTest, TheModeIsReadWhenTheStepRunsNotWhenTheTaskStarted) {
  auto* effect = engine::SceneObject::Create("Effect")->AddComponent<Effect>();
  manager->edgeLinePostEffect = effect;
  manager->OnAddObject(*object);
  Seconds(1.5f);
  effect->SetEnabled(false);  // the view mode ended while the task waited
  Seconds(2);
  EXPECT_EQ(renderer->GetSharedMaterial(), own);
}

TEST_F(ViewModeTasksTest, AnObjectOrAManagerThatWentWhileTheTaskWaitedEndsIt) {
  manager->OnAddObject(*object);
  engine::Object::Destroy(object);
  Seconds(1.2f);
  EXPECT_EQ(added, 0);
  engine::SceneObject* second = engine::SceneObject::Create("Second");
  manager->OnAddObject(*second);
  // The manager pointer must not be used after this, so the last checks read just the counter and
  // the provider.
  engine::Object::Destroy(&manager->GetSceneObject());
  Seconds(3.5f);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(Provider<IMaterialsObjects>::Get(), nullptr);
}

TEST_F(ViewModeTasksTest, ResetWarframeLeavesTheWireframeTwoFramesLaterOnlyWhenAsked) {
  manager->ShowWireframeMode(true, false);
  manager->ResetWarframe(false, false);
  world.StepFrames(3);
  EXPECT_TRUE(manager->_isActive);
  manager->ResetWarframe(true, true);
  // One frame falls short of the two-frame delay, so the mode must still be on; the next two
  // frames carry it past.
  world.StepFrames(1);
  EXPECT_TRUE(manager->_isActive);
  world.StepFrames(2);
  EXPECT_FALSE(manager->_isActive);
}

}  // namespace

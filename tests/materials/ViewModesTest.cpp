// The view modes' material swapping: the cache and its restore, the transparent-facade looks, the
// renderers that never change, 2D materials, objects added during a mode, the auxiliary cameras.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/MaterialsManager.h"
#include "scene/room/FacadeObject.h"

// This file's own names, apart from the other files compiled in its unit.
namespace materials_view_modes_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::Material;
using engine::Shader;

// Drives the manager through its view modes and compares material pointers before, during and
// after each one. Pieces made by the fixture start with their own material; entering a mode swaps
// it for one of the manager's materials, and leaving must bring the cached one back. The manager,
// its materials and the effect component that carries the outline state are shared by the tests
// through the fixture. Most swaps are checked straight after the call, while the delayed ones need
// the world stepped first.
struct Effect : engine::Component {};

class ViewModesTest : public ::testing::Test {
 protected:
  // Gives the manager a separate instance for each look, so that comparing pointers tells which
  // look a renderer received, even where two looks share the Unlit/Transparent shader.
  ViewModesTest() {
    manager = engine::SceneObject::Create("MaterialsManager")->AddComponent<MaterialsManager>();
    auto named = [](const char* name, const char* shader, float alpha) {
      Material* m = Material::Create(Shader::Find(shader));
      m->SetName(name);
      m->SetColor({1, 1, 1, alpha});
      return m;
    };
    manager->unlitMaterial = named("Unlit", "Unlit/Color", 1);
    manager->simpleDiffuseMaterial = named("SimpleDiffuse", "Diffuse", 1);
    manager->unlitTranparentMaterial = named("UnlitTransparent", "Unlit/Transparent", 0.3f);
    manager->unlitTransparentFacadeMaterial = named("Facade", "Unlit/Transparent", 0.2f);
    manager->unlitTransparentTabletopMaterial = named("Tabletop", "Unlit/Transparent", 0.5f);
    effect = engine::SceneObject::Create("Effect")->AddComponent<Effect>();
    // Starts disabled so that no outline is on until a test enters a mode; an enabled effect would
    // make the manager act as if a view were already active.
    effect->SetEnabled(false);
    manager->edgeLinePostEffect = effect;
  }
  // Creates a fresh material on each call, so a pointer saved before a mode identifies that
  // renderer's own material afterwards. The name and alpha matter to the manager: they decide
  // which look a piece gets or whether it is left alone.
  engine::MeshRenderer* Piece(const std::string& name, float alpha = 1, const char* shader = "Standard") {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    Material* m = Material::Create(Shader::Find(shader));
    m->SetName(name + " material");
    m->SetColor({0.4f, 0.5f, 0.6f, alpha});
    r->SetSharedMaterial(m);
    return r;
  }
  // Rounds down to whole frames at 60 a second and adds one, so 2.8 gives 169 frames, still under
  // the 180 of three seconds.
  void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60) + 1); }

  engine::World world;
  MaterialsManager* manager = nullptr;
  Effect* effect = nullptr;
};

TEST_F(ViewModesTest, EnteringTwiceCachesOnceAndLeavingGivesEveryRendererItsOwnBackSkippingDestroyedOnes) {
  engine::MeshRenderer* wall = Piece("Wall");
  engine::MeshRenderer* chair = Piece("Chair");
  Material* own = wall->GetSharedMaterial();
  manager->SetActiveWireframeMode(true);
  EXPECT_TRUE(manager->IsWireframeModelActive());
  EXPECT_TRUE(manager->IsOutlineEnabled());
  EXPECT_EQ(wall->GetSharedMaterial(), manager->unlitMaterial.Get());
  // If this second swap were cached, the unlit material would be recorded as the wall's own and
  // the restore below would hand it back.
  manager->SetRenderers(manager->unlitMaterial.Get(), false);  // already swapped: not cached again
  const std::size_t cached = manager->CachedRenderersCount();
  EXPECT_GE(cached, 2u);
  // Removes the chair at once, without waiting for a frame, so its cache entry refers to a
  // destroyed renderer when the mode ends.
  engine::Object::DestroyImmediate(&chair->GetSceneObject());
  manager->HideWireframeMode();
  EXPECT_EQ(wall->GetSharedMaterial(), own);
  EXPECT_FALSE(manager->IsWireframeModelActive());
  EXPECT_FALSE(manager->IsOutlineEnabled());
  EXPECT_EQ(manager->CachedRenderersCount(), 0u);
}

// Each piece qualifies by a different trait: the front by its FacadeObject component, the top by
// its Russian name in mixed case, the glass by its alpha of 0.3. The body has none of them and
// gets the plain unlit material.
TEST_F(ViewModesTest, TransparentFacadesTabletopsAndGlassTakeTheirSeeThroughLooks) {
  engine::MeshRenderer* front = Piece("Front");
  front->GetSceneObject().AddComponent<Facade::FacadeObject>();
  engine::MeshRenderer* top = Piece("Верхняя СТОЛЕШНИЦА");
  engine::MeshRenderer* glass = Piece("Glass", 0.3f);
  engine::MeshRenderer* body = Piece("Body");
  manager->ShowWireframeWithTransparent();
  world.StepFrames(2);
  EXPECT_TRUE(manager->IsWireframeWithTransparent());
  EXPECT_EQ(front->GetSharedMaterial(), manager->unlitTransparentFacadeMaterial.Get());
  EXPECT_EQ(top->GetSharedMaterial(), manager->unlitTransparentTabletopMaterial.Get());
  EXPECT_EQ(glass->GetSharedMaterial(), manager->unlitTranparentMaterial.Get());
  EXPECT_EQ(body->GetSharedMaterial(), manager->unlitMaterial.Get());
  // Without the variant a facade is just a surface.
  manager->HideWireframeMode();
  manager->ShowWireframeOnlyMode();
  EXPECT_EQ(front->GetSharedMaterial(), manager->unlitMaterial.Get());
}

// These pieces are opaque and use the Standard shader like ordinary ones, so their names are what
// keeps them out of both the wireframe swap and the direct diffuse swap.
TEST_F(ViewModesTest, DimensionArrowsCapLinesGridAndTextNeverChange) {
  std::vector<engine::MeshRenderer*> kept = {Piece("MetricArrow"), Piece("CapLine 2"), Piece("FloorGrid"),
                                             Piece("Label TEXT")};
  std::vector<Material*> own;
  for (auto* r : kept) own.push_back(r->GetSharedMaterial());
  manager->SetActiveWireframeModeWithSize(true);
  manager->SetRenderers(manager->simpleDiffuseMaterial.Get(), true);
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->GetSharedMaterial(), own[i]) << i;
}

// Follows one piece from its own material to the 2D look, to unlit, back to the 2D look and
// finally to its own again.
TEST_F(ViewModesTest, TheFirst2dRequestOnlyMarksTheStartAndTheSecondSwapsKeepingColoursAndTextures) {
  engine::MeshRenderer* floor = Piece("Floor");
  Material* own = floor->GetSharedMaterial();
  manager->Set2dMaterials();  // switching off: nothing
  EXPECT_EQ(floor->GetSharedMaterial(), own);
  manager->switchMaterialIn2d = true;
  manager->Set2dMaterials();
  EXPECT_EQ(floor->GetSharedMaterial(), own);
  EXPECT_TRUE(manager->_inited);
  manager->Set2dMaterials();
  ASSERT_NE(floor->GetSharedMaterial(), own);
  EXPECT_EQ(floor->GetSharedMaterial()->GetShader()->GetName(), "Diffuse");
  // The blue of 0.6 comes from the piece; the manager's diffuse material is white, so a plain swap
  // to it would give 1 here.
  EXPECT_FLOAT_EQ(floor->GetSharedMaterial()->GetColor().b, 0.6f);
  EXPECT_TRUE(manager->_2dMode);
  // A wireframe from 2D goes back to the 2D look.
  manager->SetActiveWireframeMode(true);
  EXPECT_EQ(floor->GetSharedMaterial(), manager->unlitMaterial.Get());
  manager->HideWireframeMode();
  EXPECT_EQ(floor->GetSharedMaterial()->GetShader()->GetName(), "Diffuse");
  // The original must have survived two layers of swapping: leaving the wireframe gave back the 2D
  // look without losing what lay beneath it.
  manager->Set3dMaterials();
  EXPECT_EQ(floor->GetSharedMaterial(), own);
}

TEST_F(ViewModesTest, AnObjectAddedDuringTheWireframeTurnsUnlitThreeSecondsLaterAndLeavesWithTheRest) {
  manager->SetActiveWireframeMode(true);
  // Created after the mode was entered, so the first swap could not reach it and just the delayed
  // task can change it.
  engine::MeshRenderer* added = Piece("Added");
  Material* own = added->GetSharedMaterial();
  manager->OnAddObject(added->GetSceneObject());
  Seconds(2.8f);
  EXPECT_EQ(added->GetSharedMaterial(), own);
  // Adds 19 frames to the earlier 169, which makes 188 and passes the 180 of three seconds.
  Seconds(0.3f);
  EXPECT_EQ(added->GetSharedMaterial(), manager->unlitMaterial.Get());
  EXPECT_TRUE(manager->IsCreated(added->GetSceneObject()));
  manager->HideWireframeMode();
  EXPECT_EQ(added->GetSharedMaterial(), own);
  EXPECT_TRUE(manager->createdObjects.empty());
}

// The event is raised even when the state stays the same: the second true comes from ShowMarkNotes
// while the notes are already shown.
TEST_F(ViewModesTest, MarkNotesRaiseTheirEventWithTheNewState) {
  std::vector<bool> told;
  manager->onMarkNotesNameSwitched.Add([&](bool on) { told.push_back(on); });
  manager->ShowMarkTest();
  EXPECT_TRUE(manager->IsMarkNotesShowen());
  manager->ShowObjectsTitles(false);  // no event
  manager->ShowMarkNotes(true);
  manager->HideMarkTest();
  EXPECT_EQ(told, (std::vector<bool>{true, true, false}));
}

TEST_F(ViewModesTest, ColourModesAndTheirTogglesLeaveEachOther) {
  engine::MeshRenderer* wall = Piece("Wall");
  Material* own = wall->GetSharedMaterial();
  manager->SetActiveWireframeColorMode(true);
  EXPECT_TRUE(manager->_isActiveColorAndWireframe);
  EXPECT_TRUE(manager->IsOutlineEnabled());
  EXPECT_EQ(wall->GetSharedMaterial(), own) << "colour and wireframe keeps the materials";
  manager->SetActiveColorMetricks(true);
  EXPECT_TRUE(manager->colorMetricsIsActive);
  EXPECT_FALSE(manager->IsOutlineEnabled());
  manager->SetActiveWireframeMode(true);
  EXPECT_FALSE(manager->colorMetricsIsActive) << "the wireframe leaves colour metrics";
  // The wireframe is on at this point, so the switch turns it off and the wall gets its material
  // back.
  manager->SwitchWireframeMode();
  EXPECT_FALSE(manager->IsWireframeModelActive());
  EXPECT_EQ(wall->GetSharedMaterial(), own);
  manager->SetActiveWireframeMode(false);  // nothing to leave
  EXPECT_FALSE(manager->IsWireframeModelActive());
}

TEST_F(ViewModesTest, TheAuxiliaryCamerasFollowTheMainCamerasProjectionInTheSameFrame) {
  auto* main = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
  auto* normal = engine::SceneObject::Create("Normal")->AddComponent<engine::Camera>();
  auto* depth = engine::SceneObject::Create("Depth")->AddComponent<engine::Camera>();
  // Both auxiliary objects start inactive, so finding one active later shows that the outline call
  // turned it on.
  normal->GetSceneObject().SetActive(false);
  depth->GetSceneObject().SetActive(false);
  manager->mainCamera = main;
  manager->normalCamera = normal;
  manager->depthCamera = depth;
  manager->SetActiveOutline(true);
  EXPECT_TRUE(normal->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(normal->IsEnabled()) << "the effect renders them itself";
  // The main camera changes after the outline is already on, so the values must be copied during a
  // frame and not just once on activation.
  main->SetOrthographic(true);
  main->SetOrthographicSize(7);
  main->SetFarClipPlane(321);
  world.StepFrames(1);
  for (engine::Camera* c : {normal, depth}) {
    EXPECT_TRUE(c->GetOrthographic());
    EXPECT_FLOAT_EQ(c->GetOrthographicSize(), 7);
    EXPECT_FLOAT_EQ(c->GetFarClipPlane(), 321);
  }
  manager->SetActiveOutline(false);
  EXPECT_FALSE(normal->GetSceneObject().ActiveSelf());
  // With the outline off, the main camera turns to perspective while the normal camera keeps the
  // orthographic setting it copied last.
  main->SetOrthographic(false);
  world.StepFrames(1);
  EXPECT_TRUE(normal->GetOrthographic()) << "inactive cameras are left alone";
}

}  // namespace

}  // namespace materials_view_modes_test_file

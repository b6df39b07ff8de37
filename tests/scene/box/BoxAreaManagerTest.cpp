/*
 * Checks what a box area manager does by itself and what it leaves to a derived kind: saving,
 * opening, building primitives and drawing bounds. AreaKind supplies the two overrides, taking its
 * record from a BoxArea on the same object and logging opened text instead of rebuilding anything,
 * so a save can be compared with what comes back. Several tests touch process-wide state, namely
 * the settings store, layer names, the cutters' layer and the GL frame lists, and therefore set or
 * clear it around their checks.
 */
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/records/BoxAreaData.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

// A manager kind with its own area record and reader.
class AreaKind : public BoxAreaManager {
 public:
  // Serialize dereferences this without a check, so a kind has to come from MakeKind before it is
  // saved.
  BoxArea* area = nullptr;
  // Texts in order of arrival; the size tells whether a load delivered anything at all.
  std::vector<std::string> opened;

  std::shared_ptr<Serialization::BoxAreaData> Serialize() override { return area->Serialize(); }
  void DeserializeFromJson(const std::string& json) override { opened.push_back(json); }
};

class BoxAreaManagerTest : public ::testing::Test {
 protected:
  // The store is static and outlives a test, so it is cleared on both sides: nothing set elsewhere
  // leaks in, and nothing set here leaks out.
  BoxAreaManagerTest() { engine::Settings::SetStore(nullptr); }
  ~BoxAreaManagerTest() override { engine::Settings::SetStore(nullptr); }

  AreaKind* MakeKind() {
    SceneObject* go = SceneObject::Create("Manager");
    auto* kind = go->AddComponent<AreaKind>();
    kind->area = go->AddComponent<BoxArea>();
    // Init takes height, length, width in that order, which differs from the x, y, z order of the
    // bounds. The manager's defaults of 4, 10 and 10 are passed on, so area and manager agree.
    kind->area->Init(kind->height, kind->length, kind->width, nullptr, false, false);
    return kind;
  }

  engine::World world;
};

TEST_F(BoxAreaManagerTest, BaseManagerCannotBeSavedOrOpened) {
  auto* base = SceneObject::Create("Base")->AddComponent<BoxAreaManager>();
  EXPECT_FLOAT_EQ(base->height, 4);
  EXPECT_FLOAT_EQ(base->width, 10);
  EXPECT_FLOAT_EQ(base->length, 10);
  EXPECT_THROW(base->Serialize(), std::logic_error);
  // SerializeToJson is built on the virtual Serialize: AreaKind overrides only the latter and gets
  // working JSON, while here the base's exception comes through.
  EXPECT_THROW(base->SerializeToJson(false), std::logic_error);
  EXPECT_THROW(base->DeserializeFromJson("{}"), std::logic_error);
  EXPECT_EQ(base->Trs(), &base->GetTransform());
  EXPECT_NE(base->GlMaterial(), nullptr);
}

TEST_F(BoxAreaManagerTest, CuttersSearchTheAreaBoundLayer) {
  struct Case {
    const char* name;
    bool named;
    int expected;
  };
  const Case cases[] = {{"no layer of that name: layer 0, as areas use then", false, 0},
                        {"the named layer", true, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LayerMask::SetLayerName(12, c.named ? "AreaBound" : "");
    // Seeded with a value that neither case expects, so a manager that never wrote the layer would
    // fail both.
    DuduverudIzeriv::Boolean::BooleanSurface::intersectionLayer = 7;
    // No world step follows, so the layer has to be set while the component is being added.
    SceneObject::Create("Manager")->AddComponent<BoxAreaManager>();
    EXPECT_EQ(DuduverudIzeriv::Boolean::BooleanSurface::intersectionLayer, c.expected);
  }
  // Both values are static, and leaving them changed would alter which layer later tests cut
  // against.
  engine::LayerMask::SetLayerName(12, "");
  DuduverudIzeriv::Boolean::BooleanSurface::intersectionLayer = 0;
}

TEST_F(BoxAreaManagerTest, SaveWritesTheAreaJsonAndOpenDeliversItBack) {
  AreaKind* kind = MakeKind();
  kind->area->CreateNewBoxObject(1, 1, 1, nullptr);
  PlayersPrefsJSONSaver rooms("Rooms", false);
  ASSERT_TRUE(kind->SaveToPlayersPrefs(rooms, "Комната", false, false, 256, 256, false));
  const std::string json = rooms.GetDataJSON("Комната");
  // The store keeps the compact form exactly as produced; passing true instead yields text with
  // line breaks.
  EXPECT_EQ(json, kind->SerializeToJson(false));
  EXPECT_NE(kind->SerializeToJson(true).find("\n"), std::string::npos);

  // Opening ends in the virtual DeserializeFromJson before the call returns, so the log can be
  // read straight away.
  kind->LoadFromPlayersPrefs(rooms, "Комната");
  ASSERT_EQ(kind->opened.size(), 1u);
  EXPECT_EQ(kind->opened[0], json);
  kind->LoadFromPlayersPrefsByLink(rooms, "share-1");  // no cloud client: nothing arrives
  EXPECT_EQ(kind->opened.size(), 1u);
}

TEST_F(BoxAreaManagerTest, EverySaveCarriesAScreenshotIcon) {
  std::string error;
  engine::GraphicsContext* context = engine::GraphicsContext::SharedHeadless(&error);
  ASSERT_NE(context, nullptr) << error;
  // The icon is rendered, so this test needs a real context, a render system and a camera with the
  // main camera tag before it saves.
  auto render = std::make_unique<engine::RenderSystem>(world, *context);
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->SetTag(engine::kMainCameraTag);
  cam->AddComponent<engine::Camera>();
  world.Step(1.0f / 60);

  AreaKind* kind = MakeKind();
  PlayersPrefsJSONSaver rooms("Rooms", false);
  ASSERT_TRUE(kind->SaveToPlayersPrefs(rooms, "Икона", false, false, 32, 32, false));
  engine::Texture2D* icon = rooms.LoadTextureOrGetFromCache("Икона");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetWidth(), 32);
  // Taken down here, while the fixture's world it was built on still exists.
  render.reset();
}

TEST_F(BoxAreaManagerTest, PrimitivesGetTagLayerParentAndCollider) {
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* box = BoxAreaManager::CreateBoxPrimitive("wall", 3, &parent->GetTransform(), true);
  EXPECT_EQ(box->GetTag(), "wall");
  EXPECT_EQ(box->GetLayer(), 3);
  EXPECT_EQ(box->GetTransform().GetParent(), &parent->GetTransform());
  EXPECT_NE(box->GetComponent<engine::Collider>(), nullptr);
  // A null parent is accepted, and without the collider flag the box gets none.
  SceneObject* bare = BoxAreaManager::CreateBoxPrimitive("floor", 2, nullptr, false);
  EXPECT_EQ(bare->GetComponent<engine::Collider>(), nullptr);

  // A cylinder comes as a plain holder with the tagged, layered mesh object as its child. Code
  // that looks for the tag or layer on the returned object will not find them; it has to go to
  // child 0.
  SceneObject* holder = BoxAreaManager::CreateCylinderPrimitive("pipe", 5, &parent->GetTransform(), false);
  EXPECT_EQ(holder->GetName(), "Cylinder");
  EXPECT_EQ(holder->GetTag(), "Untagged");  // the holder keeps the defaults
  EXPECT_EQ(holder->GetLayer(), 0);
  EXPECT_EQ(holder->GetTransform().GetParent(), &parent->GetTransform());
  ASSERT_EQ(holder->GetTransform().GetChildCount(), 1u);
  SceneObject& cylinder = holder->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_EQ(cylinder.GetTag(), "pipe");
  EXPECT_EQ(cylinder.GetLayer(), 5);
  EXPECT_EQ(cylinder.GetComponent<engine::Collider>(), nullptr);
  // Its axis (local y) lies along x.
  const Vector3 axis = cylinder.GetTransform().GetUp();
  // Turning the cylinder either way lays its axis along x, so the sign is left open.
  EXPECT_NEAR(std::abs(axis.x), 1, 1e-5f);
}

TEST_F(BoxAreaManagerTest, DrawingEmitsTheTwelveEdgesAndNothingForAnUnknownMode) {
  AreaKind* kind = MakeKind();
  const engine::Bounds box(Vector3(0.5f, 0.5f, 0.5f), Vector3(1, 1, 1));
  // Frame-scope lists stay until the frame is cleared.
  const auto take = [] {
    // Taking the batches does not empty the frame lists. Without the clear, the next take would
    // also return the earlier batches and the counts of one would fail.
    auto batches = engine::GL::TakeBatches(false);
    engine::GL::ClearFrame();
    return batches;
  };
  engine::GL::ClearFrame();
  // The value 7 stands for no known mode and must fall through without emitting a batch.
  kind->DrawBounds(box, nullptr, engine::Color(1, 0, 0, 1), static_cast<DrawBoundsMode>(7), 1);
  EXPECT_TRUE(take().empty());

  kind->DrawBounds(box, nullptr, engine::Color(1, 0, 0, 1), DrawBoundsMode::GLBounds, 1);
  auto lines = take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].mode, engine::GL::LINES);
  // 12 edges with 2 end points each give 24 positions.
  EXPECT_EQ(lines[0].positions.size(), 24u);

  kind->DrawBounds(box, nullptr, engine::Color(1, 0, 0, 1), DrawBoundsMode::_3DLines, 1);
  auto quads = take();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].mode, engine::GL::QUADS);
  // Here each edge is a flat quad: 12 edges with 4 corners each give 48 positions.
  EXPECT_EQ(quads[0].positions.size(), 48u);

  kind->DrawBounds(box, nullptr, engine::Color(1, 0, 0, 1), DrawBoundsMode::_3DCube, 0.3f);
  auto cube = take();
  ASSERT_EQ(cube.size(), 1u);
  EXPECT_EQ(cube[0].mode, engine::GL::TRIANGLES);
  // The last argument ends up as the material's alpha: the colour passed in has alpha 1, yet the
  // material holds 0.3.
  EXPECT_FLOAT_EQ(kind->TransparentMaterial()->GetColor().a, 0.3f);

  BoxAreaManager::GLPolyLine({Vector3::Zero()});  // fewer than two points: nothing
  EXPECT_TRUE(take().empty());
}

}  // namespace

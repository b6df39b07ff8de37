// Tests of what a newly shown part does to its furniture: the cut-out with the collider passes
// around it (a loaded sink cuts the tabletop, and its cutter cuts again two frames later), loaded
// tabletops, a kitchen set taking a tabletop, the refit to the skin, the re-cut when a model's
// own room object updates its cut-out, and the furniture's materials on new models with the
// colour correction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/MaterialSettings.h"
#include "core/base/Provider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/World.h"
#include "furniture/parts/BooleanOperatorCreator.h"
#include "plan/boolean/BooleanSurface.h"
#include "tests/furniture/MaterialTestSupport.h"
#include "tests/furniture/PartsTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;
using engine::Vector3;
using testing::Group;
using testing::PartOf;

// Without a size and centre this is a unit box about the object's origin. The object's scale then
// shapes it, as it does for the tabletop.
engine::BoxCollider* Box(SceneObject& o, const Vector3& size = {1, 1, 1}, const Vector3& centre = {}) {
  auto* bc = o.AddComponent<engine::BoxCollider>();
  bc->SetSize(size);
  bc->SetCenter(centre);
  return bc;
}

SceneObject* Under(SceneObject& parent, const std::string& name) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  return o;
}

// Sets up a piece with three colliders that all start disabled: its own, the tabletop's and one on
// an attached room object. Any collider found enabled later was switched on by the code under
// test.
class ChangeblePartCutoutsTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;
  testing::Placed p;
  FurnitureChangeblePart* sinks = nullptr;
  engine::BoxCollider* own = nullptr;       // on the room object's own object
  engine::BoxCollider* topBox = nullptr;    // the tabletop's
  engine::BoxCollider* attached = nullptr;  // on an attached room object under the piece
  Boolean::BooleanSurface* surface = nullptr;
  BundlesLoader* loader = nullptr;

  void SetUp() override {
    // A static setting that outlives a single test, so it is given a known value before any
    // surface is created.
    Boolean::BooleanSurface::intersectionLayer = 0;
    item.additionalParts = {Group("Мойки", {"Мойка 1"})};
    p = testing::Place(item, "Тумба");
    own = Box(*p.object);
    own->SetEnabled(false);
    SceneObject* top = Under(*p.object, "Столешница");
    top->GetTransform().SetLocalPosition({0, 0.88f, 0});
    // With a unit cube at height 0.88 the tabletop spans 0.86 to 0.90 in y, -0.6 to 0.6 in x and
    // -0.3 to 0.3 in z. The sink's box is sized against these numbers.
    top->GetTransform().SetLocalScale({1.2f, 0.04f, 0.6f});
    // The tabletop gets a copy of the cube, so that cutting works on a mesh of its own and not on
    // the primitive shared with others.
    top->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::Mesh::Copy(*engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube)));
    top->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::GetDefault());
    topBox = Box(*top);
    topBox->SetEnabled(false);
    surface = top->AddComponent<Boolean::BooleanSurface>();
    SceneObject* lamp = Under(*p.object, "Подсветка");
    // The `attached` flag is what sets this room object apart from the piece's own. Its box stands
    // at x = 2, clear of the tabletop, so it takes no part in the cut itself.
    lamp->AddComponent<testing::FakeRoomObject>()->attached = true;
    attached = Box(*lamp, {0.1f, 0.1f, 0.1f}, {2, 0, 0});
    attached->SetEnabled(false);
    sinks = testing::AddChangeable(*p.object, "Мойки");
    // The part was added after the controller had been set up, so the list is emptied and built
    // again to take it in.
    p.fc->changeblesParts.clear();
    p.fc->InitChangableParts();
    loader = BundlesLoader::Instance();
    // A part becomes ready only after its first frame. Letting that frame pass here means the
    // tests count frames from the delivery of a model and not from start-up.
    world.StepFrames(1);
  }
  // A sink model with only a box collider: its group makes a manual cutter for it.
  static SceneObject* SinkTemplate() {
    SceneObject* t = testing::Template("Мойка 1");
    // The box reaches from 0.75 to 0.95 in y, right through the tabletop's 0.86 to 0.90, and its
    // 0.5 by 0.4 footprint stays inside the edges. A sink at the piece's origin therefore cuts a
    // hole.
    Box(*t, {0.5f, 0.2f, 0.4f}, {0, 0.85f, 0});
    return t;
  }
};

TEST_F(ChangeblePartCutoutsTest, ALoadedSinkCutsTheTabletopAndLeavesOnlyAttachedCollidersOn) {
  p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Мойка 1"), true);
  // The choice above only queues the load. The model is set, given its cutter and used for the
  // first cut within this delivery, before another frame runs.
  loader->DeliverBundle("Мойки/Мойка 1", SinkTemplate());
  ASSERT_TRUE(sinks->model);
  // The template carries no cutter, so finding one on the model shows that the part added it for
  // its group.
  EXPECT_NE(sinks->model->GetComponent<BooleanOperatorCreatorManual>(), nullptr);
  EXPECT_FALSE(surface->IsOriginalMesh());
  EXPECT_FALSE(topBox->IsEnabled());
  // The pass leaves the attached room object's collider on for now, while the tabletop's and the
  // piece's own are off. The later pass is recognised by this collider going off.
  EXPECT_TRUE(attached->IsEnabled());
  EXPECT_FALSE(own->IsEnabled());

  // Two frames later the part's cutters cut again and every collider under the piece is off.
  world.StepFrames(1);
  // One frame is too early for the second cut, so the state from the delivery must still hold.
  // This pins the delay to two frames exactly.
  EXPECT_TRUE(attached->IsEnabled());
  world.StepFrames(1);
  EXPECT_FALSE(attached->IsEnabled());
  EXPECT_FALSE(topBox->IsEnabled());
  EXPECT_FALSE(own->IsEnabled());
  // The second cut works with the same sink over the same tabletop, so the surface must still be
  // cut afterwards and not be reset to its original mesh.
  EXPECT_FALSE(surface->IsOriginalMesh());
}

TEST_F(ChangeblePartCutoutsTest, WithoutARoomObjectOrCreatorTheRefreshesChangeNothing) {
  SceneObject* loose = SceneObject::Create("Отдельно");
  auto* part = loose->AddComponent<FurnitureChangeblePart>();
  part->groupName = "Ящики";
  part->model = Under(*loose, "Ящик");
  // This part has no room object above it and no cutter on its model. The three refreshes must
  // cope with both being absent, and the last one also with an explicit null.
  part->UpdateBoolOperator();
  part->UpdateParentBooleanOperator();
  part->UpdateParentBooleanOperator(nullptr);
  EXPECT_EQ(part->model->GetComponent<BooleanOperatorCreator>(), nullptr);
  // A group outside the cutting ones gets no cutter of its own.
  sinks->groupName = "Ящики";
  // The group name decides here, not the shape: the model has a box collider just as a sink does,
  // but under this name the part gives it no cutter.
  sinks->model = Under(sinks->root->GetSceneObject(), "Ящик");
  Box(*sinks->model);
  sinks->UpdateBoolOperator();
  EXPECT_EQ(sinks->model->GetComponent<BooleanOperatorCreator>(), nullptr);
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_FALSE(topBox->IsEnabled());
}

TEST_F(ChangeblePartCutoutsTest, ALoadedTabletopIsCutByThePiecesCuttersWithoutASecondMaterial) {
  // A cutter that belongs to the piece and not to the part's model. It shows that a tabletop is
  // cut by whatever cutters the piece already holds.
  SceneObject* cutterHost = Under(*p.object, "Мойка");
  Box(*cutterHost, {0.5f, 0.2f, 0.4f}, {0, 0.85f, 0});
  cutterHost->AddComponent<BooleanOperatorCreator>();
  SceneObject* plain = Under(*p.object, "Ящик");
  // The result tells whether the object was a surface to cut. A plain object gives false and must
  // not set off a cut of the tabletop either.
  EXPECT_FALSE(sinks->UpdateBooleanSurface(plain));
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_TRUE(sinks->UpdateBooleanSurface(&surface->GetSceneObject()));
  // The cut made for a loaded tabletop must leave this flag off, so that no second material is
  // added to the surface.
  EXPECT_FALSE(surface->addSecondMaterial);
  EXPECT_FALSE(surface->IsOriginalMesh());
  EXPECT_FALSE(topBox->IsEnabled());
}

// A sink model's own room object, with the event raised after each update of its cut-out.
class OwnSinkRoomObject : public testing::FakeRoomObject {
 public:
  // Raised by the test by hand, in place of a real cut-out update. The part is expected to
  // subscribe to it through OnRoomBooleanUpdate once this object becomes its model's room object.
  engine::Event<> cut;
  engine::Event<>* OnRoomBooleanUpdate() override { return &cut; }
};

// Wraps the delivered skin in a new room object and keeps a pointer to it, so that the test can
// raise its event and compare it with the part's model.
class OwnSinks : public IAttachedRoomObjectFactory {
 public:
  OwnSinkRoomObject* made = nullptr;
  IFurnitureRoomObject* CreateNewAttachedRoomObject(SceneObject* skin, int) override {
    made = SceneObject::Create("AttachedRoomObject")->AddComponent<OwnSinkRoomObject>();
    made->attached = true;
    // The skin goes under the room object, so the room object's own scene object becomes the top
    // of the model. The part must then hold that one, not the skin.
    skin->GetTransform().SetParent(&made->GetTransform(), false);
    return made;
  }
};

TEST_F(ChangeblePartCutoutsTest, ASinksOwnRoomObjectCuttingAgainRefreshesThePartsCutOut) {
  OwnSinks factory;
  // The provider is global and the function captures a local variable by reference, so it must not
  // stay registered after this test ends.
  Provider<IAttachedRoomObjectFactory>::Set([&factory] { return &factory; });
  PartOf(item, "Мойки", "Мойка 1").enableRoomObject = true;
  p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Мойка 1"), true);
  loader->DeliverBundle("Мойки/Мойка 1", SinkTemplate());
  // Cleared right after the delivery and before the first ASSERT. A failing ASSERT returns from
  // the test at once and would leave the provider pointing at a factory that is gone.
  Provider<IAttachedRoomObjectFactory>::Set(nullptr);
  ASSERT_NE(factory.made, nullptr);
  ASSERT_EQ(sinks->model.Get(), &factory.made->GetSceneObject());
  EXPECT_FALSE(surface->IsOriginalMesh());
  // Lets the cut that follows the delivery by two frames run out, so that every later change of
  // the surface comes from the event.
  world.StepFrames(2);

  // The sink moves off the tabletop: nothing cuts again until its room object does.
  sinks->model->GetTransform().SetPosition({5, 0, 0});
  // At x = 5 the sink's box spans 4.75 to 5.25, far from the tabletop's edge at 0.6. The old hole
  // stays, because moving a cutter does not start a cut by itself.
  EXPECT_FALSE(surface->IsOriginalMesh());
  // With this collider off beforehand, finding it on after the event proves that the collider pass
  // ran along with the cut.
  attached->SetEnabled(false);
  factory.made->cut.Invoke();
  // With no cutter touching the tabletop any more, the refresh brings back the uncut mesh instead
  // of keeping the last hole.
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_TRUE(attached->IsEnabled());
  EXPECT_FALSE(topBox->IsEnabled());

  // Back over the tabletop: the next update cuts it again.
  sinks->model->GetTransform().SetLocalPosition({});
  factory.made->cut.Invoke();
  EXPECT_FALSE(surface->IsOriginalMesh());

  // The room object outlives the part: its event no longer reaches it.
  factory.made->GetTransform().SetParent(nullptr, true);
  // The room object was detached first, since destroying the group would otherwise destroy it
  // along with the part's other children and leave no event to raise.
  engine::Object::DestroyImmediate(&sinks->GetSceneObject());
  // The part must have unsubscribed when it was destroyed; a handler left behind would run on a
  // component that no longer exists.
  factory.made->cut.Invoke();
  EXPECT_FALSE(surface->IsOriginalMesh());
}

// Records each pair of models it is offered, whether or not it accepts them, and answers with a
// value the test can change. That shows both what the part passes on and what it makes of the
// answer.
class FakeKitchenSet : public engine::Component, public IFurnitureKitchenSet {
 public:
  bool accepts = true;
  std::vector<std::pair<SceneObject*, SceneObject*>> offered;
  float GetBaguettesLength() const override { return 0; }
  bool SetTabletopIfNeeded(SceneObject* previousModel, SceneObject* model) override {
    offered.emplace_back(previousModel, model);
    return accepts;
  }
};

TEST_F(ChangeblePartCutoutsTest, AKitchenSetTakesANewTabletopAndTheOptionMayRefitThePiece) {
  auto* kitchen = p.object->AddComponent<FakeKitchenSet>();
  // Set by hand because no option is loaded in this test; it ties the part to the piece that
  // carries the kitchen set.
  sinks->rootFurnitureController = p.fc;
  SceneObject* oldTop = Under(*p.object, "Старая");
  SceneObject* newTop = Under(*p.object, "Новая");
  EXPECT_TRUE(sinks->InitTabletop(oldTop, newTop));
  kitchen->accepts = false;
  EXPECT_FALSE(sinks->InitTabletop(oldTop, newTop));
  // The refused offer is recorded too. InitTabletop hands the models over in both cases and
  // returns the set's own answer.
  ASSERT_EQ(kitchen->offered.size(), 2u);
  EXPECT_EQ(kitchen->offered[0], std::make_pair(oldTop, newTop));

  AdditionalParts& option = PartOf(item, "Мойки", "Мойка 1");
  sinks->additionalPart = &option;
  sinks->UpdateBoundSize();
  // The refit is up to the option: as long as its flag is off, the room object is not called at
  // all.
  EXPECT_TRUE(p.ro->calls.empty());
  option.updateModelBoundSize = true;
  sinks->UpdateBoundSize();
  // std::to_string writes six decimals, so the expected entry reads "FitToSkin 0.200000". Exactly
  // one entry shows that the earlier call with the flag off left nothing behind.
  EXPECT_EQ(p.ro->calls, (std::vector<std::string>{"FitToSkin " + std::to_string(0.2f)}));
}

TEST_F(ChangeblePartCutoutsTest, ANewModelTakesTheFurnituresTexturePresetThroughTheColourCorrection) {
  Presets::MaterialPreset metal;
  metal.materialName = "Металл";
  metal.presetName = "Металл";
  Presets::TexturePreset gold;
  gold.textureName = "Золото";
  gold.color = {1, 0.8f, 0, 1};
  // Gold is added before the preset is copied into the controller's list below; added later it
  // would be missing from that copy.
  metal.AddTexturePreset(gold);
  p.fc->materialPresets = {metal};
  Presets::SavedMaterialPresset saved;
  saved.name = "Металл";
  saved.presetName = "Металл";
  // The saved choice names the preset and picks the texture by position: 0 is gold, the only one
  // there is.
  saved.id = 0;
  p.fc->appliedMaterialsPressets = {saved};
  p.ro->AdoptFurnitureController(p.fc);
  std::vector<std::string> corrected;
  // Stands in for the global colour correction. It notes which material was treated and still sets
  // the colour, because the test reads it back from the renderer.
  MaterialSettings::SetColorWithCorrection = [&](engine::Material* m, const engine::Color& c) {
    corrected.push_back(m->GetName());
    m->SetColor(c);
  };
  SceneObject* tpl = testing::Template("Мойка 1");
  // Only the first of the two materials has a preset of its name. The second is there to show that
  // others are left alone.
  testing::AddRenderer(*tpl, "Смеситель", {"Металл", "Резина"});
  p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Мойка 1"), true);
  loader->DeliverBundle("Мойки/Мойка 1", tpl);
  // Reset before the next ASSERT can end the test early, because the function refers to the local
  // list `corrected`.
  MaterialSettings::SetColorWithCorrection = nullptr;
  ASSERT_TRUE(sinks->model);
  auto* r = sinks->model->GetComponentInChildren<engine::MeshRenderer>(true);
  ASSERT_NE(r, nullptr);
  const std::vector<engine::Material*> shown = r->GetMaterials();
  EXPECT_EQ(shown[0]->GetColor(), engine::Color(1, 0.8f, 0, 1));
  EXPECT_EQ(sinks->textureName, "Золото");
  // A single entry means that the rubber material was not corrected. The name is read from the
  // shown material, since the one on the renderer need not carry the template's exact name.
  EXPECT_EQ(corrected, (std::vector<std::string>{shown[0]->GetName()}));
}

}  // namespace
}  // namespace DuduverudIzeriv

// The wardrobe constructor's manager and room cover: the walls configurations, resizing, the
// "Cupboards" store, clearing, the door watch, the inner dimension lines, and the cover's quads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardCoverManager.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "tests/support/LogCapture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace constructors_cupboard_cupboard_manager_test_file {

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard;
using engine::SceneObject;
using engine::Vector3;

// Lengths are float sums such as 1.5 − 0.015, so they are compared within a tenth of a millimetre
// rather than exactly.
constexpr float kEps = 1e-4f;

// Each test starts from an open wardrobe 1 wide, 2 high and 0.6 deep, built through the manager,
// with the room cover on the same object. Tests then drive the manager and read the result from
// the area, which holds walls, boxes and shelves, and from the cover.
class CupboardManagerTest : public ::testing::Test {
 protected:
  CupboardManagerTest() {
    // The settings store and the manager's JSON saver are reached statically and would outlive a
    // test. Resetting both here and in the destructor keeps records saved by one test out of the
    // next.
    engine::Settings::SetStore(nullptr);
    CupboardManager::ResetJsonSaver();
    go = SceneObject::Create("CupboardManager");
    cover = go->AddComponent<CupboardCoverManager>();
    // The cover is added and enabled before CreateCupboard, so the first wardrobe already comes
    // with its quads; the tests count on that without asking for a redraw.
    cover->enableCoverManager = true;
    manager = go->AddComponent<CupboardManager>();
    // The sizes must be set before CreateCupboard, because a new wardrobe is built from the values
    // the manager holds at that moment.
    manager->height = 2;
    manager->width = 1;
    manager->length = 0.6f;
    manager->CreateCupboard();
    area = manager->GetCupboardArea();
  }
  ~CupboardManagerTest() override {
    CupboardManager::ResetJsonSaver();
    engine::Settings::SetStore(nullptr);
  }

  // Floor and ceiling count one each while their objects exist, and the walls by the length of
  // their list. A free-standing cover gives 1 + 1 + 3 = 5, a corner one 2 + 5 = 7 and a built-in
  // one 2 + 7 = 9.
  int Quads() const { return (cover->floor.Exists() ? 1 : 0) + (cover->ceiling.Exists() ? 1 : 0) + int(cover->walls.size()); }
  // Adds a horizontal shelf without a model at height y, centred in the default body: x 0.5 of
  // width 1 and z 0.3 of depth 0.6. Callers that need the inner objects brought up to date call
  // UpdateInnerObjects themselves.
  PlankObject* Shelf(float y) {
    PlankObject* p = area->CreateNewPlankObject(0.016f, 0.5f, nullptr, ObjectAligment::Horizontal, 0);
    p->GetTransform().SetLocalPosition(Vector3(0.5f, y, 0.3f));
    return p;
  }

  // Being a member, the world is complete before the constructor body creates objects in it, and
  // it is still there while the destructor body runs.
  engine::World world;
  SceneObject* go = nullptr;
  CupboardCoverManager* cover = nullptr;
  CupboardManager* manager = nullptr;
  // Cached once in the constructor and not owned. It goes stale as soon as the wardrobe is cleared
  // or replaced, so tests that do so must fetch the area again.
  CupboardArea* area = nullptr;
};

TEST_F(CupboardManagerTest, ANewWardrobeIsFreeStandingWithThreeDoorsAndTheStorePublished) {
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(manager->DoorsCount(), 3);
  EXPECT_EQ(cover->CurrentConfiguration(), 0);
  EXPECT_EQ(Quads(), 5);
  EXPECT_EQ(CupboardManager::inst.Get(), manager);
  EXPECT_EQ(JsonSaverManager::cupboardSaver, &CupboardManager::JsonSaver());
  EXPECT_EQ(CupboardManager::JsonSaver().MainKey(), "Cupboards");
  const auto boxes = manager->Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], area->RightBox()) << "the right box comes first";
  manager->CreateCupboard();
  EXPECT_EQ(manager->GetCupboardArea(), area) << "a second call makes nothing";
}

// The cases run one after another on the same wardrobe, so each must undo what the last one left.
// Coming back to 0 from 1, and again from 3, shows that everything switched off is switched on
// again.
TEST_F(CupboardManagerTest, WallsConfigurationsSwitchWallsBoxesAndSocle) {
  struct Case {
    int config;
    bool walls[5];  // right, left, top, bottom, back
    bool left, right, socle;
    int quads;
  };
  // Configuration 2 keeps the right wall and right box, and 3 is its mirror image with the left
  // ones. Configuration 1 keeps neither, and only 0 has the back, the bottom and the socle.
  const Case cases[] = {
      {1, {false, false, false, false, false}, false, false, false, 9},
      {0, {true, true, true, true, true}, true, true, true, 5},
      {2, {true, false, true, false, false}, false, true, false, 7},
      {3, {false, true, true, false, false}, true, false, false, 7},
      {0, {true, true, true, true, true}, true, true, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("configuration " + std::to_string(c.config));
    manager->ChangeWallsConfiguration(c.config);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(area->IsWallActive(i), c.walls[i]) << "wall " << i;
    EXPECT_EQ(area->LeftBox()->IsActive(), c.left);
    EXPECT_EQ(area->RightBox()->IsActive(), c.right);
    EXPECT_EQ(area->BottomSocle()->legs()->IsActive(), c.socle);
    EXPECT_EQ(area->BottomSocle()->Cross_Planks()->IsActive(), c.socle);
    EXPECT_FALSE(area->BottomSocle()->Arpron()->IsActive()) << "the apron is never touched";
    EXPECT_EQ(cover->CurrentConfiguration(), c.config);
    EXPECT_EQ(Quads(), c.quads);
  }
  // The table ended on configuration 0, so the back wall is on; it would be off if 7 were treated
  // like 1, 2 or 3. The cover still takes the number over and drops the five quads it had.
  manager->ChangeWallsConfiguration(7);
  EXPECT_TRUE(area->IsWallActive(4)) << "an unknown configuration switches nothing";
  EXPECT_EQ(cover->CurrentConfiguration(), 7);
  EXPECT_EQ(Quads(), 0) << "and draws no cover";
}

// The arguments run width, height, depth, unlike the order in which the fixture sets the fields.
// The bound event fires once for a real change and not at all for an equal size, so listeners do
// no needless work.
TEST_F(CupboardManagerTest, ResizingTheCurrentSizeChangesNothing) {
  int changes = 0;
  area->boundChangeEvent.Add([&] { ++changes; });
  manager->SetSize(1, 2, 0.6f);
  EXPECT_EQ(changes, 0);
  manager->SetWidth(1.5f);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(area->Width(), 1.5f, kEps);
  // The wall plank sits 0.015 inside the outer edge: 1.5 − 0.015 = 1.485.
  EXPECT_NEAR(area->RightWall()->Plank()->LocalPosition().x, 1.485f, kEps);
}

// An exception from a listener must not escape from SetHeight or stop it halfway. The top wall
// having moved to 2.2 − 0.015 = 2.185 shows that the layout was finished along with the stored
// height.
TEST_F(CupboardManagerTest, AThrowingBoundHandlerIsLoggedAndTheResizeGoesOn) {
  area->boundChangeEvent.Add([] { throw std::runtime_error("handler failed"); });
  testing_support::LogCapture log;
  manager->SetHeight(2.2f);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "handler failed"));
  EXPECT_NEAR(area->Height(), 2.2f, kEps);
  EXPECT_NEAR(area->TopWall()->Plank()->LocalPosition().y, 2.185f, kEps);
}

// Saves a wardrobe with one shelf in configuration 1, clears everything, then opens it by name.
// The shelf, catalogue numbers and configuration must all come from the store, since clearing
// leaves no area and no children to take them from.
TEST_F(CupboardManagerTest, ASavedWardrobeOpensAgainWithItsConfigurationOverridingItsEntries) {
  Shelf(1.0f);
  area->UpdateInnerObjects();
  manager->SetCatalogInfo(5, 10, 3);
  manager->ChangeWallsConfiguration(1);
  ASSERT_TRUE(manager->SaveCupboardToPlayersPrefs("Шкаф 1", true, 256, 256));
  PlayersPrefsJSONSaver& store = CupboardManager::JsonSaver();
  EXPECT_FALSE(store.GetDataJSON("Шкаф 1").empty());

  manager->ClearCupboard();
  EXPECT_EQ(manager->GetCupboardArea(), nullptr);
  // A cleared manager reports a value of its own instead of 0, because 0 is the free-standing
  // configuration.
  EXPECT_EQ(cover->CurrentConfiguration(), CupboardCoverManager::kNoConfiguration);
  EXPECT_EQ(manager->GetTransform().GetChildCount(), 0u);

  // Starting at −1 tells a callback that never ran from one that reported no objects. It has to be
  // set before CreateCupboard, which loads the record and calls it before returning.
  int restored = -1;
  manager->onDeserializeComplete = [&](const std::vector<CupboardInnerObject*>& objs) { restored = int(objs.size()); };
  manager->CreateCupboard("Шкаф 1");
  area = manager->GetCupboardArea();
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(cover->CurrentConfiguration(), 1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(area->IsWallActive(i));
  EXPECT_FALSE(area->LeftBox()->IsActive());
  EXPECT_EQ(manager->catalogId, 5);
  EXPECT_EQ(manager->furnitureId, 3);

  // The same record baked for a room keeps its own entries: the config step is not run.
  manager->ChangeWallsConfiguration(0);
  // Serialize returns a pointer to a more general type, and the static cast does no check at run
  // time, so this relies on the manager's record being a CupboardAreaData.
  auto data = std::static_pointer_cast<Serialization::CupboardAreaData>(manager->Serialize());
  // The record is made to disagree with itself: configuration 1 would switch off all five walls,
  // while only entry 0 is marked inactive.
  data->wallsConfig = 1;
  data->walls[0].isActive = false;
  SceneObject* baked = CupboardManager::BakeSerializedCupboardGeometry(*data);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->GetName(), "Cupboard_Geometry");
}

// Covers an unknown name, empty text and text cut off after a complete field. Each is logged, none
// reaches the completion callback, and the shelf added beforehand must survive, so nothing may be
// cleared before the record has been read.
TEST_F(CupboardManagerTest, BadStoreRequestsChangeNothing) {
  Shelf(1.0f);
  area->UpdateInnerObjects();
  int calls = 0;
  manager->onDeserializeComplete = [&](const std::vector<CupboardInnerObject*>&) { ++calls; };
  testing_support::LogCapture log;
  manager->LoadCupboardFromPlayersPrefs("Нет такого");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Нет такого"));
  manager->DeserializeFromJson("");
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "No json data for cupboard"));
  manager->DeserializeFromJson("{\"height\": 2,");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(area->PlankObjects().size(), 1u) << "the wardrobe is unchanged";
}

TEST_F(CupboardManagerTest, CreatingUnderATransformClearsTheOldWardrobeFirst) {
  PlankObject* old = Shelf(1.0f);
  // The handle can be asked whether the shelf still exists; the raw pointer must not be followed
  // once the old wardrobe is cleared.
  const engine::Handle<PlankObject> oldShelf(old);
  SceneObject* edit = SceneObject::Create("EditCupboard");
  CupboardArea* placed = manager->CreateCupboard("", &edit->GetTransform(), false, nullptr);
  ASSERT_NE(placed, nullptr);
  EXPECT_FALSE(oldShelf.Exists());
  EXPECT_EQ(world.FindObjectsOfType<CupboardArea>().size(), 1u);
  // The area component is put on the given object itself, not on a child of it.
  EXPECT_EQ(&placed->GetSceneObject(), edit);
  // The manager must now steer the new area: one width change gives exactly one event there.
  int changes = 0;
  placed->boundChangeEvent.Add([&] { ++changes; });
  manager->SetWidth(1.2f);
  EXPECT_EQ(changes, 1);
}

// The watch runs with the frames and remembers which objects are in the doors. An object is
// reported on entering, stays in DoorIntersects without a new report, and must leave before it can
// be reported again.
TEST_F(CupboardManagerTest, ADrawerReachingIntoTheDoorsIsReportedOnceUntilItLeavesAndComesBack) {
  SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
  // The animation on the model is what the plank later hands out through FurnAnim, which the test
  // requires before it starts moving the drawer.
  model->AddComponent<FurnitureAnimation>();
  PlankObject* drawer = area->CreateNewPlankObject(0.2f, 0.5f, model, ObjectAligment::Horizontal, 0);
  drawer->SetScale(0.2f, 0.5f, 0.4f);
  ASSERT_NE(drawer->FurnAnim(), nullptr);
  std::vector<CupboardInnerObject*> reports;
  manager->onObjIntersectDoor.Add([&](CupboardInnerObject* o) { reports.push_back(o); });
  drawer->GetTransform().SetLocalPosition(Vector3(0.5f, 1.0f, 0.26f));  // front at z 0.01, in the doors
  world.StepFrames(2, 0.02f);
  EXPECT_EQ(reports.size(), 1u);
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(reports.size(), 1u) << "still in: no new report";
  ASSERT_EQ(manager->DoorIntersects().size(), 1u);
  // With 0.25 from centre to front, z 0.35 puts the front at 0.10, clear of the doors, where 0.26
  // had put it at 0.01.
  drawer->GetTransform().SetLocalPosition(Vector3(0.5f, 1.0f, 0.35f));
  world.StepFrames(10, 0.02f);
  EXPECT_TRUE(manager->DoorIntersects().empty());
  drawer->GetTransform().SetLocalPosition(Vector3(0.5f, 1.0f, 0.26f));
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(reports.size(), 2u);
}

// Two shelves leave three gaps: below the lower one, between them and above the upper one. The
// middle gap belongs to both shelves, so they hold the same line and the count is 3, not 4.
TEST_F(CupboardManagerTest, StackedShelvesShareOneDimensionLine) {
  Shelf(0.7f);
  Shelf(1.4f);
  manager->ShowMetrics(true);
  area->UpdateInnerObjects();
  ASSERT_EQ(manager->InnerMetrics().size(), 3u);
  const std::vector<PlankObject*> planks = area->PlankObjects();
  EXPECT_EQ(planks[0]->topMetrics, planks[1]->bottomMetrics) << "the gap between them";
  EXPECT_NE(planks[0]->bottomMetrics, planks[1]->topMetrics);
}

TEST_F(CupboardManagerTest, TheCoverFitsAFreeStandingWardrobe) {
  // Configuration 0 switches every part on, so it has to come before the parts are switched off by
  // hand; UpdateWalls then measures what is left.
  manager->ChangeWallsConfiguration(0);
  // Only the body: no base and no side boxes.
  area->BottomSocle()->IsActive(false);
  area->LeftBox()->SetActive(false);
  area->RightBox()->SetActive(false);
  area->SetActiveWall(3, true);
  cover->UpdateWalls(manager);
  EXPECT_NEAR(cover->ceiling->GetLocalPosition().y, 3.0f, kEps);
  // The cover leaves 2 on each side and in front: 2 + 1 + 2 = 5 wide and 2 + 0.6 = 2.6 deep. It
  // runs from z −2 to 0.6, which centres it at −0.7, and the side walls stand at x −2 and 1 + 2 =
  // 3.
  EXPECT_NEAR(cover->floor->GetLocalScale().x, 5.0f, kEps);
  EXPECT_NEAR(cover->floor->GetLocalScale().y, 2.6f, kEps);
  EXPECT_NEAR(cover->floor->GetLocalPosition().z, -0.7f, kEps);
  EXPECT_NEAR(cover->walls[0]->GetLocalPosition().x, -2.0f, kEps);
  EXPECT_NEAR(cover->walls[2]->GetLocalPosition().x, 3.0f, kEps);
  EXPECT_NEAR(cover->walls[0]->GetLocalScale().x, 2.6f, kEps);
  EXPECT_NEAR(cover->walls[0]->GetLocalScale().y, 3.0f, kEps);

  manager->SetHeight(2.8f);  // above 3 − 0.5: the ceiling rises
  area->BottomSocle()->IsActive(false);
  cover->UpdateWalls(manager);
  // At least 0.5 stays free above the wardrobe, so 2.8 + 0.5 = 3.3 replaces the usual 3.
  EXPECT_NEAR(cover->ceiling->GetLocalPosition().y, 3.3f, kEps);

  // A negative ceiling height loses its sign and is written back to the field. With a wardrobe 2
  // high, 4 leaves room enough and is used as it is.
  cover->cellingHeight = -4;
  manager->SetHeight(2.0f);
  area->BottomSocle()->IsActive(false);
  cover->UpdateWalls(manager);
  EXPECT_FLOAT_EQ(cover->cellingHeight, 4.0f);
  EXPECT_NEAR(cover->ceiling->GetLocalPosition().y, 4.0f, kEps);
}

TEST_F(CupboardManagerTest, ABuiltInCoverLiesOnTheWardrobe) {
  manager->ChangeWallsConfiguration(1);
  ASSERT_EQ(cover->walls.size(), 7u);
  // Here the ceiling lies on the wardrobe's top at 2, not at the room's 3, and wall 3 is equally
  // high and stands at the depth of 0.6.
  EXPECT_NEAR(cover->ceiling->GetLocalPosition().y, 2.0f, kEps);
  EXPECT_NEAR(cover->walls[3]->GetLocalScale().y, 2.0f, kEps);
  EXPECT_NEAR(cover->walls[3]->GetLocalPosition().z, 0.6f, kEps);
}

}  // namespace

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

TEST_F(CupboardManagerTest, CornerCoversAreMirrorImages) {
  struct Wall {
    Vector3 position;
    float width, angle;  // angle about y in [0, 360)
  };
  struct Case {
    int config;
    Wall walls[5];
  };
  // The body 1 × 2 × 0.6 with the box on the open side (0.5) and no base; the ceiling at 3.
  const Case cases[] = {
      {2,
       {{{-2, 1.5f, -1}, 2, 270}, {{-1, 1.5f, 0}, 2, 0}, {{0, 1.5f, 0.3f}, 0.6f, 270}, {{1.75f, 1.5f, 0.6f}, 3.5f, 0},
        {{3.5f, 1.5f, -0.7f}, 2.6f, 90}}},
      {3,
       {{{3, 1.5f, -1}, 2, 90}, {{2, 1.5f, 0}, 2, 0}, {{1, 1.5f, 0.3f}, 0.6f, 90}, {{-0.75f, 1.5f, 0.6f}, 3.5f, 0},
        {{-2.5f, 1.5f, -0.7f}, 2.6f, 270}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("configuration " + std::to_string(c.config));
    manager->ChangeWallsConfiguration(c.config);
    ASSERT_EQ(cover->walls.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE("wall " + std::to_string(i));
      const engine::Transform& t = *cover->walls[i].Get();
      EXPECT_NEAR((t.GetLocalPosition() - c.walls[i].position).Magnitude(), 0.0f, 1e-4f);
      EXPECT_NEAR(t.GetLocalScale().x, c.walls[i].width, 1e-4f);
      EXPECT_NEAR(t.GetLocalScale().y, 3.0f, 1e-4f);
      // The angle is worked back from a rotation, so it gets a wider tolerance than the lengths.
      EXPECT_NEAR(t.GetLocalRotation().EulerAngles().y, c.walls[i].angle, 1e-2f);
    }
  }
}

}  // namespace

TEST_F(CupboardManagerTest, AWardrobeBakedFromItsRecordStandsWholeAtItsSizeWithItsDoors) {
  // The new size does not touch the open wardrobe, hence the clearing and creating before anything
  // is measured.
  manager->SetNewCupboardSize(1.6f, 2.4f, 0.6f);
  manager->ClearCupboard();
  manager->CreateCupboard();
  area = manager->GetCupboardArea();
  ASSERT_NE(area, nullptr);
  const engine::Bounds live = area->GetAllBounds();
  auto data = std::static_pointer_cast<Serialization::CupboardAreaData>(manager->Serialize());
  SceneObject* baked = CupboardManager::BakeSerializedCupboardGeometry(*data);
  ASSERT_NE(baked, nullptr);
  const engine::Bounds seen = UtilsObjectBounds::CalculateGlobalBoundsOfObject(baked);
  EXPECT_NEAR(seen.size().x, live.size().x, 0.02f);
  EXPECT_NEAR(seen.size().y, live.size().y, 0.02f);
  EXPECT_NEAR(seen.size().z, live.size().z, 0.05f);
  std::size_t renderers = 0;
  // Inactive children are fetched too, so only renderers active in the hierarchy are added up.
  // More than ten means the bake kept the single parts.
  for (engine::Renderer* r : baked->GetComponentsInChildren<engine::Renderer>(true)) renderers += r->GetSceneObject().ActiveInHierarchy();
  EXPECT_GT(renderers, 10u);
}

// The given size is held to 0.8–4 wide, 1.5–3 high and 0.4–0.9 deep, while zero or a negative
// number means not given and keeps the value held.
TEST_F(CupboardManagerTest, ANewWardrobeTakesTheGivenSizeWithinTheInputRanges) {
  struct Case {
    Vector3 asked, built;  // width, height, depth
  } cases[] = {
      {{1.6f, 2.4f, 0.6f}, {1.6f, 2.4f, 0.6f}},
      {{9, 9, 9}, {4, 3, 0.9f}},          // beyond the ranges: their tops
      {{0.1f, 0.1f, 0.1f}, {0.8f, 1.5f, 0.4f}},  // below: their bottoms
      {{0, -1, 0}, {1, 2, 0.6f}},          // none given: the size held before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked.x);
    // SetNewCupboardSize overwrites these fields, so each case starts again from the same size;
    // the last one depends on it.
    manager->width = 1;
    manager->height = 2;
    manager->length = 0.6f;
    manager->SetNewCupboardSize(c.asked.x, c.asked.y, c.asked.z);
    EXPECT_NEAR(manager->width, c.built.x, kEps);
    EXPECT_NEAR(manager->height, c.built.y, kEps);
    EXPECT_NEAR(manager->length, c.built.z, kEps);
    EXPECT_NEAR(area->GetAllBounds().size().y, 2, 0.2f) << "the open wardrobe keeps its size";
  }
  manager->ClearCupboard();
  manager->SetNewCupboardSize(1.6f, 2.4f, 0.6f);
  manager->CreateCupboard();
  EXPECT_NEAR(manager->GetCupboardArea()->Bounds().size().x, 1.6f, 0.01f);
}

}  // namespace constructors_cupboard_cupboard_manager_test_file

// The furniture module: the carcass between tabletop and legs, the five shell planks, shelves and
// partitions stretched between their neighbours by sweeps, rows of boxes with their facades, the
// create events and their guard, the ray-plane tests, containers that refuse or mirror, facade
// shares and box links, handles held on their facades, the record (with a broken one), the open
// animations and the changeable-part groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMInnerObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleAnimationCreator.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModulePrefabs.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/math/Ray.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/AnimationTarget.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"
#include "scene/placement/IObjectMetrics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

// This file's own names, apart from the other files compiled in its unit.
namespace constructors_modules_furniture_module_test_file {

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Module;
using engine::Bounds;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
using Align = FMInnerObject::ObjectAligment;

// Both numbers go to the module's Init, and kPlanks is handed to the back plank's creator as well,
// so the two calls have to agree.
constexpr int kPlanks = 22, kBounds = 23;
// A tolerance of 2 mm, which would hide the 1 mm that a facade keeps in front of the carcass.
// Checks of that gap therefore use 1e-4 instead.
constexpr float kEps = 2e-3f;

SceneObject* Cube() { return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube); }

// googletest builds a new fixture for every test, so no module, plank or facade is carried from
// one test to the next.
class ModuleTest : public ::testing::Test {
 protected:
  // A module of 0.85 × 0.6 × 0.8 on a transform at the origin: after the resize its carcass is
  // 0.72 high (the tabletop takes 0.03 and the legs 0.1).
  FurnitureModuleArea* MakeArea(bool resize = true, float shell = 0.05f) {
    SceneObject* go = SceneObject::Create("FMArea");
    auto* area = go->AddComponent<FurnitureModuleArea>();
    // The order is height, depth, width, and SetSize takes the same order. Sizes read back as
    // vectors are width, height, depth: 0.8, 0.72, 0.6.
    area->Init(0.85f, 0.6f, 0.8f, kPlanks, kBounds, &go->GetTransform(), nullptr);
    area->Shell()->SetThickness(shell, true);
    // Without this call the carcass keeps the full 0.85, since it is the resize that takes off the
    // tabletop and the legs.
    if (resize) area->SetSize(0.85f, 0.6f, 0.8f);
    return area;
  }
  // Sets the wished place on the transform and nothing more. The plank gets its stretched size and
  // final place from a later UpdateInnerObjects, so tests that read bounds call that first.
  static FMPlank* Plank(FurnitureModuleArea& area, const Vector3& at, Align align, float t = 0.018f) {
    auto* p = dynamic_cast<FMPlank*>(area.CreateNewPlankObject(t, Cube(), static_cast<int>(align)));
    p->GetTransform().SetLocalPosition(at);
    return p;
  }
  // Unlike Plank, this places the facade at once through InternalPlace, so its bounds can be read
  // straight away. The given z is not kept: the facade ends up in front of the carcass whatever
  // depth is asked for.
  static FMFacadeObject* Facade(FurnitureModuleArea& area, const Vector3& at, float w, float h,
                                FacadeType type = FacadeType::Custom) {
    auto* f = dynamic_cast<FMFacadeObject*>(area.CreateNewFacadeObject(0.016f, w, h, nullptr, static_cast<int>(type)));
    f->InternalPlace(at, false);
    return f;
  }
  // The assertions read these bounds in carcass coordinates: x from 0 (left) to 0.8, y from 0
  // (bottom) to 0.72, z from 0 (front) to 0.6 (back). Facades therefore lie at negative z.
  static Bounds Local(const BoxObject& o) { return o.RoomLocalBounds(); }

  // As a member of the base fixture, the world exists before the constructor of a derived fixture
  // runs, and that constructor already creates scene objects.
  engine::World world;
};

/* CARCASS */

TEST_F(ModuleTest, TheCarcassGetsWhatTabletopAndLegsLeaveOfTheModuleHeight) {
  FurnitureModuleArea* area = MakeArea(false);
  EXPECT_NEAR(area->Height(), 0.85f, 1e-5f) << "at construction the full height is the carcass's";
  std::vector<Vector3> reported;
  // Subscribed after Init, so the single expected report can come from nothing but the SetSize
  // below.
  area->onSizeChanged.Add([&](const Vector3& s) { reported.push_back(s); });
  // The numbers are those given to Init, yet the height changes: 0.85 - 0.03 - 0.1 = 0.72. An
  // early return on equal arguments would break this.
  area->SetSize(0.85f, 0.6f, 0.8f);
  EXPECT_NEAR(area->Height(), 0.72f, 1e-5f);
  ASSERT_EQ(reported.size(), 1u);
  ExpectNear(reported[0], Vector3(0.8f, 0.72f, 0.6f));
  // The whole module reaches below its own origin: the legs go down to -0.1 and the tabletop ends
  // at 0.72 + 0.03 = 0.75.
  const Bounds all = area->AreaBounds();
  EXPECT_NEAR(all.min().y, -0.1f, 1e-5f);
  EXPECT_NEAR(all.max().y, 0.75f, 1e-5f);

  // A hidden tabletop is still subtracted, and the bounds then end at the carcass top.
  area->Tabletop()->IsActive(false);
  // The subtraction starts from the height passed in, not from the current one. A second resize to
  // 0.85 therefore gives 0.72 again and not 0.59.
  area->SetSize(0.85f, 0.6f, 0.8f);
  EXPECT_NEAR(area->Height(), 0.72f, 1e-5f);
  EXPECT_NEAR(area->AreaBounds().max().y, 0.72f, 1e-5f);

  // Never below 0.1 m: the module then ends taller than asked.
  area->SetSize(0.05f, 0.02f, 0.01f);
  // The height alone would come out negative, 0.05 - 0.13 = -0.08. The limit applies to width and
  // depth too, so 0.01 and 0.02 also become 0.1.
  ExpectNear(area->Bounds().size(), Vector3(0.1f, 0.1f, 0.1f));
}

TEST_F(ModuleTest, TheTabletopOverhangsGrowItOnTheirSides) {
  FurnitureModuleArea* area = MakeArea();
  auto* top = area->Tabletop();
  // Forward is towards negative z. The top then spans x from -0.1 to 0.8 and z from -0.05 to 0.6,
  // which gives the size 0.9 by 0.65 and the centre 0.35, 0.275. Its middle height is 0.72 + 0.03
  // / 2 = 0.735.
  top->SetLeftOverhang(0.1f);
  top->SetForwardOverhang(0.05f);
  top->SetBackOverhang(0);
  BoundedScale* bs = top->Sizing();
  ASSERT_NE(bs, nullptr);
  ExpectNear(bs->GetTransform().GetLocalScale(), Vector3(0.9f, 0.03f, 0.65f));
  ExpectNear(bs->GetTransform().GetLocalPosition(), Vector3(0.35f, 0.735f, 0.275f));
  EXPECT_NEAR(top->Square(), 0.9f * 0.65f, 1e-5f);
}

TEST_F(ModuleTest, AMissingPartTemplateIsLoggedAndACubeStandsIn) {
  // The capture has to exist before the module is made, because the messages are logged while Init
  // builds the shell and the tabletop.
  testing_support::LogCapture log;
  FurnitureModulePrefabs::Clear();
  FurnitureModuleArea* area = MakeArea(false);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Prefab not found Plank"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Prefab not found Tabletop"));
  for (FMInnerObject* p : area->Shell()->AllObjects()) {
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->SkinTrs(), nullptr);
  }
  // A registered template is used instead.
  SceneObject* plank = Cube();
  plank->SetName("PlankModel");
  FurnitureModulePrefabs::Register("Plank", plank);
  SceneObject* copy = FurnitureModulePrefabs::GetAndInstantiatePrefab("Plank");
  ASSERT_NE(copy, nullptr);
  // The registered object stays a template. Handing it out itself would let one plank's changes
  // reach the next plank made from it.
  EXPECT_NE(copy, plank);
  // The templates are reached through static calls and not through the world, so the entry is
  // removed before this test's world and the plank in it go away.
  FurnitureModulePrefabs::Clear();
}

/* SHELL */

TEST_F(ModuleTest, TheShellClosesTheCarcassAndStaysOutOfTheObjectList) {
  FurnitureModuleArea* area = MakeArea();
  EXPECT_TRUE(area->InnerObjects().empty());
  EXPECT_TRUE(area->PlankObjects().empty());
  FurnitureModuleArea::FMShell* shell = area->Shell();
  // With planks of 0.05 the free space inside the shell is x 0.05 to 0.75, y 0.05 to 0.67 and z 0
  // to 0.55, the front being open. Later tests take their expected ends from these numbers.
  const Bounds left = Local(*shell->LeftPlank()), right = Local(*shell->RightPlank());
  const Bounds top = Local(*shell->TopPlank()), back = Local(*shell->BackPlank());
  EXPECT_NEAR(left.min().x, 0, kEps);
  EXPECT_NEAR(left.size().x, 0.05f, kEps);
  EXPECT_NEAR(right.max().x, 0.8f, kEps);
  EXPECT_NEAR(top.max().y, 0.72f, kEps);
  EXPECT_NEAR(top.size().y, 0.05f, kEps);
  EXPECT_NEAR(back.max().z, 0.6f, kEps);
  EXPECT_NEAR(back.size().z, 0.05f, kEps);

  // A plank switched off stays hidden through every update and is saved so.
  shell->LeftPlank()->SetActive(false);
  // Both the shell's own update and a resize of the module lay the planks out again, and neither
  // may show a plank that was switched off.
  shell->Update();
  area->SetSize(0.85f, 0.6f, 0.8f);
  EXPECT_FALSE(shell->LeftPlank()->GetSceneObject().ActiveSelf());
  std::vector<Serialization::FMShellPlankData> saved = shell->Serialize();
  ASSERT_EQ(saved.size(), 5u);
  // The saved order matters to old records: index 2 is the left plank and index 4, the last, is
  // the back plank.
  EXPECT_FALSE(saved[2].bActive);
  EXPECT_TRUE(saved[4].bActive);
  EXPECT_NEAR(saved[4].thickness, 0.05f, 1e-5f);

  // Four entries restore the side planks only; none change nothing.
  std::vector<Serialization::FMShellPlankData> four(4, Serialization::FMShellPlankData{});
  for (auto& p : four) p.thickness = 0.02f, p.bActive = true;
  // The list has no index 4, so the back plank keeps its 0.05 while the others take 0.02. Entry 2
  // is active, which brings the left plank back.
  shell->Deserialize(four);
  EXPECT_TRUE(shell->LeftPlank()->Active());
  // Height() of a plank is its thickness, whichever way the plank lies. The top plank's extent
  // along y and the back plank's extent along z are both read this way.
  EXPECT_NEAR(shell->TopPlank()->Height(), 0.02f, 1e-5f);
  EXPECT_NEAR(shell->BackPlank()->Height(), 0.05f, 1e-5f);
  shell->Deserialize({});
  EXPECT_NEAR(shell->TopPlank()->Height(), 0.02f, 1e-5f);
}

/* SHELVES AND PARTITIONS */

TEST_F(ModuleTest, ShelvesAndPartitionsStretchBetweenTheirNeighbours) {
  FurnitureModuleArea* area = MakeArea();
  // With 0.018 of thickness round x = 0.4 the partition's faces are at 0.391 and 0.409. The first
  // is where the shelf below has to end.
  FMPlank* partition = Plank(*area, Vector3(0.4f, 0.3f, 0.3f), Align::Vertical);
  // The shelf's point is left of the partition, so its sweep to the right meets the partition and
  // not the right shell plank. It never crosses x = 0.4, and the partition keeps its full height.
  FMPlank* shelf = Plank(*area, Vector3(0.2f, 0.3f, 0.3f), Align::Horizontal);
  area->UpdateInnerObjects();
  // The partition: from the bottom plank to the top plank, from the front face to the back plank.
  const Bounds p = Local(*partition);
  EXPECT_NEAR(p.min().y, 0.05f, kEps);
  EXPECT_NEAR(p.max().y, 0.67f, kEps);
  EXPECT_NEAR(p.size().x, 0.018f, kEps);
  EXPECT_NEAR(p.min().z, 0, kEps);
  EXPECT_NEAR(p.max().z, 0.55f, kEps);
  // The shelf: from the left plank to the partition.
  const Bounds s = Local(*shelf);
  EXPECT_NEAR(s.min().x, 0.05f, kEps);
  EXPECT_NEAR(s.max().x, 0.4f - 0.009f, kEps);
  EXPECT_NEAR(s.center.y, 0.3f, kEps);
  EXPECT_NEAR(s.size().y, 0.018f, kEps);

  // A fixed depth keeps its length and centres in the container's depth.
  shelf->SetLength(0.3f);
  EXPECT_FALSE(shelf->AutoScaleDepth());
  area->UpdateInnerObjects();
  EXPECT_NEAR(Local(*shelf).size().z, 0.3f, kEps);
  // The centre is half of the full depth, 0.6 / 2, and not half of the free 0.55 in front of the
  // back plank. The shelf then runs from z 0.15 to 0.45.
  EXPECT_NEAR(Local(*shelf).center.z, 0.3f, kEps);

  // Outside the carcass or switched off: not placed, left hidden.
  FMPlank* outside = Plank(*area, Vector3(2, 0.3f, 0.3f), Align::Horizontal);
  // Taken before the update, so an unchanged size shows that the object was passed over and not
  // swept and then hidden.
  const Vector3 size = outside->Size();
  shelf->SetActive(false);
  area->UpdateInnerObjects();
  EXPECT_FALSE(outside->GetSceneObject().ActiveSelf());
  EXPECT_EQ(outside->Size(), size);
  EXPECT_FALSE(shelf->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(partition->GetSceneObject().ActiveSelf());
}

TEST_F(ModuleTest, AShelfIsNotDroppedOntoAnotherPlank) {
  FurnitureModuleArea* area = MakeArea();
  FMPlank* shelf = Plank(*area, Vector3(0.4f, 0.3f, 0.3f), Align::Horizontal);
  area->UpdateInnerObjects();
  FMPlank* other = Plank(*area, Vector3(0.4f, 0.5f, 0.3f), Align::Horizontal);
  area->UpdateInnerObjects();
  // Read after the update, since the update itself may shift the plank. The refused drop must
  // return to this place and not to the one first asked for.
  const Vector3 before = other->LPos();
  // The heights differ by 5 mm, less than the 1 cm limit. The next drop, at 0.4, is 10 cm away and
  // is accepted.
  other->UserPlace(Vector3(0.4f, 0.305f, 0.3f));  // within 1 cm of the first shelf
  ExpectNear(other->LPos(), before);
  other->UserPlace(Vector3(0.4f, 0.4f, 0.3f));
  EXPECT_NEAR(other->LPos().y, 0.4f, kEps);
  EXPECT_TRUE(shelf->GetSceneObject().ActiveSelf());
}

TEST_F(ModuleTest, TheLargestComponentNamesTheSweepAxis) {
  struct Case {
    Vector3 dir;
    int axis;
  };
  // Signs are ignored, so -3 beats 0 and -2 beats 1. On a tie the earlier axis wins: (1, 1, 0)
  // gives x, and (0, -3, 3) gives y.
  for (const Case& c : {Case{{0.2f, 0.9f, 0.5f}, 1}, Case{{1, 1, 0}, 0}, Case{{0, -3, 3}, 1}, Case{{0, 0, -0.1f}, 2},
                        Case{{-2, 1, 1}, 0}})
    EXPECT_EQ(FMInnerObject::GetMaxCompID(c.dir), c.axis) << c.dir.x << " " << c.dir.y << " " << c.dir.z;
}

TEST_F(ModuleTest, ObjectsArePlacedInPriorityOrder) {
  FurnitureModuleArea* area = MakeArea();
  struct Case {
    BoxObject* object;
    int priority;
  };
  // Later objects read the results of earlier ones. Facades (100) come after the boxes they front
  // (0), and handles (101) come after the facades that carry them. A new kind needs a number that
  // keeps it behind whatever it measures itself against.
  const Case cases[] = {
      {area->CreateNewPlankObject(0.018f, Cube(), 0), 0},
      {area->CreateNewMultiPlanksObject(nullptr, 0), 0},
      {area->CreateNewBackPlankObject(0.01f, 1, 1, kPlanks), 1},
      {area->CreateNewAttachedObject(0.05f, 0.05f, 0.05f, Cube(), 0), 2},
      {area->CreateNewDoorPlankObject(0.018f, 0.3f, 0.5f), 100},
      {area->CreateNewFacadeObject(0.016f, 0.3f, 0.5f, nullptr, 0), 100},
      {area->CreateNewHandleObject(0.02f, 0.02f, 0.1f, nullptr, false), 101},
  };
  for (const Case& c : cases) EXPECT_EQ(dynamic_cast<FMInnerObject*>(c.object)->AreaUpdatePriority(), c.priority);

  // A facade created before the box it fronts still takes the box's place: boxes go first.
  auto* facade = dynamic_cast<FMFacadeObject*>(area->CreateNewFacadeObject(0.016f, 0.3f, 0.2f, nullptr, 3));
  FMMultiPlanksObject* box = area->CreateMultiPlanks(nullptr, Align::Horizontal);
  // Only the box is given a place. The facade takes its x and y through the link, and the check
  // compares with the box's own position because the update may have moved the box too.
  box->GetTransform().SetLocalPosition(Vector3(0.4f, 0.15f, 0.3f));
  box->SetLinkedFacade(facade);
  area->UpdateInnerObjects();
  EXPECT_NEAR(facade->LPos().x, box->LPos().x, kEps);
  EXPECT_NEAR(facade->LPos().y, box->LPos().y, kEps);
}

/* METRICS AND GIZMOS */

class Lines : public IWallDistancesMetrics {
 public:
  bool active = false;
  // Keeps the last segments handed over, so the test can read distances without any drawing.
  BoxArea::WallSegments drawn;
  void SetActive(bool a) override { active = a; }
  void RecalculateMetrics(const BoxArea::WallSegments& s, engine::Transform*) override { drawn = s; }
  void RecalculateTextOnCamera() override {}
  void DestroyMetrics() override {}
};

class LinesFactory : public IObjectMetricsFactory {
 public:
  std::vector<std::shared_ptr<Lines>> made;
  std::shared_ptr<IBoundsMetrics> CreateBoundsMetrics(engine::Transform*, const engine::Bounds&, RoomObject*,
                                                      bool) override {
    // No bounds metrics are supplied here, and the objects have to work without them.
    return nullptr;
  }
  std::shared_ptr<IWallDistancesMetrics> CreateWallDistancesMetrics(engine::Transform*, const engine::Color&) override {
    // emplace_back returns the stored pointer, so the factory and the object that asked for the
    // lines share one instance.
    return made.emplace_back(std::make_shared<Lines>());
  }
  engine::Color DefaultWallDistancesColor() const override { return {1, 1, 0, 1}; }
};

TEST_F(ModuleTest, ASelectedShelfShowsItsDistancesUpDownLeftAndRight) {
  LinesFactory factory;
  // The factory must be set before the module and its planks are made, since the lines are
  // expected to exist by the time it is withdrawn below.
  Provider<IObjectMetricsFactory>::Set([&]() -> IObjectMetricsFactory* { return &factory; });
  FurnitureModuleArea* area = MakeArea();
  FMPlank* shelf = Plank(*area, Vector3(0.3f, 0.3f, 0.3f), Align::Horizontal);
  Plank(*area, Vector3(0.6f, 0.3f, 0.3f), Align::Vertical);
  area->UpdateInnerObjects();
  // Withdrawn before the first ASSERT. A failing ASSERT returns from the test at once, and the
  // provider would be left pointing at a factory on a dead stack frame.
  Provider<IObjectMetricsFactory>::Set({});
  auto lines = std::dynamic_pointer_cast<Lines>(shelf->wallsMetrics);
  ASSERT_NE(lines, nullptr);
  // Selecting the shelf both computes the segments and shows them, so drawn is empty until this
  // call.
  shelf->OnChangeSelection(true);
  EXPECT_TRUE(lines->active);
  const BoxArea::WallSegments& s = lines->drawn;
  EXPECT_TRUE(s.top.isActive);
  // Distances run from face to face. The shelf's faces are at 0.3 ± 0.009, so 0.361 is left up to
  // the top plank at 0.67 and 0.241 down to the bottom plank at 0.05.
  EXPECT_NEAR(s.top.Distance(), 0.67f - 0.309f, kEps);
  EXPECT_TRUE(s.bottom.isActive);
  EXPECT_NEAR(s.bottom.Distance(), 0.291f - 0.05f, kEps);
  EXPECT_FALSE(s.left.isActive) << "touching the left plank: under 1 cm";
  EXPECT_FALSE(s.right.isActive) << "touching the partition";
  EXPECT_FALSE(s.forward.isActive);
  EXPECT_FALSE(s.back.isActive);
  shelf->OnChangeSelection(false);
  EXPECT_FALSE(lines->active);
}

TEST_F(ModuleTest, GizmosMoveAndResizeAnObjectAndPlaceTheModuleAgain) {
  auto* handles = SceneObject::Create("Handles")->AddComponent<HandlesManager>();
  // The manager gets a move gizmo and an axis gizmo but no plain scale gizmo. The last call of the
  // test depends on that gap.
  handles->moveHandle = SceneObject::Create("move")->AddComponent<MoveGizmo>();
  handles->axisScaleHandle = SceneObject::Create("axis scale")->AddComponent<AxisScaleGizmo>();
  FurnitureModuleArea* area = MakeArea();
  FMPlank* shelf = Plank(*area, Vector3(0.4f, 0.3f, 0.3f), Align::Horizontal);
  // This partition's point is above the shelf, and the shelf crosses x = 0.4. Its downward sweep
  // therefore stops at the shelf's upper face, 0.3 + 0.009, and not at the bottom plank.
  FMPlank* partition = Plank(*area, Vector3(0.4f, 0.5f, 0.3f), Align::Vertical);
  area->UpdateInnerObjects();
  EXPECT_NEAR(Local(*partition).min().y, 0.309f, kEps) << "the partition stands on the shelf";

  shelf->ShowHandle(HandlesManager::HandleType::Move);
  MoveGizmo* move = handles->moveHandle.Get();
  // The callback is bound by ShowHandle, so it has to be checked before it is called. Calling an
  // empty std::function would throw.
  ASSERT_TRUE(move->onMoved);
  // A horizontal shelf may be moved along y alone. Its extents along the other two axes come from
  // the sweeps.
  EXPECT_EQ(move->shownAxes, (std::array<bool, 3>{false, true, false}));
  // The gizmo reports a point in world space and the object turns it into the module's frame. One
  // callback also places the module again, so the partition's foot moves from 0.309 to 0.459.
  move->onMoved(area->Trs()->TransformPoint(Vector3(0.4f, 0.45f, 0.3f)));
  EXPECT_NEAR(shelf->LPos().y, 0.45f, kEps);
  EXPECT_NEAR(Local(*partition).min().y, 0.459f, kEps) << "and follows it up";
  ExpectNear(move->GetTransform().GetPosition(), shelf->GetTransform().GetPosition());

  partition->ShowHandle(HandlesManager::HandleType::AxisScale);
  AxisScaleGizmo* scale = handles->axisScaleHandle.Get();
  ASSERT_TRUE(scale->onScaleChanged);
  const float thickness = partition->Height();
  // The vector is a change and not a new size: 0.02 is added to the thickness of 0.018, giving
  // 0.038.
  scale->onScaleChanged(Vector3(0, 0.02f, 0));
  EXPECT_NEAR(partition->Height(), thickness + 0.02f, 1e-4f);
  // No scale gizmo in this scene: nothing is bound.
  shelf->ShowHandle(HandlesManager::HandleType::Scale);
}

/* BOXES WITH FACADES */

TEST_F(ModuleTest, ARowOfBoxesSplitsTheCarcassBetweenTheShellPlanks) {
  FurnitureModuleArea* area = MakeArea(true, 0.018f);
  // Zero boxes must return before the free height is divided by the count.
  area->AddBoxesWithFacade(0, nullptr, nullptr, Align::Horizontal);
  EXPECT_TRUE(area->InnerObjects().empty());

  area->AddBoxesWithFacade(3, nullptr, nullptr, Align::Horizontal);
  // The object list holds the facades as well, so the boxes are filtered out of it. They come in
  // creation order, from the top down.
  std::vector<FMMultiPlanksObject*> boxes;
  for (FMInnerObject* o : area->InnerObjects())
    if (auto* b = dynamic_cast<FMMultiPlanksObject*>(o)) boxes.push_back(b);
  ASSERT_EQ(boxes.size(), 3u);
  // Free height between the shell planks is 0.72 - 2 · 0.018 = 0.684, or 0.228 for each of three
  // boxes. The first centre is half a step below the top plank, 0.702 - 0.114 = 0.588, and the
  // others follow at 0.360 and 0.132.
  const float below = 0.72f - 0.018f;
  const float centres[] = {below - 0.114f, below - 0.342f, below - 0.570f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(boxes[i]->LPos().y, centres[i], kEps) << i;
    // The box's height is a quarter of the carcass, 0.18, whatever its step is. With a step of
    // 0.228 this leaves 0.048 between neighbouring boxes.
    EXPECT_NEAR(boxes[i]->Height(), 0.72f * 0.25f, kEps);
    FMFacadeObject* f = boxes[i]->LinkedFacade();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LinkedBox(), boxes[i]);
    EXPECT_EQ(f->GetFacadeType(), FacadeType::BoxHight);
    // A share of zero means that no share is set, so the facade's size comes from its box and not
    // from a part of the carcass width.
    EXPECT_EQ(f->WidthPercent(), 0);
    // The front: the box's depth across, its height up, 1 mm in front of the carcass.
    EXPECT_NEAR(f->Width(), boxes[i]->Length(), kEps);
    EXPECT_NEAR(f->Height(), boxes[i]->Height(), kEps);
    EXPECT_NEAR(Local(*f).max().z, -0.001f, 1e-4f);
    EXPECT_NEAR(f->LPos().y, boxes[i]->LPos().y, kEps);
  }

  // Without the top plank the first box starts at the carcass top.
  FurnitureModuleArea* open = MakeArea(true, 0.018f);
  open->Shell()->TopPlank()->SetActive(false);
  open->Shell()->Update();
  open->AddBoxesWithFacade(3, nullptr, nullptr, Align::Horizontal);
  // Now 0.72 - 0.018 = 0.702 is free and half a step is 0.702 / 6 = 0.117, so the centre is at
  // 0.603 instead of 0.588. Index 0 is the box because it is listed before its facade.
  EXPECT_NEAR(open->InnerObjects()[0]->LPos().y, 0.72f - (0.72f - 0.018f) / 6, kEps);
}

TEST_F(ModuleTest, AVerticalBoxTurnsItsFacade) {
  FurnitureModuleArea* area = MakeArea();
  FMMultiPlanksObject* box = area->CreateNewBoxWithFacade(nullptr, nullptr, Align::Vertical, 0.012f);
  area->UpdateInnerObjects();
  FMFacadeObject* f = box->LinkedFacade();
  ASSERT_NE(f, nullptr);
  // For a horizontal box the facade's width is the box's length and its height the box's height.
  // Here the two change places, and the facade's height is also capped at the carcass height.
  EXPECT_NEAR(f->Width(), box->Height(), kEps);
  EXPECT_NEAR(f->Height(), std::min(box->Length(), area->Height()), kEps);
}

/* EVENTS */

TEST_F(ModuleTest, EachCreateOperationRaisesItsEvents) {
  FurnitureModuleArea* area = MakeArea();
  std::vector<std::string> seen;
  // Starts at a value that differs from Custom, so the last check can pass only if the handler
  // really ran and read the type.
  FacadeType typeSeenByAnimation = FacadeType::Bottom;
  area->onAddInnerObjectWithAnimation.Add([&](FMInnerObject* o) {
    seen.push_back("anim");
    if (auto* f = dynamic_cast<FMFacadeObject*>(o)) typeSeenByAnimation = f->GetFacadeType();
  });
  area->onAddInnerObject.Add([&](FMInnerObject*) { seen.push_back("add"); });
  struct Case {
    std::string name;
    std::function<void()> create;
    std::vector<std::string> events;
  };
  // The animation event comes before the add event. Fronts of boxes skip it, since a drawer
  // carries its front along and needs one movement for both. An attached fitting raises neither
  // event.
  const std::vector<Case> cases = {
      {"top facade", [&] { area->CreateNewFacadeObject(0.016f, 0.3f, 0.3f, nullptr, 1); }, {"anim", "add"}},
      {"box facade", [&] { area->CreateNewFacadeObject(0.016f, 0.3f, 0.3f, nullptr, 3); }, {"add"}},
      {"low box facade", [&] { area->CreateNewFacadeObject(0.016f, 0.3f, 0.3f, nullptr, 4); }, {"add"}},
      {"box", [&] { area->CreateNewMultiPlanksObject(nullptr, 0); }, {"anim", "add"}},
      {"plank", [&] { area->CreateNewPlankObject(0.018f, Cube(), 0); }, {"add"}},
      {"handle", [&] { area->CreateNewHandleObject(0.02f, 0.02f, 0.1f, nullptr, true); }, {"add"}},
      {"door plank", [&] { area->CreateNewDoorPlankObject(0.018f, 0.3f, 0.5f); }, {"add"}},
      {"fitting", [&] { area->CreateNewAttachedObject(0.05f, 0.05f, 0.05f, Cube(), 0); }, {}},
  };
  for (const Case& c : cases) {
    // Cleared before each create, so a stray second event from the same call would show up in the
    // comparison.
    seen.clear();
    c.create();
    EXPECT_EQ(seen, c.events) << c.name;
  }
  // Type 1 is asked for, but the handler still reads the initial Custom. A handler of this event
  // cannot choose its animation by facade type.
  area->CreateNewFacadeObject(0.016f, 0.3f, 0.3f, nullptr, 1);
  EXPECT_EQ(typeSeenByAnimation, FacadeType::Custom) << "the animation event comes before the type is stored";
}

TEST_F(ModuleTest, AThrowingHandlerIsLoggedAndEndsThatRaiseOnly) {
  FurnitureModuleArea* area = MakeArea();
  testing_support::LogCapture log;
  int later = 0;
  area->onAddInnerObject.Add([](FMInnerObject*) { throw std::runtime_error("handler broke"); });
  // Handlers run in the order they were added, so this one comes after the throw and is skipped.
  // The count must stay zero.
  area->onAddInnerObject.Add([&](FMInnerObject*) { ++later; });
  BoxObject* plank = area->CreateNewPlankObject(0.018f, Cube(), 0);
  ASSERT_NE(plank, nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "handler broke"));
  EXPECT_EQ(later, 0);
  // The plank is listed before the event is raised. A failing handler therefore neither loses the
  // object nor keeps the caller from getting its pointer.
  ASSERT_EQ(area->InnerObjects().size(), 1u);
  EXPECT_EQ(area->InnerObjects()[0], plank);
}

/* RAY AND PLANES */

TEST_F(ModuleTest, RaysMeetTheFrontAndMiddlePlanesInTheModuleFrame) {
  SceneObject* holder = SceneObject::Create("Room object");
  holder->GetTransform().SetPosition(Vector3(3, 0, 1));
  holder->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
  FurnitureModuleArea* area = MakeArea();
  // Passing false keeps the local pose, so the module takes on the holder's shift and turn. A
  // module point (x, y, z) is then at (3 - x, y, 1 - z) in the world.
  area->Trs()->SetParent(&holder->GetTransform(), false);
  const engine::Transform& t = *area->Trs();
  // In the world this ray starts at (2.6, 0.36, 3) and runs towards negative z. The hits below are
  // nevertheless expected in module coordinates, where the front is z = 0 and the middle plane is
  // half the depth, 0.3.
  const engine::Ray ray(t.TransformPoint(Vector3(0.4f, 0.36f, -2)), t.TransformDirection(Vector3(0, 0, 1)));
  Vector3 p;
  ASSERT_TRUE(area->FwdPlaneRaycast(ray, p));
  ExpectNear(p, Vector3(0.4f, 0.36f, 0));
  ASSERT_TRUE(area->MiddlePlaneRaycast(ray, p));
  ExpectNear(p, Vector3(0.4f, 0.36f, 0.3f));

  // Parallel to the front face, or pointing away from it: false and the point zero.
  const engine::Ray parallel(t.TransformPoint(Vector3(0, 0.3f, -1)), t.TransformDirection(Vector3(1, 0, 0)));
  const engine::Ray away(t.TransformPoint(Vector3(0.4f, 0.3f, -1)), t.TransformDirection(Vector3(0, 0, -1)));
  for (const engine::Ray& r : {parallel, away}) {
    // Reset to a value that no plane gives, so a zero afterwards shows that the failed test wrote
    // the point and did not leave it alone.
    p = Vector3(5, 5, 5);
    EXPECT_FALSE(area->FwdPlaneRaycast(r, p));
    EXPECT_EQ(p, Vector3::Zero());
    EXPECT_FALSE(area->MiddlePlaneRaycast(r, p));
  }
}

/* CONTAINERS */

// A container of its own, to stand in for the area.
class OtherContainer : public engine::Component, public IFurnitureBoundContainer {
 public:
  // Switched off, the container turns down every object, which is the failure that
  // ReplaceParentContainer has to survive.
  bool accept = true;
  // A value of -1 stands for a mirrored container. The objects inside read it when their skin is
  // scaled.
  float sign = 1;
  // The same centre and size as the carcass after its resize, so a plank's place stays within
  // bounds when it changes container.
  engine::Bounds box{Vector3(0.4f, 0.36f, 0.3f), Vector3(0.8f, 0.72f, 0.6f)};
  std::vector<FMInnerObject*> in;
  std::vector<FMInnerObject*> InBoundObjects() const override { return in; }
  const engine::Bounds& Bounds() const override { return box; }
  float Sign() const override { return sign; }
  BoxArea::WallDistances GetWallDistances(const Vector3&) const override { return {}; }
  bool AddInBoundObject(FMInnerObject* o) override {
    if (!accept) return false;
    in.push_back(o);
    return true;
  }
  // std::erase returns how many entries it removed, so an object that was not held gives false.
  bool RemoveInBoundObject(FMInnerObject* o) override { return std::erase(in, o) > 0; }
};

TEST_F(ModuleTest, AContainerThatRefusesLeavesTheObjectInItsOldOne) {
  FurnitureModuleArea* area = MakeArea();
  FMPlank* shelf = Plank(*area, Vector3(0.4f, 0.3f, 0.3f), Align::Horizontal);
  // The shelf has only a transform position so far. This call finds the container around that
  // point, and without it there would be no old container to fall back to.
  shelf->SearchParentContainer(shelf->LPos());
  ASSERT_EQ(shelf->ParentContainer(), area);
  auto* other = SceneObject::Create("Other")->AddComponent<OtherContainer>();
  other->accept = false;
  // Written out instead of EXPECT_THROW because the message is compared as well. ADD_FAILURE is
  // reached when nothing is thrown.
  try {
    shelf->ReplaceParentContainer(other);
    ADD_FAILURE() << "a refusal is an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Fail to add FurnitureModuleInnerObject, already added");
  }
  EXPECT_EQ(shelf->ParentContainer(), area);
  // InBoundObjects returns a copy. It is kept in a variable so that begin and end belong to the
  // same vector; two separate calls would give iterators of two different ones.
  const std::vector<FMInnerObject*> in = area->InBoundObjects();
  EXPECT_NE(std::find(in.begin(), in.end(), shelf), in.end()) << "the old container still holds it";

  // After a refusal the move can be tried again. This time the shelf must be in the new container
  // exactly once and gone from the old one, never in both.
  other->accept = true;
  shelf->ReplaceParentContainer(other);
  EXPECT_EQ(shelf->ParentContainer(), other);
  EXPECT_EQ(other->in.size(), 1u);
  const std::vector<FMInnerObject*> left = area->InBoundObjects();
  EXPECT_EQ(std::find(left.begin(), left.end(), shelf), left.end());
}

TEST_F(ModuleTest, AMirroredContainerMirrorsTheSkinOnceWhateverTheResizes) {
  FurnitureModuleArea* area = MakeArea();
  FMPlank* shelf = Plank(*area, Vector3(0.4f, 0.3f, 0.3f), Align::Horizontal);
  auto* mirrored = SceneObject::Create("Mirrored")->AddComponent<OtherContainer>();
  mirrored->sign = -1;
  shelf->ReplaceParentContainer(mirrored);
  // Several resizes in a row matter here. If each multiplied the existing scale by the container's
  // sign, the second would turn the skin back to positive.
  for (float w : {0.3f, 0.5f, 0.4f}) {
    shelf->SetScale(0.018f, 0.5f, w);
    EXPECT_LT(shelf->SkinTrs()->GetLocalScale().x, 0) << w;
  }
  mirrored->sign = 1;
  // The sign is read again at every resize, so a container that stops being mirrored needs no new
  // ReplaceParentContainer.
  shelf->SetScale(0.018f, 0.5f, 0.3f);
  EXPECT_GT(shelf->SkinTrs()->GetLocalScale().x, 0);
}

/* FACADES */

TEST_F(ModuleTest, FacadeSharesFillTheGapOrKeepTheirSizeInsideIt) {
  FurnitureModuleArea* area = MakeArea();
  // This neighbour covers x from 0 to 0.2 and the next one from 0.6 to 0.8, which leaves a gap of
  // 0.4 for the third.
  Facade(*area, Vector3(0.1f, 0.36f, 0.3f), 0.2f, 0.4f);
  Facade(*area, Vector3(0.7f, 0.36f, 0.3f), 0.2f, 0.4f);
  FMFacadeObject* middle = Facade(*area, Vector3(0.35f, 0.36f, 0.3f), 0.1f, 0.4f);
  // 100 % of 0.8 m does not fit between the neighbours: the gap (0.2 .. 0.6) is filled.
  EXPECT_TRUE(middle->SetWidthPercentInPercent(150));
  // 150 percent is first clamped to a share of 1, which would be 0.8 m. Since the gap has only
  // 0.4, the facade takes the whole gap and moves from 0.35 to its middle at 0.4.
  EXPECT_NEAR(middle->WidthPercent(), 1, 1e-6f);
  EXPECT_NEAR(middle->Width(), 0.4f, kEps);
  EXPECT_NEAR(middle->LPos().x, 0.4f, kEps);
  EXPECT_FALSE(middle->SetWidthPercent(1.0f)) << "the same share places nothing";

  // 25 % (0.2 m) fits: the size is taken and the facade moves only as far as the gap needs.
  middle->GetTransform().SetLocalPosition(Vector3(0.25f, 0.36f, middle->LPos().z));
  // Made narrower than the share asks for, so the next call has to change the width to pass.
  middle->SetWidth(0.05f);
  EXPECT_TRUE(middle->SetWidthPercent(0.25f));
  EXPECT_NEAR(middle->Width(), 0.2f - 0.001f, kEps);
  // At x = 0.25 a width of 0.2 would start at 0.15, inside the left neighbour. The facade is
  // pushed right until its edge is at 0.2, and no further.
  EXPECT_NEAR(Local(*middle).min().x, 0.2f, kEps);

  // Wider than the carcass: clamped to its width.
  FMFacadeObject* wide = Facade(*area, Vector3(0.4f, 0.1f, 0.3f), 0.3f, 0.1f);
  wide->SetWidth(2);
  EXPECT_LE(wide->Width(), 0.8f + 1e-5f);
  // The facade stands outside the carcass, 1 mm in front of it, turned to face out.
  EXPECT_NEAR(Local(*middle).max().z, -0.001f, 1e-4f);
  ExpectNear(middle->GetTransform().GetLocalRotation() * Vector3(0, 0, 1), Vector3(0, 0, -1));
}

TEST_F(ModuleTest, AFacadeIsNotDroppedOntoAPlank) {
  FurnitureModuleArea* area = MakeArea();
  FMFacadeObject* f = Facade(*area, Vector3(0.4f, 0.36f, 0.3f), 0.3f, 0.3f);
  auto* door = area->CreateNewDoorPlankObject(0.018f, 0.2f, 0.2f);
  door->GetTransform().SetLocalPosition(Vector3(0.2f, 0.2f, 0.3f));
  dynamic_cast<FMInnerObject*>(door)->InternalPlace(Vector3(0.2f, 0.2f, 0.3f), false);
  const Vector3 before = f->LPos();
  // A drop by hand goes through UserPlace, which tests for planks at the target and puts the
  // facade back. The door plank's centre is given exactly, so the two would coincide.
  f->UserPlace(Vector3(0.2f, 0.2f, 0.3f));  // onto the door plank, in front of the carcass
  ExpectNear(f->LPos(), before);
}

/* HANDLES */

TEST_F(ModuleTest, AHandleStaysOnItsFacadeAndFollowsIt) {
  FurnitureModuleArea* area = MakeArea();
  FMFacadeObject* f = Facade(*area, Vector3(0.4f, 0.36f, 0.3f), 0.3f, 0.4f);
  // Switching the handle on also creates one when the facade has none yet.
  f->SetActiveHandle(true);
  FMHandleObject* h = f->Handle();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(f->IsHandleActive());
  EXPECT_EQ(h->HandleType, HanleTypeEnum::OnFacade);
  EXPECT_EQ(h->Facade(), f);
  FurnitureController* fc = h->furnitureController.Get();
  ASSERT_NE(fc, nullptr);
  ASSERT_NE(fc->GetFurniture(), nullptr);
  EXPECT_EQ(fc->GetFurniture()->name, "Ручка");
  EXPECT_EQ(fc->currentSize.typeId, SizeType::CustomSize);
  // On the front face (the facade faces -z of the module).
  EXPECT_LT(Local(*h).max().z, Local(*f).min().z + 1e-4f);

  // Dragged beyond the facade's right edge: held on the edge; the facade grows and the handle
  // goes back towards the remembered point as far as the facade allows.
  h->InternalPlace(Vector3(0.7f, 0.36f, 0), false);
  // The facade spans 0.25 to 0.55, and the handle's centre is held at the right edge while 0.7 is
  // remembered as the wish. At a width of 0.5 the edge moves to 0.65, still short of 0.7, so the
  // handle stops there.
  EXPECT_NEAR(h->LPos().x, 0.55f, kEps);
  f->SetWidth(0.5f);
  area->UpdateInnerObjects();
  EXPECT_NEAR(h->LPos().x, 0.65f, kEps);

  f->SetActiveHandle(false);
  EXPECT_FALSE(f->IsHandleActive());
}

TEST_F(ModuleTest, ANewHandleModelKeepsTheTurnOfTheOld) {
  FurnitureModuleArea* area = MakeArea();
  FMFacadeObject* f = Facade(*area, Vector3(0.4f, 0.36f, 0.3f), 0.3f, 0.4f);
  ASSERT_TRUE(f->CreateNewHandle(Cube()));
  // The user turned the model a quarter about z (a vertical handle).
  engine::Transform* model = f->Handle()->SkinTrs()->GetChild(0);
  model->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  int updates = 0;
  f->onUpdateInnerObject.Add([&](FMInnerObject*) { ++updates; });
  SceneObject* next = SceneObject::Create("NextModel");
  f->Handle()->ChangeHandleSkin(next);
  ASSERT_NE(f->Handle()->SkinTrs(), nullptr);
  // The object passed in becomes the child itself and not a copy of it, and the old model no
  // longer holds the first place.
  ASSERT_EQ(f->Handle()->SkinTrs()->GetChild(0), &next->GetTransform());
  // A quarter turn about z takes the x axis to the y axis, so this shows that the new model has
  // the old one's turn.
  ExpectNear(next->GetTransform().GetLocalRotation() * Vector3(1, 0, 0), Vector3(0, 1, 0));
  EXPECT_EQ(updates, 1) << "the facade hears of its handle's new model";

  // A box's facade gets a box handle.
  FMMultiPlanksObject* box = area->CreateNewBoxWithFacade(nullptr, nullptr, Align::Horizontal, 0.012f);
  area->UpdateInnerObjects();
  // The kind of handle follows from the facade's link to a box, so that link has to be in place
  // before the handle is created.
  box->LinkedFacade()->CreateDefaultHandle();
  ASSERT_NE(box->LinkedFacade()->Handle(), nullptr);
  EXPECT_EQ(box->LinkedFacade()->Handle()->HandleType, HanleTypeEnum::OnBox);
}

/* RECORD */

// Type, id, place and size of each saved object, in order.
std::vector<std::string> Placed(const std::string& json) {
  std::vector<std::string> out;
  const auto record = engine::JsonUtility::FromJson<Serialization::FurnitureModuleAreaData>(json);
  for (const Serialization::ObjectData& o : record.objects) {
    const auto d = o.ToBoxObjectData();
    if (!d) {
      // An entry that cannot be read still takes its place in the list, so the objects after it
      // keep their positions in the comparison.
      out.push_back("unreadable");
      continue;
    }
    char line[256];
    // Three decimals round to a millimetre, so small float differences from writing and reading
    // the text do not count as changes.
    std::snprintf(line, sizeof line, "%.3f %.3f %.3f | %.3f %.3f %.3f", d->localPosition.x, d->localPosition.y,
                  d->localPosition.z, d->boxScale.x, d->boxScale.y, d->boxScale.z);
    out.push_back(o.dataType + " " + d->objId + " " + line);
  }
  return out;
}

TEST_F(ModuleTest, TheRecordRestoresTheWholeModule) {
  std::string saved;
  {
    FurnitureModuleArea* area = MakeArea(true, 0.018f);
    area->Tabletop()->SetForwardOverhang(0.04f);
    area->Shell()->BackPlank()->SetActive(false);
    area->Shell()->Update();
    Plank(*area, Vector3(0.4f, 0.5f, 0.3f), Align::Horizontal);
    area->AddBoxesWithFacade(2, nullptr, nullptr, Align::Horizontal);
    area->UpdateInnerObjects();
    FMFacadeObject* door = Facade(*area, Vector3(0.4f, 0.6f, 0.3f), 0.3f, 0.2f, FacadeType::Top);
    door->SetHeightPercent(0.2f);
    door->SetActiveHandle(true);
    for (FMInnerObject* o : area->InnerObjects())
      if (auto* b = dynamic_cast<FMMultiPlanksObject*>(o)) b->SetBoxType(BoxType::MetaBox);
    saved = engine::JsonUtility::ToJson(*area->SerializeConstructor());
    // The first module is destroyed before the second is made, so the restored objects can come
    // from the text alone and cannot link up with originals still in the scene.
    engine::Object::DestroyImmediate(&area->GetSceneObject());
  }
  FurnitureModuleArea* area = MakeArea(false);
  // This module was never resized, so its carcass is still 0.85 high. The record holds the
  // finished 0.72, and another subtraction would make it 0.59.
  ASSERT_TRUE(area->DeserializeConstructor(saved));
  // The flag must be down again when the call returns, whether the restore worked, as here, or
  // failed, as in the next test.
  EXPECT_FALSE(area->m__bIsDeserialize);
  EXPECT_NEAR(area->Height(), 0.72f, 1e-4f) << "the saved carcass is not reduced again";
  EXPECT_FALSE(area->Shell()->BackPlank()->Active());
  EXPECT_NEAR(area->Shell()->TopPlank()->Height(), 0.018f, 1e-5f);
  EXPECT_NEAR(area->Tabletop()->ForwardOverhang(), 0.04f, 1e-6f);
  int boxes = 0, facades = 0, handles = 0;
  for (FMInnerObject* o : area->InnerObjects()) {
    if (auto* b = dynamic_cast<FMMultiPlanksObject*>(o)) {
      ++boxes;
      EXPECT_EQ(b->GetBoxType(), BoxType::MetaBox);
      // The record stores the link as ids on both sides, so it can be tied up only when box and
      // facade both exist. Both directions are checked.
      ASSERT_NE(b->LinkedFacade(), nullptr) << "the box finds its front again";
      EXPECT_EQ(b->LinkedFacade()->LinkedBox(), b);
    }
    if (auto* f = dynamic_cast<FMFacadeObject*>(o)) {
      ++facades;
      if (f->GetFacadeType() == FacadeType::Top) {
        EXPECT_NEAR(f->HeightPercent(), 0.2f, 1e-6f);
        ASSERT_NE(f->Handle(), nullptr);
        EXPECT_EQ(f->Handle()->Facade(), f);
      }
    }
    if (dynamic_cast<FMHandleObject*>(o)) ++handles;
  }
  EXPECT_EQ(boxes, 2);
  // Two facades belong to the boxes and the third is the separate door, which also has the one
  // handle.
  EXPECT_EQ(facades, 3);
  EXPECT_EQ(handles, 1);
  // Saved again: the same objects, ids, places and sizes; the handle is "Ручка" again.
  const std::string again = engine::JsonUtility::ToJson(*area->SerializeConstructor());
  // Ids are compared as well as places. New ids on loading would break the links stored in a later
  // record.
  EXPECT_EQ(Placed(again), Placed(saved));
  for (FMInnerObject* o : area->InnerObjects())
    if (auto* h = dynamic_cast<FMHandleObject*>(o)) {
      ASSERT_NE(h->furnitureController->GetFurniture(), nullptr);
      EXPECT_EQ(h->furnitureController->GetFurniture()->name, "Ручка");
    }

  // The materials of the skins are written, one container per material.
  const auto record = engine::JsonUtility::FromJson<Serialization::FurnitureModuleAreaData>(saved);
  ASSERT_FALSE(record.objects.empty());
  // The first object is the plank created before the boxes, with a plain cube as its skin. The
  // variable owns the data that inner points into and has to outlive it.
  const auto first = record.objects[0].ToBoxObjectData();
  const auto* inner = dynamic_cast<const Serialization::FMInnerObjectData*>(first.get());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->materialsArr.size(), 1u) << "the cube's one material";
}

TEST_F(ModuleTest, ABrokenRecordIsLoggedAndLosesNothing) {
  FurnitureModuleArea* area = MakeArea();
  Plank(*area, Vector3(0.4f, 0.3f, 0.3f), Align::Horizontal);
  area->UpdateInnerObjects();
  testing_support::LogCapture log;
  const std::string whole = engine::JsonUtility::ToJson(*area->SerializeConstructor());
  // Three ways to fail: an array left open, text that is no JSON at all, and a real record cut in
  // half, which starts out valid.
  for (const std::string& broken : {std::string("{\"objects\": [1, 2"), std::string("not json"),
                                    whole.substr(0, whole.size() / 2)}) {
    EXPECT_FALSE(area->DeserializeConstructor(broken)) << broken;
    EXPECT_FALSE(area->m__bIsDeserialize);
    // The text has to be read completely before the existing objects are removed. Clearing first
    // would leave an empty module after a failed load.
    EXPECT_EQ(area->InnerObjects().size(), 1u) << "what was there stays";
  }
  EXPECT_TRUE(log.Has(engine::LogType::Exception));
  area->SetSize(0.85f, 0.6f, 0.8f);
  // A flag left up by the failed restore would make this resize keep the full 0.85.
  EXPECT_NEAR(area->Height(), 0.72f, 1e-5f) << "resizes subtract again after a failed restore";
}

TEST_F(ModuleTest, OlderFacadeRecordsReadAsWithoutSharesOrBox) {
  // The shares and the box link are absent from this text. A field added to a record needs a
  // default that means not set, as zero and the empty string do here, or older saves would change
  // on loading.
  const auto d = engine::JsonUtility::FromJson<Serialization::FMFacadeObjectData>(
      "{\"facadeType\": 1, \"handleID\": \"\", \"aligment\": 0, \"active\": true}");
  EXPECT_EQ(d.facadeType, 1);
  EXPECT_EQ(d.widthPercent, 0);
  EXPECT_EQ(d.heightPercent, 0);
  EXPECT_TRUE(d.linkedBoxID.empty());
  const auto b = engine::JsonUtility::FromJson<Serialization::FMMultiPlanksObjectData>("{\"aligment\": 1}");
  EXPECT_EQ(b.boxType, 0);
  EXPECT_TRUE(b.linkedFacadeID.empty());
}

/* ANIMATIONS AND CHANGEABLE PARTS */

class ModuleAnimationTest : public ModuleTest {
 protected:
  ModuleAnimationTest() {
    SceneObject* go = SceneObject::Create("Module furniture");
    fc = go->AddComponent<FurnitureController>();
    // FurnAnim() is null until this call, and AddAnimation needs it to have somewhere to put its
    // targets.
    fc->CreateTweenAnimation();
  }
  FurnitureController* fc = nullptr;
};

TEST_F(ModuleAnimationTest, FacadesSwingAboutTheirOuterEdges) {
  FurnitureModuleArea* area = MakeArea();
  ASSERT_NE(fc->FurnAnim(), nullptr);
  struct Case {
    const char* name;
    Vector3 at;
    float w, h;
    Vector3 axis;
    float speed;
    float hingeX, hingeY;  // in the area's frame
  };
  // The tall facades turn about y on their outer edge and the wide ones about x. The left door
  // hinges at 0.2 - 0.15 = 0.05 and the right one at 0.6 + 0.15 = 0.75. A door exactly in the
  // middle counts as a right one, 0.4 + 0.1 = 0.5. The flaps hinge at 0.6 + 0.1 and 0.1 - 0.1.
  const Case cases[] = {
      {"left door", {0.2f, 0.36f, 0.3f}, 0.3f, 0.5f, {0, 1, 0}, 1, 0.05f, 0.36f},
      {"right door", {0.6f, 0.36f, 0.3f}, 0.3f, 0.5f, {0, 1, 0}, -1, 0.75f, 0.36f},
      {"centre door", {0.4f, 0.36f, 0.3f}, 0.2f, 0.5f, {0, 1, 0}, -1, 0.5f, 0.36f},
      {"upper flap", {0.4f, 0.6f, 0.3f}, 0.6f, 0.2f, {1, 0, 0}, -1, 0.4f, 0.7f},
      {"lower flap", {0.4f, 0.1f, 0.3f}, 0.6f, 0.2f, {1, 0, 0}, 1, 0.4f, 0.0f},
  };
  for (const Case& c : cases) {
    FMFacadeObject* f = Facade(*area, c.at, c.w, c.h);
    ASSERT_TRUE(FurnitureModuleAnimationCreator::AddAnimation(fc, f)) << c.name;
    // The target is looked up by the facade's root object, but what turns is its skin, so the root
    // keeps its place in the module while the door is open.
    const auto target = fc->FurnAnim()->GetAnimationTargertByRootObject(&f->GetSceneObject());
    ASSERT_NE(target, nullptr) << c.name;
    EXPECT_EQ(target->animationType, AnimationType::RotateAround);
    EXPECT_EQ(target->target.Get(), f->SkinTrs());
    // The angle stands in the y component for flaps too. The axis is held separately, and the
    // direction of the swing is in the sign of the speed.
    ExpectNear(target->deltaValue, Vector3(0, 85, 0));
    ExpectNear(target->rotateAroundLocalAxis, c.axis);
    EXPECT_EQ(target->animationSpeed, c.speed) << c.name;
    // The stored point is in the facade's own frame, which is turned to face out of the module. It
    // goes through world space into the area's frame to be compared with plain module coordinates.
    const Vector3 hinge = area->Trs()->InverseTransformPoint(f->GetTransform().TransformPoint(target->rotateAroundLocalPoint));
    EXPECT_NEAR(hinge.x, c.hingeX, kEps) << c.name;
    EXPECT_NEAR(hinge.y, c.hingeY, kEps) << c.name;
  }
}

TEST_F(ModuleAnimationTest, ADrawerSlidesOutWithItsFrontAndHandle) {
  FurnitureModuleArea* area = MakeArea();
  FMMultiPlanksObject* box = area->CreateNewBoxWithFacade(Cube(), nullptr, Align::Horizontal, 0.012f);
  area->UpdateInnerObjects();
  FMFacadeObject* front = box->LinkedFacade();
  // The handle has to exist before the box's animation is set up, as its skin is one of the parts
  // that the target carries along.
  front->SetActiveHandle(true);
  ASSERT_TRUE(FurnitureModuleAnimationCreator::AddAnimation(fc, front)) << "a box's front answers true";
  EXPECT_EQ(fc->FurnAnim()->GetAnimationTargertByRootObject(&front->GetSceneObject()), nullptr)
      << "and gets no swing of its own";
  ASSERT_TRUE(FurnitureModuleAnimationCreator::AddAnimation(fc, box));
  FurnitureModuleAnimationCreator::UpdateAnimation(fc, box);
  const auto target = fc->FurnAnim()->GetAnimationTagert(box->SkinTrs());
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->animationType, AnimationType::Move);
  // Negative z is out of the front, so the drawer comes 0.3 m towards the viewer. Front and handle
  // follow as the target's two extra children instead of having targets of their own.
  ExpectNear(target->deltaValue, Vector3(0, 0, -0.3f));
  EXPECT_EQ(target->tempChild.Get(), front->SkinTrs());
  EXPECT_EQ(target->tempChild2.Get(), front->Handle()->SkinTrs());

  // Nothing without a controller, an animation or a skin, nor for other kinds.
  EXPECT_FALSE(FurnitureModuleAnimationCreator::AddAnimation(nullptr, box));
  // This box was created without a model and so has no skin to move, and the answer is false. The
  // plank on the next line fails by its kind.
  EXPECT_FALSE(FurnitureModuleAnimationCreator::AddAnimation(fc, area->CreateMultiPlanks(nullptr, Align::Horizontal)));
  EXPECT_FALSE(FurnitureModuleAnimationCreator::AddAnimation(fc, Plank(*area, Vector3(0.4f, 0.5f, 0.3f), Align::Horizontal)));
}

TEST_F(ModuleAnimationTest, FacadesAndHandlesJoinTheirChangeablePartGroups) {
  FurnitureModuleArea* area = MakeArea();
  struct Case {
    FacadeType type;
    std::string group;
  };
  // Custom facades and fronts of low boxes belong to no group, which is shown by an empty name.
  // The names are also the keys for GetChangebleParts, so a changed letter makes the lookup fail.
  for (const Case& c : {Case{FacadeType::Top, "Фасады верхние"}, Case{FacadeType::Bottom, "Фасады нижние"},
                        Case{FacadeType::BoxHight, "Фасады для высоких ящиков"}, Case{FacadeType::Custom, ""},
                        Case{FacadeType::BoxLow, ""}}) {
    FMFacadeObject* f = Facade(*area, Vector3(0.4f, 0.36f, 0.3f), 0.3f, 0.3f, c.type);
    f->SetFacadeType(c.type);
    EXPECT_EQ(FurnitureModuleChangeblePartsCreator::GroupOf(*f), c.group);
  }
  FMFacadeObject* a = Facade(*area, Vector3(0.2f, 0.5f, 0.3f), 0.3f, 0.3f, FacadeType::Top);
  FMFacadeObject* b = Facade(*area, Vector3(0.6f, 0.5f, 0.3f), 0.3f, 0.3f, FacadeType::Top);
  FurnitureModuleChangeblePartsCreator::OnAddInnerObject(fc, a);
  // The second upper facade joins the group that the first one opened.
  FurnitureModuleChangeblePartsCreator::OnAddInnerObject(fc, b);
  ASSERT_NE(fc->GetChangebleParts("Фасады верхние"), nullptr);
  // The loop above did create a Bottom facade, but it was never passed to OnAddInnerObject. A
  // group exists only once a member has been handed over.
  EXPECT_EQ(fc->GetChangebleParts("Фасады нижние"), nullptr);
  a->SetActiveHandle(true);
  FurnitureModuleChangeblePartsCreator::OnAddInnerObject(fc, a->Handle());
  EXPECT_NE(fc->GetChangebleParts("Ручки для дверок"), nullptr);
  FMMultiPlanksObject* box = area->CreateNewBoxWithFacade(nullptr, nullptr, Align::Horizontal, 0.012f);
  box->LinkedFacade()->SetActiveHandle(true);
  // A handle's group follows from what carries it: the same kind of handle goes to the doors'
  // group on a plain facade and to the drawers' group on the front of a box.
  EXPECT_EQ(FurnitureModuleChangeblePartsCreator::GroupOf(*box->LinkedFacade()->Handle()), "Ручки для ящиков");
  // A null object has to be ignored. There is nothing to compare afterwards, so the check is that
  // the call returns.
  FurnitureModuleChangeblePartsCreator::OnAddInnerObject(fc, nullptr);
}

}  // namespace

}  // namespace constructors_modules_furniture_module_test_file

// The outline highlight manager and the corner gizmo toggle.
#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "furniture/IFurnitureServices.h"
#include "ui/toolkit/CustomInput.h"
#include "views/GizmoManager.h"
#include "views/OutlineHighlightManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// The highlighter is driven through static calls and keeps its outlines in static state, which
// would outlive a test. It is therefore reset on both sides of each test. The destructor's reset
// runs before the members are destroyed, so the world is still there at that moment.
class OutlinesTest : public ::testing::Test {
 protected:
  OutlinesTest() {
    OutlineHighlightManager::ResetState();
    manager = SceneObject::Create("Outlines")->AddComponent<OutlineHighlightManager>();
    // Green is chosen to differ from the white that the single-object form uses, so a colour check
    // tells which form made an outline.
    manager->highlighColor = {0, 1, 0, 1};
    a = SceneObject::Create("a");
    b = SceneObject::Create("b");
    c = SceneObject::Create("c");
  }
  ~OutlinesTest() override { OutlineHighlightManager::ResetState(); }

  engine::World world;
  OutlineHighlightManager* manager = nullptr;
  SceneObject *a = nullptr, *b = nullptr, *c = nullptr;
};

// No world step lies between the second request and the checks: the old outlines must be gone as
// soon as the call returns. The remembered list then holds c alone, not three entries.
TEST_F(OutlinesTest, ASecondRequestRemovesTheOutlinesOfTheFirst) {
  OutlineHighlightManager::ShowOutline(std::vector<SceneObject*>{a, b});
  ASSERT_NE(a->GetComponent<Outline>(), nullptr);
  EXPECT_EQ(a->GetComponent<Outline>()->OutlineColor, engine::Color(0, 1, 0, 1));
  OutlineHighlightManager::ShowOutline(std::vector<SceneObject*>{c});
  EXPECT_EQ(a->GetComponent<Outline>(), nullptr);
  EXPECT_EQ(b->GetComponent<Outline>(), nullptr);
  ASSERT_NE(c->GetComponent<Outline>(), nullptr);
  EXPECT_EQ(OutlineHighlightManager::currentOutlines.size(), 1u);
}

TEST_F(OutlinesTest, InThePlanViewOnlyTheSingleObjectFormAddsAnOutlineInItsOwnColour) {
  OutlineHighlightManager::ShowOutline(std::vector<SceneObject*>{a});
  OutlineHighlightManager::Set2dMode();
  // The plan view switches the outline off but keeps the component, which is what lets the 3D view
  // bring it back later without a new request.
  EXPECT_FALSE(a->GetComponent<Outline>()->IsEnabled());
  // A list request made in the plan view adds nothing, and it also leaves the remembered request
  // alone: a's outline is still there to be enabled once the view returns to 3D.
  OutlineHighlightManager::ShowOutline(std::vector<SceneObject*>{b});
  EXPECT_EQ(b->GetComponent<Outline>(), nullptr);
  OutlineHighlightManager::ShowOutline(c);
  ASSERT_NE(c->GetComponent<Outline>(), nullptr);
  EXPECT_EQ(c->GetComponent<Outline>()->OutlineColor, engine::Color(1, 1, 1, 1));
  // The last request's outlines come back in 3D; the unremembered one stays until removed.
  OutlineHighlightManager::Set3dMode();
  EXPECT_TRUE(a->GetComponent<Outline>()->IsEnabled());
  // A new list request clears what the previous list request made. The outline on c came from the
  // single-object form and is not remembered, so it survives until it is hidden by name.
  OutlineHighlightManager::ShowOutline(std::vector<SceneObject*>{b});
  EXPECT_NE(c->GetComponent<Outline>(), nullptr);
  OutlineHighlightManager::HideOutline(c);
  EXPECT_EQ(c->GetComponent<Outline>(), nullptr);
}

TEST_F(OutlinesTest, TheManagerIsTheOutlineHighlighterOfFurnitureAndSurfaces) {
  IOutlineHighlighter* highlighter = Provider<IOutlineHighlighter>::Get();
  // The cast turns the manager pointer into a pointer to its interface part, the form in which the
  // provider hands it out.
  ASSERT_EQ(highlighter, static_cast<IOutlineHighlighter*>(manager));
  highlighter->HighlightGroup({a, b});
  ASSERT_NE(a->GetComponent<Outline>(), nullptr);
  EXPECT_EQ(b->GetComponent<Outline>()->OutlineColor, engine::Color(0, 1, 0, 1));
  // Removing one object's highlight must not end the whole group's, so b keeps its outline.
  highlighter->RemoveHighlight(a);
  EXPECT_EQ(a->GetComponent<Outline>(), nullptr);
  EXPECT_NE(b->GetComponent<Outline>(), nullptr);
  // Gone with its object: nobody is handed a dead highlighter.
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  // The object was destroyed at once, so no step is needed before this lookup. The manager member
  // now dangles; the fixture's destructor copes because it calls a static function and never
  // touches that pointer.
  EXPECT_EQ(Provider<IOutlineHighlighter>::Get(), nullptr);
}

TEST_F(OutlinesTest, HidingTwiceIsHarmless) {
  // The first hide comes before any request, so it has to cope with an empty list; the second of
  // the later pair meets a list that was just emptied.
  OutlineHighlightManager::HideOutline();
  OutlineHighlightManager::ShowOutline(std::vector<SceneObject*>{a, b});
  OutlineHighlightManager::HideOutline();
  OutlineHighlightManager::HideOutline();
  EXPECT_EQ(a->GetComponent<Outline>(), nullptr);
  EXPECT_EQ(b->GetComponent<Outline>(), nullptr);
  OutlineHighlightManager::HideOutline(a);  // no outline left: nothing happens
}

// The gizmo object points at a cube whose parent is the holder, and the tests watch the holder.
// The mouse is parked away from the panel and a step is run, so a test starts with the pointer off
// the interface.
class GizmoTest : public ::testing::Test {
 protected:
  GizmoTest() {
    CustomInput::ResetState();
    drive.SetScreen(800, 600);
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    SceneObject& panel = engine::ui::CreateUIObject("Panel", &canvas->GetTransform());
    auto* rt = panel.GetComponent<engine::ui::RectTransform>();
    // Anchors and pivot in the lower left corner with a size of 200 make the panel cover 0 to 200
    // on both axes of the 800 × 600 screen. The point (50, 50) is on it and (500, 400) is not.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({200, 200});
    panel.AddComponent<engine::ui::Image>();
    holder = SceneObject::Create("GizmoHolder");
    SceneObject* cube = SceneObject::Create("ViewCube");
    cube->GetTransform().SetParent(&holder->GetTransform());
    gizmos = SceneObject::Create("Gizmos")->AddComponent<GizmoManager>();
    gizmos->sceneGizmo = cube;
    drive.MoveMouse({500, 400});
    world.Step(0.02f);
  }
  ~GizmoTest() override { CustomInput::ResetState(); }

  // The keys are held for one step so the shortcut is seen, then released for another. Without the
  // second step the next call could look like a key still held and not like a new press.
  void ShiftG() {
    drive.KeyDown(engine::KeyCode::LeftShift);
    drive.KeyDown(engine::KeyCode::G);
    world.Step(0.02f);
    drive.KeyUp(engine::KeyCode::G);
    drive.KeyUp(engine::KeyCode::LeftShift);
    world.Step(0.02f);
  }

  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
  SceneObject* holder = nullptr;
  GizmoManager* gizmos = nullptr;
};

TEST_F(GizmoTest, ShowingTheGizmoTogglesItsParentAndHonoursThePermission) {
  gizmos->SetActiveSceneGizmo(false);
  EXPECT_FALSE(holder->ActiveSelf());
  gizmos->SetActiveSceneGizmo(true);
  EXPECT_TRUE(holder->ActiveSelf());
  // The permission wins over the request: the holder is showing when the last call asks to show it
  // again, and it must end up hidden.
  gizmos->enableGizmo = false;
  gizmos->SetActiveSceneGizmo(true);
  EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(GizmoTest, ShiftGTogglesThePermissionButNotOverTheUi) {
  ShiftG();
  EXPECT_FALSE(gizmos->enableGizmo);
  ShiftG();
  EXPECT_TRUE(gizmos->enableGizmo);
  // The mouse moves a step ahead of the keys, so the pointer already counts as over the panel when
  // the shortcut arrives. The flag must then keep the true left by the second press.
  drive.MoveMouse({50, 50});
  world.Step(0.02f);
  ShiftG();
  EXPECT_TRUE(gizmos->enableGizmo);
  EXPECT_EQ(GizmoManager::inst(), gizmos);
}

}  // namespace

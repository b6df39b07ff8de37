// One badge on its own: the value labels and their holders, the static panel and its plate, the
// on/off look, the alarm colours and the rings' cycles, orthographic and full 3D rest places.
#include <algorithm>

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "smarthome/model/sensors/SensorParam.h"
#include "smarthome/ui/AlertSensorView.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/MultiControlSensorViewContainer.h"
#include "smarthome/ui/SensorValueParamView.h"

namespace DuduverudIzeriv {
namespace {

using engine::Vector3;
// One frame at 60 frames a second. The tests below measure time by counting these steps: 60 steps
// make 1 s and 15 steps make 0.25 s.
constexpr float kViewDt = 1.0f / 60.0f;

// Makes an empty UI child under the parent and returns its rect. The dereference relies on
// CreateUIObject giving each object a RectTransform. Several holders may share a name, because
// callers keep the reference and never look a holder up by name.
engine::ui::RectTransform& Holder(engine::SceneObject& parent, const char* name) {
  return *engine::ui::CreateUIObject(name, &parent.GetTransform()).GetComponent<engine::ui::RectTransform>();
}

// Each test gets its own world with a screen of 800 by 600 and one camera tagged as the main one.
// The camera object is never moved, so the rest-place test can measure distances from the origin.
class SensorViewTest : public ::testing::Test {
 protected:
  SensorViewTest() {
    drive.SetScreen(800, 600);
    world.Step(kViewDt);
    engine::SceneObject* eye = engine::SceneObject::Create("Eye");
    eye->SetTag(engine::kMainCameraTag);
    camera = eye->AddComponent<engine::Camera>();
  }
  // Builds a badge from code in place of a prefab: it creates the parts, assigns them to the
  // view's fields and only then calls Init. View can be a derived badge such as AlertSensorView.
  // Without grids both grid containers stay unset, which suits tests that show few or no labels.
  template <class View = SensorView>
  View& Make(bool grids) {
    engine::SceneObject& root = engine::ui::CreateUIObject("Badge", nullptr);
    root.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({50, 50});
    root.AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    View* view = root.AddComponent<View>();
    view->canvasGroup = root.AddComponent<engine::ui::CanvasGroup>();
    engine::SceneObject& back = engine::ui::CreateUIObject("Background", &root.GetTransform());
    view->background = back.AddComponent<engine::ui::Image>();
    view->Container = &Holder(root, "Container");
    if (grids) {
      view->GridContainerRight = &Holder(root, "Right");
      view->GridContainerLeft = &Holder(root, "Left");
    }
    engine::SceneObject& label = engine::ui::CreateUIObject("Label", &root.GetTransform());
    auto* value = label.AddComponent<SensorValueParamView>();
    value->Text = engine::ui::CreateUIObject("Text", &label.GetTransform()).AddComponent<engine::ui::Text>();
    // The label is a template for the value labels, so it is switched off and does not show on the
    // badge itself.
    label.SetActive(false);
    view->SensorValuePrefab = value;
    // Init comes last, when every field above has its value. Parts that a test adds after Make
    // returns were not there for this call.
    view->Init();
    return *view;
  }
  // Returns the parameter by value. UpdateParam takes an address, so tests store the result in a
  // variable first and pass a pointer to that.
  static SensorModel::SensorFloatParam Float(const std::string& name, float value, float min, float max, float step) {
    SensorModel::SensorFloatParam p;
    p.name = name;
    p.floatValue = value;
    p.minValue = min;
    p.maxValue = max;
    p.step = step;
    return p;
  }
  // Declared first, so the world exists before the input driver and before the constructor creates
  // any object, and it is destroyed after them.
  engine::World world;
  engine::InputDriver drive;
  engine::Camera* camera = nullptr;
};

TEST_F(SensorViewTest, LabelsFillTheContainerThenTheRightGridThenTheLeftGrid) {
  SensorView& view = Make(true);
  std::vector<SensorModel::SensorFloatParam> params;
  // All ten parameters are pushed before the first address is taken, since a later push_back could
  // reallocate the vector and leave earlier pointers dangling.
  for (int i = 0; i < 10; ++i) params.push_back(Float("p" + std::to_string(i), float(i), 0, 100, 1));
  // Labels are indexed in the order their parameters first arrived, so index i belongs to the
  // parameter "p" + i.
  auto parentOf = [&](int i) { return view.sensorValueParamViews[i]->GetTransform().GetParent(); };
  // The collision radius grows with the space the labels take: 2 with none, 3 with five to eight,
  // 4 once the left grid is used.
  EXPECT_EQ(view.m_collisionRadius, 2);
  for (int i = 0; i < 5; ++i) view.UpdateParam(&params[i]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(parentOf(i), &view.Container->GetTransform());
  EXPECT_EQ(view.m_collisionRadius, 3);
  view.UpdateParam(&params[5]);  // the sixth moves the first five into the right grid
  for (int i = 0; i < 6; ++i) EXPECT_EQ(parentOf(i), &view.GridContainerRight->GetTransform()) << i;
  view.UpdateParam(&params[6]);
  view.UpdateParam(&params[7]);
  EXPECT_EQ(view.m_collisionRadius, 3);
  view.UpdateParam(&params[8]);  // the ninth goes to the left grid
  EXPECT_EQ(parentOf(8), &view.GridContainerLeft->GetTransform());
  EXPECT_EQ(parentOf(7), &view.GridContainerRight->GetTransform());
  EXPECT_EQ(view.m_collisionRadius, 4);
  // One label per parameter: nine of the ten were sent, so there are nine labels. Each label's
  // object carries the name of its parameter, and its text comes from GetValueText.
  ASSERT_EQ(view.sensorValueParamViews.size(), 9u);
  EXPECT_EQ(view.sensorValueParamViews[8]->GetSceneObject().GetName(), "p8");
  EXPECT_EQ(view.sensorValueParamViews[8]->Text->GetText(), params[8].GetValueText());
}

TEST_F(SensorViewTest, ValuesThatAreNotShown) {
  SensorView& view = Make(false);
  // A colour parameter makes no label, whatever its visibility flag says by default; the float
  // after it is left out because visibleView is false.
  SensorModel::SensorColorParam colour;
  colour.name = "Цвет";
  view.UpdateParam(&colour);
  SensorModel::SensorFloatParam hidden = Float("Скрытый", 1, 0, 10, 1);
  hidden.visibleView = false;
  view.UpdateParam(&hidden);
  EXPECT_TRUE(view.sensorValueParamViews.empty());
  // A two-valued float on a badge that shows one parameter hides the static panel.
  engine::SceneObject& panel = engine::ui::CreateUIObject("Static", &view.GetTransform());
  engine::ui::CreateUIObject("Slot", &panel.GetTransform()).AddComponent<engine::ui::Text>();
  view.StaticTextPanel = &panel;
  // The panel and its slot are assigned before the amount is set, because this call is what
  // decides whether the panel shows. An amount of 1 keeps it on.
  view.SetParamsAmount(1);
  EXPECT_TRUE(panel.ActiveSelf());
  // From 0 to 1 in steps of 1 there are just two values, 0 and 1, so the badge treats the
  // parameter as a switch: no label, and no static text either.
  SensorModel::SensorFloatParam onOff = Float("Канал", 1, 0, 1, 1);
  view.UpdateParam(&onOff);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(view.sensorValueParamViews.empty());
}

TEST_F(SensorViewTest, TheStaticPanelWidensItsPlateForWideTextsAndKeepsItWide) {
  SensorView& view = Make(false);
  engine::SceneObject& panel = engine::ui::CreateUIObject("Static", &view.GetTransform());
  for (int i = 0; i < 3; ++i) {
    auto* t = engine::ui::CreateUIObject("Slot", &panel.GetTransform()).AddComponent<engine::ui::Text>();
    t->fontSize = 16;
    // Overflow keeps the text on one line instead of wrapping it at the slot's edge.
    t->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  }
  view.StaticTextPanel = &panel;
  view.StaticTextBigImage = &Holder(panel, "Big");
  view.StaticTextSmallImage = &Holder(panel, "Small");
  view.SetParamsAmount(2);
  // Only the children with a Text become slots: the panel has five children here, and the two
  // plates are not counted.
  ASSERT_EQ(view.StaticTexts.size(), 3u);
  // Two parameters select the big plate, and the small one is switched off so that the two do not
  // overlap.
  EXPECT_EQ(view._currentTextPanelImage.Get(), view.StaticTextBigImage.Get());
  EXPECT_FALSE(view.StaticTextSmallImage->GetSceneObject().ActiveSelf());
  // The short and the long text share the name "a", so the second updates the first one's slot
  // instead of taking a new one. The name "b" takes the next free slot, index 1.
  SensorModel::SensorStringParam shortText, longText, other;
  shortText.name = "a";
  shortText.stringValue = "1";
  view.UpdateParam(&shortText);
  // 125 is the plate's width for short texts. The long value makes it 185, which is 60 more, and
  // the short value sent afterwards does not bring it back.
  EXPECT_EQ(view.StaticTextBigImage->GetRect().width, 125);
  EXPECT_EQ(view.StaticTexts[0].name, "a");
  EXPECT_TRUE(view.StaticTexts[0].text->IsEnabled());
  longText.name = "a";
  longText.stringValue = "Очень длинное значение";
  ASSERT_GE(view.StaticTexts[0].text->PreferredWidth(), 0);
  view.UpdateParam(&longText);
  EXPECT_GE(view.StaticTexts[0].text->PreferredWidth(), 60);
  EXPECT_EQ(view.StaticTextBigImage->GetRect().width, 185);
  view.UpdateParam(&shortText);  // narrower later: stays wide
  EXPECT_EQ(view.StaticTextBigImage->GetRect().width, 185);
  other.name = "b";
  other.stringValue = "2";
  view.UpdateParam(&other);
  EXPECT_EQ(view.StaticTexts[1].name, "b");
  // A count outside 1 to 3 hides the panel.
  view.SetParamsAmount(4);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(SensorViewTest, TheOffLookHalvesTheAlphaAndKeepsTheColour) {
  SensorView& view = Make(false);
  const engine::Color blue(0.2f, 0.4f, 0.9f, 0.8f);
  view.SetBackgroundColor(blue);
  // The getter reports the colour as opaque, while the alpha of 0.8 is kept for the on look. That
  // is why the off alpha is 0.5, half of 1, and not 0.4, half of 0.8. Switching on again brings
  // back 0.8.
  EXPECT_EQ(view.GetBackgroundColor(), engine::Color(0.2f, 0.4f, 0.9f, 1));
  view.SetActive(false);
  EXPECT_EQ(view.background->GetColor(), engine::Color(0.2f, 0.4f, 0.9f, 0.5f));
  view.SetActive(true);
  EXPECT_EQ(view.background->GetColor(), blue);
  // Interaction is switched on the canvas group, so it covers the whole badge. Both flags go off
  // together: the badge neither reacts nor stops rays meant for what lies behind it.
  view.SetInteractable(false);
  EXPECT_FALSE(view.canvasGroup->interactable);
  EXPECT_FALSE(view.canvasGroup->blocksRaycasts);
}

TEST_F(SensorViewTest, RestPlacesForOrthographicAndFull3dCameras) {
  SensorView& view = Make(false);
  view.Position3D({1, 2, 8});
  view._scale = {0.01f, 0.01f, 0.01f};
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(6);
  // The orthographic camera leaves the position alone and adjusts only the scale: at an
  // orthographic size of 6 the factor is 3, so 0.01 becomes 0.03.
  SensorPlacement rest = view.GetInitialPositionAndScale(*camera);
  EXPECT_EQ(rest.position, Vector3(1, 2, 8));
  EXPECT_NEAR(rest.scale.x, 0.03f, 1e-7f);
  camera->SetOrthographic(false);
  view.Set3dMode(true);
  view.m_v3dOffset = {0, 0.5f, 0};
  rest = view.GetInitialPositionAndScale(*camera);
  // In full 3D the offset is added to the anchor, 2 + 0.5 = 2.5 in height, and the scale stays as
  // set, with no correction for the camera.
  EXPECT_EQ(rest.position, Vector3(1, 2.5f, 8));
  EXPECT_EQ(rest.scale, view._scale);
  // Projected with a negative distance on the template: as its absolute value.
  view.Set3dMode(false);
  view.m_fCamProjectDist = -2;
  rest = view.GetInitialPositionAndScale(*camera);
  // The absolute value is written back to the field, so later calls already see 2. The camera
  // stands at the origin, so the magnitude of the rest position is its distance from the eye: the
  // near plane plus 2.
  EXPECT_EQ(view.m_fCamProjectDist, 2);
  EXPECT_NEAR(rest.position.Magnitude(), camera->GetNearClipPlane() + 2, 1e-5f);
  // Full 3D lying on the anchor's surface faces out of it.
  view.Set3dMode(true);
  view.MgrBeforeOverlapUpdate(*camera);
  // The badge's forward axis points against the normal: the normal is (0, 0, 1) and the forward
  // axis is (0, 0, -1). A UI plane is read by looking along its forward axis, so its front then
  // faces out of the surface.
  EXPECT_EQ(view.m_v3dNormal, Vector3::Forward());
  EXPECT_LT((view.GetTransform().GetForward() - Vector3(0, 0, -1)).Magnitude(), 1e-5f);
}

TEST_F(SensorViewTest, AlarmColoursFollowTheBackgroundAndTheRingsPlayTheirCycles) {
  AlertSensorView& view = Make<AlertSensorView>(false);
  auto* rings = view.GetSceneObject().AddComponent<SensorAlertAnimation>();
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject& ring = engine::ui::CreateUIObject("Ring", &view.GetTransform());
    ring.AddComponent<engine::ui::Image>();
    // Rings start hidden. The animation switches each one on when its turn comes, which is what
    // the ActiveSelf checks below observe.
    ring.SetActive(false);
    rings->Circles.emplace_back(ring.GetComponent<engine::ui::RectTransform>());
  }
  view.OnAlert(false);  // the template's defaults: white
  EXPECT_EQ(view.background->GetColor(), engine::Color(1, 1, 1, 1));
  // Init is called a second time because the one inside Make ran before the ring component was
  // added.
  view.Init();
  const engine::Color c(0.1f, 0.7f, 0.3f, 1);
  view.SetBackgroundColor(c);
  // One call recolours three things: the background, the alarm colour and the image of each ring.
  EXPECT_EQ(view.ColorAlertOn, c);
  EXPECT_EQ(rings->Circles[0]->GetSceneObject().GetComponent<engine::ui::Image>()->GetColor(), c);
  view.OnAlert(true);
  EXPECT_EQ(view.background->GetColor(), c);
  // The first ring grows at once; the second a quarter second later; each hides after 0.5 s.
  world.Step(kViewDt);
  EXPECT_TRUE(rings->Circles[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(rings->Circles[1]->GetSceneObject().ActiveSelf());
  // With the step above this makes 21 frames, or 0.35 s: past the second ring's start at 0.25 s
  // and before the first ring's end at 0.5 s. The count is 1 during the first cycle.
  for (int i = 0; i < 20; ++i) world.Step(kViewDt);
  EXPECT_TRUE(rings->Circles[1]->GetSceneObject().ActiveSelf());
  EXPECT_EQ(rings->_count, 1);
  // Off: the quiet colour; the rings already growing finish and hide.
  view.OnAlert(false);
  EXPECT_EQ(view.background->GetColor(), engine::Color(0.1f, 0.7f, 0.3f, 0.75f));
  // One second is enough: the second ring started at 0.25 s and ends at 0.75 s, and 0.35 s have
  // already passed. A finished ring is hidden but keeps its full size.
  for (int i = 0; i < 60; ++i) world.Step(kViewDt);
  EXPECT_FALSE(rings->Circles[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(rings->Circles[1]->GetSceneObject().ActiveSelf());
  EXPECT_EQ(rings->Circles[1]->GetSizeDelta(), rings->_targetSize);
  // Three cycles by default (a cycle: 2 × 0.25 s + 2 s), then it ends.
  rings->Play();
  // 480 frames are 8 s, and three cycles of 2.5 s take 7.5 s. The count starts at 1 and goes up
  // after each cycle, so it stands at 4 when the task ends.
  for (int i = 0; i < 60 * 8; ++i) world.Step(kViewDt);
  EXPECT_EQ(rings->_count, 4);
  EXPECT_FALSE(rings->_playTask.IsRunning());
}

// A sensor that sees motion in frame after frame tells its badge the alarm every frame: the rings
// play on (each grows to its size) instead of starting anew; once their cycles are over, the next
// alarm plays them again.
TEST_F(SensorViewTest, AnAlarmToldEveryFrameLetsTheRingsPlayOn) {
  AlertSensorView& view = Make<AlertSensorView>(false);
  auto* rings = view.GetSceneObject().AddComponent<SensorAlertAnimation>();
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject& ring = engine::ui::CreateUIObject("Ring", &view.GetTransform());
    ring.AddComponent<engine::ui::Image>();
    ring.SetActive(false);
    rings->Circles.emplace_back(ring.GetComponent<engine::ui::RectTransform>());
  }
  view.Init();
  engine::ui::RectTransform& first = *rings->Circles[0].Get();
  float largest = 0;
  // After 0.4 s the first ring has had 80% of its 0.5 s, so it must be past 60% of the full size.
  // If every call restarted the rings, it would stay near its starting size and the second would
  // never get its turn at 0.25 s.
  for (int i = 0; i < 24; ++i) {  // 0.4 s
    view.OnAlert(true);
    world.Step(kViewDt);
    largest = std::max(largest, first.GetSizeDelta().x);
  }
  EXPECT_GT(largest, rings->_targetSize.x * 0.6f) << "the first ring grows on";
  EXPECT_TRUE(rings->Circles[1]->GetSceneObject().ActiveSelf()) << "and the second follows it";
  // Nine more seconds without an alarm outlast the 7.5 s of the three cycles, so the task ends by
  // itself.
  for (int i = 0; i < 60 * 9; ++i) world.Step(kViewDt);
  EXPECT_FALSE(rings->_playTask.IsRunning());
  // The task is running as soon as OnAlert returns; no world step is needed to see it.
  view.OnAlert(true);
  EXPECT_TRUE(rings->_playTask.IsRunning()) << "an alarm after the cycles rings again";
}

TEST_F(SensorViewTest, TheMultiControlContainerFillsItsSlotsAndHidesTheRest) {
  engine::SceneObject& holder = engine::ui::CreateUIObject("Multi", nullptr);
  auto* multi = holder.AddComponent<MultiControlSensorViewContainer>();
  // Two slots for three views. The slots must be in the list before the first view is attached, as
  // each view is placed during AttachView.
  for (int i = 0; i < 2; ++i) multi->Positions.emplace_back(&Holder(holder, "Slot").GetTransform());
  std::vector<engine::ui::RectTransform*> views;
  for (int i = 0; i < 3; ++i) {
    views.push_back(&Holder(holder, "View"));
    multi->AttachView(views.back());
  }
  // Views take the slots in the order they are attached. One that finds no slot left still becomes
  // a child of the container, but is switched off, so it stays with the container without being
  // drawn.
  EXPECT_EQ(views[0]->GetTransform().GetParent(), multi->Positions[0].Get());
  EXPECT_EQ(views[1]->GetTransform().GetParent(), multi->Positions[1].Get());
  EXPECT_EQ(views[2]->GetTransform().GetParent(), &holder.GetTransform());
  EXPECT_FALSE(views[2]->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace DuduverudIzeriv

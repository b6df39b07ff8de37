/*
 * Runs tooltips, tips and small widgets on a simulated 800 x 600 screen and checks the state a
 * user would see. Screen provides the world, the input driver, a canvas and an event system;
 * Tooltips and Tips extend it with the objects their tests share, and OnePage narrows Tips to one
 * page. A test wires the components, places the pointer or lets time pass, and steps the world so
 * that the components can react. CustomInput and Settings are reached through static calls, so
 * their state is cleared before and after each Screen test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/toolkit/CustomInput.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/DragItem.h"
#include "ui/toolkit/FilterUtils.h"
#include "editor/FrameSelectionUI.h"
#include "ui/toolkit/ImageZoomTool.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/TipsController.h"
#include "ui/toolkit/TooltipItem.h"
#include "ui/toolkit/UICircleSlider.h"
#include "net/UserIconManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;

// Base of the widget tests. GoogleTest makes a new fixture object for each test, so world, drive
// and the objects built in SetUp start afresh; the state behind the static calls is cleared by
// hand.
class Screen : public ::testing::Test {
 protected:
  // An overriding SetUp must call this one first: Ui falls back to canvas, which is null until
  // here.
  void SetUp() override {
    CustomInput::ResetState();
    engine::Settings::DeleteAll();
    drive.SetScreen(800, 600);
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }
  void TearDown() override {
    CustomInput::ResetState();
    engine::Settings::DeleteAll();
  }
  // Both anchors get the same point, so the size delta is the real size, and with pivot (0, 0)
  // r.position() is the offset of the rect's corner from that anchor. {100, 100, 80, 40} on the
  // canvas thus covers x 100 to 180 and y 100 to 140. A null parent means the canvas.
  SceneObject& Ui(const std::string& name, SceneObject* parent, engine::Rect r, Vector2 anchor = {0, 0}) {
    SceneObject& o = engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
    auto* rt = o.GetComponent<engine::ui::RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.position());
    rt->SetSizeDelta(r.size());
    return o;
  }
  // Rounds up to whole steps: 0.25 s with dt 0.1 makes three. The 1e-4 absorbs the rounding error
  // of adding up dt, which could otherwise cost an extra step at the end.
  void Run(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
  }
  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
};

class Tooltips : public Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    // The tooltip lives in an area of 800 x 600 whose centre is its origin.
    area = &Ui("Area", nullptr, {0, 0, 800, 600});
    // The pivot change alone would move the area; (400, 300) puts its centre where it covers the
    // same 800 x 600 as before.
    area->GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 0.5f});
    area->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({400, 300});
    SceneObject& box = Ui("Tooltip", area, {0, 0, 100, 40}, {0.5f, 0.5f});
    tooltip = box.AddComponent<Tooltip>();
    tooltip->back = box.AddComponent<engine::ui::Image>();
    tooltip->text = Ui("Text", &box, {0, 0, 100, 40}).AddComponent<engine::ui::Text>();
    tooltip->ParentRT = area->GetComponent<engine::ui::RectTransform>();
    tooltip->MyRect = box.GetComponent<engine::ui::RectTransform>();
    tooltip->canvas = canvas;
    box.SetActive(false);
  }
  SceneObject* area = nullptr;
  Tooltip* tooltip = nullptr;
};

// Local x is held between -347.5 and 347.5 (400 - 52.5), and y at no more than 277.5 (300 - 22.5).
// The third case exceeds both limits at once, the last one neither.
TEST_F(Tooltips, ClampKeepsTheBoxInsideTheArea) {
  auto* rt = tooltip->GetComponent<engine::ui::RectTransform>();
  tooltip->GetSceneObject().SetActive(true);
  struct Case {
    Vector2 at;
    Vector2 expected;
  };
  // myWidth = (100 + 5) / 2, myHeight = (40 + 5) / 2.
  const Case cases[] = {{{390, 0}, {400 - 52.5f, 0}},
                        {{-500, 0}, {52.5f - 400, 0}},
                        {{395, 295}, {400 - 52.5f, 300 - 22.5f}},
                        {{10, -10}, {10, -10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x);
    tooltip->SetPosition({c.at.x, c.at.y, 0}, true);
    const engine::Vector3 local = rt->GetTransform().GetLocalPosition();
    EXPECT_NEAR(local.x, c.expected.x, 1e-3);
    EXPECT_NEAR(local.y, c.expected.y, 1e-3);
  }
}

TEST_F(Tooltips, ItemsShowAfterTheDelayAndClicksSuppress) {
  auto* item = Ui("Button", nullptr, {100, 100, 80, 40}).AddComponent<TooltipItem>();
  item->GetSceneObject().AddComponent<engine::ui::Image>();
  item->text = "Линейка";
  auto* other = Ui("Other", nullptr, {300, 100, 80, 40}).AddComponent<TooltipItem>();
  other->GetSceneObject().AddComponent<engine::ui::Image>();
  other->text = "Другое";
  world.Step(0.1f);
  drive.MoveMouse({120, 120});
  world.Step(0.1f);
  EXPECT_TRUE(tooltip->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(tooltip->back->IsEnabled());
  // Moving on quickly cancels the first one.
  drive.MoveMouse({320, 120});
  world.Step(0.1f);
  Run(0.5f);
  EXPECT_EQ(tooltip->text->GetText(), "Другое");
  EXPECT_TRUE(tooltip->back->IsEnabled());
  // A click hides it until the pointer leaves and comes back.
  drive.MouseDown(0);
  world.Step(0.1f);
  drive.MouseUp(0);
  world.Step(0.1f);
  EXPECT_FALSE(tooltip->GetSceneObject().ActiveSelf());
  drive.MoveMouse({321, 121});
  Run(0.6f);
  EXPECT_FALSE(tooltip->GetSceneObject().ActiveSelf());
  drive.MoveMouse({700, 500});
  // The pointer is outside both items now, and this step lets that be noticed. Without it the two
  // moves would merge into one within the same item, and the tooltip would stay suppressed.
  world.Step(0.1f);
  drive.MoveMouse({320, 120});
  Run(0.6f);
  EXPECT_TRUE(tooltip->GetSceneObject().ActiveSelf());
  // Disabling the item hides its tooltip.
  other->SetEnabled(false);
  // No step in between: SetEnabled(false) itself has to hide the box.
  EXPECT_FALSE(tooltip->GetSceneObject().ActiveSelf());
}

// A component that supplies its text on request through ITooltip, so the item has to ask for it
// instead of using a stored string.
struct Provider : engine::Component, ITooltip {
  std::string GetTooltip() override { return "Цена: 100"; }
};

TEST_F(Tooltips, ProvidersSupplyTheText) {
  auto* item = Ui("Button", nullptr, {100, 100, 80, 40}).AddComponent<TooltipItem>();
  item->GetSceneObject().AddComponent<engine::ui::Image>();
  item->text = "static";
  // Found although it is on a child object; the item's own "static" is then not shown.
  Ui("Child", &item->GetSceneObject(), {0, 0, 1, 1}).AddComponent<Provider>();
  world.Step(0.1f);
  drive.MoveMouse({120, 120});
  Run(0.6f);
  EXPECT_EQ(tooltip->text->GetText(), "Цена: 100");
}

class Tips : public Screen {
 protected:
  // The number of pages comes from a member, so a derived fixture can change it before this SetUp
  // runs.
  void SetUp() override {
    Screen::SetUp();
    SceneObject& viewObject = Ui("Tips", nullptr, {0, 0, 300, 200});
    view = viewObject.AddComponent<TipsView>();
    for (int i = 0; i < pages; ++i) {
      auto* page = Ui("Page" + std::to_string(i), &viewObject, {0, 0, 10, 10}).AddComponent<TipItem>();
      page->GetSceneObject().SetActive(false);
      view->items.emplace_back(page);
    }
    viewObject.SetActive(false);
  }
  // Called by the tests and not by SetUp, so that a stored setting or an open popup can be in
  // place before the controller first runs.
  TipsController* Controller() {
    auto* c = SceneObject::Create("TipsController")->AddComponent<TipsController>();
    c->tipsView = view;
    c->showTips = true;
    return c;
  }
  // A page is found by its own active flag; the first match wins, and -1 means that no page is
  // active.
  int ShownPage() const {
    for (std::size_t i = 0; i < view->items.size(); ++i)
      if (view->items[i]->GetSceneObject().ActiveSelf()) return static_cast<int>(i);
    return -1;
  }
  int pages = 7;
  TipsView* view = nullptr;
};

TEST_F(Tips, FirstRandomTipAfterTwentySecondsNeverPageZero) {
  TipsController* c = Controller();
  Run(19.9f);
  EXPECT_FALSE(view->IsShown());
  Run(0.3f);
  ASSERT_TRUE(view->IsShown());
  EXPECT_NE(ShownPage(), 0);
  EXPECT_GE(c->timer, 15);
  EXPECT_LE(c->timer, 30);
  // The page stays 8 s, then the view closes; the next tip comes 15 to 30 s later.
  float closedAt = -1;
  // closedAt stays -1 unless the close event fires, which is what the check for a positive time
  // below proves.
  view->onCloseTips.Add([&] { closedAt = engine::Time::GetTime(); });
  Run(7.8f);
  EXPECT_TRUE(view->IsShown());
  Run(0.4f);
  EXPECT_FALSE(view->IsShown());
  ASSERT_GT(closedAt, 0);
  while (!view->IsShown() && engine::Time::GetTime() < closedAt + 40) world.Step(0.1f);
  EXPECT_GE(engine::Time::GetTime() - closedAt, 15.0f);
  // A tip that never came would end the loop at 40 s and fail here. The 0.3 above 30 allows for
  // the 0.1 s steps.
  EXPECT_LE(engine::Time::GetTime() - closedAt, 30.3f);
}

TEST_F(Tips, RandomPagesNeverRepeatAndTopicsPickTheirPage) {
  TipsController* c = Controller();
  world.Step(0.1f);
  int previous = c->prevNumber;
  for (int i = 0; i < 50; ++i) {
    view->ClosePanel();
    c->ShowRandomTip();
    EXPECT_NE(ShownPage(), previous);
    previous = ShownPage();
  }
  view->ClosePanel();
  c->DictionarySwitching("textures");
  EXPECT_TRUE(view->IsShown());
  // "textures" leads to index 6, the last of the seven pages; the unknown topic further down opens
  // nothing.
  EXPECT_EQ(ShownPage(), 6);
  view->ClosePanel();
  c->DictionarySwitching("unknown");
  EXPECT_FALSE(view->IsShown());
}

TEST_F(Tips, SwitchedOffTipsStayOff) {
  engine::Settings::SetInt("show_tips", 0);
  TipsController* c = Controller();
  world.Step(0.1f);
  EXPECT_FALSE(c->IsShowTips());
  c->DictionarySwitching("wall");
  Run(40);
  EXPECT_FALSE(view->IsShown());
  c->ShowTips(true);
  EXPECT_EQ(engine::Settings::GetInt("show_tips", -1), 1);
  c->DictionarySwitching("wall");
  EXPECT_EQ(ShownPage(), 3);
}

TEST_F(Tips, NoTipsWhileAPopupIsOpen) {
  SceneObject& window = Ui("Window", nullptr, {0, 0, 10, 10});
  auto* popup = SceneObject::Create("Popup")->AddComponent<PopupPanel>();
  popup->panel = &window;
  popup->Show();
  ASSERT_TRUE(PopupPanel::IsPanelShowen());
  TipsController* c = Controller();
  // Longer than the 20 s after which the first tip would otherwise open.
  Run(25);
  EXPECT_FALSE(view->IsShown());
  c->DictionarySwitching("cells");
  EXPECT_FALSE(view->IsShown());
  popup->Hide();
}

class OnePage : public Tips {
 protected:
  void SetUp() override {
    pages = 1;
    Tips::SetUp();
  }
};

TEST_F(OnePage, RandomTipWithOnePageEnds) {
  TipsController* c = Controller();
  world.Step(0.1f);
  c->ShowRandomTip();
  // There is no page other than 0 to switch to, so this call has to return with a repeat instead
  // of looking on for a different one.
  c->ShowRandomTip();
  EXPECT_EQ(ShownPage(), 0);
}

TEST_F(Screen, CircleSliderAngles) {
  SceneObject& ringObject = Ui("Ring", nullptr, {300, 200, 200, 200});
  ringObject.GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  ringObject.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({400, 300});
  auto* slider = ringObject.AddComponent<UICircleSlider>();
  slider->image = ringObject.AddComponent<engine::ui::Image>();
  slider->handleImage = Ui("Handle", &ringObject, {0, 0, 10, 10}, {0.5f, 0.5f}).AddComponent<engine::ui::Image>();
  std::vector<float> angles;
  slider->onRotationUpdate.AddListener([&](float a) { angles.push_back(a); });
  world.Step(0.02f);
  struct Case {
    Vector2 at;
    float angle;
  };
  const Case cases[] = {{{400, 380}, 0}, {{480, 300}, 90}, {{400, 220}, 180}, {{320, 300}, 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    engine::ui::PointerEventData data;
    data.position = c.at;
    slider->OnPointerDown(data);
    EXPECT_TRUE(UICircleSlider::onPressed);
    EXPECT_NEAR(angles.back(), c.angle, 1e-3);
    slider->OnPointerUp(data);
  }
  EXPECT_FALSE(UICircleSlider::onPressed);
  // The handle is anchored at the ring's centre, so its position is an offset from there: radius
  // 100 at 270 degrees gives (-100, 0).
  const engine::Vector2 handle = slider->handleImage->GetRectTransform().GetAnchoredPosition();
  EXPECT_NEAR(handle.x, -100, 1e-3);  // on the ring under the pointer
  EXPECT_NEAR(handle.y, 0, 1e-3);
}

TEST_F(Screen, ZoomSteps) {
  SceneObject& picture = Ui("Picture", nullptr, {0, 0, 200, 100});
  auto* zoom = picture.AddComponent<ImageZoomTool>();
  auto* rt = picture.GetComponent<engine::ui::RectTransform>();
  zoom->Init(rt, 2);
  EXPECT_EQ(zoom->zoomStep, Vector2(20, 10));
  // The picture still has the size it had at Init, which is the lower limit.
  zoom->ZoomOut();
  EXPECT_EQ(rt->GetSizeDelta(), Vector2(200, 100));
  for (int i = 0; i < 12; ++i) zoom->ZoomIn();
  EXPECT_EQ(rt->GetSizeDelta(), Vector2(400, 200));
  // One notch back takes a single step off the upper limit: 400 - 20 and 200 - 10.
  drive.Scroll(-1);
  world.Step(0.02f);
  EXPECT_EQ(rt->GetSizeDelta(), Vector2(380, 190));
}

TEST_F(Screen, UserBadges) {
  SceneObject& badge = Ui("Badge", nullptr, {0, 0, 50, 50});
  auto* view = badge.AddComponent<UserIconView>();
  view->userAvatar = Ui("Avatar", &badge, {0, 0, 50, 50}).AddComponent<engine::ui::RawImage>();
  view->userShortName = Ui("Initials", &badge, {0, 0, 50, 50}).AddComponent<engine::ui::Text>();
  view->mask = badge.AddComponent<engine::ui::Mask>();
  view->outline = badge.AddComponent<engine::ui::Outline>();
  view->defaultUserIconTexture = engine::Texture2D::Create(4, 4);
  auto* manager = SceneObject::Create("Badges")->AddComponent<UserIconManager>();
  manager->userIcons.emplace_back(view);

  UserProfile profile;
  profile.name = "анна";
  manager->SetUserIcon(&profile);
  EXPECT_EQ(view->userShortName->GetText(), "АН");
  EXPECT_TRUE(view->userShortName->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(view->userAvatar->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(view->mask->showMaskGraphic);

  profile.name = "я";
  manager->SetUserIcon(&profile);
  // A name shorter than two letters gives as many initials as it has.
  EXPECT_EQ(view->userShortName->GetText(), "Я");

  profile.name = "";
  manager->SetUserIcon(&profile);  // no picture, no name: the default picture on the circle
  EXPECT_TRUE(view->userAvatar->GetSceneObject().ActiveSelf());
  EXPECT_EQ(view->userAvatar->GetTexture(), view->defaultUserIconTexture);
  EXPECT_TRUE(view->outline->IsEnabled());

  profile.name = "Олег";
  profile.icon = engine::Texture2D::Create(8, 8);
  // The name is set as well, but the picture takes its place: the initials, the mask graphic and
  // the outline all go off.
  manager->SetUserIcon(&profile);
  EXPECT_TRUE(view->userAvatar->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(view->userShortName->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(view->mask->showMaskGraphic);
  EXPECT_FALSE(view->outline->IsEnabled());
}

TEST_F(Screen, DragPicture) {
  SceneObject& o = Ui("Drag", nullptr, {0, 0, 50, 50});
  auto* drag = o.AddComponent<DragItem>();
  drag->image = o.AddComponent<engine::ui::Image>();
  drag->rawImage = Ui("Raw", &o, {0, 0, 50, 50}).AddComponent<engine::ui::RawImage>();
  EXPECT_TRUE(drag->IsWhite());
  drag->SetColor({1, 0, 0, 1});
  drag->SetColor({0, 1, 0, 0});  // alpha 0 is ignored
  EXPECT_EQ(drag->image->GetColor(), engine::Color(1, 0, 0, 1));
  drag->SetEnabled(true);
  EXPECT_TRUE(drag->image->IsEnabled());  // a blank picture
  EXPECT_FALSE(drag->rawImage->IsEnabled());
  drag->SetRawImage(engine::Handle<engine::Object>(engine::Texture2D::Create(2, 2)), {2, 2});
  // With a texture set, the same call swaps the two graphics: raw image on, plain image off.
  drag->SetEnabled(true);
  EXPECT_FALSE(drag->image->IsEnabled());
  EXPECT_TRUE(drag->rawImage->IsEnabled());
  EXPECT_FALSE(drag->IsWhite());
  drag->SetNull();
  EXPECT_TRUE(drag->IsWhite());
}

struct Named : FilterUtils::WithName {
  std::string n;
  explicit Named(std::string s) : n(std::move(s)) {}
  std::string GetName() const override { return n; }
};

TEST(FilterUtilsTest, NameContainsString) {
  Named a("Диван угловой"), b("Кресло"), c("диван");
  const std::vector<Named*> list{&a, &b, &c};
  EXPECT_EQ(FilterUtils::Filter::NameContainsString(list, ""), list);
  // c holds the same word with a small first letter and is left out, so case matters.
  EXPECT_EQ(FilterUtils::Filter::NameContainsString(list, "Диван"), (std::vector<Named*>{&a}));
}

TEST_F(Screen, FrameSelectionSwitch) {
  auto* editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
  SceneObject& o = Ui("Frame", nullptr, {0, 0, 50, 50});
  auto* button = o.AddComponent<ToggleButton>();
  auto* frame = o.AddComponent<FrameSelectionUI>();
  frame->frameButton = button;
  std::vector<bool> events;
  button->toggleEvent.AddListener([&](bool on) { events.push_back(on); });
  drive.MoveMouse({600, 500});  // over the 3D view
  world.Step(0.02f);
  drive.MouseDown(1);
  world.Step(0.02f);
  drive.MouseUp(1);
  world.Step(0.02f);
  EXPECT_TRUE(events.empty());  // off: nothing happens
  button->SetIsOn(true);
  drive.MouseDown(1);
  world.Step(0.02f);
  drive.MouseUp(1);
  world.Step(0.02f);
  // One true from SetIsOn, one false from the click; the earlier click, made while the toggle was
  // off, left no event.
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  button->SetIsOn(true);
  // The editor's own event also switches the toggle off, without any mouse input.
  editor->onSelectObjectsByFrame.Invoke();
  EXPECT_FALSE(button->IsOn());
}

}  // namespace

/*
 * Exercises small widgets and helpers one at a time and checks the visible result: angles, sizes,
 * texts, enabled flags. The Screen tests build their objects with Ui and wire the component fields
 * by hand. Where mouse input is involved, drive sets the state and the following world.Step lets
 * the components see it. Several tests take one object through successive states, so the order of
 * their blocks matters.
 */
#include "tests/ui/toolkit/ScreenFixture.h"

namespace small_widgets_test {

// Angles start at 0 on the positive y side of the ring and grow towards positive x: the pointer at
// (480, 300), 80 to the side of the centre (400, 300), gives 90.
TEST_F(Screen, CircleSliderAngles) {
  SceneObject& ringObject = Ui("Ring", nullptr, {300, 200, 200, 200});
  ringObject.GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  // The pivot change shifts the rect, so the position is set again: 400 - 200 / 2 = 300 and 300 -
  // 200 / 2 = 200 keep the ring where Ui placed it.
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
    // onPressed belongs to the class, not to this slider, and must be false again once OnPointerUp
    // has run.
    EXPECT_TRUE(UICircleSlider::onPressed);
    EXPECT_NEAR(angles.back(), c.angle, 1e-3);
    slider->OnPointerUp(data);
  }
  EXPECT_FALSE(UICircleSlider::onPressed);
  // Left from the last case, (320, 300): the pointer is 80 from the centre, yet the handle sits at
  // 100, half the ring's width.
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
  zoom->ZoomOut();
  EXPECT_EQ(rt->GetSizeDelta(), Vector2(200, 100));
  // Ten steps of (20, 10) take 200 x 100 to the limit of 400 x 200, twice the start size; the last
  // two calls must change nothing.
  for (int i = 0; i < 12; ++i) zoom->ZoomIn();
  EXPECT_EQ(rt->GetSizeDelta(), Vector2(400, 200));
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
  // The first two letters in upper case. A Cyrillic letter takes two bytes in UTF-8, so cutting
  // after two bytes would leave one letter.
  EXPECT_EQ(view->userShortName->GetText(), "АН");
  EXPECT_TRUE(view->userShortName->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(view->userAvatar->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(view->mask->showMaskGraphic);

  profile.name = "я";
  manager->SetUserIcon(&profile);
  EXPECT_EQ(view->userShortName->GetText(), "Я");

  profile.name = "";
  manager->SetUserIcon(&profile);  // no picture, no name: the default picture on the circle
  EXPECT_TRUE(view->userAvatar->GetSceneObject().ActiveSelf());
  EXPECT_EQ(view->userAvatar->GetTexture(), view->defaultUserIconTexture);
  EXPECT_TRUE(view->outline->IsEnabled());

  profile.name = "Олег";
  profile.icon = engine::Texture2D::Create(8, 8);
  // A picture wins over the name, and the flags left by the earlier states have to be undone on
  // the same view.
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
  // SetEnabled picks which of the two graphics to turn on: the plain image while no texture is
  // set, the raw image afterwards.
  drag->SetEnabled(true);
  EXPECT_TRUE(drag->image->IsEnabled());  // a blank picture
  EXPECT_FALSE(drag->rawImage->IsEnabled());
  drag->SetRawImage(engine::Handle<engine::Object>(engine::Texture2D::Create(2, 2)), {2, 2});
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
  // Matching is case sensitive: "диван" in c does not count.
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
  // Press and release get a step each. The click away from the toggle switches it off, which adds
  // false after the true from SetIsOn.
  drive.MouseDown(1);
  world.Step(0.02f);
  drive.MouseUp(1);
  world.Step(0.02f);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  button->SetIsOn(true);
  editor->onSelectObjectsByFrame.Invoke();
  EXPECT_FALSE(button->IsOn());
}

}  // namespace small_widgets_test

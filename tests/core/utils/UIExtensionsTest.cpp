/*
 * Checks the small helpers used by the interface: empty tests, decimal text, material names,
 * canvas and rectangle positions, clearing of object lists and layout tasks. The plain value
 * helpers run as free tests. Those that need a screen, a canvas or scene objects share the UIScene
 * fixture, which steps the world by hand so that size changes and running tasks take effect at
 * known points. Expected numbers are worked out from the screen size and the canvas scale factor.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/utils/UIExtensions.h"
#include "core/utils/Utils.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using DuduverudIzeriv::UIExtensions;
using DuduverudIzeriv::Utils;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

TEST(UIExtensions, Emptiness) {
  const std::string* missing = nullptr;
  const std::string empty, blank = " ";
  EXPECT_TRUE(UIExtensions::IsNullOrEmpty(missing));
  EXPECT_TRUE(UIExtensions::IsNullOrEmpty(empty));
  EXPECT_FALSE(UIExtensions::IsNullOrEmpty(blank));
  EXPECT_FALSE(UIExtensions::IsNotNullOrEmpty(missing));
  EXPECT_TRUE(UIExtensions::IsNotNullOrEmpty(blank));
  const std::vector<SceneObject*>* noList = nullptr;
  EXPECT_TRUE(UIExtensions::IsNullOrEmpty(noList));
  EXPECT_TRUE(UIExtensions::IsNullOrEmpty(std::vector<int>{}));
  // Only the number of elements counts, so a list holding one null pointer is not empty.
  EXPECT_FALSE(UIExtensions::IsNullOrEmpty(std::vector<SceneObject*>{nullptr}));
}

TEST(UIExtensions, DecimalTexts) {
  EXPECT_EQ(UIExtensions::ValidateInputFloatString("1.5"), "1,5");
  // Each dot becomes a comma and nothing else is checked, so the result may still not be a number.
  EXPECT_EQ(UIExtensions::ValidateInputFloatString("1.2.3"), "1,2,3");
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // The comma is the decimal sign; spaces around the number, a missing leading zero and an
  // exponent are accepted. The whole text must be a number, so "5 cm" and "1e" fail. "1e40" would
  // fit a double but is beyond the range of a float, and it is refused.
  const Case cases[] = {{"2,7183", true, 2.7183}, {" -12,5 ", true, -12.5}, {"300", true, 300},
                        {",5", true, 0.5},        {"1E+07", true, 1e7},     {"1,2,3", false, 0},
                        {"abc", false, 0},        {"", false, 0},           {"-", false, 0},
                        {"1e", false, 0},         {"5 cm", false, 0},       {"1e40", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts at -1 to show that a failed parse writes 0 instead of leaving the old value.
    double v = -1;
    EXPECT_EQ(UIExtensions::TryParseDecimal(c.text, v), c.ok);
    EXPECT_DOUBLE_EQ(v, c.value);
  }
}

TEST(UIExtensions, MaterialNames) {
  engine::World world;
  engine::Material* oak = engine::Material::Create(*engine::Material::GetDefault());
  engine::Material* other = engine::Material::Create(*engine::Material::GetDefault());
  oak->SetName("Oak (Instance)");
  other->SetName("oak");
  EXPECT_TRUE(UIExtensions::CompareMaterialName(oak, other));
  // Case is ignored and the "(Instance)" suffix is dropped even when it is repeated, so both sides
  // come down to "oak".
  EXPECT_TRUE(UIExtensions::CompareMaterialName(oak, "OAK (Instance) (Instance)"));
  EXPECT_TRUE(UIExtensions::CompareMaterialName(oak, "ДУБ") == false);
  other->SetName("Дуб (Instance)");
  // Ignoring case must work for Cyrillic letters too, not just for ASCII.
  EXPECT_TRUE(UIExtensions::CompareMaterialName(other, "ДУБ"));
  EXPECT_FALSE(UIExtensions::CompareMaterialName(nullptr, other));
}

TEST(UIExtensions, CopyDictionaryReplacesAndKeeps) {
  std::map<std::string, int> target{{"b", 5}, {"c", 3}};
  const std::map<std::string, int> source{{"a", 1}, {"b", 2}};
  UIExtensions::CopyDictionary(target, source);
  // The shared key b takes the source's 2 over the target's 5, a is added, and c stays because the
  // source lacks it.
  EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 3}}));
  EXPECT_EQ(source.size(), 2u);
}

TEST(UIExtensions, AngleSigned) {
  // A positive turn about +y takes +z to +x, so going from +x to +z counts as -90. Turning the
  // axis around flips the sign.
  EXPECT_NEAR(UIExtensions::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-4);
  EXPECT_NEAR(UIExtensions::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, -1, 0}), 90, 1e-4);
}

class UIScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sets the screen size anew for each test, since it is set through a static function and
    // another test may have changed it.
    engine::Camera::SetScreenSize(1920, 1080);
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  }
  // Makes a new field for each call, so no text is carried over from an earlier case.
  engine::ui::InputField* Field(const std::string& text) {
    auto* field = engine::ui::CreateUIObject("Field", &canvas->GetTransform()).AddComponent<engine::ui::InputField>();
    field->SetText(text);
    return field;
  }
  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(UIScene, ValidateFloatValueRoundsClampsAndWritesBack) {
  struct Case {
    const char* text;
    Vector2 range;
    int digits;
    float value;
    const char* shown;
  };
  // A range of (0, 0) means no limits: 2.71828 is then only rounded, while (0, 1) cuts it to 1.
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is not a number
  // returns 0 and stays in the field as typed.
  const Case cases[] = {
      {"2.71828", {0, 0}, 4, 2.7183f, "2,7183"}, {"2.71828", {0, 1}, 4, 1, "1"},
      {"2.5", {0, 0}, 0, 2, "2"},                {"3,5", {0, 0}, 0, 4, "4"},
      {"-4", {-2, 5}, 4, -2, "-2"},              {"abc", {0, 1}, 4, 0, "abc"},
      {"1,2,3", {0, 0}, 4, 0, "1,2,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::ui::InputField* field = Field(c.text);
    EXPECT_FLOAT_EQ(UIExtensions::ValidateFloatValue(*field, c.range, c.digits), c.value);
    EXPECT_EQ(field->GetText(), c.shown);
  }
  engine::ui::InputField* plain = Field("12.34567");
  // Without a range and digits the value is just read: no rounding, and the field keeps its dot.
  EXPECT_FLOAT_EQ(UIExtensions::ValidateFloatValue(*plain), 12.34567f);
  EXPECT_EQ(plain->GetText(), "12.34567");
}

TEST_F(UIScene, CanvasPositions) {
  drive.SetScreen(800, 600);
  world.Step(0.02f);
  // A scale factor of 2 on the 800 by 600 screen makes the canvas 400 by 300 units, so mouse
  // pixels are halved.
  canvas->SetScaleFactor(2);
  world.Step(0.02f);
  EXPECT_EQ(UIExtensions::MouseToCanvas(*canvas, {300, 100}), Vector2(150, 50));
  // The canvas is 400 wide now: half width 50 keeps x in 50..350.
  EXPECT_EQ(UIExtensions::ClampWithCanvas(*canvas, {10, 100}, {50, 50}).x, 50);
  EXPECT_EQ(UIExtensions::ClampWithCanvas(*canvas, {380, 100}, {50, 50}).x, 350);
  // A half width above half the canvas: the lower limit is tested first.
  EXPECT_EQ(UIExtensions::ClampWithCanvas(*canvas, {100, 100}, {250, 10}).x, 250);
  // 300 is above the lower limit of 250, so the upper limit applies: 400 - 250 = 150.
  EXPECT_EQ(UIExtensions::ClampWithCanvas(*canvas, {300, 100}, {250, 10}).x, 150);
}

TEST_F(UIScene, WorldToCanvasThroughTheMainCamera) {
  drive.SetScreen(1920, 1080);
  world.Step(0.02f);
  // Without a camera the result is the zero vector, not an error. Once a camera with the main tag
  // exists, the same null argument makes the function use that one.
  EXPECT_EQ(UIExtensions::WorldToCanvas(*canvas, {0, 0, 5}, nullptr), Vector2(0, 0));  // no camera
  SceneObject* camObject = SceneObject::Create("Camera");
  camObject->SetTag(engine::kMainCameraTag);
  camObject->AddComponent<engine::Camera>();
  const Vector2 centre = UIExtensions::WorldToCanvas(*canvas, {0, 0, 5}, nullptr);
  // The point lies straight ahead of the camera, so it lands at half of 1920 by 1080.
  EXPECT_NEAR(centre.x, 960, 1e-2);
  EXPECT_NEAR(centre.y, 540, 1e-2);
}

TEST_F(UIScene, MatchOtherRectangle) {
  auto& a = engine::ui::EnsureRectTransform(engine::ui::CreateUIObject("A", &canvas->GetTransform()));
  auto& b = engine::ui::EnsureRectTransform(engine::ui::CreateUIObject("B", &canvas->GetTransform()));
  b.SetPivot({0, 1});
  b.SetSizeDelta({120, 40});
  b.SetAnchoredPosition({30, 20});
  UIExtensions::SetMatchOtherRectTransform(a, b);
  EXPECT_EQ(a.GetPivot(), Vector2(0, 1));
  EXPECT_EQ(a.GetRect().width, 120);
  EXPECT_EQ(a.GetRect().height, 40);
  EXPECT_EQ(a.GetTransform().GetPosition(), b.GetTransform().GetPosition());
  // Position alone tells where the pivot is; the screen rectangles show that both cover the same
  // area.
  EXPECT_EQ(a.GetScreenRect().position(), b.GetScreenRect().position());
  EXPECT_EQ(a.GetScreenRect().size(), b.GetScreenRect().size());
}

TEST_F(UIScene, WorldSizeStartsAtTheOrigin) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* cube = SceneObject::Create("Cube");
  cube->GetTransform().SetParent(&root->GetTransform());
  cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Build(engine::PrimitiveType::Cube));
  cube->AddComponent<engine::MeshRenderer>();
  cube->GetTransform().SetPosition({5, 5, 5});
  const engine::Bounds box = UIExtensions::GetWorldSizeOfObject(root);
  // The unit cube at 5 spans 4.5 to 5.5, yet the box begins at 0: it grows from the origin to take
  // in the renderers, not from the first of them.
  EXPECT_EQ(box.min(), Vector3(0, 0, 0));
  EXPECT_EQ(box.max(), Vector3(5.5f, 5.5f, 5.5f));
  cube->SetActive(false);
  // An inactive cube is not measured, so only the empty box at the origin remains.
  EXPECT_EQ(UIExtensions::GetWorldSizeOfObject(root).size(), Vector3(0, 0, 0));
}

// An empty component that gives the tests a type to look up and an owner to run tasks on.
struct Marker : engine::Component {};

TEST_F(UIScene, ComponentsAndClearing) {
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* child = SceneObject::Create("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  Marker* marker = parent->AddComponent<Marker>();
  parent->SetActive(false);
  // The search goes up from the child and must find the marker although its owner is inactive.
  EXPECT_EQ(UIExtensions::GetComponentInActiveAndInactiveParent<Marker>(*child), marker);
  parent->SetActive(true);
  EXPECT_EQ(UIExtensions::AddComponentIfNotExist<Marker>(*parent), marker);
  // The check covers the object itself and not its parent, so the child gets its own marker.
  EXPECT_NE(UIExtensions::AddComponentIfNotExist<Marker>(*child), nullptr);

  std::vector<engine::Handle<engine::Object>> components{engine::Handle<engine::Object>(marker)};
  UIExtensions::ClearSceneObjects(components);
  EXPECT_TRUE(components.empty());
  // Handles to components are dropped from the list without destroying the object they sit on.
  EXPECT_TRUE(engine::Handle<SceneObject>(parent).Exists());

  std::vector<engine::Handle<SceneObject>> objects{engine::Handle<SceneObject>(child),
                                                   engine::Handle<SceneObject>(SceneObject::Create("Other"))};
  // The call empties the list, so a copy of the handles is needed to see that the objects were
  // destroyed.
  auto copy = objects;
  UIExtensions::ClearSceneObjects(objects);
  EXPECT_TRUE(objects.empty());
  EXPECT_FALSE(copy[0].Exists());
  EXPECT_FALSE(copy[1].Exists());

  std::vector<engine::Handle<Marker>> markers{engine::Handle<Marker>(marker)};
  UIExtensions::ClearList(markers);
  EXPECT_TRUE(markers.empty());
  // Unlike the call above with a component in its list, ClearList destroys the object that owns
  // the marker. It comes last because the parent is needed until here.
  EXPECT_FALSE(engine::Handle<SceneObject>(parent).Exists());
}

TEST_F(UIScene, LayoutTasks) {
  SceneObject& content = engine::ui::CreateUIObject("Content", &canvas->GetTransform());
  auto* fitter = content.AddComponent<engine::ui::ContentSizeFitter>();
  fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  SceneObject* host = SceneObject::Create("Host");
  // The task toggles the fitter over two frames: still on right after the start, off after the
  // first step, on again after the second.
  host->AddComponent<Marker>()->StartTask(Utils::RebuildLayout(content.GetComponent<engine::ui::RectTransform>()));
  EXPECT_TRUE(fitter->IsEnabled());
  world.Step(0.02f);
  EXPECT_FALSE(fitter->IsEnabled());
  world.Step(0.02f);
  EXPECT_TRUE(fitter->IsEnabled());

  SceneObject& view = engine::ui::CreateUIObject("View", &canvas->GetTransform());
  auto* scroll = view.AddComponent<engine::ui::ScrollRect>();
  // The task is started while the view exists and must cope with the view being destroyed before
  // the next step.
  host->GetComponent<Marker>()->StartTask(Utils::ScrollToEnd(scroll));
  engine::Object::DestroyImmediate(&view);
  world.Step(0.02f);  // the view is gone: nothing happens
}

}  // namespace

// The colour window and the UI kit's colour picker: one consumer at a time, the number inputs,
// picks in the square and the hue strip, and a colour edit of the material editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/ColorPresets.h"
#include "materials/editor/CustomMaterialItem.h"
#include "scene/materials/MaterialContainer.h"
#include "ui/toolkit/ColorPickerWidget.h"

namespace {

using namespace DuduverudIzeriv;

class ColorPickerPanelTest : public ::testing::Test {
 protected:
  ColorPickerPanelTest() {
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    window = &CreateColorPickerPanel(canvas);
    window->Show();
    world.Step(1.0f / 60);
  }
  engine::World world;
  ColorPickerPanel* window = nullptr;
};

TEST_F(ColorPickerPanelTest, OnlyTheLastConsumerHearsAndNoneAfterHide) {
  int first = 0, second = 0;
  window->SetColorPickerRouter([&](const engine::Color&) { ++first; });
  window->SetColorPickerRouter([&](const engine::Color&) { ++second; });
  window->colorPicker->PickHue(0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  window->Hide();
  window->Show();
  window->colorPicker->PickHue(0.2f);
  EXPECT_EQ(second, 1);
}

TEST_F(ColorPickerPanelTest, TheInputsClampReadEitherSeparatorAndIgnoreWhatIsNoNumber) {
  engine::Color heard{0, 0, 0, 0};
  window->SetColorPickerRouter([&](const engine::Color& c) { heard = c; });
  window->SetColor(engine::Color(0.2f, 0.2f, 0.2f, 1));
  window->SetR("1.7");
  EXPECT_NEAR(window->GetCurrentColor().r, 1.0f, 1e-4f);
  EXPECT_NEAR(heard.r, 1.0f, 1e-4f);
  window->SetG("0,5");
  EXPECT_NEAR(window->GetCurrentColor().g, 0.5f, 1e-3f);
  const engine::Color before = window->GetCurrentColor();
  window->b->SetTextWithoutNotify("x");
  window->SetB("x");
  EXPECT_NEAR(window->GetCurrentColor().b, before.b, 1e-4f);
  EXPECT_EQ(window->b->GetText(), "0.20") << "the input shows the number again";
  window->SetA("0.25");
  EXPECT_NEAR(window->GetCurrentColor().a, 0.25f, 1e-4f);
  EXPECT_EQ(window->g->GetText(), "0.50") << "the inputs follow the colour";
}

// A click into an input starts its edit empty, the value grey under it: the number typed is the
// channel's, not the old text with it run on. An edit that ends empty, or with what is no number,
// keeps the colour and shows its numbers again.
TEST_F(ColorPickerPanelTest, TypingIntoAnInputReplacesItsValue) {
  window->SetColor(engine::Color(1, 0, 0, 1));
  struct Case {
    engine::ui::InputField* input;
    const char* typed;
    float r, g, b;
  };
  const Case cases[] = {
      {window->r.Get(), "0", 0, 0, 0},     {window->g.Get(), "0.5", 0, 0.5f, 0}, {window->b.Get(), "1", 0, 0.5f, 1},
      {window->g.Get(), "", 0, 0.5f, 1},   {window->r.Get(), "0.000.5", 0, 0.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ASSERT_NE(c.input, nullptr);
    const std::string shown = c.input->GetText();
    c.input->ActivateInputField();
    engine::ui::PointerEventData click;
    c.input->GetSceneObject().GetComponent<ColorChannelField>()->OnPointerClick(click);
    EXPECT_EQ(c.input->GetText(), "");
    auto* grey = dynamic_cast<engine::ui::Text*>(c.input->placeholder.Get());
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->GetText(), shown) << "the value stays seen";
    EXPECT_TRUE(grey->IsEnabled());
    c.input->SetText(c.typed);
    c.input->DeactivateInputField();
    world.Step(1.0f / 60);
    const engine::Color now = window->GetCurrentColor();
    EXPECT_NEAR(now.r, c.r, 1e-3f);
    EXPECT_NEAR(now.g, c.g, 1e-3f);
    EXPECT_NEAR(now.b, c.b, 1e-3f);
    EXPECT_EQ(window->r->GetText(), c.r == 0 ? "0.00" : "1.00");
    EXPECT_EQ(window->g->GetText(), c.g == 0 ? "0.00" : "0.50");
  }
  // A second click into an input being edited keeps what is typed so far.
  engine::ui::InputField& g = *window->g;
  g.ActivateInputField();
  engine::ui::PointerEventData click;
  auto* channel = g.GetSceneObject().GetComponent<ColorChannelField>();
  channel->OnPointerClick(click);
  g.SetText("0.2");
  channel->OnPointerClick(click);
  EXPECT_EQ(g.GetText(), "0.2");
}

// «Пипетка» shows lit only while its mode is on. A click pressed and let go between two frames
// takes the colour and puts the mode off; Escape puts it off without a pick.
TEST_F(ColorPickerPanelTest, TheEyedropperEndsWithAQuickClickOrEscape) {
  auto* dropper = window->GetSceneObject().GetComponent<ColorPickRenderTexture>();
  ASSERT_NE(dropper, nullptr);
  engine::ui::Toggle* mode = dropper->pickColorFromTextureMode.Get();
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(mode->graphic.Get(), nullptr);
  EXPECT_FALSE(mode->graphic->IsEnabled()) << "drawn lit while off";
  engine::InputDriver drive;
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "a quick click");
    window->SetColor(engine::Color(1, 1, 1, 1));
    mode->SetIsOn(true);
    world.Step(1.0f / 60);
    EXPECT_TRUE(dropper->pickColor);
    EXPECT_TRUE(mode->graphic->IsEnabled());
    if (escape) {
      drive.KeyDown(engine::KeyCode::Escape);
      drive.KeyUp(engine::KeyCode::Escape);
    } else {
      drive.MouseDown(0);
      drive.MouseUp(0);
    }
    world.Step(1.0f / 60);
    EXPECT_FALSE(dropper->pickColor);
    EXPECT_FALSE(mode->GetIsOn());
    EXPECT_FALSE(mode->graphic->IsEnabled());
    world.Step(1.0f / 60);
    // Nothing is drawn here: the pick reads black.
    EXPECT_NEAR(window->GetCurrentColor().g, escape ? 1.0f : 0.0f, 1e-3f) << "the colour taken only by the click";
  }
}

// The eyedropper over a drawn screen: its left half red, its right half green, the colour window
// over the middle. A press beside the window gives the picker, and the window's consumer, the
// colour drawn under the pointer, up to the screen's top and right edges.
TEST(ColorPickerEyedropper, APressTakesTheDrawnColourUnderThePointer) {
  std::string error;
  engine::GraphicsContext* context = engine::GraphicsContext::SharedHeadless(&error);
  ASSERT_NE(context, nullptr) << "no headless OpenGL context could be made: " << error;
  constexpr int kWidth = 1024, kHeight = 768;
  engine::RenderSettings::Reset();
  engine::World world;
  engine::RenderSystem::SetScreenSize(kWidth, kHeight);
  engine::RenderSystem render(world, *context);
  const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1);
  for (const auto& [name, rect, colour] : {std::tuple{"Left", engine::Rect(0, 0, 0.5f, 1), red},
                                           std::tuple{"Right", engine::Rect(0.5f, 0, 0.5f, 1), green}}) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(colour);
    camera->SetRect(rect);
  }
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  ColorPickerPanel& window = CreateColorPickerPanel(canvas);
  window.Show();
  engine::Color heard(0, 0, 0, 0);
  window.SetColorPickerRouter([&](const engine::Color& c) { heard = c; });
  world.Step(1.0f / 60);
  auto* dropper = window.GetSceneObject().GetComponent<ColorPickRenderTexture>();
  ASSERT_NE(dropper, nullptr);
  engine::ui::Toggle* mode = dropper->pickColorFromTextureMode.Get();
  ASSERT_NE(mode, nullptr);
  engine::InputDriver drive;
  struct Case {
    const char* where;
    engine::Vector2 at;  // from the lower left
    engine::Color drawn;
  };
  const Case cases[] = {
      {"the left half", {12, 20}, red},
      {"the right half", {kWidth - 12, 20}, green},
      {"the top edge's row", {12, kHeight}, red},
      {"the right edge's column", {kWidth, kHeight / 2}, green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    window.SetColor(engine::Color(0, 0, 1, 1));
    heard = engine::Color(0, 0, 0, 0);
    mode->SetIsOn(true);
    world.Step(1.0f / 60);
    drive.MoveMouse(c.at);
    drive.MouseDown(0);
    drive.MouseUp(0);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_FALSE(mode->GetIsOn());
    const engine::Color got = window.GetCurrentColor();
    EXPECT_NEAR(got.r, c.drawn.r, 0.02f);
    EXPECT_NEAR(got.g, c.drawn.g, 0.02f);
    EXPECT_NEAR(got.b, c.drawn.b, 0.02f);
    EXPECT_NEAR(heard.g, c.drawn.g, 0.02f) << "the consumer hears the colour taken";
    EXPECT_NEAR(heard.a, 1, 1e-3f);
  }
  engine::Camera::SetScreenSize(1920, 1080);
  engine::RenderSettings::Reset();
}

TEST_F(ColorPickerPanelTest, PicksInTheSquareSetSaturationAndBrightnessOfTheHue) {
  ColorPickerWidget& widget = *window->colorPicker;
  widget.PickHue(0);
  widget.PickSquare({1, 1});
  EXPECT_NEAR(widget.CurrentColor().r, 1, 1e-4f);
  EXPECT_NEAR(widget.CurrentColor().g, 0, 1e-4f);
  widget.PickSquare({0, 0.5f});
  const engine::Color grey = widget.CurrentColor();
  EXPECT_NEAR(grey.r, 0.5f, 1e-4f);
  EXPECT_NEAR(grey.g, 0.5f, 1e-4f);
  widget.AssignColor(engine::Color(0, 0, 1, 1));
  EXPECT_NEAR(widget.Hue(), 2.0f / 3, 1e-4f);
  // A press on the area picks by where it falls.
  auto* area = widget.square->GetSceneObject().GetComponent<ColorPickerArea>();
  const engine::Rect r = engine::ui::RectTransform::Of(area->GetSceneObject())->GetScreenRect();
  area->Pick({r.x + r.width, r.y + r.height / 4});
  EXPECT_NEAR(widget.Saturation(), 1, 1e-3f);
  EXPECT_NEAR(widget.Brightness(), 0.25f, 1e-3f);
}

TEST_F(ColorPickerPanelTest, TheEditorsColourButtonRoutesTheWindowAndASecondPressHidesIt) {
  engine::Material* material = engine::Material::Create(engine::Shader::Find("Standard"));
  auto container = std::make_unique<MaterialContainer>(material);
  container->materialName = "Wall";
  auto* item = engine::SceneObject::Create("Item")->AddComponent<CustomMaterialItem>();
  item->colorPicker = window;
  item->color = engine::ui::CreateUIObject("Swatch", nullptr).AddComponent<engine::ui::Image>();
  item->SetCustomMaterial(container.get(), nullptr);
  window->Hide();
  item->SelectColor();
  ASSERT_TRUE(window->IsShowen());
  EXPECT_EQ(window->currentRouterName, "Wall");
  window->colorPicker->SetCurrentColor(engine::Color(0.1f, 0.6f, 0.3f, 1));
  EXPECT_NEAR(container->albedoColorG, 0.6f, 1e-3f);
  item->SelectColor();
  EXPECT_FALSE(window->IsShowen());
}

}  // namespace

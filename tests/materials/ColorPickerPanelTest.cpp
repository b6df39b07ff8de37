// The colour window and the UI kit's colour picker: one consumer at a time, the number inputs,
// picks in the square and the hue strip, and a colour edit of the material editor.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "materials/editor/ColorPickerPanel.h"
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
  window->SetB("x");
  EXPECT_NEAR(window->GetCurrentColor().b, before.b, 1e-4f);
  window->SetA("0.25");
  EXPECT_NEAR(window->GetCurrentColor().a, 0.25f, 1e-4f);
  EXPECT_EQ(window->g->GetText(), "0.50") << "the inputs follow the colour";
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

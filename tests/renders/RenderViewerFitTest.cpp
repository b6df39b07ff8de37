// The render viewer fits the picture into the screen above its bar of buttons, proportions kept:
// a small picture is drawn large, a large or tall one within the screen, centred across.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "renders/ui/OctaneRenderViewer.h"

namespace DuduverudIzeriv::OctaneNetwork {
namespace {

TEST(RenderViewerFit, ThePictureFillsTheScreenAboveTheButtonsWithItsProportionsKept) {
  engine::World world;
  engine::SceneObject& canvas = engine::ui::CreateUIObject("RendersCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  engine::SceneObject& root = engine::ui::CreateUIObject("OctaneRenderViewer", &canvas.GetTransform());
  auto* frame = engine::ui::RectTransform::Of(root);
  frame->SetAnchorMin({0, 0});
  frame->SetAnchorMax({1, 1});
  frame->SetSizeDelta({0, 0});
  auto* viewer = root.AddComponent<OctaneRenderViewer>();
  viewer->rawImage = engine::ui::CreateUIObject("Render", &root.GetTransform()).AddComponent<engine::ui::RawImage>();
  viewer->loadingText = engine::ui::CreateUIObject("Loading", &root.GetTransform()).AddComponent<engine::ui::Text>();
  world.Step(1.0f / 60);
  const engine::Rect screen = frame->GetRect();
  ASSERT_GT(screen.width, 0);
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{320, 240}, Case{1920, 1080}, Case{4000, 1000}, Case{600, 2400}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    auto* picture = engine::Texture2D::Create(c.width, c.height);
    viewer->SetTexture(engine::Handle<engine::Texture2D>(picture), true);
    engine::ui::RectTransform& shown = viewer->rawImage->GetRectTransform();
    const engine::Vector2 size = shown.GetSizeDelta();
    EXPECT_NEAR(size.x / size.y, static_cast<float>(c.width) / static_cast<float>(c.height), 0.01f);
    EXPECT_LE(size.x, screen.width - 40);
    EXPECT_LE(size.y, screen.height - 80) << "the buttons' bar stays clear";
    // One side reaches the margins: the picture is as large as the screen allows.
    EXPECT_TRUE(size.x >= screen.width - 50 || size.y >= screen.height - 90) << size.x << " x " << size.y;
    EXPECT_FLOAT_EQ(shown.GetAnchoredPosition().x, 0.0f);
    EXPECT_GT(shown.GetAnchoredPosition().y, 0.0f) << "raised above the buttons";
  }
}

}  // namespace
}  // namespace DuduverudIzeriv::OctaneNetwork

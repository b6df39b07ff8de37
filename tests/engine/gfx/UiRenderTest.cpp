#include "GfxFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::gfxtest {
namespace {

struct UiRender : GfxFixture {
  ui::Canvas* canvas = nullptr;
  void SetUp() override {
    GfxFixture::SetUp();
    if (HasFatalFailure()) return;
    canvas = SceneObject::Create("Canvas")->AddComponent<ui::Canvas>();
  }
  // A child placed by its lower-left corner in screen pixels.
  template <class T>
  T* Add(Transform* parent, Rect screen) {
    SceneObject& o = ui::CreateUIObject("element", parent);
    auto* rt = o.GetComponent<ui::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({screen.x, screen.y});
    rt->SetSizeDelta({screen.width, screen.height});
    return o.AddComponent<T>();
  }
  static std::shared_ptr<ui::Sprite> SolidSprite(const Color& color) {
    Texture2D* t = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) t->SetPixel(x, y, color);
    t->Apply();
    return ui::Sprite::Create(t, {4, 4}, Rect(0, 0, 4, 4));
  }
};

TEST_F(UiRender, TextLabelDrawsInsideItsRectOnly) {
  const Rect box(8, 10, 48, 24);
  auto* text = Add<ui::Text>(&canvas->GetTransform(), box);
  text->SetText("Шкаф Ab");
  text->fontSize = 12;
  text->alignment = ui::TextAnchor::MiddleCenter;
  text->SetColor(Color::White());
  const auto pixels = Frame();
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool lit = At(pixels, x, y).r > 0;
      const bool in = x >= box.x && x < box.xMax() && y >= box.y && y < box.yMax();
      (in ? inside : outside) += lit ? 1 : 0;
    }
  EXPECT_GT(inside, 30);
  EXPECT_EQ(outside, 0);

  // Lines that do not fit a truncating rect are not drawn.
  text->SetText("Шкаф\nСтол\nСтул\nПолка");
  text->GetRectTransform().SetSizeDelta({48, 16});
  const auto twoRows = Frame();
  int drawnAbove = 0;
  for (int y = static_cast<int>(box.y) + 16; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) drawnAbove += At(twoRows, x, y).r > 0 ? 1 : 0;
  EXPECT_EQ(drawnAbove, 0);
}

TEST_F(UiRender, ImagesShowTheirSpriteTintedAndFadedByGroups) {
  struct Case {
    const char* name;
    Color tint;
    float groupAlpha;
    Color expected;
  };
  const Case cases[] = {
      {"plain sprite", Color::White(), 1, Color::Red()},
      {"tinted to half", Color(0.5f, 0.5f, 0.5f, 1), 1, Color(0.5f, 0, 0, 1)},
      {"half-transparent group", Color::White(), 0.5f, Color(0.5f, 0, 0, 1)},
      {"invisible group", Color::White(), 0, Color::Black()},
  };
  auto* group = canvas->GetSceneObject().AddComponent<ui::CanvasGroup>();
  auto* image = Add<ui::Image>(&canvas->GetTransform(), Rect(0, 0, 32, 24));
  image->SetSprite(SolidSprite(Color::Red()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetColor(c.tint);
    group->alpha = c.groupAlpha;
    const auto pixels = Frame();
    EXPECT_TRUE(Near(At(pixels, 10, 10), c.expected));
    EXPECT_TRUE(Near(At(pixels, 40, 30), Color::Black()));
  }
}

TEST_F(UiRender, MasksClipChildrenAndLaterCanvasesDrawOnTop) {
  auto* frame = Add<ui::Image>(&canvas->GetTransform(), Rect(16, 16, 16, 16));
  frame->GetSceneObject().AddComponent<ui::Mask>()->showMaskGraphic = false;
  auto* content = Add<ui::Image>(&frame->GetTransform(), Rect(0, 0, 64, 48));
  content->GetRectTransform().SetAnchoredPosition({-16, -16});  // covers the whole screen
  content->SetColor(Color::Green());
  auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, 20, 20), Color::Green()));
  EXPECT_TRUE(Near(At(pixels, 5, 5), Color::Black()));
  EXPECT_TRUE(Near(At(pixels, 40, 40), Color::Black()));

  // A canvas with a higher sorting order covers this one, whatever the creation order.
  auto* top = SceneObject::Create("Top")->AddComponent<ui::Canvas>();
  top->SetSortingOrder(5);
  Add<ui::Image>(&top->GetTransform(), Rect(0, 0, 64, 48))->SetColor(Color::Yellow());
  canvas->SetSortingOrder(1);
  EXPECT_TRUE(Near(At(Frame(), 20, 20), Color::Yellow()));
}

}  // namespace
}  // namespace engine::gfxtest

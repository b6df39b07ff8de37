/*
 * Draws canvases with texts and images and checks the screen pixels. The fixture makes one canvas
 * for each test, Add places elements on it in pixel coordinates, and Frame() renders and reads
 * back. Some tests compare single pixels with colours worked out by hand; others render the same
 * content in two ways and require identical pictures, so there an earlier element has to be hidden
 * before its counterpart is drawn. The expected colours assume a black screen behind the canvas.
 */
#include "GfxFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::gfxtest {
namespace {

// Adds a canvas to the graphics fixture, along with helpers that place elements by pixel and make
// single-colour sprites.
struct UiRender : GfxFixture {
  ui::Canvas* canvas = nullptr;
  void SetUp() override {
    GfxFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // canvas would be created on a fixture that failed to start.
    if (HasFatalFailure()) return;
    canvas = SceneObject::Create("Canvas")->AddComponent<ui::Canvas>();
  }
  // A child placed by its lower-left corner in screen pixels.
  template <class T>
  T* Add(Transform* parent, Rect screen) {
    SceneObject& o = ui::CreateUIObject("element", parent);
    auto* rt = o.GetComponent<ui::RectTransform>();
    // With both anchors and the pivot at (0, 0), the anchored position is the offset between the
    // lower-left corners of parent and child, and the size delta is the plain size. The rect
    // therefore counts from the parent: (0, 20) under an image at (2, 2) starts at (2, 22) on
    // screen.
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
      // Any red above 0 counts as lit, so even the faint edge pixels of a glyph are caught when
      // they fall outside the rect.
      const bool lit = At(pixels, x, y).r > 0;
      const bool in = x >= box.x && x < box.xMax() && y >= box.y && y < box.yMax();
      (in ? inside : outside) += lit ? 1 : 0;
    }
  EXPECT_GT(inside, 30);
  EXPECT_EQ(outside, 0);

  // Lines that do not fit a truncating rect are not drawn.
  text->SetText("Шкаф\nСтол\nСтул\nПолка");
  // The pivot is the lower-left corner, so the rect shrinks from the top: it now ends at y = 10 +
  // 16 = 26, and the loop below searches from that row up. Four lines at size 12 cannot fit into
  // 16 pixels.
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
  // The tint multiplies the sprite, and the group's alpha fades the result over black. Red at half
  // tint and red at half alpha thus look the same, (0.5, 0, 0), though they get there by different
  // routes.
  const Case cases[] = {
      {"plain sprite", Color::White(), 1, Color::Red()},
      {"tinted to half", Color(0.5f, 0.5f, 0.5f, 1), 1, Color(0.5f, 0, 0, 1)},
      {"half-transparent group", Color::White(), 0.5f, Color(0.5f, 0, 0, 1)},
      {"invisible group", Color::White(), 0, Color::Black()},
  };
  // The group sits on the canvas object itself, so its alpha reaches the image as a descendant.
  auto* group = canvas->GetSceneObject().AddComponent<ui::CanvasGroup>();
  auto* image = Add<ui::Image>(&canvas->GetTransform(), Rect(0, 0, 32, 24));
  image->SetSprite(SolidSprite(Color::Red()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetColor(c.tint);
    group->alpha = c.groupAlpha;
    const auto pixels = Frame();
    EXPECT_TRUE(Near(At(pixels, 10, 10), c.expected));
    // The image ends at x = 32 and y = 24, so this point must stay black in all cases.
    EXPECT_TRUE(Near(At(pixels, 40, 30), Color::Black()));
  }
}

TEST_F(UiRender, MasksClipChildrenAndLaterCanvasesDrawOnTop) {
  auto* frame = Add<ui::Image>(&canvas->GetTransform(), Rect(16, 16, 16, 16));
  // The mask's own image is hidden but must still clip: only the square from 16 to 32 lets the
  // green child through.
  frame->GetSceneObject().AddComponent<ui::Mask>()->showMaskGraphic = false;
  auto* content = Add<ui::Image>(&frame->GetTransform(), Rect(0, 0, 64, 48));
  // The child counts its position from the mask's corner at (16, 16), so -16 in each direction
  // moves it back to the screen's origin.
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
  // The first canvas is raised to 1, still below the 5 of the other, so the order is decided by
  // comparing two explicit values.
  canvas->SetSortingOrder(1);
  EXPECT_TRUE(Near(At(Frame(), 20, 20), Color::Yellow()));
}

TEST_F(UiRender, SlicedImagesKeepTheirBordersAndTiledOnesRepeat) {
  // An 8 × 8 sprite: a red ring 2 pixels wide around green.
  Texture2D* t = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) t->SetPixel(x, y, (x < 2 || y < 2 || x > 5 || y > 5) ? Color::Red() : Color::Green());
  // Point filtering keeps red and green from mixing when the sprite is enlarged, so samples close
  // to the ring's edge have a clear colour.
  t->SetFilterMode(FilterMode::Point);
  t->Apply(false);
  auto sprite = ui::Sprite::Create(t, {8, 8}, Rect(0, 0, 8, 8));
  sprite->SetBorder({2, 2, 2, 2});
  // The image is 40 pixels wide for 8 texels, so the plain ring covers x = 4 to 13 and the sample
  // at x = 10 is red. Sliced, the ring covers only x = 4 and 5, and the same sample turns green.
  auto* image = Add<ui::Image>(&canvas->GetTransform(), Rect(4, 4, 40, 30));
  image->SetSprite(sprite);
  // Simple: the ring grows with the image (5 × wide across); sliced: it stays 2 pixels.
  EXPECT_TRUE(Near(At(Frame(), 10, 19), Color::Red()));
  image->type = ui::ImageType::Sliced;
  auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, 4, 19), Color::Red()));
  EXPECT_TRUE(Near(At(pixels, 24, 5), Color::Red()));
  EXPECT_TRUE(Near(At(pixels, 10, 19), Color::Green()));
  EXPECT_TRUE(Near(At(pixels, 24, 19), Color::Green()));
  // Only the centre patch is left out; the black background shows through where the green was.
  image->fillCenter = false;
  EXPECT_TRUE(Near(At(Frame(), 24, 19), Color::Black()));

  // Tiled: a 4 × 4 sprite at 25 pixels per unit is a 16-pixel tile, left half red, right blue.
  Texture2D* halves = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) halves->SetPixel(x, y, x < 2 ? Color::Red() : Color::Blue());
  halves->SetFilterMode(FilterMode::Point);
  halves->Apply(false);
  image->SetSprite(ui::Sprite::Create(halves, {4, 4}, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 25));
  image->type = ui::ImageType::Tiled;
  image->GetRectTransform().SetAnchoredPosition({0, 0});
  // At 40 pixels wide there is room for two full tiles and half of a third. That last piece covers
  // x = 32 to 39 and holds only the red half of the tile, which is why both 34 and 38 are red; 44
  // is beyond the image.
  image->GetRectTransform().SetSizeDelta({40, 16});
  pixels = Frame();
  const struct {
    int x;
    Color color;
  } columns[] = {{2, Color::Red()}, {10, Color::Blue()}, {18, Color::Red()}, {26, Color::Blue()},
                 {34, Color::Red()}, {38, Color::Red()}, {44, Color::Black()}};
  for (const auto& c : columns) {
    SCOPED_TRACE(c.x);
    EXPECT_TRUE(Near(At(pixels, c.x, 8), c.color));
  }
}

// Each case names one point that must be filled and one that must not, as fractions of the image.
// A quarter fill clockwise from the top covers the upper right, so (0.75, 0.75) is red and (0.25,
// 0.75) black; counter-clockwise swaps them. At 0.95 from the bottom, clockwise, only a thin wedge
// just right of the bottom centre stays empty, where (0.52, 0.05) lies.
TEST_F(UiRender, FilledImagesShowTheFilledPartOnly) {
  struct Case {
    const char* name;
    ui::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float inX, inY, outX, outY;  // normalised points inside and outside the filled part
  };
  using M = ui::FillMethod;
  const Case cases[] = {
      {"horizontal from the left", M::Horizontal, 0, true, 0.5f, 0.25f, 0.5f, 0.75f, 0.5f},
      {"horizontal from the right", M::Horizontal, 1, true, 0.5f, 0.75f, 0.5f, 0.25f, 0.5f},
      {"vertical from the bottom", M::Vertical, 0, true, 0.3f, 0.5f, 0.15f, 0.5f, 0.5f},
      {"vertical from the top", M::Vertical, 1, true, 0.3f, 0.5f, 0.85f, 0.5f, 0.5f},
      {"radial 360 from the top, clockwise", M::Radial360, 2, true, 0.25f, 0.75f, 0.75f, 0.25f, 0.75f},
      {"radial 360 from the top, counter-clockwise", M::Radial360, 2, false, 0.25f, 0.25f, 0.75f, 0.75f, 0.75f},
      {"radial 360 nearly full", M::Radial360, 0, true, 0.95f, 0.2f, 0.2f, 0.52f, 0.05f},
      {"radial 90 from the lower left", M::Radial90, 0, true, 0.5f, 0.2f, 0.8f, 0.8f, 0.2f},
      {"radial 180 from the bottom", M::Radial180, 0, true, 0.5f, 0.2f, 0.5f, 0.8f, 0.5f},
      {"empty", M::Horizontal, 0, true, 0, 2, 2, 0.5f, 0.5f},
  };
  auto* image = Add<ui::Image>(&canvas->GetTransform(), Rect(8, 4, 48, 40));
  image->SetSprite(SolidSprite(Color::Red()));
  image->type = ui::ImageType::Filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    const auto pixels = Frame();
    // Maps a fraction to a screen pixel of the image at (8, 4): (0.25, 0.5) becomes (8 + 12, 4 +
    // 20) = (20, 24).
    auto at = [&](float x, float y) { return At(pixels, 8 + static_cast<int>(x * 48), 4 + static_cast<int>(y * 40)); };
    // The empty case has no filled point and marks this with 2, a value outside the image, so only
    // its outside point is checked.
    if (c.inX <= 1) {
      EXPECT_TRUE(Near(at(c.inX, c.inY), Color::Red()));
    }
    EXPECT_TRUE(Near(at(c.outX, c.outY), Color::Black()));
  }
}

// A label changed between frames, by a setter or straight in a public field, is drawn as a new
// label with the same settings is, in the frame right after the change.
TEST_F(UiRender, LabelsChangedBetweenFramesAreDrawnAnewAtOnce) {
  struct Case {
    const char* what;
    void (*apply)(ui::Text&);
  };
  const Case cases[] = {
      {"text", [](ui::Text& t) { t.SetText("Стол"); }},
      {"size", [](ui::Text& t) { t.fontSize = 9; }},
      {"bold", [](ui::Text& t) { t.fontStyle = ui::FontStyle::Bold; }},
      {"narrower", [](ui::Text& t) { t.GetRectTransform().SetSizeDelta({20, 40}); }},
      {"tags shown", [](ui::Text& t) { t.supportRichText = false; }},
      {"best fit", [](ui::Text& t) {
         t.resizeTextForBestFit = true;
         t.resizeTextMinSize = 6;
         t.resizeTextMaxSize = 20;
       }},
  };
  const auto label = [this] {
    auto* t = Add<ui::Text>(&canvas->GetTransform(), Rect(4, 4, 56, 40));
    // The text carries bold tags so that switching rich text off changes the picture.
    t->SetText("Шк <b>11</b>");
    t->fontSize = 12;
    t->SetColor(Color::White());
    return t;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Text* kept = label();
    const auto before = Frame();
    c.apply(*kept);
    const auto changed = Frame();
    // Both labels use the same place, so the changed one is hidden before the fresh one is drawn;
    // otherwise the two would overlap in the expected picture.
    kept->GetSceneObject().SetActive(false);
    ui::Text* fresh = label();
    c.apply(*fresh);
    const auto expected = Frame();
    // Without this check a change that had no visible effect could pass the comparison with the
    // fresh label.
    EXPECT_NE(changed, before);
    EXPECT_EQ(changed, expected);
    fresh->GetSceneObject().SetActive(false);
  }
}

// Plain rectangles drawn in one batch with the texts on them keep exactly the colour a white
// texture gives them, also faded, filled or under a text.
TEST_F(UiRender, PlainRectanglesKeepTheColourOfAWhiteTexture) {
  struct Case {
    const char* what;
    ui::ImageType type;
  };
  for (const Case& c : {Case{"simple", ui::ImageType::Simple}, Case{"filled", ui::ImageType::Filled}}) {
    SCOPED_TRACE(c.what);
    auto* image = Add<ui::Image>(&canvas->GetTransform(), Rect(2, 2, 40, 40));
    image->SetColor(Color(0.3f, 0.6f, 0.9f, 0.55f));
    image->type = c.type;
    image->fillMethod = ui::FillMethod::Radial360;
    // The fill settings are given in both rounds but matter only for the filled type, where part
    // of the rectangle is left out.
    image->fillAmount = 0.6f;
    auto* text = Add<ui::Text>(&image->GetTransform(), Rect(0, 20, 40, 18));
    text->SetText("Аб");
    text->fontSize = 12;
    // This second rectangle overlaps the first from (30, 30) to (42, 42), so the two translucent
    // colours also have to blend alike in both pictures.
    auto* other = Add<ui::Image>(&canvas->GetTransform(), Rect(30, 30, 30, 16));
    other->SetColor(Color(1, 0.5f, 0, 0.4f));
    const auto plain = Frame();
    // Nothing else changes between the two frames, so a difference can only come from drawing with
    // the white sprite instead of none.
    image->SetSprite(SolidSprite(Color::White()));
    other->SetSprite(SolidSprite(Color::White()));
    const auto textured = Frame();
    EXPECT_EQ(plain, textured);
    // Makes sure the rectangle was drawn at all, since two empty pictures would also be equal.
    EXPECT_FALSE(Near(At(plain, 10, 5), Color::Black()));
    image->GetSceneObject().SetActive(false);
    other->GetSceneObject().SetActive(false);
  }
}

}  // namespace
}  // namespace engine::gfxtest

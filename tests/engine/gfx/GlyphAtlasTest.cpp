// The glyph atlas: kept shaped lines, the full-coverage block and the rows handed out for upload.
#include "engine/gfx/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {
namespace {

using Glyphs = std::vector<GlyphAtlas::PlacedGlyph>;

bool Same(const Glyphs& a, const Glyphs& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width || a[i].height != b[i].height ||
        !(a[i].uv == b[i].uv))
      return false;
  return true;
}

// The coverage under a glyph's place in the image.
std::vector<std::uint8_t> Under(const GlyphAtlas& atlas, const GlyphAtlas::PlacedGlyph& g) {
  const int n = atlas.Size();
  const int x0 = static_cast<int>(g.uv.x * n + 0.5f), y0 = static_cast<int>(g.uv.y * n + 0.5f);
  std::vector<std::uint8_t> out;
  for (int y = y0; y < y0 + static_cast<int>(g.height); ++y)
    for (int x = x0; x < x0 + static_cast<int>(g.width); ++x) out.push_back(atlas.Pixels()[y * n + x]);
  return out;
}

TEST(GlyphAtlas, AKeptLineIsTheLineShapedAgain) {
  GlyphAtlas atlas(256);
  const std::string line = "Шкаф-купе AVx";
  Glyphs first, again;
  float firstAdvance = 0, againAdvance = 0;
  ASSERT_TRUE(atlas.Shape(ui::kDefaultFontPath, line, 18, first, firstAdvance));
  ASSERT_FALSE(first.empty());
  const std::uint64_t version = atlas.Version();
  ASSERT_TRUE(atlas.Shape(ui::kDefaultFontPath, line, 18, again, againAdvance));
  EXPECT_TRUE(Same(first, again));
  EXPECT_EQ(firstAdvance, againAdvance);
  EXPECT_EQ(atlas.Version(), version);  // nothing new was put in the image
  EXPECT_EQ(atlas.KeptLineCount(), 1u);

  // Another size, face or text is a line of its own.
  const GlyphAtlas::ShapedLine* other = atlas.ShapeKept(ui::kDefaultFontPath, line, 20);
  ASSERT_NE(other, nullptr);
  EXPECT_GT(other->advance, firstAdvance);
  ASSERT_NE(atlas.ShapeKept(ui::kDefaultBoldFontPath, line, 18), nullptr);
  ASSERT_NE(atlas.ShapeKept(ui::kDefaultFontPath, "Шкаф-купе", 18), nullptr);
  EXPECT_EQ(atlas.KeptLineCount(), 4u);

  // After a clear the line's glyphs are put in the image again, where the line says they are.
  atlas.Clear();
  EXPECT_EQ(atlas.KeptLineCount(), 0u);
  const GlyphAtlas::ShapedLine* shaped = atlas.ShapeKept(ui::kDefaultFontPath, line, 18);
  ASSERT_NE(shaped, nullptr);
  EXPECT_EQ(shaped->advance, firstAdvance);
  bool inked = false;
  for (const GlyphAtlas::PlacedGlyph& g : shaped->glyphs)
    for (std::uint8_t v : Under(atlas, g)) inked = inked || v > 0;
  EXPECT_TRUE(inked);
}

TEST(GlyphAtlas, LinesNotAskedForOverTheKeptFramesAreLetGo) {
  GlyphAtlas atlas(256);
  ASSERT_NE(atlas.ShapeKept(ui::kDefaultFontPath, "Цена", 14), nullptr);
  ASSERT_NE(atlas.ShapeKept(ui::kDefaultFontPath, "Итого", 14), nullptr);
  for (int frame = 0; frame < GlyphAtlas::kKeptFrames + 2; ++frame) {
    atlas.NextFrame();
    ASSERT_NE(atlas.ShapeKept(ui::kDefaultFontPath, "Цена", 14), nullptr);
  }
  EXPECT_EQ(atlas.KeptLineCount(), 1u);
  // A font that cannot be read gives no line and keeps none.
  EXPECT_EQ(atlas.ShapeKept("/nonexistent/font.ttf", "Цена", 14), nullptr);
  EXPECT_EQ(atlas.KeptLineCount(), 1u);
}

TEST(GlyphAtlas, TheFullBlockStaysWhenTheImageFillsAndClears) {
  GlyphAtlas atlas(128);
  const int n = atlas.Size();
  const auto white = [&] {
    const int x = static_cast<int>(atlas.WhiteU() * n), y = static_cast<int>(atlas.WhiteV() * n);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (atlas.Pixels()[(y + dy) * n + x + dx] != 255) return false;
    return true;
  };
  EXPECT_TRUE(white());
  // Enough large glyphs to fill the small image more than once.
  const std::string letters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ";
  std::uint64_t version = atlas.Version();
  int clears = 0;
  for (int round = 0; round < 3; ++round) {
    atlas.AddCharacters(ui::kDefaultFontPath, letters, 30 + round);
    EXPECT_TRUE(white());
    clears += atlas.GlyphCount() < 29 * (round + 1) ? 1 : 0;
    EXPECT_GT(atlas.Version(), version);
    version = atlas.Version();
  }
  EXPECT_GT(clears, 0);
  atlas.Clear();
  EXPECT_TRUE(white());
}

TEST(GlyphAtlas, OnlyTheRowsOfNewGlyphsAreHandedOut) {
  GlyphAtlas atlas(256);
  int first = -1, rows = -1;
  ASSERT_TRUE(atlas.TakeChangedRows(first, rows));  // at first the whole image
  EXPECT_EQ(first, 0);
  EXPECT_EQ(rows, 256);
  EXPECT_FALSE(atlas.TakeChangedRows(first, rows));

  ASSERT_NE(atlas.ShapeKept(ui::kDefaultFontPath, "Ёлка", 16), nullptr);
  ASSERT_TRUE(atlas.TakeChangedRows(first, rows));
  EXPECT_EQ(first, 0);
  EXPECT_GT(rows, 8);
  EXPECT_LT(rows, 40);
  // Shaping the same line again puts nothing new in the image.
  ASSERT_NE(atlas.ShapeKept(ui::kDefaultFontPath, "Ёлка", 16), nullptr);
  EXPECT_FALSE(atlas.TakeChangedRows(first, rows));
  atlas.Clear();
  ASSERT_TRUE(atlas.TakeChangedRows(first, rows));
  EXPECT_EQ(rows, 256);
}

}  // namespace
}  // namespace engine

// Tests of sizes: texts, the size filter, variants and the chosen size.

#include <gtest/gtest.h>

#include "catalog/model/Size.h"

namespace DuduverudIzeriv {
namespace {

TEST(Size, TextsOfASize) {
  // The arguments are height, width, depth. SizeText keeps that order, while the millimetre text
  // puts width first, hence 600x720x500.
  Size size(0.72f, 0.6f, 0.5f);
  EXPECT_EQ(size.SizeText(), "0,72x0,6x0,5");
  EXPECT_EQ(size.GetMMStringIfNotZero(), "600x720x500");
  EXPECT_EQ(size.ToString(), "Высота 0,72 Ширина 0,6 Глубина 0,5");
  EXPECT_EQ(size.GetWidthText(1), "0,6");
  EXPECT_EQ(Size().GetMMStringIfNotZero(), "");
  // A single zero dimension empties the whole text.
  EXPECT_EQ(Size(0.72f, 0.0f, 0.5f).SizeText(), "");
}

TEST(Size, FilterByDimensionOrVariant) {
  Size size(2.0f, 0.6f, 0.5f);
  // The size's own width is 0.6 and the variant's 0.9; one of them inside the range is enough.
  size.variants = {BaseSize(2.0f, 0.9f, 0.5f)};
  struct Case {
    float min, max;
    bool expected;
  };
  const Case cases[] = {
      {0.0f, 0.0f, true},   // no filter
      {0.5f, 0.0f, true},   // from 0.5 up
      {0.7f, 0.0f, true},   // only the variant is wide enough
      {1.0f, 0.0f, false},
      {0.8f, 0.5f, true},   // max below min: unbounded
      {0.0f, 0.5f, false},  // 0..0.5
      {0.0f, 0.6f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    EXPECT_EQ(size.WidthOrVariantsInMinMax(c.min, c.max), c.expected);
  }
}

TEST(Size, VariantsAreDistinctNonZeroAndScaled) {
  Size size;
  // The zero and the second 0.4 are dropped, leaving 0.4 and 0.6. The four equal heights shrink to
  // one.
  for (float w : {0.4f, 0.0f, 0.6f, 0.4f}) size.variants.push_back(BaseSize(0.72f, w, 0.5f));
  EXPECT_EQ(size.GetWidthVariants(), (std::vector<float>{0.4f, 0.6f}));
  EXPECT_EQ(size.GetWidthVariants(Units::Millimeter), (std::vector<float>{400.0f, 600.0f}));
  EXPECT_EQ(size.GetHeightVariants(), (std::vector<float>{0.72f}));
}

TEST(Size, ApplyFilterHeightSelectsAVariant) {
  Size size(0.9f, 0.6f, 0.5f);
  size.variants = {BaseSize(0.72f, 0.6f, 0.5f)};
  // 720 mm is compared as 0.72 m, which only the variant has, and is stored in metres as y.
  EXPECT_TRUE(size.ApplyFilterHeight(720.0f, Units::Millimeter));
  EXPECT_FLOAT_EQ(size.CurrentSelectedSize().y, 0.72f);
  // A height that nothing offers leaves the earlier selection alone.
  EXPECT_FALSE(size.ApplyFilterHeight(800.0f, Units::Millimeter));
  EXPECT_FLOAT_EQ(size.CurrentSelectedSize().y, 0.72f);
  // Zero means no filter: it succeeds and clears the selected height.
  EXPECT_TRUE(size.ApplyFilterHeight(0.0f, Units::Millimeter));
  EXPECT_EQ(size.CurrentSelectedSize().y, 0.0f);
}

TEST(Size, SelectionIsFilledAndCompleted) {
  Size size;
  // 80 cm is stored as 0.8 m, and SetSize then fills in only what is not chosen yet, so its width
  // of 1.0 does not replace it.
  size.SetCurrentSelectedWidth(80.0f, Units::Centimeter);
  size.SetSize(2.0f, 1.0f, 0.5f);
  EXPECT_EQ(size.CurrentSelectedSize(), engine::Vector3(0.8f, 2.0f, 0.5f));

  Size other(2.0f, 1.0f, 0.5f);
  EXPECT_EQ(other.GetCurrentSize().Vector3Size(), engine::Vector3(1.0f, 2.0f, 0.5f));
  other.SetCurrentSelectedHeight(1.5f);
  // Only the height is chosen; width and depth come from the size itself.
  EXPECT_EQ(other.GetCurrentSize().Vector3Size(), engine::Vector3(1.0f, 1.5f, 0.5f));
  // A clone starts without a selection.
  EXPECT_EQ(other.CloneSize().CurrentSelectedSize(), engine::Vector3());
  other.ResetCurrentSelectedScale();
  EXPECT_EQ(other.CurrentSelectedSize(), engine::Vector3());
}

TEST(Size, ConstraintsMaskAndRounding) {
  Size size;
  // 5 is binary 101: the set bits 0 and 2 come out false, the clear bit 1 true.
  size.constraints = static_cast<VectorConstraints>(5);
  EXPECT_EQ(size.GetConstrainsMask(), (std::array<bool, 3>{false, true, false}));
  EXPECT_TRUE(size.IsEnable());
  EXPECT_FALSE(Size().IsEnable());
  // Halves go to the even neighbour, so 50.5 gives 50 where rounding up would give 51.
  EXPECT_EQ(BaseSize::RoundToIntSize(50.5f), 50.0f);
  EXPECT_EQ(BaseSize::RoundToIntSize(51.5f), 52.0f);
  // 0.125 is exact in binary, so this is a true half as well: 12.5 becomes 12.
  EXPECT_FLOAT_EQ(BaseSize::RoundToFloatSize(0.125f, 2), 0.12f);
}

}  // namespace
}  // namespace DuduverudIzeriv

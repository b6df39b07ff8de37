// The user's colours ("UserColors"), the colour sets and swatches beside the picker.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "materials/editor/ColorPresets.h"
#include "materials/editor/ColorsCollection.h"
#include "ui/toolkit/ColorItem.h"
#include "ui/toolkit/ColorPickerWidget.h"

namespace {

using namespace DuduverudIzeriv;

TEST(ColorsCollection, FindsByHexOfRedGreenAndBlueAndReportsRemovals) {
  // Channels are clamped to 0..1 and then rounded to a byte: 0.5 * 255 = 127.5 gives 80, 0.3 * 255
  // = 76.5 gives 4D, while 2 ends as FF and -1 as 00. The alpha of 0.3 in the first case leaves no
  // trace in the text.
  struct Case {
    engine::Color color;
    const char* hex;
  } cases[] = {{{1, 0, 0, 0.3f}, "#FF0000"}, {{0, 0.5f, 1, 1}, "#0080FF"}, {{0.1f, 0.2f, 0.3f, 1}, "#1A334D"},
               {{2, -1, 1, 1}, "#FF00FF"}};
  for (const Case& c : cases) EXPECT_EQ(ColorsCollection::ToHex(c.color), c.hex);
  ColorsCollection colors;
  EXPECT_TRUE(colors.IsNullOrEmpty());
  colors.AddColor("#FF0000", engine::Color(1, 0, 0, 1));
  ASSERT_NE(colors.GetColor(engine::Color(1, 0, 0, 0.5f)), nullptr) << "alpha is not part of the key";
  // ToHex writes capital letters, so a lookup by colour always meets the stored spelling; a caller
  // that passes text has to use the same one.
  EXPECT_EQ(colors.GetColor("#ff0000"), nullptr) << "the text is matched exactly";
  // A removal that finds nothing returns false and leaves the list alone, as the successful
  // removal after it shows.
  EXPECT_FALSE(colors.RemoveColor(engine::Color(0, 1, 0, 1)));
  EXPECT_TRUE(colors.RemoveColor("#FF0000"));
  EXPECT_TRUE(colors.IsNullOrEmpty());
}

class UserColorsTest : public ::testing::Test {
 protected:
  // Every test gets its own empty store in memory, so no colours are carried from one test to the
  // next and none are written to disk.
  void SetUp() override { engine::Settings::SetStore(engine::SettingsStore::OpenInMemory()); }
};

TEST_F(UserColorsTest, AddedColoursAreStoredOnceInTheirFormatAndReadBack) {
  EXPECT_TRUE(UserColors::Add(engine::Color(1, 0, 0, 1)));
  // The second red differs in alpha alone. It is refused, not merged: the stored text below still
  // has the first one's alpha of 1.
  EXPECT_FALSE(UserColors::Add(engine::Color(1, 0, 0, 0.5f))) << "the same hex is stored once";
  EXPECT_TRUE(UserColors::Add(engine::Color(0, 0, 1, 1)));
  // The whole string is compared, so the order of the keys, whole numbers written without a
  // decimal point and the order of adding are all part of the stored format.
  EXPECT_EQ(engine::Settings::GetString("UserColors"),
            R"({"colors":[{"hex":"#FF0000","color":{"r":1,"g":0,"b":0,"a":1}},)"
            R"({"hex":"#0000FF","color":{"r":0,"g":0,"b":1,"a":1}}]})");
  ColorsCollection read;
  ASSERT_TRUE(UserColors::Load(read));
  ASSERT_EQ(read.colors.size(), 2u);
  EXPECT_EQ(read.colors[1].hex, "#0000FF");
  EXPECT_TRUE(UserColors::Remove(engine::Color(1, 0, 0, 1)));
  EXPECT_FALSE(UserColors::Remove(engine::Color(1, 0, 0, 1)));
  // The collection still holds the two colours of the first load. One entry afterwards shows that
  // Load replaces the contents and does not append to them.
  ASSERT_TRUE(UserColors::Load(read));
  EXPECT_EQ(read.colors.size(), 1u);
}

TEST_F(UserColorsTest, AnUnreadableStoredListIsReportedAndNeverOverwritten) {
  // The text breaks off inside an entry, so it cannot be parsed. Add and Remove must then give up
  // before they write: saving a list that starts out empty would wipe what the user had stored.
  engine::Settings::SetString("UserColors", "{\"colors\":[{\"hex\":");
  ColorsCollection read;
  EXPECT_FALSE(UserColors::Load(read));
  EXPECT_TRUE(read.IsNullOrEmpty());
  EXPECT_FALSE(UserColors::Add(engine::Color(1, 0, 0, 1)));
  EXPECT_FALSE(UserColors::Remove(engine::Color(1, 0, 0, 1)));
  EXPECT_EQ(engine::Settings::GetString("UserColors"), "{\"colors\":[{\"hex\":");
}

// Builds a picker and a presets component with three swatches. Three is enough for a set of two to
// leave one over and for a set of five not to fit.
class ColorPresetsTest : public ::testing::Test {
 protected:
  ColorPresetsTest() {
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    widget = &CreateColorPickerWidget(canvas, {0, 0});
    presets = canvas.AddComponent<ColorPresets>();
    presets->picker = widget;
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& o = engine::ui::CreateUIObject("Swatch", &canvas.GetTransform());
      presets->presets.emplace_back(o.AddComponent<engine::ui::Image>());
      // An inactive swatch counts as free, and the plus button looks for the first of these.
      o.SetActive(false);
    }
    engine::SceneObject& content = engine::ui::CreateUIObject("Content", &canvas.GetTransform());
    presets->pressetSelectionContent = &content;
  }
  // As a member it is constructed before the constructor's body runs, so the scene objects made
  // there already have a world.
  engine::World world;
  ColorPickerWidget* widget = nullptr;
  ColorPresets* presets = nullptr;
};

TEST_F(ColorPresetsTest, ThePickersSwatchIsAColourItemShowingTheColourPickedSetOrAssigned) {
  ColorItem* item = widget->swatchItem.Get();
  ASSERT_NE(item, nullptr) << "the picker's swatch";
  ASSERT_EQ(item->image.Get(), widget->swatch.Get());
  EXPECT_NEAR(item->color.r, 1, 1e-4f) << "white at first";
  widget->SetCurrentColor(engine::Color(0.2f, 0.8f, 0.4f, 1));
  EXPECT_NEAR(item->color.g, 0.8f, 1e-3f);
  EXPECT_NEAR(widget->swatch->GetColor().g, 0.8f, 1e-3f) << "its image takes the colour";
  // From (0.2, 0.8, 0.4) the hue 0.5 gives (0.2, 0.8, 0.8): the largest and smallest channels stay
  // and blue rises to the largest.
  widget->PickHue(0.5f);  // cyan, saturation and brightness kept
  EXPECT_NEAR(item->color.r, widget->CurrentColor().r, 1e-4f);
  EXPECT_NEAR(widget->swatch->GetColor().b, widget->CurrentColor().b, 1e-4f);
  widget->AssignColor(engine::Color(0.1f, 0.1f, 0.9f, 1));
  EXPECT_NEAR(widget->swatch->GetColor().b, 0.9f, 1e-3f) << "also without the event";
  item->SelectColor();  // its choice is bound by whoever lays it out: nothing changes
  EXPECT_NEAR(widget->CurrentColor().b, 0.9f, 1e-3f);
}

TEST_F(ColorPresetsTest, ASetFillsTheSwatchesItHasAndDropsTheRest) {
  ColorsPressets wood{"Дерево", true, {{{0.5f, 0.3f, 0.1f, 1}, 1}, {{0.6f, 0.4f, 0.2f, 1}, 2}}};
  ColorsPressets bright{"Яркие", false, {}};
  // Red is a tenth of the index, so a swatch tells which colour it was given: the three swatches
  // get 0, 0.1 and 0.2, and the colours at 3 and 4 have no place.
  for (int i = 0; i < 5; ++i) bright.colors.push_back({engine::Color(0.1f * static_cast<float>(i), 0, 1, 1), i});
  presets->colorPressets = {wood, bright};
  world.Step(1.0f / 60);  // the active set is applied at the start
  EXPECT_TRUE(presets->presets[1]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(presets->presets[2]->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(presets->presets[1]->GetColor().r, 0.6f, 1e-4f);

  presets->ShowPressetsList();
  engine::SceneObject* content = presets->pressetSelectionContent.Get();
  // The list has one row per set in the order of the sets, so child 1 is the second set's row.
  ASSERT_EQ(content->GetTransform().GetChildCount(), 2u);
  engine::SceneObject& row = content->GetTransform().GetChild(1)->GetSceneObject();
  EXPECT_EQ(row.GetName(), "Яркие");
  presets->SelectItem(row);
  EXPECT_TRUE(presets->colorPressets[1].isActive);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(presets->presets[static_cast<std::size_t>(i)]->GetColor().r, 0.1f * static_cast<float>(i), 1e-4f);
}

TEST_F(ColorPresetsTest, PlusKeepsThePickersColourInTheFirstFreeSwatchAndASwatchGivesItBack) {
  world.Step(1.0f / 60);
  widget->SetCurrentColor(engine::Color(0.2f, 0.8f, 0.4f, 1));
  presets->CreatePresetButton();
  ASSERT_TRUE(presets->presets[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(presets->presets[1]->GetSceneObject().ActiveSelf());
  // White in between makes sure that the 0.8 read below comes from the swatch and is not left over
  // in the picker.
  widget->SetCurrentColor(engine::Color(1, 1, 1, 1));
  presets->PresetSelect(*presets->presets[0]);
  EXPECT_NEAR(widget->CurrentColor().g, 0.8f, 1e-3f);
  // One swatch is taken and two are free, so the first two calls fill them and the last two find
  // none.
  for (int i = 0; i < 4; ++i) presets->CreatePresetButton();  // more than there are: nothing breaks
  for (const auto& s : presets->presets) EXPECT_TRUE(s->GetSceneObject().ActiveSelf());
}

}  // namespace

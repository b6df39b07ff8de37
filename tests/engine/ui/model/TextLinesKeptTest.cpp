// A text keeps its wrapped lines and best-fit size between calls; whatever decides them, set
// through a setter or straight in a public field, gives the lines a new text with the same
// settings has.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

struct TextLinesKept : ::testing::Test {
  World world;
  Canvas* canvas = nullptr;
  void SetUp() override {
    InputDriver drive;
    drive.SetScreen(1000, 1000);
    world.Step(0.016f);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  }
  // Repeated calls give labels with identical settings, which lets a new label act as the
  // reference for a changed one. The text holds a bold part so that changes to the bold font and
  // to rich text support have something to act on.
  Text& Label(Vector2 size) {
    RectTransform& rt = *CreateUIObject("label", &canvas->GetTransform()).GetComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(size);
    Text& text = *rt.GetSceneObject().AddComponent<Text>();
    text.fontSize = 16;
    text.SetText("Шкаф <b>купе</b> с зеркалом и полками");
    return text;
  }
};

// One named change that can be applied to two labels alike. The name only labels a failing case.
struct LineChange {
  const char* what;
  std::function<void(Text&)> apply;
};

const std::vector<LineChange>& LineChanges() {
  // Most entries assign a public field and the width entry goes through the rectangle, so a text
  // cannot rely on its own setters to learn that its stored lines are out of date. The font
  // entries swap regular and bold so that the new font differs from the usual one.
  static const std::vector<LineChange> changes = {
      {"text", [](Text& t) { t.SetText("Стол обеденный раздвижной, дуб"); }},
      {"style", [](Text& t) { t.fontStyle = FontStyle::Bold; }},
      {"bold font", [](Text& t) { t.boldFont = Font::Default(); }},
      {"font", [](Text& t) { t.font = Font::DefaultBold(); }},
      {"no rich text", [](Text& t) { t.supportRichText = false; }},
      {"no wrap", [](Text& t) { t.horizontalOverflow = HorizontalWrapMode::Overflow; }},
      {"width", [](Text& t) { t.GetRectTransform().SetSizeDelta({90, 200}); }},
      {"line spacing", [](Text& t) { t.lineSpacing = 1.5f; }},
  };
  return changes;
}

TEST_F(TextLinesKept, EveryChangeGivesTheLinesOfAFreshText) {
  for (const LineChange& change : LineChanges()) {
    SCOPED_TRACE(change.what);
    Text& kept = Label({160, 200});
    // Asking for the lines before the change gives the text something to keep. Without this first
    // layout a stale result could never show up.
    const std::vector<std::string> before = kept.Lines(16);
    EXPECT_EQ(kept.ShownLines(16), before);
    change.apply(kept);
    Text& fresh = Label({160, 200});
    // The reference gets the change before its first layout, so its lines cannot come from older
    // settings.
    change.apply(fresh);
    EXPECT_EQ(kept.ShownLines(16), fresh.Lines(16));
    EXPECT_EQ(kept.Lines(20), fresh.Lines(20));  // another size is laid out again too
    // Labels of finished cases are switched off, as later ones are placed at the same spot.
    kept.GetSceneObject().SetActive(false);
    fresh.GetSceneObject().SetActive(false);
  }
}

TEST_F(TextLinesKept, TypingIntoTheFieldRelaysTheSameFrame) {
  Text& text = Label({300, 40});
  text.SetText("");
  std::string typed;
  // The letters are strings because a Cyrillic letter takes more than one byte in UTF-8; adding
  // whole strings keeps the text valid at every step.
  for (const char* letter : {"К", "р", "е", "с", "л", "о"}) {
    typed += letter;
    text.SetText(typed);
    // No frame runs between setting the text and reading it, so the lines have to be current on
    // demand. The box is wide enough for the full word, so one line is expected throughout.
    ASSERT_EQ(text.ShownLines(16), (std::vector<std::string>{typed}));
  }
}

TEST_F(TextLinesKept, BestFitFollowsEveryChangeOfWhatDecidesIt) {
  const std::vector<LineChange> fitChanges = {
      {"height", [](Text& t) { t.GetRectTransform().SetSizeDelta({200, 60}); }},
      {"width", [](Text& t) { t.GetRectTransform().SetSizeDelta({400, 30}); }},
      {"largest", [](Text& t) { t.resizeTextMaxSize = 12; }},
      {"smallest", [](Text& t) { t.resizeTextMinSize = 30; }},
      {"text", [](Text& t) { t.SetText("Да"); }},
      {"style", [](Text& t) { t.fontStyle = FontStyle::Bold; }},
      {"line spacing", [](Text& t) { t.lineSpacing = 2; }},
      {"no wrap", [](Text& t) { t.horizontalOverflow = HorizontalWrapMode::Overflow; }},
  };
  for (const LineChange& change : fitChanges) {
    SCOPED_TRACE(change.what);
    // The common settings go in before the change on both labels. Run afterwards, they would
    // overwrite the entries that alter the text or the size limits.
    auto fit = [](Text& t) {
      t.resizeTextForBestFit = true;
      t.resizeTextMinSize = 6;
      t.resizeTextMaxSize = 40;
      t.SetText("Сохранить текущий проект?");
    };
    Text& kept = Label({200, 30});
    fit(kept);
    // This read makes the text work out a size under the old settings; the value also appears in
    // the failure message.
    const int before = kept.GetShownFontSize();
    change.apply(kept);
    Text& fresh = Label({200, 30});
    fit(fresh);
    change.apply(fresh);
    EXPECT_EQ(kept.GetShownFontSize(), fresh.GetShownFontSize()) << "was " << before;
    // Turning best fit off must bring back the plain font size at once, whatever size was fitted
    // before.
    kept.resizeTextForBestFit = false;
    EXPECT_EQ(kept.GetShownFontSize(), kept.fontSize);
    kept.GetSceneObject().SetActive(false);
    fresh.GetSceneObject().SetActive(false);
  }
}

}  // namespace
}  // namespace engine::ui

// The drawn boxes' file the window tests read: the text is the JSON the general writer gives for
// the same boxes, odd texts and numbers included, and the file is written only when it is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "app/lib/UiBoxesFile.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/DrawnBoxes.h"
#include "tests/support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;

// The order is x, y, width, height. The floats are widened to double, which changes no value.
Json RectJson(const engine::Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }

// The same boxes through the general JSON writer, as the program wrote them before.
std::string GeneralWriter(const std::vector<engine::ui::DrawnBox>& boxes, long long frame, int w, int h) {
  // This JSON type keeps keys in the order they are inserted and compares them in that order, so
  // the assignments below must follow the order of the text under test.
  Json j;
  j["frame"] = frame;
  j["screen"] = Json::array({w, h});
  Json list = Json::array();
  for (const engine::ui::DrawnBox& b : boxes) {
    Json e;
    e["name"] = b.name;
    e["path"] = b.path;
    e["key"] = b.key;
    e["type"] = b.type;
    e["control"] = b.control;
    e["rect"] = RectJson(b.rect);
    e["shown"] = RectJson(b.shown);
    // The four text keys exist for text boxes only; a box of another type that carried them would
    // not compare equal.
    if (b.type == "Text") {
      e["text"] = b.text;
      e["textBox"] = RectJson(b.textBox);
      e["textShown"] = RectJson(b.textShown);
      e["textCut"] = b.textCut;
    }
    e["interactable"] = b.interactable;
    e["raycastTarget"] = b.raycastTarget;
    e["order"] = b.order;
    list.push_back(std::move(e));
  }
  j["boxes"] = std::move(list);
  // Compact output with non-ASCII characters left as they are. Bytes that are not valid UTF-8
  // become the replacement character instead of raising an exception, and numbers that are not
  // finite come out as null.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Builds a text box whose text rectangle lies inside its own: the default rectangle gives a text
// box at (12.5, 21.25), about 33.3 wide and 16 high.
engine::ui::DrawnBox Text(std::string text, engine::Rect rect = {10.5f, 20.25f, 100, 18}) {
  engine::ui::DrawnBox b;
  b.name = "Label";
  b.path = "Canvas/Panel/Label";
  b.key = "0/3/1";
  b.type = "Text";
  b.text = std::move(text);
  b.rect = b.shown = rect;
  b.textBox = b.textShown = {rect.x + 2, rect.y + 1, rect.width / 3, rect.height - 2};
  b.order = 7;
  return b;
}

TEST(UiBoxesFile, TheTextReadsBackAsTheGeneralWritersForTheSameBoxes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<engine::ui::DrawnBox> boxes;
  };
  engine::ui::DrawnBox button;
  // The quotes stand in the name and the path, so escaping is checked for these fields too and not
  // only for the text.
  button.name = "Кнопка \"OK\"";
  button.path = "Canvas/Кнопка \"OK\"";
  button.key = "0/12";
  button.type = "Image";
  button.control = "Button";
  button.rect = {0, 0, 1920, 1080};
  button.shown = {-5.125f, 0.1f, 0.0f, 1e-7f};
  button.interactable = button.raycastTarget = true;
  button.order = 123456;
  engine::ui::DrawnBox cut = Text("Столешница в цене", {1e30f, -1e30f, 3.4e38f, -0.0f});
  cut.textCut = true;
  const Case cases[] = {
      {"no boxes", {}},
      {"a button", {button}},
      {"Cyrillic and a four-byte character", {Text("Смета: 32 400 руб. 🛋")}},
      {"quotes, backslashes and a slash", {Text("\"a\\b\" / \\\\")}},
      {"control characters", {Text(std::string("line\nnext\ttab\r\b\f\x01\x1f\x7f end"))}},
      {"a zero byte", {Text(std::string("a\0b", 3))}},
      {"bytes that are not UTF-8", {Text("\xFF x \xD0 y \xC0\xAF z \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82 w \xF0\x9F\x98\xD0\x91 \x80\xE2\x82")}},
      {"a text cut and far-out numbers", {cut}},
      {"numbers that are not finite", {Text("nan", {nan, inf, -inf, 1})}},
      {"a button and texts", {button, Text("Мебель"), Text("Цены"), button}},
  };
  for (const Case& c : cases) {
    const std::string text = interior::UiBoxesJson(c.boxes, 4321, 1600, 900);
    // Declared ahead of the assertion, because the macro runs its statement in a block of its own
    // and a variable declared there would be lost.
    Json parsed, expected;
    ASSERT_NO_THROW(parsed = Json::parse(text)) << c.what << ": " << text;
    // The expected value goes through text as well. A NaN is thereby null on both sides, whereas
    // two NaN numbers would not compare equal.
    expected = Json::parse(GeneralWriter(c.boxes, 4321, 1600, 900));
    // Keys in the same order, the same values (numbers by value).
    EXPECT_EQ(parsed, expected) << c.what << "\n" << text << "\n" << expected.dump();
  }
}

TEST(UiBoxesFile, CoordinatesReadBackAsTheSameNumbersBitForBit) {
  // 16777217 does not fit a float and is already 16777216 here; the checks compare with the stored
  // float, not with the literal.
  const float values[] = {0.1f, 1.0f / 3.0f, 123.456f, 1e-38f, 16777217.0f, -2.5f, 899.99994f};
  for (float v : values) {
    engine::ui::DrawnBox b = Text("x", {v, -v, v * 2, v / 7});
    const Json parsed = Json::parse(interior::UiBoxesJson({b}, 0, 1, 1));
    const Json& rect = parsed["boxes"][0]["rect"];
    // Compared as doubles, so the text needs enough digits for the widened float: 0.1f is about
    // 0.10000000149, and a plain 0.1 in the file would fail.
    EXPECT_EQ(rect[0].get<double>(), static_cast<double>(b.rect.x)) << v;
    EXPECT_EQ(rect[1].get<double>(), static_cast<double>(b.rect.y)) << v;
    EXPECT_EQ(rect[2].get<double>(), static_cast<double>(b.rect.width)) << v;
    EXPECT_EQ(rect[3].get<double>(), static_cast<double>(b.rect.height)) << v;
    // A whole coordinate must still be written as a floating number: 16777216 without a point or
    // an exponent would parse as an integer.
    EXPECT_TRUE(rect[0].is_number_float()) << v;
  }
}

TEST(UiBoxesFile, TheFileIsWrittenWholeOnlyWhileItIsMissing) {
  testing_support::TempDir dir;
  engine::World world;
  const std::filesystem::path file = dir / "asked" / "boxes.json";
  // The folder "asked" does not exist yet, so the call has to create it along with the file.
  ASSERT_TRUE(interior::WriteUiBoxesWhenAsked(file, world, 7, 1280, 720));
  std::optional<std::string> text = engine::ReadFile(file);
  ASSERT_TRUE(text);
  Json j = Json::parse(*text);
  EXPECT_EQ(j["frame"], 7);
  EXPECT_EQ(j["screen"], Json::array({1280, 720}));
  EXPECT_TRUE(j["boxes"].is_array());
  // Still there: the reader has not asked again.
  ASSERT_TRUE(interior::WriteUiBoxesWhenAsked(file, world, 8, 1280, 720));
  // The call returned true but the frame is still 7: true also covers the case where the file was
  // there and nothing was written.
  EXPECT_EQ(Json::parse(*engine::ReadFile(file))["frame"], 7);
  // Removed: asked again.
  std::filesystem::remove(file);
  ASSERT_TRUE(interior::WriteUiBoxesWhenAsked(file, world, 9, 1280, 720));
  EXPECT_EQ(Json::parse(*engine::ReadFile(file))["frame"], 9);
  // Nothing beside it.
  std::size_t files = 0;
  // Counts the folder's entries, so a temporary file left by either of the two writes would show
  // up.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
  // A file where its folder should be: not written, and told.
  const std::filesystem::path blocked = dir / "blocked";
  // The unnamed stream is closed at the end of this statement, so the file is on disk before the
  // next call.
  std::ofstream(blocked) << "a file";
  EXPECT_FALSE(interior::WriteUiBoxesWhenAsked(blocked / "boxes.json", world, 1, 1, 1));
}

}  // namespace

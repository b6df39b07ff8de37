// What the interface writes, as a person reads it on the usual screens: Russian words, no object
// names of the program's own, no text running into another.
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"

namespace {

using namespace std::chrono_literals;

// Latin words a Russian interface still writes as they are.
bool KnownLatin(const std::string& word) {
  static const std::vector<std::string> known{"2D", "3D", "PDF", "Excel", "VR", "Email", "HDR", "SSAO", "FPS", "URL",
                                              "ID", "Wi-Fi", "PNG", "JPEG", "Alt", "Ctrl", "Shift", "m", "m2", "cm", "mm", "x", "X", "Y", "Z"};
  for (const std::string& k : known)
    if (word == k) return true;
  return false;
}

// The texts that read as a name of the program's objects or as an English word.
std::vector<std::string> Offending(const person::UiBoxes& boxes) {
  // Runs of Latin letters and digits; those without a letter are numbers.
  static const std::regex latinWord("[A-Za-z0-9][A-Za-z0-9-]*");
  static const std::regex letter("[A-Za-z]");
  std::vector<std::string> found;
  for (const person::UiBox* text : boxes.Texts()) {
    if (text->Seen().Empty()) continue;
    for (auto it = std::sregex_iterator(text->text.begin(), text->text.end(), latinWord); it != std::sregex_iterator();
         ++it) {
      const std::string word = it->str();
      // A unit written after its number ("2.5m", "23.04m2") is the unit.
      const std::string unit = word.substr(std::min(word.find_first_not_of("0123456789"), word.size()));
      if (std::regex_search(word, letter) && !KnownLatin(word) && !KnownLatin(unit)) {
        found.push_back("\"" + text->text + "\" (" + text->path + ")");
        break;
      }
    }
  }
  return found;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

// Through the plan's modes and back to the room: every screen on the way writes its texts in
// Russian and no object's own name.
TEST(InterfaceTextsPersonTest, TheModesShowNoObjectNamesAndNoEnglishWords) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  for (const char* step : {"", "Узлы", "Стены", "Подложка", "3D"}) {
    if (*step) {
      ASSERT_TRUE(session.ClickText(step)) << step;
      session.WaitFrames(10);
    }
    // A toast (the start's «Нет обновлений моделей») lies over the plan's labels a moment and
    // goes by itself: read once it has gone, as a person does.
    const person::UiBoxes boxes = session.WaitForBoxes(
        [](const person::UiBoxes& b) {
          return std::none_of(b.boxes.begin(), b.boxes.end(), [](const person::UiBox& x) {
            return x.path.rfind("DialogManager/Toast", 0) == 0 && !x.Seen().Empty();
          });
        },
        15s);
    ASSERT_FALSE(boxes.Empty());
    const auto offending = Offending(boxes);
    EXPECT_TRUE(offending.empty()) << "after «" << step << "»:" << Join(offending);
    const auto overlaps = person::Overlaps(boxes);
    EXPECT_TRUE(overlaps.empty()) << "after «" << step << "»: " << overlaps.size() << " pairs overlap, the first "
                                  << (overlaps.empty() ? "" : person::Describe(*overlaps[0].a) + " over " +
                                                                  person::Describe(*overlaps[0].b));
    const auto covered = person::Covered(boxes);
    EXPECT_TRUE(covered.empty()) << "after «" << step << "»: " << covered.size() << " covered, the first "
                                 << (covered.empty() ? "" : person::Describe(*covered[0].a) + " under " +
                                                                person::Describe(*covered[0].b));
    // The plan draws its grid, and the grid's button says so.
    if (std::string(step) == "Узлы") {
      EXPECT_NE(boxes.FindText("Сетка: видна", true), nullptr);
    }
    session.Screenshot(session.WorkDir() / (std::string("mode-") + (*step ? step : "start") + ".png"));
  }
  EXPECT_EQ(session.Stop(), 0);
}

// The panels a person opens first from the top rows, each on its own over the room: their texts
// are Russian, inside the window, and none runs into another or hides under another panel.
TEST(InterfaceTextsPersonTest, TheUsualPanelsAreRussianAndInsideTheWindow) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  // The texts on the screen by their place in the interface's tree (a text that changes in place
  // stays the same one).
  auto shownTexts = [](const person::UiBoxes& boxes) {
    std::set<std::string> texts;
    for (const person::UiBox* t : boxes.Texts()) texts.insert(t->path);
    return texts;
  };
  for (const char* button : {"Освещение", "Настройки", "Параметры", "Мебель"}) {
    SCOPED_TRACE(button);
    const person::UiBoxes shown = session.Boxes();
    const std::set<std::string> before = shownTexts(shown);
    const person::UiBox* control = shown.FindText(button, true);
    ASSERT_NE(control, nullptr) << button;
    const person::Box place = control->Seen();
    session.Click(place.CenterX(), place.CenterY());
    session.WaitFrames(10);
    // What lies under an opened menu is out of reach, not in the way.
    const person::UiBoxes boxes = person::Uncovered(session.Boxes());
    std::set<std::string> opened;
    for (const std::string& t : shownTexts(boxes))
      if (!before.count(t)) opened.insert(t);
    ASSERT_FALSE(boxes.Empty());
    session.Screenshot(session.WorkDir() / (std::string("panel-") + button + ".png"));
    const auto offending = Offending(boxes);
    EXPECT_TRUE(offending.empty()) << Join(offending);
    const auto outside = person::OutsideWindow(boxes, boxes.screenWidth, boxes.screenHeight);
    EXPECT_TRUE(outside.empty()) << outside.size() << " outside, the first "
                                 << (outside.empty() ? "" : person::Describe(*outside[0]));
    const auto overlaps = person::Overlaps(boxes);
    EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " pairs overlap, the first "
                                  << (overlaps.empty() ? "" : person::Describe(*overlaps[0].a) + " over " +
                                                                  person::Describe(*overlaps[0].b));
    // The same button closes what it opened: its texts go.
    session.Click(place.CenterX(), place.CenterY());
    auto gone = [&](const person::UiBoxes& b) {
      const std::set<std::string> now = shownTexts(b);
      return std::none_of(opened.begin(), opened.end(), [&](const std::string& t) { return now.count(t) > 0; });
    };
    const std::set<std::string> after = shownTexts(session.WaitForBoxes(gone, 30s));
    std::vector<std::string> stays;
    for (const std::string& t : opened)
      if (after.count(t)) stays.push_back(t);
    EXPECT_TRUE(stays.empty()) << "what it opened stays after the second click:" << Join(stays);
  }
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

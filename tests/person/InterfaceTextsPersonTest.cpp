// What the interface writes, as a person reads it on the usual screens: Russian words, no object
// names of the program's own, no text running into another.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"

namespace {

// Latin words a Russian interface still writes as they are.
bool KnownLatin(const std::string& word) {
  static const std::vector<std::string> known{"2D", "3D", "PDF", "Excel", "VR", "Email", "HDR", "SSAO", "FPS", "URL",
                                              "ID", "Wi-Fi", "PNG", "JPEG", "m", "m2", "cm", "mm", "x", "X", "Y", "Z"};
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
    const person::UiBoxes boxes = session.Boxes();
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
    session.Screenshot(session.WorkDir() / (std::string("mode-") + (*step ? step : "start") + ".png"));
  }
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

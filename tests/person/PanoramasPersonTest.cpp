// The panorama list in a real window as a person sees it: «Панорамы» at the bottom middle opens
// the list of the plan's panoramas (one per room), readable and clear of the other controls, and
// closes it again.
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"

namespace {

using namespace std::chrono_literals;

bool PanoramaEntryShown(const person::UiBoxes& boxes) {
  for (const person::UiBox& box : boxes.boxes)
    if (box.IsText() && box.text.rfind("Panorama_", 0) == 0 && !box.Seen().Empty()) return true;
  return false;
}

TEST(PanoramasPerson, TheButtonOpensTheListOfTheRoomsPanoramasClearOfOtherControls) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Панорамы")) << session.Log();
  ASSERT_TRUE(session.ClickText("Панорамы"));
  const person::UiBoxes boxes = session.WaitForBoxes(PanoramaEntryShown, 30s);
  ASSERT_TRUE(PanoramaEntryShown(boxes)) << "the list opens";
  session.Screenshot(session.WorkDir() / "panoramas.png");
  int entries = 0;
  for (const person::UiBox& entry : boxes.boxes) {
    if (!entry.IsText() || entry.text.rfind("Panorama_", 0) != 0) continue;
    ++entries;
    EXPECT_FALSE(entry.textCut) << entry.text << " is cut";
    // No other text and no control outside the panorama panel lies under or over the entry.
    for (const person::UiBox& other : boxes.boxes) {
      if (other.path.find("PanoramaUI") != std::string::npos || other.Seen().Empty()) continue;
      if (!other.IsText() && !other.IsControl()) continue;
      EXPECT_FALSE(entry.Seen().Overlaps(other.Seen(), 1)) << entry.text << " runs into " << other.path;
    }
  }
  EXPECT_EQ(entries, 1) << "the start room's panorama";
  ASSERT_TRUE(session.ClickText("Панорамы"));
  const person::UiBoxes closed = session.WaitForBoxes([](const person::UiBoxes& b) { return !PanoramaEntryShown(b); }, 30s);
  EXPECT_FALSE(PanoramaEntryShown(closed)) << "the list closes";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

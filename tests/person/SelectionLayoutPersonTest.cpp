// What a person sees round a selected piece in the room: the selection's ring and its captions,
// the position panel under the view and the view's own buttons beside it, and the windows that
// open over the ring. Measured by the drawn boxes: nothing runs into another, and what opens later
// lies over what follows the piece in the room.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool SelLayoutStartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The living room's chair set down on the floor in front of the start view; false when a step
// of the way is not shown.
bool SelLayoutPlaceTheChair(person::PersonSession& session) {
  if (!session.WaitForText("Гостиная")) return false;
  for (const char* entry : {"Гостиная", "Сиденье"}) {
    const person::UiBoxes boxes =
        session.WaitForBoxes([&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    const person::UiBox* e = person::CatalogListEntry(boxes, entry);
    if (!e) return false;
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  const person::UiBoxes cards =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Стул") != nullptr; }, 60s);
  const person::UiBox* card = person::ShownCard(cards, "Стул");
  if (!card) return false;
  person::PersonSession::Wait(2s);  // its picture comes in
  const person::Box c = card->Seen();
  session.Drag(c.CenterX(), c.y + c.h / 3, session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 60, 1, 16);
  if (!session.WaitForText("Положение", 90s)) return false;
  session.WaitFrames(20);
  // A click on the chair brings its ring round it.
  session.Click(session.ScreenWidth() / 2, session.ScreenHeight() / 2 - 70);
  session.WaitForBoxes([](const person::UiBoxes& b) {
    return std::any_of(b.boxes.begin(), b.boxes.end(), [](const person::UiBox& x) {
      return x.IsControl() && SelLayoutStartsWith(x.path, "ContextMenusCanvas/") && !x.Seen().Empty();
    });
  }, 20s);
  session.WaitFrames(20);
  return true;
}

// The shown boxes of the elements under this root path (a canvas's name first).
std::vector<const person::UiBox*> SelLayoutUnder(const person::UiBoxes& boxes, const std::string& root) {
  std::vector<const person::UiBox*> found;
  for (const person::UiBox& b : boxes.boxes)
    if (SelLayoutStartsWith(b.path, root) && !b.Seen().Empty()) found.push_back(&b);
  return found;
}

// Texts of the selection's menus that run into one another or into a text or control of the
// bottom slot under them: one line each.
std::vector<std::string> SelLayoutRingTextsRunTogether(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> texts, slot;
  for (const person::UiBox* b : SelLayoutUnder(boxes, "ContextMenusCanvas/"))
    if (b->IsText() && !b->text.empty()) texts.push_back(b);
  for (const person::UiBox* b : SelLayoutUnder(boxes, "PanelsCanvas/BottomPanel/"))
    if ((b->IsText() && !b->text.empty()) || b->IsControl()) slot.push_back(b);
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (texts[i]->Drawn().Overlaps(texts[j]->Drawn(), 1))
        faults.push_back(person::Describe(*texts[i]) + "\n    over " + person::Describe(*texts[j]));
    for (const person::UiBox* s : slot)
      if (texts[i]->Drawn().Overlaps(s->Drawn(), 1))
        faults.push_back(person::Describe(*texts[i]) + "\n    over " + person::Describe(*s));
  }
  return faults;
}

std::string SelLayoutJoin(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

class SelectionLayoutPersonTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  person::SessionOptions Options() const {
    person::SessionOptions options;
    options.screenWidth = GetParam().first;
    options.screenHeight = GetParam().second;
    return options;
  }
};

// A chair set down and selected: the ring's captions and the fixed panel's stand apart, the view's
// «Панорамы» stays clear of the position panel under the view, and the estimate window opened
// then lies over the ring: no part of the ring is drawn over it.
TEST_P(SelectionLayoutPersonTest, TheRingStandsClearOfThePanelsAndUnderTheEstimate) {
  PERSON_SESSION_OR_SKIP(session, Options());
  ASSERT_TRUE(SelLayoutPlaceTheChair(session)) << session.Log();
  person::UiBoxes boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "selected.png");
  EXPECT_FALSE(SelLayoutUnder(boxes, "ContextMenusCanvas/").empty()) << "the selected chair's ring is shown";
  const std::vector<std::string> together = SelLayoutRingTextsRunTogether(boxes);
  EXPECT_TRUE(together.empty()) << together.size() << " captions run together:" << SelLayoutJoin(together);

  // The view's «Панорамы» and the bottom slot's shown panels.
  const person::UiBox* panoramas = boxes.FindText("Панорамы", true);
  ASSERT_NE(panoramas, nullptr) << "the view's «Панорамы»";
  const person::UiBox* button = panoramas;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && panoramas->Within(b)) button = &b;
  for (const person::UiBox* b : SelLayoutUnder(boxes, "PanelsCanvas/BottomPanel/"))
    EXPECT_FALSE(button->Seen().Overlaps(b->Seen(), 1)) << person::Describe(*button) << "\n  over " << person::Describe(*b);

  // «Смета» opens its window over the view: the ring lies under it.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  session.WaitFrames(20);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "estimate-over-ring.png");
  const person::UiBox* form = boxes.FindName("EstimateForm");
  ASSERT_NE(form, nullptr) << "the estimate window";
  for (const person::UiBox* b : SelLayoutUnder(boxes, "ContextMenusCanvas/"))
    EXPECT_FALSE(b->order > form->order && b->Seen().Overlaps(form->Seen(), 1))
        << person::Describe(*b) << "\n  drawn over the estimate " << person::Describe(*form);
  for (const person::Overlap& c : person::Covered(boxes))
    EXPECT_FALSE(SelLayoutStartsWith(c.a->path, "EstimateCanvas/") && !SelLayoutStartsWith(c.b->path, "EstimateCanvas/"))
        << person::Describe(*c.a) << "\n  under " << person::Describe(*c.b);

  // The estimate's export settings open over it: the seller's name is typed into its field.
  ASSERT_TRUE(session.ClickText("Настройки экспорта"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* settings = b.FindName("EstimateExportSettings");
    return settings && !settings->Seen().Empty();
  }, 20s);
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "export-settings.png");
  const person::UiBox* settings = boxes.FindName("EstimateExportSettings");
  ASSERT_NE(settings, nullptr) << "the export settings window";
  for (const person::Overlap& c : person::Covered(boxes))
    EXPECT_FALSE(c.a->Within(*settings)) << person::Describe(*c.a) << "\n  under " << person::Describe(*c.b);
  EXPECT_TRUE(session.ClickText("Продавец"));
  session.WaitFrames(10);
  boxes = session.Boxes();
  settings = boxes.FindName("EstimateExportSettings");
  ASSERT_NE(settings, nullptr) << "the export settings window";
  const person::UiBox* field = nullptr;
  for (const person::UiBox* c : boxes.Controls())
    if (c->Within(*settings) && c->control == "InputField" && !c->Seen().Empty()) {
      field = c;
      break;
    }
  ASSERT_NE(field, nullptr) << "a field of the seller's page";
  session.Click(field->Seen().CenterX(), field->Seen().CenterY());
  session.WaitFrames(5);
  session.Type("Salon Bereza");
  EXPECT_TRUE(session.WaitForText("Salon Bereza", 20s)) << "typed into the settings, not under the estimate";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectionLayoutPersonTest,
                         ::testing::Values(std::pair<int, int>{1280, 720}, std::pair<int, int>{1920, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace

// The client company's card as a person meets it: «Общее» → «О программе» shows, under the
// program's version and the company's site, the company's name, phone, e-mail, postal address and
// description from its configuration (the demo pack's), clear of one another inside the dialog.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace std::chrono_literals;

// With position 0, rfind can match only at the very start, so the rest of the text is not
// searched; an empty prefix matches everything.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Gives the first visible text of that name inside the dialog, or null when it is absent or has
// nothing seen. The result points into `boxes`, which must outlive it.
const person::UiBox* CardText(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.name == name && StartsWith(b.path, "AboutProgramCanvas/AboutProgramView/") && !b.Seen().Empty())
      return &b;
  return nullptr;
}

TEST(CompanyCardPersonTest, AboutTheProgramShowsTheCompanysCardFromItsConfiguration) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Общее", "О программе"));
  // Waits for the description to have text, not merely a box, so the comparisons below don't read
  // a label that is still blank.
  const person::UiBoxes shown = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return CardText(b, "CompanyDescription") && !CardText(b, "CompanyDescription")->text.empty(); },
      20s);
  session.Screenshot(session.WorkDir() / "company-card.png");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"CompanyName", demo_factory::kCompanyName},         {"CompanyPhone", demo_factory::kCompanyPhone},
      {"CompanyEmail", demo_factory::kCompanyEmail},       {"CompanyAddress", demo_factory::kCompanyAddress},
      {"CompanyDescription", demo_factory::kCompanyDescription}, {"SiteLink", demo_factory::kCompanyUrl}};
  const person::UiBox* window = nullptr;
  // Without a break the last match wins; `window` points into `shown`.
  for (const person::UiBox& b : shown.boxes)
    if (b.name == "AboutProgramView" && StartsWith(b.path, "AboutProgramCanvas/")) window = &b;
  ASSERT_NE(window, nullptr);
  std::vector<const person::UiBox*> lines;
  for (const auto& [name, text] : expected) {
    const person::UiBox* line = CardText(shown, name);
    // A missing line ends the test here, before it is dereferenced; the EXPECT checks below let
    // the remaining lines be examined too.
    ASSERT_NE(line, nullptr) << name;
    EXPECT_EQ(line->text, text) << name;
    EXPECT_FALSE(line->textCut) << name << " is cut";
    EXPECT_TRUE(line->Seen().Inside(window->Seen())) << name << " lies outside the dialog";
    // Compares only with lines already gathered, so each pair is checked once: six lines give
    // 0+1+2+3+4+5 = 15 checks. Adding the line afterwards keeps it from meeting itself.
    for (const person::UiBox* other : lines) EXPECT_FALSE(line->Drawn().Overlaps(other->Drawn(), 1)) << name << " / " << other->name;
    lines.push_back(line);
  }
  const person::UiBox* close = nullptr;
  // The path condition leaves out a «Закрыть» belonging to another canvas.
  for (const person::UiBox& b : shown.boxes)
    if (b.IsControl() && b.name == "Закрыть" && StartsWith(b.path, "AboutProgramCanvas/")) close = &b;
  ASSERT_NE(close, nullptr);
  for (const person::UiBox* line : lines) EXPECT_FALSE(line->Drawn().Overlaps(close->Seen())) << line->name;
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  // CardText is null for a hidden name as well as a removed one, so either counts as closed.
  const person::UiBoxes closed =
      session.WaitForBoxes([](const person::UiBoxes& b) { return CardText(b, "CompanyName") == nullptr; }, 20s);
  EXPECT_EQ(CardText(closed, "CompanyName"), nullptr) << "the dialog stayed";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

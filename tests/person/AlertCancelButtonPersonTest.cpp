// The cancel button of the dialog kit's alerts as a person meets it: an alert carries a «×» in its
// top right corner that closes it and does nothing else (the link popup's «Некорректная ссылка»
// goes and the popup stays for another try), while a question that must be answered by one of its
// buttons hides it (the cache cleaner's «Очистить кэш?» shows only «Да» and «Нет»).
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The shown control of the open alert named `name`, or null.
const person::UiBox* AlertControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && StartsWith(b.path, "DialogManager/DialogAlert/Panel/") && !b.Seen().Empty())
      return &b;
  return nullptr;
}

TEST(AlertCancelButtonPersonTest, AnAlertsCrossClosesItAndAQuestionShowsOnlyItsAnswers) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();

  // «Некорректная ссылка» has its cancel button: the «×» closes it, the popup stays.
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Открыть по ссылке"));
  ASSERT_TRUE(session.WaitForText("Ссылка на проект", 20s));
  session.WaitFrames(5);
  ASSERT_TRUE(person::ClickNamed(session, "Link"));
  session.Type("short");
  session.WaitFrames(3);
  ASSERT_TRUE(session.ClickText("Открыть"));
  const person::UiBoxes told = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Некорректная ссылка") && AlertControl(b, "CancelButton"); }, 20s);
  session.Screenshot(session.WorkDir() / "alert-with-cross.png");
  const person::UiBox* cross = AlertControl(told, "CancelButton");
  ASSERT_NE(cross, nullptr) << "the alert shows its cancel button";
  const person::UiBox* ok = AlertControl(told, "AffirmativeButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(cross->Seen().Overlaps(ok->Seen())) << cross->Seen() << " " << ok->Seen();
  if (const person::UiBox* title = told.FindText("Некорректная ссылка")) {
    EXPECT_FALSE(title->Seen().Overlaps(cross->Seen())) << "the title runs into the cancel button";
  }
  session.Click(cross->Seen().CenterX(), cross->Seen().CenterY());
  const person::UiBoxes closed =
      session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Некорректная ссылка"); }, 20s);
  EXPECT_EQ(closed.FindText("Некорректная ссылка"), nullptr) << "the cancel button closes the alert";
  const person::UiBox* closePopup = nullptr;
  for (const person::UiBox& b : closed.boxes)
    if (b.IsControl() && b.name == "Закрыть" && StartsWith(b.path, "SharedLinkCanvas/") && !b.Seen().Empty()) closePopup = &b;
  ASSERT_NE(closePopup, nullptr) << "the popup behind stays";
  session.Click(closePopup->Seen().CenterX(), closePopup->Seen().CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Ссылка на проект"); }, 10s);

  // The cache cleaner's question hides it: only «Да» and «Нет» answer («Параметры» → «Очистка кэша» → «Очистить»).
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Параметры", "Очистка кэша"));
  ASSERT_TRUE(session.WaitForText("Очистить", 20s));
  session.WaitFrames(5);
  ASSERT_TRUE(person::ClickNamed(session, "CleanButton"));
  const person::UiBoxes asked = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Очистить кэш?") && AlertControl(b, "DismissiveButton"); }, 20s);
  session.Screenshot(session.WorkDir() / "question-without-cross.png");
  ASSERT_NE(asked.FindText("Очистить кэш?"), nullptr);
  EXPECT_EQ(AlertControl(asked, "CancelButton"), nullptr) << "a question that must be answered has no cancel button";
  EXPECT_NE(AlertControl(asked, "AffirmativeButton"), nullptr);
  ASSERT_TRUE(session.ClickText("Нет"));
  const person::UiBoxes answered =
      session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Очистить кэш?"); }, 20s);
  EXPECT_EQ(answered.FindText("Очистить кэш?"), nullptr);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

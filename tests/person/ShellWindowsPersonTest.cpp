// The shell's windows in «Общее» as a person reaches them. «О программе» tells the version and
// goes with «Закрыть». The log console and the bug report: «Общее» → «Консоль» lists the
// program's log, «Сохранить в файл» writes it into the data folder, «Только ошибки» hides the
// plain lines and brings them back; the console's «Сообщить об ошибке» opens the report, and the
// description typed with a picture of the view reaches the server on «Отправить», which closes it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::vector<const person::UiBox*> ConsoleRows(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> rows;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.name == "Message" && StartsWith(b.path, "ConsoleCanvas/ConsolePanel/Viewport/Content/") &&
        !b.text.empty() && !b.Seen().Empty())
      rows.push_back(&b);
  return rows;
}

const person::UiBox* ControlIn(const person::UiBoxes& boxes, const std::string& canvas, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && StartsWith(b.path, canvas + "/") && !b.Seen().Empty()) return &b;
  return nullptr;
}

bool ClickControl(person::PersonSession& session, const std::string& canvas, const std::string& name) {
  const person::UiBoxes boxes =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return ControlIn(b, canvas, name) != nullptr; }, 20s);
  const person::UiBox* control = ControlIn(boxes, canvas, name);
  if (!control) return false;
  session.Click(control->Seen().CenterX(), control->Seen().CenterY());
  return true;
}

// The reports the server keeps, by their text.
std::vector<std::string> Reports(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code code;
  for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
    out.push_back(person::ReadWholeFile(it->path()));
  return out;
}

TEST(ShellWindowsPersonTest, TheConsoleListsSavesAndFiltersTheLogAndItsReportReachesTheServer) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();

  ASSERT_TRUE(person::ClickTopMenuRow(session, "Общее", "Консоль"));
  const person::UiBoxes listed =
      session.WaitForBoxes([](const person::UiBoxes& b) { return !ConsoleRows(b).empty(); }, 20s);
  session.Screenshot(session.WorkDir() / "console.png");
  const std::size_t rows = ConsoleRows(listed).size();
  ASSERT_GT(rows, 0u) << "the console lists nothing";

  // Saved into the data folder, record by record.
  const std::filesystem::path saved = session.DataDir() / "Logs" / "log";
  ASSERT_TRUE(ClickControl(session, "ConsoleCanvas", "Сохранить в файл"));
  ASSERT_TRUE(person::WaitUntil([&] { return std::filesystem::exists(saved); }, 20s)) << "no " << saved;
  const std::string text = person::ReadWholeFile(saved);
  EXPECT_TRUE(StartsWith(text, "{\n")) << text.substr(0, 200);
  EXPECT_NE(text.find(ConsoleRows(listed).front()->text.substr(0, 20)), std::string::npos) << text.substr(0, 400);

  // The plain lines go while only errors are asked for, and come back.
  ASSERT_TRUE(ClickControl(session, "ConsoleCanvas", "Только ошибки"));
  const person::UiBoxes errorsOnly =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return ConsoleRows(b).size() < rows; }, 20s);
  session.Screenshot(session.WorkDir() / "console-errors.png");
  EXPECT_LT(ConsoleRows(errorsOnly).size(), rows) << "«Только ошибки» kept the plain lines";
  ASSERT_TRUE(ClickControl(session, "ConsoleCanvas", "Только ошибки"));
  const person::UiBoxes all =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return ConsoleRows(b).size() >= rows; }, 20s);
  EXPECT_GE(ConsoleRows(all).size(), rows) << "the plain lines did not come back";

  // The report: a description, a picture of the view, sent.
  ASSERT_TRUE(ClickControl(session, "ConsoleCanvas", "Сообщить об ошибке"));
  ASSERT_TRUE(session.WaitForText("Опишите, что случилось", 20s));
  ASSERT_TRUE(ClickControl(session, "BugReportCanvas", "Description"));
  session.TypeSlowly("Кнопка не нажимается", 200);
  session.WaitFrames(3);
  ASSERT_TRUE(ClickControl(session, "BugReportCanvas", "ScreenshotButton"));
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / "report.png");
  ASSERT_TRUE(ClickControl(session, "BugReportCanvas", "Отправить"));
  const std::filesystem::path folder = demo.Options().data / "bug-reports";
  std::optional<std::string> report;
  ASSERT_TRUE(person::WaitUntil(
      [&] {
        for (const std::string& r : Reports(folder))
          if (r.find("Кнопка не нажимается") != std::string::npos) report = r;
        return report.has_value();
      },
      30s))
      << "no report with the description reached the server: " << Reports(folder).size() << " reports\n"
      << (Reports(folder).empty() ? std::string() : Reports(folder).front().substr(0, 300));
  EXPECT_NE(report->find("\"img\":\"iVBOR"), std::string::npos) << "the report carries no picture";
  EXPECT_NE(report->find("{\\n"), std::string::npos) << "the report carries no log records";
  const person::UiBoxes closed = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ControlIn(b, "BugReportCanvas", "Отправить") == nullptr; }, 20s);
  EXPECT_EQ(ControlIn(closed, "BugReportCanvas", "Отправить"), nullptr) << "the report stayed open";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(ShellWindowsPersonTest, AboutTheProgramTellsItsVersionAndCloses) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Общее", "О программе"));
  const auto version = [](const person::UiBoxes& b) -> const person::UiBox* {
    for (const person::UiBox& x : b.boxes)
      if (x.IsText() && x.name == "BuildVersion" && StartsWith(x.path, "AboutProgramCanvas/") && !x.text.empty() &&
          !x.Seen().Empty())
        return &x;
    return nullptr;
  };
  const person::UiBoxes shown = session.WaitForBoxes([&](const person::UiBoxes& b) { return version(b) != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "about.png");
  ASSERT_NE(version(shown), nullptr) << "no version shown";
  EXPECT_NE(version(shown)->text.find_first_of("0123456789"), std::string::npos) << version(shown)->text;
  ASSERT_TRUE(ClickControl(session, "AboutProgramCanvas", "Закрыть"));
  const person::UiBoxes closed = session.WaitForBoxes([&](const person::UiBoxes& b) { return version(b) == nullptr; }, 20s);
  EXPECT_EQ(version(closed), nullptr) << "the dialog stayed";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

// «О программе» names the company's site; a click on the address hands it to the desktop's
// browser as the one argument of its handler (the session's stand-in writes the call down), and
// nothing else is opened.
TEST(ShellWindowsPersonTest, TheCompanysSiteInAboutOpensInTheBrowserWhenClicked) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Общее", "О программе"));
  const std::string site = "https://demo-factory.example/";
  const auto link = [&](const person::UiBoxes& b) -> const person::UiBox* {
    for (const person::UiBox& x : b.boxes)
      if (x.IsText() && x.name == "SiteLink" && StartsWith(x.path, "AboutProgramCanvas/") && x.text == site &&
          !x.Seen().Empty())
        return &x;
    return nullptr;
  };
  const person::UiBoxes shown = session.WaitForBoxes([&](const person::UiBoxes& b) { return link(b) != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "about-site.png");
  ASSERT_NE(link(shown), nullptr) << "the company's site is not shown";
  ASSERT_NE(shown.FindText("Сайт", true), nullptr);
  EXPECT_TRUE(session.OpenedLinks().empty()) << "nothing opened before the click";
  const person::Box at = link(shown)->Seen();
  session.Click(at.CenterX(), at.CenterY());
  ASSERT_TRUE(person::WaitUntil([&] { return !session.OpenedLinks().empty(); }, 20s)) << session.Log();
  session.WaitFrames(10);
  EXPECT_EQ(session.OpenedLinks(), (std::vector<std::vector<std::string>>{{site}}));
  // The window stays, and the program goes on while the browser would be open.
  session.WaitFrames(10);
  EXPECT_NE(link(session.Boxes()), nullptr);
  ASSERT_TRUE(ClickControl(session, "AboutProgramCanvas", "Закрыть"));
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

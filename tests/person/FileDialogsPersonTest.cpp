// The desktop's file dialogs as a person meets them: the file menu's «Сохранить в файл» and
// «Загрузить из файла», the file's path typed into the dialog's location field, the project
// written to that file and opened from it again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Head(const fs::path& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::string text(bytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(bytes));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// The unpacked bytes of a gzip file (the project file's outer layer), through zcat.
std::string Unzipped(const fs::path& file) {
  std::string out;
  if (FILE* pipe = ::popen(("zcat '" + file.string() + "' 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// Clicks the control with the caption until `shown` is on the screen (a click taken while the
// start screen still settles is given again, as a person would); false when it never shows.
bool PressFor(person::PersonSession& session, const std::string& caption, const std::string& shown) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!session.ClickText(caption)) return false;
    if (session.WaitForText(shown, 10s)) {
      session.WaitFrames(3);
      return true;
    }
  }
  return false;
}

TEST(FileDialogsPersonTest, AProjectIsSavedToAChosenFileAndOpenedFromIt) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  // A Latin name: xdotool types other letters by remapping a spare key, which a dialog whose
  // events run once a frame can miss under load (a person's keyboard has no such remapping).
  const fs::path file = session.WorkDir() / "my-flat.qzx";

  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Сохранить в файл"));
  // One dialog at a time: another file's dialog asked for while it is open (the plan picture's,
  // whose buttons the dialog leaves uncovered at the right) is refused and told.
  ASSERT_FALSE(session.WaitForWindowNamed("Сохранить в файл", 30s).empty()) << session.Log();
  ASSERT_TRUE(session.ClickText("Подложка"));
  ASSERT_TRUE(session.WaitForText("Загрузить картинку", 20s));
  ASSERT_TRUE(session.ClickText("Загрузить картинку"));
  EXPECT_TRUE(session.WaitForText("Окно выбора файла уже открыто", 20s));
  session.ScreenScreenshot(session.WorkDir() / "busy.png");
  EXPECT_TRUE(session.WaitForWindowNamed("Подложка", 1s).empty()) << "no second dialog";
  ASSERT_TRUE(person::ChooseInFileDialog(session, "Сохранить в файл", file, true, session.WorkDir() / "save-dialog.png"))
      << session.Log();
  ASSERT_TRUE(session.WaitForText("Проект успешно сохранен", 30s)) << session.Log();
  session.Screenshot(session.WorkDir() / "saved.png");
  ASSERT_TRUE(fs::exists(file)) << session.Log();
  EXPECT_EQ(Head(file, 2), "\x1f\x8b") << "a project file: one gzip member";
  const std::string text = Unzipped(file);
  EXPECT_NE(text.find("Гостиная"), std::string::npos) << "the project's rooms are in the file";

  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Загрузить из файла"));
  ASSERT_TRUE(person::ChooseInFileDialog(session, "Загрузить из файла", file, false, session.WorkDir() / "open-dialog.png"))
      << session.Log();
  ASSERT_TRUE(session.WaitForLog("LoadFromFile " + file.string() + ": ", 30s)) << session.Log();
  // The plan opens from the file: its room's walls are drawn once the loading is over.
  const person::UiBoxes opened = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return !b.FindText("Загрузка") && b.FindText("Толщина стен"); }, 60s);
  EXPECT_FALSE(opened.FindText("Загрузка")) << session.Log();
  EXPECT_FALSE(opened.FindText("Не удалось")) << "no alert about the file";
  session.Screenshot(session.WorkDir() / "opened.png");
  // The projects window lists the file's project by the file's name.
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Открыть проект"));
  EXPECT_TRUE(session.WaitForText("my-flat", 30s)) << "the opened file is listed among the projects";
  session.Screenshot(session.WorkDir() / "projects.png");
}

// «Цены» → «Загрузить свой прайс» → «Файл .json»: the open dialog takes a price sheet file, which
// the catalog's price router takes.
TEST(FileDialogsPersonTest, APriceListFileIsLoadedThroughItsOpenDialog) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  // A price sheet: the key in the first column, the price in the second.
  const fs::path file = session.WorkDir() / "my-prices.json";
  std::ofstream(file) << R"({"stringArray":["тумбочка","12345","плюшевый мишка","990"],"stringArrayLength":{"x":2,"y":2}})";

  ASSERT_TRUE(PressFor(session, "Цены", "Загрузить свой прайс"));
  ASSERT_TRUE(PressFor(session, "Загрузить свой прайс", "Загрузка своих цен"));
  session.Screenshot(session.WorkDir() / "upload-window.png");
  ASSERT_TRUE(session.ClickText("Файл .json"));
  ASSERT_TRUE(person::ChooseInFileDialog(session, "TestPriceJson", file, false, session.WorkDir() / "price-dialog.png"))
      << session.Log();
  EXPECT_TRUE(session.WaitForText("Цены успешно обновлены", 30s)) << session.Log();
  session.Screenshot(session.WorkDir() / "prices-loaded.png");
  EXPECT_TRUE(session.WaitForLog("File dialog chose " + file.string(), 5s));
  EXPECT_TRUE(session.LogContains("Rounter founded DemoFactoryRouter")) << "the catalog's router took the file";
}

}  // namespace

// The public projects of all users in the projects window, as a person pages through them: the
// window's «Общие проекты» tab shows the first page of six projects with their companies under the
// page buttons; «2» shows the rest; «Мои проекты» brings the own list back.
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace person_public_projects_file {

using namespace std::chrono_literals;

// The shown tiles of the public projects stand apart, none over another.
bool TilesApart(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> tiles;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "PublicProject" && !b.Seen().Empty()) tiles.push_back(&b);
  for (std::size_t i = 0; i < tiles.size(); ++i)
    for (std::size_t j = i + 1; j < tiles.size(); ++j)
      if (tiles[i]->Seen().Overlaps(tiles[j]->Seen())) return false;
  return true;
}

// The names shown in the public projects' tiles.
std::set<std::string> ShownPublic(const person::UiBoxes& boxes) {
  std::set<std::string> names;
  for (const person::UiBox* t : boxes.Texts())
    if (t->name == "Name" && t->path.find("PublicProjectsPanel/Projects/") != std::string::npos && !t->Seen().Empty())
      names.insert(t->text);
  return names;
}

TEST(PublicProjectsPerson, TheSharedTabPagesThroughThePublicProjectsOfAllUsers) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  // Another user's eight public projects and one of theirs that is not public.
  {
    demo_server::DemoStore store;
    std::string error, field;
    ASSERT_TRUE(store.Open((demo.Options().data / "demo-server.sqlite").string(), error)) << error;
    ASSERT_TRUE(store.Register("author@example.com", "Автор", "author-password-1", field, error)) << field << error;
    const auto author = store.Login("author@example.com", "author-password-1");
    ASSERT_TRUE(author.has_value());
    for (int i = 1; i <= 9; ++i) {
      demo_server::StoredProject p;
      p.userId = author->id;
      p.name = "Общий " + std::to_string(i);
      p.company = "Демо-фабрика";
      p.format = "json";
      p.data = "{}";
      p.isPublic = i != 9;
      store.SaveProject(p);
    }
  }
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Спальня", 120s)) << session.Log();
  ASSERT_TRUE(person::ClickTopMenuRow(session, "Файл", "Открыть проект"));
  ASSERT_TRUE(session.WaitForText("Мои проекты", 20s)) << "the projects window";
  ASSERT_TRUE(session.ClickText("Общие проекты"));
  const person::UiBoxes first =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ShownPublic(b).size() == 6 && TilesApart(b); }, 30s);
  EXPECT_TRUE(TilesApart(first)) << "the tiles lie in a grid";
  session.Screenshot(session.WorkDir() / "public-page-1.png");
  EXPECT_EQ(ShownPublic(first), (std::set<std::string>{"Общий 1", "Общий 2", "Общий 3", "Общий 4", "Общий 5", "Общий 6"}))
      << session.Log();
  EXPECT_NE(first.FindText("Демо-фабрика", true), nullptr) << "the project's company";
  const person::UiBox* two = first.FindName("Page2");
  ASSERT_NE(two, nullptr) << "two pages of six";
  EXPECT_EQ(first.FindName("Page3"), nullptr);
  session.Click(two->Seen().CenterX(), two->Seen().CenterY());
  const person::UiBoxes second =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ShownPublic(b).size() == 2; }, 30s);
  session.Screenshot(session.WorkDir() / "public-page-2.png");
  EXPECT_EQ(ShownPublic(second), (std::set<std::string>{"Общий 7", "Общий 8"})) << "a project not public is not listed";
  // Page 1 again.
  const person::UiBox* one = second.FindName("Page1");
  ASSERT_NE(one, nullptr);
  session.Click(one->Seen().CenterX(), one->Seen().CenterY());
  EXPECT_EQ(ShownPublic(session.WaitForBoxes([](const person::UiBoxes& b) { return ShownPublic(b).size() == 6; }, 30s)).size(), 6u);
  // The own list again: the public panel goes.
  ASSERT_TRUE(session.ClickText("Мои проекты"));
  const person::UiBoxes own =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ShownPublic(b).empty(); }, 20s);
  EXPECT_TRUE(ShownPublic(own).empty()) << "the public projects stay over the own list";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace person_public_projects_file

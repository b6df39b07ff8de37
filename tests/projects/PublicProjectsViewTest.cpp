// The public projects' page cache and page buttons, without a server.
#include "projects/PublicProjectsView.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace projects_public_projects_view_file {

using namespace DuduverudIzeriv;

ProjectData Named(const std::string& name) {
  ProjectData p;
  p.name = name;
  return p;
}

TEST(PublicProjectsView, APagesProjectsAreThoseOfEveryKeptPageOfThatNumberInTheirOrder) {
  engine::World world;
  auto* controller = engine::SceneObject::Create("Public")->AddComponent<PublicProjectsViewController>();
  // Page 1 is kept twice with page 2 between, so the expected a, b, d shows that both entries are
  // joined in the order they were kept.
  controller->pages = {{1, {Named("a"), Named("b")}}, {2, {Named("c")}}, {1, {Named("d")}}};
  std::vector<std::string> names;
  for (const ProjectData& p : controller->GetProjectsByPage(1)) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "d"}));
  // A page number with no kept entry gives an empty list, not an error.
  EXPECT_TRUE(controller->GetProjectsByPage(3).empty());
  EXPECT_EQ(controller->defaultPerPage, 6);
  EXPECT_EQ(controller->currentPage, 1);
}

TEST(PublicProjectsView, ThePageButtonsAreMadeAnewForEachCountAndAClickRaisesItsPage) {
  engine::World world;
  engine::SceneObject& root = engine::ui::CreateUIObject("PublicProjectsPanel", nullptr);
  auto* view = root.AddComponent<PublicProjectsView>();
  engine::SceneObject& pages = engine::ui::CreateUIObject("Pages", &root.GetTransform());
  view->pagesContainer = &pages.GetTransform();
  std::vector<int> clicked;
  view->OnPageClick.Add([&clicked](int page) { clicked.push_back(page); });
  view->SetPageCount(3);
  EXPECT_EQ(view->pageCount, 3);
  std::size_t active = 0;
  // Children that are switched off but still attached are not counted, so the number is that of
  // the buttons in use.
  for (std::size_t i = 0; i < pages.GetTransform().GetChildCount(); ++i)
    if (pages.GetTransform().GetChild(i)->GetSceneObject().ActiveSelf()) ++active;
  EXPECT_EQ(active, 3u);
  // Going from three pages to two must leave two active buttons, not five.
  view->SetPageCount(2);
  active = 0;
  engine::ui::Button* second = nullptr;
  for (std::size_t i = 0; i < pages.GetTransform().GetChildCount(); ++i) {
    engine::SceneObject& b = pages.GetTransform().GetChild(i)->GetSceneObject();
    if (!b.ActiveSelf()) continue;
    ++active;
    // Inactive children were skipped above, so this is the "Page2" of the second set and not a
    // leftover from the first.
    if (b.GetName() == "Page2") second = b.GetComponent<engine::ui::Button>();
  }
  EXPECT_EQ(active, 2u) << "the old buttons go";
  ASSERT_NE(second, nullptr);
  second->onClick.Invoke();
  // The click hands over the page number 2, counted from one, and raises the event once.
  EXPECT_EQ(clicked, (std::vector<int>{2}));
}

}  // namespace projects_public_projects_view_file

#pragma once
// The public projects of all users, page by page: PublicProjectsViewController asks the cloud
// projects client for the number of pages each time it is enabled and for a page when its number
// is clicked, keeping the pages it got; PublicProjectsView shows the page's projects and the page
// buttons. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "net/ApiProjectsController.h"

namespace DuduverudIzeriv {

class RoomManagerNetController;

struct PublicProjectsPage {
  int page = 0;
  std::vector<ProjectData> projects;
};

class PublicProjectsView : public engine::Component {
 public:
  static constexpr const char* kEmptyText = "Общих проектов пока нет";

  // The shown view (the first one of the world when none was shown yet).
  static PublicProjectsView* Instance();

  engine::Event<int> OnPageClick;
  int currentPage = 1;
  int pageCount = 0;
  // Where the page buttons and the projects' tiles are made, and the line shown when there is
  // nothing to list.
  engine::Handle<engine::Transform> pagesContainer, projectsContainer;
  engine::Handle<engine::ui::Text> emptyText;

  void SetCurrentPage(int page);
  // Makes the page buttons 1 … count anew; the current page's button is lit.
  void SetPageCount(int count);
  // Makes a tile per project (its name and company) anew.
  void DrawProjects(const std::vector<ProjectData>& projects);

 protected:
  void OnCreate() override;

 private:
  void DrawPageButtons();
  static inline engine::Handle<PublicProjectsView> instance_;
};

class PublicProjectsViewController : public engine::Component {
 public:
  engine::Handle<RoomManagerNetController> roomManagerNetController;
  engine::Handle<PublicProjectsView> view;
  int pageCount = 0;
  int currentPage = 1;
  int defaultPerPage = 6;
  std::vector<PublicProjectsPage> pages;

  // Loads `page` when it lies from 0 to the page count; other numbers are ignored.
  void OnPageClick(int page);
  void LoadPage(int page);
  // The projects of every kept page of that number, in the order they were kept.
  std::vector<ProjectData> GetProjectsByPage(int page) const;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void AskPageCount();
  bool started_ = false;
};

}  // namespace DuduverudIzeriv

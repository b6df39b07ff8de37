/*
 * Shows the public projects page by page. The controller asks the network client for the page
 * count, passes it to the view and opens the current page; a click on a page button returns
 * through the view's event and loads that page. Replies arrive in callbacks, which look up the
 * controller through a handle before using it. The view keeps no projects, only the page numbers
 * it needs to draw its buttons.
 */
#include "projects/PublicProjectsView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "projects/RoomManagerNetController.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

// The old items go at the frame's end (a page button may be the one whose click is running); they
// are hidden at once, so the layout leaves them out.
void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  // The children are gathered before any is changed, so the loop below does not rely on indices
  // into a list that it is altering.
  std::vector<engine::SceneObject*> children;
  for (std::size_t i = 0; i < parent->GetChildCount(); ++i) children.push_back(&parent->GetChild(i)->GetSceneObject());
  for (engine::SceneObject* child : children) {
    child->SetActive(false);
    engine::Object::Destroy(child);
  }
}

// A text of `size` filling `parent` less a margin.
engine::ui::Text& TileLine(engine::SceneObject& parent, const char* name, const std::string& text, float top, float height,
                           int size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  // Anchored to the parent's top edge, with y running downwards as negative offsets. Top 8 and
  // height 24 give offsets of -8 and -32; in a tile 220 wide, the margins of 8 leave 204 for the
  // text.
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetOffsetMin({8, -top - height});
  rect->SetOffsetMax({-8, -top});
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = engine::ui::TextAnchor::UpperLeft;
  label->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

/* VIEW */

PublicProjectsView* PublicProjectsView::Instance() {
  // The handle is tried first and the world is searched only when it is empty, for example after
  // the view was destroyed. Null is returned when there is no world or no view in it, and the next
  // call searches again.
  if (PublicProjectsView* view = instance_.Get()) return view;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  PublicProjectsView* found = world->FindObjectOfType<PublicProjectsView>(true);
  instance_ = found;
  return found;
}

void PublicProjectsView::OnCreate() {
  // The first view created keeps the place; a later one does not replace it while it exists.
  if (!instance_.Exists()) instance_ = this;
}

void PublicProjectsView::SetCurrentPage(int page) {
  currentPage = page;
  DrawPageButtons();
}

void PublicProjectsView::SetPageCount(int count) {
  pageCount = count;
  DrawPageButtons();
  if (engine::ui::Text* empty = emptyText.Get()) empty->GetSceneObject().SetActive(count <= 0);
}

void PublicProjectsView::DrawPageButtons() {
  engine::Transform* container = pagesContainer.Get();
  if (!container) return;
  DestroyChildren(container);
  // The click handlers hold a handle rather than a bare pointer, so a click after the view is gone
  // does nothing.
  const engine::Handle<PublicProjectsView> self(this);
  float x = 0;
  for (int page = 1; page <= pageCount; ++page) {
    engine::SceneObject& button =
        CreateLabelledButton(container->GetSceneObject(), std::to_string(page).c_str(), {x, 0}, {0, 1});
    button.SetName("Page" + std::to_string(page));
    engine::ui::RectTransform::Of(button)->SetPivot({0, 1});
    AddLitFace(button, page == currentPage);
    auto* click = button.GetComponent<engine::ui::Button>();
    if (!click) click = button.AddComponent<engine::ui::Button>();
    click->onClick.AddListener([self, page] {
      if (self.Exists()) self->OnPageClick.Invoke(page);
    });
    // Buttons are placed by their own width plus a gap of 8: two buttons 40 wide start at 0 and
    // 48.
    x += engine::ui::RectTransform::Of(button)->GetSizeDelta().x + 8;
  }
}

void PublicProjectsView::DrawProjects(const std::vector<ProjectData>& projects) {
  engine::Transform* container = projectsContainer.Get();
  if (!container) return;
  DestroyChildren(container);
  for (const ProjectData& project : projects) {
    engine::SceneObject& tile = engine::ui::CreateUIObject("PublicProject", container);
    engine::ui::RectTransform::Of(tile)->SetSizeDelta({220, 72});
    tile.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
    TileLine(tile, "Name", project.name, 8, 24, 16);
    TileLine(tile, "Company", project.companyName, 38, 22, 13).SetColor(engine::Color(0.4f, 0.4f, 0.45f, 1));
  }
  // An empty page alone does not show the text: with a page count of 3 it stays hidden, and it
  // appears only when there are no pages either.
  if (engine::ui::Text* empty = emptyText.Get()) empty->GetSceneObject().SetActive(projects.empty() && pageCount <= 0);
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(container->GetSceneObject()))
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

/* CONTROLLER */

void PublicProjectsViewController::OnStart() {
  // References that are already set are kept; the lookup only fills in missing ones.
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  if (!view.Exists()) view = PublicProjectsView::Instance();
  if (PublicProjectsView* v = view.Get()) v->OnPageClick.Add({this, &PublicProjectsViewController::OnPageClick});
  started_ = true;
  // The first enabling came before the client was taken.
  AskPageCount();
}

void PublicProjectsViewController::OnEnable() {
  // Before OnStart the client may be unset, so that first call is skipped. Later enablings ask
  // again and so refresh the count and the current page.
  if (started_) AskPageCount();
}

void PublicProjectsViewController::OnDestroy() {
  if (PublicProjectsView* v = view.Get()) v->OnPageClick.Remove({this, &PublicProjectsViewController::OnPageClick});
}

void PublicProjectsViewController::AskPageCount() {
  pages.clear();
  RoomManagerNetController* client = roomManagerNetController.Get();
  if (!client) {
    engine::Log::Warning("[PublicProjects] no cloud projects client");
    return;
  }
  const engine::Handle<PublicProjectsViewController> self(this);
  client->GetPublicProjectPagesCount(
      defaultPerPage,
      [self](int count) {
        PublicProjectsViewController* c = self.Get();
        if (!c) return;
        // Must be stored before OnPageClick below, which checks the page against it.
        c->pageCount = count;
        PublicProjectsView* v = c->view.Get();
        if (v) v->SetPageCount(count);
        // The list opens on its current page.
        if (count > 0) c->OnPageClick(std::clamp(c->currentPage, 1, count));
      },
      nullptr);
}

void PublicProjectsViewController::OnPageClick(int page) {
  if (page < 0 || page > pageCount) return;
  LoadPage(page);
}

void PublicProjectsViewController::LoadPage(int page) {
  RoomManagerNetController* client = roomManagerNetController.Get();
  if (!client) return;
  const engine::Handle<PublicProjectsViewController> self(this);
  client->GetPublicProjectsPage(
      page, defaultPerPage,
      [self, page](const std::vector<ProjectData>& projects) {
        PublicProjectsViewController* c = self.Get();
        if (!c) return;
        // The earlier copy of the page is dropped first, because GetProjectsByPage joins the
        // entries with a matching number and would return the projects twice.
        std::erase_if(c->pages, [page](const PublicProjectsPage& p) { return p.page == page; });
        c->pages.push_back(PublicProjectsPage{page, projects});
        // Changed only when the projects have arrived, so after a failed request the old page
        // stays current and its tiles remain.
        c->currentPage = page;
        if (PublicProjectsView* v = c->view.Get()) {
          v->SetCurrentPage(page);
          v->DrawProjects(c->GetProjectsByPage(page));
        }
      },
      [](const HttpResponse&) {});
}

std::vector<ProjectData> PublicProjectsViewController::GetProjectsByPage(int page) const {
  // A page that has not been loaded gives an empty list.
  std::vector<ProjectData> out;
  for (const PublicProjectsPage& p : pages)
    if (p.page == page) out.insert(out.end(), p.projects.begin(), p.projects.end());
  return out;
}

}  // namespace DuduverudIzeriv

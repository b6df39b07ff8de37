/*
 * Turns typed text into a delayed search and manages the input row it comes from. Search starts a
 * cancellable wait that ends in Deliver, which picks either the custom listeners or
 * ShowSearchResult. The view reports a cleared field through onClearSearch, which FurnitureSearch
 * subscribes to in OnStart and leaves in OnDestroy. At most one wait is held, in searchTask, and a
 * new search or a clear stops it.
 */
#include "ui/catalog/FurnitureSearch.h"

#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace DuduverudIzeriv {

/* SEARCH */

void FurnitureSearch::OnStart() {
  if (FurnitureSearchView* view = furnitureSearchView.Get(); view && !subscribedToView_) {
    subscribedToView_ = true;
    view->onClearSearch.Add({this, &FurnitureSearch::ClearSerach});
  }
}

void FurnitureSearch::OnDestroy() {
  if (FurnitureSearchView* view = furnitureSearchView.Get(); view && subscribedToView_)
    view->onClearSearch.Remove({this, &FurnitureSearch::ClearSerach});
}

// The text is taken by value because the coroutine outlives the caller's string.
engine::Task FurnitureSearch::DelayedSearch(std::string str) {
  co_await engine::WaitForSeconds(timeOut);
  // The handle is emptied before delivery, so a listener that calls StopSerach does not stop the
  // very task it is running in.
  searchTask = {};
  Deliver(str);
}

void FurnitureSearch::Deliver(const std::string& str) {
  if (onCustomSearchResult.Count() > 0)
    onCustomSearchResult.Invoke(str);
  else
    ShowSearchResult(str);
}

void FurnitureSearch::Search(const std::string& str) {
  const bool active = IsEnabled() && GetSceneObject().ActiveInHierarchy();
  // The pending wait is stopped even when the object is inactive, so older text is not delivered
  // later.
  StopSerach();
  if (active) searchTask = StartTask(DelayedSearch(str));
}

void FurnitureSearch::StopSerach() {
  if (searchTask) StopTask(searchTask);
  searchTask = {};
}

void FurnitureSearch::ClearSerach() {
  StopSerach();
  if (GetSceneObject().ActiveInHierarchy()) Deliver(std::string());
}

void FurnitureSearch::SetSearchResult(const std::string& str) {
  // Empty text is ignored and leaves a pending wait running; clearing goes through ClearSerach.
  if (str.empty()) return;
  StopSerach();
  Deliver(str);
}

void FurnitureSearch::ShowSearchResult(const std::string& str) {
  FurnitureData* registry = furnitureData.Exists() ? furnitureData.Get() : FurnitureData::inst();
  std::optional<std::vector<Furniture*>> hits;
  if (registry) hits = registry->Search(str);
  // The list points into the local result, so receivers may use it only during the call. It is
  // null when there is no registry or the search gives no result.
  const std::vector<Furniture*>* list = hits ? &*hits : nullptr;
  if (onSearchResult) onSearchResult(list);
  // The cards' list is shown before it is filled: its layout places the cards only while it is
  // shown, and cards filled into the hidden list would be drawn for a frame where they were made,
  // half under the list's header.
  CatalogMenuManager* browser = catalogManger.Get();
  if (browser && !str.empty()) browser->ShowItemsPanel(true);
  if (SubcatalogItemsPanel* panel = subcatalogItemsPanel.Get()) panel->ShowSerachResults(list);
  if (browser && str.empty()) browser->ShowItemsPanel(false);
}

// Callbacks add up: a second one joins the first, and an empty one removes them all.
void FurnitureSearch::SetSearchCallback(std::function<void(const std::string&)> callback) {
  if (!callback) {
    onCustomSearchResult.Clear();
    return;
  }
  onCustomSearchResult.Add(std::move(callback));
}

/* VIEW */

void FurnitureSearchView::OnCloned(const engine::CloneMap& map) {
  searchButton = map.Remap(searchButton);
  clearButton = map.Remap(clearButton);
  filterButton = map.Remap(filterButton);
  searchTransform = map.Remap(searchTransform);
  search = map.Remap(search);
}

void FurnitureSearchView::OnStart() {
  // Must come first, as it may find the input field that the listener is added to.
  InitSearchRectTransform();
  if (engine::ui::InputField* input = search.Get())
    input->onValueChanged.AddListener({this, &FurnitureSearchView::OnUpdateText});
  UpdateButtons(std::string());
  InitInputWidth();
}

void FurnitureSearchView::InitSearchRectTransform() {
  if (!search.Exists()) search = GetSceneObject().GetComponentInChildren<engine::ui::InputField>(true);
  if (!searchTransform.Exists() && search.Exists()) searchTransform = engine::ui::RectTransform::Of(search->GetSceneObject());
}

void FurnitureSearchView::SetActiveFilterButton(bool active) {
  if (!filterButton.Exists()) return;
  filterButton->SetActive(active);
  InitInputWidth();
}

// Only stores the two widths; InitInputWidth applies one. A width of 400 gives 352 beside the
// filter button and 400 without it.
void FurnitureSearchView::SetInputSearchWidth(float width) {
  inputWidthWithFilter = width - 48;
  inputWidthWithoutFilter = width;
}

void FurnitureSearchView::InitInputWidth() {
  if (!filterButton.Exists() || !searchTransform.Exists()) return;
  const float width = filterButton->ActiveSelf() ? inputWidthWithFilter : inputWidthWithoutFilter;
  searchTransform->SetSizeDelta({width, searchTransform->GetSizeDelta().y});
}

void FurnitureSearchView::SetFocused(bool focus) {
  // Losing focus is remembered, so the next Select clears the field instead of opening it.
  if (focused && !focus) deselect = true;
  focused = focus;
}

// The first Select focuses and activates the input. After SetFocused(false), the next one turns
// focused on again, but OnSelect finds deselect set, resets both flags and empties any text.
void FurnitureSearchView::Select() {
  focused = !focused;
  OnSelect();
}

void FurnitureSearchView::OnSelect() {
  if (!focused) return;
  engine::ui::InputField* input = search.Get();
  if (!deselect) {
    if (input) input->ActivateInputField();
    return;
  }
  focused = false;
  deselect = false;
  if (input && !input->GetText().empty()) {
    input->SetText("");
    input->DeactivateInputField();
  }
}

void FurnitureSearchView::ClearSearch() {
  engine::ui::InputField* input = search.Get();
  if (!input) return;
  // The text is emptied before the event is raised, so a wait started by this change is stopped by
  // ClearSerach, which then delivers the empty text at once.
  input->SetText("");
  if (onClearSearch.Count() > 0) {
    input->SetTextWithoutNotify("");
    onClearSearch.Invoke();
  } else {
    input->DeactivateInputField();
  }
}

void FurnitureSearchView::OnUpdateText(const std::string& text) { UpdateButtons(text); }

void FurnitureSearchView::UpdateButtons(const std::string& text) {
  if (!searchButton.Exists() || !clearButton.Exists()) return;
  searchButton->SetActive(text.empty());
  clearButton->SetActive(!text.empty());
}

}  // namespace DuduverudIzeriv

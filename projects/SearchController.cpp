/*
 * Delays each typed text by searchTimeout and then shows or hides the tiles by name. Search
 * restarts the wait, SearchTask sleeps and Apply does the filtering, while SearchView handles only
 * the look of the box.
 */
#include "projects/SearchController.h"

#include "engine/core/TextCase.h"
#include "projects/RoomItem.h"

namespace DuduverudIzeriv {

void SearchView::SetActiveClearButton(bool active) {
  if (clearButton.Exists()) clearButton->SetActive(active);
  if (searchIcon.Exists()) searchIcon->SetActive(!active);
}

void SearchView::SetViewActive(bool active) {
  if (canvasGroup.Exists()) {
    canvasGroup->interactable = active;
    canvasGroup->blocksRaycasts = active;
    canvasGroup->alpha = active ? 1.0f : 0.5f;
  }
  ClearInput();
}

void SearchView::ClearInput() {
  if (searchInput.Exists()) {
    // Set without notifying, so emptying the box starts no search; the tiles stay as they are
    // until ClearSerach or a new Search.
    searchInput->SetTextWithoutNotify("");
    if (searchInput->IsFocused()) searchInput->DeactivateInputField();
  }
  SetActiveClearButton(false);
}

bool SearchController::Matches(const std::string& name, const std::string& text) {
  if (text.empty()) return true;
  return engine::TextCase::ToLower(name).find(engine::TextCase::ToLower(text)) != std::string::npos;
}

void SearchController::UpdateView(const std::string& emptyText) {
  if (searchView.Exists()) searchView->SetActiveClearButton(!emptyText.empty());
}

void SearchController::Search(const std::string& text) {
  UpdateView(text);
  const bool active = GetSceneObject().ActiveInHierarchy() && IsEnabled();
  // Typing "к" and then "ку" within half a second stops the first task, so just "ку" is applied.
  StopSerach();
  if (active) searchCoroutine = StartTask(SearchTask(text));
}

void SearchController::StopSerach() {
  if (searchCoroutine.IsRunning()) StopTask(searchCoroutine);
  searchCoroutine = {};
}

void SearchController::ClearSerach() {
  StopSerach();
  if (GetSceneObject().ActiveInHierarchy()) Apply("");
}

// The text is taken by value because the task outlives the caller's string while it waits.
engine::Task SearchController::SearchTask(std::string text) {
  co_await engine::WaitForSecondsRealtime(searchTimeout);
  Apply(text);
}

void SearchController::Apply(const std::string& text) {
  const std::string lowered = engine::TextCase::ToLower(text);
  // One buffer serves the whole loop, which saves a new string for each tile.
  std::string name;
  for (const engine::Handle<RoomItem>& item : items) {
    if (!item.Exists()) continue;
    bool show = lowered.empty();
    if (!show) {
      engine::TextCase::ToLower(item->GetName(), name);
      show = name.find(lowered) != std::string::npos;
    }
    item->SetActive(show);
  }
}

}  // namespace DuduverudIzeriv

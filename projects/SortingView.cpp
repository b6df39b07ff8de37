/*
 * Fills a drop-down and keeps its own copy of the options, so that GetOption can turn a selected
 * index into text even without the widget.
 */
#include "projects/SortingView.h"

namespace DuduverudIzeriv {

void SortingView::InitDropdown(const std::vector<std::string>& options, std::function<void(int)> callback) {
  options_ = options;
  if (!materialDropdown.Exists()) return;
  materialDropdown->ClearOptions();
  materialDropdown->AddOptions(options);
  if (callback) materialDropdown->onValueChanged.AddListener(std::move(callback));
}

void SortingView::ResetDropdown() {
  if (options_.empty() || !materialDropdown.Exists()) return;
  materialDropdown->SetValue(0);
}

std::optional<std::string> SortingView::GetOption(int id) const {
  // With options {"All", "A"} id 1 gives "A", while 0 (no filter) and 2 (past the end) give none.
  if (id < 1 || id >= static_cast<int>(options_.size())) return std::nullopt;
  return options_[static_cast<std::size_t>(id)];
}

void SortingView::SetViewActive(bool active) {
  if (!canvasGroup.Exists()) return;
  canvasGroup->alpha = active ? 1.0f : 0.0f;
  canvasGroup->interactable = active;
  canvasGroup->blocksRaycasts = active;
}

}  // namespace DuduverudIzeriv

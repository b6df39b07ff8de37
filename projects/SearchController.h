#pragma once
// SearchController: filters the projects browser's tiles by name a short pause after the last
// typed text (case-insensitive, Unicode lower case); SearchView: the search box (input, clear
// button, search icon) that the projects window switches between usable and unusable.
// Lifecycle: the search task runs on the controller's object; disabling stops it.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace DuduverudIzeriv {

class RoomItem;

class SearchView : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> searchInput;
  engine::Handle<engine::SceneObject> clearButton;
  engine::Handle<engine::SceneObject> searchIcon;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;

  // Clear button shown and search icon hidden when active; the reverse otherwise.
  void SetActiveClearButton(bool active);
  // Usable (interactive, clickable, opaque) or unusable (half transparent); the input is cleared.
  void SetViewActive(bool active);
  // Empties the input, ends its editing and shows the search icon instead of the clear button.
  void ClearInput();
};

class SearchController : public engine::Component {
 public:
  float searchTimeout = 0.5f;  // seconds
  engine::Handle<SearchView> searchView;

  void SetItems(std::vector<engine::Handle<RoomItem>> list) { items = std::move(list); }
  const std::vector<engine::Handle<RoomItem>>& Items() const { return items; }
  // Starts a new search for the text (a newer one stops it, so only the last text is applied).
  void Search(const std::string& text);
  void StopSerach();
  // Stops a running search; when the controller is active, shows every item.
  void ClearSerach();
  // The clear button is shown exactly when the text is not empty.
  void UpdateView(const std::string& emptyText);
  bool IsSearching() const { return searchCoroutine.IsRunning(); }

  // Whether a name matches a search text: empty text, or the name contains it in lower case.
  static bool Matches(const std::string& name, const std::string& text);

 protected:
  void OnDisable() override { StopSerach(); }

 private:
  engine::Task SearchTask(std::string text);
  void Apply(const std::string& text);

  std::vector<engine::Handle<RoomItem>> items;
  engine::TaskHandle searchCoroutine;
};

}  // namespace DuduverudIzeriv

#pragma once
// FurnitureSearch: the search of the catalog's search row. Every change restarts a wait of
// timeOut (0.5 s); then the text goes to the custom listeners when there are any (the modules
// panel of a composite item filters itself), else the registry is searched and the hits are shown
// in the items panel, the catalog list coming back for an empty text. Clearing searches at once.
// A search while the component's object is inactive is dropped.
//
// FurnitureSearchView: the row's input and its search, clear and filter buttons, width and focus.
// Uses OnStart and OnDisable (which clears the field).

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class CatalogMenuManager;
class FurnitureData;
class FurnitureSearchView;
class SubcatalogItemsPanel;

class FurnitureSearch : public engine::Component {
 public:
  float timeOut = 0.5f;
  engine::Handle<FurnitureData> furnitureData;
  std::function<void(const std::vector<Furniture*>*)> onSearchResult;
  engine::Handle<SubcatalogItemsPanel> subcatalogItemsPanel;
  engine::Handle<CatalogMenuManager> catalogManger;
  engine::Handle<FurnitureSearchView> furnitureSearchView;
  engine::Event<const std::string&> onCustomSearchResult;
  engine::TaskHandle searchTask;

  void Search(const std::string& str);
  void StopSerach();
  void ClearSerach();
  void SetSearchResult(const std::string& str);
  void ShowSearchResult(const std::string& str);
  // With a callback: it gets the typed text instead of the catalog search; without: none does.
  void SetSearchCallback(std::function<void(const std::string&)> callback);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task DelayedSearch(std::string str);
  void Deliver(const std::string& str);
  bool subscribedToView_ = false;
};

class FurnitureSearchView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> searchButton, clearButton, filterButton;
  engine::Handle<engine::ui::RectTransform> searchTransform;
  engine::Handle<engine::ui::InputField> search;
  float inputWidthWithFilter = 0, inputWidthWithoutFilter = 0;
  bool focused = false;
  bool deselect = false;
  engine::Event<> onClearSearch;

  void SetActiveFilterButton(bool active);
  void SetInputSearchWidth(float width);
  void InitInputWidth();
  void InitSearchRectTransform();
  void SetFocused(bool focus);
  void Select();
  void OnSelect();
  void ClearSearch();
  void OnUpdateText(const std::string& text);
  void UpdateButtons(const std::string& text);

 protected:
  void OnStart() override;
  void OnDisable() override { ClearSearch(); }
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv

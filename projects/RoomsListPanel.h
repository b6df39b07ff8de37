#pragma once
// RoomsListPanel: the projects browser. One list of tiles (RoomItem) merges the projects of the
// settings store, the user's cloud projects, the project files opened from disk and the automatic
// backups; the user sorts them by name or date, filters them by where they live, by company and by
// plan attributes, and searches them by name. Tiles borrow their widgets from a pool of 20 views
// while they lie in the viewport. The wardrobe constructor uses a second instance for its
// cupboards.
// Lifecycle: OnCreate (static instance), OnStart (selectors, room saver, pool), OnEnable (search
// items, location selector reset), OnDestroy (cloud event).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "projects/RoomItem.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/ViewPool.h"

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver;
class RoomManagerNetController;
class SearchController;
class SortingView;
struct ProjectData;

class RoomsListPanel : public PopupPanel {
 public:
  using AttributesMap = std::map<std::string, std::vector<std::string>>;

  static constexpr int kPoolSize = 20;
  static constexpr const char* kNoCompany = "Компания не указана";

  engine::Handle<RoomManagerNetController> roomManagerNetController;  // absent: local names only
  engine::Handle<engine::SceneObject> roomItemPrefab;                 // the tile template (RoomItem)
  engine::Handle<engine::Transform> root;                             // the tiles' container
  engine::Handle<engine::ui::RectTransform> rootConteiner;            // the visible viewport
  engine::Handle<engine::SceneObject> closeButton;
  engine::Handle<engine::SceneObject> rootPanel;  // set when embedded: own show and hide do nothing
  bool defaultSortByDate = true;
  engine::Handle<SearchController> searchController;
  engine::Handle<SortingView> sortingView, filterView, companyFilterView;
  engine::Handle<engine::SceneObject> roomItemPool;  // the pooled view template (RoomItemPool)
  std::vector<std::string> allRoomsNames;
  std::vector<std::string> roomsFromPlayerPrefs;
  std::vector<std::string> bakedPlansNames;
  engine::Event<int> onProjectsShowen;

  static RoomsListPanel* Instance();
  static RoomsListPanel* inst() { return Instance(); }

  /* SHOWING */
  virtual void ShowRooms(const std::vector<std::string>& roomsNames, PlayersPrefsJSONSaver& saver);
  void UpdateRooms();
  void ShowAllRooms(bool isShow);
  void ShowRoomsFromPlayerPrefs(const std::vector<std::string>& roomsNames, PlayersPrefsJSONSaver& saver);
  void FillRooms(const std::vector<std::string>& roomsNames);
  void FillBakedPlansRooms(const std::vector<std::string>& roomsNames);
  void Clear();
  virtual void RemoveProject(const std::string& projectName);

  /* SORTING */
  void SetSorting(int id);
  void SortByName();
  void SortById();
  void ResetSort();

  /* FILTERS */
  void SetFilter(int id);
  void FilterByType(ProjectLocationType type);
  void FilterBackupProjects() { FilterByType(ProjectLocationType::Backup); }
  void ResetFilterProjects() { FilterByType(ProjectLocationType::None); }
  void SetFilterByCompanyName(int id);
  void FilterByCompany(const std::string& company);
  void InitCompanyFilter();
  void Filter(const AttributesMap* attributes);
  void ResetFilter();
  void FilterByName(const std::string& name);
  void SearchRoom(const std::string& name) { FilterByName(name); }
  void ResetSearchRoom() { FilterByName(""); }

  /* ICONS AND ACTIONS */
  void LoadLocalTexture(const std::string& name, RoomItem* item);
  void LoadTexture(int id, RoomItem* item, bool skipCache = false);
  void LoadTexture(const ProjectData& project, RoomItem* item, bool skipCache = false);
  void OnSelectItem(const std::string& name);
  void OnSelectBakedItem(const std::string& name);
  void OnSaveItemOnDisk(const std::string& name);

  /* THE PANEL */
  void Show() override;
  void ShowWhioutCloseButton();
  void Hide() override;
  void HideAndCheckPreviousPanel();

  // The tiles in creation order (destroyed ones skipped), and as shown in the container.
  std::vector<RoomItem*> Rooms() const;
  std::vector<RoomItem*> ShownOrder() const;
  RoomItem* FindRoom(const std::string& name) const;
  RoomViewsPool* Pool() const { return pool_.get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PreparePool();
  RoomItem* NewTile(const std::string& name);
  void PlaceInOrder(const std::vector<RoomItem*>& order);
  void MarkLayout();
  void RemoveTilesNotIn(const std::vector<std::string>& names);
  void RaiseShown();
  void UnsubscribeCloud();
  void SetSearchItems();

  static inline engine::Handle<RoomsListPanel> instance_;
  std::vector<engine::Handle<RoomItem>> rooms_;
  PlayersPrefsJSONSaver* currentSaver_ = nullptr;
  std::unique_ptr<RoomViewsPool> pool_;
  bool cloudSubscribed_ = false;
};

}  // namespace DuduverudIzeriv

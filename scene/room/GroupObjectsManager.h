#pragma once
// GroupObjectsManager: the user's saved groups, kept as module texts under "GroupObjectsStorage"
// in the settings store and offered as the items of the groups catalog; saving the current group,
// rebuilding a saved one, deleting one, and the editor's group actions. GroupObjectsLoader builds
// a group from the presets given with a piece of furniture. IGroupsCatalogMenu is the catalog
// menu's side; the menu implements it and hands it through Provider.
// Lifecycle: the manager uses the MonoSingleton creation step; OnStart reads the storage and
// subscribes to the catalog loads. Main thread only.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "catalog/model/GroupObjectJson.h"
#include "catalog/model/GroupObjectPreset.h"
#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

struct Catalog;
struct Furniture;
class FurnitureController;
class GroupObject;
class RoomObject;

class IGroupsCatalogMenu {
 public:
  virtual ~IGroupsCatalogMenu() = default;
  virtual void AddCatalog(Catalog* catalog) = 0;
  // Shown only while the catalog's first subcatalog is on screen.
  virtual void AddItem(Furniture* item) = 0;
};

// The whole stored value.
struct GroupObjectsJsonsStorage : engine::JsonRecord {
  std::vector<GroupObjectJson> groupObjectJsons;

  void Fields(engine::JsonFields& f) override { f("groupObjectJsons", groupObjectJsons); }
  int Count() const { return static_cast<int>(groupObjectJsons.size()); }
  void AddGroupObjectJson(const GroupObjectJson& entry) { groupObjectJsons.push_back(entry); }
  // Removes the first entry with that id; false when none.
  bool RemoveGroupObjectJson(int id);
  // The first entry with that id, or null.
  const GroupObjectJson* GetGroupObjectJson(int id) const;
};

class GroupObjectsManager : public MonoSingleton<GroupObjectsManager> {
 public:
  static constexpr const char* kStorageKey = "GroupObjectsStorage";
  static constexpr const char* kSavedToast = "Группа объектов сохранена в каталог";
  static constexpr int kMaxId = 2147483647;  // ids are below it

  int testId = 0;

  const GroupObjectsJsonsStorage& Storage() const { return groupObjectsJsonsStorage_; }
  // (Re)reads the storage; a stored text that does not read leaves it empty and blocks saving
  // over it.
  void LoadGroupObjectsJson();
  void AddGroupsStorageToCatalog();

  void CreateGroupObject();
  void UngroupObject();
  // Removes the object from the editor's current group and dissolves a group left with one id or
  // none; false when the current object is not a group.
  bool RemoveObjectFromGroup(RoomObject* ro);
  void CreateGroupObject(RoomObject* ro, const GroupObjectPreset& preset);
  void CreateGroupObject(const std::string& moduleJson);
  void CreateGroupObjectFromStorage(int id);

  void SaveGroupObjectToPlayerPrefs();
  void SaveGroupObjectToPlayerPrefs(FurnitureController* fc);
  // False when nothing was stored (no group, or a stored value that could not be read).
  bool SaveGroupObjectToPlayerPrefs(GroupObject* group, const engine::Transform* root, const std::string& name,
                                    const std::string& catalogKey);
  static void InitGroupIconAndName(GroupObject& group, std::string& name, std::string& iconPath);
  void DeleteGroup(int id);
  // Does nothing: groups are kept in the local store (SaveGroupObjectToPlayerPrefs); there is no
  // file store of group presets.
  void SaveGroupObjectPresetToFile() {}
  void CreateTestId() { CreateGroupObjectFromStorage(testId); }

 protected:
  void OnStart() override;

 private:
  int NewId();
  bool WriteStorage();

  GroupObjectsJsonsStorage groupObjectsJsonsStorage_;
  bool storageUnreadable_ = false;
  std::mt19937 random_{std::random_device{}()};
  engine::Subscription catalogsLoaded_;
};

class GroupObjectsLoader : public engine::Component {
 public:
  std::vector<GroupObjectPreset> m_presets;
  engine::Handle<FurnitureController> m_fc;

  // Builds the first default preset around the component's room object.
  void SetGroupObjectPresets(FurnitureController* fc, std::vector<GroupObjectPreset> presets);
  void SelectGroupObjectPreset(int index);
  // Does nothing: the presets come with the catalog item and are not stored in the settings.
  void SaveToPlayerPrefs() {}
};

}  // namespace DuduverudIzeriv

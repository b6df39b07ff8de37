/*
 * Keeps the saved groups as one JSON text in the engine settings and offers them to the furniture
 * catalog and the groups menu. Saving reads the settings again before it adds an entry, and writes
 * go through WriteStorage, which refuses while the stored text cannot be read. To create a group,
 * the manager gets one from the editor and lets it rebuild its members from a module text. Presets
 * that come with furniture take the same path, with the furniture's room object as the root.
 */
#include "scene/room/GroupObjectsManager.h"

#include <algorithm>
#include <exception>

#include "catalog/model/Catalog.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "scene/room/GroupObject.h"
#include "scene/room/IGroupObjectsEditor.h"

namespace DuduverudIzeriv {

namespace {

IGroupObjectsEditor* Editor() { return Provider<IGroupObjectsEditor>::Get(); }

GroupObject* CurrentGroup() {
  IGroupObjectsEditor* editor = Editor();
  // No editor, no current object and a current object that is not a group all give null.
  return editor ? dynamic_cast<GroupObject*>(editor->CurrentRoomObject()) : nullptr;
}

}  // namespace

/* STORAGE */

bool GroupObjectsJsonsStorage::RemoveGroupObjectJson(int id) {
  const auto it = std::find_if(groupObjectJsons.begin(), groupObjectJsons.end(),
                               [id](const GroupObjectJson& g) { return g.id == id; });
  if (it == groupObjectJsons.end()) return false;
  groupObjectJsons.erase(it);
  return true;
}

// The pointer leads into the vector and is invalid once entries are added or removed, so callers
// copy what they need beyond that.
const GroupObjectJson* GroupObjectsJsonsStorage::GetGroupObjectJson(int id) const {
  for (const GroupObjectJson& g : groupObjectJsons)
    if (g.id == id) return &g;
  return nullptr;
}

void GroupObjectsManager::OnStart() {
  // The handler captures this, so the subscription kept in catalogsLoaded_ must end before the
  // manager does.
  if (CatalogLoader* loader = CatalogLoader::Instance())
    catalogsLoaded_ = loader->OnLoaded.Subscribe([this] { AddGroupsStorageToCatalog(); });
  LoadGroupObjectsJson();
}

void GroupObjectsManager::LoadGroupObjectsJson() {
  // The reset comes first because the JSON is read over the existing object, where values absent
  // from the text could survive. A missing key simply means that no groups are saved.
  groupObjectsJsonsStorage_ = GroupObjectsJsonsStorage();
  storageUnreadable_ = false;
  if (!engine::Settings::HasKey(kStorageKey)) return;
  try {
    engine::JsonUtility::FromJsonOverwrite(engine::Settings::GetString(kStorageKey), groupObjectsJsonsStorage_);
  } catch (const std::exception& e) {
    // A failed read may have filled part of the storage, so it is emptied again. The flag then
    // stops WriteStorage from replacing the user's stored text with this empty list.
    groupObjectsJsonsStorage_ = GroupObjectsJsonsStorage();
    storageUnreadable_ = true;
    engine::Log::Error(std::string("GroupObjectsManager: the saved groups do not read: ") + e.what());
  }
}

bool GroupObjectsManager::WriteStorage() {
  if (storageUnreadable_) {
    engine::Log::Error("GroupObjectsManager: the saved groups are not overwritten while they do not read");
    return false;
  }
  return engine::Settings::SetString(kStorageKey, engine::JsonUtility::ToJson(groupObjectsJsonsStorage_));
}

void GroupObjectsManager::AddGroupsStorageToCatalog() {
  FurnitureData* registry = FurnitureData::Instance();
  if (registry && groupObjectsJsonsStorage_.Count() > 0)
    registry->CreateGroupsCatalog(&groupObjectsJsonsStorage_.groupObjectJsons);
}

int GroupObjectsManager::NewId() {
  // Drawn again until unused, so that an id names one group only.
  std::uniform_int_distribution<int> dist(0, kMaxId - 1);
  // The distribution includes both ends, so ids run from 0 to kMaxId - 1. The loop needs at least
  // one free id to end.
  int id = dist(random_);
  while (groupObjectsJsonsStorage_.GetGroupObjectJson(id)) id = dist(random_);
  return id;
}

/* EDITOR ACTIONS */

void GroupObjectsManager::CreateGroupObject() {
  if (IGroupObjectsEditor* editor = Editor()) editor->CreateGroupObject();
}

void GroupObjectsManager::UngroupObject() {
  if (IGroupObjectsEditor* editor = Editor()) editor->UngroupObject();
}

bool GroupObjectsManager::RemoveObjectFromGroup(RoomObject* ro) {
  GroupObject* group = CurrentGroup();
  if (!group) return false;
  const bool removed = group->RemoveObject(ro);
  // The count is taken after the removal: a group of two falls to 1 and is dissolved, while a
  // group of three falls to 2 and stays. Unresolved ids count as well.
  if (group->ObjectsCount() <= 1) UngroupObject();
  return removed;
}

void GroupObjectsManager::CreateGroupObject(RoomObject* ro, const GroupObjectPreset& preset) {
  IGroupObjectsEditor* editor = Editor();
  GroupObject* group = editor ? editor->CreateGroupObject() : nullptr;
  if (!group) return;
  if (!ro) {
    group->DeserializeModuleJson(preset.preset, nullptr);
    return;
  }
  // The given object joins at once and its transform is the root for the preset's poses; the
  // preset's own members follow over later frames.
  group->AddObject(ro);
  group->DeserializeModuleJson(preset.preset, &ro->GetTransform());
}

void GroupObjectsManager::CreateGroupObject(const std::string& moduleJson) {
  IGroupObjectsEditor* editor = Editor();
  if (GroupObject* group = editor ? editor->CreateGroupObject() : nullptr) group->DeserializeModuleJson(moduleJson, nullptr);
}

void GroupObjectsManager::CreateGroupObjectFromStorage(int id) {
  if (const GroupObjectJson* entry = groupObjectsJsonsStorage_.GetGroupObjectJson(id)) {
    // The text is copied so that it stays valid even if the storage changes while the group is
    // being created.
    const std::string json = entry->json;
    CreateGroupObject(json);
  }
}

/* SAVING AND DELETING */

void GroupObjectsManager::SaveGroupObjectToPlayerPrefs() {
  if (GroupObject* group = CurrentGroup()) SaveGroupObjectToPlayerPrefs(group, nullptr, "", "");
}

void GroupObjectsManager::SaveGroupObjectToPlayerPrefs(FurnitureController* fc) {
  GroupObject* group = CurrentGroup();
  if (!group || !fc) return;
  RoomObject* root = fc->roomObject.Get();
  const std::string name = fc->furnitureModel ? fc->furnitureModel->name : std::string();
  const std::string key = fc->furnitureModel ? fc->furnitureModel->GetFullName() : std::string();
  // Without a room object there is no root, and the group is saved without relative poses.
  SaveGroupObjectToPlayerPrefs(group, root ? &root->GetTransform() : nullptr, name, key);
}

bool GroupObjectsManager::SaveGroupObjectToPlayerPrefs(GroupObject* group, const engine::Transform* root,
                                                       const std::string& name, const std::string& catalogKey) {
  if (!group) return false;
  GroupObjectJson entry;
  entry.json = group->SerializeModuleJson(root);
  entry.name = name;
  entry.key = catalogKey;
  if (entry.name.empty()) InitGroupIconAndName(*group, entry.name, entry.iconPath);
  // Reading again makes the new entry join the list that the settings hold now, not an older one
  // in memory.
  LoadGroupObjectsJson();
  if (storageUnreadable_) {
    // In this state the call writes nothing and only logs the refusal.
    WriteStorage();
    return false;
  }
  // The id and the serial number depend on the list just read, so they are set after the reload.
  // The serial number is the count before adding: with four saved groups, the new one gets 4.
  entry.id = NewId();
  entry.serialId = groupObjectsJsonsStorage_.Count();
  groupObjectsJsonsStorage_.AddGroupObjectJson(entry);
  // A failed write ends the save before the catalog, the menu and the toast learn of the group.
  if (!WriteStorage()) return false;
  if (FurnitureData* registry = FurnitureData::Instance()) {
    Furniture* item = nullptr;
    Catalog* catalog = registry->AddGroupToCatalog(entry, &item);
    if (IGroupsCatalogMenu* menu = Provider<IGroupsCatalogMenu>::Get(); menu && catalog) {
      menu->AddCatalog(catalog);
      if (!catalog->subCatatlogs.empty() && item) menu->AddItem(item);
    }
  }
  engine::ui::DialogManager::ShowToast(kSavedToast);
  return true;
}

void GroupObjectsManager::InitGroupIconAndName(GroupObject& group, std::string& name, std::string& iconPath) {
  std::vector<Furniture*> items;
  for (RoomObject* ro : group.GetObjects()) {
    const FurnitureController* fc = ro->furnitureController.Get();
    if (fc && fc->furnitureModel) items.push_back(fc->furnitureModel);
  }
  std::string made;
  // At most the first three names are joined with spaces, so items A, B, C and D give "A B C".
  // Members without a furniture model add nothing.
  for (std::size_t i = 0; i < items.size() && i < 3; ++i) made += (i ? " " : "") + items[i]->NameWithoutSubcatatlogName();
  name = made;
  // The first item without a custom size gives the icon; if there is none, the first item does.
  // Without items the path is left as it was.
  for (Furniture* item : items)
    if (!item->IsCustomSize()) {
      iconPath = item->GetIconPath();
      return;
    }
  if (!items.empty()) iconPath = items.front()->GetIconPath();
}

void GroupObjectsManager::DeleteGroup(int id) {
  const GroupObjectJson* entry = groupObjectsJsonsStorage_.GetGroupObjectJson(id);
  if (!entry) return;
  // The entry is copied because the erase ends the pointer's validity and the registry still needs
  // the data.
  const GroupObjectJson removed = *entry;
  groupObjectsJsonsStorage_.RemoveGroupObjectJson(id);
  if (FurnitureData* registry = FurnitureData::Instance()) registry->RemoveGroupFromCatalg(removed);
  WriteStorage();
}

/* PRESETS GIVEN WITH FURNITURE */

void GroupObjectsLoader::SetGroupObjectPresets(FurnitureController* fc, std::vector<GroupObjectPreset> presets) {
  // Both fields are set before a preset is selected, since SelectGroupObjectPreset reads them. The
  // first default preset wins, and without one no group is created.
  m_fc = fc;
  m_presets = std::move(presets);
  for (std::size_t i = 0; i < m_presets.size(); ++i)
    if (m_presets[i].isDefault) {
      SelectGroupObjectPreset(static_cast<int>(i));
      return;
    }
}

void GroupObjectsLoader::SelectGroupObjectPreset(int index) {
  GroupObjectsManager* manager = GroupObjectsManager::Instance();
  if (!manager || index < 0 || index >= static_cast<int>(m_presets.size())) return;
  FurnitureController* fc = m_fc.Get();
  // If the furniture is gone, the preset is still created, but without a root.
  manager->CreateGroupObject(fc ? fc->roomObject.Get() : nullptr, m_presets[static_cast<std::size_t>(index)]);
}

}  // namespace DuduverudIzeriv

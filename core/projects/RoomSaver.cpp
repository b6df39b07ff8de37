/*
 * Moves the open plan between the editor and its stores: the named store, project files on disk
 * and timed backup files. Saving goes through the room editor, while files and backups take the
 * text of SerializeToJson. Opening first tells the plan mode that a project is coming, then hands
 * the plan manager a stored name or a JSON text, and restarts the backup clock. Two name-to-path
 * lists support the browser: `localProjects`, mirrored in the settings and read back in OnStart,
 * and `backupProjects`, filled by scanning the backup folder. The list of names must be built
 * before a backup can be located or deleted by name.
 */
#include "core/projects/RoomSaver.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>

#include "core/base/PhoneFilePicker.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "plan/PlanManager.h"
#include "projects/BakedPlanLoader.h"
#include "projects/FileJsonSaver.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/RoomsListPanel.h"
#include "scene/store/INetSaver.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv::ProjectSaver {

namespace fs = std::filesystem;

namespace {

// Keys under which the program's settings keep the registered files (a JSON object of name to
// path) and the name of the last project. With a changed key the values already stored would no
// longer be found.
constexpr const char* kLocalProjectsKey = "LocalProjects";
constexpr const char* kLastProjectKey = "LastProject";

// A linear search that leaves the list in the order of insertion. The iterator can be written
// through, but it is no longer valid once the list has been added to or erased from.
auto FindName(RoomSaver::PathMap& map, const std::string& name) {
  return std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == name; });
}
bool HasName(const RoomSaver::PathMap& map, const std::string& name) {
  return std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == name; });
}

std::string ShownTitle() {
  const RightPanelTitle* title = RightPanelTitle::inst();
  return title ? title->GetName() : std::string();
}

// FNV-1a of the raw title, as 8 hex digits: the same title gives the same name in every run.
std::string ShortHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  // Bytes are taken as unsigned, so a non-Latin title hashes the same whether the platform's plain
  // char is signed or not.
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  // Eight digits and the terminator. The format pads with zeros, so the length is fixed and
  // ProjectFileName can count on it when it shares out the bytes of a name.
  char out[9];
  std::snprintf(out, sizeof out, "%08x", h);
  return out;
}

// The one place that forms the backup folder's path, so that the startup cleanup, the scan and the
// writing of backups agree on it.
fs::path BackupFolder(const std::string& folderName) {
  return engine::Paths::SafeChildPath(engine::Paths::PersistentDataPath(), folderName);
}

void ShowSaveError() {
  HideAlertCancelButton(engine::ui::DialogManager::ShowAlert("Не удалось сохранить проект!", "OK", {}, "Ошибка"));
}

}  // namespace

// The plan mode's manager comes first; without one, the room editor's manager is used if it is a
// plan manager. The result can be null and can change with the mode, so callers ask anew and test
// it.
PlanManager* RoomSaver::Plan() const {
  if (IPlanProject* mode = PlanMode(); mode && mode->ModePlanManager()) return mode->ModePlanManager();
  if (roomController.Exists()) return dynamic_cast<PlanManager*>(roomController->roomManager.Get());
  return nullptr;
}

// Called after a project is opened or started, so that its first backup comes a whole interval
// later and not at once on the old project's clock.
void RoomSaver::RestartBackupClock() { lastBackupTime = engine::Time::GetTime(); }

void RoomSaver::OnStart() {
  if (!projectLoadedStatus.Exists())
    if (engine::World* world = engine::World::CurrentOrNull())
      projectLoadedStatus = world->FindObjectOfType<ProjectLoaderStatus>(true);
  SubscribeStatus();
  // Must come before the cleanup below, which takes the folders to sweep from the list this fills.
  DeseializeLocalFiles();
  // Backups, and project files beside the listed ones, whose write was cut off by a crash.
  std::error_code ec;
  if (const fs::path folder = BackupFolder(autoSaveLocalFolder); fs::is_directory(folder, ec))
    engine::RemoveStaleAtomicWriteTemps(folder);
  // A set, so that a folder holding several registered projects is swept once. A path without a
  // folder part gives an empty parent and is passed over.
  std::set<fs::path> projectFolders;
  for (const auto& project : localProjects) projectFolders.insert(fs::path(project.second).parent_path());
  for (const fs::path& folder : projectFolders)
    if (!folder.empty()) engine::RemoveStaleAtomicWriteTemps(folder, false);
}

void RoomSaver::SubscribeStatus() {
  PlanManager* plan = Plan();
  // The flag keeps the bar from being subscribed twice. When the plan or the bar does not exist
  // yet the flag stays off, so a later call can still subscribe.
  if (!plan || !projectLoadedStatus.Exists() || statusSubscribed_) return;
  plan->onStartLoadingObjects.Add({projectLoadedStatus.Get(), &ProjectLoaderStatus::SetTotalObjectsToLoad});
  statusSubscribed_ = true;
}

// Removal has to name the same object and method that SubscribeStatus added. The flag is cleared
// even when the plan or the bar is already gone, which lets a later subscription go through.
void RoomSaver::OnDisable() {
  PlanManager* plan = Plan();
  if (plan && projectLoadedStatus.Exists() && statusSubscribed_)
    plan->onStartLoadingObjects.Remove({projectLoadedStatus.Get(), &ProjectLoaderStatus::SetTotalObjectsToLoad});
  statusSubscribed_ = false;
}

// True only when the store took the project; the projects front restarts its autosave clock on
// that. An exception or a refusal is logged and shown to the user, while an empty name returns
// false without a message.
bool RoomSaver::Save() {
  if (!roomController.Exists()) return false;
  RoomTestGUI::SavedRoom result;
  try {
    result = roomController->SaveRoom(false);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "RoomSaver.Save");
    ShowSaveError();
    return false;
  }
  if (result.name.empty()) return false;  // nothing to save: the last project stays
  if (!result.saved) {
    engine::Log::Error("RoomSaver: the store refused the project " + result.name);
    ShowSaveError();
    return false;
  }
  SetLastProject(result.name);
  return true;
}

// Covers the cloud upload only. Without a network saver the answer is false.
bool RoomSaver::IsSaving() const {
  const INetSaver* cloud = PlanManager::PlanSaver().NetController();
  return cloud && cloud->IsUploading();
}

void RoomSaver::AutoSave() {
  if (!roomController.Exists()) return;
  // A project that opened incompletely is not written over its source.
  if (PlanManager* plan = Plan(); plan && plan->LastLoadIncomplete()) {
    engine::Log::Warning("RoomSaver: autosave skipped, the open project did not load completely");
    return;
  }
  try {
    // The same path as Save with the autosave flag set. Failures go to the log without an alert,
    // and exceptions stop here instead of reaching the caller's frame update.
    const RoomTestGUI::SavedRoom result = roomController->SaveRoom(true);
    if (!result.name.empty() && !result.saved) engine::Log::Error("RoomSaver: autosave refused for " + result.name);
    if (result.saved) SetLastProject(result.name);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("RoomSaver: autosave failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("RoomSaver: autosave failed");
  }
}

void RoomSaver::Load(const std::string& name) {
  // The mode is told first and the plan asked for afterwards, because Plan() prefers the manager
  // the mode holds.
  if (IPlanProject* mode = PlanMode()) mode->LoadProject();
  // The load returns nothing, so its failure is read from this counter: unchanged afterwards means
  // that the project was accepted.
  const std::uint64_t rejected = RoomManager::RejectedLoads();
  if (PlanManager* plan = Plan()) plan->LoadRoomFromPlayersPrefs(name);
  // A project that could not be read is not the one to continue at the next start.
  if (RoomManager::RejectedLoads() == rejected) SetLastProject(name);
  RestartBackupClock();
}

void RoomSaver::NewProject() {
  if (IPlanProject* mode = PlanMode()) mode->StartNewProject();
  RestartBackupClock();
}

// The store comes first: a name it knows is deleted there even if a file or a backup shares it.
// Only a name unknown to the store is taken as a registered file, which is merely forgotten, or
// else as a backup, whose file is deleted.
void RoomSaver::DeleteProject(const std::string& name) {
  PlayersPrefsJSONSaver& rooms = RoomManager::RoomSaver();
  if (HasName(localProjects, name) && !rooms.HaveProjectWithName(name)) {
    RemoveLocalProject(name);
    return;
  }
  if (HasName(backupProjects, name) && !rooms.HaveProjectWithName(name)) {
    DeleteBackupProject(name);
    return;
  }
  rooms.DeleteData(name);
  if (RoomsListPanel* list = RoomsListPanel::Instance()) list->ShowRooms(GetAllProjectsNames(), rooms);
}

void RoomSaver::UpdateProjects() {
  if (RoomsListPanel* list = RoomsListPanel::Instance()) list->ShowRooms(GetAllProjectsNames(), RoomManager::RoomSaver());
}

void RoomSaver::ShowProjectsPanel() {
  RoomsListPanel* list = RoomsListPanel::Instance();
  if (!list) {
    engine::Log::Warning("RoomSaver: no projects list in the scene");
    return;
  }
  list->Show();
  list->ShowRooms(GetAllProjectsNames(), PlanManager::PlanSaver());
}

// True means that a file was written during this call. The desktop dialog answers later and so
// gives false, which also keeps the front from showing its "saved" toast too early.
bool RoomSaver::SaveToFile() {
  // The desktop: the person chooses the file in the save dialog; the save tells its own outcome
  // once the dialog closes, so nothing is written now.
  if (!PhoneFilePicker::CanExport() && Provider<IFileDialogs>::Get()) {
    FileJsonSaver::DialogBinSave(SerializeToJson(), {}, ProjectFileName(ShownTitle(), ""));
    return false;
  }
  const fs::path path = engine::Paths::SafeChildPath(engine::Paths::TemporaryCachePath(), ProjectFileName(ShownTitle(), ""));
  // The file is written whole (a failure keeps the old one and shows the alert); the phone's
  // export dialog follows, and its answer is the one message.
  if (!FileJsonSaver::SaveToFile(path.string(), SerializeToJson())) return false;
  if (PhoneFilePicker::CanExport()) FileJsonSaver::ExportMobileFile(path.string());
  return true;
}

void RoomSaver::LoadFromFile() {
  // The picker's answer may come after this component is gone, so both callbacks test the handle
  // first. Either way the result goes to OnLoadFile.
  engine::Handle<RoomSaver> self(this);
  if (!PhoneFilePicker::CanPick()) {
    FileJsonSaver::DialogBinLoad([self](const std::string& path, const std::string& json) {
      if (self.Exists()) self->OnLoadFile(path, json);
    });
    return;
  }
  FileJsonSaver::DialogBinLoadMobile([self](const std::string& path, const std::string& json) {
    if (self.Exists()) self->OnLoadFile(path, json);
  });
}

// Does nothing when no project has been remembered yet, as on a first start.
void RoomSaver::LoadLastProject() {
  const std::string last = GetLastProject();
  if (!last.empty()) Load(last);
}

// The text has no stored name, so the remembered last project is left as it was.
void RoomSaver::LoadFromJson(const std::string& json) {
  if (IPlanProject* mode = PlanMode()) mode->LoadProject();
  if (PlanManager* plan = Plan()) plan->DeserializeFromJson(json);
  RestartBackupClock();
}

bool RoomSaver::LoadFromFile(Callback onLoaded, Callback onLoadError) {
  (void)onLoadError;
  // Kept until OnLoadFile has read the chosen file. The wrapper tests `onLoaded`, since calling an
  // empty function object would throw; a second call before the file arrives replaces the first
  // callback.
  onProjectLoaded = [onLoaded] {
    if (onLoaded) onLoaded();
  };
  LoadFromFile();
  return true;
}

// A baked plan is put over a freshly created room, so the current one is cleared first. The
// template has to be set between ClearRoom and CreateRoom for the new room to be made with it. The
// remembered last project is not changed.
void RoomSaver::LoadBakedPlan(const std::string& name) {
  if (IPlanProject* mode = PlanMode()) mode->LoadProject();
  if (PlanManager* plan = Plan()) {
    plan->ClearRoom();
    plan->currentTemplate = 5;
    plan->CreateRoom();
  }
  if (BakedPlanLoader* loader = BakedPlanLoader::inst()) loader->LoadBakedPlan(name);
}

void RoomSaver::LoadTemplateBakedPlan(const std::string& name) {
  if (IPlanProject* mode = PlanMode()) mode->LoadProject();
  if (PlanManager* plan = Plan()) {
    plan->ClearRoom();
    plan->currentTemplate = 5;
    plan->CreateRoom();
  }
  if (BakedPlanLoader* loader = BakedPlanLoader::inst()) loader->LoadTemplateBakedPlan(name);
}

// Prepares the room as the two methods above do, then lets the loader fetch the plan by id. The
// callback is moved into the loader; without a loader it is not called.
void RoomSaver::LoadBakedPlanById(const std::string& id, std::function<void(const std::string&)> errorCallback) {
  if (IPlanProject* mode = PlanMode()) mode->LoadProject();
  if (PlanManager* plan = Plan()) {
    plan->ClearRoom();
    plan->currentTemplate = 5;
    plan->CreateRoom();
  }
  if (BakedPlanLoader* loader = BakedPlanLoader::inst())
    loader->LoadPlanDataAndDownloadPlan(id, std::move(errorCallback), "");
}

bool RoomSaver::HaveProject(const std::string& name) { return RoomManager::RoomSaver().HaveProjectWithName(name); }

std::vector<std::string> RoomSaver::GetAllProjectsNames() {
  // Scans the folder first, so that backups written since the last listing appear. Repeats are
  // kept: with a backup "Дом_0102", a stored "Дом" and a file "Дом" the result is "Дом_0102",
  // "Дом", "Дом".
  GetBackupProjects();
  std::vector<std::string> names;
  for (const auto& [name, path] : backupProjects) names.push_back(name);
  for (const std::string& name : RoomManager::RoomSaver().Names()) names.push_back(name);
  for (const auto& [name, path] : localProjects) names.push_back(name);
  return names;
}

// A name the store knows is Local whatever else shares it. Otherwise a registered file gives
// LocalFromDisk and a backup gives Backup, and a name that is both ends as Backup because that
// test comes last. Unknown names give Local. HaveProject is virtual, so a derived saver's own
// store decides. Backups are those found by the last scan.
ProjectLocationType RoomSaver::GetProjectLocationType(const std::string& name) {
  ProjectLocationType type = ProjectLocationType::Local;
  if (HasName(localProjects, name)) type = HaveProject(name) ? ProjectLocationType::Local : ProjectLocationType::LocalFromDisk;
  if (HasName(backupProjects, name)) type = HaveProject(name) ? type : ProjectLocationType::Backup;
  return type;
}

std::string RoomSaver::GetLastProject() { return engine::Settings::GetString(kLastProjectKey, ""); }

void RoomSaver::SetLastProject(const std::string& name) { engine::Settings::SetString(kLastProjectKey, name); }

// Empty text when there is no plan manager.
std::string RoomSaver::SerializeToJson() {
  PlanManager* plan = Plan();
  return plan ? plan->SerializeToJson(false) : std::string();
}

void RoomSaver::OnLoadFile(const std::string& path, const std::string& json) {
  // Empty text with a path means an unreadable file, and the user is told. Empty text without a
  // path ends quietly, as there is no file to complain about.
  if (json.empty()) {
    // The file could not be read as a project (the reader logged why): the open project stays.
    if (!path.empty()) RoomManager::ShowUnreadableProject();
    return;
  }
  AddLocalProject(path);
  if (IPlanProject* mode = PlanMode()) mode->LoadProject();
  if (PlanManager* plan = Plan()) plan->DeserializeFromJson(json);
  RestartBackupClock();
  // The callback is taken out before it runs, so it runs once, and a new one that it sets by
  // starting another load is not wiped afterwards.
  if (std::function<void()> loaded = std::exchange(onProjectLoaded, nullptr)) loaded();
}

void RoomSaver::AddLocalProject(const std::string& path) {
  // The file's name without folder and extension becomes the project's name: "/docs/Дом.qzx" is
  // registered as "Дом".
  if (!path.empty()) AddLocalProject(fs::path(path).stem().string(), path);
}

// A name stands in the list once. Registering it with another path points it at the new file, and
// an unchanged pair returns early without writing the settings.
void RoomSaver::AddLocalProject(const std::string& name, const std::string& path) {
  auto it = FindName(localProjects, name);
  if (it != localProjects.end() && it->second == path) return;
  if (it == localProjects.end())
    localProjects.emplace_back(name, path);
  else
    it->second = path;
  SerializeLocalFiles();
}

// Only the registration goes; the file on disk is not touched.
void RoomSaver::RemoveLocalProject(const std::string& name) {
  auto it = FindName(localProjects, name);
  if (it == localProjects.end()) return;
  localProjects.erase(it);
  SerializeLocalFiles();
}

void RoomSaver::DeleteBackupProject(const std::string& name) {
  auto it = FindName(backupProjects, name);
  if (it == backupProjects.end()) return;
  std::error_code ec;
  // The error code form does not throw. A failed removal is logged and the entry still leaves the
  // list; if the file is still there, the next scan of the folder adds it again.
  fs::remove(it->second, ec);
  if (ec) engine::Log::Error("RoomSaver: cannot delete the backup " + it->second + ": " + ec.message());
  backupProjects.erase(it);
}

void RoomSaver::SerializeLocalFiles() {
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  for (const auto& [name, path] : localProjects) map[name] = path;
  // File names need not be valid UTF-8, and dump would throw on such bytes by default; the replace
  // handler writes a substitute character instead. The ordered object keeps the list's order
  // across restarts.
  engine::Settings::SetString(kLocalProjectsKey, map.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Rebuilds the list from the settings. Text that is broken or not an object is logged and leaves
// the list empty, and a value that is not a string is skipped alone. The setting itself is not
// rewritten here, so dropped entries stay in it until the next SerializeLocalFiles.
void RoomSaver::DeseializeLocalFiles() {
  localProjects.clear();
  const std::string text = engine::Settings::GetString(kLocalProjectsKey, "");
  if (text.empty()) return;
  nlohmann::ordered_json map;
  try {
    map = engine::JsonParseOrdered(text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("RoomSaver: \"LocalProjects\" cannot be read: ") + e.what());
    return;
  }
  if (!map.is_object()) {
    engine::Log::Error("RoomSaver: \"LocalProjects\" is not a JSON object");
    return;
  }
  for (const auto& [name, value] : map.items()) {
    if (!value.is_string()) continue;
    const std::string path = value.get<std::string>();
    // With the error code a path that cannot be checked counts as missing instead of throwing and
    // ending the whole reading.
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) localProjects.emplace_back(name, path);  // gone files are pruned
  }
}

// Adds what it finds to the list and does not empty it first. A name already known keeps its path,
// so of two files with the same name in different subfolders the first one found stays. Without
// the folder the list remains as it was.
void RoomSaver::GetBackupProjects() {
  std::vector<std::string> files;
  const fs::path folder = BackupFolder(autoSaveLocalFolder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  UtilsFiles::GetFilesRecursively(folder, files);
  for (const std::string& file : files) {
    if (engine::IsAtomicWriteTempName(fs::path(file).filename().string())) continue;  // a write under way or cut off
    const std::string name = fs::path(file).stem().string();
    if (!HasName(backupProjects, name)) backupProjects.emplace_back(name, file);
  }
}

fs::path RoomSaver::BackupPath() const {
  // The stamp is fixed at launch, so within one run a title has one backup file that is written
  // again each time, and another launch starts a new one. Dots and colons are removed, as a colon
  // is not allowed in Windows file names: "01.02.2024_10:30" becomes "01022024_1030", and the
  // title "Дом" gives "Дом_01022024_1030.qzx".
  std::string stamp = ProjectsManager::launchTime;
  std::erase_if(stamp, [](char c) { return c == '.' || c == ':'; });
  return engine::Paths::SafeChildPath(BackupFolder(autoSaveLocalFolder), ProjectFileName(ShownTitle(), stamp));
}

// A title that is already a valid file name and fits is used as it is. A changed or shortened one
// also gets "~" and a hash, so that two titles reduced to the same safe text still get different
// files.
std::string RoomSaver::ProjectFileName(std::string_view title, std::string_view stamp) {
  const std::string tail = (stamp.empty() ? std::string() : "_" + std::string(stamp)) + ".qzx";
  std::string safe = engine::Paths::SafeFileName(title);
  const std::size_t limit = engine::Paths::kMaxFileNameBytes;
  if (safe == title && safe.size() + tail.size() <= limit) return safe + tail;
  // The hash is taken from the raw title and not from the safe one; titles that differ only in
  // replaced characters would otherwise share a mark and overwrite each other.
  const std::string mark = "~" + ShortHash(title);
  // With the 18-byte tail "_01022024_1030.qzx" and the 9-byte mark, the title keeps at most the
  // limit less 27 bytes. The loop then steps back to the start of a UTF-8 character: cutting "Дом"
  // (6 bytes) at 3 would split the second letter, so 2 bytes, "Д", remain. When nothing is cut,
  // safe[keep] is the string's terminator and the loop does not run.
  std::size_t keep = std::min(safe.size(), limit - mark.size() - tail.size());
  while (keep > 0 && (static_cast<unsigned char>(safe[keep]) & 0xC0) == 0x80) --keep;
  safe.resize(keep);
  return safe + mark + tail;
}

void RoomSaver::AutoSaveToFile() { AutoSaveToFile(BackupPath().string()); }

void RoomSaver::AutoSaveToFile(const std::string& path) {
  PlanManager* plan = Plan();
  // Without a plan or a room nothing is written, so an existing backup is not replaced by an empty
  // text.
  if (!plan || !plan->Room()) return;
  FileJsonSaver::WriteProjectFile(path, SerializeToJson());
}

void RoomSaver::AutoBackup() {
  // An interval below 60 seconds switches backups off just as the flag does; 60 itself is
  // accepted.
  if (!useBackupToFile || backupToFileTimeout < 60) return;
  const float now = engine::Time::GetTime();
  // With a last backup at 100 and a timeout of 300, the first call later than 400 writes the next
  // one.
  if (!(now > lastBackupTime + backupToFileTimeout)) return;
  // Moved before the write, so a failing one, on a full disk for instance, is tried again after a
  // whole interval and not on the very next call.
  lastBackupTime = now;
  try {
    AutoSaveToFile();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("RoomSaver: the backup was not written: ") + e.what());
  }
}

}  // namespace DuduverudIzeriv::ProjectSaver

/*
 * Keeps a list of project names and the JSON and icon entries that belong to them, and moves
 * projects between callers, the settings store and an optional cloud client. A save goes to the
 * client first when that is allowed and falls back to a local write, which also updates the list
 * and raises the save event. A load records one pending callback before asking anyone, and both
 * the local answer and the client's answer reach it through LoadData. Decoded icons are cached per
 * name, so code that changes an icon must drop its cached texture.
 */
#include "scene/store/PlayersPrefsJSONSaver.h"

#include <algorithm>

#include "core/base/UtilsFiles.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/store/INetSaver.h"

namespace DuduverudIzeriv {

PlayersPrefsJSONSaver::PlayersPrefsJSONSaver(std::string mainKey, bool saveToServer)
    : mainKey_(std::move(mainKey)), saveToServer_(saveToServer) {
  // Starts with a do-nothing handler, so the event is never empty.
  onSaveJsonData.Add([](PlayersPrefsJSONSaver*, const std::string&, const std::string&) {});
  // The list is read before the store joins Living, so ReadAllAgain meets only stores that have
  // already loaded once.
  ReadNames();
  Living().push_back(this);
}

// Leaves the shared list first, so that ReadAllAgain cannot reach a dead store, then destroys the
// cached icons, which this store owns. Names cached without an icon hold null and are skipped.
PlayersPrefsJSONSaver::~PlayersPrefsJSONSaver() {
  std::vector<PlayersPrefsJSONSaver*>& living = Living();
  living.erase(std::remove(living.begin(), living.end(), this), living.end());
  for (auto& [name, texture] : texturesCache_)
    if (engine::Texture2D* t = texture.Get()) engine::Object::DestroyImmediate(t);
}

std::vector<PlayersPrefsJSONSaver*>& PlayersPrefsJSONSaver::Living() {
  // Never destroyed: stores held by statics are destroyed at exit after a list made on first use
  // would be, and each takes itself out of it.
  static auto* living = new std::vector<PlayersPrefsJSONSaver*>();
  return *living;
}

// Walks the shared list directly, so ReadAgain must not create or destroy a store: that would
// change the vector during the loop.
void PlayersPrefsJSONSaver::ReadAllAgain() {
  for (PlayersPrefsJSONSaver* saver : Living()) saver->ReadAgain();
}

// Rebuilds names_ from the settings. No stored text, or text that does not parse, leaves the list
// empty. Parsing fills a separate record, so a list that fails halfway never reaches names_ in
// part.
void PlayersPrefsJSONSaver::ReadNames() {
  names_.clear();
  const std::string stored = engine::Settings::GetString(mainKey_);
  if (stored.empty()) return;
  try {
    NamesRecord record;
    engine::JsonUtility::FromJsonOverwrite(stored, record);
    names_ = std::move(record.names);
  } catch (const engine::JsonError& e) {
    engine::Log::Error("[PlayersPrefsJSONSaver] the name list of \"" + mainKey_ + "\" does not read: " + e.what());
  }
}

// The pending callback is dropped without being called, while the cloud client and its
// subscriptions stay attached.
void PlayersPrefsJSONSaver::ReadAgain() {
  ReadNames();
  onLoaded_ = nullptr;
  currentLoadProject_.clear();
  for (auto& [name, texture] : texturesCache_)
    if (engine::Texture2D* t = texture.Get()) engine::Object::DestroyImmediate(t);
  texturesCache_.clear();
}

bool PlayersPrefsJSONSaver::IsUsableName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxNameLength;
}

void PlayersPrefsJSONSaver::SetNetController(INetSaver* iNetSaver) {
  netController_ = iNetSaver;
  // Both old subscriptions are dropped before the null check, so passing null is a full detach.
  // The new handlers capture this and are replaced only through these two members.
  openedSubscription_.Reset();
  dontSavedSubscription_.Reset();
  if (!iNetSaver) return;
  openedSubscription_ = iNetSaver->OnOpened.Subscribe([this](const std::string& json) { LoadData(json); });
  dontSavedSubscription_ = iNetSaver->OnDontSaved.Subscribe(
      [this](const std::string& name, const std::string& json, const std::string& icon) { SaveData(name, json, icon); });
}

// Writes the whole list and flushes the settings, so values set just before this call are flushed
// with it.
void PlayersPrefsJSONSaver::SaveNames() {
  NamesRecord record;
  record.names = names_;
  engine::Settings::SetString(mainKey_, engine::JsonUtility::ToJson(record));
  engine::Settings::Save();
}

// With main key "plans" and name "Loft" the result is "plans_json_Loft"; the icon key differs only
// in its prefix, "plans_icon_Loft".
std::string PlayersPrefsJSONSaver::GetCorrectNameJSON(const std::string& name) const {
  return mainKey_ + "_" + JSON_PREFIX + name;
}

std::string PlayersPrefsJSONSaver::GetCorrectNameICON(const std::string& name) const {
  return mainKey_ + "_" + ICON_PREFIX + name;
}

bool PlayersPrefsJSONSaver::InNames(const std::string& name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

// Needs an attached client, a store made for server saving and the client's own permission; the
// pointer is tested first because the last test calls through it.
bool PlayersPrefsJSONSaver::CloudAllowed() const {
  return netController_ && saveToServer_ && netController_->IsAuthorizedToSaveProjects();
}

/* SAVING */

bool PlayersPrefsJSONSaver::SaveAllData(const std::string& name, std::span<const std::uint8_t> iconData,
                                        const std::string& jsonData, bool isAutoSave, bool forceSaveLocal) {
  (void)forceSaveLocal;
  if (name.empty()) return false;
  if (!IsUsableName(name)) {
    engine::Log::Error("[PlayersPrefsJSONSaver] the project name is too long to save");
    return false;
  }
  // The icon is encoded once, because the cloud request and the local entry take the same Base64
  // text.
  const std::string icon = UtilsFiles::ToBase64(iconData);
  bool handedToCloud = false;
  if (CloudAllowed() && name != defaultProjectName) {
    // A refused or ignored cloud save would otherwise be lost without a local copy.
    handedToCloud = netController_->SavingRequest(jsonData, icon, name, isAutoSave) == CloudSaveResult::Started;
  }
  if (!handedToCloud) {
    // A store that could not be opened on its file keeps nothing past this run: the project is
    // not saved, and the caller says so.
    const engine::SettingsStore& store = engine::Settings::Store();
    // Both conditions matter: a store that is not persistent but reports no problem still takes
    // the save, and only one with a reported problem refuses it.
    if (!store.IsPersistent() && !store.Problem().empty()) {
      engine::Log::Error("[PlayersPrefsJSONSaver] the project " + name + " is not saved: " + store.Problem());
      return false;
    }
    // The JSON is written before the name is listed, so a failed write does not add a name that
    // has no project behind it.
    if (!engine::Settings::SetString(GetCorrectNameJSON(name), jsonData)) {
      engine::Log::Error("[PlayersPrefsJSONSaver] the project " + name + " could not be written");
      return false;
    }
    if (!InNames(name)) names_.push_back(name);
    SaveNames();
    engine::Settings::SetString(GetCorrectNameICON(name), icon);
    // SaveNames flushed before the icon was set, so the icon needs a flush of its own. The event
    // follows it, and a handler that reads the store finds the complete project.
    engine::Settings::Save();
    RaiseSaveDataEvent(name, jsonData);
    engine::ui::DialogManager::ShowToast(kSavedLocallyMessage);
  }
  // Runs after a cloud hand-over too, so the next request for this icon reads the settings again
  // instead of returning the old texture.
  DeleteTextureFromCache(name);
  return true;
}

void PlayersPrefsJSONSaver::SaveData(const std::string& name, const std::string& jsonData,
                                     const std::string& iconBase64) {
  // The JSON must go first: it puts the name in the list, and SaveDataICON refuses a name that is
  // not listed. A bad icon therefore still leaves the project stored.
  if (!SaveDataJSON(name, jsonData)) return;
  const std::optional<std::vector<std::uint8_t>> icon = UtilsFiles::FromBase64(iconBase64);
  if (!icon) {
    engine::Log::Warning("[PlayersPrefsJSONSaver] the icon of a project is not Base64 and is not stored");
    return;
  }
  SaveDataICON(name, *icon);
}

bool PlayersPrefsJSONSaver::SaveDataJSON(const std::string& name, const std::string& jsonData) {
  if (!IsUsableName(name)) return false;
  // A repeated save overwrites the JSON under the same key and adds no second list entry.
  if (!InNames(name)) names_.push_back(name);
  engine::Settings::SetString(GetCorrectNameJSON(name), jsonData);
  SaveNames();
  RaiseSaveDataEvent(name, jsonData);
  return true;
}

bool PlayersPrefsJSONSaver::SaveDataICON(const std::string& name, std::span<const std::uint8_t> iconData) {
  if (name.empty() || !InNames(name)) return false;
  engine::Settings::SetString(GetCorrectNameICON(name), UtilsFiles::ToBase64(iconData));
  engine::Settings::Save();
  DeleteTextureFromCache(name);
  return true;
}

void PlayersPrefsJSONSaver::RaiseSaveDataEvent(const std::string& name, const std::string& jsonData) {
  onSaveJsonData.InvokeGuarded("PlayersPrefsJSONSaver.onSaveJsonData", this, name, jsonData);
}

/* REQUESTS */

std::string PlayersPrefsJSONSaver::GetDataJSON(const std::string& name) const {
  if (!IsUsableName(name)) return {};
  return engine::Settings::GetString(GetCorrectNameJSON(name));
}

// Runs before the client is asked, so a client that answers within the request already finds the
// callback in place. The text kept in currentLoadProject_ serves the error message in LoadData.
void PlayersPrefsJSONSaver::BeginRequest(const std::string& what, LoadJson onLoadJson) {
  currentLoadProject_ = what;
  onLoaded_ = std::move(onLoadJson);
}

std::string PlayersPrefsJSONSaver::GetDataJSON(const std::string& name, LoadJson onLoadJson) {
  BeginRequest(name, std::move(onLoadJson));
  // A client that accepts the request answers later through LoadData, hence the empty result.
  // Otherwise the local JSON is delivered before this method returns, so the callback must be
  // ready to run inside the call.
  if (netController_ && netController_->GetProjectRequest(name)) return {};
  std::string json = GetDataJSON(name);
  LoadData(json);
  return json;
}

std::string PlayersPrefsJSONSaver::GetTemplateDataJSON(const std::string& name, LoadJson onLoadJson) {
  BeginRequest(name, std::move(onLoadJson));
  if (netController_ && netController_->GetTemplateProjectRequest(name)) return {};
  // The local fallback reads the same key as an ordinary project of that name; templates have no
  // local entries of their own.
  std::string json = GetDataJSON(name);
  LoadData(json);
  return json;
}

// Local entries are keyed by name, so a request by id has no local fallback, and the same holds
// for links, render ids and panorama ids. Without a client the callback just stays pending.
std::string PlayersPrefsJSONSaver::GetDataJSON(std::int64_t id, LoadJson onLoadJson) {
  BeginRequest(std::to_string(id), std::move(onLoadJson));
  engine::Log::Info("запрос на получение проекта");
  if (netController_) netController_->GetProjectFromId(id);
  return {};
}

std::string PlayersPrefsJSONSaver::GetDataJSONByLink(const std::string& link, LoadJson onLoadJson) {
  BeginRequest(link, std::move(onLoadJson));
  engine::Log::Info("запрос на получение проекта по ссылке");
  if (netController_) netController_->GetShareProjectRequest(link);
  return {};
}

std::string PlayersPrefsJSONSaver::GetProjectByRenderId(const std::string& renderId, LoadJson onLoadJson) {
  BeginRequest(renderId, std::move(onLoadJson));
  engine::Log::Info("запрос на получение проекта по renderId");
  if (netController_) netController_->GetProjectByRenderId(renderId);
  return {};
}

std::string PlayersPrefsJSONSaver::GetProjectByPanoramaId(const std::string& panoramaId, LoadJson onLoadJson) {
  BeginRequest(panoramaId, std::move(onLoadJson));
  if (netController_) netController_->GetProjectByPanoramaId(panoramaId);
  return {};
}

void PlayersPrefsJSONSaver::LoadData(const std::string& json) {
  if (json.empty()) {
    engine::Log::Error("JSON Data with name \"" + currentLoadProject_ + "\" is empty");
    return;
  }
  // The callback is taken out and the member cleared before the call, so a callback that starts
  // another request does not have its new pending delivery wiped. The explicit null is needed
  // because a moved-from std::function has an unspecified state. Text that arrives with nothing
  // pending is ignored.
  LoadJson deliver = std::move(onLoaded_);
  onLoaded_ = nullptr;
  if (deliver) deliver(json);
}

/* ICONS */

std::optional<std::vector<std::uint8_t>> PlayersPrefsJSONSaver::GetDataICON(const std::string& name) const {
  if (!IsUsableName(name)) return std::nullopt;
  const std::string key = GetCorrectNameICON(name);
  if (!engine::Settings::HasKey(key)) return std::nullopt;
  return UtilsFiles::FromBase64(engine::Settings::GetString(key));
}

// The store keeps ownership of the returned texture, and the pointer lasts only until the icon is
// replaced, the project deleted or the store read again. Null is a normal answer, also from the
// cache, so a missing or undecodable icon is not tried again on every call.
engine::Texture2D* PlayersPrefsJSONSaver::LoadTextureOrGetFromCache(const std::string& name) {
  if (const auto it = texturesCache_.find(name); it != texturesCache_.end()) return it->second.Get();
  engine::Texture2D* texture = nullptr;
  if (const std::optional<std::vector<std::uint8_t>> bytes = GetDataICON(name); bytes && !bytes->empty()) {
    texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGB24, false);
    if (!texture->LoadImage(*bytes)) {
      // A texture that did not decode is destroyed here, since only null goes into the cache and
      // nothing else would hold it.
      engine::Object::DestroyImmediate(texture);
      texture = nullptr;
    }
  }
  texturesCache_[name] = texture;
  return texture;
}

void PlayersPrefsJSONSaver::DeleteTextureFromCache(const std::string& name) {
  const auto it = texturesCache_.find(name);
  if (it == texturesCache_.end()) return;
  if (engine::Texture2D* t = it->second.Get()) engine::Object::DestroyImmediate(t);
  texturesCache_.erase(it);
}

/* NAMES AND DELETION */

bool PlayersPrefsJSONSaver::HaveProjectWithName(const std::string& name) const {
  if (InNames(name)) return true;
  return netController_ && netController_->HaveProject(name);
}

void PlayersPrefsJSONSaver::ResetCurrentProject() {
  if (netController_) netController_->ResetOpenedProject();
}

// True means that a local entry was removed or the client took the request, not that the cloud has
// already deleted the project; that outcome comes through onCloudAnswer. The callback is passed on
// only to an authorized client and is otherwise never called.
bool PlayersPrefsJSONSaver::DeleteData(const std::string& name, std::function<void(bool deleted)> onCloudAnswer) {
  const bool local = InNames(name);
  bool cloud = false;
  if (netController_ && netController_->IsAuthorizedToSaveProjects())
    cloud = netController_->DeleteProjectRequest(name, std::move(onCloudAnswer));
  if (!local && !cloud) return false;
  // The local entries go as well, so that no JSON or icon is left behind without a name.
  if (local) names_.erase(std::find(names_.begin(), names_.end(), name));
  // A project that was only in the cloud passes here too, which clears entries left under its
  // name. The check keeps an empty name from forming a bare prefix key.
  if (IsUsableName(name)) {
    engine::Settings::DeleteKey(GetCorrectNameJSON(name));
    engine::Settings::DeleteKey(GetCorrectNameICON(name));
  }
  SaveNames();
  DeleteTextureFromCache(name);
  return true;
}

}  // namespace DuduverudIzeriv

#pragma once
// PlayersPrefsJSONSaver: the saved projects of one kind in the settings store: per project its
// JSON under "<mainKey>_json_<name>" and its PNG icon as Base64 under "<mainKey>_icon_<name>",
// and the object {"names":[...]} under the main key. With a cloud client that allows it, projects
// go to the cloud instead; requests by name, id, link, render id or panorama id deliver a
// project's JSON to one pending callback. Lives for the whole run. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

class INetSaver;

class PlayersPrefsJSONSaver {
 public:
  using LoadJson = std::function<void(const std::string& json)>;

  static constexpr const char* JSON_PREFIX = "json_";
  static constexpr const char* ICON_PREFIX = "icon_";
  static constexpr const char* defaultProjectName = "Помещение 1";
  static constexpr const char* kSavedLocallyMessage = "Проект сохранен локально.";
  // Longest accepted project name, in bytes; longer names are refused, never cut.
  static constexpr std::size_t kMaxNameLength = 256;

  // Reads the name list stored under the main key.
  PlayersPrefsJSONSaver(std::string mainKey, bool saveToServer);
  PlayersPrefsJSONSaver(const PlayersPrefsJSONSaver&) = delete;
  PlayersPrefsJSONSaver& operator=(const PlayersPrefsJSONSaver&) = delete;
  virtual ~PlayersPrefsJSONSaver();

  // Raised after every local save of a project: (store, name, JSON).
  engine::Event<PlayersPrefsJSONSaver*, const std::string&, const std::string&> onSaveJsonData;

  // Every store reads its name list again from the settings store in use and forgets its
  // pending request and cached icons: a program started again in the same process (the settings
  // store changed under the stores made on first use) sees the projects a new start would.
  static void ReadAllAgain();

  const std::string& MainKey() const { return mainKey_; }
  bool SaveToServer() const { return saveToServer_; }
  std::vector<std::string> Names() const { return names_; }
  // The name is not empty and not longer than kMaxNameLength.
  static bool IsUsableName(const std::string& name);

  // Attaches the cloud client (once, for the plans store); its downloads come back through
  // LoadData and its failed saves through SaveData. A client that goes away detaches itself
  // with null first.
  void SetNetController(INetSaver* iNetSaver);
  INetSaver* NetController() const { return netController_; }

  void SaveNames();
  std::string GetCorrectNameJSON(const std::string& name) const;
  std::string GetCorrectNameICON(const std::string& name) const;

  // The save of a project: to the cloud when a client allows it (never "Помещение 1"), else
  // locally. A refused or ignored cloud save is stored locally. False when nothing was saved or
  // handed on (unusable name). `forceSaveLocal` takes no part in the decision.
  bool SaveAllData(const std::string& name, std::span<const std::uint8_t> iconData, const std::string& jsonData,
                   bool isAutoSave, bool forceSaveLocal);
  // A local store with the icon as Base64 text (what the cloud client calls after a failed save).
  void SaveData(const std::string& name, const std::string& jsonData, const std::string& iconBase64);
  bool SaveDataJSON(const std::string& name, const std::string& jsonData);
  bool SaveDataICON(const std::string& name, std::span<const std::uint8_t> iconData);

  std::string GetDataJSON(const std::string& name) const;
  // Each remembers the request and makes `onLoadJson` the pending delivery (replacing an earlier
  // one); returns the JSON when it was found locally at once, else "".
  std::string GetDataJSON(const std::string& name, LoadJson onLoadJson);
  std::string GetTemplateDataJSON(const std::string& name, LoadJson onLoadJson);
  std::string GetDataJSON(std::int64_t id, LoadJson onLoadJson);
  std::string GetDataJSONByLink(const std::string& link, LoadJson onLoadJson);
  std::string GetProjectByRenderId(const std::string& renderId, LoadJson onLoadJson);
  std::string GetProjectByPanoramaId(const std::string& panoramaId, LoadJson onLoadJson);
  // Delivers to the pending callback and clears it; empty text is logged and keeps it pending.
  void LoadData(const std::string& json);
  bool HasPendingDelivery() const { return static_cast<bool>(onLoaded_); }
  const std::string& CurrentLoadProject() const { return currentLoadProject_; }

  // The icon bytes, or none when the name has no (readable) icon.
  std::optional<std::vector<std::uint8_t>> GetDataICON(const std::string& name) const;
  // The decoded icon, cached per name (a missing icon is cached as none).
  engine::Texture2D* LoadTextureOrGetFromCache(const std::string& name);
  void DeleteTextureFromCache(const std::string& name);

  bool HaveProjectWithName(const std::string& name) const;
  void ResetCurrentProject();
  // Removes the project: locally always, and in the cloud when the client allows it (its answer
  // goes to `onCloudAnswer`). False when there was nothing to delete.
  bool DeleteData(const std::string& name, std::function<void(bool deleted)> onCloudAnswer = {});
  void RaiseSaveDataEvent(const std::string& name, const std::string& jsonData);

 private:
  // The stored list: only the names are written.
  struct NamesRecord : engine::JsonRecord {
    std::vector<std::string> names;
    void Fields(engine::JsonFields& f) override { f("names", names); }
  };

  void ReadNames();
  void ReadAgain();
  static std::vector<PlayersPrefsJSONSaver*>& Living();

  bool InNames(const std::string& name) const;
  void BeginRequest(const std::string& what, LoadJson onLoadJson);
  bool CloudAllowed() const;

  std::vector<std::string> names_;
  std::string mainKey_;
  bool saveToServer_ = false;
  LoadJson onLoaded_;
  INetSaver* netController_ = nullptr;
  std::map<std::string, engine::Handle<engine::Texture2D>> texturesCache_;
  std::string currentLoadProject_;
  engine::Subscription openedSubscription_;
  engine::Subscription dontSavedSubscription_;
};

}  // namespace DuduverudIzeriv

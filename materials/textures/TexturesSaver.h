#pragma once
// The cloud texture list: a logged-in user's own textures kept on the REST server as one record
// per user (TexturesData, under "textures"), whose `data` is the JSON array of TextureData.
// TexturesManagerNetController talks to the server; TexturesSaver keeps the list and shows it as
// the catalog "Облачные текстуры". Saves go out one at a time in the order asked, each with the
// whole list as it stands after every change asked before it; a failed save is told to the user
// and leaves the catalog marked unsynced. The token comes from UserDataController and is never
// logged; a fetched record of another user is not adopted. Main thread only.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"
#include "net/UserDataController.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

struct TextureData : engine::JsonRecord {
  std::string name;
  std::string data;  // Base64 of the PNG bytes
  MaterialTexture info;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("data", data);
    f("info", info);
  }
};

struct TexturesData : engine::JsonRecord {
  std::int64_t userId = 0;
  std::string id;
  std::string data;
  void Fields(engine::JsonFields& f) override {
    f("userId", userId);
    f("id", id);
    f("data", data);
  }
};

// The picture as the records keep it: Base64 (padded, no line breaks) of its PNG bytes.
std::string PictureToBase64Png(const engine::Texture2D& picture);

// What a user types for a texture of their own: surface values and the repair figures.
struct UserTextureValues {
  float metallic = 0, smoothness = 0, width = 0, height = 0;
  std::int32_t packSize = 0;
  float offset = 0, price = 0;
};
// A user's texture record: the name, the picture's PNG as Base64 and the values in its info.
TextureData MakeUserTextureRecord(const std::string& name, const engine::Texture2D& picture,
                                  const UserTextureValues& values);

// The list as JSON and back; an unreadable text gives nullopt.
std::string TexturesListToJson(const std::vector<TextureData>& list);
std::optional<std::vector<TextureData>> TexturesListFromJson(const std::string& json);

class TexturesManagerNetController : public engine::Component {
 public:
  std::string type = "textures";
  engine::Event<> OnSave;
  engine::Event<> OnLoaded;
  // A save or fetch failed: the HTTP status (0 without an answer).
  engine::Event<std::int64_t> OnFailed;
  std::optional<TexturesData> textures;
  bool isExsist = false;
  std::int64_t cacheBuster = 0;
  bool isSaved = false;
  User user;
  std::string ServerAddress;  // empty: HttpConfigController::ServerAddress()

  // False (nothing sent) when no user is logged in.
  bool GetTexturesRequest();
  // Queues the list JSON for saving; false (nothing sent, the known record forgotten) when no
  // user is logged in.
  bool SavingRequest(const std::string& json);
  const std::string& Json() const { return json_; }
  bool Busy() const { return busy_; }
  std::size_t QueuedSaves() const { return queue_.size(); }

 protected:
  // Fetches once at start when a user is logged in, and after every successful login.
  void OnStart() override;

 private:
  std::string Base() const;
  HttpHeaders Headers(bool save) const;
  void SendNext();
  void Finish(bool ok, std::int64_t code);
  static engine::Task Fetch(engine::Handle<TexturesManagerNetController> self, bool afterCreate);
  static engine::Task Save(engine::Handle<TexturesManagerNetController> self, std::string listJson);

  std::string json_;
  std::deque<std::string> queue_;
  bool busy_ = false;
};

class TexturesSaver : public Singleton<TexturesSaver> {
 public:
  static constexpr const char* kCatalogName = "Облачные текстуры";
  static constexpr const char* kSubcatalogName = "Текстуры";

  engine::Handle<TexturesManagerNetController> netController;
  // The list as last loaded from the server or as last asked to be saved.
  std::vector<TextureData> texturesData;
  // The last save failed: the server holds an older list than the catalog shows.
  bool unsynced = false;

  // Adds or replaces one record and saves the list; false when the limit is reached (an alert
  // says so) or no user is logged in. A name already in the list asks for another name first.
  bool SaveTexture(const TextureData& savingData);
  void DeleteTexture(const std::string& name);
  // An edited record: the first of its name is removed, the record appended, the list saved.
  bool EditTexture(const TextureData& savingData);
  const TextureData* GetTexture(const std::string& name) const;
  const TextureData* GetCloudTexture(const std::string& name) const { return GetTexture(name); }
  bool HaveCloudTexture(const std::string& name) const { return GetTexture(name) != nullptr; }

  // The records of local textures, kept in the settings store under "LocalTexturesDatas".
  static constexpr const char* kLocalTexturesKey = "LocalTexturesDatas";
  void SaveLocalTextureData(const TextureData& savingData);
  const TextureData* GetLocalTexture(const std::string& name);
  // Reads the stored local records (an unreadable text is logged and leaves the list empty);
  // the stored text.
  std::string LoadLocalTextures();
  const std::vector<TextureData>& LocalTextures() const { return _localTextures; }
  // Rebuilds "Облачные текстуры" in the catalog registry from the list.
  void CreateCatalog();

 protected:
  void OnStart() override;

 private:
  void Store(std::vector<TextureData> list);

  std::vector<TextureData> _localTextures;
  bool localLoaded_ = false;
};

}  // namespace DuduverudIzeriv

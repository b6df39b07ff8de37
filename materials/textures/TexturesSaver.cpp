/*
 * Turns a picture and typed values into a texture record, keeps a user's records as one JSON list
 * on a REST server, and mirrors that list as a texture catalog. A change copies texturesData,
 * edits the copy and hands it to Store, which swaps it in, rebuilds the catalog and passes the
 * JSON to the network controller. The controller sends lists from coroutine tasks and answers
 * through events, to which TexturesSaver::OnStart ties the loading, the unsynced flag and the
 * failure alert. A separate list of local records lives in the settings store and is read on first
 * use.
 */
#include "materials/textures/TexturesSaver.h"

#include <algorithm>
#include <memory>
#include <span>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/TexturesItemsPanel.h"
#include "engine/scene/World.h"
#include "net/AuthorizationController.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"

namespace DuduverudIzeriv {

std::string PictureToBase64Png(const engine::Texture2D& picture) {
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  return UtilsFiles::ToBase64(std::span<const std::uint8_t>(png.data(), png.size()));
}

TextureData MakeUserTextureRecord(const std::string& name, const engine::Texture2D& picture,
                                  const UserTextureValues& values) {
  TextureData record;
  record.name = name;
  record.data = PictureToBase64Png(picture);
  record.info.name = name;
  record.info.metallic = values.metallic;
  record.info.smoothness = values.smoothness;
  record.info.isUsers = true;
  // Starts from a default RoomRepair, so the figures the user does not type keep their defaults.
  record.info.specs = RoomRepair{};
  record.info.specs.sizeX = values.width;
  record.info.specs.sizeY = values.height;
  record.info.specs.packSize = values.packSize;
  record.info.specs.offset = values.offset;
  record.info.specs.price = values.price;
  return record;
}

// An empty list gives "[]" and two records A and B give "[A,B]"; both forms are read back by
// TexturesListFromJson.
std::string TexturesListToJson(const std::vector<TextureData>& list) {
  // Each record's own JSON object, joined: no second parse and dump of the images' text.
  std::string json = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) json += ',';
    json += engine::JsonUtility::ToJson(list[i]);
  }
  return json + "]";
}

std::optional<std::vector<TextureData>> TexturesListFromJson(const std::string& json) {
  // Nothing stored yet counts as an empty list, not as an error, so a first use is not reported as
  // unreadable.
  if (json.empty()) return std::vector<TextureData>{};
  nlohmann::json array;
  if (!engine::TryJsonParse(json, array) || !array.is_array()) return std::nullopt;
  std::vector<TextureData> list;
  try {
    for (const auto& element : array) {
      // One bad element rejects the whole text. Saves write the complete list, so going on with a
      // partial one would drop the skipped records at the next save.
      if (!element.is_object()) return std::nullopt;
      list.push_back(engine::JsonUtility::FromJson<TextureData>(engine::JsonDump(element)));
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return list;
}

/* TexturesManagerNetController */

namespace {

// What a request's callbacks leave for the task that waits; shared, since the request may outlive
// the task when the component goes.
struct Outcome {
  // Stays false unless the success callback runs, so a missing HttpManager counts as a failure
  // too.
  bool ok = false;
  HttpResult result;
};

// Status 401 asks the user to log in; every other code, including 0 for no answer, gets the
// message that the server could not be reached.
void TellFailure(std::int64_t code) {
  engine::ui::DialogManager::ShowAlert(code == 401 ? "Авторизуйтесь" : "Не удалось связаться с сервером текстур",
                                       "Понятно", {}, "Ошибка", "pan_tool");
}

}  // namespace

std::string TexturesManagerNetController::Base() const {
  return ServerAddress.empty() ? HttpConfigController::ServerAddress() : ServerAddress;
}

// Built anew for each request, so a token received at a later login is picked up. Only a save
// carries a JSON body and so names its content type.
HttpHeaders TexturesManagerNetController::Headers(bool save) const {
  HttpHeaders headers{{"Accept", "application/json, text/plain, */*"},
                      {"Accept-Language", "ru-RU,ru;q=0.8,en-US;q=0.6,en;q=0.4"},
                      {"Authorization", "Bearer " + UserDataController::GetJwtTokenOrEmpty()}};
  if (save) headers["Content-Type"] = "application/json;charset=utf-8";
  return headers;
}

void TexturesManagerNetController::OnStart() {
  if (engine::World* world = engine::World::CurrentOrNull())
    if (AuthorizationController* login = world->FindObjectOfType<AuthorizationController>()) {
      // The login event may outlive this component, so the callback holds a handle and checks it
      // instead of capturing a bare pointer.
      const engine::Handle<TexturesManagerNetController> self(this);
      login->OnLogin.Add([self](bool ok) {
        if (ok && self.Exists()) self->GetTexturesRequest();
      });
    }
  GetTexturesRequest();
}

// True means that the request was started, not that a list arrived. The result comes through
// OnLoaded or OnFailed; an empty or unreadable answer raises neither.
bool TexturesManagerNetController::GetTexturesRequest() {
  if (!UserDataController::IsInited()) return false;
  StartTask(Fetch(engine::Handle<TexturesManagerNetController>(this), false));
  return true;
}

bool TexturesManagerNetController::SavingRequest(const std::string& json) {
  if (!UserDataController::IsInited()) {
    // Forgetting the record makes a save after the next login start from a fresh one instead of
    // updating the record of the earlier session.
    textures.reset();
    isExsist = false;
    return false;
  }
  // Read again at each save, because Save stamps the record with this user's id and SaveTexture
  // takes the texture limit from it.
  user = User::FromSettings();
  queue_.push_back(json);
  if (!busy_) SendNext();
  return true;
}

// With save A running and B, C and D waiting, the end of A sends D and drops B and C, whose
// changes D already contains.
void TexturesManagerNetController::SendNext() {
  if (queue_.empty()) return;
  // Each save carries the whole list, so only the newest of the waiting ones needs to go.
  std::string listJson = std::move(queue_.back());
  queue_.clear();
  // Set before the task starts, so a save asked for while it runs is queued and cannot overtake
  // it. Finish clears it.
  busy_ = true;
  StartTask(Save(engine::Handle<TexturesManagerNetController>(this), std::move(listJson)));
}

// Ends each save whose controller still exists and lets the next one go; without it busy_ would
// stay set and later lists would only pile up. A failed list is not queued again: its changes
// travel with the next save, which carries the whole list.
void TexturesManagerNetController::Finish(bool ok, std::int64_t code) {
  busy_ = false;
  if (ok) {
    isSaved = true;
    engine::ui::DialogManager::ShowToast("Текстуры сохранены");
    OnSave.Invoke();
  } else {
    OnFailed.Invoke(code);
  }
  SendNext();
}

// Static, with the handle passed by value: the coroutine keeps its own copy and can notice after a
// wait that the controller is gone, where a member's this would dangle.
engine::Task TexturesManagerNetController::Fetch(engine::Handle<TexturesManagerNetController> self, bool afterCreate) {
  HttpManager* http = HttpManager::inst();
  if (!self.Exists()) co_return;
  // The counter changes the address each time, so a cache cannot answer with an older list: from 0
  // the first request carries cacheBuster=1. One record is asked for, and only the first element
  // of the answer is used.
  const std::string url = self->Base() + "/" + self->type + "?cacheBuster=" + std::to_string(++self->cacheBuster) +
                          "&page=0&size=1&sort=id,asc";
  auto outcome = std::make_shared<Outcome>();
  // Named, not temporaries of the awaited call: GCC 12 may end such temporaries too early.
  HttpCallback ok = [outcome](const HttpResult& r) {
    outcome->ok = true;
    outcome->result = r;
  };
  HttpCallback fail = [outcome](const HttpResult& r) { outcome->result = r; };
  const HttpHeaders headers = self->Headers(false);
  if (http) co_await http->GetRequest(url, headers, ok, fail);
  if (!self.Exists()) co_return;  // the controller went while the request ran
  if (!outcome->ok) {
    engine::Log::Warning("[Textures] the texture list was not fetched: " + std::to_string(outcome->result.responseCode));
    self->OnFailed.Invoke(outcome->result.responseCode);
    co_return;
  }
  nlohmann::json array;
  if (!engine::TryJsonParse(outcome->result.text, array) || !array.is_array()) {
    engine::Log::Error("[Textures] the server's texture list cannot be read");
    co_return;
  }
  if (array.empty() || !array.front().is_object()) co_return;
  TexturesData record;
  try {
    record = engine::JsonUtility::FromJson<TexturesData>(engine::JsonDump(array.front()));
  } catch (const std::exception&) {
    engine::Log::Error("[Textures] the server's texture record cannot be read");
    co_return;
  }
  const User account = User::FromSettings();
  // Checked before anything is stored: Save copies the id of the adopted record, so a foreign one
  // would make the next save an update under that id.
  if (account.id != 0 && record.userId != account.id) {
    engine::Log::Warning("[Textures] the server answered with the record of another user; it is not used");
    co_return;
  }
  self->isExsist = true;
  engine::Log::Info("текстуры " + record.id);
  // Returning here also skips OnLoaded, whose handler would replace the list in TexturesSaver with
  // the fetched one.
  if (afterCreate && self->textures) {
    // Only the new record's id is learnt: the list the user has changed since stays.
    self->textures->id = record.id;
    co_return;
  }
  self->textures = record;
  self->OnLoaded.Invoke();
}

engine::Task TexturesManagerNetController::Save(engine::Handle<TexturesManagerNetController> self,
                                                std::string listJson) {
  HttpManager* http = HttpManager::inst();
  if (!self.Exists()) co_return;
  // An update needs both a record known to exist on the server and its copy here, which supplies
  // the id. Otherwise a fresh record without an id is posted.
  const bool update = self->isExsist && self->textures.has_value();
  TexturesData record = update ? *self->textures : TexturesData{};
  record.data = listJson;
  record.userId = self->user.id;
  // Stored before the request goes out, so the Fetch that follows a creation finds a record to put
  // the new id into.
  self->textures = record;
  self->json_ = engine::JsonUtility::ToJson(record);
  const std::string base = self->Base() + "/" + self->type;
  const std::string url = update ? base : base + "?cacheBuster=" + std::to_string(++self->cacheBuster);
  if (update) ++self->cacheBuster;
  engine::Log::Info(std::string("[Textures] ") + (update ? "PUT " : "POST ") + url + " (" +
                    std::to_string(listJson.size()) + " bytes)");
  auto outcome = std::make_shared<Outcome>();
  HttpCallback ok = [outcome](const HttpResult& r) {
    outcome->ok = true;
    outcome->result = r;
  };
  HttpCallback fail = [outcome](const HttpResult& r) { outcome->result = r; };
  HttpParams params;
  params["JSON"] = self->json_;
  const HttpHeaders headers = self->Headers(true);
  if (http) {
    if (update)
      co_await http->PutRequest(url, params, headers, ok, fail);
    else
      co_await http->PostRequest(url, params, headers, ok, fail);
  }
  if (!self.Exists()) co_return;
  // Awaited while busy_ is still set, so the next save waits until isExsist and the id are known
  // and goes out as a PUT. Sent earlier, it would post a second record.
  if (outcome->ok && !update) co_await Fetch(self, true);  // learns the new record's id
  // Checked again, since the nested Fetch is one more wait during which the controller can go.
  if (!self.Exists()) co_return;
  self->Finish(outcome->ok, outcome->result.responseCode);
}

/* TexturesSaver */

void TexturesSaver::OnStart() {
  const engine::Handle<TexturesSaver> self(this);
  // The catalog loading may replace the registry's texture catalogs after the list came.
  if (CatalogLoader* catalogs = CatalogLoader::Instance())
    catalogs->onTexturesLoaded.Add([self] {
      if (self.Exists() && !self->texturesData.empty()) self->CreateCatalog();
    });
  // The handle must be set before this component starts; without it no network event is subscribed
  // and the server's list is not taken over.
  TexturesManagerNetController* net = netController.Get();
  if (!net) return;
  net->OnLoaded.Add([self] {
    if (!self.Exists() || !self->netController.Exists() || !self->netController->textures) return;
    // Saves on their way carry a newer list than the one fetched.
    if (self->netController->Busy()) return;
    auto list = TexturesListFromJson(self->netController->textures->data);
    if (!list) {
      engine::Log::Error("[Textures] the stored texture list cannot be read; the catalog keeps what it shows");
      return;
    }
    self->texturesData = std::move(*list);
    self->unsynced = false;
    self->CreateCatalog();
  });
  net->OnSave.Add([self] {
    if (self.Exists() && self->netController.Exists() && !self->netController->Busy()) self->unsynced = false;
  });
  net->OnFailed.Add([self](std::int64_t code) {
    if (!self.Exists()) return;
    self->unsynced = true;
    TellFailure(code);
  });
}

// Finds the first record of that name, or null. The pointer goes into texturesData and dangles
// once Store or a load replaces the list, so use it at once and do not keep it.
const TextureData* TexturesSaver::GetTexture(const std::string& name) const {
  for (const TextureData& t : texturesData)
    if (t.name == name) return &t;
  return nullptr;
}

// Works on a copy, so a refused or postponed save leaves texturesData untouched. When the name is
// taken, true means that the prompt was opened; the answer arrives later.
bool TexturesSaver::SaveTexture(const TextureData& savingData) {
  std::vector<TextureData> working = texturesData;
  const auto same = std::find_if(working.begin(), working.end(),
                                 [&](const TextureData& t) { return t.name == savingData.name; });
  if (same != working.end()) {
    const engine::Handle<TexturesSaver> self(this);
    engine::ui::DialogManager::ShowPrompt(
        "Сохранить как", savingData.name, "Текстура уже сужествует", "Да",
        [self, savingData](const std::string& typed) {
          if (!self.Exists() || typed.empty()) return;
          TextureData renamed = savingData;
          renamed.name = typed;
          // Goes through the whole check again: another taken name opens the prompt once more, and
          // the limit applies to the renamed record.
          self->SaveTexture(renamed);
        },
        "Перезаписать",
        [self, savingData] {
          if (!self.Exists()) return;
          // Takes the list as it is when the user answers, not as it was when the prompt opened,
          // so changes made in between survive. The record keeps its place, and the count does not
          // grow.
          std::vector<TextureData> list = self->texturesData;
          for (TextureData& t : list)
            if (t.name == savingData.name) t = savingData;
          self->Store(std::move(list));
        });
    return true;
  }
  const TexturesManagerNetController* net = netController.Get();
  const int limit = net && net->user.maxTextures ? net->user.maxTextures : User::FromSettings().maxTextures;
  // A limit of 0 means no limit. With a limit of 10, nine stored textures still let a tenth in,
  // and ten refuse the next.
  if (limit != 0 && static_cast<int>(working.size()) >= limit) {
    engine::ui::DialogManager::ShowAlert("Превышено максимальное количество текстур", "Понятно", {},
                                         "Невозможно сохранить текстуру");
    return false;
  }
  working.push_back(savingData);
  Store(std::move(working));
  return true;
}

void TexturesSaver::DeleteTexture(const std::string& name) {
  engine::Log::Info("DeleteTexture " + name);
  std::vector<TextureData> working = texturesData;
  const auto it = std::find_if(working.begin(), working.end(), [&](const TextureData& t) { return t.name == name; });
  // An unknown name ends here, so no needless save is sent.
  if (it == working.end()) return;
  working.erase(it);
  Store(std::move(working));
}

bool TexturesSaver::EditTexture(const TextureData& savingData) {
  std::vector<TextureData> working = texturesData;
  const auto same = std::find_if(working.begin(), working.end(),
                                 [&](const TextureData& t) { return t.name == savingData.name; });
  // The edited record moves to the end of the list, and so of the catalog; a name not found is
  // simply added.
  if (same != working.end()) working.erase(same);
  working.push_back(savingData);
  engine::Log::Info("[Textures] edited " + savingData.name + " (" + std::to_string(savingData.data.size()) +
                    " bytes of Base64)");
  Store(std::move(working));
  return true;
}

std::string TexturesSaver::LoadLocalTextures() {
  // Set even if the text turns out unreadable, so lookups do not parse it again each time. A
  // direct call still reads the settings anew.
  localLoaded_ = true;
  const std::string text = engine::Settings::GetString(kLocalTexturesKey, "");
  auto list = TexturesListFromJson(text);
  if (!list) {
    engine::Log::Error(std::string("[Textures] the stored ") + kLocalTexturesKey + " cannot be read; it is kept as it is");
    _localTextures.clear();
    return text;
  }
  _localTextures = std::move(*list);
  return text;
}

// Loads the list on the first call. The pointer is good until the local list is next loaded or
// saved.
const TextureData* TexturesSaver::GetLocalTexture(const std::string& name) {
  if (!localLoaded_) LoadLocalTextures();
  for (const TextureData& t : _localTextures)
    if (t.name == name) return &t;
  return nullptr;
}

void TexturesSaver::SaveLocalTextureData(const TextureData& savingData) {
  // The stored records must be in memory first, because the whole list is written back: saving
  // without them would leave just the new record in the settings.
  if (!localLoaded_) LoadLocalTextures();
  if (!TexturesListFromJson(engine::Settings::GetString(kLocalTexturesKey, ""))) {
    // Never write over a stored list that could not be read.
    engine::Log::Error(std::string("[Textures] ") + kLocalTexturesKey + " is unreadable; the settings are not saved");
    return;
  }
  const auto same = std::find_if(_localTextures.begin(), _localTextures.end(),
                                 [&](const TextureData& t) { return t.name == savingData.name; });
  if (same != _localTextures.end()) _localTextures.erase(same);
  _localTextures.push_back(savingData);
  engine::Settings::SetString(kLocalTexturesKey, TexturesListToJson(_localTextures));
  engine::Settings::Save();
}

void TexturesSaver::Store(std::vector<TextureData> list) {
  // The next change starts from this list, whether or not the server has confirmed it yet.
  texturesData = std::move(list);
  const std::string json = TexturesListToJson(texturesData);
  engine::Log::Info("[Textures] saving " + std::to_string(texturesData.size()) + " textures (" +
                    std::to_string(json.size()) + " bytes)");
  // The catalog shows the change before the server answers, and also when there is no controller
  // or no logged-in user.
  CreateCatalog();
  if (TexturesManagerNetController* net = netController.Get()) net->SavingRequest(json);
}

void TexturesSaver::CreateCatalog() {
  FurnitureData* registry = FurnitureData::inst();
  if (!registry) return;
  CatalogTexture& catalog = registry->CreateTextureCatalog(kCatalogName);
  // Emptied before filling, so repeated rebuilds do not list the same records twice.
  catalog.subcatalogs.clear();
  SubcatalogTexture& sub = catalog.AddSubcatalog(kSubcatalogName);
  for (const TextureData& t : texturesData) {
    MaterialTexture texture = t.info;
    // The record's name wins over the one inside its info, which still holds the old name after a
    // rename in the save prompt.
    texture.name = t.name;
    texture.isUsers = true;
    texture.canDelete = true;
    texture.SetCatalog(kCatalogName, kSubcatalogName);
    sub.AddTexture(std::move(texture));
  }
  if (TexturesItemsPanel* panel = TexturesItemsPanel::Instance()) {
    panel->SetUsersData(&catalog);
    // Redraws only if the user has this catalog open; another open catalog is left as it is.
    if (panel->IsCatalogOpened(kCatalogName)) panel->UpdateCurrentCatalog();
  }
}

}  // namespace DuduverudIzeriv

/*
 * Keeps the user's cloud textures in a local catalog in step with the server, and drives the form
 * that adds them. The manager fetches the list after login, rebuilds the cloud catalog from it,
 * and changes that catalog after an upload or deletion only once the server has confirmed. The
 * controller turns a picked file into a decoded picture, shows it in the view, builds a record
 * from the view's data and hands it to the manager. Results come back through the manager's
 * events, to which the controller subscribes for one operation at a time. lastList_ holds the
 * server's list so the catalog can be rebuilt without another request.
 */
#include "materials/textures/PersonalTextureManager.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/TexturesLoader.h"
#include "core/base/FileDialogs.h"
#include "core/base/UtilsFiles.h"
#include "core/utils/UtilsTextures.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TextureFormRows.h"
#include "materials/textures/TexturesEditorForm.h"
#include "materials/textures/TexturesLocal.h"
#include "net/AuthorizationController.h"
#include "net/UserDataController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

// Picked files larger than this are refused before they are read.
constexpr std::size_t kMaxPictureBytes = std::size_t{32} << 20;

void PictureError() {
  engine::ui::DialogManager::ShowAlert("Ошибка", "Понятно", {}, "Ошибка при загрузке текстуры!", "pan_tool");
}

// Encodes the decoded pixels again, JPEG at quality 90 or PNG, so the byte count can differ from
// that of the file the picture came from.
std::vector<std::uint8_t> Encode(const engine::Texture2D& picture, bool jpeg) {
  return jpeg ? picture.EncodeToJPG(90) : picture.EncodeToPNG();
}

}  // namespace

// Returns a new texture the caller receives, or null when the bytes cannot be decoded. A maxSide
// of 0 means no size limit; otherwise the longer side is brought down to it and the proportions
// are kept, while smaller pictures are never enlarged.
engine::Texture2D* DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& name, int maxSide) {
  engine::Texture2D* picture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
  if (bytes.empty() || !picture->LoadImage(std::span<const std::uint8_t>(bytes.data(), bytes.size()))) {
    // The 2 by 2 placeholder exists before decoding starts, so it has to be destroyed on failure.
    engine::Object::Destroy(picture);
    engine::Log::Error("[PersonalTextures] " + name + " is no PNG or JPEG picture (" + std::to_string(bytes.size()) +
                       " bytes)");
    return nullptr;
  }
  const int w = picture->GetWidth(), h = picture->GetHeight();
  if (maxSide > 0 && std::max(w, h) > maxSide) {
    // A 4000 by 1000 picture with maxSide 2000 gets scale 0.5 and becomes 2000 by 500. Adding 0.5
    // rounds to the nearest pixel, and the lower bound of 1 keeps a very thin picture from
    // shrinking to a side of 0.
    const float scale = static_cast<float>(maxSide) / static_cast<float>(std::max(w, h));
    UtilsTextures::ResizeTextureBilinear(picture, std::max(1, static_cast<int>(static_cast<float>(w) * scale + 0.5f)),
                                         std::max(1, static_cast<int>(static_cast<float>(h) * scale + 0.5f)));
  }
  picture->SetName(name);
  return picture;
}

/* PersonalTextureManager */

ApiTextureController* PersonalTextureManager::Client() {
  // Looks in order at the cached handle, the registered instance and, last, a new scene object
  // made to carry the client.
  if (!apiTextureController.Exists()) apiTextureController = ApiTextureController::inst();
  if (!apiTextureController.Exists())
    apiTextureController = engine::SceneObject::Create("ApiTextureController")->AddComponent<ApiTextureController>();
  return apiTextureController.Get();
}

void PersonalTextureManager::OnStart() {
  if (!texturesLocal.Exists()) texturesLocal = TexturesLocal::inst();
  if (engine::World* world = engine::World::CurrentOrNull())
    if (AuthorizationController* login = world->FindObjectOfType<AuthorizationController>()) {
      // The callbacks hold a handle instead of a bare pointer, because the login object may still
      // fire after this manager is gone.
      const engine::Handle<PersonalTextureManager> self(this);
      login->OnLogin.Add([self](bool ok) {
        if (!ok || !self.Exists()) return;
        // Local textures are read from the folder again before the cloud list is requested.
        if (TexturesLocal* local = self->texturesLocal.Get()) local->UpdateTexturesFromFolder();
        self->InitPersonalTextures();
      });
    }
  if (CatalogLoader* catalogs = CatalogLoader::Instance()) {
    const engine::Handle<PersonalTextureManager> self(this);
    // Once the catalog loader reports its textures, the remembered list is applied again, which
    // restores the cloud catalog without a request. Before the first list has arrived there is
    // nothing to apply.
    catalogs->onTexturesLoaded.Add([self] {
      if (!self.Exists() || !self->lastList_) return;
      // A copy, because OnTexturesLoaded assigns to lastList_ while it still reads its argument.
      const std::vector<PersonalTextureResponse> list = *self->lastList_;
      self->OnTexturesLoaded(list);
    });
  }
  // A login kept from an earlier run counts as logged in from the start.
  InitPersonalTextures();
}

// Lookup only: null when the registry or the catalog is absent. Use GetCloudCatalogOrCreate where
// the catalog has to exist.
CatalogTexture* PersonalTextureManager::GetCloudCatalog() {
  FurnitureData* registry = FurnitureData::inst();
  return registry ? registry->GetTextureCatalog(cloudTexturesCatalogName) : nullptr;
}

CatalogTexture& PersonalTextureManager::GetCloudCatalogOrCreate() {
  return TexturesLocal::Registry()->CreateTextureCatalog(cloudTexturesCatalogName);
}

// The result refers to an element of the catalog's list of subcatalogs, so finish using it before
// adding another subcatalog or clearing the list.
SubcatalogTexture& PersonalTextureManager::GetCloudSubcatalogOrCreate(const std::string& subcatalog) {
  CatalogTexture& catalog = GetCloudCatalogOrCreate();
  if (SubcatalogTexture* found = catalog.GetSubcatalogByName(subcatalog)) return *found;
  return catalog.AddSubcatalog(subcatalog);
}

std::vector<SubcatalogTexture>& PersonalTextureManager::GetCloudSubcatalogs() {
  return GetCloudCatalogOrCreate().subcatalogs;
}

// Names are compared exactly, including case, and only against the catalog held in memory. A
// missing catalog or subcatalog counts as no such texture and is not created by the question.
bool PersonalTextureManager::TextureExists(const std::string& subcatalog, const std::string& textureName) {
  CatalogTexture* catalog = GetCloudCatalog();
  SubcatalogTexture* sub = catalog ? catalog->GetSubcatalogByName(subcatalog) : nullptr;
  if (!sub) return false;
  return std::any_of(sub->textures.begin(), sub->textures.end(),
                     [&](const MaterialTexture& t) { return t.name == textureName; });
}

// True means only that the request was started; the catalog changes later, in OnTexturesLoaded.
// Without a token or a client nothing is sent.
bool PersonalTextureManager::InitPersonalTextures() {
  const std::string token = UserDataController::GetJwtTokenOrEmpty();
  if (token.empty()) return false;
  ApiTextureController* client = Client();
  if (!client) return false;
  const engine::Handle<PersonalTextureManager> self(this);
  // A failed list is logged by the client; the catalog keeps what it has.
  StartTask(client->GetAll(token, [self](std::vector<PersonalTextureResponse> list) {
    if (self.Exists()) self->OnTexturesLoaded(list);
  }));
  return true;
}

// Rebuilds the cloud catalog from scratch, so whatever is not in the list disappears from it.
void PersonalTextureManager::OnTexturesLoaded(const std::vector<PersonalTextureResponse>& list) {
  lastList_ = list;
  CatalogTexture& catalog = GetCloudCatalogOrCreate();
  catalog.subcatalogs.clear();
  // Added before the loop, so the default subcatalog exists and comes first even when the list is
  // empty.
  catalog.AddSubcatalog(defaultSubcatalogName);
  for (const PersonalTextureResponse& response : list) {
    // The server may leave the subcatalog empty; such textures go to the default one. Deletion and
    // saving apply the same rule, and the three must agree.
    const std::string subName = response.subCatalog.empty() ? defaultSubcatalogName : response.subCatalog;
    SubcatalogTexture& sub = GetCloudSubcatalogOrCreate(subName);
    // The first entry of a name wins within a subcatalog: of two entries "Oak" in one subcatalog
    // the second is skipped, while "Oak" in two subcatalogs gives two textures.
    if (sub.GetTexture(response.name)) continue;
    MaterialTexture texture;
    texture.name = response.name;
    texture.SetCatalog(cloudTexturesCatalogName, subName);
    texture.downloadUrl = response.url;
    texture.smoothness = response.smoothness;
    texture.metallic = response.metallic;
    texture.isUsers = true;
    texture.isLocal = false;
    texture.canDelete = true;
    sub.AddTexture(std::move(texture));
  }
  engine::Log::Info("[PersonalTextures] " + std::to_string(list.size()) + " textures in " +
                    std::to_string(catalog.subcatalogs.size()) + " subcatalogs");
  ShowCatalog();
}

// Hands the catalog to the panel in any case, but redraws only when the cloud catalog is the one
// open there.
void PersonalTextureManager::ShowCatalog() {
  CatalogTexture* catalog = GetCloudCatalog();
  if (!catalog) return;
  if (TexturesItemsPanel* panel = TexturesItemsPanel::Instance()) {
    panel->SetUsersData(catalog);
    if (panel->IsCatalogOpened(cloudTexturesCatalogName)) panel->UpdateCurrentCatalog();
  }
}

// True means the upload was started, and its outcome arrives through OnSaveSuccess or OnSaveError.
// On false neither event follows, so the caller has to undo its own subscriptions. The picture
// cached on the record takes precedence over textureData.
bool PersonalTextureManager::SavePersonalTexture(const MaterialTexture& texture, const std::string& textureData) {
  PersonalTextureRequest request;
  request.name = texture.name;
  request.sub_catalog = texture.SubCatalogName();
  request.metallic = texture.metallic;
  request.smoothness = texture.smoothness;
  // Kept until the answer, because the response carries only some of the fields; the success
  // handler completes this copy with them.
  currentSavingTexture = texture;
  hasCurrentSavingTexture = true;
  if (const engine::Texture2D* picture = texture.CachedTexture()) {
    // Only the exact format "jpg" gives a JPEG here; other values are sent as PNG.
    const std::vector<std::uint8_t> bytes = Encode(*picture, texture.format == "jpg");
    request.texture = UtilsFiles::ToBase64(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
  } else if (!textureData.empty()) {
    // Passed through unchanged, so textureData must already be Base64.
    request.texture = textureData;
  } else {
    engine::Log::Error("Error upload texture to server. Texture is null");
    PictureError();
    return false;
  }
  const std::string token = UserDataController::GetJwtTokenOrEmpty();
  if (token.empty()) {
    engine::ui::DialogManager::ShowAlert("Авторизуйтесь", "Понятно", {}, "Ошибка", "pan_tool");
    return false;
  }
  ApiTextureController* client = Client();
  if (!client) return false;
  // Shown only after the checks above have passed, since it is the two answer handlers that hide
  // it.
  SmallLoader::Show();
  const engine::Handle<PersonalTextureManager> self(this);
  StartTask(client->SendPersonalTexture(
      token, std::move(request),
      [self](const PersonalTextureRequest& sent, const PersonalTextureResponse& response) {
        if (self.Exists()) self->OnSaveLocalTextureOnServerSuccess(sent, response);
      },
      [self](const PersonalTextureRequest& sent, const HttpResult& result) {
        if (self.Exists()) self->OnSaveLocalTextureOnServerError(sent, result);
      }));
  return true;
}

// Merges the server's answer into the record that was set aside, then updates the loader's cache,
// the catalog, lastList_ and the panel in turn.
void PersonalTextureManager::OnSaveLocalTextureOnServerSuccess(const PersonalTextureRequest& request,
                                                                const PersonalTextureResponse& response) {
  SmallLoader::Hide();
  if (!hasCurrentSavingTexture) {
    // Without a record set aside, the work goes on from an empty one, and the response and the
    // request supply what they can.
    engine::Log::Error("CurrentTextureIsNull");
    currentSavingTexture = MaterialTexture{};
  }
  MaterialTexture record = currentSavingTexture;
  hasCurrentSavingTexture = false;
  const std::string subName = response.subCatalog.empty() ? defaultSubcatalogName : response.subCatalog;
  // The server's values replace those sent, so the name and subcatalog shown are the ones it
  // answered with.
  record.downloadUrl = response.url;
  record.name = response.name;
  record.SetCatalog(cloudTexturesCatalogName, subName);
  record.metallic = response.metallic;
  record.smoothness = response.smoothness;
  record.isUsers = true;
  record.isLocal = false;
  record.canDelete = true;
  // A save from textureData has no decoded picture, so it is made from the Base64 that was sent,
  // with 0 for no size limit.
  if (!record.CachedTexture() && !request.texture.empty())
    if (const auto bytes = UtilsFiles::FromBase64(request.texture))
      record.CachedTexture(DecodePicture(*bytes, record.name, 0));
  // Runs after the url, name and catalog are set, so FullUrl() is asked of the finished record.
  if (engine::Texture2D* picture = record.CachedTexture())
    if (TexturesLoader* loader = TexturesLoader::Instance()) loader->AddTextureToCache(record.FullUrl(), picture);
  SubcatalogTexture& sub = GetCloudSubcatalogOrCreate(subName);
  // A texture of the same name is replaced in place, which keeps its position and avoids a second
  // tile.
  if (MaterialTexture* same = sub.GetTexture(record.name))
    *same = record;
  else
    sub.AddTexture(record);
  // Keeps the new texture in the catalog when lastList_ is applied again. If no list has arrived
  // yet, none is started here, as a list of one would pass for the full one.
  if (lastList_) {
    PersonalTextureResponse kept = response;
    kept.subCatalog = subName;
    lastList_->push_back(kept);
  }
  engine::Log::Info("[PersonalTextures] saved " + record.name + " in " + subName);
  ShowCatalog();
  // Invoked last, so listeners find the catalog and the panel already updated.
  OnSaveSuccess.Invoke(response);
}

void PersonalTextureManager::OnSaveLocalTextureOnServerError(const PersonalTextureRequest&, const HttpResult& result) {
  SmallLoader::Hide();
  hasCurrentSavingTexture = false;
  OnSaveError.Invoke(result);
}

// Nothing is removed locally at this point; the texture leaves the catalog once the server
// confirms. True means only that the request was started.
bool PersonalTextureManager::DeleteTexture(const std::string& subcatalog, const std::string& name) {
  const std::string token = UserDataController::GetJwtTokenOrEmpty();
  ApiTextureController* client = Client();
  if (!client) return false;
  const engine::Handle<PersonalTextureManager> self(this);
  StartTask(client->DeletePersonalTexture(
      token, subcatalog, name,
      [self](const std::string& s, const std::string& n) {
        if (self.Exists()) self->OnTextureDeleteSuccess(s, n);
      },
      [self](const HttpResult& result) {
        if (self.Exists()) self->OnTextureDeleteError(result);
      }));
  return true;
}

void PersonalTextureManager::OnTextureDeleteSuccess(const std::string& subcatalog, const std::string& name) {
  GetCloudSubcatalogOrCreate(subcatalog).RemoveTexture(name);
  // The remembered list has to lose the entry too, or the next rebuild would bring the texture
  // back. An entry with an empty subcatalog matches a deletion from the default one.
  if (lastList_)
    std::erase_if(*lastList_, [&](const PersonalTextureResponse& r) {
      return r.name == name && (r.subCatalog.empty() ? defaultSubcatalogName : r.subCatalog) == subcatalog;
    });
  OnDeleteSuccess.Invoke(subcatalog, name);
}

void PersonalTextureManager::OnTextureDeleteError(const HttpResult& result) { OnDeleteError.Invoke(result); }

// Textures that cannot be measured are left out of the request, so there can be fewer answers than
// textures: pair them by name and subcatalog, not by position. The parameters are taken by value
// because they must outlive the suspension of the coroutine.
engine::Task PersonalTextureManager::CheckLoadTexturesPermission(
    std::vector<MaterialTexture> textures,
    std::function<void(std::vector<CheckPersonalTexturePermissionResponse>)> onCheckSuccess,
    std::function<void(const HttpResult&)> onCheckError) {
  std::vector<CheckPersonalTexturePermissionRequest> requests;
  for (const MaterialTexture& texture : textures) {
    const bool png = texture.format == "png" || texture.format == ".png";
    const bool jpeg = texture.format == "jpg" || texture.format == ".jpg";
    const engine::Texture2D* picture = texture.CachedTexture();
    if (!picture || (!png && !jpeg)) {
      engine::Log::Error("[PersonalTextures] " + texture.name + " cannot be measured (format \"" + texture.format +
                         "\"" + (picture ? "" : ", no picture") + ")");
      continue;
    }
    CheckPersonalTexturePermissionRequest request;
    request.name = texture.name;
    request.subcatalog = texture.SubCatalogName();
    // The length of the encoded picture itself, not of its longer Base64 text: 3000 bytes are
    // reported as 3000, though Base64 would take 4000 characters.
    request.size = static_cast<std::int64_t>(Encode(*picture, jpeg).size());
    requests.push_back(std::move(request));
  }
  ApiTextureController* client = Client();
  // Ends without calling either callback, so a caller must not rely on one of them to learn that
  // the task is over.
  if (!client) co_return;
  // Named, not temporaries of the awaited call (see the note on coroutines in the architecture).
  engine::Task check = client->SendCheckPermission(UserDataController::GetJwtTokenOrEmpty(), std::move(requests),
                                                   std::move(onCheckSuccess), std::move(onCheckError));
  co_await check;
}

/* PersonalTextureController */

PersonalTextureManager* PersonalTextureController::Manager() {
  if (!personalTextureManager.Exists()) personalTextureManager = PersonalTextureManager::inst();
  return personalTextureManager.Get();
}

// Connects the view's events to this controller. The view is looked up only here, so one that does
// not exist yet at this point stays unconnected.
void PersonalTextureController::OnStart() {
  if (!addPersonalTextureView.Exists()) addPersonalTextureView = AddPersonalTextureView::inst();
  Manager();
  if (AddPersonalTextureView* view = addPersonalTextureView.Get()) {
    view->OnViewEnable.Add({this, &PersonalTextureController::FillView});
    view->OnSaveButtonPressed.Add({this, &PersonalTextureController::SaveTexture});
    view->OnLoadFileButtonPressed.Add({this, &PersonalTextureController::LoadTextureFile});
  }
}

void PersonalTextureController::ShowAddView() {
  if (AddPersonalTextureView* view = addPersonalTextureView.Get()) view->Show();
}

void PersonalTextureController::HideAddView() {
  if (AddPersonalTextureView* view = addPersonalTextureView.Get()) view->Hide();
}

// Runs whenever the view is enabled, so subcatalogs added since the last time appear in the
// dropdown.
void PersonalTextureController::FillView() {
  PersonalTextureManager* manager = Manager();
  AddPersonalTextureView* view = addPersonalTextureView.Get();
  if (!manager || !view) return;
  std::vector<std::string> names;
  for (const SubcatalogTexture& sub : manager->GetCloudSubcatalogs()) names.push_back(sub.name);
  // The dropdown needs at least one choice, so the default subcatalog is created when there is
  // none.
  if (names.empty()) names.push_back(manager->GetDefaultCloudSubcatalogOrCreate().name);
  view->SetSubcatalogDropdownItems(names);
}

void PersonalTextureController::LoadTextureFile() {
  const engine::Handle<PersonalTextureController> self(this);
  // The open dialog; where none opens, the file's path is typed.
  ChooseFileOrTypePath(FileDialogKind::Open, "Загрузить текстуру", kTextureFileFilter,
                       "Путь к файлу текстуры (PNG, JPEG)", "Загрузить", [self](const std::string& typed) {
                         if (!self.Exists() || typed.empty()) return;
                         // When LocalFilePath gives nothing, the text is tried as a path just as
                         // it was typed.
                         const std::string path = texture_form::LocalFilePath(typed);
                         self->LoadTextureFromPath(path.empty() ? typed : path);
                       });
}

// Both failures, an unreadable file and an undecodable picture, show the same alert and return
// false, leaving the view as it was.
bool PersonalTextureController::LoadTextureFromPath(const std::string& path) {
  std::string error;
  const auto content = engine::ReadRegularFile(path, kMaxPictureBytes, &error);
  if (!content) {
    engine::Log::Error("[PersonalTextures] the picture is not read: " + error);
    PictureError();
    return false;
  }
  const std::vector<std::uint8_t> bytes(content->begin(), content->end());
  // The file name becomes the texture's name, and the picture is reduced to kMaxPictureSide
  // already here, so the preview and the upload use the same pixels.
  engine::Texture2D* picture =
      DecodePicture(bytes, std::filesystem::path(path).filename().string(), kMaxPictureSide);
  if (!picture) {
    PictureError();
    return false;
  }
  OnSetTexture(picture, path);
  return true;
}

void PersonalTextureController::OnSetTexture(engine::Texture2D* texture, const std::string& url) {
  if (!texture) return;
  std::string name = std::filesystem::path(url).filename().string();
  if (name.empty()) {
    // Static, so the generator is seeded once and later calls continue its sequence. A texture
    // with no file name and no name of its own gets one such as "Texture48213".
    static std::mt19937 random{std::random_device{}()};
    name = "Texture" + std::to_string(std::uniform_int_distribution<int>(0, 999999)(random));
  }
  if (texture->GetName().empty()) texture->SetName(name);
  AddTexture(texture, url);
}

void PersonalTextureController::AddTexture(engine::Texture2D* texture, const std::string& path) {
  AddPersonalTextureView* view = addPersonalTextureView.Get();
  if (!view) return;
  PersonalTextureViewData data;
  data.path = path;
  data.texture = texture;
  // The suggested name drops folder and extension: "pics/oak.png" gives "oak". Without a path the
  // texture's own name is used.
  data.name = path.empty() ? (texture ? texture->GetName() : std::string())
                           : std::filesystem::path(path).stem().string();
  view->SetPersonalTextureViewData(data);
  view->SetPreview(texture);
}

// Checks the login and the name, builds the record and starts the upload. The view stays open
// until OnSaveSuccess hides it, so the input survives an error.
void PersonalTextureController::SaveTexture() {
  PersonalTextureManager* manager = Manager();
  AddPersonalTextureView* view = addPersonalTextureView.Get();
  if (!manager || !view) return;
  if (!UserDataController::IsInited()) {
    engine::ui::DialogManager::ShowAlert(
        "Необходимо авторизоваться для того, чтобы сохранить текстуру в облаке. Авторизоваться сейчас?", "Авторизация",
        [] {
          if (engine::World* world = engine::World::CurrentOrNull())
            if (AuthorizationController* login = world->FindObjectOfType<AuthorizationController>())
              login->ShowAuthorizationForm();
        },
        "Необходима авторизация", "", "Нет");
    // The save is not resumed after the login; the user presses the button again.
    return;
  }
  PersonalTextureViewData data = view->GetData();
  if (data.name.empty()) data.name = "Текстура";
  if (data.subcatalog.empty()) data.subcatalog = manager->defaultSubcatalogName;
  // Must follow the two defaults above, so that an unnamed texture is compared under the name it
  // would be saved with.
  if (manager->TextureExists(data.subcatalog, data.name)) {
    texture_form::Alert("Текстура с таким именем уже существует");
    return;
  }
  MaterialTexture record;
  record.name = data.name;
  record.SetCatalog(manager->cloudTexturesCatalogName, data.subcatalog);
  record.metallic = data.metallic;
  record.smoothness = data.smoothness;
  record.isUsers = true;
  const std::string extension = std::filesystem::path(data.path).extension().string();
  // The format follows the extension of the chosen path. Without a path, or with an extension not
  // listed, the picture is encoded as PNG.
  record.format = extension == ".jpg" || extension == ".jpeg" || extension == ".JPG" || extension == ".JPEG" ? "jpg" : "png";
  engine::Texture2D* picture = data.texture.Get();
  // The sources are tried in order: the picture held by the view's data, the file read again, and
  // for PNG the view's own texture. If all give nothing, SavePersonalTexture falls back to
  // textureData.
  if (!picture && !data.path.empty()) {
    std::string error;
    if (const auto content = engine::ReadRegularFile(data.path, kMaxPictureBytes, &error))
      picture = DecodePicture(std::vector<std::uint8_t>(content->begin(), content->end()), data.name, kMaxPictureSide);
  }
  if (!picture && record.format == "png") picture = view->GetTexture();
  record.CachedTexture(picture);
  // Removes any subscription left from an earlier save, so one answer is not handled twice.
  Unsubscribe();
  manager->OnSaveSuccess.Add({this, &PersonalTextureController::OnSaveSuccess});
  manager->OnSaveError.Add({this, &PersonalTextureController::OnSaveError});
  // When no upload was started no event will come to end the subscription, so it is ended here.
  if (!manager->SavePersonalTexture(record, data.textureData)) Unsubscribe();
}

void PersonalTextureController::Unsubscribe() {
  PersonalTextureManager* manager = Manager();
  if (!manager) return;
  manager->OnSaveSuccess.Remove({this, &PersonalTextureController::OnSaveSuccess});
  manager->OnSaveError.Remove({this, &PersonalTextureController::OnSaveError});
}

void PersonalTextureController::OnSaveSuccess(PersonalTextureResponse response) {
  Unsubscribe();
  engine::ui::DialogManager::ShowToast("Текстура сохранена");
  HideAddView();
  if (TexturesItemsPanel* panel = TexturesItemsPanel::Instance()) {
    // Redraws whichever catalog is open; only when that is the cloud catalog is it also refreshed
    // at the subcatalog of the saved texture.
    panel->UpdateCurrentCatalog();
    if (panel->IsCatalogOpened(Manager()->cloudTexturesCatalogName)) panel->RefreshCurrentCatalog(response.subCatalog);
  }
}

// A refused upload answers with a list of violations whose descriptions are joined, each on its
// own line: "A" and "B" give "\nA\nB". Any other answer, an empty list included, is logged and
// becomes a general text, with status 401 asking the user to log in.
std::string PersonalTextureController::SaveErrorText(const HttpResult& result) {
  if (const auto violations = ReadJsonArray<TextureViolation>(result.text); violations && !violations->empty()) {
    std::string text;
    for (const TextureViolation& v : *violations) text += "\n" + v.description;
    return text;
  }
  engine::Log::Error("[PersonalTextures] the upload's error answer is no violation list (status " +
                     std::to_string(result.responseCode) + ")");
  return result.responseCode == 401 ? "Авторизуйтесь" : "Ошибка";
}

void PersonalTextureController::OnSaveError(HttpResult result) {
  Unsubscribe();
  engine::ui::DialogManager::ShowAlert(SaveErrorText(result), "Понятно", {}, "Ошибка", "pan_tool");
}

void PersonalTextureController::DeleteTexture(const std::string& subcatalog, const std::string& name) {
  PersonalTextureManager* manager = Manager();
  if (!manager) return;
  // Removed before being added, so repeated deletions leave one subscription each and one toast
  // per answer.
  manager->OnDeleteSuccess.Remove({this, &PersonalTextureController::OnDeleteSuccess});
  manager->OnDeleteError.Remove({this, &PersonalTextureController::OnDeleteError});
  manager->OnDeleteSuccess.Add({this, &PersonalTextureController::OnDeleteSuccess});
  manager->OnDeleteError.Add({this, &PersonalTextureController::OnDeleteError});
  manager->DeleteTexture(subcatalog, name);
}

void PersonalTextureController::OnDeleteSuccess(std::string subcatalog, std::string name) {
  if (PersonalTextureManager* manager = Manager()) {
    // Either outcome ends both subscriptions, since only one of the two events follows a request.
    manager->OnDeleteSuccess.Remove({this, &PersonalTextureController::OnDeleteSuccess});
    manager->OnDeleteError.Remove({this, &PersonalTextureController::OnDeleteError});
  }
  engine::ui::DialogManager::ShowToast("Текстура " + name + " удалена");
  if (TexturesItemsPanel* panel = TexturesItemsPanel::Instance()) {
    panel->UpdateCurrentCatalog();
    if (panel->IsCatalogOpened(Manager()->cloudTexturesCatalogName)) panel->RefreshCurrentCatalog(subcatalog);
  }
}

void PersonalTextureController::OnDeleteError(HttpResult) {
  if (PersonalTextureManager* manager = Manager()) {
    manager->OnDeleteSuccess.Remove({this, &PersonalTextureController::OnDeleteSuccess});
    manager->OnDeleteError.Remove({this, &PersonalTextureController::OnDeleteError});
  }
  engine::ui::DialogManager::ShowToast("Ошибка");
}

}  // namespace DuduverudIzeriv

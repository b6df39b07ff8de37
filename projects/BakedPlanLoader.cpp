/*
 * Lists baked plans from disk and from the server and opens them as scene bundles. Once the
 * catalogs are loaded, the local folders are read first and the cloud answer is then appended to
 * the same list; templates have a list of their own, and plans opened from a file are kept in the
 * settings. All the ways to open a plan meet in LoadBakedPlanCoroutine, which asks BundlesLoader
 * for the bundle and polls it once a frame. Request callbacks hold a handle to the loader and test
 * it, since it may be destroyed during the wait.
 */
#include "projects/BakedPlanLoader.h"

#include <algorithm>
#include <filesystem>

#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/TextCase.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "scene/ProjectRecordServices.h"
#include "ui/toolkit/SmallLoader.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

// 32 << 20 is 33,554,432 bytes.
constexpr std::size_t kMaxIconBytes = std::size_t{32} << 20;

void Alert(const std::string& body) { engine::ui::DialogManager::ShowAlert(body, "OK", {}, "Ошибка"); }

// Template lists are asked for without a login check, so the token may be empty here.
void SetHeaders(engine::WebRequest& request) {
  request.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request.SetRequestHeader("Accept", "application/json");
  request.SetRequestHeader("Authorization", "Bearer " + UserDataController::GetJwtTokenOrEmpty());
}

// Null when the file gives no bytes or the bytes do not decode as an image; the caller then lists
// the plan without an icon.
engine::Texture2D* ReadIcon(const fs::path& path) {
  const std::optional<std::string> bytes = engine::ReadRegularFile(path, kMaxIconBytes);
  if (!bytes) return nullptr;
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (!texture->LoadImage(std::span<const std::uint8_t>(data, bytes->size()))) {
    // Nothing else refers to the new texture yet, so it has to be destroyed here.
    engine::Object::Destroy(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

void BakedPlanLoader::OnStart() {
  if (CatalogLoader* loader = CatalogLoader::Instance()) {
    loader->OnLoaded.Add({this, &BakedPlanLoader::OnCatalogLoaded});
    // Remembers that the listener was really added, since there may be no catalog loader at this
    // point.
    subscribed_ = true;
  }
}

void BakedPlanLoader::OnDestroy() {
  // The loader is looked up again and not stored, because it may be gone before this object is.
  if (subscribed_)
    if (CatalogLoader* loader = CatalogLoader::Instance()) loader->OnLoaded.Remove({this, &BakedPlanLoader::OnCatalogLoaded});
  subscribed_ = false;
}

void BakedPlanLoader::OnCatalogLoaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  // The path is taken here because the catalog loader has reported its catalogs as loaded. Of the
  // two start flags loadAtStart goes first, as it covers the local plans too.
  companyPath = loader ? loader->CompanyPath() : std::string();
  if (loadAtStart)
    StartTask(InitPlansCoroutine());
  else if (loadLocalAtStart)
    LocalPlans();
}

/* LISTING */

void BakedPlanLoader::InitPlans(const std::string& companyName) {
  companyPath = companyName;
  StartTask(InitPlansCoroutine());
}

void BakedPlanLoader::InitLocalPlans(const std::string& companyName) {
  companyPath = companyName;
  LocalPlans();
}

engine::Task BakedPlanLoader::InitPlansCoroutine() {
  // The local plans need no network, so they are listed before the wait and stay listed if the
  // server fails.
  LocalPlans();
  // The loop below needs the cloud entries, so the task waits for the request to end.
  co_await InitCloudPlans();
  // Sets the picture address from the name without its last extension: "Kitchen" gives path +
  // "Kitchen.png", and "Kitchen.v2" gives the same.
  for (BakedPlan& plan : bakedPlans)
    if (plan.cloud) plan.textureUrl = plan.path + fs::path(plan.name).stem().string() + ".png";
}

// The order matters: GetBakedPlanForPlan takes the first match, so a plan in the persistent folder
// wins over one of the same name in the read-only folder.
void BakedPlanLoader::LocalPlans() {
  ListLocalFolder((engine::Paths::PersistentDataPath() / bakedPlanFolder).string());
  ListLocalFolder((engine::Paths::StreamingAssetsPath() / bakedPlanFolder).string());
}

void BakedPlanLoader::ListLocalFolder(const std::string& folder) {
  std::error_code error;
  // A missing folder simply lists nothing, and the error code keeps the file system calls from
  // throwing.
  if (!fs::is_directory(folder, error)) return;
  // The names are collected first because each bundle searches the whole folder for its picture,
  // and a directory iterator can be walked just once.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  for (const fs::path& file : files) {
    // A bundle is told from its picture by having no extension: "Kitchen" can be a plan,
    // "Kitchen.png" can only be its icon.
    if (file.string().find(bakedPlanNamePattern) == std::string::npos || file.has_extension()) continue;
    BakedPlan plan;
    plan.nameWithPlatform = file.filename().string();
    plan.name = GetNameWhioutPlatform(plan.nameWithPlatform);
    plan.cloud = false;
    plan.pathPrefix = "file:///";
    plan.path = file.string();
    const std::string stem = file.stem().string();
    // The icon has the bundle's name plus ".jpg" or ".png" in lower case, and the first one found
    // is used.
    for (const fs::path& other : files) {
      const std::string ext = other.extension().string();
      if ((ext == ".jpg" || ext == ".png") && other.stem().string() == stem) {
        plan.texture = ReadIcon(other);
        break;
      }
    }
    // A missing icon is logged, but the plan is listed all the same.
    if (!plan.texture.Exists()) engine::Log::Error("No Icon for template");
    bakedPlans.push_back(std::move(plan));
  }
}

// The answer is added to bakedPlans, beside the local plans. Without a login the task ends early
// and nothing is added.
engine::TaskHandle BakedPlanLoader::InitCloudPlans() {
  engine::Handle<BakedPlanLoader> self(this);
  return StartTask(LoadBakedPlansRequest(
      HttpConfigController::CompletedBakedScenesUrl(),
      [self](const std::string& text) {
        if (self.Exists()) self->OnLoadBakedPlansRequest(text, self->bakedPlans, false);
      },
      [](const std::string&) { SmallLoader::Hide(); }, true));
}

// Fills templatePlans and needs no login; the company and the platform are part of the address.
engine::TaskHandle BakedPlanLoader::LoadTemplatesBakedPlans() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const std::string company = loader ? loader->CompanyName() : std::string();
  engine::Handle<BakedPlanLoader> self(this);
  return StartTask(LoadBakedPlansRequest(
      HttpConfigController::TemplateBakedScenesUrl() + engine::PercentEncode(company) + "/" + BakedPlatformWord(),
      [self](const std::string& text) {
        if (self.Exists()) self->OnLoadBakedPlansRequest(text, self->templatePlans, true);
      },
      [](const std::string&) { SmallLoader::Hide(); }, false));
}

engine::TaskHandle BakedPlanLoader::InitCloudPlans(const std::string& companyName) {
  (void)companyName;
  // The address is built from companyPath, so that has to be set before this call.
  const std::string base =
      HttpConfigController::ServerBaseAddress() + "/" + engine::PercentEncode(companyPath) + "/" + bakedPlanFolder;
  engine::Handle<BakedPlanLoader> self(this);
  // The lambda captures nothing and takes its values as parameters on purpose: a coroutine copies
  // its parameters into its frame, while captures live in the lambda object, which is gone after
  // this statement.
  return StartTask([](engine::Handle<BakedPlanLoader> self, std::string base) -> engine::Task {
    const std::string url = base + "/bundle_version_control.php";
    auto request = engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    // The loader may have been destroyed during the wait, so this test comes before any use of
    // self.
    if (!self.Exists()) co_return;
    if (request->HasError()) {
      engine::Log::Error("Fail to load list templates from URL " + url + " " + request->Error());
      engine::Log::Error("OnErrorLoadBakedPlansFromsServer " + request->Error());
      co_return;
    }
    if (request->Text().empty()) {
      engine::Log::Error("baked plans list is empty");
      co_return;
    }
    nlohmann::json value;
    if (!engine::TryJsonParse(request->Text(), value) || !value.is_array()) {
      engine::Log::Error("baked plans list is not a list of names");
      co_return;
    }
    for (const auto& entry : value) {
      if (!entry.is_string()) continue;
      const std::string file = entry.get<std::string>();
      if (!IsSupportedPlatform(file)) continue;
      // The encoded address also identifies the entry in the check below, so both have to be built
      // the same way; a space in the file name becomes "%20".
      const std::string path = base + "/" + engine::PercentEncode(file);
      // Known entries are not listed twice.
      if (std::any_of(self->bakedPlans.begin(), self->bakedPlans.end(), [&](const BakedPlan& p) { return p.path == path; }))
        continue;
      BakedPlan plan;
      plan.name = GetNameWhioutPlatform(file);
      plan.nameWithPlatform = file;
      plan.cloud = true;
      plan.pathPrefix = "http://";
      plan.path = path;
      plan.textureUrl = path + plan.name + ".png";
      self->bakedPlans.push_back(std::move(plan));
    }
  }(self, base));
}

engine::Task BakedPlanLoader::LoadBakedPlansRequest(std::string url, std::function<void(const std::string&)> onLoad,
                                                    std::function<void(const std::string&)> onErrorLoad,
                                                    bool needAuthorization) {
  // This exit comes before the busy sign is shown, so there is nothing to hide. Neither callback
  // is called.
  if (needAuthorization && !UserDataController::IsInited()) {
    engine::Log::Info("Необходимо авторизоваться для получения статичных сцен");
    co_return;
  }
  SmallLoader::Show();
  auto request = engine::WebRequest::Get(url);
  SetHeaders(*request);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    if (onErrorLoad) onErrorLoad(request->Error());
  } else if (onLoad) {
    onLoad(request->Text());
  }
  // Reached after success and failure alike, so a shown sign is taken down whatever the callbacks
  // do.
  SmallLoader::Hide();
}

// The caller chooses the list to extend, and repeats are looked for in that list alone. Entries
// are appended, so a second answer adds just the paths that are new.
void BakedPlanLoader::OnLoadBakedPlansRequest(const std::string& text, std::vector<BakedPlan>& list, bool isTemplates) {
  if (text.empty()) {
    engine::Log::Error("baked plans list is empty");
    return;
  }
  nlohmann::json value;
  if (!engine::TryJsonParse(text, value) || !value.is_array()) {
    engine::Log::Error("baked plans list is not a JSON array");
    return;
  }
  for (const auto& element : value) {
    if (!element.is_object()) continue;
    ComletedBakedPlanDto dto;
    // An unreadable entry is dropped by itself and the rest of the answer is still used.
    try {
      engine::JsonUtility::FromJsonOverwrite(element.dump(), dto);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("baked plan entry unreadable: ") + e.what());
      continue;
    }
    if (!IsSupportedPlatform(dto.name)) continue;
    // A known path is skipped; the entries after it are still read.
    if (std::any_of(list.begin(), list.end(), [&](const BakedPlan& p) { return p.path == dto.path; })) continue;
    BakedPlan plan;
    plan.title = dto.title;
    plan.name = GetNameWhioutPlatform(dto.name);
    plan.nameWithPlatform = dto.name;
    plan.cloud = true;
    plan.pathPrefix = "http://";
    plan.path = dto.path;
    plan.bakeId = dto.bakeId;
    plan.isTamplate = dto.is_template;
    plan.templateProject = isTemplates;
    // Path and name are joined without a separator: "srv/plans/" and "Kitchen" give
    // "srv/plans/Kitchen.png".
    plan.textureUrl = dto.path + plan.name + ".png";
    list.push_back(std::move(plan));
  }
}

// Upper and lower case are treated alike, and the first match is returned. The pointer leads into
// bakedPlans, so it must not be kept while entries may be added.
const BakedPlan* BakedPlanLoader::GetBakedPlanForPlan(const std::string& plan) const {
  const std::string wanted = engine::TextCase::ToLower(plan);
  for (const BakedPlan& p : bakedPlans)
    if (engine::TextCase::ToLower(p.name) == wanted) return &p;
  return nullptr;
}

// Unlike the lookup above this one is exact: "kitchen" does not find "Kitchen".
const BakedPlan* BakedPlanLoader::GetTemplateBakedPlan(const std::string& plan) const {
  for (const BakedPlan& p : templatePlans)
    if (p.name == plan) return &p;
  return nullptr;
}

/* OPENING */

bool BakedPlanLoader::NotFound(const std::string& log) {
  // The result is false in each case, so a caller can log, alert and report the failure in one
  // return statement.
  engine::Log::Error(log);
  Alert("Проект не найден");
  return false;
}

// True means that a download was started, not that the plan has opened; a later failure shows its
// own alert.
bool BakedPlanLoader::LoadBakedPlan(const std::string& plan) {
  const BakedPlan* found = GetBakedPlanForPlan(plan);
  if (!found) return NotFound("No baked plan for " + plan);
  StartEntryDownload(*found, nullptr);
  return true;
}

// Ids are compared exactly. A caller that has another way to open the plan should first check that
// the id is listed, since a miss shows an alert.
bool BakedPlanLoader::LoadBakedPlanById(const std::string& id) {
  for (const BakedPlan& p : bakedPlans)
    if (p.bakeId == id) {
      StartEntryDownload(p, nullptr);
      return true;
    }
  return NotFound("No baked plan for id" + id);
}

bool BakedPlanLoader::LoadTemplateBakedPlan(const std::string& plan) {
  const BakedPlan* found = GetTemplateBakedPlan(plan);
  if (!found) return NotFound("No template baked plan for " + plan);
  StartEntryDownload(*found, nullptr);
  return true;
}

void BakedPlanLoader::LoadPlanDataAndDownloadPlan(const std::string& id, std::function<void(const std::string&)> errorCallback,
                                                  const std::string& platform) {
  StartTask(LoadPlanDataAndDownloadPlanTask(id, std::move(errorCallback), platform));
}

// Opens a plan by its server id without needing it in a list. The platform travels in
// nameWithPlatform, where LoadBakedPlanRequest reads it for the address and then replaces it with
// the name from the answer.
engine::Task BakedPlanLoader::LoadPlanDataAndDownloadPlanTask(std::string id, TextCallback errorCallback,
                                                             std::string platform) {
  if (platform.empty()) platform = BakedPlatformWord();
  // The request address uses the word "web" for this platform.
  if (platform == "webgl") platform = "web";
  // The record is shared by this task and the request task, which fills it in while this one
  // waits.
  auto plan = std::make_shared<BakedPlan>();
  plan->nameWithPlatform = platform;
  co_await LoadBakedPlanRequest(id, plan, errorCallback);
  // A failed request leaves the path empty and has already called the error callback, so nothing
  // more is reported here.
  if (!plan->path.empty()) StartEntryDownload(*plan, errorCallback);
}

engine::Task BakedPlanLoader::LoadBakedPlanRequest(std::string id, std::shared_ptr<BakedPlan> plan,
                                                   TextCallback onErrorLoad) {
  SmallLoader::Show();
  const std::string url = HttpConfigController::BakedScenesUrl() + "/" + engine::PercentEncode(id) + "/" +
                          engine::PercentEncode(plan->nameWithPlatform);
  auto request = engine::WebRequest::Get(url);
  SetHeaders(*request);
  co_await request->SendWebRequest();
  // A request error, an empty answer and unreadable JSON all end up in this one text; an empty
  // text means success.
  std::string error = request->HasError() ? request->Error() : (request->Text().empty() ? "empty answer" : "");
  ComletedBakedPlanDto dto;
  if (error.empty()) {
    try {
      engine::JsonUtility::FromJsonOverwrite(request->Text(), dto);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!error.empty()) {
    Alert("Ошибка на сервере при загрузке проекта");
    engine::Log::Error(url + " " + error);
    if (onErrorLoad) onErrorLoad(error);
  } else {
    // The record is filled after the whole answer has been read, so a failure leaves it without a
    // path.
    plan->title = dto.title;
    plan->name = GetNameWhioutPlatform(dto.name);
    plan->nameWithPlatform = dto.name;
    plan->pathPrefix = "http://";
    plan->cloud = true;
    plan->path = dto.path;
    plan->bakeId = dto.bakeId;
    plan->isTamplate = dto.is_template;
  }
  SmallLoader::Hide();
}

std::string BakedPlanLoader::EntryAddress(const BakedPlan& plan) {
  std::string address = plan.path;
  if (!plan.pathPrefix.empty() && plan.pathPrefix.find("file") != std::string::npos &&
      address.find(plan.pathPrefix) == std::string::npos)
    address = plan.pathPrefix + address;
  if (address.find(plan.nameWithPlatform) == std::string::npos) address += plan.nameWithPlatform;
  return address;
}

void BakedPlanLoader::StartEntryDownload(const BakedPlan& plan, TextCallback onError) {
  // The task gets its own copies of the address and name, so the list entry may move or vanish
  // during the download.
  StartTask(LoadBakedPlanCoroutine(EntryAddress(plan), plan.name, std::move(onError)));
}

// The address is used as given, without EntryAddress; the second argument is just the name shown
// with the progress.
void BakedPlanLoader::LoadBakedPlanFromUrl(const std::string& url, const std::string& path) {
  StartTask(LoadBakedPlanCoroutine(url, path, nullptr));
}

engine::Task BakedPlanLoader::LoadBakedPlanCoroutine(std::string path, std::string name, TextCallback onError) {
  // Sent before the bundle is asked for, so listeners also hear of loadings that then fail.
  onStartLoadingBakedPlan.Invoke();
  IProjectLoadingView* host = Provider<IProjectLoadingView>::Get();
  std::shared_ptr<BundleContainer> bundle;
  // A throw leaves the bundle null, so a refused start and a missing bundle share the failure path
  // below.
  try {
    bundle = BundlesLoader::Instance()->StartLoadSceneBundle(path);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The baked plan cannot load now: ") + e.what());
  }
  if (!bundle) {
    Alert("Проект не найден");
    // The callback gets an empty text, so it learns that the loading failed but not why.
    if (onError) onError("");
    co_return;
  }
  loading_ = bundle;
  SmallLoader::Show("Загрузка проекта");
  if (host) host->ShowStartLoading(0.25f, true);
  // Waits for either outcome, giving control back once a frame so that the progress display can
  // move.
  while (!bundle->bundleLoaded && !bundle->error) {
    SmallLoader::SetProgress(name, bundle->loadProgress);
    // The view is looked up again in each frame, because it may be replaced or removed during the
    // loading.
    if (IProjectLoadingView* h = Provider<IProjectLoadingView>::Get()) h->ShowStartLoading(0.25f, true);
    co_await engine::NextFrame();
  }
  loading_.reset();
  // The busy sign and the loading view are taken down here on failure; after a success they are
  // still up when this task ends.
  if (bundle->error) {
    SmallLoader::Hide();
    if (IProjectLoadingView* h = Provider<IProjectLoadingView>::Get()) h->HideStartLoading();
    Alert("Проект не найден");
    if (onError) onError("");
  }
}

void BakedPlanLoader::OnLoadFromFile(const std::string& path, const std::string& name) {
  // The loading runs on its own, so the plan is remembered and saved below whether or not it
  // opens.
  StartTask(LoadBakedPlanCoroutine(path, name, nullptr));
  BakedPlan plan;
  plan.name = name;
  plan.path = path;
  plan.pathPrefix = "file:///";
  localPlans.push_back(std::move(plan));
  SerializeLocalPlans();
}

void BakedPlanLoader::SerializeLocalPlans() {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  // Each plan is written as JSON text and read back in ordered form, which keeps its members in
  // the order they were written.
  for (const BakedPlan& plan : localPlans) array.push_back(engine::JsonParseOrdered(engine::JsonUtility::ToJson(plan)));
  engine::Settings::SetString(kSettingsKey, array.dump());
}

void BakedPlanLoader::DeserlizeLocalPlans() {
  const std::string text = engine::Settings::GetString(kSettingsKey);
  // No stored text leaves localPlans as it is.
  if (text.empty()) return;
  nlohmann::json value;
  if (!engine::TryJsonParse(text, value) || !value.is_array()) {
    engine::Log::Error("BakedPlans: the stored list is unreadable");
    return;
  }
  // The list is built aside and put in place at the end; an entry that cannot be read is left out
  // and the others are kept.
  std::vector<BakedPlan> plans;
  for (const auto& element : value) {
    if (!element.is_object()) continue;
    BakedPlan plan;
    try {
      engine::JsonUtility::FromJsonOverwrite(element.dump(), plan);
    } catch (const std::exception&) {
      continue;
    }
    plans.push_back(std::move(plan));
  }
  localPlans = std::move(plans);
}

}  // namespace DuduverudIzeriv

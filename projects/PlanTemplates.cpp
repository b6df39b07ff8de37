/*
 * Keeps the list of plan templates, each with a name, path, project text and icon, and fills it
 * from local folders, the admin service and the template server. File and server loads merge by
 * name through SetTemplates, while the admin reply replaces entries of the same name outright.
 * Local reads finish at once; downloads run as tasks and report through callbacks and events. The
 * server addresses and the company's folder come from InitPath, which therefore runs before server
 * downloads. A template may be listed with an empty text, which GetOrLoadTemplate treats as not
 * loaded yet.
 */
#include "projects/PlanTemplates.h"

#include <algorithm>
#include <filesystem>

#include "content/CatalogLoader.h"
#include "core/base/UtilsFiles.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "net/ApiProjectsController.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "projects/FileJsonSaver.h"
#include "projects/RoomManagerNetController.h"
#include "plan/PlanManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

// 32 MiB; ReadPicture passes it as the limit for reading an icon file.
constexpr std::size_t kMaxIconBytes = std::size_t{32} << 20;

// Drops the folder and the last extension only: "room.dat" gives "room", "a.b.dat" gives "a.b".
std::string Stem(const std::string& name) { return fs::path(name).stem().string(); }

// A picture file read into a new texture; none when it cannot be read or decoded.
engine::Texture2D* ReadPicture(const fs::path& path) {
  std::string error;
  const std::optional<std::string> bytes = engine::ReadRegularFile(path, kMaxIconBytes, &error);
  if (!bytes) return nullptr;
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (!texture->LoadImage(std::span<const std::uint8_t>(data, bytes->size()), false, path.string())) {
    // Nobody else holds the new texture yet, so a failed decode has to destroy it here.
    engine::Object::Destroy(texture);
    return nullptr;
  }
  return texture;
}

// The counterpart of ReadPicture for bytes already in memory, from a download or a base64 text.
// Null means empty or undecodable bytes, and the callers go on without a texture or report it.
engine::Texture2D* DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& address) {
  if (bytes.empty()) return nullptr;
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256);
  if (!texture->LoadImage(bytes, false, address)) {
    engine::Object::Destroy(texture);
    return nullptr;
  }
  return texture;
}

// Adds the slash only where it is needed: "base" and "base/" both give "base/x" for the segment
// "x". An empty base returns the segment unchanged, with no leading slash.
std::string JoinUrl(std::string base, const std::string& segment) {
  if (!base.empty() && base.back() != '/') base += '/';
  return base + segment;
}

// The names of a list file: a JSON array of texts (other entries skipped); none when unreadable.
std::vector<std::string> ReadNameList(const std::string& text) {
  std::vector<std::string> out;
  nlohmann::json value;
  if (!engine::TryJsonParse(text, value) || !value.is_array()) return out;
  for (const auto& entry : value)
    if (entry.is_string()) out.push_back(entry.get<std::string>());
  return out;
}

}  // namespace

void PlanTemplates::OnCreate() {
  MonoSingleton<PlanTemplates>::OnCreate();
  // Bundled files come first and the user's folder second. SetTemplates replaces the text of a
  // known name, so the user's copy of a template wins over the bundled one.
  LoadTemplatesFromFiles(engine::Paths::StreamingAssetsPath().string());
  LoadTemplatesFromFiles(engine::Paths::PersistentDataPath().string());
}

void PlanTemplates::OnStart() {
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
}

/* READING */

const PlanTemplate* PlanTemplates::FindTemplate(const std::string& name) const {
  // The returned pointer leads into `templates`, so it holds only until the list is next changed.
  for (const PlanTemplate& t : templates)
    if (t.name == name) return &t;
  return nullptr;
}

std::string PlanTemplates::GetTemplate(const std::string& name) const {
  const PlanTemplate* t = FindTemplate(name);
  // An unknown name and a known template without text both give an empty string; FindTemplate
  // tells them apart.
  return t ? t->json : std::string();
}

std::string PlanTemplates::GetOrLoadTemplate(const std::string& name, Callback onTemplateLoaded) {
  const PlanTemplate* t = FindTemplate(name);
  // An unknown name starts no load, and its callback is dropped.
  if (!t) return {};
  // The callback belongs to the load alone: when the text is already there it is returned and the
  // callback is not called.
  if (t->json.empty()) LoadTemaplte(name, std::move(onTemplateLoaded));
  return t->json;
}

/* FILLING */

std::string PlanTemplates::GetLocalTemplatesPath(const std::string& root) const {
  fs::path path(root);
  // SafeFileName turns the company path into a single folder name, so one company's templates stay
  // in one folder under `root`. Without a company the templates folder lies directly under `root`.
  if (!companyPath.empty()) path /= engine::Paths::SafeFileName(companyPath);
  return (path / kTemplatesFolder).string();
}

void PlanTemplates::LoadTemplates() {
  // Starts over, then reads the files before asking the service, whose reply later replaces file
  // templates of the same name.
  templates.clear();
  LoadTemplatesFromFiles(engine::Paths::PersistentDataPath().string());
  LoadTemplatesFromAdminApi();
}

void PlanTemplates::LoadTemplatesFromFiles(const std::string& folder) {
  const fs::path local(GetLocalTemplatesPath(folder));
  std::error_code error;
  // A missing folder is normal and ends the load quietly; the error code overload keeps it from
  // throwing.
  if (!fs::is_directory(local, error)) return;
  // The whole listing is collected before anything is loaded, because a template's picture may
  // come after it in the directory order.
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(local, error))
    if (entry.is_regular_file(error)) files.push_back(entry.path().string());
  for (const std::string& file : files) {
    const std::string ext = fs::path(file).extension().string();
    engine::Texture2D* icon = nullptr;
    // Pictures are looked up for plan files only, so other files in the folder do not log a
    // missing icon.
    if (ext == FileJsonSaver::BIN_FILE_EXT || ext == FileJsonSaver::BIN_FILE_EXT_EXTERNAL)
      icon = FindIconForFile(files, Stem(fs::path(file).filename().string()));
    LoadDatTemplateFromPC(file, icon);
    // Raised for each file in the folder, pictures included, so a listener must cope with repeated
    // calls: "room.dat" and "room.png" raise it twice.
    onLoadedServerListTemplates.Invoke();
  }
}

void PlanTemplates::LoadDatTemplateFromPC(const std::string& file, engine::Texture2D* icon) {
  const std::string ext = fs::path(file).extension().string();
  if (ext != FileJsonSaver::BIN_FILE_EXT && ext != FileJsonSaver::BIN_FILE_EXT_EXTERNAL) return;
  std::string json;
  FileJsonSaver::LoadFromFile(file, json);
  // The template is listed even when no text was read; the empty text marks it for a later load.
  SetTemplates(Stem(fs::path(file).filename().string()), file, icon, json);
}

// Adds a template or updates the first one of that name. On an update the text is always replaced,
// the old path stays, and a null texture keeps the icon already there, so callers without a
// picture can pass null.
void PlanTemplates::SetTemplates(const std::string& fileName, const std::string& filePath, engine::Texture2D* texture,
                                 const std::string& jsonParam) {
  for (PlanTemplate& t : templates) {
    if (t.name != fileName) continue;
    t.json = jsonParam;
    if (texture) t.icon = texture;
    return;
  }
  PlanTemplate added;
  added.name = fileName;
  added.path = filePath;
  added.json = jsonParam;
  added.icon = texture;
  templates.push_back(std::move(added));
}

void PlanTemplates::LoadTemplatesFromAdminApi() {
  // Looked up here as well as in OnStart, since a load may be requested before OnStart has run.
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  RoomManagerNetController* client = roomManagerNetController.Get();
  if (!client) {
    // Raised even without a client, so that listeners waiting for the end of the load are not left
    // waiting.
    OnLoaded.Invoke();
    return;
  }
  // Two requests before the first reply must not subscribe twice, or one reply would be handled
  // twice.
  if (!adminSubscribed_) {
    client->OnGetSimpleTemplateProjects.Add({this, &PlanTemplates::OnGetSimpleTemplateProjects});
    adminSubscribed_ = true;
  }
  client->GetSimpleTemplateProjectsRequest();
}

void PlanTemplates::OnGetSimpleTemplateProjects(bool loaded) {
  if (roomManagerNetController.Exists())
    roomManagerNetController->OnGetSimpleTemplateProjects.Remove({this, &PlanTemplates::OnGetSimpleTemplateProjects});
  // The subscription lasts for one reply. It is cleared before OnLoaded is raised, so a listener
  // that starts another load can subscribe again.
  adminSubscribed_ = false;
  if (loaded && roomManagerNetController.Exists()) {
    OnLoadProjectTemplatesSuccess(roomManagerNetController->SimpleTemplateProjects());
  } else {
    engine::Log::Error("error");
    OnLoaded.Invoke();
  }
}

void PlanTemplates::OnLoadProjectTemplatesSuccess(const std::vector<ProjectData>& projects) {
  std::vector<PlanTemplate> converted;
  for (const ProjectData& project : projects) {
    PlanTemplate t;
    t.json = project.data;
    t.name = project.name;
    // An icon that is absent, not valid base64 or not decodable leaves the template without one;
    // the template itself is still added.
    if (!project.icon.empty())
      if (const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(project.icon))
        t.icon = DecodePicture(*bytes, "the icon of the template " + project.name);
    converted.push_back(std::move(t));
  }
  // Known templates with a name from the reply are removed and the reply is appended: A and B with
  // a reply of B and C become A, new B, C. The old icon goes with the old entry, unlike in
  // SetTemplates. Equal names within one reply are all kept, and FindTemplate returns the first.
  for (const PlanTemplate& t : converted)
    std::erase_if(templates, [&](const PlanTemplate& known) { return known.name == t.name; });
  templates.insert(templates.end(), converted.begin(), converted.end());
  OnLoaded.Invoke();
}

void PlanTemplates::InitPath() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  companyPath = loader ? loader->CompanyPath() : std::string();
  // A base path that is set takes precedence over the configured resource server.
  const std::string base = serverTemplateBasePath.empty() ? HttpConfigController::ResourcesServerAddress()
                                                          : serverTemplateBasePath;
  // The company becomes one encoded segment with its own slash: "my co" gives
  // "my%20co/Templates/", and no company gives just "Templates/".
  const std::string company = companyPath.empty() ? std::string() : engine::PercentEncode(companyPath) + "/";
  serverTemplatesPath = JoinUrl(base, company + "Templates/");
  VRTemplatesPath = JoinUrl(base, company + "VRTemplates/");
}

void PlanTemplates::OnCatalogLoaded() {
  // Has to come first: both the local folder read next and the server address depend on the
  // company path.
  InitPath();
  LoadTemplatesFromFiles(engine::Paths::PersistentDataPath().string());
  engine::Handle<PlanTemplates> self(this);
  // The copy keeps the entries tied to the address the list was requested from, even if InitPath
  // changes the member before the reply arrives.
  const std::string path = serverTemplatesPath;
  LoadTemplatesFromServer(
      path,
      [self, path](const std::string& list) {
        if (self.Exists()) self->OnLoadListTemplates(path, list, true);
      },
      [self](const std::string& error) {
        if (self.Exists()) self->OnErrorLoadTemplates(error);
      });
}

engine::TaskHandle PlanTemplates::LoadTemplatesFromServer(const std::string& serverPath, TextCallback onLoad,
                                                          TextCallback onErrorLoad) {
  const std::string url = serverPath + "bundle_version_control.php";
  // The lambda captures nothing and takes its data as parameters, because a coroutine copies
  // parameters into its own frame, while captures would vanish with the temporary lambda at the
  // first wait.
  return StartTask([](std::string url, TextCallback onLoad, TextCallback onErrorLoad) -> engine::Task {
    auto request = engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    if (request->HasError()) {
      engine::Log::Error("Fail to load list templates from URL " + url + " " + request->Error());
      if (onErrorLoad) onErrorLoad(request->Error());
    } else if (onLoad) {
      onLoad(request->Text());
    }
  }(url, std::move(onLoad), std::move(onErrorLoad)));
}

engine::TaskHandle PlanTemplates::LoadTemplatesFromServerRequest(const std::string& url, TextCallback onLoad,
                                                                 TextCallback onErrorLoad) {
  // The same pattern as LoadTemplatesFromServer: parameters, not captures, survive the wait. Here
  // a failure is passed only to onErrorLoad and is not logged.
  return StartTask([](std::string url, TextCallback onLoad, TextCallback onErrorLoad) -> engine::Task {
    auto request = engine::WebRequest::Get(url);
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    request->SetRequestHeader("Accept", "application/json");
    // The signed-in user's token, held in memory by the accounts.
    request->SetRequestHeader("Authorization", "Bearer " + UserDataController::GetJwtTokenOrEmpty());
    co_await request->SendWebRequest();
    if (request->HasError()) {
      if (onErrorLoad) onErrorLoad(request->Error());
    } else if (onLoad) {
      onLoad(request->Text());
    }
  }(url, std::move(onLoad), std::move(onErrorLoad)));
}

void PlanTemplates::OnErrorLoadTemplates(const std::string& error) { engine::Log::Warning("Error load templates " + error); }

void PlanTemplates::OnLoadListTemplates(const std::string& serverPath, const std::string& listTemplates,
                                        bool cacheToPersistantDataPath) {
  engine::Log::Info("OnLoadListTemplates: " + std::to_string(listTemplates.size()) + " bytes");
  std::vector<std::string> entries;
  // Repeated entries are dropped, so a file is downloaded once per list.
  for (const std::string& entry : ReadNameList(listTemplates))
    if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
  // All names are marked as pending before the first download starts. Marked one by one, a first
  // download that finished early would count as 1 of 1 and announce the whole list as loaded.
  for (const std::string& entry : entries) loadedTemplates[Stem(entry)] = false;
  const fs::path local(GetLocalTemplatesPath(engine::Paths::PersistentDataPath().string()));
  std::error_code error;
  // The downloads write their cached files here, so the folder is made before they start.
  fs::create_directories(local, error);
  for (const std::string& entry : entries) {
    // "room.dat" is listed as "room" with the icon "room.png". Cached under these names, the pair
    // is matched again by FindIconForFile on the next local read.
    const std::string name = Stem(entry);
    StartTask(DownloadListEntry(serverPath + engine::PercentEncode(entry), entry, name,
                                serverPath + engine::PercentEncode(name) + ".png", cacheToPersistantDataPath));
  }
}

void PlanTemplates::OnLoadListTemplatesRequest(const std::string& text) {
  engine::Log::Info("OnLoadListTemplates: " + std::to_string(text.size()) + " bytes");
  nlohmann::json value;
  if (!engine::TryJsonParse(text, value) || !value.is_array()) return;
  const fs::path local(GetLocalTemplatesPath(engine::Paths::PersistentDataPath().string()));
  std::error_code error;
  fs::create_directories(local, error);
  std::vector<std::string> seen;
  for (const auto& entry : value) {
    if (!entry.is_object()) continue;
    const std::string name = entry.value("name", std::string());
    const std::string path = entry.value("path", std::string());
    // Entries without a name are skipped, and repeats are found by the full name, before the
    // platform suffix is removed.
    if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    const std::string stripped = GetNameWhioutPlatform(name);
    loadedTemplates[stripped] = false;
    engine::Log::Info("OnTemplateJsonLoadedRequest: " + JoinUrl(path, stripped + ".png"));
    // The file is fetched and cached under its full name, while the template and its icon use the
    // name without the platform suffix.
    StartTask(DownloadListEntry(JoinUrl(path, engine::PercentEncode(name)), name, stripped,
                                JoinUrl(path, engine::PercentEncode(stripped) + ".png"), true));
  }
}

// Takes its strings by value because the task outlives the caller's loop variables. Success needs
// both the text and a decodable icon: an early return leaves the name marked false in
// loadedTemplates, and onAllLoadedTemplates is not raised while such a mark remains.
engine::Task PlanTemplates::DownloadListEntry(std::string url, std::string cacheName, std::string name,
                                              std::string iconUrl, bool cache) {
  std::string json;
  bool got = false;
  // Capturing by reference works here because the locals live in the coroutine frame until this
  // wait has ended.
  co_await FileJsonSaver::LoadFromServerCoroutine(url, [&](const std::string& text) {
    json = text;
    got = true;
  });
  // A separate flag, since an empty text that did arrive is not the same as no answer.
  if (!got) co_return;
  // Server-given names become one safe file name inside the user's templates folder.
  const fs::path local(GetLocalTemplatesPath(engine::Paths::PersistentDataPath().string()));
  // The text is cached before the icon is requested, so it is kept on disk even when the icon
  // fails.
  if (cache) FileJsonSaver::SaveToFile(engine::Paths::SafeChildPath(local, cacheName).string(), json);
  auto request = engine::WebRequest::Get(iconUrl);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("No Icon for template " + name + ": " + request->Error());
    co_return;
  }
  engine::Texture2D* icon = DecodePicture(request->Bytes(), iconUrl);
  if (!icon) {
    engine::Log::Error("No Icon for template " + name);
    co_return;
  }
  if (cache) {
    const std::vector<std::uint8_t>& bytes = request->Bytes();
    engine::WriteFileAtomic(engine::Paths::SafeChildPath(local, name + ".png"),
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  SetTemplates(name, name, icon, json);
  // The mark must be set before OnAllTemplatesLoaded counts, or the last download would not
  // complete the list.
  loadedTemplates[name] = true;
  onLoadedServerListTemplates.Invoke();
  OnAllTemplatesLoaded();
}

void PlanTemplates::OnAllTemplatesLoaded() {
  // With three names listed, the third success makes 3 of 3 and raises the event. The marks stay
  // afterwards, so a later success with all marks true raises it again.
  const auto loaded = std::count_if(loadedTemplates.begin(), loadedTemplates.end(), [](const auto& e) { return e.second; });
  if (static_cast<std::size_t>(loaded) == loadedTemplates.size()) onAllLoadedTemplates.Invoke();
}

/* ONE TEMPLATE */

void PlanTemplates::LoadTemaplte(const std::string& file, Callback onTemplateLoaded) {
  const std::string path = FindTemplatePath(file);
  if (!path.empty()) {
    // A local file is read at once, so the callback runs before this method returns.
    LoadDatTemplateFromPC(path, nullptr);
    if (onTemplateLoaded) onTemplateLoaded();
    return;
  }
  // No failure callback is given, so DownloadOne calls onTemplateLoaded on failure too. For the
  // caller it means that the attempt has ended, not that a text is there.
  LoadDatTemplateFromServer(file, std::move(onTemplateLoaded), {});
}

std::string PlanTemplates::FindTemplatePath(const std::string& templateName) const {
  // Bundled templates are searched before the user's folder, and the first file found is used.
  for (const fs::path& root : {engine::Paths::StreamingAssetsPath(), engine::Paths::PersistentDataPath()}) {
    const fs::path folder(GetLocalTemplatesPath(root.string()));
    // The empty extension serves names that already carry one. For "room" the order is "room",
    // "room.dat", "room.qzx".
    for (const char* ext : {"", FileJsonSaver::BIN_FILE_EXT, FileJsonSaver::BIN_FILE_EXT_EXTERNAL}) {
      const fs::path candidate = engine::Paths::SafeChildPath(folder, templateName + ext);
      std::error_code error;
      if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
  }
  return {};
}

void PlanTemplates::LoadDatTemplateFromServer(const std::string& templateName, Callback onTemplateLoaded,
                                              Callback onTemplateNotLoaded) {
  PlayersPrefsJSONSaver& plans = PlanManager::PlanSaver();
  // A saved plan of that name is preferred to the server, and in this branch onTemplateNotLoaded
  // is not used.
  if (plans.HaveProjectWithName(templateName)) {
    engine::Handle<PlanTemplates> self(this);
    plans.GetTemplateDataJSON(templateName, [self, templateName, onTemplateLoaded](const std::string& json) {
      if (!self.Exists()) return;
      self->SetTemplates(templateName, templateName, nullptr, json);
      if (onTemplateLoaded) onTemplateLoaded();
    });
    return;
  }
  // The address is worked out on first use, in case no catalog load has set it yet.
  if (serverTemplatesPath.empty()) InitPath();
  StartTask(DownloadOne(templateName, std::move(onTemplateLoaded), std::move(onTemplateNotLoaded)));
}

engine::Task PlanTemplates::DownloadOne(std::string templateName, Callback onTemplateLoaded, Callback onTemplateNotLoaded) {
  std::string json;
  bool got = false;
  co_await FileJsonSaver::LoadFromServerCoroutine(serverTemplatesPath + engine::PercentEncode(templateName),
                                                  [&](const std::string& text) {
                                                    json = text;
                                                    got = true;
                                                  });
  if (!got) {
    // A failure goes to its own callback if there is one, otherwise to onTemplateLoaded, so a
    // caller that gave only the latter still learns that the download has ended.
    if (onTemplateNotLoaded)
      onTemplateNotLoaded();
    else if (onTemplateLoaded)
      onTemplateLoaded();
    co_return;
  }
  // The icon's address drops the extension: "room.dat" looks for "room.png".
  const std::string iconAddress = serverTemplatesPath + engine::PercentEncode(Stem(templateName)) + ".png";
  auto request = engine::WebRequest::Get(iconAddress);
  co_await request->SendWebRequest();
  engine::Texture2D* icon = request->HasError() ? nullptr : DecodePicture(request->Bytes(), iconAddress);
  if (!icon) engine::Log::Error("No Icon for template");
  // The full requested name, extension included, is the key, so GetTemplate has to be asked for
  // "room.dat" and not "room". A missing icon is logged but does not stop the template from being
  // added, unlike in DownloadListEntry.
  SetTemplates(templateName, templateName, icon, json);
  if (onTemplateLoaded) onTemplateLoaded();
}

std::string PlanTemplates::FindIconPath(const std::vector<std::string>& fileNames, const std::string& file) {
  for (const std::string& name : fileNames) {
    const fs::path path(name);
    const std::string ext = path.extension().string();
    // `file` is a name without extension. The comparison is exact, so "room.PNG" is not taken for
    // an icon, and the first match in the list wins.
    if ((ext == ".jpg" || ext == ".png") && path.stem().string() == file) return name;
  }
  return {};
}

engine::Texture2D* PlanTemplates::FindIconForFile(const std::vector<std::string>& fileNames, const std::string& file) {
  const std::string path = FindIconPath(fileNames, file);
  engine::Texture2D* icon = path.empty() ? nullptr : ReadPicture(path);
  if (!icon) engine::Log::Error("No Icon for template");
  return icon;
}

std::string PlanTemplates::GetNameWhioutPlatform(const std::string& name) {
  return UtilsUrls::RemovePattern(name, "_" + UtilsUrls::GetPlatformName());
}

/* THE PAGE ADDRESS */

void PlanTemplates::LoadJsonTemplateFromWeb(const std::string& name, Callback onTemplateLoaded,
                                            Callback onTemplateNotLoaded) {
  // Stored before anything else because SetCurrentTemplateJson calls it, even on the early return
  // below. A second request replaces the callback of the first.
  onJsonWebTemplateLoaded = std::move(onTemplateLoaded);
  if (const std::string json = GetTemplate(name); !json.empty()) {
    SetCurrentTemplateJson(name, json);
    return;
  }
  InitPath();
  engine::Handle<PlanTemplates> self(this);
  // A name with an extension is requested exactly as it is, with no second attempt.
  if (fs::path(name).has_extension()) {
    LoadDatTemplateFromServer(
        name,
        [self, name] {
          if (self.Exists()) self->SetCurrentTemplateJson(name, self->GetTemplate(name));
        },
        std::move(onTemplateNotLoaded));
    return;
  }
  // A bare name: the ".dat" file first, then the ".qzx" one; the first found is the template.
  const std::string dat = name + FileJsonSaver::BIN_FILE_EXT, qzx = name + FileJsonSaver::BIN_FILE_EXT_EXTERNAL;
  // The second callback is what makes the fallback work: DownloadOne reports a failure there, and
  // only then is the ".qzx" file requested. The caller's onTemplateNotLoaded is passed on to that
  // second attempt, so it is not called after the first.
  LoadDatTemplateFromServer(
      dat,
      [self, dat] {
        if (self.Exists()) self->SetCurrentTemplateJson(dat, self->GetTemplate(dat));
      },
      [self, qzx, onTemplateNotLoaded] {
        if (!self.Exists()) return;
        self->LoadDatTemplateFromServer(
            qzx,
            [self, qzx] {
              if (self.Exists()) self->SetCurrentTemplateJson(qzx, self->GetTemplate(qzx));
            },
            onTemplateNotLoaded);
      });
}

void PlanTemplates::SetCurrentTemplateJson(const std::string& fileName, const std::string& json) {
  // The current text and the list are updated before the callback runs, so the callback can read
  // either of them.
  CurrentJsonTemplate = json;
  SetTemplates(fileName, "", nullptr, json);
  if (onJsonWebTemplateLoaded) onJsonWebTemplateLoaded();
}

void PlanTemplates::LoadDatTempalteFromWeb(const std::string& name) {
  engine::Log::Info("[PlanTemplates] No hosting page to ask for the template " + name + FileJsonSaver::BIN_FILE_EXT +
                    " (loadTemplate)");
}

void PlanTemplates::LoadJsonConfigFromWeb() {
  engine::Log::Info("[PlanTemplates] No hosting page to ask for PlanTemplatesConfig (readJsonFile)");
}

void PlanTemplates::SetTemplateConfigFromJson(const std::string& fileName, const std::string& json) {
  if (json.empty()) return;
  // Local record types that map the config's JSON keys to fields: a `templates` array of entries
  // with name, path and json.
  struct Entry : engine::JsonRecord {
    std::string name, path, json;
    void Fields(engine::JsonFields& f) override {
      f("name", name);
      f("path", path);
      f("json", json);
    }
  };
  struct Config : engine::JsonRecord {
    std::vector<Entry> templates;
    void Fields(engine::JsonFields& f) override { f("templates", templates); }
  };
  Config config;
  // The text is parsed completely before the list is touched, so an unreadable config is logged
  // and leaves the templates as they were.
  try {
    engine::JsonUtility::FromJsonOverwrite(json, config);
  } catch (const std::exception& e) {
    engine::Log::Error("[PlanTemplates] " + fileName + " is unreadable: " + e.what());
    return;
  }
  // Entries without a name are skipped, as the name is the key in the list. A null icon leaves the
  // icon of a known template in place.
  for (const Entry& entry : config.templates)
    if (!entry.name.empty()) SetTemplates(entry.name, entry.path, nullptr, entry.json);
}

engine::Task PlanTemplates::DownloadTemplate() { co_await engine::NextFrame(); }

engine::Task PlanTemplates::DownloadTemplatesConfig() { co_await engine::NextFrame(); }

}  // namespace DuduverudIzeriv

/*
 * Keeps the list of cloud projects and carries out saving, opening, deleting, sharing and icon
 * loading through the cloud projects client. Requests run as tasks, and callbacks that touch
 * members hold a handle and test it first, since an answer may come after the component is gone;
 * results go out through events such as OnGetAll, OnOpened and OnSaved. Saving and sharing find a
 * project's id by its name in `projects`, so the list should be loaded before them. openedProject,
 * set by opening and by saving, decides whether a save may overwrite a listed project without
 * asking.
 */
#include "projects/RoomManagerNetController.h"

#include <algorithm>

#include "content/CatalogLoader.h"
#include "core/base/OnlineUtils.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "editor/IProjectTitle.h"
#include "engine/core/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "projects/RoomsListPanel.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/toolkit/SmallLoader.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

namespace {

// Replaces the first "{0}" only and does not search the inserted value, so a project name that
// itself contains "{0}" goes in as it is.
std::string Format(std::string text, const std::string& value) {
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// Gives -1 for anything but a hexadecimal digit; ProjectJsonConvertFromBytes tests for that before
// it computes a byte.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void ShowOneButtonAlert(const std::string& body, const std::string& title, const std::string& icon = "") {
  HideAlertCancelButton(engine::ui::DialogManager::ShowAlert(body, "OK", {}, title, icon));
}

}  // namespace

/* TRANSFER RECORD */

ProjectDataDto ProjectDataDto::From(const ProjectData& p) {
  // The format travels as text: ToString writes it here and ProjectDataTypeFactory::GetType reads
  // it back in ToProjectData.
  ProjectDataDto dto;
  dto.id = p.id;
  dto.data = p.data;
  dto.name = p.name;
  dto.format = ToString(p.format);
  dto.icon_data = p.icon;
  dto.is_public = p.isPublic;
  dto.is_template = p.isTemplate;
  dto.is_vr = p.isVR;
  dto.is_static = p.isStatic;
  dto.is_access_link = p.isAccessLink;
  dto.access_link = p.accessLink;
  return dto;
}

ProjectData ProjectDataDto::ToProjectData() const {
  ProjectData p;
  p.id = id;
  p.name = name;
  p.format = ProjectDataTypeFactory::GetType(format);
  p.icon = icon_data;
  p.isPublic = is_public;
  p.isTemplate = is_template;
  p.isVR = is_vr;
  p.isAccessLink = is_access_link;
  p.accessLink = access_link;
  return p;
}

std::string ProjectDataDto::ToJson() const {
  // ordered_json writes the keys in the order they are added here; the plain json type would sort
  // them.
  nlohmann::ordered_json j;
  j["id"] = id;
  j["data"] = data;
  j["name"] = name;
  j["format"] = format;
  j["icon_data"] = icon_data;
  j["is_public"] = is_public;
  j["is_template"] = is_template;
  j["is_vr"] = is_vr;
  j["is_static"] = is_static;
  j["is_access_link"] = is_access_link;
  j["access_link"] = access_link;
  // An indent of -1 gives a single line. The replace handler puts U+FFFD in place of invalid
  // UTF-8, where the default one would throw, so a badly encoded name does not stop a save.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/* LIFECYCLE */

RoomManagerNetController* RoomManagerNetController::Instance() {
  // Searches the current world at each call and caches nothing; null when there is no world or it
  // holds no such component.
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<RoomManagerNetController>(true) : nullptr;
}

void RoomManagerNetController::OnStart() {
  if (!authorizationController.Exists()) authorizationController = AuthorizationController::Instance();
  if (AuthorizationController* login = authorizationController.Get()) {
    // The authorization controller may outlive this component, so its callback goes through a
    // handle.
    engine::Handle<RoomManagerNetController> self(this);
    authorized_ = login->OnAuthorized.Subscribe([self](bool ok) {
      if (self.Exists()) self->GetProjects(ok);
    });
  }
  // These two events are this component's own and their subscriptions are reset in OnDestroy, so
  // capturing `this` directly is enough.
  save_ = OnSave.Subscribe([this](const std::string& n) { SavingSuccessRequest(n); });
  resave_ = OnResave.Subscribe([this] { ResavingSuccessRequest(); });
  // A saver assigned before the start is kept; the plan manager's one is the fallback.
  if (!plansSaver) plansSaver = &PlanManager::PlanSaver();
  plansSaver->SetNetController(this);
}

void RoomManagerNetController::OnDestroy() {
  // Clears the saver's pointer only while it still names this component; another controller may
  // have registered itself in the meantime.
  if (plansSaver && plansSaver->NetController() == this) plansSaver->SetNetController(nullptr);
  authorized_.Reset();
  save_.Reset();
  resave_.Reset();
}

ApiProjectsController* RoomManagerNetController::Api() const { return ApiProjectsController::Instance(); }

// Without a token, GetProjectsRequest sends nothing, while RequestProjectById turns to the
// template request.
std::string RoomManagerNetController::Token() { return UserDataController::GetJwtTokenOrEmpty(); }

std::string RoomManagerNetController::CompanyName() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader ? loader->CompanyName() : std::string();
}

bool RoomManagerNetController::IsAuthorizedToSaveProjects() const {
  // The lookup lets this work before OnStart has filled authorizationController as well.
  const AuthorizationController* login = authorizationController.Exists() ? authorizationController.Get()
                                                                           : AuthorizationController::Instance();
  return login && login->isAuthorized;
}

/* LIST */

void RoomManagerNetController::GetProjects(bool isGet) {
  if (isGet) {
    GetProjectsRequest();
    return;
  }
  // Without authorization the whole list goes, templates included, and listeners hear true at once
  // so that they can redraw.
  projects.clear();
  OnGetAll.Invoke(true);
}

// Drops entries with none of the three flags, the part that GetProjectsRequest loads anew. Flagged
// entries stay, so templates loaded separately survive a reload of the user's projects.
void RoomManagerNetController::RemoveSimpleEntries() {
  std::erase_if(projects, [](const ProjectData& p) { return !p.isStatic && !p.isTemplate && !p.isVR; });
}

// The counterpart for GetSimpleTemplateProjectsRequest; a template that is also static or VR
// stays.
void RoomManagerNetController::RemoveTemplateEntries() {
  std::erase_if(projects, [](const ProjectData& p) { return p.isTemplate && !p.isStatic && !p.isVR; });
}

bool RoomManagerNetController::GetProjectsRequest() {
  const float now = engine::Time::RealtimeSinceStartup();
  // lastTimeRequestProjects holds the end of the waiting time, not the moment of the last request.
  // With a time-out of 5 s and a request at 100 s, a call at 103 s sends nothing and announces the
  // present list, and one at 105 s asks the server again. A negative value means no waiting.
  if (lastTimeRequestProjects >= 0 && now < lastTimeRequestProjects) {
    OnGetAll.Invoke(true);
    return false;
  }
  ApiProjectsController* api = Api();
  const std::string token = Token();
  // Unlike the waiting case above, this returns without invoking OnGetAll.
  if (!api || token.empty()) return false;
  SmallLoader::Show();
  // Set when the request goes out, not when it is answered, so calls made while it is loading do
  // not send a second one.
  lastTimeRequestProjects = now + requestProjectsTimeOut;
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->LoadProjectsFromServer(
      token, ProjectTypeRequest::SIMPLE,
      [self](const std::vector<ProjectData>& list) {
        if (!self.Exists()) return;
        SmallLoader::Hide();
        // The old entries go only when the answer is here, so the list stays usable during
        // loading, and removing before appending prevents duplicates. With 3 simple projects and 2
        // templates listed, an answer of 4 projects leaves 6 entries.
        self->RemoveSimpleEntries();
        self->projects.insert(self->projects.end(), list.begin(), list.end());
        self->ProjectsRecived = true;
        self->OnGetAll.Invoke(true);
      },
      [self](const std::string& error) {
        if (!self.Exists()) return;
        SmallLoader::Hide();
        // Set on failure too: it tells that an answer came, not that it brought projects.
        self->ProjectsRecived = true;
        self->RemoveSimpleEntries();
        engine::Log::Error("OnGetProjectsError !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! " + error);
        self->OnGetAll.Invoke(false);
      }));
  return true;
}

void RoomManagerNetController::ForceGetProjectsRequest() {
  // Comes first so that the request is not held back by the waiting time.
  ResetProjectsRequestTimeout();
  GetProjectsRequest();
}

// Asks by company rather than by token, so it works for a guest, and it has no waiting time: each
// call that finds a client sends a request.
void RoomManagerNetController::GetSimpleTemplateProjectsRequest() {
  ApiProjectsController* api = Api();
  if (!api) return;
  SmallLoader::Show();
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->LoadTemplatesProjectsCompanyFromServer(
      CompanyName(),
      [self](const std::vector<ProjectData>& list) {
        if (!self.Exists()) return;
        SmallLoader::Hide();
        self->RemoveTemplateEntries();
        self->projects.insert(self->projects.end(), list.begin(), list.end());
        self->ProjectsRecived = true;
        self->OnGetSimpleTemplateProjects.Invoke(true);
      },
      [self](const std::string& error) {
        if (!self.Exists()) return;
        SmallLoader::Hide();
        engine::Log::Error("Get simple templates error ::" + error);
        self->ProjectsRecived = true;
        self->RemoveTemplateEntries();
        self->OnGetSimpleTemplateProjects.Invoke(false);
      }));
}

// Returns copies, which stay valid when a later answer rewrites `projects`. Static and VR projects
// count here unless they are templates.
std::vector<ProjectData> RoomManagerNetController::MyProjects() const {
  std::vector<ProjectData> out;
  for (const ProjectData& p : projects)
    if (!p.isTemplate) out.push_back(p);
  return out;
}

std::vector<ProjectData> RoomManagerNetController::SimpleTemplateProjects() const {
  std::vector<ProjectData> out;
  for (const ProjectData& p : projects)
    if (p.isTemplate) out.push_back(p);
  return out;
}

std::vector<std::string> RoomManagerNetController::ProjectsNames() const {
  std::vector<std::string> out;
  for (const ProjectData& p : projects) out.push_back(p.name);
  return out;
}

// Templates count as well, so a name used by a template is reported as present.
bool RoomManagerNetController::HaveProject(const std::string& projectName) const {
  return std::any_of(projects.begin(), projects.end(), [&](const ProjectData& p) { return p.name == projectName; });
}

/* SAVE */

CloudSaveResult RoomManagerNetController::SavingRequest(const std::string& json, const std::string& iconText,
                                                        const std::string& projectName, bool isAutosave) {
  // Sorts a save by its name. A name not in the list posts a new project, the opened project's own
  // name overwrites it, and the name of another listed project leads to a question, or to a
  // refusal for an autosave. While that question is open, further saves are ignored, so json_data,
  // name and icon still belong to it when the user answers.
  if (dialog_.Exists() && dialogEnabled_ && dialog_->IsOpen()) return CloudSaveResult::Ignored;
  json_data = json;
  name = projectName;
  icon = iconText;
  // Starts from a default record, so a new project does not go out with the id of the one saved
  // before it.
  currentProject = ProjectData();
  const auto found =
      std::find_if(projects.begin(), projects.end(), [&](const ProjectData& p) { return p.name == projectName; });
  if (found == projects.end()) {
    SavingSuccessRequest("");
    return CloudSaveResult::Started;
  }
  // With "Дом" opened, saving as "Дом" goes straight over its entry, while saving as "Офис", also
  // in the list, goes on to the question below. The empty test keeps this branch closed until a
  // project was opened or saved.
  if (!openedProject.name.empty() && openedProject.name == found->name) {
    currentProject = *found;
    currentIsAutosave = isAutosave;
    SavingSuccessRequest(projectName);
    return CloudSaveResult::Started;
  }
  if (IProjectTitle* title = Provider<IProjectTitle>::Get()) title->ResetName();
  engine::Log::Error("открытый проект записан под другим именем");
  if (isAutosave) {
    // Nothing goes over the other cloud project; the caller keeps the copy in the settings store.
    engine::ui::DialogManager::ShowToast(
        Format("Автосохранение проекта невозможно. Проект с именем {0} уже существует. Проект сохранен локально.",
               projectName),
        engine::ui::kToastLongSeconds);
    return CloudSaveResult::Refused;
  }
  // Holds the entry that the user may agree to overwrite; if the name is kept in the prompt,
  // SavingSuccessRequest takes the id from here.
  currentProject = *found;
  if (dialog_.Exists() && dialog_->IsOpen()) return CloudSaveResult::Started;
  engine::Handle<RoomManagerNetController> self(this);
  const std::string pendingJson = json, pendingIcon = iconText;
  dialog_ = engine::ui::DialogManager::ShowPrompt(
      Format("Проект именем {0} уже существует! Смените имя проекта или проект перезапишется!", projectName),
      projectName, "Имя проекта", "Сохранить",
      [self, pendingJson, pendingIcon, isAutosave](const std::string& entered) {
        if (self.Exists()) self->ConfirmSavingRequest(pendingJson, pendingIcon, entered, isAutosave);
      },
      "Отмена", [] {});
  dialogEnabled_ = true;
  // Here Started means only that the question was asked. The upload begins after the user
  // confirms, and "Отмена" sends nothing.
  return CloudSaveResult::Started;
}

void RoomManagerNetController::ConfirmSavingRequest(const std::string& json, const std::string& iconText,
                                                    const std::string& enteredName, bool isAutosave) {
  // Keeping the name is the consent to overwrite. OnSave reaches SavingSuccessRequest through the
  // subscription made in OnStart, and the members still hold the save that opened the prompt.
  if (enteredName == name) {
    OnSave.Invoke(enteredName);
    return;
  }
  // Lets the nested SavingRequest pass its first test even if the prompt still counts as open
  // during this callback. The new name is then sorted from the beginning, so it may be free,
  // opened or taken.
  dialogEnabled_ = false;
  SavingRequest(json, iconText, enteredName, isAutosave);
}

void RoomManagerNetController::SavingSuccessRequest(const std::string& projectName) {
  // Builds the record from json_data, icon, name and currentProject, which SavingRequest fills
  // beforehand, and posts it.
  if (projectName.empty() && currentProject.name.empty() && name.empty()) {
    engine::Log::Error("Saving project with empty name");
    return;
  }
  // A given name wins and an empty one falls back to `name`. SavingRequest passes "" for a new
  // project, whose blank currentProject gets its name here; for an overwrite the names already
  // agree and nothing changes.
  if (!projectName.empty() && projectName != currentProject.name)
    currentProject.name = projectName;
  else if (projectName.empty())
    currentProject.name = name;
  if (CatalogLoader::Instance()) currentProject.companyName = CompanyName();
  savingData = ProjectData::CopyOf(&currentProject);
  savingData.data = json_data;
  savingData.icon = icon;
  json_ = ProjectDataDto::From(savingData).ToJson();
  ApiProjectsController* api = Api();
  // Set before the answer, so a save that follows during the upload already compares its name with
  // this project.
  openedProject = savingData;
  // Copies for the failure path: a later save may have replaced the members by the time the answer
  // comes, and OnDontSaved has to report the project that failed.
  const std::string pendingName = name, pendingJson = json_data, pendingIcon = icon;
  engine::Handle<RoomManagerNetController> self(this);
  auto failed = [self, pendingName, pendingJson, pendingIcon](const std::string& error) {
    // The component may be gone by now; the alert is shown regardless, and only the counter and
    // the event depend on it.
    if (self.Exists() && self->uploads_ > 0) --self->uploads_;
    engine::Log::Error(error);
    ShowOneButtonAlert("Ошибка сохранения проекта на сервере: " + error + " Проект сохранен локально!",
                       "Проект сохранен локально!");
    SmallLoader::Hide();
    if (self.Exists()) self->OnDontSaved.Invoke(pendingName, pendingJson, pendingIcon);
  };
  ++uploads_;  // answered by either callback (`failed` too when there is no client)
  if (!api) {
    failed("no cloud projects client");
    return;
  }
  SmallLoader::Show();
  StartTask(api->PostProject(
      Token(), savingData,
      [self](const ProjectData& saved) {
        if (!self.Exists()) return;
        if (self->uploads_ > 0) --self->uploads_;
        SmallLoader::Hide();
        self->isSaved = true;
        // The list knows the saved project at once, so a second save overwrites it by its id
        // instead of posting a new project before the next list answer.
        const std::string savedName = saved.name.empty() ? self->savingData.name : saved.name;
        // An id of 0 is taken as no id in the answer, so the list is left as it is.
        if (saved.id != 0) {
          self->openedProject.id = saved.id;
          // A template of the same name is no match; the saved project then gets an entry of its
          // own beside it.
          auto entry = std::find_if(self->projects.begin(), self->projects.end(),
                                    [&](const ProjectData& p) { return p.name == savedName && !p.isTemplate; });
          ProjectData listed = self->savingData;
          listed.id = saved.id;
          listed.name = savedName;
          // The new list entry carries no project text; RequestProjectById loads that when the
          // project is opened.
          listed.data.clear();
          if (entry == self->projects.end())
            self->projects.push_back(listed);
          else
            entry->id = saved.id;
        }
        engine::ui::DialogManager::ShowToast(Format("Проект {0} сохранен в облаке", savedName));
        self->OnSaved.Invoke(true);
        // After an autosave the list is not requested again, and the entry updated above stands in
        // for the server's answer.
        if (!self->currentIsAutosave) self->GetProjectsRequest();
      },
      failed));
}

/* OPEN */

bool RoomManagerNetController::GetProjectRequest(const std::string& projectName) {
  // Templates are passed over, so one with the same name cannot be opened in place of the user's
  // project. False tells the caller that no request was sent.
  const auto found = std::find_if(projects.begin(), projects.end(),
                                  [&](const ProjectData& p) { return !p.isTemplate && p.name == projectName; });
  if (found == projects.end()) {
    // Not a fault: the local store reads its own copy next.
    engine::Log::Info("Project not found " + projectName);
    return false;
  }
  RequestProjectById(found->id, true);
  return true;
}

bool RoomManagerNetController::GetTemplateProjectRequest(const std::string& projectName) {
  // The same lookup among templates only, so a user's project of that name is passed over.
  const auto found = std::find_if(projects.begin(), projects.end(),
                                  [&](const ProjectData& p) { return p.isTemplate && p.name == projectName; });
  if (found == projects.end()) {
    engine::Log::Info("Project not found " + projectName);
    return false;
  }
  RequestProjectById(found->id, true);
  return true;
}

// Takes the id as given, so the project need not be in the list, and does not show the loader.
void RoomManagerNetController::GetProjectFromId(std::int64_t id) { RequestProjectById(static_cast<int>(id), false); }

void RoomManagerNetController::RequestProjectById(int id, bool showLoader) {
  numberOfProject = id;
  ApiProjectsController* api = Api();
  if (!api) {
    OpenError("no cloud projects client");
    return;
  }
  if (showLoader) SmallLoader::Show();
  engine::Handle<RoomManagerNetController> self(this);
  auto ok = [self](const ProjectData& project) {
    if (self.Exists()) self->GetProjectResultHandler(project);
  };
  auto error = [self](const std::string& text) {
    if (self.Exists()) self->OpenError(text);
  };
  const std::string token = Token();
  // With a token the project is requested as the user's; without one the template request is used.
  // Both end in the same two handlers, so the rest of the opening does not depend on the way
  // taken.
  if (!token.empty())
    StartTask(api->LoadProjectFromServer(token, std::to_string(id), ok, error));
  else
    StartTask(api->LoadTemplateProjectFromServer(std::to_string(id), ok, error));
}

void RoomManagerNetController::GetProjectResultHandler(const ProjectData& project) {
  SmallLoader::Hide();
  // The state and the title are set before OnOpened runs, so its listeners already find the new
  // project here. From now on a save under this name overwrites without a question.
  openedProject = project;
  currentProject = project;
  json_ = project.data;
  if (IProjectTitle* title = Provider<IProjectTitle>::Get()) title->SetName(project.name, true);
  OnOpened.Invoke(project.data);
}

// The common end of a failed opening. OnOpened is not invoked and openedProject is left alone, so
// the project opened before remains the current one.
void RoomManagerNetController::OpenError(const std::string& error) {
  engine::Log::Error(error);
  SmallLoader::Hide();
  engine::Log::Error("проект не открыт!!!");
  ShowOneButtonAlert("Проект не найден", "Ошибка открытия проекта");
}

// Returns true on both paths; the outcome comes through OnOpened or OnShareError, and the latter
// runs before the return when there is no client.
bool RoomManagerNetController::GetShareProjectRequest(const std::string& link) {
  ApiProjectsController* api = Api();
  if (!api) {
    OnShareError.Invoke();
    return true;
  }
  SmallLoader::Show();
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->LoadProjectByReference(
      link,
      [self](const ProjectData& project) {
        if (self.Exists()) self->GetProjectResultHandler(project);
      },
      [self](const std::string&) {
        SmallLoader::Hide();
        if (self.Exists()) self->OnShareError.Invoke();
      }));
  return true;
}

void RoomManagerNetController::GetProjectByRenderId(const std::string& renderId) {
  GetProjectFrom(HttpConfigController::RenderProjectUrl(renderId));
}

void RoomManagerNetController::GetProjectByPanoramaId(const std::string& panoramaId) {
  GetProjectFrom(HttpConfigController::PanoramaProjectUrl(panoramaId));
}

// Common path for render and panorama links: it parses the answer, unpacks the project text and
// passes the result to GetProjectResultHandler, as for a project opened by id.
void RoomManagerNetController::GetProjectFrom(const std::string& url) {
  engine::Handle<RoomManagerNetController> self(this);
  auto ok = [self](const HttpResponse& response) {
    if (!self.Exists()) return;
    SmallLoader::Hide();
    ProjectData project;
    // An answer that cannot be parsed throws; it is turned into the ordinary opening error so that
    // the exception does not leave the callback.
    try {
      project = ProjectDataResponse::ToProjetData(response.text);
    } catch (const std::exception& e) {
      self->OpenError(e.what());
      return;
    }
    const std::optional<std::string> json = ProjectJsonConvertFromBytes(project.data);
    if (!json) {
      self->OpenError("the project text of the answer cannot be read");
      return;
    }
    // From here on the record holds plain JSON instead of the packed bytes, and the format is
    // changed to match.
    project.data = *json;
    project.format = ProjectDataType::json;
    self->GetProjectResultHandler(project);
  };
  auto error = [self](const HttpResponse& response) {
    if (self.Exists()) self->OpenError(response.error);
  };
  StartTask(Http::Get(url, {}, ok, error));
}

std::optional<std::string> RoomManagerNetController::ProjectJsonConvertFromBytes(const std::string& text) {
  // Reads bytes written as two hexadecimal digits with dashes between them, then unpacks them as
  // gzip: "1F-8B" gives 31 and 139. Both a malformed byte and a failed unpacking are logged and
  // give nullopt.
  try {
    std::vector<std::uint8_t> bytes;
    // A byte takes three characters with its dash, the last one two: for the 5 characters of
    // "1F-8B", 5 / 3 + 1 = 2.
    bytes.reserve(text.size() / 3 + 1);
    std::size_t start = 0;
    // With <= an empty last part is examined too, so an empty text or a trailing dash, as in
    // "1F-", is rejected below. After the last part start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
      std::size_t end = text.find('-', start);
      if (end == std::string::npos) end = text.size();
      const std::string_view part(text.data() + start, end - start);
      if (part.size() != 2 || HexDigit(part[0]) < 0 || HexDigit(part[1]) < 0)
        throw std::runtime_error("not a hexadecimal byte: \"" + std::string(part.substr(0, 8)) + "\"");
      bytes.push_back(static_cast<std::uint8_t>(HexDigit(part[0]) * 16 + HexDigit(part[1])));
      start = end + 1;
    }
    return Network::OnlineUtils::StrFromGzipArray(std::span<const std::uint8_t>(bytes));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ProjectJsonConvertFromBytes: ") + e.what());
    return std::nullopt;
  }
}

/* DELETE */

bool RoomManagerNetController::DeleteProjectRequest(const std::string& projectName,
                                                    std::function<void(bool deleted)> onAnswer) {
  // Remembers the entry for OnDeleteSuccess, because the answer comes later; it stays empty when
  // the name is not in the list, and the request is sent all the same.
  currentDeletedProject.reset();
  const auto found =
      std::find_if(projects.begin(), projects.end(), [&](const ProjectData& p) { return p.name == projectName; });
  if (found != projects.end()) currentDeletedProject = *found;
  ApiProjectsController* api = Api();
  if (!api) {
    engine::ui::DialogManager::ShowToast("Не удалось удалить проект");
    if (onAnswer) onAnswer(false);
    return true;
  }
  SmallLoader::Show();
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->DeleteProjectOnServer(
      Token(), projectName,
      [self, onAnswer](const std::string&) {
        // The server has deleted the project even if this component no longer exists, so the
        // caller still hears true.
        if (self.Exists())
          self->OnDeleteSuccess(onAnswer);
        else if (onAnswer)
          onAnswer(true);
      },
      [onAnswer](const std::string& error) {
        SmallLoader::Hide();
        engine::Log::Error("delete project: " + error);
        engine::ui::DialogManager::ShowToast("Не удалось удалить проект");
        if (onAnswer) onAnswer(false);
      }));
  // True does not mean that the project is deleted; the result comes through onAnswer.
  return true;
}

void RoomManagerNetController::OnDeleteSuccess(std::function<void(bool)> onAnswer) {
  SmallLoader::Hide();
  engine::ui::DialogManager::ShowToast("Проект удален");
  if (RoomsListPanel* browser = RoomsListPanel::Instance()) {
    if (currentDeletedProject) {
      const std::string deleted = currentDeletedProject->name;
      const int id = currentDeletedProject->id;
      // Compares the id as well, so another entry with the same name but a different id stays in
      // the list.
      std::erase_if(projects, [&](const ProjectData& p) { return p.name == deleted && p.id == id; });
      browser->RemoveProject(deleted);
    } else {
      engine::Handle<RoomsListPanel> list(browser);
      // A subscription for one call: the callback shares ownership of its own subscription, which
      // keeps it going after this method returns, and resets it after the first answer.
      auto once = std::make_shared<engine::Subscription>();
      *once = OnGetAll.Subscribe([list, once](bool ok) {
        if (list.Exists()) list->ShowAllRooms(ok);
        once->Reset();
      });
      // The subscription above has to exist by now, since GetProjectsRequest can invoke OnGetAll
      // before it returns. The reset comes first so that the list is loaded anew and not just
      // announced with the deleted project still in it.
      ResetProjectsRequestTimeout();
      GetProjectsRequest();
    }
  } else if (currentDeletedProject) {
    const std::string deleted = currentDeletedProject->name;
    std::erase_if(projects, [&](const ProjectData& p) { return p.name == deleted; });
  }
  currentDeletedProject.reset();
  if (onAnswer) onAnswer(true);
}

/* SHARE */

void RoomManagerNetController::ShareRequest(bool isShared) {
  const auto found = std::find_if(projects.begin(), projects.end(),
                                  [&](const ProjectData& p) { return p.name == openedProject.name; });
  // The server is asked by id and the id comes from the list, so a project that is not listed gets
  // an alert instead of a request.
  if (openedProject.name.empty() || found == projects.end()) {
    engine::ui::DialogManager::ShowAlert("Сохраниете проект прежде, чем открывать к нему доступ", "OK", {},
                                         "Проект не сохранен", engine::ui::kIconPanTool);
    return;
  }
  currentProject = *found;
  ApiProjectsController* api = Api();
  if (!api) {
    OnShareFailure("no cloud projects client");
    return;
  }
  SmallLoader::Show();
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->SetProjectShareStatus(
      Token(), std::to_string(found->id), isShared,
      [self](const std::string& reply) {
        if (self.Exists()) self->OnShareSuccess(reply);
      },
      [self](const std::string& error) {
        if (self.Exists()) self->OnShareFailure(error);
      }));
}

void RoomManagerNetController::OnShareSuccess(std::string reply) {
  // The reply is either the link or a notice containing "killed", possibly in quotes. The quotes
  // are stripped first: "\"abc\"" becomes abc and is stored as the link.
  SmallLoader::Hide();
  while (!reply.empty() && reply.front() == '"') reply.erase(reply.begin());
  while (!reply.empty() && reply.back() == '"') reply.pop_back();
  if (reply.find("killed") != std::string::npos) {
    openedProject.accessLink.clear();
    openedProject.isAccessLink = false;
  } else {
    openedProject.accessLink = reply;
    openedProject.isAccessLink = true;
  }
  // Carries the new state over to the list entries, which currentProject is copied from at the
  // next save; otherwise the old link would come back with it.
  for (ProjectData& p : projects)
    if (p.name == openedProject.name) {
      p.accessLink = openedProject.accessLink;
      p.isAccessLink = openedProject.isAccessLink;
    }
  OnGetLink.Invoke(reply);
}

void RoomManagerNetController::OnShareFailure(const std::string& error) {
  SmallLoader::Hide();
  engine::Log::Error("SHARE ERROR " + error);
  OnShareError.Invoke();
}

/* ICONS */

void RoomManagerNetController::GetIconByProjectId(int id, IconBytes onSuccess, TextCallback onError) {
  // Needs only the id, not the list. Without a client, onError runs before this returns.
  ApiProjectsController* api = Api();
  if (!api) {
    if (onError) onError("no cloud projects client");
    return;
  }
  StartTask(api->LoadIconByProjectId(std::to_string(id), Token(), std::move(onSuccess), std::move(onError)));
}

bool RoomManagerNetController::GetIconRequest(const std::string& projectName, RoomItem* item) {
  const auto found =
      std::find_if(projects.begin(), projects.end(), [&](const ProjectData& p) { return p.name == projectName; });
  ApiProjectsController* api = Api();
  if (found == projects.end() || !api) {
    engine::Log::Info("нет проекта для данной иконки");
    return false;
  }
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->LoadProjectIcon(
      std::to_string(found->id), Token(), item,
      [self, tile = engine::Handle<RoomItem>(item), id = found->id](const std::string& text, RoomItem*) {
        // The tile and this component can vanish independently while the icon loads, so both are
        // tested.
        if (!self.Exists() || !tile.Exists()) return;
        const std::string shown = tile->GetName();
        for (ProjectData& p : self->projects)
          if (p.name == shown) {
            p.icon = text;
            break;
          }
        const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(text);
        engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
        // The test of `bytes` has to stand first: it keeps text that is not Base64 from being
        // dereferenced.
        if (!bytes || !texture->LoadImage(*bytes, false, "the icon of the cloud project " + std::to_string(id))) {
          // No tile has received the texture yet, so it is destroyed here; on success SetIcon
          // hands it to the tile.
          engine::Object::DestroyImmediate(texture);
          engine::Log::Error("Иконка не загружена");
          return;
        }
        tile->SetIcon(texture);
      },
      [](const std::string& error) { engine::Log::Error("Иконка не загружена " + error); }));
  return true;
}

/* PUBLIC PAGES */

void RoomManagerNetController::GetPublicProjectsPage(int page, int perPage,
                                                     std::function<void(const std::vector<ProjectData>&)> onSuccess,
                                                     std::function<void(const HttpResponse&)> onError) {
  ApiProjectsController* api = Api();
  if (!api) return;
  engine::Handle<RoomManagerNetController> self(this);
  StartTask(api->GetPublicProjects(
      page, perPage, Token(),
      [self, page, onSuccess](const std::vector<ProjectData>& list) {
        // The page is remembered only while this component exists, but onSuccess gets the list
        // either way.
        if (self.Exists()) {
          self->PublicProjects = list;
          self->PublicProjectsPage = page;
        }
        if (onSuccess) onSuccess(list);
      },
      [onError](const HttpResponse& response) {
        if (onError) onError(response);
      }));
}

void RoomManagerNetController::GetPublicProjectPagesCount(int perPage, std::function<void(int)> onSuccess,
                                                          std::function<void(const HttpResponse&)> onError) {
  ApiProjectsController* api = Api();
  if (!api) return;
  StartTask(api->GetPublicPagesCount(
      Token(), perPage,
      [onSuccess, onError](const HttpResponse& response) {
        // stoi throws for text without a leading number and for one too large for int; both end in
        // onError. The reply "12" gives 12 pages, while an empty reply is an error.
        try {
          std::size_t used = 0;
          const int pages = std::stoi(response.text, &used);
          if (onSuccess) onSuccess(pages);
        } catch (const std::exception&) {
          // The response is const, so the error text goes into a copy, with at most 32 bytes of
          // the reply so that a long page does not fill the message.
          HttpResponse bad = response;
          bad.error = "not a number of pages: " + response.text.substr(0, 32);
          if (onError) onError(bad);
        }
      },
      [onError](const HttpResponse& response) {
        if (onError) onError(response);
      }));
}

}  // namespace DuduverudIzeriv

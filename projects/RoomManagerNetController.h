#pragma once
// RoomManagerNetController: the client of the user's cloud projects (through ApiProjectsController):
// the list of the user's simple projects and the company's simple templates (one merged list, asked
// at most every 5 seconds), saving the open plan with the name-conflict prompt, opening by name,
// id, share reference, render or panorama, deleting, sharing, icons and public pages. The plans'
// settings-store saver holds it as its network saver (INetSaver). All work is frame-driven tasks
// on this component; several may be outstanding, the list is replaced only by complete answers.
// Lifecycle: OnStart (REST client, login event, own save events, plans' store), OnDestroy.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/ApiProjectsController.h"
#include "net/AuthorizationController.h"
#include "net/HttpUtils.h"
#include "projects/RoomItem.h"
#include "scene/store/INetSaver.h"

namespace engine::ui {
class DialogPrompt;
}

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver;

// The client's transfer record of one project, fields in their wire order.
struct ProjectDataDto {
  int id = 0;
  std::string data;
  std::string name;
  std::string format = "json";  // the name of the ProjectDataType value
  std::string icon_data;
  bool is_public = false, is_template = false, is_vr = false, is_static = false, is_access_link = false;
  std::string access_link;

  // One queued icon request (the queued icon form does nothing).
  struct ProjectIconQueueItem {
    int id = 0;
    std::function<void(const std::vector<std::uint8_t>&)> OnSuccess;
    std::function<void(const std::string&)> OnError;
    RoomItem* roomItem = nullptr;
  };

  static ProjectDataDto From(const ProjectData& project);
  // Every field but the project text and isStatic.
  ProjectData ToProjectData() const;
  // The fields as a JSON object in their declared order.
  std::string ToJson() const;
};

// An older record of a server project; nothing here reads or writes it.
struct SavingData {
  std::string json_data, name, id, parent_id, icon, last_modified_date, user_id;
  std::int32_t access = 0;
  std::int32_t type = 1;
};

class RoomManagerNetController : public engine::Component, public INetSaver {
 public:
  using IconBytes = std::function<void(const std::vector<std::uint8_t>&)>;
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr float requestProjectsTimeOut = 5;  // seconds between two list requests
  static constexpr int defaultPublicProjectsPerPage = 10;

  engine::Handle<AuthorizationController> authorizationController;
  // The plans' settings-store saver to bind to; the plan manager's when not set.
  PlayersPrefsJSONSaver* plansSaver = nullptr;

  std::vector<ProjectData> projects;
  ProjectData openedProject;
  ProjectData currentProject;
  ProjectData savingData;
  std::optional<ProjectData> currentDeletedProject;
  std::string json_data, name, icon;
  bool currentIsAutosave = false;
  bool isSaved = false;
  float lastTimeRequestProjects = -1;  // real seconds since start; before it the cache answers
  bool ProjectsRecived = false;        // a list answer (success or error) has arrived
  std::vector<ProjectData> PublicProjects;
  int PublicProjectsPage = 1;
  int numberOfProject = 0;

  engine::Event<bool> OnGetAll;
  engine::Event<bool> OnGetSimpleTemplateProjects;
  engine::Event<bool> OnSaved;
  engine::Event<std::string> OnGetLink;
  engine::Event<> OnShareError;
  engine::Event<const std::string&> OnSave;
  engine::Event<> OnResave;
  engine::Event<const std::vector<ProjectData>&> OnPublicProjectsLoadSuccess;
  engine::Event<const HttpResponse&> OnPublicProjectsLoadError;
  std::function<void(const std::vector<ProjectData>&)> PublicProjectLoadSuccess = [](const std::vector<ProjectData>&) {};
  std::function<void(const HttpResponse&)> PublicProjectLoadError = [](const HttpResponse&) {};

  // The first client in the world, or null.
  static RoomManagerNetController* Instance();

  // After a save: the transfer record of the saved project as JSON; after an open: the project.
  const std::string& Json() const { return json_; }
  engine::ui::DialogPrompt* Dialog() const { return dialog_.Get(); }

  /* LIST */
  void GetProjects(bool isGet);
  bool GetProjectsRequest();
  void ForceGetProjectsRequest();
  void ResetProjectsRequestTimeout() { lastTimeRequestProjects = -1; }
  void ClearProjects() { projects.clear(); }
  void GetSimpleTemplateProjectsRequest();
  std::vector<ProjectData> MyProjects() const;
  std::vector<ProjectData> SimpleTemplateProjects() const;
  std::vector<std::string> ProjectsNames() const;
  bool HaveProjects() const { return !projects.empty(); }

  /* INetSaver */
  bool IsAuthorizedToSaveProjects() const override;
  CloudSaveResult SavingRequest(const std::string& json, const std::string& icon, const std::string& name,
                                bool isAutosave) override;
  bool DeleteProjectRequest(const std::string& name, std::function<void(bool deleted)> onAnswer) override;
  bool GetProjectRequest(const std::string& name) override;
  bool GetTemplateProjectRequest(const std::string& name) override;
  bool GetShareProjectRequest(const std::string& link) override;
  void GetProjectFromId(std::int64_t id) override;
  void GetProjectByRenderId(const std::string& renderId) override;
  void GetProjectByPanoramaId(const std::string& panoramaId) override;
  bool HaveProject(const std::string& name) const override;
  void ResetOpenedProject() override { openedProject = ProjectData(); }
  bool IsUploading() const override { return uploads_ > 0; }

  /* SAVE */
  void ConfirmSavingRequest(const std::string& json, const std::string& icon, const std::string& name, bool isAutosave);
  void SavingSuccessRequest(const std::string& name);
  void ResavingSuccessRequest() { SavingSuccessRequest(""); }
  void OnErrorSaveProject(const std::string& name, const std::string& json, const std::string& icon) {
    OnDontSaved.Invoke(name, json, icon);
  }

  // The render service's hexadecimal text ("1F-8B-08-…") read as the project file's two inner
  // layers; none (logged) when it cannot be read.
  static std::optional<std::string> ProjectJsonConvertFromBytes(const std::string& text);

  /* SHARE, ICONS, PUBLIC PAGES */
  void ShareRequest(bool isShared);
  void GetIconByProjectId(int id, IconBytes onSuccess, TextCallback onError);
  void GetIconByProjectIdQueue(const ProjectDataDto::ProjectIconQueueItem& item) { (void)item; }
  virtual bool GetIconRequest(const std::string& name, RoomItem* item);
  void GetPublicProjectsPage(int page, int perPage, std::function<void(const std::vector<ProjectData>&)> onSuccess,
                             std::function<void(const HttpResponse&)> onError);
  void GetPublicProjectPagesCount(int perPage, std::function<void(int)> onSuccess,
                                  std::function<void(const HttpResponse&)> onError);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ApiProjectsController* Api() const;
  static std::string Token();
  static std::string CompanyName();
  void RemoveSimpleEntries();
  void RemoveTemplateEntries();
  void RequestProjectById(int id, bool showLoader);
  void GetProjectResultHandler(const ProjectData& project);
  // The project of a render or panorama answer at `url`, opened (or its error told).
  void GetProjectFrom(const std::string& url);
  void OpenError(const std::string& error);
  void OnShareSuccess(std::string reply);
  void OnShareFailure(const std::string& error);
  void OnDeleteSuccess(std::function<void(bool)> onAnswer);

  std::string json_;
  engine::Handle<engine::ui::DialogPrompt> dialog_;
  int uploads_ = 0;  // cloud saves sent and not answered yet
  bool dialogEnabled_ = false;
  engine::Subscription authorized_, save_, resave_;
};

}  // namespace DuduverudIzeriv

#pragma once
// PlanTemplates: the plan templates from every source in one list: the "Templates/" folders of the
// installation's and the user's data folders (".dat"/".qzx" project files with same-name ".jpg" or
// ".png" pictures), the company's template projects in the cloud, and a template folder on the
// content server (a list file, then each template and its picture downloaded side by side, cached
// in the user's templates folder under one safe file name each).
// Lifecycle: OnCreate (the two local folders), OnStart (cloud client).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class RoomManagerNetController;
struct ProjectData;

struct PlanTemplate {
  std::string name;
  std::string path;
  std::string json;
  engine::Handle<engine::Texture2D> icon;
  engine::Handle<engine::Object> file;  // reserved
};

class PlanTemplates : public MonoSingleton<PlanTemplates> {
 public:
  using Callback = engine::Delegate<void()>;
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr const char* kTemplatesFolder = "Templates/";

  engine::Handle<RoomManagerNetController> roomManagerNetController;
  std::vector<PlanTemplate> templates;
  std::string VRTemplateJson;
  std::string serverTemplateBasePath;  // the content server's root; empty: the resources address
  std::string VRTemplatesPath;
  std::string serverTemplatesPath;
  std::string companyPath;
  std::map<std::string, bool> loadedTemplates;
  // The JSON of the template last started from the page address.
  std::string CurrentJsonTemplate;

  Callback onJsonWebTemplateLoaded;
  engine::Event<> onLoadedServerListTemplates;
  engine::Event<> onAllLoadedTemplates;
  engine::Event<> OnLoaded;

  /* READING */
  virtual bool HaveTemplates() const { return !templates.empty(); }
  std::string GetTemplate(std::size_t index) const { return templates.at(index).json; }
  std::string GetTemplate(const std::string& name) const;
  const PlanTemplate* FindTemplate(const std::string& name) const;
  // The JSON, or "" when unknown; a known template without JSON is loaded and the callback runs
  // when that load ends.
  std::string GetOrLoadTemplate(const std::string& name, Callback onTemplateLoaded);

  /* FILLING */
  void LoadTemplates();
  void LoadTemplatesFromFiles(const std::string& folder);
  void LoadDatTemplateFromPC(const std::string& file, engine::Texture2D* icon);
  void SetTemplates(const std::string& fileName, const std::string& filePath, engine::Texture2D* texture,
                    const std::string& jsonParam);
  void LoadTemplatesFromAdminApi();
  void OnCatalogLoaded();
  void InitPath();
  // The local templates folder of a root folder (with the company's sub-folder when set).
  std::string GetLocalTemplatesPath(const std::string& root) const;
  // Downloads the list file serverTemplatesPath + "bundle_version_control.php".
  engine::TaskHandle LoadTemplatesFromServer(const std::string& serverPath, TextCallback onLoad, TextCallback onErrorLoad);
  // The same list as an authorised request (the login token of the signed-in user).
  engine::TaskHandle LoadTemplatesFromServerRequest(const std::string& url, TextCallback onLoad, TextCallback onErrorLoad);
  void OnLoadListTemplates(const std::string& serverPath, const std::string& listTemplates, bool cacheToPersistantDataPath);
  void OnLoadListTemplatesRequest(const std::string& text);
  void OnErrorLoadTemplates(const std::string& error);

  /* ONE TEMPLATE */
  void LoadTemaplte(const std::string& file, Callback onTemplateLoaded);
  std::string FindTemplatePath(const std::string& templateName) const;
  void LoadDatTemplateFromServer(const std::string& templateName, Callback onTemplateLoaded, Callback onTemplateNotLoaded);
  // The first ".jpg" or ".png" file among `fileNames` whose name without extension is `file`.
  static std::string FindIconPath(const std::vector<std::string>& fileNames, const std::string& file);
  // That picture read; none (logged "No Icon for template") when there is none or it cannot be read.
  static engine::Texture2D* FindIconForFile(const std::vector<std::string>& fileNames, const std::string& file);
  static std::string GetNameWhioutPlatform(const std::string& name);

  /* THE PAGE ADDRESS */
  virtual void LoadJsonTemplateFromWeb(const std::string& name, Callback onTemplateLoaded, Callback onTemplateNotLoaded);
  void SetCurrentTemplateJson(const std::string& fileName, const std::string& json);
  // The hosting page's template functions. No page hosts this build: both asks are logged and
  // nothing answers them.
  void LoadDatTempalteFromWeb(const std::string& name);
  void LoadJsonConfigFromWeb();
  // The page's templates file: {"templates":[{"name","path","json"}, ...]}; an empty or unreadable
  // text changes nothing, a known name takes the new text (names stay unique).
  void SetTemplateConfigFromJson(const std::string& fileName, const std::string& json);
  // Frame-driven steps of the page's downloads: each waits one frame and ends.
  engine::Task DownloadTemplate();
  engine::Task DownloadTemplatesConfig();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnGetSimpleTemplateProjects(bool loaded);
  void OnLoadProjectTemplatesSuccess(const std::vector<ProjectData>& projects);
  engine::Task DownloadListEntry(std::string url, std::string cacheName, std::string name, std::string iconUrl,
                                 bool cache);
  engine::Task DownloadOne(std::string templateName, Callback onTemplateLoaded, Callback onTemplateNotLoaded);
  void OnAllTemplatesLoaded();
  bool adminSubscribed_ = false;
};

}  // namespace DuduverudIzeriv

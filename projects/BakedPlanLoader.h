#pragma once
// BakedPlanLoader: which baked plans can be opened, and opening one: local "_BakedPlan" scene
// files of the two data folders, the user's finished bakes and the company's template bakes on the
// REST server (and the older content-server listing); opening downloads the scene bundle of the
// running platform through the bundle loader, under "Загрузка проекта" and the start loading screen.
// Lifecycle: OnStart (the catalogs-loaded listing), OnDestroy.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "projects/BakedPlanRecords.h"

namespace DuduverudIzeriv {

struct BundleContainer;

class BakedPlanLoader : public Singleton<BakedPlanLoader> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr const char* kSettingsKey = "BakedPlans";

  std::string bakedPlanNamePattern = "_BakedPlan";
  std::string bakedPlanFolder = "BakedPlans";
  std::vector<BakedPlan> bakedPlans;
  std::vector<BakedPlan> localPlans;
  std::vector<BakedPlan> templatePlans;
  bool loadAtStart = false;
  bool loadLocalAtStart = false;
  std::string companyPath;
  engine::Event<> onStartLoadingBakedPlan;

  /* LISTING */
  void InitPlans(const std::string& companyName);
  void InitLocalPlans(const std::string& companyName);
  void LocalPlans();
  engine::TaskHandle InitCloudPlans();
  engine::TaskHandle LoadTemplatesBakedPlans();
  engine::TaskHandle InitCloudPlans(const std::string& companyName);
  const std::vector<BakedPlan>& GetBakedPlans() const { return bakedPlans; }
  const std::vector<BakedPlan>& GetTemplateBakedPlans() const { return templatePlans; }
  const BakedPlan* GetBakedPlanForPlan(const std::string& plan) const;
  bool IsPlanBaked(const std::string& plan) const { return GetBakedPlanForPlan(plan) != nullptr; }
  const BakedPlan* GetTemplateBakedPlan(const std::string& plan) const;
  // Reads a list reply into `list`; known paths are skipped and the reading goes on.
  void OnLoadBakedPlansRequest(const std::string& text, std::vector<BakedPlan>& list, bool isTemplates);

  /* OPENING */
  virtual bool LoadBakedPlan(const std::string& plan);
  bool LoadBakedPlanById(const std::string& id);
  virtual bool LoadTemplateBakedPlan(const std::string& plan);
  virtual void LoadPlanDataAndDownloadPlan(const std::string& id, std::function<void(const std::string&)> errorCallback,
                                           const std::string& platform);
  void LoadBakedPlanFromUrl(const std::string& url, const std::string& path);
  void OnLoadFromFile(const std::string& path, const std::string& name);
  void LoadBakedPlanFromFile() {}
  // The address an entry is downloaded from.
  static std::string EntryAddress(const BakedPlan& plan);
  void SerializeLocalPlans();
  void DeserlizeLocalPlans();
  // The bundle of the scene download running now, if any.
  const std::shared_ptr<BundleContainer>& LoadingBundle() const { return loading_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnCatalogLoaded();
  engine::Task InitPlansCoroutine();
  engine::Task LoadBakedPlansRequest(std::string url, std::function<void(const std::string&)> onLoad,
                                     std::function<void(const std::string&)> onErrorLoad, bool needAuthorization);
  engine::Task LoadBakedPlanRequest(std::string id, std::shared_ptr<BakedPlan> plan, TextCallback onErrorLoad);
  engine::Task LoadPlanDataAndDownloadPlanTask(std::string id, TextCallback errorCallback, std::string platform);
  void StartEntryDownload(const BakedPlan& plan, TextCallback onError);
  engine::Task LoadBakedPlanCoroutine(std::string path, std::string name, TextCallback onError);
  void ListLocalFolder(const std::string& folder);
  bool NotFound(const std::string& log);
  std::shared_ptr<BundleContainer> loading_;
  bool subscribed_ = false;
};

}  // namespace DuduverudIzeriv

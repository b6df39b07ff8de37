#pragma once
// PlanTemplatesController: fills the templates grid from the template list (optionally followed by
// the user's baked plans) and the baked-plans grid, opens what the user clicks, and uploads the
// open plan to the cloud as a company template, a VR project or a VR template.
// PlanTemplatesView: a grid of tiles (a popup, or embedded in the projects window);
// PlanTemplatesViewItem: one tile (picture, title, baked-plan marks); a press raises its click.
// Lifecycle: controller OnCreate (template list events), OnStart (clients), OnDestroy; view
// OnDisable (the add tile hides).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "net/ApiProjectsController.h"
#include "net/HttpResult.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class PlanTemplates;
class RoomManagerNetController;
struct BakedPlan;
struct PlanTemplate;

class PlanTemplatesViewItem : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Handle<engine::ui::RawImage> image;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::SceneObject> bakedPlanText;
  engine::Handle<engine::SceneObject> bakedPlanIcon;
  engine::ui::UIEvent<> onClick;

  void Init(engine::Texture2D* texture, const std::string& titleText, std::function<void()> click, bool bakedPlan);
  // The picture is downloaded at once from a non-empty address.
  void Init(const std::string& textureUrl, const std::string& titleText, std::function<void()> click, bool bakedPlan);
  void SetOnClickCallback(std::function<void()> click);
  std::string Title() const { return title.Exists() ? title->GetText() : std::string(); }
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 private:
  void ShowTexture(engine::Texture2D* texture);
  engine::Task LoadPicture(std::string url, bool bakedPlan);
  engine::TaskHandle picture_;
};

class PlanTemplatesView : public PopupPanel {
 public:
  engine::Handle<engine::SceneObject> planItem;
  engine::Handle<engine::Transform> rect;
  engine::Handle<engine::SceneObject> addItemButton;
  engine::Handle<engine::SceneObject> rootPanel;
  std::vector<engine::Handle<PlanTemplatesViewItem>> items;

  void Show() override;
  void Hide() override;
  void ForceHide() { PopupPanel::Hide(); }
  void HideAndChechPrevious();
  PlanTemplatesViewItem* AddItem(const std::string& templateName);
  void ClearItems();
  engine::SceneObject* SetActiveAddButton(bool active);
  std::vector<PlanTemplatesViewItem*> Items() const;

 protected:
  void OnDisable() override {
    if (addItemButton.Exists()) addItemButton->SetActive(false);
  }
};

class PlanTemplatesController : public Singleton<PlanTemplatesController> {
 public:
  using UploadSuccess = std::function<void(const ProjectData&)>;
  using UploadError = std::function<void(const std::string& error, const std::string& name, const std::string& json,
                                         const std::string& iconBase64)>;

  bool loadScenes = false;
  bool useCirilick = true;
  engine::Handle<PlanTemplates> planTemplates;
  engine::Handle<PlanTemplatesView> planTemplatesView;
  engine::Handle<PlanTemplatesView> bakedPlansView;
  engine::Event<> onTemplatesLoaded;
  engine::Event<> onTemplateSelected;
  engine::Handle<RoomManagerNetController> roomManagerNetController;
  std::string uploadTemplateAddress = "/templatesSaver.php?vr";
  std::string defaultTemplate;
  int tmpIndex = 0;

  void Show();
  void Hide();
  void OnTemplatesLoaded();
  void FillView();
  void FillBakedPlans(const std::vector<BakedPlan>& bakedPlans);
  engine::TaskHandle ShowBakedPlans();
  engine::TaskHandle ShowTemplateBakedPlans();
  void LoadTemplate(const PlanTemplate& planTemplate);
  void OpenTemplate(const std::string& json);
  void LoadBakedTemplate(const BakedPlan* bakedPlan);
  void StartDefaultTemplate();
  void StartTmp();

  /* UPLOADS */
  virtual void UploadVR();
  virtual void UploadVRTemplate();
  virtual void UploadCompanyTemplate();
  void UploadCompanyTemplateTest();
  void SaveTemplate();
  // A capital Cyrillic letter А…Я (Ё not counted) in the upper-cased text.
  static bool CotainsCirilick(const std::string& str);
  engine::TaskHandle UploadTemplate(ProjectTypeRequest type);
  engine::Task SaveAsRequest(std::string data, std::vector<std::uint8_t> icon, std::string projectName,
                             std::string company, ProjectTypeRequest type, UploadSuccess onSuccess, UploadError onError);
  void SavingResultHandler(const ProjectData& project);
  void NotSavingResultHandler(const std::string& error, const std::string& name, const std::string& json,
                              const std::string& icon);
  // The answers of an upload to `uploadTemplateAddress`: a toast and the answer logged, or an alert
  // and the error logged. No upload of this program goes there; they stay for that address.
  void OnVRTempalteUploaded(const HttpResult& httpResult);
  void OnVRTempalteUploadeError(const HttpResult& httpResult);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  PlanTemplates* Templates() const;
  void HideTemplatesPopup();
  engine::Task UploadTemplateCoroutine(ProjectTypeRequest type, std::string company);
  bool RefuseNonAdmin() const;
  bool listening_ = false, loadedSubscribed_ = false, saveSubscribed_ = false;
};

}  // namespace DuduverudIzeriv

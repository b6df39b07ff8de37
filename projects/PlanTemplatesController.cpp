/*
 * Fills a panel of clickable tiles from the template list and the baked plans, opens the chosen
 * one through the projects browser host, and uploads the current plan to the cloud. A tile's click
 * closure holds a name or a plan copy plus a handle to the controller, so it still works after the
 * lists behind it have changed. PlanTemplates events drive the view: a finished load refills the
 * tiles, and a finished full load may start the default template. Uploads go through one coroutine
 * that checks the project name, takes the plan's data and posts it, then reports to a success or
 * an error handler.
 */
#include "projects/PlanTemplatesController.h"

#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "projects/BakedPlanLoader.h"
#include "projects/IProjectsBrowserHost.h"
#include "projects/PlanTemplates.h"
#include "projects/RoomManagerNetController.h"
#include "ui/toolkit/SmallLoader.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

namespace {

IProjectsBrowserHost* Host() { return Provider<IProjectsBrowserHost>::Get(); }

// The empty braces pass no confirm action, so the alert only informs.
void OneButtonAlert(const std::string& body, const std::string& title) {
  HideAlertCancelButton(engine::ui::DialogManager::ShowAlert(body, "OK", {}, title));
}

// Yields an empty string while no catalog loader exists; the upload then sends an empty company
// field.
std::string CompanyName() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader ? loader->CompanyName() : std::string();
}

}  // namespace

/* TILE */

void PlanTemplatesViewItem::ShowTexture(engine::Texture2D* texture) {
  // A null texture clears the picture and passes a zero size; otherwise the texture's own width
  // and height go along with it, so a 200 by 100 picture is set with {200, 100}.
  if (!image.Exists()) return;
  if (!texture) {
    image->SetTexture({}, {0, 0});
    return;
  }
  image->SetTexture(engine::Handle<engine::Object>(texture),
                    {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
}

void PlanTemplatesViewItem::Init(engine::Texture2D* texture, const std::string& titleText, std::function<void()> click,
                                 bool bakedPlan) {
  // A tile can be initialised again while its earlier picture is still downloading. Stopping that
  // task keeps the late result from replacing the texture set here.
  if (picture_.IsRunning()) StopTask(picture_);
  // Tiles are reused by AddItem, so without this reset one click would run the old action as well
  // as the new one.
  onClick.RemoveAllListeners();
  ShowTexture(texture);
  if (title.Exists()) title->SetText(titleText);
  if (click) onClick.AddListener(std::move(click));
  // The text stands in for a missing picture, so it shows only for a baked plan without a texture,
  // while the icon marks every baked plan.
  if (bakedPlanText.Exists()) bakedPlanText->SetActive(bakedPlan && !texture);
  if (bakedPlanIcon.Exists()) bakedPlanIcon->SetActive(bakedPlan);
}

void PlanTemplatesViewItem::Init(const std::string& textureUrl, const std::string& titleText,
                                 std::function<void()> click, bool bakedPlan) {
  onClick.RemoveAllListeners();
  if (title.Exists()) title->SetText(titleText);
  if (click) onClick.AddListener(std::move(click));
  if (bakedPlanIcon.Exists()) bakedPlanIcon->SetActive(bakedPlan);
  if (picture_.IsRunning()) StopTask(picture_);
  if (!textureUrl.empty()) picture_ = StartTask(LoadPicture(textureUrl, bakedPlan));
}

// Takes the address by value because the coroutine outlives the call that started it. A failed
// request or undecodable bytes leave the tile's present picture in place.
engine::Task PlanTemplatesViewItem::LoadPicture(std::string url, bool bakedPlan) {
  auto request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  engine::Texture2D* texture = nullptr;
  if (!request->HasError()) {
    texture = engine::Texture2D::Create(256, 256);
    if (!texture->LoadImage(request->Bytes(), false, url)) {
      // The texture was created here and nobody else holds it yet, so it has to be destroyed
      // before the pointer is dropped.
      engine::Object::Destroy(texture);
      texture = nullptr;
    }
  } else {
    engine::Log::Error("The picture " + url + " did not load: " + request->Error());
  }
  if (texture) ShowTexture(texture);
  // Asks the image rather than the local texture, so a picture the tile already had also counts
  // and keeps the placeholder text hidden.
  const bool empty = !image.Exists() || !image->GetTexture().Exists();
  if (bakedPlanText.Exists()) bakedPlanText->SetActive(bakedPlan && empty);
}

void PlanTemplatesViewItem::SetOnClickCallback(std::function<void()> click) {
  onClick.RemoveAllListeners();
  if (click) onClick.AddListener(std::move(click));
}

void PlanTemplatesViewItem::OnPointerClick(engine::ui::PointerEventData& data) {
  (void)data;
  onClick.Invoke();
}

/* VIEW */

void PlanTemplatesView::Show() {
  // With a rootPanel set, Show and Hide leave the popup alone.
  if (!rootPanel.Exists()) PopupPanel::Show();
}

void PlanTemplatesView::Hide() {
  if (!rootPanel.Exists()) PopupPanel::Hide();
}

void PlanTemplatesView::HideAndChechPrevious() {
  // Only a previous panel whose scene object is named exactly "StartPanel" is returned to;
  // renaming that object in the scene changes this to a plain hide.
  if (previousPanel.Exists() && previousPanel->GetSceneObject().GetName() == "StartPanel")
    ShowPreviousPanel();
  else
    Hide();
}

// The title acts as the key: a second call with the same name returns the existing tile, which
// lets FillView run again after every load without adding duplicates. Returns null when there is
// no prefab or the prefab lacks the tile component, so callers must check.
PlanTemplatesViewItem* PlanTemplatesView::AddItem(const std::string& templateName) {
  for (const auto& item : items)
    if (item.Exists() && item->Title() == templateName) return item.Get();
  if (!planItem.Exists()) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Instantiate(*planItem, rect.Get());
  object->SetName(templateName);
  object->SetActive(true);
  auto* item = object->GetComponent<PlanTemplatesViewItem>();
  if (!item) return nullptr;
  if (item->title.Exists()) item->title->SetText(templateName);
  items.emplace_back(item);
  return item;
}

void PlanTemplatesView::ClearItems() {
  // Destroys the whole scene object and not just the component. Handles whose tile is already gone
  // are skipped, and the list is emptied either way.
  for (auto& item : items)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  items.clear();
}

engine::SceneObject* PlanTemplatesView::SetActiveAddButton(bool active) {
  if (!addItemButton.Exists()) return nullptr;
  addItemButton->SetActive(active);
  // Index 0 puts the button ahead of its sibling tiles, so call this after the tiles have been
  // added.
  if (active) addItemButton->GetTransform().SetSiblingIndex(0);
  return addItemButton.Get();
}

std::vector<PlanTemplatesViewItem*> PlanTemplatesView::Items() const {
  std::vector<PlanTemplatesViewItem*> out;
  for (const auto& item : items)
    if (item.Exists()) out.push_back(item.Get());
  return out;
}

/* CONTROLLER */

PlanTemplates* PlanTemplatesController::Templates() const {
  // An assigned planTemplates handle wins over the singleton. The result can be null, and every
  // caller checks for it.
  return planTemplates.Exists() ? planTemplates.Get() : PlanTemplates::Instance();
}

void PlanTemplatesController::OnCreate() {
  Singleton<PlanTemplatesController>::OnCreate();
  if (!planTemplates.Exists()) planTemplates = PlanTemplates::Instance();
  // The flag is set only if a list was found. If PlanTemplates does not exist yet, OnStart sees
  // the flag unset and runs this method again.
  if (PlanTemplates* list = Templates()) {
    list->onLoadedServerListTemplates.Add({this, &PlanTemplatesController::OnTemplatesLoaded});
    list->onAllLoadedTemplates.Add({this, &PlanTemplatesController::StartDefaultTemplate});
    listening_ = true;
  }
}

void PlanTemplatesController::OnStart() {
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  if (!listening_) OnCreate();
}

void PlanTemplatesController::OnDestroy() {
  // Each removal names the same object and method pair as its Add, and the flags tell which
  // subscriptions are in force. Without this the list could call into a destroyed controller.
  if (PlanTemplates* list = Templates(); list && listening_) {
    list->onLoadedServerListTemplates.Remove({this, &PlanTemplatesController::OnTemplatesLoaded});
    list->onAllLoadedTemplates.Remove({this, &PlanTemplatesController::StartDefaultTemplate});
    if (loadedSubscribed_) list->OnLoaded.Remove({this, &PlanTemplatesController::OnTemplatesLoaded});
    if (saveSubscribed_) list->OnLoaded.Remove({this, &PlanTemplatesController::SaveTemplate});
  }
  listening_ = loadedSubscribed_ = saveSubscribed_ = false;
}

void PlanTemplatesController::Show() {
  if (planTemplatesView.Exists()) planTemplatesView->Show();
  PlanTemplates* list = Templates();
  if (!list) return;
  // Show may be called repeatedly without a Hide between; the flag keeps the handler from being
  // added twice. Subscribing comes before LoadTemplates so that a load finishing within the call
  // is noticed too.
  if (!loadedSubscribed_) {
    list->OnLoaded.Add({this, &PlanTemplatesController::OnTemplatesLoaded});
    loadedSubscribed_ = true;
  }
  list->LoadTemplates();
  // Shows the templates already known at once; the OnLoaded handler fills in the rest later.
  FillView();
}

void PlanTemplatesController::Hide() {
  // Ends only the OnLoaded subscription made by Show. The two made in OnCreate stay until
  // OnDestroy, so a loaded server list still refills the view while it is hidden.
  if (PlanTemplates* list = Templates(); list && loadedSubscribed_)
    list->OnLoaded.Remove({this, &PlanTemplatesController::OnTemplatesLoaded});
  loadedSubscribed_ = false;
  if (planTemplatesView.Exists()) planTemplatesView->Hide();
}

void PlanTemplatesController::OnTemplatesLoaded() {
  onTemplatesLoaded.Invoke();
  FillView();
}

void PlanTemplatesController::FillView() {
  PlanTemplates* list = Templates();
  if (!list || !planTemplatesView.Exists()) return;
  engine::Handle<PlanTemplatesController> self(this);
  for (const PlanTemplate& t : list->templates) {
    PlanTemplatesViewItem* item = planTemplatesView->AddItem(t.name);
    if (!item) continue;
    const std::string name = t.name;
    // The click looks the template up by name instead of keeping a pointer, because the templates
    // vector may grow and move its elements between filling and clicking. A name that has vanished
    // by then does nothing.
    item->Init(t.icon.Get(), t.name, [self, name] {
      if (!self.Exists()) return;
      if (PlanTemplates* templates = self->Templates())
        if (const PlanTemplate* chosen = templates->FindTemplate(name)) self->LoadTemplate(*chosen);
    }, false);
  }
  BakedPlanLoader* loader = BakedPlanLoader::inst();
  // Baked plans join the same view only when loadScenes is set. They are added after the
  // templates, so a plan with a template's name gets that template's tile and replaces its click
  // action.
  if (!loadScenes || !loader) return;
  for (const BakedPlan& plan : loader->bakedPlans) {
    PlanTemplatesViewItem* item = planTemplatesView->AddItem(plan.name);
    if (!item) continue;
    const std::string name = plan.name;
    auto click = [self, name] {
      // Both the loader and the plan are resolved at click time; LoadBakedTemplate ignores a null
      // plan.
      if (BakedPlanLoader* l = BakedPlanLoader::inst(); self.Exists() && l) self->LoadBakedTemplate(l->GetBakedPlanForPlan(name));
    };
    // A texture already in memory is shown directly; otherwise the address overload of Init
    // downloads it.
    if (plan.texture.Exists())
      item->Init(plan.texture.Get(), plan.name, click, true);
    else
      item->Init(plan.textureUrl, plan.name, click, true);
  }
}

void PlanTemplatesController::FillBakedPlans(const std::vector<BakedPlan>& bakedPlans) {
  if (!bakedPlansView.Exists()) return;
  // This view switches between two different lists, so the old tiles must go first, unlike in
  // FillView, which only adds and updates.
  bakedPlansView->ClearItems();
  engine::Handle<PlanTemplatesController> self(this);
  for (const BakedPlan& plan : bakedPlans) {
    PlanTemplatesViewItem* item = bakedPlansView->AddItem(plan.name);
    if (!item) continue;
    // The click may come long after the loader has changed its list, so the closure owns a copy of
    // the plan instead of a reference into that list.
    const BakedPlan copy = plan;
    auto click = [self, copy] {
      if (self.Exists()) self->LoadBakedTemplate(&copy);
    };
    if (plan.texture.Exists())
      item->Init(plan.texture.Get(), plan.name, click, true);
    else
      item->Init(plan.textureUrl, plan.name, click, true);
  }
}

engine::TaskHandle PlanTemplatesController::ShowBakedPlans() {
  engine::Handle<PlanTemplatesController> self(this);
  // The handle is a parameter and not a capture: parameters are copied into the coroutine's frame,
  // while captures live in the temporary lambda, which is gone once this statement ends.
  return StartTask([](engine::Handle<PlanTemplatesController> self) -> engine::Task {
    BakedPlanLoader* loader = BakedPlanLoader::inst();
    if (!loader) co_return;
    co_await loader->InitCloudPlans();
    // The controller or the loader may have been destroyed during the wait, so both are looked up
    // again before use.
    if (!self.Exists() || !BakedPlanLoader::inst()) co_return;
    self->FillBakedPlans(BakedPlanLoader::inst()->bakedPlans);
    if (self->bakedPlansView.Exists())
      if (engine::SceneObject* add = self->bakedPlansView->SetActiveAddButton(true))
        if (auto* tile = add->GetComponent<PlanTemplatesViewItem>())
          tile->SetOnClickCallback([] {
            if (BakedPlanLoader* l = BakedPlanLoader::inst()) l->LoadBakedPlanFromFile();
          });
  }(self));
}

engine::TaskHandle PlanTemplatesController::ShowTemplateBakedPlans() {
  engine::Handle<PlanTemplatesController> self(this);
  return StartTask([](engine::Handle<PlanTemplatesController> self) -> engine::Task {
    BakedPlanLoader* loader = BakedPlanLoader::inst();
    if (!loader) co_return;
    co_await loader->LoadTemplatesBakedPlans();
    if (!self.Exists() || !BakedPlanLoader::inst()) co_return;
    self->FillBakedPlans(BakedPlanLoader::inst()->templatePlans);
    // The same view may have shown the add button for ShowBakedPlans, so it is switched off for
    // template plans.
    if (self->bakedPlansView.Exists()) self->bakedPlansView->SetActiveAddButton(false);
  }(self));
}

// Opens at once when the text is already present; otherwise the list loads it and the callback
// opens it, so the call may return before anything has opened.
void PlanTemplatesController::LoadTemplate(const PlanTemplate& planTemplate) {
  if (!planTemplate.json.empty()) {
    OpenTemplate(planTemplate.json);
    return;
  }
  PlanTemplates* list = Templates();
  if (!list) {
    OpenTemplate("");
    return;
  }
  engine::Handle<PlanTemplatesController> self(this);
  // Copied because planTemplate may refer to an element of the list that the load is about to
  // change.
  const std::string name = planTemplate.name;
  list->GetOrLoadTemplate(name, [self, name] {
    if (!self.Exists()) return;
    PlanTemplates* templates = self->Templates();
    // A template whose text could not be loaded still opens, with an empty text.
    self->OpenTemplate(templates ? templates->GetTemplate(name) : std::string());
  });
}

void PlanTemplatesController::HideTemplatesPopup() {
  if (planTemplatesView.Exists()) planTemplatesView->ForceHide();
}

// Listeners hear of the choice and the popup closes before the host starts loading the project.
void PlanTemplatesController::OpenTemplate(const std::string& json) {
  onTemplateSelected.Invoke();
  HideTemplatesPopup();
  if (IProjectsBrowserHost* host = Host()) host->LoadProjectFromJson(json);
}

void PlanTemplatesController::LoadBakedTemplate(const BakedPlan* bakedPlan) {
  // A null or unnamed plan is dropped before onTemplateSelected fires, so listeners are not told
  // of a choice that loads nothing.
  if (!bakedPlan || bakedPlan->name.empty()) return;
  onTemplateSelected.Invoke();
  if (IProjectsBrowserHost* host = Host()) {
    // The plan's own flag picks the host call, since both kinds are identified by name alone.
    if (bakedPlan->templateProject)
      host->LoadTemplateBakedProject(bakedPlan->name);
    else
      host->LoadBakedProject(bakedPlan->name);
  }
  HideTemplatesPopup();
}

// Runs on each onAllLoadedTemplates event. An empty defaultTemplate means no automatic start, and
// a name absent from the list is ignored.
void PlanTemplatesController::StartDefaultTemplate() {
  if (defaultTemplate.empty()) return;
  if (PlanTemplates* list = Templates())
    if (const PlanTemplate* t = list->FindTemplate(defaultTemplate)) LoadTemplate(*t);
}

void PlanTemplatesController::StartTmp() {
  PlanTemplates* list = Templates();
  // The test for a negative index must precede the cast: -1 would turn into a huge unsigned value.
  // With three templates, indices 0 to 2 are accepted.
  if (list && tmpIndex >= 0 && static_cast<std::size_t>(tmpIndex) < list->templates.size())
    LoadTemplate(list->templates[static_cast<std::size_t>(tmpIndex)]);
}

/* UPLOADS */

bool PlanTemplatesController::CotainsCirilick(const std::string& str) {
  // Scans UTF-8 bytes in pairs. Writing the bound as i + 1 avoids the wrap-around that size() - 1
  // would give on an empty string.
  for (std::size_t i = 0; i + 1 < str.size(); ++i) {
    const auto a = static_cast<unsigned char>(str[i]), b = static_cast<unsigned char>(str[i + 1]);
    // Only a two-byte lead (110xxxxx) followed by a continuation byte (10xxxxxx) is decoded; ASCII
    // and longer sequences are passed over.
    if ((a & 0xE0) != 0xC0 || (b & 0xC0) != 0x80) continue;
    // Joins five bits of the lead with six of the next byte. "Д" is D0 94: 0x10 shifted by 6 gives
    // 0x400, plus 0x14 makes 0x414, a match. "é" is C3 A9, which gives 0xE9 and does not match.
    const unsigned code = ((a & 0x1Fu) << 6) | (b & 0x3Fu);
    // А…Я and а…я (whose capitals are А…Я); Ё and ё lie outside.
    if (code >= 0x410 && code <= 0x44F) return true;
  }
  return false;
}

// True means refused, with the alert already shown, so callers simply return.
bool PlanTemplatesController::RefuseNonAdmin() const {
  if (UserDataController::IsUserAdmin()) return false;
  OneButtonAlert("Необходимо авторизоваться", "Только администраторы могут сохранять шаблоны проектов в облаке");
  return true;
}

void PlanTemplatesController::UploadVR() { UploadTemplate(ProjectTypeRequest::VR); }

void PlanTemplatesController::UploadVRTemplate() {
  if (RefuseNonAdmin()) return;
  UploadTemplate(ProjectTypeRequest::VR_TEMPLATE);
}

// Reloads the templates first so that SaveTemplate can compare the project name with a fresh list;
// the upload itself continues from the OnLoaded event. Without a list there is nothing to compare
// and saving starts directly.
void PlanTemplatesController::UploadCompanyTemplate() {
  if (RefuseNonAdmin()) return;
  PlanTemplates* list = Templates();
  if (!list) {
    SaveTemplate();
    return;
  }
  if (!saveSubscribed_) {
    list->OnLoaded.Add({this, &PlanTemplatesController::SaveTemplate});
    saveSubscribed_ = true;
  }
  list->LoadTemplates();
}

void PlanTemplatesController::UploadCompanyTemplateTest() { UploadTemplate(ProjectTypeRequest::TEMPLATE); }

void PlanTemplatesController::SaveTemplate() {
  PlanTemplates* list = Templates();
  // Makes the subscription one-shot. If it stayed, any later load, such as the one Show starts,
  // would upload the project again.
  if (list && saveSubscribed_) list->OnLoaded.Remove({this, &PlanTemplatesController::SaveTemplate});
  saveSubscribed_ = false;
  const IProjectsBrowserHost* host = Host();
  const std::string name = host ? host->ProjectName() : std::string();
  if (list && !name.empty() && list->FindTemplate(name)) {
    engine::Handle<PlanTemplatesController> self(this);
    // The alert does not block, so the method returns after showing it, and only the "Да" action
    // uploads. "Нет" leaves the cloud template as it is.
    engine::ui::DialogManager::ShowAlert(
        "Хотите обновить его?", "Да",
        [self] {
          if (self.Exists()) self->UploadTemplate(ProjectTypeRequest::TEMPLATE);
        },
        "Шаблон с таким именем уже существует", "", "Нет", [] {});
    return;
  }
  UploadTemplate(ProjectTypeRequest::TEMPLATE);
}

engine::TaskHandle PlanTemplatesController::UploadTemplate(ProjectTypeRequest type) {
  // The company is read now and handed over by value, so a later change of catalog does not affect
  // an upload under way.
  return StartTask(UploadTemplateCoroutine(type, CompanyName()));
}

engine::Task PlanTemplatesController::UploadTemplateCoroutine(ProjectTypeRequest type, std::string company) {
  IProjectsBrowserHost* host = Host();
  // A missing host also yields an empty name, so the check below covers both cases and host can be
  // used without a test after it.
  const std::string projectName = host ? host->ProjectName() : std::string();
  if (projectName.empty()) {
    engine::Log::Error("projectName is empty");
    OneButtonAlert("Название проект не задано", "Необходимо указать название проекта");
    co_return;
  }
  if (CotainsCirilick(projectName) && !useCirilick) {
    engine::Log::Error("projectName contains кириллица");
    OneButtonAlert("Название проекта должно состоять из латинских букв и цифр", "Неправильное название проекта");
    co_return;
  }
  // The text and the picture are both taken before the first suspension, so they describe the same
  // state of the plan even if the user goes on editing during the request.
  std::string json = host->SerializePlan();
  std::vector<std::uint8_t> icon = host->PlanIconPng(256);
  engine::Handle<PlanTemplatesController> self(this);
  co_await SaveAsRequest(
      std::move(json), std::move(icon), projectName, std::move(company), type,
      [self](const ProjectData& project) {
        if (self.Exists()) self->SavingResultHandler(project);
      },
      [self](const std::string& error, const std::string& name, const std::string& data, const std::string& iconText) {
        if (self.Exists()) self->NotSavingResultHandler(error, name, data, iconText);
      });
}

// Calls exactly one of the two callbacks once a reply or failure is in: onError for a failed
// request or an unreadable reply, otherwise onSuccess. Either may be empty. The arguments are by
// value because they must survive the wait.
engine::Task PlanTemplatesController::SaveAsRequest(std::string data, std::vector<std::uint8_t> icon,
                                                    std::string projectName, std::string company,
                                                    ProjectTypeRequest type, UploadSuccess onSuccess,
                                                    UploadError onError) {
  // Encoded once and kept, as the form field and both error calls need the same text.
  const std::string iconText = UtilsFiles::ToBase64(icon);
  auto request = engine::WebRequest::Post(HttpConfigController::ProjectSaveAsUrl(), {{"data", data},
                                                                                     {"icon", iconText},
                                                                                     {"project_name", projectName},
                                                                                     {"company", company},
                                                                                     {"type", ToString(type)}});
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request->SetRequestHeader("Accept", "application/json");
  request->SetRequestHeader("Authorization", "Bearer " + UserDataController::GetJwtTokenOrEmpty());
  co_await request->SendWebRequest();
  if (request->HasError()) {
    // The error callback gets the name, data and encoded icon back, so the handler can pass the
    // unsaved project on without building it again.
    if (onError) onError(request->Error(), projectName, data, iconText);
    co_return;
  }
  ProjectData project;
  try {
    project = ProjectDataResponse::ToProjetData(request->Text());
  } catch (const std::exception& e) {
    if (onError) onError(std::string("the server reply cannot be read: ") + e.what(), projectName, data, iconText);
    co_return;
  }
  // Stays outside the try block, so an exception thrown by the handler is not reported as an
  // unreadable reply.
  if (onSuccess) onSuccess(project);
}

void PlanTemplatesController::SavingResultHandler(const ProjectData& project) {
  (void)project;
  // Looked up again because the manager may not have existed at OnStart. If it is still absent,
  // the loader is hidden and the toast shown all the same.
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  if (roomManagerNetController.Exists()) roomManagerNetController->ForceGetProjectsRequest();
  SmallLoader::Hide();
  engine::ui::DialogManager::ShowToast("Проект сохранен в облаке");
  if (roomManagerNetController.Exists()) roomManagerNetController->OnSaved.Invoke(true);
}

void PlanTemplatesController::OnVRTempalteUploaded(const HttpResult& httpResult) {
  engine::ui::DialogManager::ShowToast("Шаблон загружен в облако");
  engine::Log::Info(httpResult.text);
}

void PlanTemplatesController::OnVRTempalteUploadeError(const HttpResult& httpResult) {
  OneButtonAlert("Не удалось загрузить шаблон в облако", "Ошибка загрузки шаблона");
  engine::Log::Error(httpResult.error);
}

void PlanTemplatesController::NotSavingResultHandler(const std::string& error, const std::string& name,
                                                     const std::string& json, const std::string& icon) {
  engine::Log::Error(error);
  engine::ui::DialogManager::ShowToast("Не удалось сохранить в облаке. Проект сохранен локально.");
  SmallLoader::Hide();
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
  // Hands the complete unsaved project to the manager; the icon here is the Base64 text, not raw
  // PNG bytes.
  if (roomManagerNetController.Exists()) roomManagerNetController->OnErrorSaveProject(name, json, icon);
}

}  // namespace DuduverudIzeriv

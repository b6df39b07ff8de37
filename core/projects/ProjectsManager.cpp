/*
 * Stands between the user's project commands and the saver of the shown mode: it asks the needed
 * questions, keeps the title in step with the opened project and passes the work on to
 * CurrentSaver(). Questions are asynchronous: a command shows an alert, stores it and returns, and
 * the alert's button calls the command again. That second call sees the stored alert still open,
 * takes the question as asked and goes on to the work. Opening a stored project also waits in a
 * coroutine until the catalogs are loaded. The autosave clock runs from OnUpdate and shares
 * `lastSave` with manual saves.
 */
#include "core/projects/ProjectsManager.h"

#include <algorithm>

#include "content/CatalogLoader.h"
#include "core/projects/RoomSaver.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "projects/BakedPlanManager.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/ProjectsWindowCotroller.h"
#include "scene/RoomManager.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

// Only these four ASCII characters count as blank, and an empty text is blank too. The bytes of a
// Cyrillic name do not match them, so such a name passes.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

template <class T>
T* FindInScene() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<T>(false) : nullptr;
}

}  // namespace

void ProjectsManager::OnCreate() {
  // Remembers the configured interval, since EnableAutosave(false) overwrites autoSaveRate with 0
  // and the default is what brings it back. A rate set after this step is not remembered.
  defaultAutoSaveRate = autoSaveRate;
  if (!materialNavDrawer.Exists()) materialNavDrawer = FindInScene<NavDrawerPanel>();
}

void ProjectsManager::OnUpdate() { AutoSaveTurn(); }

engine::ui::DialogAlert* ProjectsManager::LastAlert() const { return alertDiaolog.Get(); }

bool ProjectsManager::IsAlertOpen() const {
  // The handle can outlive its dialog, so existence is tested before the object is touched.
  // LoadProject, NewProject and DeleteProjects read a true result as "the user has already been
  // asked".
  return alertDiaolog.Exists() && alertDiaolog->GetSceneObject().ActiveSelf() && alertDiaolog->IsOpen();
}

// Keeps the latest dialog for IsAlertOpen. A dialog that could not be shown leaves the earlier
// handle in place.
void ProjectsManager::StoreAlert(engine::ui::DialogAlert* alert) {
  if (!alert) return;
  alert->SetBodyFontSize(24);
  alert->SetTitleFontSize(26);
  alertDiaolog = alert;
}

void ProjectsManager::SaveProject() {
  ISaver* saver = CurrentSaver();
  if (!saver) {
    engine::Log::Warning("ProjectsManager: no current saver to save with");
    return;
  }
  const RightPanelTitle* title = RightPanelTitle::inst();
  const std::string name = title ? title->GetEditableName() : std::string();
  // The default name marks a project the user has not named yet, so it is sent to the "save as"
  // prompt. The prompt sets the title and calls back here; entering the default name again brings
  // the prompt up again.
  if (name == saver->GetDefaultName()) {
    SaveProjectAs();
    return;
  }
  // Only a successful save moves the clock, so the next autosave comes a whole interval after it,
  // while a failed one leaves the autosave due when it was.
  if (saver->Save()) lastSave = engine::Time::GetTime();
}

void ProjectsManager::SaveProjectAs() {
  // The prompt can be answered after this component is gone, so its callback holds a handle and
  // tests it instead of using `this`.
  engine::Handle<ProjectsManager> self(this);
  auto* prompt = engine::ui::DialogManager::ShowPrompt(
      "Сохранить как", "", "Название проекта", "Да",
      [self](const std::string& entered) {
        if (!self.Exists()) return;
        // A name of nothing would save nothing without a word: ask again.
        if (IsBlank(entered)) {
          self->SaveProjectAs();
          return;
        }
        if (RightPanelTitle* title = RightPanelTitle::inst()) title->SetName(entered, true);
        self->SaveProject();
      },
      "Нет");
  StoreAlert(prompt);
}

void ProjectsManager::LoadProject(const std::string& name) {
  // The name is stored rather than passed along because the alert and the catalog wait both come
  // before its use; the coroutine reads it at the very end.
  projectToLoad = name;
  LoadProject();
}

void ProjectsManager::LoadProject() {
  if (IsLoadWaiting()) return;  // the waiting open takes the newer name
  ISaver* saver = CurrentSaver();
  const RightPanelTitle* title = RightPanelTitle::inst();
  const std::string shown = title ? title->GetName() : std::string();
  // A project still under its default name is replaced without a question. Otherwise the alert is
  // shown and the call ends here; either button calls LoadProject again, which passes this test
  // while the alert counts as open. "ДА" saves first.
  if (!IsAlertOpen() && saver && shown != saver->GetDefaultName()) {
    engine::Handle<ProjectsManager> self(this);
    StoreAlert(engine::ui::DialogManager::ShowAlert(
        "Сохранить текущий проект?", "ДА",
        [self] {
          if (!self.Exists()) return;
          self->SaveProject();
          self->LoadProject();
        },
        "Внимнаие", engine::ui::DialogManager::RandomIcon(), "НЕТ",
        [self] {
          if (self.Exists()) self->LoadProject();
        }));
    return;
  }
  engine::TaskHandle task = StartTask(LoadWhenCatalogsLoaded());
  // With the catalogs already loaded the coroutine finishes inside StartTask, and there is nothing
  // to remember. Only a task that is really waiting is kept, as IsLoadWaiting reads this handle.
  if (task.IsRunning()) loadingCoroutine = task;
}

engine::Task ProjectsManager::LoadWhenCatalogsLoaded() {
  // Without a catalog loader there are no catalogs to wait for (as the mode switcher has it).
  auto loaded = [] {
    const CatalogLoader* catalogs = CatalogLoader::Instance();
    return !catalogs || catalogs->CatalogLoaded;
  };
  if (!loaded()) SmallLoader::Show();
  while (!loaded()) co_await engine::NextFrame();
  // Cleared before the saver runs, so that the wait counts as over and a further open is not
  // turned away by IsLoadWaiting.
  loadingCoroutine = {};
  RightPanelTitle* title = RightPanelTitle::inst();
  // The old title is read after the wait, so a rename made in the meantime is the one put back if
  // the load is rejected.
  const std::string shown = title ? title->GetName() : std::string();
  if (title) title->SetName(projectToLoad, true);
  // The load reports no result, so a rejection is recognised by this counter: a value that differs
  // after the load means that the text could not be read.
  const std::uint64_t rejected = RoomManager::RejectedLoads();
  if (ISaver* saver = CurrentSaver()) saver->Load(projectToLoad);
  // A project whose text could not be read leaves the open one as it was, under its own name
  // (a save would otherwise write it over the project asked for).
  if (title && RoomManager::RejectedLoads() != rejected) title->SetName(shown, true);
  if (popupPanel.Exists()) popupPanel->Hide();
  if (materialNavDrawer.Exists()) materialNavDrawer->Close();
}

// Baked plans open at once: no question about the current project and no wait for the catalogs.
// The title is set after the saver's call.
void ProjectsManager::LoadBakedProject(const std::string& name) {
  projectToLoad = name;
  if (ISaver* saver = CurrentSaver()) saver->LoadBakedPlan(name);
  if (RightPanelTitle* title = RightPanelTitle::inst()) title->SetName(projectToLoad, true);
  if (popupPanel.Exists()) popupPanel->Hide();
  if (materialNavDrawer.Exists()) materialNavDrawer->Close();
}

void ProjectsManager::LoadTemplateBakedProject(const std::string& name) {
  projectToLoad = name;
  if (ISaver* saver = CurrentSaver()) saver->LoadTemplateBakedPlan(name);
  if (RightPanelTitle* title = RightPanelTitle::inst()) title->SetName(projectToLoad, true);
  if (popupPanel.Exists()) popupPanel->Hide();
  if (materialNavDrawer.Exists()) materialNavDrawer->Close();
}

// Goes to the room saver itself and not to the current saver. When there is none, nothing happens
// and the callback is not called.
void ProjectsManager::LoadBakedProjectById(const std::string& id, ErrorCallback errorCallback) {
  if (ProjectSaver::RoomSaver* saver = ProjectSaver::RoomSaver::inst())
    saver->LoadBakedPlanById(id, [errorCallback](const std::string& error) {
      if (errorCallback) errorCallback(error);
    });
}

void ProjectsManager::LoadProjectFromJson(const std::string& json) {
  if (ISaver* saver = CurrentSaver()) saver->LoadFromJson(json);
}

void ProjectsManager::NewProject() {
  ISaver* saver = CurrentSaver();
  // The first call shows the alert below. "НЕТ" calls NewProject again, which lands in this branch
  // while the alert is open; "ДА" saves and then starts the new project directly.
  if (IsAlertOpen()) {
    if (saver) saver->NewProject();
  } else {
    engine::Handle<ProjectsManager> self(this);
    StoreAlert(engine::ui::DialogManager::ShowAlert(
        "Сохранить текущий проект?", "ДА",
        [self] {
          if (!self.Exists()) return;
          self->SaveProject();
          if (ISaver* s = self->CurrentSaver()) s->NewProject();
        },
        "Внимание", engine::ui::DialogManager::RandomIcon(), "НЕТ",
        [self] {
          if (self.Exists()) self->NewProject();
        }));
  }
  if (ProjectLoaderStatus* status = FindInScene<ProjectLoaderStatus>()) status->Close();
}

void ProjectsManager::ForceNewProject() {
  if (ISaver* saver = CurrentSaver()) saver->NewProject();
}

void ProjectsManager::ShowProjectsPanel() {
  if (ISaver* saver = CurrentSaver()) saver->ShowProjectsPanel();
}

void ProjectsManager::DeleteProjects(const std::string& name) {
  // Reached from the alert's "ДА", when the question is already on the screen. The name travels in
  // the callback's capture, so it is the one the user was asked about.
  if (IsAlertOpen()) {
    if (ISaver* saver = CurrentSaver()) saver->DeleteProject(name);
    return;
  }
  engine::Handle<ProjectsManager> self(this);
  StoreAlert(engine::ui::DialogManager::ShowAlert(
      "Удалить проект?", "ДА",
      [self, name] {
        if (self.Exists()) self->DeleteProjects(name);
      },
      "Внимание", engine::ui::kIconAddAlert, "НЕТ"));
}

void ProjectsManager::EnableAutosave(bool enable) {
  // Enabling has an effect only when the user's setting is 1. With 0 or -1 the rate stays as it
  // is, so autosave switched off earlier by this method stays off.
  if (!enable)
    autoSaveRate = 0;
  else if (engine::Settings::GetInt("AutoSave", -1) == 1)  // 1 on, 0 off, -1 never chosen
    autoSaveRate = defaultAutoSaveRate;
}

void ProjectsManager::SaveToFile() {
  ISaver* saver = CurrentSaver();
  if (saver && saver->SaveToFile()) engine::ui::DialogManager::ShowToast("Проект сохранен на диск.");
}

void ProjectsManager::LoadFromFile() {
  if (ISaver* saver = CurrentSaver()) saver->LoadFromFile();
}

bool ProjectsManager::LoadFromFile(ISaver::Callback onLoaded, ISaver::Callback onLoadError) {
  ISaver* saver = CurrentSaver();
  return saver && saver->LoadFromFile(std::move(onLoaded), std::move(onLoadError));
}

std::string ProjectsManager::GetCurrentProjectName() {
  try {
    const RightPanelTitle* title = RightPanelTitle::inst();
    // Thrown only to reach the handler below, so that a missing title and a failing one both end
    // in a log entry and the fallback name.
    if (!title) throw std::runtime_error("ProjectsManager: no project title in the scene");
    return title->GetEditableName();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    return "CommonProject";
  }
}

void ProjectsManager::AutoSaveTest() {
  // Puts the last save one second further back than the interval, so that the turn below is due at
  // once. With a rate of 0 the turn still returns without saving.
  lastSave = engine::Time::GetTime() - autoSaveRate - 1;
  AutoSaveTurn();
}

void ProjectsManager::AutoSaveTurn() {
  const ProjectsWindowCotroller* window = FindInScene<ProjectsWindowCotroller>();
  const bool windowShown = window && window->IsViewShowen();
  const bool bakedPlan = BakedPlanManager::Instance() != nullptr;
  if (autoSaveRate == 0) return;
  const float now = engine::Time::GetTime();
  // With a rate of 60 and a last save at 100, the turn comes on the first frame after 160. An open
  // popup panel only delays it: the clock is not moved, so the save follows as soon as the panel
  // closes.
  if (now > lastSave + autoSaveRate && !PopupPanel::IsPanelShowen()) {
    // The clock restarts before the conditions are tested. A turn that falls while the projects
    // window is shown, a baked plan is open or a project is still loading is therefore skipped,
    // and the next one is a whole interval away.
    lastSave = now;
    if (!windowShown && !bakedPlan && ProjectLoaderStatus::ProjectLoaded)
      if (ISaver* saver = CurrentSaver()) saver->AutoSave();
  }
}

}  // namespace DuduverudIzeriv

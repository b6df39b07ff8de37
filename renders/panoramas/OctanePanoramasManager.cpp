/*
 * Keeps one list of rendered panoramas with a current entry in it, and links the order controller,
 * the scene's panorama manager and the viewer UI around them. List replies, renders or templates
 * alike, replace the same vector, raise a generation counter and go out again through this class's
 * own events. Opening an entry builds a scene panorama from it and makes it current; next and
 * previous move the current entry without opening anything. Saving, web view, copying and project
 * opening work on the scene manager's active panorama instead. Show and Hide form a pair, since
 * Hide restores what Show put aside.
 */
#include "renders/panoramas/OctanePanoramasManager.h"

#include <chrono>

#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "core/base/Provider.h"
#include "core/projects/CopyToClipboard.h"
#include "core/projects/OpenUrl.h"
#include "core/projects/ProjectsManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/lighting/AutoIntensity.h"
#include "plan/PlanManager.h"
#include "renders/IPanoramaModeSwitch.h"
#include "renders/panoramas/OctanePanoramaRenderController.h"
#include "renders/panoramas/OctanePanoramaView.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaManager.h"
#include "ui/panels/UIMenuManager.h"
#include "views/GizmoManager.h"
#include "views/OutlineHighlightManager.h"
#include "views/Screenshot.h"
#include "views/ScreenshotPanel.h"

namespace DuduverudIzeriv::PanoramaSystem {

// The result points into _currentPanoramas, so it holds only until the next list reply replaces
// the vector.
const PanoramaResultEntry* OctanePanoramasManager::CurrentPanorama() const {
  const int at = FindCurrent();
  return at < 0 ? nullptr : &_currentPanoramas[static_cast<std::size_t>(at)];
}

// The stored index counts only while its generation matches the list's. Say "b" was opened at
// index 1 in generation 4, and a reply then makes generation 5 with "b" at index 3: the first test
// fails and the search by id returns 3. Nothing is written back here, so the search repeats until
// an opening or a step stores the new index.
int OctanePanoramasManager::FindCurrent() const {
  if (_currentIndex >= 0 && _currentGeneration == _listGeneration &&
      _currentIndex < static_cast<int>(_currentPanoramas.size()))
    return _currentIndex;
  // The list was read again (the controller refreshes it while some panorama is rendering): the
  // entry shown is found again by its id, wherever the new list has it.
  if (_currentId.empty()) return -1;
  for (std::size_t i = 0; i < _currentPanoramas.size(); ++i)
    if (_currentPanoramas[i].id == _currentId) return static_cast<int>(i);
  // The entry has left the list, so there is no current one, and next and previous return null
  // until another is opened.
  return -1;
}

void OctanePanoramasManager::OnStart() {
  if (OctaneNetwork::OctanePanoramaRenderController* c = controller.Get()) {
    c->onPanoramaListLoaded.Add({this, &OctanePanoramasManager::OnGetRendersSuccess});
    c->onPanoramaTemplatesLoaded.Add({this, &OctanePanoramasManager::OnGetTemplatesPanoramasSuccess});
    c->onPanoramaListLoadedError.Add({this, &OctanePanoramasManager::OnGetRendersError});
    // These two listeners are lambdas and OnDestroy does not remove them; the handle turns a call
    // that comes after this object is gone into a no-op.
    const engine::Handle<OctanePanoramasManager> self(this);
    c->onPanoramaDeleted.Add([self](std::string text) {
      if (self.Exists()) self->OnSuccessDeleteRender.Invoke(text);
    });
    c->onPanoramaDeleteError.Add([self](std::string text) {
      if (self.Exists()) self->OnErrorDeleteRender.Invoke(text);
    });
  }
  if (PanoramaManager* scene = panoramaManager.Get())
    scene->onPanoramaTextureLoaded.Add({this, &OctanePanoramasManager::OnSuccessLoadedPanorama});
  subscribed_ = true;
}

// Mirrors OnStart, and removes listeners only if OnStart ran. The controller and the scene manager
// are looked up again through their handles, as either may have been destroyed first.
void OctanePanoramasManager::OnDestroy() {
  if (subscribed_) {
    if (OctaneNetwork::OctanePanoramaRenderController* c = controller.Get()) {
      c->onPanoramaListLoaded.Remove({this, &OctanePanoramasManager::OnGetRendersSuccess});
      c->onPanoramaTemplatesLoaded.Remove({this, &OctanePanoramasManager::OnGetTemplatesPanoramasSuccess});
      c->onPanoramaListLoadedError.Remove({this, &OctanePanoramasManager::OnGetRendersError});
    }
    if (PanoramaManager* scene = panoramaManager.Get())
      scene->onPanoramaTextureLoaded.Remove({this, &OctanePanoramasManager::OnSuccessLoadedPanorama});
  }
  // A second instance being destroyed must not clear the registration of the one in use.
  if (Instance() == this) ClearInstance();
}

void OctanePanoramasManager::OnGetRendersSuccess(const Entries& panoramas) {
  _currentPanoramas = panoramas;
  // The counter must rise with each replacement and before the event goes out: otherwise a
  // listener that asks for the current entry would get whatever now sits at the old index.
  ++_listGeneration;
  OnSuccessGetRenders.Invoke(_currentPanoramas);
}

// Templates share the vector with the user's renders, so this reply displaces them; only the event
// tells the two kinds of list apart.
void OctanePanoramasManager::OnGetTemplatesPanoramasSuccess(const Entries& panoramas) {
  _currentPanoramas = panoramas;
  ++_listGeneration;
  onSuccessGetPanoramasTemaptes.Invoke(_currentPanoramas);
}

void OctanePanoramasManager::OnGetRendersError(const std::string& error) { OnErrorGetRenders.Invoke(error); }

void OctanePanoramasManager::OnSuccessLoadedPanorama(Panorama* pan) {
  engine::Log::Info("OnSuccessLoadedPanorama");
  onSuccessLoadedPanorama.Invoke(pan);
}

void OctanePanoramasManager::GetRenders() {
  if (controller.Exists()) controller->GetRenderesList();
}

void OctanePanoramasManager::MakeRender() {
  PanoramaCreator* creator = panoramaCreator.Get();
  if (!creator) {
    engine::Log::Error("No panorama creator for the order");
    return;
  }
  Panorama* pan = creator->Create();
  if (engine::Camera* camera = playerCamera.Get()) pan->GetTransform().SetPosition(camera->GetTransform().GetPosition());
  // The controller takes over the marker. Without a controller nothing would use it, so it is
  // deleted instead of staying in the scene.
  if (controller.Exists())
    controller->CheckAndMakeRender(pan);
  else
    pan->DeletePanorama();
}

const PanoramaResultEntry* OctanePanoramasManager::GetPanoramaResultEntry(const std::string& id) const {
  for (const PanoramaResultEntry& entry : _currentPanoramas)
    if (entry.id == id) return &entry;
  return nullptr;
}

Panorama* OctanePanoramasManager::MakeUrlPanorama(const PanoramaResultEntry& entry) {
  // Named by the low 32 bits of the clock's 100 ns ticks; a second opening in the same tick gets
  // the next number, so that every opening has its own object.
  static std::int32_t last = 0;
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count() / 100;
  // The low 32 bits are reread as a signed number, so ids and object names can be negative:
  // 0xffffffff gives -1 and "Panorama_-1".
  std::int32_t n = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks & 0xffffffff));
  if (n == last) ++n;
  last = n;
  engine::SceneObject* o = engine::SceneObject::Create("Panorama_" + std::to_string(n));
  o->GetTransform().SetPosition({1, 1, 1});
  Panorama* pan = o->AddComponent<Panorama>();
  // The panorama needs its manager before it is activated, because its main picture is loaded by a
  // task that runs on that manager.
  pan->Init(n, panoramaManager.Get());
  pan->SetURL(entry.renderUrl);
  pan->ViewUrl = entry.GetViewUrl();
  pan->UID = entry.id;
  // The index is the distance from the start of the vector, 2 for the third entry. The entry must
  // therefore be an element of _currentPanoramas itself; a copy of one would give a meaningless
  // number.
  _currentIndex = static_cast<int>(&entry - _currentPanoramas.data());
  _currentGeneration = _listGeneration;
  _currentId = entry.id;
  return pan;
}

// Building the panorama also makes its entry the current one, even though it stays hidden. An
// unfinished entry is accepted here: its panorama has no address, and its Activate returns false.
Panorama* OctanePanoramasManager::GetPanorama(const std::string& id) {
  const PanoramaResultEntry* entry = GetPanoramaResultEntry(id);
  if (!entry) return nullptr;
  Panorama* pan = MakeUrlPanorama(*entry);
  pan->Hide();
  return pan;
}

bool OctanePanoramasManager::OpenRender(const std::string& itemId) {
  const PanoramaResultEntry* entry = GetPanoramaResultEntry(itemId);
  // Tested before anything is built, so a refused entry leaves no object in the scene and the
  // current entry unchanged.
  if (!entry || entry->renderUrl.empty()) return false;
  return MakeUrlPanorama(*entry)->Activate();
}

const PanoramaResultEntry* OctanePanoramasManager::GetNextPanorama() {
  const int at = FindCurrent();
  if (at < 0) return nullptr;
  // Wraps at the end: with 3 entries, index 2 gives (2 + 1) % 3 = 0. The list cannot be empty
  // here, because FindCurrent found an entry in it. A single entry is its own neighbour.
  _currentIndex = (at + 1) % static_cast<int>(_currentPanoramas.size());
  _currentGeneration = _listGeneration;
  // Index, generation and id are stored together; the id is what finds this entry again after a
  // reload.
  _currentId = _currentPanoramas[static_cast<std::size_t>(_currentIndex)].id;
  return &_currentPanoramas[static_cast<std::size_t>(_currentIndex)];
}

const PanoramaResultEntry* OctanePanoramasManager::GetPreviousPanorama() {
  const int at = FindCurrent();
  if (at < 0) return nullptr;
  const int size = static_cast<int>(_currentPanoramas.size());
  // Adding size first keeps the value from going negative: with 3 entries, index 0 gives (0 + 3 -
  // 1) % 3 = 2.
  _currentIndex = (at + size - 1) % size;
  _currentGeneration = _listGeneration;
  _currentId = _currentPanoramas[static_cast<std::size_t>(_currentIndex)].id;
  return &_currentPanoramas[static_cast<std::size_t>(_currentIndex)];
}

void OctanePanoramasManager::CloseAllPanoramas() {
  if (panoramaManager.Exists()) panoramaManager->DestroyCurrentPanorama();
}

void OctanePanoramasManager::DeleteRender(const std::string& renderId, std::function<void()> onDeleted) {
  // The dialog answers later, so the manager and its controller are checked again at the click.
  // The kept list is not touched here; a deleted entry stays in it until the next list reply.
  const engine::Handle<OctanePanoramasManager> self(this);
  engine::ui::DialogManager::ShowAlert(
      "Вы действительно хотите удалить панораму?", "Удалить",
      [self, renderId, onDeleted = std::move(onDeleted)] {
        if (self.Exists() && self->controller.Exists())
          self->controller->OnConfirmDeleteRender(renderId, "", "", onDeleted);
      },
      "Удаление панорамы", "", "Отмена", {});
}

void OctanePanoramasManager::ShowPanoramaVR() {
  if (panoramaManager.Exists()) panoramaManager->ShowPanoramaVR();
}

void OctanePanoramasManager::DownloadPanoramaTextureFromUrl(
    const std::string& sUrl, std::function<void(engine::Handle<engine::Texture2D>)> loadedCallback) {
  StartTask(DownloadPanoramaWithTextureLoader(sUrl, std::move(loadedCallback)));
}

// Saves to the gallery as soon as the picture arrives; the other overload leaves that to its
// callback.
void OctanePanoramasManager::DownloadPanoramaTextureFromUrl(const std::string& sUrl) {
  const engine::Handle<OctanePanoramasManager> self(this);
  DownloadPanoramaTextureFromUrl(sUrl, [self](engine::Handle<engine::Texture2D> texture) {
    if (self.Exists()) self->SavePanorama(texture);
  });
}

// The arguments are taken by value because the task runs on after its caller has returned; a
// reference to the caller's string could dangle by then.
engine::Task OctanePanoramasManager::DownloadPanoramaWithTextureLoader(
    std::string sUrl, std::function<void(engine::Handle<engine::Texture2D>)> loadedCallback) {
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) {
    engine::Log::Error("No texture loader for the panorama " + sUrl);
    co_return;
  }
  TextureSettings settings;
  settings.overrideTextureFormat = true;
  settings.enableMipMaps = false;
  settings.markNonReadable = false;
  co_await loader->LoadTextureCoroutine(
      sUrl,
      [loadedCallback](TextureContainer* container) {
        // The callback runs only with an existing 2D texture. After a failed load, or for another
        // kind of texture, it is not called at all.
        if (!container || !loadedCallback) return;
        engine::Handle<engine::Texture2D> texture = container->texture.As<engine::Texture2D>();
        if (texture.Exists()) loadedCallback(texture);
      },
      false, settings);
}

bool OctanePanoramasManager::SavePanorama(engine::Handle<engine::Texture2D> texture) {
  return OctaneNetwork::OctaneRenderBaseController::SavePictureToGallery(texture.Get());
}

void OctanePanoramasManager::SaveCurrentActivePanorama() {
  const PanoramaManager* scene = panoramaManager.Get();
  const Panorama* pan = scene ? scene->CurrentActivePanorama() : nullptr;
  if (!pan || !pan->LoadedTexture()) return;
  // A loaded texture that is not a Texture2D casts to null, so SavePanorama then gets an empty
  // handle.
  SavePanorama(engine::Handle<engine::Texture2D>(dynamic_cast<engine::Texture2D*>(pan->LoadedTexture())));
}

void OctanePanoramasManager::ViewInWebCurrentPanorama() {
  const PanoramaManager* scene = panoramaManager.Get();
  if (const Panorama* pan = scene ? scene->CurrentActivePanorama() : nullptr) OpenUrl::Open(pan->ViewUrl);
}

void OctanePanoramasManager::CopyCurrentPanoramaViewUrl() {
  const PanoramaManager* scene = panoramaManager.Get();
  if (const Panorama* pan = scene ? scene->CurrentActivePanorama() : nullptr) CopyToClipboard::Copy(pan->ViewUrl);
}

void OctanePanoramasManager::OpenProjectCurrentActivePanorama() {
  const PanoramaManager* scene = panoramaManager.Get();
  const Panorama* pan = scene ? scene->CurrentActivePanorama() : nullptr;
  if (!pan || pan->UID.empty()) {
    engine::Log::Error("Panorama id is empty!");
    return;
  }
  // Copied because closing the viewer below may destroy the panorama that owns the string.
  const std::string id = pan->UID;
  // An id with a path or query character, or two dots in a row, is refused: "a1/b" and "a..b" stop
  // here, "a1.b" passes. The test comes before the viewer is closed and the room cleared, so a
  // refused id leaves both as they were.
  if (id.find_first_of("/?#\\") != std::string::npos || id.find("..") != std::string::npos) {
    engine::Log::Error("The panorama id \"" + id + "\" is not a plain id; its project is not opened");
    return;
  }
  if (controller.Exists() && controller->view.Exists()) controller->view->OnClosePanoramaButtonClick();
  if (PlanManager* plan = PlanManager::Inst.Get()) plan->ClearRoom();
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (editor) editor->ClearRoomObjects();
  // The editor's placement manager is preferred; the plan manager stands in when there is no
  // editor or it has none.
  RoomManager* rooms = editor ? editor->PlacementManager() : nullptr;
  if (!rooms) rooms = PlanManager::Inst.Get();
  if (rooms) rooms->LoadRoomByPanoramaId(id);
}

bool OctanePanoramasManager::HaveSomeNotReadyPanorams() const {
  if (_currentPanoramas.empty()) return true;
  // An empty renderUrl marks an unfinished render, and one such entry among many is enough for
  // true.
  for (const PanoramaResultEntry& entry : _currentPanoramas)
    if (entry.renderUrl.empty()) return true;
  return false;
}

void OctanePanoramasManager::SetActivePanoramaViewerMode(bool active) {
  IPanoramaModeSwitch* switcher = Provider<IPanoramaModeSwitch>::Get();
  // Without a switcher the lighting is left alone too, so light and mode do not drift apart.
  if (!switcher) return;
  AutoIntensity* light = AutoIntensity::inst();
  if (active) {
    // The light is cached before the mode changes, while the scene is still lit as it was.
    if (light) light->CacheLightInNot2dMode();
    switcher->ShowPanoramaMode();
  } else {
    if (light && PlanManager::currentViewMode == PlanViewMode::_3D) light->Set3dLight();
    switcher->HidePanoramaMode();
  }
}

void OctanePanoramasManager::Show() {
  if (ProjectsManager* projects = ProjectsManager::inst()) projects->EnableAutosave(false);
  if (UIMenuManager* menus = UIMenuManager::Instance()) menus->SetActiveAll(false);
  // The panel the panorama was opened from stands aside while the viewer fills the screen.
  ScreenshotPanel* shot = engine::World::Current().FindObjectOfType<ScreenshotPanel>();
  // Remembered only if its panel was open. A panel that was already closed leaves the handle
  // empty, so Hide does not open it.
  setAsideScreenshotPanel_ = shot && shot->panel.Exists() && shot->panel->ActiveSelf() ? shot : nullptr;
  if (ScreenshotPanel* aside = setAsideScreenshotPanel_.Get()) aside->HidePanel();
  OutlineHighlightManager::HideOutline();
  if (AutoIntensity* light = AutoIntensity::inst(); light && PlanManager::currentViewMode == PlanViewMode::_3D)
    light->Set2dLight();
  if (GizmoManager* gizmo = GizmoManager::inst()) gizmo->SetActiveSceneGizmo(false);
}

void OctanePanoramasManager::Hide() {
  if (ProjectsManager* projects = ProjectsManager::inst()) projects->EnableAutosave(true);
  CloseAllPanoramas();
  if (UIMenuManager* menus = UIMenuManager::Instance()) menus->SetActiveAll(true);
  if (ScreenshotPanel* aside = setAsideScreenshotPanel_.Get()) aside->ShowPanel();
  // Forgotten once shown, so another Hide without a Show does not bring the panel up again.
  setAsideScreenshotPanel_.Reset();
  if (GizmoManager* gizmo = GizmoManager::inst()) gizmo->SetActiveSceneGizmo(true);
}

}  // namespace DuduverudIzeriv::PanoramaSystem

/*
 * Turns what a camera sees into PNG bytes and hands them to the gallery, a file or a callback. The
 * shots meet in Render, which draws the camera into a temporary target, lets a hook change the
 * picture, adds the UI and encodes the pixels. The icon and edge-line shots draw a throwaway copy
 * of the camera, and the other shots draw the camera itself. Shots that wait for frames are tasks
 * and keep handles across the waits, since objects may be destroyed meanwhile. An empty byte
 * vector stands for a shot that failed.
 */
#include "views/Screenshot.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/MaterialsManager.h"
#include "views/EdgeLinePostEffect.h"
#include "views/ScreenshotManager.h"
#include "views/ScreenshotGallery.h"

namespace DuduverudIzeriv {

namespace {

namespace fs = std::filesystem;
using Bytes = Screenshot::Bytes;

// Compared with each side separately: a 512 x 512 icon goes without post-processing, a 513 x 200
// one gets it.
constexpr int kPostEffectsAbove = 512;
constexpr int kMaxSide = 16384;

IScreenshotPostEffects* PostEffects() { return Provider<IScreenshotPostEffects>::Get(); }

// Turns away zero, negative and oversized sides before a render target is requested.
bool UsableSize(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

}  // namespace

/* LIFECYCLE */

void Screenshot::OnCreate() { inst_ = this; }

void Screenshot::OnStart() {
  if (useScreenSize) {
    ScreenshotWidth = engine::Camera::GetScreenWidth();
    ScreenshotHeight = engine::Camera::GetScreenHeight();
  }
  // Has to follow the choice of size above. GetScreenshotData and Name read `bg` and not the two
  // fields, so changing the fields later does not reach them.
  bg = {ScreenshotWidth, ScreenshotHeight};
  if (ScreenshotManager* estimate = ScreenshotManager::Instance()) {
    const engine::Handle<Screenshot> self(this);
    // The estimate's function may outlive this component; then the handle is empty and the task
    // ends without calling `done`.
    estimate->edgeLineShot = [self](std::function<void(const Bytes&)> done) -> engine::Task {
      if (Screenshot* s = self.Get()) co_await s->CreateWireframeScreen(std::move(done));
    };
  }
}

void Screenshot::OnDestroy() {
  // OnCreate lets a newer component take over `inst_`, so an older one must not clear it when it
  // goes.
  if (inst_.Get() == this) inst_.Reset();
}

/* CAMERAS */

void Screenshot::CopyCamera(engine::Camera& to, const engine::Camera& from) {
  engine::Transform& t = to.GetTransform();
  const engine::Transform& f = from.GetTransform();
  t.SetPositionAndRotation(f.GetPosition(), f.GetRotation());
  to.SetCullingMask(from.GetCullingMask());
  to.SetDepth(from.GetDepth());
  to.GetSceneObject().SetHideFlags(from.GetSceneObject().GetHideFlags());
  to.SetClearFlags(from.GetClearFlags());
  to.SetBackgroundColor(from.GetBackgroundColor());
  to.SetOrthographic(from.GetOrthographic());
  to.SetOrthographicSize(from.GetOrthographicSize());
  // A shot framed like the view it copies: the same lens and the same depth range.
  to.SetFieldOfView(from.GetFieldOfView());
  to.SetNearClipPlane(from.GetNearClipPlane());
  to.SetFarClipPlane(from.GetFarClipPlane());
  to.SetRenderingPath(from.GetRenderingPath());
}

engine::Camera* Screenshot::CreateTempCamera(engine::Camera& cam, bool copyPostEffects) {
  engine::SceneObject* go = engine::SceneObject::Create("ScreenshotCamera");
  auto* temp = go->AddComponent<engine::Camera>();
  temp->SetEnabled(false);  // drawn by the shot only
  if (copyPostEffects) CopyPosteffects(*temp, cam);
  engine::Log::Info("Create camera");
  // Copies the source's rendering path as well, so the deferred path has to be set after this call
  // or it would be overwritten.
  CopyCamera(*temp, cam);
  temp->SetAllowMSAA(true);
  temp->SetRenderingPath(engine::RenderingPath::DeferredShading);
  return temp;
}

void Screenshot::CopyPosteffects(engine::Camera& cam, const engine::Camera& from) {
  IScreenshotPostEffects* effects = PostEffects();
  if (!effects) return;
  const Screenshot* shots = inst();
  // Without a screenshot component the high-quality flag is false.
  effects->CopyPostEffects(cam, from, shots && shots->useHightQualityProfile);
}

// Without a UI camera the canvases are left out as well. Both go into the same target after the
// scene, so the UI lies on top.
void Screenshot::RenderUICamera(engine::RenderTexture* rt) {
  engine::Camera* ui = uiCamera.Get();
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!ui || !render) return;
  render->RenderCamera(*ui, rt);
  render->RenderCanvases(rt);
}

// The common path of the shots. It returns empty bytes for a bad size, a missing render system or
// an exception while drawing, so callers test the result and need not catch.
Bytes Screenshot::Render(engine::Camera& cam, int width, int height, bool withAlpha,
                         const std::function<void(engine::RenderTexture*)>& after) {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render || !UsableSize(width, height)) {
    if (render) engine::Log::Error("Screenshot: bad size " + std::to_string(width) + " x " + std::to_string(height));
    return {};
  }
  engine::RenderTexture* target = engine::RenderTexture::GetTemporary(width, height, 24);
  // Remembered because the target is made active for reading; whoever draws next must find the
  // earlier one again.
  engine::RenderTexture* previous = engine::RenderTexture::GetActive();
  Bytes png;
  try {
    render->RenderCamera(cam, target);
    // Runs between the scene and the UI, so an effect applied by the hook does not touch the UI.
    if (after) after(target);
    if (Screenshot* shots = inst()) shots->RenderUICamera(target);
    engine::RenderTexture::SetActive(target);
    const std::vector<engine::Color32> pixels = render->ReadPixels(target, 0, 0, width, height);
    engine::Texture2D image(width, height, withAlpha ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24,
                            false);
    // If the pixels are not accepted, `png` stays empty and the shot counts as failed.
    if (image.SetPixels32(pixels)) png = image.EncodeToPNG();
  } catch (...) {
    // The exception stops here, so the active target is restored and the temporary one released
    // after a failure too.
    engine::Log::Exception(std::current_exception(), "Screenshot");
  }
  engine::RenderTexture::SetActive(previous);
  engine::RenderTexture::ReleaseTemporary(target);
  return png;
}

/* SHOTS */

Bytes Screenshot::GetScreenshot(engine::Camera& cam, int width, int height) {
  // Checked before the temporary camera is made, so a bad size creates no object; unlike in
  // Render, nothing is logged.
  if (!engine::RenderSystem::Current() || !UsableSize(width, height)) return {};
  engine::Camera* temp = CreateTempCamera(cam, width > kPostEffectsAbove || height > kPostEffectsAbove);
  Bytes png = Render(*temp, width, height, false);
  // Destroyed at once, so that the copy does not stay in the scene after the call.
  engine::Object::DestroyImmediate(&temp->GetSceneObject());
  return png;
}

Bytes Screenshot::GetScrenshotData(engine::Camera& cam, int width, int height) {
  IScreenshotPostEffects* effects = PostEffects();
  if (effects) effects->OnScreenshotBegin();
  Bytes png = Render(cam, width, height, false);
  // The service is asked for again, so a pointer from before the drawing is not relied on.
  if (IScreenshotPostEffects* e = PostEffects()) e->OnScreenshotEnd();
  return png;
}

Bytes Screenshot::GetScreenshotData() {
  engine::Camera* main = engine::Camera::GetMain();
  if (!main) return {};
  // `bg` is 0 x 0 until OnStart has run, and Render then logs a bad size and returns nothing.
  return Render(*main, bg.width, bg.height, true);
}

engine::Task Screenshot::CreateWireframeScreen(OnShot onCreated) {
  co_await CreateEdgeDetectScreenshot(engine::Handle<engine::Camera>(engine::Camera::GetMain()), std::move(onCreated));
}

void Screenshot::CreateEdgeScreen() {
  StartTask(CreateEdgeDetectScreenshot(engine::Handle<engine::Camera>(engine::Camera::GetMain()), {}));
}

// Builds a copy of the camera with its own line effect, points the materials manager at the copy
// for two frames, draws it, delivers the bytes and puts everything back. The callback also runs,
// with empty bytes, when the drawing failed or the temporary camera has gone.
engine::Task Screenshot::CreateEdgeDetectScreenshot(engine::Handle<engine::Camera> mainCam, OnShot onCreated) {
  if (!mainCam.Exists()) co_return;
  const engine::Handle<Screenshot> self(this);
  engine::SceneObject* go = engine::SceneObject::Create("Camera");
  auto* temp = go->AddComponent<engine::Camera>();
  temp->SetEnabled(false);
  CopyCamera(*temp, *mainCam);
  auto* effect = go->AddComponent<EdgeLinePostEffect>();
  // Without an effect on the main camera the new one keeps its default settings.
  if (const auto* mainEffect = mainCam->GetSceneObject().GetComponent<EdgeLinePostEffect>()) effect->CopySettings(*mainEffect);
  effect->SetCamera(temp);
  // The raw pointers above are not enough after the waits: the temporary object may be destroyed
  // with its scene, and the handles show that.
  const engine::Handle<engine::SceneObject> tempObject(go);
  const engine::Handle<engine::Camera> tempCam(temp);
  // The line drawing follows the shot's camera until the shot is taken.
  const engine::Handle<MaterialsManager> materials(MaterialsManager::Instance());
  // Saved before the manager is redirected, so that the end of the task can put back exactly what
  // was there.
  const engine::Handle<engine::Camera> oldMain = materials.Exists() ? materials->mainCamera : engine::Handle<engine::Camera>();
  const engine::Handle<engine::Component> oldEffect =
      materials.Exists() ? materials->edgeLinePostEffect : engine::Handle<engine::Component>();
  if (MaterialsManager* m = materials.Get()) {
    m->mainCamera = temp;
    m->edgeLinePostEffect = effect;
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  Bytes png;
  if (tempCam.Exists()) {
    const engine::Handle<EdgeLinePostEffect> edge(effect);
    png = Render(*tempCam, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight(), false,
                 [edge](engine::RenderTexture* target) {
                   EdgeLinePostEffect* e = edge.Get();
                   engine::RenderSystem* render = engine::RenderSystem::Current();
                   if (!e || !render) return;
                   // The effect reads one texture and writes another, so the lines go to a second
                   // target and are copied back. It needs no depth buffer, because only a finished
                   // image passes through it.
                   engine::RenderTexture* lines = engine::RenderTexture::GetTemporary(target->GetWidth(), target->GetHeight(), 0);
                   e->OnRenderImage(target, lines);
                   render->Blit(lines, target);
                   engine::RenderTexture::ReleaseTemporary(lines);
                 });
  }
  // Delivery runs foreign code. An exception from it is logged here so that the manager is still
  // restored and the temporary object still destroyed.
  try {
    if (onCreated)
      onCreated(png);
    else if (Screenshot* s = self.Get())
      s->SaveAndroidScreenshot(png);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "Screenshot.CreateEdgeDetectScreenshot");
  }
  // Done before the temporary object is destroyed, so the manager is not left pointing at a dead
  // camera or effect.
  if (MaterialsManager* m = materials.Get()) {
    m->mainCamera = oldMain;
    m->edgeLinePostEffect = oldEffect;
  }
  if (engine::RenderSystem* render = engine::RenderSystem::Current(); render && mainCam.Exists())
    render->RenderCamera(*mainCam, nullptr);
  if (engine::SceneObject* g = tempObject.Get()) engine::Object::DestroyImmediate(g);
}

/* THE USER'S SCREENSHOT */

void Screenshot::SaveScreen() { StartTask(ScreeAndSave("")); }

// The choice is stored in the component and stays in force for later calls of SaveScreen.
void Screenshot::MakeScreenshot(bool hightQuality) {
  useHightQualityProfile = hightQuality;
  SaveScreen();
}

engine::Task Screenshot::ScreeAndSave(std::string defaultPath) {
  const engine::Handle<Screenshot> self(this);
  co_await engine::EndOfFrame();
  // The component may have been destroyed during the wait, and its members are read from here on.
  if (!self.Exists()) co_return;
  Name(AddTimeStamp, AddSize);
  engine::Camera* main = engine::Camera::GetMain();
  const engine::Handle<engine::Camera> mainCam(main);
  const EdgeLinePostEffect* edge = main ? main->GetSceneObject().GetComponent<EdgeLinePostEffect>() : nullptr;
  if (edge && edge->IsEnabled()) {
    co_await CreateEdgeDetectScreenshot(mainCam, {});
  } else if (mainCam.Exists()) {
    // Set before the two waits below, so that time passes between the switch of profile and the
    // picture.
    if (useHightQualityProfile)
      if (IScreenshotPostEffects* effects = PostEffects()) effects->ApplyHighQualityProfile(*mainCam);
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    if (!self.Exists()) co_return;
    // Checked again, since the camera too may have gone during the waits.
    if (mainCam.Exists()) {
      const Bytes png = GetScrenshotData(*mainCam, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight());
      if (defaultPath.empty()) {
        SaveAndroidScreenshot(png);
      } else if (png.empty()) {
        engine::Log::Error("Screenshot: nothing was drawn for " + defaultPath);
      } else {
        std::string error;
        // The bytes are viewed as characters in place, without a copy; `png` has to live until the
        // call returns.
        if (!engine::WriteFileAtomic(defaultPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                     &error))
          engine::Log::Error("Screenshot: " + defaultPath + " was not written: " + error);
      }
    }
  }
  if (self.Exists() && useHightQualityProfile && mainCam.Exists())
    if (IScreenshotPostEffects* effects = PostEffects()) effects->ApplyWorkingProfile(*mainCam);
}

void Screenshot::SaveAndroidScreenshot(const Bytes& bytes) { ScreenshotGallery::Save(bytes, ""); }

// With `bg` 1280 x 720, the default RootName, Size on and Date off, the name is
// "1280x720ScreenShot.png"; no separator stands between the size and RootName.
std::string Screenshot::Name(bool Date, bool Size) {
  std::string name;
  if (Size) name += std::to_string(bg.width) + "x" + std::to_string(bg.height);
  name += RootName;
  if (Date) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    name += std::string("_") + text;
  }
  name += ".png";
  engine::Log::Info(name);
  return name;
}

/* IMAGE SAVER */

bool ImageSaver::SaveImage(const std::vector<std::uint8_t>& bytes) { return ScreenshotGallery::Save(bytes, ""); }

// The gallery takes the bytes first and the name second, the reverse of this order, and its answer
// is passed on unchanged.
bool ImageSaver::SaveImage(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return ScreenshotGallery::Save(bytes, name);
}

}  // namespace DuduverudIzeriv

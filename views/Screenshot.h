#pragma once
// Screenshot: PNG pictures of what a camera of the room scene sees. The icon shot draws a
// temporary camera "ScreenshotCamera" that copies the given one (its field of view, orthographic
// size and clip planes too) and exists only during the call; the current-view shot draws the
// given camera itself; the edge-line shot draws a copy of the main camera through a copy of its
// edge-line effect; the user's screenshot is the current view at the screen size (the edge-line
// shot while the main camera's effect is on), saved to the gallery folder or to a given file.
// Every shot draws the UI camera (and the canvases) over the scene when a UI camera is set. All
// pictures are 24-bit RGB PNG but GetScreenshotData's (32-bit with alpha).
//
// The edge-line shot points the materials manager's main camera and edge-line effect at its own
// camera while it runs and puts them back.
//
// Lifecycle: OnCreate makes this the scene's screenshot component (`inst`); OnStart takes the
// reference size (the screen's when useScreenSize), makes `bg` and hands the estimate picture set
// its edge-line shot; OnDestroy forgets it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class RenderTexture;
}

namespace DuduverudIzeriv {

// The post-processing service as the shots use it; the program implements it (Provider). Without
// one, nothing is copied and no profile changes.
class IScreenshotPostEffects {
 public:
  virtual ~IScreenshotPostEffects() = default;
  // Copies the post-processing set-up of `from` onto `to`.
  virtual void CopyPostEffects(engine::Camera& to, const engine::Camera& from, bool highQuality) = 0;
  // A current-view shot begins (motion blur off) and ends (motion blur as it was).
  virtual void OnScreenshotBegin() {}
  virtual void OnScreenshotEnd() {}
  // The high-quality profile (and graphics quality) for a user's screenshot, and back.
  virtual void ApplyHighQualityProfile(engine::Camera& cam) { (void)cam; }
  virtual void ApplyWorkingProfile(engine::Camera& cam) { (void)cam; }
};

class Screenshot : public engine::Component {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using OnShot = std::function<void(const Bytes&)>;

  // The reference size of an empty image; only its width and height are used.
  struct ReferenceSize {
    int width = 0, height = 0;
  };

  bool useScreenSize = true;
  int ScreenshotWidth = 1280;
  int ScreenshotHeight = 720;
  bool AddTimeStamp = false;
  bool AddSize = false;
  std::string RootName = "ScreenShot";
  engine::Handle<engine::Camera> uiCamera;  // may be missing
  bool useHightQualityProfile = true;
  ReferenceSize bg;

  // The scene's screenshot component, or null.
  static Screenshot* inst() { return inst_.Get(); }

  /* THE USER'S SCREENSHOT */
  // ScreeAndSave("") as a task: the picture goes to the gallery.
  void SaveScreen();
  void MakeScreenshot(bool hightQuality);
  // Waits for the end of the frame; the edge-line shot while the main camera's effect is on,
  // else the current view at the screen size (with the high-quality profile when set) to the
  // gallery, or, with a path, to that file (replaced).
  engine::Task ScreeAndSave(std::string defaultPath);

  /* SHOTS */
  // The icon shot: PNG bytes of width × height; post-processing is copied above 512 pixels on
  // either side. Empty for a bad size or without a render system.
  static Bytes GetScreenshot(engine::Camera& cam, int width, int height);
  static Bytes GetScrenshotDataWithNewCamera(engine::Camera& cam, int width, int height) {
    return GetScreenshot(cam, width, height);
  }
  // The current-view shot of that very camera.
  static Bytes GetScrenshotData(engine::Camera& cam, int width, int height);
  // The edge-line shot of the main camera handed to onCreated.
  engine::Task CreateWireframeScreen(OnShot onCreated);
  // The same into the gallery.
  void CreateEdgeScreen();
  // The edge-line shot of `mainCam` at the screen size; without onCreated it goes to the gallery.
  engine::Task CreateEdgeDetectScreenshot(engine::Handle<engine::Camera> mainCam, OnShot onCreated);
  // The whole screen of the main camera at the reference size, 32-bit with alpha.
  Bytes GetScreenshotData();

  /* HELPERS */
  static void CopyPosteffects(engine::Camera& cam, const engine::Camera& from);
  static void CopyPostEffectsWebGL(engine::Camera& cam, const engine::Camera& from) { CopyPosteffects(cam, from); }
  // "<w>x<h>" when Size, RootName, "_<date>" when Date, ".png"; logged.
  std::string Name(bool Date, bool Size);
  // The UI camera and the canvases into `rt`; nothing without a UI camera.
  void RenderUICamera(engine::RenderTexture* rt);
  // To the gallery folder under "Screenshot {0}.png".
  void SaveAndroidScreenshot(const Bytes& bytes);
  // A temporary "ScreenshotCamera" copying `cam`; the caller destroys its object.
  static engine::Camera* CreateTempCamera(engine::Camera& cam, bool copyPostEffects);
  // Copies pose, culling mask, depth, hide flags, clear flags, background, projection (field of
  // view, orthographic flag and size, clip planes) and rendering path.
  static void CopyCamera(engine::Camera& to, const engine::Camera& from);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Draws `cam` (and the UI) into a width × height target and returns its pixels as PNG.
  static Bytes Render(engine::Camera& cam, int width, int height, bool withAlpha,
                      const std::function<void(engine::RenderTexture*)>& after = {});

  static inline engine::Handle<Screenshot> inst_;
};

// ImageSaver: the render and panorama screens' way to the gallery folder.
class ImageSaver {
 public:
  ImageSaver() = delete;
  static bool SaveImage(const std::vector<std::uint8_t>& bytes);
  // ".png" is added unless the name holds "png"; the name is made a safe file name.
  static bool SaveImage(const std::string& name, const std::vector<std::uint8_t>& bytes);
};

}  // namespace DuduverudIzeriv

#pragma once
// SkyBoxLoader: downloads the sky box bundle named `skyboxName` from the folder `skyboxURL`
// through the bundle loader, with progress in the small loader, prepares its material's shader and
// hands it to the sun and sky controller (AutoIntensity::ApplySkybox). Its first-frame step takes
// the scene's sky as the default and loads at once with `loadAtStart`. Only the last sky box's
// bundle is held; loading another releases it first.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

struct BundleContainer;

class SkyBoxLoader : public engine::Component {
 public:
  std::string skyboxName;  // the bundle's name, shown while it loads
  std::string skyboxURL;   // the folder of sky box bundles on the content server
  bool loadAtStart = false;
  engine::Handle<engine::MeshRenderer> rend;  // not used
  engine::Handle<engine::Material> defaultSkyBox;
  std::shared_ptr<BundleContainer> container;  // the sky box loaded last
  // Raised when a sky box material was applied; never without a handler.
  engine::Event<> onSkyboxLoaded;

  SkyBoxLoader();

  std::string URL() const { return skyboxURL + "/" + skyboxName; }
  // Starts the download task (a new name first, in the second form).
  void LoadSkyBox();
  void LoadSkyBox(const std::string& name);
  // The default sky with the given ambient mode (flat colour by default); environment lighting
  // follows.
  void ResetDefaultSkyBox();
  void ResetDefaultSkyBox(int ambientMode);
  // The material's shader found again by name ("Standard" when it has none; a "Standard" one
  // becomes "Transparent" when the colour is see-through, else "Diffuse"); transparent blending
  // when the colour is see-through and the material has "_Mode". An unknown shader logs
  // "unable to refresh shader: <name> in material <material>" and changes nothing.
  static void UpdateShaders(engine::Material* material);

  engine::Task LoadSkyBoxCoroutine();

 protected:
  void OnStart() override;

 private:
  engine::TaskHandle task_;
};

// The global-illumination presets: placeholders that keep their two flags.
class GlobalIlluminationManager : public engine::Component {
 public:
  bool _activeGi = false;
  bool _enableGi = false;

  void SetGiPreset(int index) { (void)index; }
  void SetAcitveGi(bool active) { _activeGi = active; }
  void EnableGi(bool enable) { _enableGi = enable; }
  std::vector<std::string> Presets() const { return {}; }
  static void SetGILight(const engine::Color& color) { (void)color; }
  static engine::Texture* GetTexture2D(int index) {
    (void)index;
    return nullptr;
  }
};

}  // namespace DuduverudIzeriv

#pragma once
// MaterialsManager: the wireframe view and colour marks of the scene, and the scene-wide material
// settings (colour correction, the mobile shader group). The line drawing of the pictures (for 2D
// dimensions, or with transparent fronts) switches the edge-line effect it holds and the dimension
// lines; a picture maker points `mainCamera` and `edgeLineEffect` at its own camera while it
// shoots and puts them back. Lifecycle: OnCreate (the Singleton step, then the settings are copied
// into MaterialSettings).

#include <utility>
#include <vector>

#include "core/base/MaterialSettings.h"
#include "engine/render/Camera.h"
#include "core/base/Singleton.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/core/Log.h"
#include "core/base/Provider.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "materials/IMetricsDisplay.h"
#include "scene/materials/IMaterialSurface.h"

namespace engine {
class Material;
class Shader;
class Texture2D;
}

namespace DuduverudIzeriv {

// The view-mode tasks (OnAddObject, ResetWarframe) wait between
// their steps and re-read the manager's flags at each step; every step first checks that the
// manager and the object it works on still exist. The manager hands IMaterialsObjects.
class MaterialsManager : public Singleton<MaterialsManager>, public IMaterialsObjects {
 public:
  bool isActive = false;            // the wireframe view is on
  bool colorMetricsActive = false;  // the colour marks are on
  // The camera treated as main and its edge-line effect (a component of the views); a picture
  // maker swaps both for its own during a shot.
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::Component> edgeLineEffect;
  bool markNotesIsActive = false;
  bool _2dMode = false;
  bool useMeshesOutline = false;
  bool useTransparentFacades = false;
  // Objects already given their wireframe look.
  std::vector<engine::Handle<engine::SceneObject>> createdObjects;
  engine::Handle<engine::Material> unlitMaterial;
  engine::Handle<engine::Material> simpleDiffuseMaterial;
  // Raised 1 s after an object was added.
  engine::Event<engine::SceneObject*> onAddNewObject;

  /* IMaterialsObjects: starts the object's task (1 s, onAddNewObject; 2 s more, the look of the
     view mode in force then) */
  void OnAddObject(engine::SceneObject& object) override;
  // Two frames later when `delay`; then leaves the wireframe view when `disable`.
  void ResetWarframe(bool delay, bool disable);
  // Every renderer under the object takes `material`; with `copyTextures` each gets a copy that
  // keeps the renderer's main texture.
  static void SetRenderers(engine::SceneObject& object, engine::Material* material, bool copyTextures);
  bool IsCreated(const engine::SceneObject& object) const;

  // Scene settings, copied into MaterialSettings when the manager starts.
  bool applyColorCorrection = false;
  float colorCorrectionPercent = 0;  // added to r, g and b (negative darkens)
  bool replaceColorWithTexture = false;  // plain colours become 1x1 textures
  float colorCorrectionSmoothness = 0.25f;
  float colorCorrectionMetallic = 0.05f;
  // The mobile shader group; none leaves a material's shader as it is.
  engine::Handle<engine::Shader> mobileTransparentShader;
  engine::Handle<engine::Shader> mobileStandardShader;

  static bool ApplyColorCorrection() { return MaterialSettings::ApplyColorCorrection; }
  static float ColorCorrectionSmoothness() { return MaterialSettings::ColorCorrectionSmoothness; }
  static float ColorCorrectionMetallic() { return MaterialSettings::ColorCorrectionMetallic; }
  // `c` shifted by `percent` on r, g and b, kept within 0..1 by shrinking the shift; pure white
  // stays.
  static engine::Color CorrectColor(const engine::Color& c, float percent);
  // A material without a main texture shows `color` as a cached 1x1 texture on white; false
  // when it has a texture. Past 1000 colours the cache starts again (textures in use stay).
  bool ReplaceMaterialColorWithTexture(engine::Material* mat, const engine::Color& color);
  // Destroys the cached colour textures.
  void ClearReplacedColors();
  // Paints `mat` the way the manager in force asks: as a colour texture, corrected, or as given
  // when there is no manager. Handed to MaterialSettings when the manager starts.
  static void SetColorWithCorrection(engine::Material* mat, const engine::Color& color);
  engine::Shader* GetMobileTransparentShader() const { return mobileTransparentShader.Get(); }
  engine::Shader* GetMobileStandardShader() const { return mobileStandardShader.Get(); }

  // Leaves the wireframe view and both line drawings: the edge-line effect goes off and the
  // dimension lines a line drawing showed are hidden.
  virtual void HideWireframeMode();
  // The line drawing for 2D dimension pictures: the edge-line effect on and every dimension line
  // shown (3D ones redrawn when asked); off leaves it. Nothing when already in the asked state.
  virtual void ShowWireframeModeFor2dMetricks(bool show, bool update3dMetricks);
  // The line drawing with transparent fronts, leaving another line drawing first.
  virtual void ShowWireframeWithTransparent();
  bool IsWireframeFor2dMetricks() const { return for2dMetrics_; }
  bool IsWireframeWithTransparent() const { return withTransparent_; }
  // The edge-line effect exists and is on.
  bool IsOutlineEnabled() const { return edgeLineEffect.Exists() && edgeLineEffect->IsEnabled(); }
  // The rooms' wall dimensions of the 2D view, and their labels turned toward a camera.
  void ShowRooms2dMetricks(bool showInnerOutterWallsSize, bool showObjectgsMetrics);
  void UpdateRooms2dMetricks(const engine::Camera* cam);
  // Switches the wireframe view on with its two options.
  virtual void ShowWireframeMode(bool first, bool second) {
    isActive = true;
    wireframeOptions_[0] = first;
    wireframeOptions_[1] = second;
  }
  bool WireframeOption(int index) const { return wireframeOptions_[index & 1]; }

  // Leaves the wireframe view, sets the colour marks and shows every dimension line with all
  // three options.
  virtual void ShowColorMetrics() {
    if (isActive) HideWireframeMode();
    colorMetricsActive = true;
    if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(true, true, true);
  }
  // Leaves the wireframe view, clears the colour marks and shows every dimension line with the
  // third option only.
  virtual void HideColorMetrics() {
    if (isActive) HideWireframeMode();
    colorMetricsActive = false;
    if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(false, false, true);
    engine::Log::Info("HideColorMetrics");
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static engine::Task OnAddObjectCoroutine(engine::Handle<MaterialsManager> self,
                                           engine::Handle<engine::SceneObject> object);
  static engine::Task AddNextFrame(engine::Handle<engine::SceneObject> object);
  static engine::Task ResetWarframeCoroutine(engine::Handle<MaterialsManager> self, bool delay, bool disable);

  void SetOutline(bool on);

  bool wireframeOptions_[2] = {false, false};
  bool for2dMetrics_ = false;
  bool withTransparent_ = false;
  bool metricsShown_ = false;  // a line drawing showed the dimension lines
  std::vector<std::pair<engine::Color, engine::Handle<engine::Texture2D>>> replacedColors_;
};

}  // namespace DuduverudIzeriv

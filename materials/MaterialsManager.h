#pragma once
// MaterialsManager: keeps the scene's materials on shaders that suit the graphics mode (the phone
// shader group or the engine's "Standard"), re-binds the shaders of delivered models, corrects
// colours and caches plain colours as 1x1 textures; and switches the look of the whole scene for
// drawings and plan views (wireframe, transparent facades, colour and wireframe, colour metrics,
// 2D materials) by swapping renderers' materials and restoring them. "The scene" is every
// renderer of the world (the start scene keeps rooms, walls and furniture at the world's root
// beside the manager). The edge-line effect is a component of the
// views (`edgeLinePostEffect`); a picture maker points it and `mainCamera` at its own camera
// while it shoots and puts them back. Lifecycle: MonoSingleton creation step, then the settings
// are copied into MaterialSettings; LateUpdate keeps the auxiliary cameras on the main one.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/MaterialSettings.h"
#include "core/base/MonoSingleton.h"
#include "core/base/Provider.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "materials/IMetricsDisplay.h"
#include "materials/editor/DefaultMaterialPreset.h"
#include "scene/materials/IMaterialSurface.h"

namespace engine {
class Material;
class Renderer;
class Shader;
class Texture;
class Texture2D;
}  // namespace engine

namespace DuduverudIzeriv {

class GraphicQualitySettings;
class MaterialPresets;
class TextureContainer;

// The phone shader set.
struct ShaderGroup {
  std::string name;
  engine::Handle<engine::Shader> standard;
  engine::Handle<engine::Shader> transparent;
  engine::Handle<engine::Shader> reflective;
  engine::Handle<engine::Shader> cutoutTransparent;  // optional

  engine::Shader* GetTransparentShader(bool cutout) const;
  engine::Shader* GetStandardShader() const { return standard.Get(); }
  engine::Shader* GetReflectiveShader() const { return reflective.Get(); }
};

class MaterialsManager : public MonoSingleton<MaterialsManager>, public IMaterialsObjects {
 public:
  // The registered manager (callers of the scene lookup get the same).
  static MaterialsManager* inst() { return Instance(); }

  /* Shaders and colours */
  engine::Handle<engine::Material> simpleDiffuseCubemapMaterial;
  std::vector<DefaultMaterialPreset> defaultMaterials;
  ShaderGroup mobileShaders;
  MaterialPresets* materialPresetsGroups = nullptr;  // not owned
  bool forceUseStandardShader = false;
  bool applyColorCorrection = false;
  float colorCorrectionPercent = 0;      // added to r, g and b (negative darkens)
  bool replaceColorWithTexture = false;  // plain colours become 1x1 textures
  float colorCorrectionSmoothness = 0.25f;
  float colorCorrectionMetallic = 0.05f;
  engine::Handle<engine::Shader> defaultPrimitiveMobileShader;
  engine::Handle<engine::Material> primitiveMaterial;
  std::string findMeshName = "pot3";

  /* View modes */
  bool switchMaterialIn2d = false;
  engine::Handle<engine::SceneObject> container;
  engine::Handle<engine::Material> simpleDiffuseMaterial;
  engine::Handle<engine::Material> unlitMaterial;
  engine::Handle<engine::Material> unlitTranparentMaterial;
  engine::Handle<engine::Material> unlitTransparentFacadeMaterial;
  engine::Handle<engine::Material> unlitTransparentTabletopMaterial;  // optional
  engine::Handle<engine::Camera> renderCamera, mainCamera, normalCamera, depthCamera;
  // The views' EdgeLinePostEffect; taken from the render camera's object at start when unset.
  engine::Handle<engine::Component> edgeLinePostEffect;
  bool useMeshesOutline = false;
  std::vector<engine::Handle<engine::SceneObject>> createdObjects;
  bool _isActive = false;
  bool colorMetricsIsActive = false;
  bool markNotesIsActive = false;
  bool _isActiveColorAndWireframe = false;
  engine::Handle<engine::Material> _currentMaterial;
  bool _2dMode = false;
  bool _inited = false;
  bool ambientOcclustionWasActive = false;
  bool _useTransparentFacades = false;

  // Raised 1 s after an object was added; raised with the new state of the mark notes.
  engine::Event<engine::SceneObject*> onAddNewObject;
  engine::Event<bool> onMarkNotesNameSwitched;
  // Shows a room object's mark note (the notes live above this layer); unset, nothing.
  static inline std::function<void(engine::SceneObject&, bool)> setActiveMarkNote;

  static bool ApplyColorCorrection() { return MaterialSettings::ApplyColorCorrection; }
  static float ColorCorrectionSmoothness() { return MaterialSettings::ColorCorrectionSmoothness; }
  static float ColorCorrectionMetallic() { return MaterialSettings::ColorCorrectionMetallic; }

  // Dimension arrows, cap lines, the grid and text labels keep their materials.
  static bool IsSuitableRenderer(const engine::Renderer* renderer);

  /* Whole-scene shader sets */
  void SetMobileShaders();
  void SetPcShaders();
  void SetMobileDefaultMaterials();
  void SetPCDefaultMaterials();
  static void SetMobileDefaultMaterialsGlobal();
  static void SetPCDefaultMaterialsGlobal();
  void SetPCDefaultMaterialsEditor() { SetPCDefaultMaterials(); }
  // Re-binds every material under `go` (inactive renderers too) to the shader set in force.
  void UpdateShaders(engine::SceneObject* go, bool replaceMaterial, bool forceStandard);
  // UpdateShaders of every loaded model the bundle loader holds.
  void UpdateShadersForBundles();
  // Every renderer under `go` gets its own copies of its shared materials.
  static void UpdateMaterials(engine::SceneObject* go);
  engine::Shader* GetMobileStandardShader() const { return mobileShaders.GetStandardShader(); }
  engine::Shader* GetMobileTransparentShader() const { return mobileShaders.GetTransparentShader(false); }
  // The one material of the primitives, made on first use; none without a manager.
  static engine::Material* GetPrimitiveMaterial();

  /* Colours */
  void CorrectColorBrightness();
  void CorrectColorBrightness(engine::Material* m) { CorrectColorBrightness(m, colorCorrectionPercent); }
  void CorrectColorBrightness(engine::Material* m, float percent);
  void CorrectWallsColor();
  engine::Color CorrectColor(const engine::Color& c) const { return CorrectColor(c, colorCorrectionPercent); }
  // `c` shifted by `percent` on r, g and b, kept within 0..1 by shrinking the shift; pure white
  // stays.
  static engine::Color CorrectColor(const engine::Color& c, float percent);
  // A material without a main texture (or showing one of these colour textures) shows `color`
  // as a cached 1x1 texture on white; false when it has a picture. Past 1000 colours the cache is emptied: its textures that no
  // material shows any more are destroyed, the others live on with their materials.
  bool ReplaceMaterialColorWithTexture(engine::Material* mat, const engine::Color& color);
  void ClearReplacedColors();
  std::size_t ReplacedColorsCount() const { return replacedColors_.size(); }
  static void SetColorWithCorrection(engine::Material* mat, const engine::Color& color);
  static void SetEmissionMaterial(engine::SceneObject* go, const engine::Color& color, float factor);
  // The user's local textures shown by furniture, keyed "<object>_<material>_<texture>".
  std::map<std::string, TextureContainer*> GetUsedLocalTextures();

  /* Diagnostics */
  static void AnalyzeMaterial(const engine::Material* m);
  void TestFindMeshWithName();
  void TestFindAllMeshsWithName();
  void TestFindAllNonreadableMeshsWithName();

  /* View modes */
  bool IsWireframeModelActive() const { return _isActive; }
  bool IsMarkNotesShowen() const { return markNotesIsActive; }
  void ShowWireframeMode(bool update3dMetricks, bool showAllObjectsMetrics);
  virtual void HideWireframeMode();
  void HideWireframeModeOnly();
  void SwitchWireframeMode();
  void ShowWireframeOnlyMode();
  void ShowWireframeOnlyMode(bool hideMetricks);
  void ShowWireframeWithColor() { ShowWireframeWithColor(true); }
  void ShowWireframeWithColor(bool hideMetricks);
  void ShowWireframeWithColorAndMetricks() { ShowWireframeWithColor(false); }
  virtual void ShowWireframeWithTransparent();
  void ShowWireframeWithTransparentWithSize();
  virtual void ShowColorMetrics();
  virtual void HideColorMetrics();
  void SetActiveWireframeModeWithSize(bool active);
  void SetActiveWireframeMode(bool active);
  void SetActiveColorMetricks(bool active);
  void SetActiveWireframeColorMode(bool active);
  void SetActiveWireframeTransparentMode(bool active);
  // The wireframe for plan pictures; nothing when it is already in the asked state.
  virtual void ShowWireframeModeFor2dMetricks(bool show, bool update3dMetricks);
  bool IsWireframeFor2dMetricks() const { return _isActive && for2dMetrics_; }
  bool IsWireframeWithTransparent() const { return (_isActive || withTransparentPending_) && _useTransparentFacades; }
  bool IsOutlineEnabled() const;
  void SetEnableOutline(bool enable);
  void Set2dMaterials();
  void Set3dMaterials();
  void ShowMarkNotes(bool show);
  void ShowObjectsTitles(bool show);
  void ShowMarkTest() { ShowMarkNotes(true); }
  void HideMarkTest() { ShowMarkNotes(false); }
  void ShowRooms2dMetricks(bool showInnerOutterWallsSize, bool showObjectgsMetrics);
  void UpdateRooms2dMetricks(const engine::Camera* cam);
  /* IMaterialsObjects: 1 s later onAddNewObject; 2 s more, the look of the mode in force then */
  void OnAddObject(engine::SceneObject& object) override;
  bool IsCreated(const engine::SceneObject& object) const;
  // Two frames later when `delay`; then leaves the wireframe when `disable`.
  void ResetWarframe(bool delay, bool disable);
  // Every active suitable renderer under the scene, or those given, or one.
  void SetRenderers(engine::Material* material, bool copyTexture);
  void SetRenderers(const std::vector<engine::Renderer*>& renderers, engine::Material* material, bool copyTexture);
  void SetRenderer(engine::Renderer* r, engine::Material* material, bool copyTexture);
  void ResetMaterials();
  std::size_t CachedRenderersCount() const { return materialsCache_.size(); }
  void SetActiveOutline(bool active);
  void SetOutlineMeshes();
  void CreateOutlineMesh(engine::SceneObject* go);
  void DepthTexturesHack();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

 private:
  static engine::Task OnAddObjectCoroutine(engine::Handle<MaterialsManager> self,
                                           engine::Handle<engine::SceneObject> object);
  static engine::Task AddNextFrame(engine::Handle<engine::SceneObject> object);
  static engine::Task SetActiveMarkNoteNextFrame(engine::Handle<engine::SceneObject> object);
  static engine::Task ResetWarframeCoroutine(engine::Handle<MaterialsManager> self, bool delay, bool disable);
  static engine::Task ShowWireframeWithTransparentCoroutine(engine::Handle<MaterialsManager> self, bool withSize);

  // The renderers of the scene (every root's subtree), inactive ones on request.
  std::vector<engine::Renderer*> SceneRenderers(bool includeInactive) const;
  void EnterWireframeSteps();
  void ShowMetrics(bool show, bool update3d, bool objects);
  engine::Shader* ReflectiveOrStandard(engine::Material& m, bool& reflective) const;
  bool IsColorTexture(const engine::Texture* texture) const;

  bool for2dMetrics_ = false;
  bool withTransparentPending_ = false;
  engine::Handle<GraphicQualitySettings> graphicSettings_;
  std::vector<std::pair<engine::Handle<engine::Renderer>, std::vector<engine::Handle<engine::Material>>>>
      materialsCache_;
  std::unordered_map<const engine::Renderer*, std::size_t> cacheIndex_;
  std::vector<std::pair<engine::Color, engine::Handle<engine::Texture2D>>> replacedColors_;
  // Every colour texture made, cached or dropped from the cache while a material still shows it.
  std::vector<engine::Handle<engine::Texture2D>> madeColorTextures_;
};

}  // namespace DuduverudIzeriv

#pragma once
// The plan's floor grid: three interchangeable drawings behind IGrid, chosen by the graphics
// quality: lines drawn after the scene (GLGrid, low), a plane with a tiled grid texture
// (SimpleTextureGrid, middle) and a textured plane from an asset bundle (TextureGrid, high).
// GridManager keeps the one in use, switches the grid on and off for the 2D and 3D views (the
// 3D view keeps the user's choice) and adapts the step to the camera's zoom once a second.
// Lifecycle: GridManager::OnStart fills the kinds and takes the chosen one, OnLateUpdate adapts
// the step; GLGrid::OnStart makes its line material, OnEnable/OnDisable follow the renderer's
// render-object callback.

#include <map>
#include <string>
#include <vector>

#include "content/IBundleCallback.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

enum class GridType : int { Texture = 0, GL = 1, SimpleTexture = 2 };
// Metres the grids lie under the floor's level: a room's floor, whose top is at that level, covers
// them inside its walls (drawn at the same height, a line would show through it here and there).
inline constexpr float kGridBelowFloor = -0.005f;

class IGrid {
 public:
  virtual ~IGrid() = default;
  // size: width along x and depth along z; position: x and y give the plan position of the centre.
  virtual void Initialize(const engine::Vector2& size, const engine::Vector3& position) = 0;
  // 0 (finest) .. 3.
  virtual void SetStep(int index) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The step rule of the grids: the orthographic size, or the camera's height above the grid
// clamped to maxCamDistance, spread over fractionsCount levels of maxGridStep.
float GridStepFor(const engine::Camera* cam, const engine::Transform& grid, float maxCamDistance, int fractionsCount,
                  float maxGridStep);
// The level of a step: 0 up to 1, 1 below 2, 2 below 3, 3 up to 4, else the nearest integer.
int GridLevelOfStep(float step);

class GLGrid : public engine::Component, public IGrid {
 public:
  struct Line {
    engine::Vector3 a, b;  // grid-local
    engine::Color colorA, colorB;
  };

  engine::Color color = engine::Color(0, 0, 0, 1);
  float areaWidth = 10, areaHeight = 10;
  float maxGridStep = 1;
  engine::Handle<engine::Transform> plane;
  engine::Handle<engine::Camera> cam;
  float maxCamDistance = 5;
  int fractionsCount = 4;
  float camClampDist = 1000;

  void Initialize(const engine::Vector2& size, const engine::Vector3& position) override;
  void SetStep(int index) override { (void)index; }
  void Show() override { GetSceneObject().SetActive(true); }
  void Hide() override { GetSceneObject().SetActive(false); }
  float GridStep() const;
  // The lines of the present step, with their faded end colours.
  std::vector<Line> BuildLines() const;
  engine::Material* LineMaterial() const { return material_.Get(); }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Draw(const engine::Camera& camera);
  engine::Color EndColor(const engine::Vector3& local, const engine::Vector3& camLocal) const;

  engine::Handle<engine::Material> material_;
  engine::Subscription render_;
};

class SimpleTextureGrid : public engine::Component, public IGrid {
 public:
  int textureScaleFor1m = 10;
  engine::Handle<engine::SceneObject> plane;

  void Initialize(const engine::Vector2& size, const engine::Vector3& position) override;
  // Tiling textureScaleFor1m / level in whole numbers (level 0 counts as 1).
  void SetStep(int index) override;
  void Show() override { GetSceneObject().SetActive(true); }
  void Hide() override { GetSceneObject().SetActive(false); }
  engine::Material* PlaneMaterial() const { return material_.Get(); }

 protected:
  void OnStart() override { TakeMaterial(); }

 private:
  void TakeMaterial();
  engine::Handle<engine::Material> material_;
};

class TextureGrid : public engine::Component, public IGrid {
 public:
  std::vector<float> mainLinesSteps{2, 1, 0.5f, 0.25f};
  std::vector<float> smallLinesSteps{10, 5, 2, 1};
  std::vector<engine::Handle<engine::Texture>> metricsTextures;
  // Where the level pictures come from when the bundle names them: their folder in the textures
  // folder and their file names, one a level; fetched by the texture loader at start.
  std::string texturesPath;
  std::vector<std::string> metricsTexturesNames;

  void Initialize(const engine::Vector2& size, const engine::Vector3& position) override;
  void SetStep(int index) override;
  void Show() override { GetSceneObject().SetActive(true); }
  void Hide() override { GetSceneObject().SetActive(false); }
  int CurrentIndex() const { return currentIndex_; }
  engine::Material* Material() { return GridMaterial(); }

 protected:
  void OnStart() override { LoadPictures(); }

 private:
  engine::Material* GridMaterial();
  // The material of the present level; the plane shows nothing until the level's picture is there.
  void ApplyLevel();
  void LoadPictures();
  int currentIndex_ = -1;
  engine::Color color_{0.95f, 0.95f, 0.95f, 1};
  engine::Handle<engine::Material> material_;
};

class GridManager : public Singleton<GridManager>, public IBundleCallback {
 public:
  float updateRate = 1;
  engine::Handle<TextureGrid> texutreGrid;
  engine::Handle<GLGrid> glGrid;
  engine::Handle<SimpleTextureGrid> simpleTextureGrid;
  std::string textureGridUrl;
  engine::Handle<engine::Camera> cam;
  float maxCamDistance = 5;
  int fractionsCount = 4;
  float maxGridStep = 4;
  engine::Event<bool> onGridActive;

  void Initialize(const engine::Vector2& size, const engine::Vector3& position);
  void SetLowQualityGrid();
  void SetMiddleQualityGrid();
  void SetHightQualityGrid();
  // Quality levels 0..2 pick the kind; 3 switches the grid off as the user's choice.
  void ApplyQualityLevel(int level);
  void SetActiveGrid();
  void SetActiveGrid(bool value);
  void SetActiveGridByUser(bool active);
  void ActivateByUser() { activateByUser_ = true; }
  bool IsActive() const { return GetSceneObject().ActiveSelf(); }
  bool ActivatedByUser() const { return activateByUser_; }
  void SetForceActiveIn2d();
  void SetActiveIn2d();
  void SetForceInactiveIn3d();
  void SetInactiveIn3d();
  void SetActiveIn3d();

  GridType CurrentType() const { return gridType_; }
  void SetGridType(GridType type) { gridType_ = type; }
  IGrid* CurrentGrid() const;
  bool TextureGridIsLoading() const { return textureGridIsLoading_; }
  float GridStep() const;
  // The step update of one frame, whatever the time since the last.
  void UpdateStep();

  /* IBundleCallback: the textured grid's bundle */
  void OnBundleLoaded(const BundleContainer& container) override;
  bool SetURL(const std::string& url) override { return url == textureGridUrl; }

  // The top panel's grid button follows the grid (Provider<GridManager::IGridButton>, handed by
  // the top panel).
  class IGridButton {
   public:
    virtual ~IGridButton() = default;
    virtual void SetGridButton(bool on) = 0;
  };

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void SetCurrentGridByType(GridType type);
  void LoadTextureGrid();
  static void GridButton(bool on);

  bool activateByUser_ = false;
  engine::Vector3 cachedPosition_;
  engine::Vector2 cachedSize_;
  bool gridActive_ = true;
  bool textureGridIsLoading_ = false;
  GridType gridType_ = GridType::SimpleTexture;
  engine::Handle<engine::Component> current_;
  float lastUpdate_ = 0;
};

}  // namespace DuduverudIzeriv

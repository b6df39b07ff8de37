/*
 * Lays out, scales and switches the three floor grids and derives their cell size from the camera.
 * GridManager holds the grid in use as a component and reaches it through IGrid, which is null
 * while none is available. It caches the plan's size and position so that a grid chosen or loaded
 * later can be laid over the same area. Camera distance gives a step length and that gives a
 * level, which the textured kinds turn into tiling; GLGrid ignores the level and computes its own
 * step while drawing. Switching between the 2D and 3D views leaves the remembered choice alone.
 */
#include <algorithm>
#include <cmath>

#include "core/base/Provider.h"
#include "content/BundlesLoader.h"
#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/math/Vector4.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "views/GridRenderer.h"
#include "views/GridManager.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

/* STEP RULE */

float GridStepFor(const engine::Camera* cam, const engine::Transform& grid, float maxCamDistance, int fractionsCount,
                  float maxGridStep) {
  // Without a camera or with no fractions the coarsest step is the answer, which also avoids a
  // division by zero below.
  if (!cam || fractionsCount <= 0) return maxGridStep;
  float d = 0;
  if (cam->GetOrthographic()) {
    d = cam->GetOrthographicSize();
  } else {
    // Height is taken in the grid's own frame, and a camera below the grid counts like one above
    // it.
    d = std::fabs(grid.InverseTransformPoint(cam->GetTransform().GetPosition()).y);
    d = std::clamp(d, 0.0f, maxCamDistance);
  }
  const float band = std::fabs(maxCamDistance / static_cast<float>(fractionsCount));
  // With the manager's defaults of 5, 4 and 4 a band is 1.25: height 3 falls in band 2, so n = 2
  // and the step is 2; height 1 gives n = 4 and step 1. At height 5 and above the difference is 0,
  // and the lower bound of 1 keeps the divisor valid.
  const int n = std::max(1, fractionsCount - static_cast<int>(std::floor(band > 0 ? d / band : 0)));
  return maxGridStep / static_cast<float>(n);
}

// The manager's default steps 4/4, 4/3, 4/2 and 4/1 map to levels 0, 1, 2 and 3. Steps well above
// 4 give higher levels, which TextureGrid clamps to its own range.
int GridLevelOfStep(float step) {
  if (step <= 1) return 0;
  if (step < 2) return 1;
  if (step < 3) return 2;
  if (step <= 4) return 3;
  return static_cast<int>(std::lround(step));
}

/* LINE GRID */

void GLGrid::OnStart() {
  if (!cam.Exists()) cam = engine::Camera::GetMain();
  if (engine::Material* m = GridRenderer::CreateLineMaterial()) material_ = m;
}

void GLGrid::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const engine::Handle<GLGrid> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    if (GLGrid* grid = self.Get(); grid && camera) grid->Draw(*camera);
  });
}

void GLGrid::OnDisable() { render_.Reset(); }

void GLGrid::OnDestroy() {
  // GLGrid had this material made for itself, so it destroys it.
  if (engine::Material* m = material_.Get()) engine::Object::Destroy(m);
}

void GLGrid::Initialize(const Vector2& size, const Vector3& position) {
  areaWidth = size.x;
  areaHeight = size.y;
  // The plan's y becomes the scene's z; position.z is not used.
  GetTransform().SetLocalPosition(Vector3(position.x, kGridBelowFloor, position.y));
  if (engine::Transform* p = plane.Get()) p->SetLocalScale(Vector3(areaWidth / 10, 1, areaHeight / 10));
}

float GLGrid::GridStep() const { return GridStepFor(cam.Get(), GetTransform(), maxCamDistance, fractionsCount, maxGridStep); }

engine::Color GLGrid::EndColor(const Vector3& local, const Vector3& camLocal) const {
  const float sq = (local - camLocal).SqrMagnitude();
  // sq is a squared distance compared with camClampDist as it stands: with 1000 the full colour
  // holds to about 22.4 units, then alpha starts from about half and reaches 0 at about 31.6.
  if (sq <= camClampDist / 2) return color;
  engine::Color clear = color;
  clear.a = 0;
  return engine::Color::Lerp(color, clear, sq / camClampDist);
}

std::vector<GLGrid::Line> GLGrid::BuildLines() const {
  std::vector<Line> lines;
  const float a = GridStep();
  // Written this way, the test also stops a NaN step.
  if (!(a > 0)) return lines;
  int nx = static_cast<int>(std::floor(areaWidth / a)), nz = static_cast<int>(std::floor(areaHeight / a));
  // An even count keeps a line through the centre. Width 5 at step 1 gives 5, raised to 6, so
  // seven lines run from 3 to -3, a little past the area.
  if (nx % 2) ++nx;
  if (nz % 2) ++nz;
  // The camera in the grid's frame, the same frame the ends are measured in.
  const engine::Camera* c = cam.Get();
  const Vector3 camLocal = c ? GetTransform().InverseTransformPoint(c->GetTransform().GetPosition()) : Vector3::Zero();
  const float hx = a * static_cast<float>(nx) / 2, hz = a * static_cast<float>(nz) / 2;
  // Each family has one line more than it has cells.
  lines.reserve(static_cast<std::size_t>(nx + nz + 2));
  for (int i = 0; i <= nx; ++i) {
    const float x = hx - a * static_cast<float>(i);
    const Vector3 p1(x, 0, -hz), p2(x, 0, hz);
    lines.push_back({p1, p2, EndColor(p1, camLocal), EndColor(p2, camLocal)});
  }
  for (int i = 0; i <= nz; ++i) {
    const float z = hz - a * static_cast<float>(i);
    const Vector3 p1(-hx, 0, z), p2(hx, 0, z);
    lines.push_back({p1, p2, EndColor(p1, camLocal), EndColor(p2, camLocal)});
  }
  return lines;
}

void GLGrid::Draw(const engine::Camera& camera) {
  // A camera whose mask leaves out this object's layer is skipped. The step and the fade still
  // come from cam, not from the camera being drawn.
  if (!(camera.GetCullingMask() & (1 << GetSceneObject().GetLayer()))) return;
  engine::GL::SetPass(material_.Get());
  engine::GL::PushMatrix();
  // The lines are grid-local, so this matrix puts them in the world; the pop below restores the
  // previous one.
  engine::GL::MultMatrix(GetTransform().GetLocalToWorldMatrix());
  engine::GL::Begin(engine::GL::LINES);
  for (const Line& line : BuildLines()) {
    engine::GL::Color(line.colorA);
    engine::GL::Vertex(line.a);
    engine::GL::Color(line.colorB);
    engine::GL::Vertex(line.b);
  }
  engine::GL::End();
  engine::GL::PopMatrix();
}

/* TILED GRID */

void SimpleTextureGrid::TakeMaterial() {
  // Called from both OnStart and SetStep, so a step that comes before the start can still find a
  // material.
  if (material_.Exists()) return;
  engine::SceneObject* p = plane.Get();
  engine::Renderer* r = p ? p->GetComponent<engine::Renderer>() : nullptr;
  if (r) material_ = r->GetMaterial();
}

void SimpleTextureGrid::Initialize(const Vector2& size, const Vector3& position) {
  engine::SceneObject* p = plane.Get();
  if (!p) return;
  p->GetTransform().SetLocalPosition(Vector3(position.x, kGridBelowFloor, position.y));
  p->GetTransform().SetLocalScale(Vector3(size.x, 1, size.y));
}

void SimpleTextureGrid::SetStep(int index) {
  TakeMaterial();
  const int k = index == 0 ? 1 : index;
  // Integer division: a scale of 10 gives 10, 10, 5 and 3 for levels 0 to 3. Counting level 0 as 1
  // avoids dividing by zero.
  const float t = static_cast<float>(textureScaleFor1m / k);
  if (engine::Material* m = material_.Get()) m->SetMainTextureScale(Vector2(t, t));
}

/* TEXTURED GRID */

engine::Material* TextureGrid::GridMaterial() {
  if (!material_.Exists()) {
    // The bundle's plane may lie on an object of its own below the grid's.
    engine::Renderer* r = GetComponent<engine::Renderer>();
    if (!r) r = GetSceneObject().GetComponentInChildren<engine::Renderer>(true);
    if (!r) return nullptr;
    // Taken once, with the colours written at that moment. After a failure the next call tries
    // again.
    material_ = r->GetMaterial();
    if (!material_.Exists()) return nullptr;
    material_->SetColor("_BaseColor", color_);
    material_->SetColor("_BasePatternColor", color_);
  }
  return material_.Get();
}

void TextureGrid::Initialize(const Vector2& size, const Vector3& position) {
  GetTransform().SetLocalPosition(Vector3(position.x, kGridBelowFloor, position.y));
  // The size lies on x and y here, and ApplyLevel reads this scale back for the tiling, so it has
  // to be set first.
  GetTransform().SetLocalScale(Vector3(size.x, size.y, 1));
  SetStep(0);
  // The tiling follows the new size at the same level.
  ApplyLevel();
}

void TextureGrid::SetStep(int index) {
  if (index == currentIndex_) return;
  // The shorter list sets the number of levels, so both lookups have an entry. With four levels,
  // index 5 is stored as 3.
  const int levels = static_cast<int>(std::min(mainLinesSteps.size(), smallLinesSteps.size()));
  if (levels == 0) return;
  currentIndex_ = std::clamp(index, 0, levels - 1);
  ApplyLevel();
}

void TextureGrid::ApplyLevel() {
  // A negative index means that no level has been chosen yet.
  if (currentIndex_ < 0) return;
  const auto level = static_cast<std::size_t>(currentIndex_);
  if (level >= mainLinesSteps.size() || level >= smallLinesSteps.size()) return;
  engine::Material* m = GridMaterial();
  if (!m) return;
  const float main = mainLinesSteps[level];
  const float small = smallLinesSteps[level];
  m->SetVector("_WolrdEdgeTiling", engine::Vector4(main, main, 0, 0));
  // Read back first so that z and w survive the write.
  const engine::Vector4 cline = m->GetVector("_WolrdClineTiling");
  m->SetVector("_WolrdClineTiling", engine::Vector4(small, small, cline.z, cline.w));
  engine::Texture* picture = level < metricsTextures.size() ? metricsTextures[level].Get() : nullptr;
  m->SetTexture("_CenterGridTex", picture);
  m->SetVector("_WolrdCgridTiling", engine::Vector4(main, main, 0, 0));
  // The see-through unlit shader shows the level's picture, one main cell every 1 / main metres
  // over the plane, which is scaled to the plan.
  m->SetMainTexture(picture);
  const Vector3 size = GetTransform().GetLocalScale();
  // A 12-metre side at level 0, where main is 2 by default, repeats the picture 24 times.
  m->SetMainTextureScale(Vector2(size.x * main, size.y * main));
  for (engine::Renderer* r : GetSceneObject().GetComponentsInChildren<engine::Renderer>(true))
    r->SetEnabled(picture != nullptr);
}

void TextureGrid::LoadPictures() {
  if (metricsTexturesNames.empty()) return;
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) return;
  // The slots must exist before the first request, because the callback drops a picture whose
  // index has no slot.
  if (metricsTextures.size() < metricsTexturesNames.size()) metricsTextures.resize(metricsTexturesNames.size());
  const engine::Handle<TextureGrid> self(this);
  for (std::size_t i = 0; i < metricsTexturesNames.size(); ++i) {
    const std::string url = texturesPath.empty() ? metricsTexturesNames[i] : texturesPath + "/" + metricsTexturesNames[i];
    loader->LoadTexture(
        url,
        [self, i](TextureContainer* tc) {
          TextureGrid* grid = self.Get();
          if (!grid || !tc) return;
          auto* picture = dynamic_cast<engine::Texture*>(tc->texture.Get());
          if (!picture) return;  // the loader has logged the failed address; the level stays empty
          // The loader keeps a picture an object is recorded on.
          tc->isUsing = true;
          tc->assignToObjects.emplace_back(&grid->GetSceneObject());
          if (i < grid->metricsTextures.size()) grid->metricsTextures[i] = picture;
          // A picture for another level waits in its slot until SetStep picks that level.
          if (static_cast<int>(i) == grid->currentIndex_) grid->ApplyLevel();
        },
        false, false, nullptr);
  }
}

/* MANAGER */

IGrid* GridManager::CurrentGrid() const { return dynamic_cast<IGrid*>(current_.Get()); }

void GridManager::OnStart() {
  if (!cam.Exists()) cam = engine::Camera::GetMain();
  SetCurrentGridByType(gridType_);
  // A plan made before the grid started has already handed its size.
  if (IGrid* grid = CurrentGrid(); grid && cachedSize_ != Vector2::Zero()) grid->Initialize(cachedSize_, cachedPosition_);
}

void GridManager::SetCurrentGridByType(GridType type) {
  if (IGrid* old = CurrentGrid()) old->Hide();
  engine::Component* next = nullptr;
  switch (type) {
    case GridType::GL: next = glGrid.Get(); break;
    case GridType::SimpleTexture: next = simpleTextureGrid.Get(); break;
    case GridType::Texture: next = texutreGrid.Get(); break;
  }
  // May be null, as when the textured grid still has to load; UpdateStep and OnLateUpdate then do
  // nothing.
  current_ = next;
  if (IGrid* grid = CurrentGrid()) {
    grid->Show();
  } else if (type == GridType::Texture && !textureGridIsLoading_) {
    LoadTextureGrid();
  }
}

void GridManager::LoadTextureGrid() {
  if (textureGridUrl.empty()) {
    // With no bundle address the line grid becomes the current one, while gridType_ is left as it
    // is.
    current_ = glGrid.Get();
    return;
  }
  // The mark goes up before the request, so an answer given during the call can still clear it.
  textureGridIsLoading_ = true;
  BundlesLoader::Instance()->TryGetBundleContainer(textureGridUrl, this);
}

void GridManager::OnBundleLoaded(const BundleContainer& container) {
  engine::SceneObject* asset = container.mainAsset.Get();
  if (container.error || !asset) {
    SetLowQualityGrid();  // the load mark stays set: later high-quality requests keep the line grid
    return;
  }
  engine::SceneObject* made = engine::SceneObject::Instantiate(*asset, &GetTransform());
  TextureGrid* grid = made->GetComponent<TextureGrid>();
  if (!grid) grid = made->GetComponentInChildren<TextureGrid>(true);
  if (!grid) {
    engine::Object::Destroy(made);
    SetLowQualityGrid();
    return;
  }
  textureGridIsLoading_ = false;
  texutreGrid = grid;
  if (IGrid* old = CurrentGrid()) old->Hide();
  current_ = grid;
  // A zero size stands for a plan that has not been handed over yet.
  if (cachedSize_ != Vector2::Zero()) grid->Initialize(cachedSize_, cachedPosition_);
  // The quality may have changed during loading. The new grid is already current_, so this call
  // hides it when another kind was chosen and shows it otherwise.
  SetCurrentGridByType(gridType_);
}

void GridManager::Initialize(const Vector2& size, const Vector3& position) {
  cachedSize_ = size;
  cachedPosition_ = position;
  // A call before OnStart may find nothing chosen; OnStart then lays the chosen kind from the
  // cached values.
  if (!current_.Exists()) current_ = texutreGrid.Get();
  if (IGrid* grid = CurrentGrid()) grid->Initialize(size, position);
}

void GridManager::SetLowQualityGrid() {
  // Recorded so that a bundle arriving later does not replace the line grid.
  gridType_ = GridType::GL;
  if (IGrid* old = CurrentGrid()) old->Hide();
  current_ = glGrid.Get();
  if (IGrid* grid = CurrentGrid()) grid->Show();
  // The textured grid may not be the current one, so it is switched off on its own.
  if (TextureGrid* tex = texutreGrid.Get()) tex->GetSceneObject().SetActive(false);
  if (IGrid* grid = CurrentGrid()) grid->Initialize(cachedSize_, cachedPosition_);
  SetActiveGrid(true);
}

void GridManager::SetMiddleQualityGrid() {
  if (IGrid* old = CurrentGrid()) old->Hide();
  current_ = simpleTextureGrid.Get();
  if (IGrid* grid = CurrentGrid()) {
    grid->Show();
    // Laid over the plan as the other kinds are.
    grid->Initialize(cachedSize_, cachedPosition_);
  }
  gridType_ = GridType::SimpleTexture;
  SetActiveGrid(true);
}

void GridManager::SetHightQualityGrid() {
  SetActiveGrid(true);
  gridType_ = GridType::Texture;
  // While a load runs, recording the type is enough: OnBundleLoaded switches to it, and the old
  // grid stays in use until then.
  if (textureGridIsLoading_) return;
  TextureGrid* tex = texutreGrid.Get();
  if (!tex) {
    LoadTextureGrid();
    return;
  }
  if (IGrid* old = CurrentGrid()) old->Hide();
  current_ = tex;
  tex->Show();
  tex->Initialize(cachedSize_, cachedPosition_);
}

void GridManager::ApplyQualityLevel(int level) {
  switch (level) {
    case 0: SetLowQualityGrid(); break;
    case 1: SetMiddleQualityGrid(); break;
    case 2: SetHightQualityGrid(); break;
    case 3:
      SetActiveGrid(false);
      // Marks the off state as a choice, so SetActiveIn3d keeps the grid hidden.
      activateByUser_ = true;
      break;
    default: break;
  }
}

void GridManager::SetActiveGrid() { SetActiveGrid(!GetSceneObject().ActiveSelf()); }

void GridManager::SetActiveGrid(bool value) {
  GetSceneObject().SetActive(value);
  gridActive_ = value;
  onGridActive.Invoke(value);
}

void GridManager::SetActiveGridByUser(bool active) {
  SetActiveGrid(active);
  activateByUser_ = true;
}

void GridManager::GridButton(bool on) {
  if (GridManager::IGridButton* button = Provider<GridManager::IGridButton>::Get()) button->SetGridButton(on);
}

void GridManager::SetForceActiveIn2d() {
  GridButton(true);
  // gridActive_ is left alone, so a view change does not replace the remembered choice.
  GetSceneObject().SetActive(true);
}

void GridManager::SetActiveIn2d() {
  // Nothing in the class clears activateByUser_, so once the user has chosen, this call does
  // nothing.
  if (!activateByUser_) SetForceActiveIn2d();
}

void GridManager::SetForceInactiveIn3d() {
  GridButton(false);
  GetSceneObject().SetActive(false);
}

void GridManager::SetInactiveIn3d() {
  if (!activateByUser_) SetForceInactiveIn3d();
}

void GridManager::SetActiveIn3d() {
  // After a user's choice the last value given to SetActiveGrid decides; before one the grid is
  // shown.
  const bool on = activateByUser_ ? gridActive_ : true;
  GridButton(on);
  GetSceneObject().SetActive(on);
}

float GridManager::GridStep() const { return GridStepFor(cam.Get(), GetTransform(), maxCamDistance, fractionsCount, maxGridStep); }

void GridManager::UpdateStep() {
  if (IGrid* grid = CurrentGrid()) grid->SetStep(GridLevelOfStep(GridStep()));
}

void GridManager::OnLateUpdate() {
  if (!CurrentGrid()) return;
  const float now = engine::Time::GetTime();
  // The time is stamped only when a step is taken, so a zoom made within the interval is picked up
  // at its end.
  if (now - lastUpdate_ < updateRate) return;
  lastUpdate_ = now;
  UpdateStep();
}

}  // namespace DuduverudIzeriv

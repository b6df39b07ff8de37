/*
 * Turns requests on a wall surface into calls on the wall side behind it, and reports the state of
 * that side's plinths and panel. The side is kept as a component handle and cast to its interface
 * on every use, so a wall without one simply falls through. The plinth and panel getters may ask
 * the side to build missing parts, which come back through SetPlinth and SetAdditionalPanel. The
 * shown and active queries read the stored links directly.
 */
#include "scene/room/WallController.h"

#include <algorithm>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "prices/model/IRoomRepairEstimator.h"

namespace DuduverudIzeriv {

void WallController::SetPlinth(engine::SceneObject* topPlinth, engine::SceneObject* bottomPlinth) {
  topPlinth_ = topPlinth;
  bottomPlinth_ = bottomPlinth;
}

void WallController::SetWallPartMono(engine::Component* side) {
  // A component that does not implement the side interface is stored as null, so wpm_ holds either
  // nothing or something Side() can cast.
  wpm_ = dynamic_cast<IWallSurfaceSide*>(side) ? side : nullptr;
}

IWallSurfaceSide* WallController::Side() const { return dynamic_cast<IWallSurfaceSide*>(wpm_.Get()); }

void WallController::MakeSidePrimitives() const {
  // A panel plus one plinth counts as built. With the bottom plinth and panel present but no top
  // one, TopPlinth() returns null without asking the side again.
  if (additionalPlane_ && (topPlinth_.Exists() || bottomPlinth_.Exists())) return;
  if (IWallSurfaceSide* side = Side()) side->MakePlinthsAndPanel();
}

engine::SceneObject* WallController::TopPlinth() const {
  // The handle is read again after the build, because the side fills it during that call.
  if (!topPlinth_.Exists()) MakeSidePrimitives();
  return topPlinth_.Get();
}

engine::SceneObject* WallController::BottomPlinth() const {
  if (!bottomPlinth_.Exists()) MakeSidePrimitives();
  return bottomPlinth_.Get();
}

IWallPanel* WallController::AdditionalPanel() const {
  if (!additionalPlane_) MakeSidePrimitives();
  return additionalPlane_;
}

std::vector<MaterialContainer*> WallController::GetMaterials(bool includeInactive) {
  (void)includeInactive;
  return SurfaceController::GetMaterials(false);
}

void WallController::OnChangeSelection(bool isSelected) {
  SurfaceController::OnChangeSelection(isSelected);
  HiglightWithOutline(isSelected);
}

void WallController::LockMovement(bool locked) {
  if (IWallSurfaceSide* side = Side()) side->SetWallDragStatic(locked);
}

bool WallController::IsDragStatic() {
  const IWallSurfaceSide* side = Side();
  return side && side->IsWallDragStatic();
}

/* MATERIALS */

void WallController::InitRelatedMateials() {
  const IWallSurfaceSide* side = Side();
  if (!side) return;
  // Each controller enters the run once. The pair loop skips equal positions only, so a duplicate
  // would relate a side's containers to themselves.
  std::vector<WallController*> run;
  for (engine::SceneObject* go : side->RelativeSideObjects())
    if (WallController* c = go ? go->GetComponent<WallController>() : nullptr)
      if (std::find(run.begin(), run.end(), c) == run.end()) run.push_back(c);
  // The lists are collected once per side, then shared by all pairs. Sides A, B and C give six
  // ordered pairs: A's containers receive the lists of B and C, and so on.
  std::vector<std::vector<MaterialContainer*>> lists;
  lists.reserve(run.size());
  for (WallController* c : run) lists.push_back(c->GetMaterials(false));
  for (std::size_t i = 0; i < run.size(); ++i)
    for (std::size_t j = 0; j < run.size(); ++j) {
      if (i == j) continue;
      for (MaterialContainer* mc : lists[j]) mc->AddRelatedMaterials(lists[i]);
    }
}

/* PLINTHS AND PANEL */

void WallController::ShowTopPlinth(bool show) {
  // A plinth not made yet is hidden already.
  engine::SceneObject* p = show ? TopPlinth() : topPlinth_.Get();
  if (!p) return;
  p->SetActive(show);
  if (show) UpdateWindows();
}

void WallController::ShowBottomPlinth(bool show) {
  engine::SceneObject* p = show ? BottomPlinth() : bottomPlinth_.Get();
  if (!p) return;
  p->SetActive(show);
  if (show) UpdateWindows();
}

void WallController::UpdateWindows() {
  if (IWallSurfaceSide* side = Side()) side->UpdateWindows();
}

void WallController::ShowAdditionalPanel(bool show) {
  // The building getter is used for both values of `show`, so a hide call can also make the panel.
  IWallPanel* panel = AdditionalPanel();
  engine::SceneObject* go = panel ? panel->PanelObject() : nullptr;
  if (!go) return;
  go->SetActive(show);
  if (show)
    panel->ShowScaleHandle();
  else
    panel->HideScaleHandle();
}

void WallController::ShowPanelHandles() {
  if (IWallPanel* panel = AdditionalPanel()) panel->ShowScaleHandle();
}

void WallController::HidePanelHandles() {
  if (IWallPanel* panel = AdditionalPanel()) panel->HideScaleHandle();
}

bool WallController::IsTopPlinthShown() const {
  const engine::SceneObject* p = topPlinth_.Get();
  return p && p->ActiveSelf();
}

bool WallController::IsBottomPlinthShown() const {
  const engine::SceneObject* p = bottomPlinth_.Get();
  return p && p->ActiveSelf();
}

bool WallController::IsPanelActive() const {
  const engine::SceneObject* go = additionalPlane_ ? additionalPlane_->PanelObject() : nullptr;
  return go && go->ActiveSelf();
}

engine::Mesh* WallController::GetPlinthMesh() {
  const IPlinthMeshSource* source = Provider<IPlinthMeshSource>::Get();
  return source ? source->DefaultPlinthMesh() : nullptr;
}

engine::Quaternion WallController::GetPlinthMeshRotation() {
  const IPlinthMeshSource* source = Provider<IPlinthMeshSource>::Get();
  // Without a source the angles are zero, which gives the identity rotation.
  return engine::Quaternion::Euler(source ? source->DefaultPlinthRotation() : engine::Vector3::Zero());
}

/* WALL */

RoomRepair WallController::EstimateWall(float* finalPrice) {
  // Cleared before the early returns, so the caller reads 0 on every path that finds no price.
  if (finalPrice) *finalPrice = 0.0f;
  RoomRepair specs;
  const IWallSurfaceSide* side = Side();
  if (!side) return specs;
  // The catalog model's name is the lookup key; the scene object's name stands in when there is no
  // model.
  const std::string name = furnitureModel ? furnitureModel->name : GetSceneObject().GetName();
  if (!FirstRepairSpecs(name, specs)) return specs;
  // Without an estimator the specification found is still returned and the price stays 0.
  if (IRoomRepairEstimator* estimator = Provider<IRoomRepairEstimator>::Get()) {
    const float price =
        estimator->EstimateWall(specs, side->SideLength(), side->SideHeight(), side->WallObjectsSquare(), side->SideSquare());
    if (finalPrice) *finalPrice = price;
  }
  return specs;
}

void WallController::SetWallShape(int index) {
  if (IWallSurfaceSide* side = Side()) side->SetWallShape(index);
}

void WallController::SelectWallHatching(int index) {
  if (IWallSurfaceSide* side = Side()) side->SelectWallHatching(index);
}

}  // namespace DuduverudIzeriv

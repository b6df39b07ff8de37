/*
 * Ties a root canvas to the screen size or to its own transform, and combines canvas groups into
 * one state. The scale factor acts twice: it divides the screen size to give the rectangle and
 * becomes the local scale, so the two cancel and the canvas covers the screen. The late update
 * refreshes that scale when the screen size changes, then runs pending layout rebuilds.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Canvas::OnCreate() {
  EnsureRectTransform(GetSceneObject());
  if (!IsRootCanvas() || IsWorldSpace()) return;
  DriveByScreen();
}

void Canvas::DriveByScreen() {
  RectTransform& rt = EnsureRectTransform(GetSceneObject());
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
  // The callback reads the scale factor and screen size on each call, so later changes need no new
  // callback. A 1920 by 1080 screen at scale 2 gives a 960 by 540 rectangle.
  rt.SetDrivenByScreen([this] {
    const float s = scaleFactor_ > 0 ? scaleFactor_ : 1;
    return Rect(0, 0, static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s);
  });
  UpdateFromScreen();
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == renderMode_) return;
  // Stored before the branches because UpdateFromScreen, reached through DriveByScreen, returns
  // early while the mode is still world space.
  renderMode_ = mode;
  if (!IsRootCanvas()) return;
  if (mode == RenderMode::WorldSpace) {
    RectTransform& rt = EnsureRectTransform(GetSceneObject());
    rt.SetDrivenByScreen(nullptr);
    rt.SetPlacedByTransform(true);
    rt.SyncTransforms();
  } else {
    GetRectTransform().SetPlacedByTransform(false);
    DriveByScreen();
  }
}

Camera* Canvas::GetEventCamera() const {
  if (Camera* c = worldCamera.Get()) return c;
  return Camera::GetMain();
}

Canvas* Canvas::WorldCanvasOf(const Transform& t) {
  Canvas* root = nullptr;
  // Climbs to the top without stopping, so the last canvas found is the root and a nested canvas's
  // own mode is ignored.
  for (const Transform* at = &t; at; at = at->GetParent())
    if (auto* c = at->GetSceneObject().GetComponent<Canvas>()) root = c;
  return root && root->IsWorldSpace() ? root : nullptr;
}

bool Canvas::IsRootCanvas() const {
  Transform* parent = GetTransform().GetParent();
  return !parent || !parent->GetSceneObject().GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::GetRootCanvas() {
  Canvas* root = this;
  for (Transform* t = GetTransform().GetParent(); t; t = t->GetParent())
    if (auto* c = t->GetSceneObject().GetComponent<Canvas>()) root = c;
  return root;
}

RectTransform& Canvas::GetRectTransform() const { return *GetSceneObject().GetComponent<RectTransform>(); }

void Canvas::SetScaleFactor(float scale) {
  scaleFactor_ = scale > 0 ? scale : 1;
  UpdateFromScreen();
}

void Canvas::UpdateFromScreen() {
  if (!IsRootCanvas() || IsWorldSpace()) return;
  lastWidth_ = Screen::Width();
  lastHeight_ = Screen::Height();
  GetTransform().SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
  GetRectTransform().SyncTransforms();
}

void Canvas::OnLateUpdate() {
  if (IsRootCanvas() && !IsWorldSpace() && (Screen::Width() != lastWidth_ || Screen::Height() != lastHeight_)) UpdateFromScreen();
  LayoutRebuilder::RunPending();
}

void CanvasScaler::SetScaleFactor(float scale) {
  scaleFactor_ = scale;
  Apply();
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
  referencePixelsPerUnit_ = value;
  Apply();
}

void CanvasScaler::Apply() {
  if (auto* canvas = GetComponent<Canvas>()) {
    canvas->SetScaleFactor(scaleFactor_);
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
  }
}

GroupState EvaluateGroups(const SceneObject& object) {
  GroupState state;
  for (const Transform* t = &object.GetTransform(); t; t = t->GetParent()) {
    bool stop = false;
    for (CanvasGroup* g : t->GetSceneObject().GetComponents<CanvasGroup>()) {
      if (!g->IsEnabled()) continue;
      state.alpha *= g->alpha;
      state.interactable = state.interactable && g->interactable;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
      // Ends the climb only after this object's other groups are counted. Alpha 0.5 under a
      // parent's 0.8 gives 0.4, or 0.5 with this flag set; a disabled group was skipped above, so
      // its flag has no effect.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return state;
}

}  // namespace engine::ui

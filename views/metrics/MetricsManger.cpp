/*
 * Makes dimension lines with their labels and tells listeners when the view changes. OnCreate
 * fills the camera and texture handles, OnStart subscribes to the plan manager so that a view mode
 * switch reaches UpdateMode, and OnLateUpdate watches the main camera and raises CamMoveEvent.
 * Pooled lines take another path: UpdateArrowMetersPool redraws those whose container reports a
 * change.
 */
#include "views/metrics/MetricsManger.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanManager.h"
#include "views/metrics/MetricsPool.h"

namespace DuduverudIzeriv {

MetricsManger::MetricsManger() { UpdateModeEvent.Add([](MetricsManger*, ViewMode) {}); }

engine::Transform* MetricsManger::LinesCameraTrs() const {
  engine::Camera* camera = linesCamera.Get();
  return camera ? &camera->GetTransform() : nullptr;
}

void MetricsManger::OnCreate() {
  Singleton::OnCreate();
  if (!lineTexture.Exists()) {
    // The texture made here takes the cap's size, or 1 by 1 without a cap. It is also kept in
    // madeLineTexture_, so that OnDestroy destroys it and leaves a supplied one alone.
    engine::Texture2D* cap = arrowCapTextrure.Get();
    madeLineTexture_ = CreateTexture(cap ? cap->GetWidth() : 1, cap ? cap->GetHeight() : 1, engine::Color::White());
    lineTexture = madeLineTexture_;
  }
  if (!mainCam.Exists()) mainCam = engine::Camera::GetMain();
  linesCamera = GetComponent<engine::Camera>();
}

void MetricsManger::OnStart() {
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  if (!plan) return;
  // The handler captures a handle instead of this, so a call after the component is gone does
  // nothing.
  engine::Handle<MetricsManger> self(this);
  planModeHandler_ = engine::Delegate<void(ViewMode)>([self](ViewMode mode) {
    if (self.Exists()) self->UpdateMode(mode);
  });
  plan->onSwitchViewMode.Add(planModeHandler_);
  planManager_ = plan;
}

void MetricsManger::OnDestroy() {
  if (auto* plan = dynamic_cast<PlanManager*>(planManager_.Get())) plan->onSwitchViewMode.Remove(planModeHandler_);
  if (engine::Texture2D* made = madeLineTexture_.Get()) engine::Object::DestroyImmediate(made);
}

void MetricsManger::OnLateUpdate() {
  engine::Camera* camera = mainCam.Get();
  if (!camera) return;
  const engine::Vector3 position = camera->GetTransform().GetPosition();
  const float size = camera->GetOrthographicSize();
  // The previous values change only when the event is raised here, so slow drift adds up: at
  // 0.000004 a frame the squared distance is 1.6e-11, then 6.4e-11, then 1.44e-10, and the third
  // frame passes the limit. Rotation is not compared; RiseMoveEvent raises the event without this
  // test.
  if ((position - camPrevPos).SqrMagnitude() < 1e-10f && size == camPrevOrthoSize) return;
  camPrevPos = position;
  camPrevOrthoSize = size;
  CamMoveEvent.Invoke(&camera->GetTransform());
}

void MetricsManger::RiseMoveEvent() {
  if (engine::Camera* camera = mainCam.Get()) CamMoveEvent.Invoke(&camera->GetTransform());
}

ArrowMeter* MetricsManger::CreateNewArrowMeter(const engine::Color& lineColor, float lineWidth,
                                               engine::Transform* parentTrs, bool createCapLine, bool createText) {
  ArrowMeter* meter = engine::SceneObject::Create("ArrowMeter")->AddComponent<ArrowMeter>();
  meter->SetLinesColor(lineColor);
  meter->SetLinesWidth(lineWidth);
  meter->GetTransform().SetParent(parentTrs, true);
  if (createText) meter->SetMText(CreateText(textScale, textFont));
  // Comes after SetMText so that the colour can reach the new label.
  meter->SetTextColor(lineColor);
  if (!createCapLine) meter->DestroyCapLine();
  return meter;
}

engine::ui::Text* MetricsManger::CreateText(float scale, const std::shared_ptr<engine::ui::Font>& font) {
  engine::SceneObject& object = engine::ui::CreateUIObject("Text", nullptr);
  auto* text = object.AddComponent<engine::ui::Text>();
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  text->verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
  // The font size stays at 1, and the scale set below gives the label its size.
  text->fontSize = 1;
  text->font = font;
  text->SetRaycastTarget(false);
  object.GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
  return text;
}

void MetricsManger::UpdateTextSizes(const std::vector<ArrowMeter*>& meters) const {
  const engine::Camera* camera = mainCam.Get();
  // Without a camera the condition is false, so textScale is used as for a perspective view.
  SetTextSizes(meters, camera && camera->GetOrthographic() ? orthoTextScale : textScale);
}

void MetricsManger::SetTextSizes(const std::vector<ArrowMeter*>& meters, float size) {
  for (ArrowMeter* meter : meters)
    if (meter) meter->SetTextSize(size);
}

void MetricsManger::UpdateArrowMetersPool(const std::vector<ArrowContainer*>& containers) const {
  for (ArrowContainer* container : containers) {
    ArrowMeter* meter = container->arrowMeter.Get();
    if (!meter || !container->Updated()) continue;
    // With an offset of 0 the fixed normal shifts nothing.
    meter->RecalculateSegment(container->P1(), container->P2(), engine::Vector3(-1, 0, 0), 0, LinesCameraTrs());
    meter->GetSceneObject().SetActive(true);
    container->OnUpdate();
  }
}

engine::Texture2D* MetricsManger::CreateTexture(int width, int height, const engine::Color& color) {
  engine::Texture2D* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
  // Both factors are widened before multiplying, so the pixel count does not overflow int.
  const std::vector<engine::Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color);
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

}  // namespace DuduverudIzeriv

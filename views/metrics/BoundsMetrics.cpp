/*
 * Manages two sets of arrow meters: three for the size of a box, and six for the distances from an
 * object to its surroundings. Both constructors need a MetricsManger, which makes the meters, and
 * both subscribe to its camera event so that the labels keep facing the viewer. Placement is
 * handed to the manager, while these classes decide which lines show and when labels are turned.
 * Destroying either object ends its subscriptions but leaves the lines in the scene;
 * DestroyMetrics removes those.
 */
#include "views/metrics/BoundsMetrics.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "scene/room/RoomObject.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

namespace {

MetricsManger& RequireManager() {
  // Only the constructors insist on a manager. The later updates look it up again and return
  // quietly when there is none.
  MetricsManger* manager = MetricsManger::inst();
  if (!manager) throw std::runtime_error("Metrics Manager Not Found In Scene");
  return *manager;
}

void Show(const engine::Handle<ArrowMeter>& meter, bool visible) {
  if (ArrowMeter* m = meter.Get()) m->GetSceneObject().SetActive(visible);
}

void DestroyLine(engine::Handle<ArrowMeter>& meter) {
  if (ArrowMeter* m = meter.Get()) engine::Object::DestroyImmediate(&m->GetSceneObject());
  // Emptying the handle makes a second call, and the null checks elsewhere, skip this line.
  meter = nullptr;
}

}  // namespace

/* BOUNDS */

void BoundsMetrics::SetBoundsMetricsType(int index) {
  // An index outside 0 to 4 leaves the current choice as it is.
  switch (index) {
    case 0: EnableAll(); break;
    case 1: EnableOnlyWidth(); break;
    case 2: EnableOnlyLength(); break;
    case 3: EnableOnlyHeight(); break;
    case 4: EnableOnlyWidthAndLength(); break;
    default: break;
  }
}

BoundsMetrics::BoundsMetrics(engine::Transform* parent, const engine::Bounds& /*b*/, RoomObject* ro)
    : trs_(parent), ro_(ro) {
  MetricsManger& manager = RequireManager();
  const engine::Color black(0, 0, 0, 1);
  heightMeter = manager.CreateNewArrowMeter(black, 0.75f, parent, true, true);
  widthMeter = manager.CreateNewArrowMeter(black, 0.75f, parent, true, true);
  lengthMeter = manager.CreateNewArrowMeter(black, 0.75f, parent, true, true);
  // Without a room object this places nothing, and the lines wait for a call that supplies bounds.
  RecalculateMetrics();
  // The handler holds this object's address, so the subscription must end before the object does;
  // the destructor sees to that.
  camMove_ = manager.CamMoveEvent.Subscribe([this](engine::Transform* cam) { RecalculateTextOnCamera(cam); });
}

BoundsMetrics::~BoundsMetrics() { OnDestroy(); }

void BoundsMetrics::RecalculateMetrics() {
  RoomObject* ro = ro_.Get();
  if (!ro) return;
  engine::Matrix4x4 fdTrs;
  const engine::Bounds seen = ro->GetFDLocalBounds(fdTrs);
  RecalculateMetrics(seen, fdTrs);
}

void BoundsMetrics::RecalculateMetrics(const engine::Bounds& b) {
  engine::Transform* trs = trs_.Get();
  // The bounds are in the parent's local space; with the parent gone they are taken as world
  // coordinates.
  RecalculateMetrics(b, trs ? trs->GetLocalToWorldMatrix() : engine::Matrix4x4::Identity());
}

void BoundsMetrics::RecalculateMetrics(const engine::Bounds& b, const engine::Matrix4x4& tfmMat) {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager) return;
  const RoomObject* ro = ro_.Get();
  // The gap between box and lines: the room object's own, or 0.1 without one.
  const float offset = ro ? ro->MetricsOffset() : 0.1f;
  if (alignToCamera)
    manager->UpdateArrowMetersForBounds_WithCameraDist(lengthMeter.Get(), widthMeter.Get(), heightMeter.Get(), b, tfmMat,
                                                       offset);
  else
    manager->UpdateArrowMetersForBounds(lengthMeter.Get(), widthMeter.Get(), heightMeter.Get(), b, tfmMat, offset);
}

void BoundsMetrics::RecalculateTextOnCamera() {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager || !manager->mainCam.Exists()) return;
  RecalculateTextOnCamera(&manager->mainCam->GetTransform());
}

void BoundsMetrics::RecalculateTextOnCamera(engine::Transform* camTrs) {
  if (!camTrs) return;
  RoomObject* ro = ro_.Get();
  // Camera-aligned lines depend on the viewpoint, so they are placed again on each camera move.
  // This comes before the mirroring below, because placing a meter rewrites its label's scale.
  if (alignToCamera && ro) RecalculateMetrics();
  for (ArrowMeter* meter : {heightMeter.Get(), widthMeter.Get(), lengthMeter.Get()}) {
    if (!meter) continue;
    // Passes on the signs of the object's scale, so that labels on a mirrored object still read
    // correctly.
    if (ro) meter->SetBoundSign(ro->ScaleSigns());
    meter->LookTextOnCamera(camTrs->GetPosition());
  }
}

void BoundsMetrics::SetVisible(bool visible) {
  // The shared switches can only hide here: with s_bEnableHeight false, SetVisible(true) keeps the
  // height line hidden, whereas SetVisibleHMetricks(true) shows it regardless.
  Show(heightMeter, visible && s_bEnableHeight);
  Show(widthMeter, visible && s_bEnableWidth);
  Show(lengthMeter, visible && s_bEnableLength);
}

void BoundsMetrics::SetVisibleHMetricks(bool visible) { Show(heightMeter, visible); }
void BoundsMetrics::SetVisibleWMetricks(bool visible) { Show(widthMeter, visible); }
void BoundsMetrics::SetVisibleLMetricks(bool visible) { Show(lengthMeter, visible); }

void BoundsMetrics::DestroyMetrics() {
  DestroyLine(heightMeter);
  DestroyLine(widthMeter);
  DestroyLine(lengthMeter);
}

void BoundsMetrics::OnDestroy() { camMove_.Reset(); }

/* WALL DISTANCES */

WallDistancesMetrics::WallDistancesMetrics(engine::Transform* parent, const engine::Color& color) : trs_(parent) {
  MetricsManger& manager = RequireManager();
  for (engine::Handle<ArrowMeter>* meter : {&topMeter, &botMeter, &rightMeter, &leftMeter, &fvdMeter, &backMeter})
    *meter = manager.CreateNewArrowMeter(color, 1, parent, false, true);
  // The lines start hidden, and until SetActive(true) both recalculations return early.
  SetActive(false);
  camMove_ = manager.CamMoveEvent.Subscribe([this](engine::Transform*) { RecalculateTextOnCamera(); });
  modeChange_ = manager.UpdateModeEvent.Subscribe([this](MetricsManger* m, MetricsManger::ViewMode) {
    const std::array<ArrowMeter*, 6> six = Meters();
    // Sizes come first, since resizing a label can undo its mirroring, which the next call
    // restores.
    m->UpdateTextSizes(std::vector<ArrowMeter*>(six.begin(), six.end()));
    RecalculateTextOnCamera();
  });
}

WallDistancesMetrics::~WallDistancesMetrics() { OnDestroy(); }

std::array<ArrowMeter*, 6> WallDistancesMetrics::Meters() const {
  // This order must match that of WallSegments::GetSegments, as RecalculateMetrics pairs the two
  // by index.
  return {topMeter.Get(), botMeter.Get(), rightMeter.Get(), leftMeter.Get(), fvdMeter.Get(), backMeter.Get()};
}

void WallDistancesMetrics::SetActive(bool active) {
  isActive_ = active;
  // Switches on all six, including those without a wall segment; the next RecalculateMetrics hides
  // these again.
  for (ArrowMeter* meter : Meters())
    if (meter) meter->GetSceneObject().SetActive(active);
}

void WallDistancesMetrics::RecalculateMetrics(const BoxArea::WallSegments& segms, engine::Transform* roomTrs) {
  MetricsManger* manager = MetricsManger::inst();
  if (!isActive_ || !manager) return;
  manager->UpdateArrowMetersForWallSegments(segms, roomTrs, *this);
  const std::array<ArrowMeter*, 6> six = Meters();
  const std::vector<BoxArea::Segment> segments = segms.GetSegments();
  // Each line shows only while its segment is active. The early return above keeps this from
  // revealing lines of a hidden set.
  for (std::size_t i = 0; i < six.size(); ++i)
    if (six[i]) six[i]->GetSceneObject().SetActive(segments[i].isActive);
}

void WallDistancesMetrics::RecalculateTextOnCamera() {
  MetricsManger* manager = MetricsManger::inst();
  if (!manager || !manager->mainCam.Exists() || !isActive_) return;
  const engine::Transform& cam = manager->mainCam->GetTransform();
  for (ArrowMeter* meter : Meters())
    if (meter) meter->LookArrowOnCamera(cam.GetPosition(), cam.GetUp(), cam.GetForward());
}

void WallDistancesMetrics::DestroyMetrics() {
  // The subscriptions stay in place; later camera moves find empty handles and skip them.
  for (engine::Handle<ArrowMeter>* meter : {&topMeter, &botMeter, &rightMeter, &leftMeter, &fvdMeter, &backMeter})
    DestroyLine(*meter);
}

void WallDistancesMetrics::OnDestroy() {
  camMove_.Reset();
  modeChange_.Reset();
}

}  // namespace DuduverudIzeriv

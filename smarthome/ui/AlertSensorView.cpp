/*
 * Paints an alarm badge and pulses rings around it by a coroutine. Init must run before the badge
 * can drive rings, as it looks up the animation component that the colour and alarm calls then
 * use. OnAlert starts or stops one ring task, which grows the rings in turn through tweens. The
 * task and its callbacks hold handles, because objects can be destroyed between frames.
 */
#include "smarthome/ui/AlertSensorView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

namespace {
constexpr int kRightButtonPointerIdAlert = -2;
constexpr float kQuietAlpha = 0.75f;
}  // namespace

/* ALARM BADGE */

void AlertSensorView::Init() {
  SensorView::Init();
  SensorAlertAnimation = nullptr;
  // The interface pointer cannot tell that its component is gone, so this handle to the same
  // component is tested before each call through it.
  animation_ = engine::Handle<engine::Component>();
  for (const auto& c : GetSceneObject().Components())
    if (auto* a = dynamic_cast<ISensorViewAnimation*>(c.get()); a && !c->IsDestroyed()) {
      SensorAlertAnimation = a;
      animation_ = c.get();
      break;
    }
}

void AlertSensorView::OnDestroy() {
  SensorView::OnDestroy();
  SensorAlertAnimation = nullptr;
}

void AlertSensorView::SetBackgroundColor(const engine::Color& color) {
  SensorView::SetBackgroundColor(color);
  ColorAlertOn = color;
  ColorAlertOff = color;
  ColorAlertOff.a = kQuietAlpha;
  if (SensorAlertAnimation && animation_.Exists()) SensorAlertAnimation->SetColor(color);
}

void AlertSensorView::OnAlert(bool on) {
  // The base version only paints here; the override would store the quiet colour as the alarm
  // colour too, leaving on and off alike.
  SensorView::SetBackgroundColor(on ? ColorAlertOn : ColorAlertOff);
  if (!SensorAlertAnimation || !animation_.Exists()) return;
  if (!on) {
    SensorAlertAnimation->Stop();
    return;
  }
  // An alarm told again while its rings still play (a sensor that sees motion frame after frame)
  // lets them play on: started anew each time, no ring would ever grow.
  if (const auto* rings = dynamic_cast<const DuduverudIzeriv::SensorAlertAnimation*>(animation_.Get());
      rings && rings->_playTask.IsRunning())
    return;
  SensorAlertAnimation->Play();
}

void AlertSensorView::OnPointerClick(engine::ui::PointerEventData& data) {
  SensorView::OnPointerClick(data);
  if (data.pointerId != kRightButtonPointerIdAlert) onClick();
}

/* RINGS */

void SensorAlertAnimation::Play(int count) {
  _iterations = count;
  _loop = false;
  Play();
}

void SensorAlertAnimation::Play(bool loop) {
  _loop = loop;
  Play();
}

void SensorAlertAnimation::Play() {
  _count = 1;
  // Two running tasks would both advance _count, so the old one ends first.
  _playTask.Stop();
  _playTask = StartTask(PlayTask());
}

void SensorAlertAnimation::Stop() {
  _count = 1;
  _playTask.Stop();
}

engine::Task SensorAlertAnimation::PlayTask() {
  const engine::Handle<SensorAlertAnimation> self(this);
  while (self.Exists() && (_loop || _count <= _iterations)) {
    // Iterates over a copy, since Circles may change during the waits.
    const std::vector<engine::Handle<engine::ui::RectTransform>> rings = Circles;
    for (const auto& ring : rings) {
      if (engine::ui::RectTransform* r = ring.Get()) PlayCircle(*r);
      co_await engine::WaitForSeconds(_interval);
      if (!self.Exists()) co_return;
    }
    // With three rings and the default times a cycle lasts 3 * 0.25 + 2 = 2.75 seconds. The task
    // counts as running through this pause, so a repeated alarm does not restart it.
    co_await engine::WaitForSeconds(_delay);
    if (!self.Exists()) co_return;
    ++_count;
  }
}

void SensorAlertAnimation::PlayCircle(engine::ui::RectTransform& ring) {
  ring.GetSceneObject().SetActive(true);
  ring.SetSizeDelta({0, 0});
  const engine::Handle<engine::ui::RectTransform> h(&ring);
  engine::tween::TweenPtr tween = engine::tween::SizeDelta(ring, _targetSize, _duration);
  tween->OnComplete([h] {
    if (engine::ui::RectTransform* r = h.Get()) r->GetSceneObject().SetActive(false);
  });
  _animations[&ring] = engine::tween::Play(tween);
}

void SensorAlertAnimation::PlayCircles() {
  for (auto& [ring, tween] : _animations)
    if (tween) tween->Kill(false);
  for (const auto& ring : Circles)
    if (engine::ui::RectTransform* r = ring.Get()) PlayCircle(*r);
}

void SensorAlertAnimation::SetColor(const engine::Color& color) {
  for (const auto& ring : Circles)
    if (engine::ui::RectTransform* r = ring.Get())
      if (auto* image = r->GetSceneObject().GetComponent<engine::ui::Image>()) image->SetColor(color);
}

void SensorAlertAnimation::OnCloned(const engine::CloneMap& map) {
  for (auto& ring : Circles) ring = map.Remap(ring);
  // The clone must not keep the source's tweens or task, or its own Stop and PlayCircles would act
  // on the source's rings.
  _animations.clear();
  _playTask = engine::TaskHandle();
}

}  // namespace DuduverudIzeriv

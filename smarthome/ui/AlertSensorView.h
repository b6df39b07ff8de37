#pragma once
// AlertSensorView: the alarm badge — its colours for alarm on and off and the rings that pulse
// while it is on (SensorAlertAnimation, on the badge's own object). Main thread only.

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "smarthome/ui/SensorView.h"

namespace DuduverudIzeriv {

class AlertSensorView : public SensorView {
 public:
  engine::Color ColorAlertOn{1, 0, 0, 1};
  engine::Color ColorAlertOff{1, 1, 1, 1};
  ISensorViewAnimation* SensorAlertAnimation = nullptr;  // found by Init on the own object
  engine::Event<> onClick;

  void Init() override;
  // Paints and stores the colour; the alarm colours and the rings follow it.
  void SetBackgroundColor(const engine::Color& color) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  // On: the alarm colour and the rings (rings still playing play on); off: the quiet colour,
  // rings stopped.
  void OnAlert(bool on);

 protected:
  void OnDestroy() override;

 private:
  engine::Handle<engine::Component> animation_;
};

// The rings: each cycle grows every ring in turn (`_interval` apart) to `_targetSize` in
// `_duration` seconds and hides it, then waits `_delay`; `_iterations` cycles unless `_loop`.
class SensorAlertAnimation : public engine::Component, public ISensorViewAnimation {
 public:
  std::vector<engine::Handle<engine::ui::RectTransform>> Circles;
  engine::Vector2 _targetSize{200, 200};
  float _duration = 0.5f;
  float _interval = 0.25f;
  float _delay = 2;
  int _iterations = 3;
  bool _loop = false;
  int _count = 1;
  std::map<engine::Component*, engine::tween::TweenPtr> _animations;  // by ring
  engine::TaskHandle _playTask;

  void Play(int count) override;
  void Play(bool loop) override;
  void Play() override;
  // The rings already growing finish and hide themselves.
  void Stop() override;
  void SetColor(const engine::Color& color) override;
  // Kills the remembered tweens unfinished, then grows all rings at once.
  void PlayCircles();
  void TestPlayLoop() { Play(true); }
  void TestStop() { Stop(); }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Task PlayTask();
  void PlayCircle(engine::ui::RectTransform& ring);
};

}  // namespace DuduverudIzeriv

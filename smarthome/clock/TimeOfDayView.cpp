/*
 * Turns typed text into clock and time window values, and clock values back into text.
 * TimeOfDayView corrects its fields and reports them, and TimeOfDayController passes the result to
 * TimeManager and feeds each clock step back into the view. The controller subscribes on its first
 * enable with both handles set, so these must be filled before that. When light sync is on, typed
 * times and clock steps also set the sky phase. TimerConditionView works apart from the clock and
 * writes straight into the condition it was given.
 */
#include "smarthome/clock/TimeOfDayView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "materials/lighting/AutoIntensity.h"
#include "smarthome/clock/TimeManager.h"

namespace DuduverudIzeriv {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Accepts a finite number only if it fills the whole trimmed text, so "2.5" passes while "2.5h"
// and "inf" fail. On failure the caller's value is untouched.
bool ReadFloat(const std::string& text, float& value) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  // std::from_chars refuses a leading plus, so it is skipped by hand.
  const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
  float v = 0;
  const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// Whole numbers print without a fraction, 7 as "7" and -1 as "-1"; the bound of a million keeps
// the cast to int within range. Others take the shortest form that reads back the same, such as
// "2.5".
std::string FloatText(float value) {
  if (value == std::floor(value) && std::fabs(value) < 1e6f) return std::to_string(static_cast<int>(value));
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// Out of range numbers are corrected rather than refused: with max 59, "75" gives 59 and "-5"
// gives 0. "12a" and blank text return false and leave value as it was.
bool ReadTimeField(const std::string& text, int max, int& value) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  long long v = 0;
  const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
  const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
  if (end != t.data() + t.size()) return false;
  // A number too long even for long long is still a whole number, so it goes to the nearer end by
  // its sign. The end check above has already made sure that nothing but digits followed.
  if (ec == std::errc::result_out_of_range)
    v = t[0] == '-' ? 0 : max;
  else if (ec != std::errc())
    return false;
  value = static_cast<int>(std::clamp<long long>(v, 0, max));
  return true;
}

std::string TwoDigits(int value) { return (value <= 9 && value >= 0 ? "0" : "") + std::to_string(value); }

// Half a day gives 0.275. Zero is replaced by one second, so the phase at midnight is slightly
// above 0.
float DayPhaseOfSeconds(float seconds) {
  if (seconds == 0) return 0.55f / kSecondsPerDay;
  return seconds / kSecondsPerDay * 0.55f;
}

// Each field falls back on its own: with 7 minutes last shown, the texts "25", "abc" and "5" are
// reported as "23", "07" and "05". A missing field reports its last shown value, so listeners get
// three usable texts.
void TimeOfDayView::OnInputTime() {
  engine::Handle<engine::ui::InputField>* fields[3] = {&_inputFieldHours, &_inputFieldMinutes, &_inputFieldSeconds};
  const int maxima[3] = {23, 59, 59};
  std::string texts[3];
  for (int i = 0; i < 3; ++i) {
    engine::ui::InputField* field = fields[i]->Get();
    int value = shown_[i];
    if (field && ReadTimeField(field->GetText(), maxima[i], value)) shown_[i] = value;
    texts[i] = TwoDigits(shown_[i]);
    if (field) field->SetTextWithoutNotify(texts[i]);
  }
  onTimeInput.Invoke(texts[0], texts[1], texts[2]);
}

void TimeOfDayView::ShowTime(const TimeOfDay& timeOfDay) {
  engine::Handle<engine::ui::InputField>* fields[3] = {&_inputFieldHours, &_inputFieldMinutes, &_inputFieldSeconds};
  const float values[3] = {timeOfDay.Hours, timeOfDay.Minutes, timeOfDay.Seconds};
  for (int i = 0; i < 3; ++i) {
    // Remembered even for a focused field, so that bad text typed there falls back to the current
    // clock value. The cast drops fractions: 59.9 shows as 59.
    shown_[i] = static_cast<int>(values[i]);
    // A field being typed into keeps what the person types.
    if (engine::ui::InputField* field = fields[i]->Get(); field && !field->IsFocused())
      field->SetTextWithoutNotify(TwoDigits(shown_[i]));
  }
}

// The started_ flag keeps a second enable from subscribing twice. If the view or the clock is
// missing the flag stays false, and a later enable tries again.
void TimeOfDayController::OnEnable() {
  if (started_) return;
  if (!view.Exists() || !timeManager.Exists()) return;
  started_ = true;
  TimeOfDayView& v = *view;
  // The button callbacks are not removed in OnDestroy, so they hold a handle instead of this; once
  // the controller is gone they do nothing.
  const engine::Handle<TimeOfDayController> self(this);
  auto clock = [self]() -> TimeManager* { return self.Exists() ? self->timeManager.Get() : nullptr; };
  v.onPauseClick.Add([clock] {
    if (TimeManager* t = clock()) t->Pause();
  });
  v.onPlayClick.Add([clock] {
    if (TimeManager* t = clock()) t->Play();
  });
  // The rewind and forward buttons change the speed by one; neither moves the time itself.
  v.onRewindClick.Add([clock] {
    if (TimeManager* t = clock()) t->SlowDown();
  });
  v.onForwardClick.Add([clock] {
    if (TimeManager* t = clock()) t->SpeedUp();
  });
  v.onTimeInput.Add(engine::Delegate<void(const std::string&, const std::string&, const std::string&)>(
      this, &TimeOfDayController::OnTimeInput));
  timeManager->AddListener(TimeManager::Listener(this, &TimeOfDayController::OnUpdateTime));
  // Must come before ShowTime, which displays the record filled here.
  timeManager->ApplyComputerLocalRealTime();
  v.ShowTime(timeManager->timeOfDay);
}

// The delegates are built from the same object and method as in OnEnable, so that Remove can match
// them. Without this the clock and the view would go on calling a destroyed controller.
void TimeOfDayController::OnDestroy() {
  if (timeManager.Exists()) timeManager->RemoveListener(TimeManager::Listener(this, &TimeOfDayController::OnUpdateTime));
  if (view.Exists())
    view->onTimeInput.Remove(engine::Delegate<void(const std::string&, const std::string&, const std::string&)>(
        this, &TimeOfDayController::OnTimeInput));
}

void TimeOfDayController::OnTimeInput(const std::string& hours, const std::string& minutes, const std::string& seconds) {
  if (!timeManager.Exists()) return;
  int h = 0, m = 0, s = 0;
  // The view has corrected the texts; one that still is no number leaves the clock alone.
  if (!ReadTimeField(hours, 23, h) || !ReadTimeField(minutes, 59, m) || !ReadTimeField(seconds, 59, s)) return;
  timeManager->SetTime(static_cast<float>(h), static_cast<float>(m), static_cast<float>(s));
  // SetTime does not notify the clock's subscribers, so OnUpdateTime will not run for this change
  // and the light is synced here.
  if (view.Exists() && view->LightSync()) SyncLight();
}

void TimeOfDayController::OnUpdateTime(TimeOfDay& timeOfDay) {
  if (!view.Exists()) return;
  view->ShowTime(timeOfDay);
  if (view->LightSync()) SyncLight();
}

void TimeOfDayController::SyncLight() {
  if (!timeManager.Exists()) return;
  const float seconds = timeManager->CurrentTimeInSeconds();
  engine::Log::Info(FloatText(seconds));
  if (AutoIntensity* sky = AutoIntensity::Instance()) sky->SetPhase(DayPhaseOfSeconds(seconds));
}

// The condition is edited in place through a plain pointer and is not owned. Its owner must keep
// it alive while it is edited, or pass null first.
void TimerConditionView::SetTimeCondition(TimeCondition* timeCondition) {
  _timeCondition = timeCondition;
  GetSceneObject().SetActive(timeCondition != nullptr);
  if (timeCondition) Show();
}

void TimerConditionView::EnableTimeCondition(bool enable) {
  if (_timeCondition) _timeCondition->Enabled = enable;
}

void TimerConditionView::SetMinHours(const std::string& text) { Store(text, &TimeCondition::MinHours, minHours); }
void TimerConditionView::SetMaxHours(const std::string& text) { Store(text, &TimeCondition::MaxHours, maxHours); }
void TimerConditionView::SetMinMinutes(const std::string& text) { Store(text, &TimeCondition::MinMinutes, minMinutes); }
void TimerConditionView::SetMaxMinutes(const std::string& text) { Store(text, &TimeCondition::MaxMinutes, maxMinutes); }

// Shared by the four setters, which choose the member and its field. "07" stores 7, turns the
// window on and shows "7"; "abc" changes neither the value nor Enabled, and the stored number is
// written back.
void TimerConditionView::Store(const std::string& text, float TimeCondition::*field,
                               engine::Handle<engine::ui::InputField>& input) {
  if (!_timeCondition) return;
  float value = 0;
  if (ReadFloat(text, value)) {
    _timeCondition->*field = value;
    _timeCondition->Enabled = true;
  }
  if (input.Exists()) input->SetTextWithoutNotify(FloatText(_timeCondition->*field));
}

// Reads the condition without a check, so it may be called only while one is set.
void TimerConditionView::Show() {
  const std::pair<engine::Handle<engine::ui::InputField>*, float> rows[] = {{&minHours, _timeCondition->MinHours},
                                                                             {&minMinutes, _timeCondition->MinMinutes},
                                                                             {&maxHours, _timeCondition->MaxHours},
                                                                             {&maxMinutes, _timeCondition->MaxMinutes}};
  for (const auto& [input, value] : rows)
    if (input->Exists()) (*input)->SetTextWithoutNotify(FloatText(value));
}

}  // namespace DuduverudIzeriv

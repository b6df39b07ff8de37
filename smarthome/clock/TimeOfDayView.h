#pragma once
// The clock panel's view and its controller, and the editor of a listener condition's time
// window. The view corrects what is typed into its three time fields (whole numbers within the
// day, two digits) and reports its buttons; the controller joins it to the clock and, when asked,
// lets the scene's daylight follow the simulated time.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "smarthome/model/TimeOfDay.h"

namespace DuduverudIzeriv {

class TimeManager;

// The value of a time field: its text as a whole number kept within 0..`max`; none when the text
// is no whole number.
bool ReadTimeField(const std::string& text, int max, int& value);
// A number of the time fields: two digits, a leading "0" below 10.
std::string TwoDigits(int value);
// The sky phase of a simulated time: a day spans 0 .. 0.55, midnight counts as its first second.
float DayPhaseOfSeconds(float seconds);

class TimeOfDayView : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> lightSyncToggle;
  engine::Handle<engine::ui::InputField> _inputFieldHours, _inputFieldMinutes, _inputFieldSeconds;

  engine::Event<> onPauseClick, onPlayClick, onRewindClick, onForwardClick;
  engine::Event<const std::string&, const std::string&, const std::string&> onTimeInput;

  void OnPauseClick() { onPauseClick.Invoke(); }
  void OnPlayClick() { onPlayClick.Invoke(); }
  void OnRewindClick() { onRewindClick.Invoke(); }
  void OnForwardClick() { onForwardClick.Invoke(); }
  // Corrects the three fields (a text that is no number shows the last value again) and reports them.
  void OnInputTime();
  void ShowTime(const TimeOfDay& timeOfDay);
  bool LightSync() const { return lightSyncToggle.Exists() && lightSyncToggle->GetIsOn(); }

 private:
  int shown_[3] = {0, 0, 0};  // the values the fields last showed
};

class TimeOfDayController : public engine::Component {
 public:
  engine::Handle<TimeOfDayView> view;
  engine::Handle<TimeManager> timeManager;

  // Sets the sky's phase from the clock; nothing without a sky controller.
  void SyncLight();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnTimeInput(const std::string& hours, const std::string& minutes, const std::string& seconds);
  void OnUpdateTime(TimeOfDay& timeOfDay);
  bool started_ = false;
};

// Edits a listener condition's window: four fields whose end of edit stores the typed number
// (a text that is no number is ignored and the stored value shows again) and enables the window.
class TimerConditionView : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> minHours, minMinutes, maxHours, maxMinutes;

  // Null hides the editor; else it shows the window's four values (-1 when unset).
  void SetTimeCondition(TimeCondition* timeCondition);
  void EnableTimeCondition(bool enable);
  void SetMinHours(const std::string& text);
  void SetMaxHours(const std::string& text);
  void SetMinMinutes(const std::string& text);
  void SetMaxMinutes(const std::string& text);
  TimeCondition* EditedCondition() const { return _timeCondition; }

 private:
  void Store(const std::string& text, float TimeCondition::*field, engine::Handle<engine::ui::InputField>& input);
  void Show();
  TimeCondition* _timeCondition = nullptr;
};

}  // namespace DuduverudIzeriv

#pragma once
// The new room's settings beside the template popup: width, length, wall height, wall thickness,
// plinths, and whether they stay the default for later plans (the save-settings toggle). The
// controller (a scene singleton, so that the plan reaches its record) stores the whole record as
// JSON under "RoomTeplateSettings" after every change; a later plan gets the stored values only
// when the toggle was on when they were stored. An unreadable stored record gives the defaults.
// Lifecycle: OnStart loads the record and binds the view; every later enabling reloads it.

#include <functional>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "plan/IPlanViewHost.h"
#include "ui/panels/TemplateSelection.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

class RoomTeplateSettingsView : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> templateIcon;
  engine::Handle<SizeValueInput> roomWidth, roomLength, wallsHeight, wallsWidth;
  engine::Handle<engine::ui::Toggle> plinths, saveSettings;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;  // optional

  // A given callback is added to the input's value event; then the value is shown.
  void SetRoomWidth(float value, std::function<void(float)> callback) { SetValue(roomWidth, value, std::move(callback)); }
  void SetRooLength(float value, std::function<void(float)> callback) { SetValue(roomLength, value, std::move(callback)); }
  void SetWallsHeight(float value, std::function<void(float)> callback) { SetValue(wallsHeight, value, std::move(callback)); }
  void SetWallsWidth(float value, std::function<void(float)> callback) { SetValue(wallsWidth, value, std::move(callback)); }
  void SetPlinthsToggle(bool on, std::function<void(bool)> callback) { SetToggle(plinths, on, std::move(callback)); }
  void SetSaveSettingsToggle(bool on, std::function<void(bool)> callback) {
    SetToggle(saveSettings, on, std::move(callback));
  }
  void SetTemplateIcon(engine::Object* texture);
  // Locked: alpha 0.75 and not interactable.
  void LockSettingsView(bool locked);

 private:
  static void SetValue(const engine::Handle<SizeValueInput>& input, float value, std::function<void(float)> callback);
  static void SetToggle(const engine::Handle<engine::ui::Toggle>& toggle, bool on, std::function<void(bool)> callback);
};

class RoomTeplateSettingsController : public MonoSingleton<RoomTeplateSettingsController> {
 public:
  static constexpr const char* kSettingsKey = "RoomTeplateSettings";

  engine::Handle<RoomTeplateSettingsView> roomTeplateSettingsView;
  engine::Handle<TemplateSelection> templateSelection;
  DuduverudIzeriv::RoomTeplateSettings roomTeplateSettings = Defaults();
  bool started = false;

  const DuduverudIzeriv::RoomTeplateSettings& RoomTeplateSettings() const { return roomTeplateSettings; }
  static DuduverudIzeriv::RoomTeplateSettings Defaults() { return {5.0f, 5.0f, 2.5f, 0.2f, false, false}; }
  // The stored record when it reads and says it is the default; the defaults otherwise.
  void InitRoomTeplateSettings();
  void InitView();
  void UpdateView();
  void SaveTemplateSettings();
  void ResetRoomSettings();
  void UpdateTemplateIcon(engine::Object* texture);
  void OnSetRoomTeplateWidth(float value);
  void OnSetRoomTeplateLength(float value);
  void OnSetWallsHeght(float value);
  void OnSetWallsWidth(float value);
  void OnSetPlinths(bool value);
  void OnSetAsDefault(bool value);

 protected:
  // The record is current from creation on, so that a plan made before the view ever showed reads it.
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  bool viewBound_ = false;
};

}  // namespace DuduverudIzeriv

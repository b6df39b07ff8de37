/*
 * Holds the room template's sizes and flags, shows them in the view and stores them as JSON. A
 * change in a field runs the matching OnSet method, which updates the settings and saves the whole
 * record at once. Loading uses that record only if its `asDefault` flag is set, otherwise the
 * defaults apply. InitView attaches the callbacks once, and UpdateView afterwards refreshes values
 * alone. The template selection drives the icon and locks the view while there is no texture.
 */
#include "ui/panels/RoomTeplateSettingsController.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"

namespace DuduverudIzeriv {

namespace {

// The stored form of the settings, fields in this order.
struct StoredSettings : engine::JsonRecord {
  float width = 5, length = 5, wallsHeight = 2.5f, wallsWidth = 0.2f;
  bool plinths = false, asDefault = false;
  // These names are the keys in the stored text, so renaming one breaks the match with settings
  // already saved.
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("width", width);
    f("length", length);
    f("wallsHeight", wallsHeight);
    f("wallsWidth", wallsWidth);
    f("plinths", plinths);
    f("asDefault", asDefault);
  }
};

}  // namespace

/* VIEW */

void RoomTeplateSettingsView::SetValue(const engine::Handle<SizeValueInput>& input, float value,
                                       std::function<void(float)> callback) {
  SizeValueInput* in = input.Get();
  if (!in) return;
  // Callbacks are added, not replaced, so pass one only on the first binding and null for a plain
  // refresh.
  if (callback) in->onChangeValue.Add(std::move(callback));
  in->SetInput(value);
}

void RoomTeplateSettingsView::SetToggle(const engine::Handle<engine::ui::Toggle>& toggle, bool on,
                                        std::function<void(bool)> callback) {
  engine::ui::Toggle* t = toggle.Get();
  if (!t) return;
  // Set without notifying, so showing a stored flag does not run the callback and save again.
  t->SetIsOnWithoutNotify(on);
  if (callback) t->onValueChanged.AddListener(std::move(callback));
}

void RoomTeplateSettingsView::SetTemplateIcon(engine::Object* texture) {
  engine::ui::RawImage* image = templateIcon.Get();
  if (!image) return;
  engine::Vector2 size;
  // An object that is not a Texture is still handed to the image, with a default size.
  if (auto* t = dynamic_cast<engine::Texture*>(texture))
    size = {static_cast<float>(t->GetWidth()), static_cast<float>(t->GetHeight())};
  image->SetTexture(texture, size);
}

void RoomTeplateSettingsView::LockSettingsView(bool locked) {
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  group->alpha = locked ? 0.75f : 1.0f;
  group->interactable = !locked;
}

/* CONTROLLER */

void RoomTeplateSettingsController::InitRoomTeplateSettings() {
  // The defaults go in first, so each early return below leaves a complete set: no key, unreadable
  // text, or a record not marked as default.
  roomTeplateSettings = Defaults();
  if (!engine::Settings::HasKey(kSettingsKey)) return;
  StoredSettings stored;
  try {
    engine::JsonUtility::FromJsonOverwrite(engine::Settings::GetString(kSettingsKey), stored);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[RoomTeplateSettingsController] the stored settings do not read: ") + e.what());
    return;
  }
  // A width of 7 saved with the flag off is in the store, yet the next load gives the default
  // width.
  if (!stored.asDefault) return;
  // Filled by position, so the order must follow the members of the settings type.
  roomTeplateSettings = {stored.width, stored.length, stored.wallsHeight, stored.wallsWidth, stored.plinths,
                         stored.asDefault};
}

void RoomTeplateSettingsController::InitView() {
  RoomTeplateSettingsView* view = roomTeplateSettingsView.Get();
  // A second binding would add every callback again. The flag is set only once a view exists, so a
  // call without one can be repeated later.
  if (!view || viewBound_) return;
  viewBound_ = true;
  const engine::Handle<RoomTeplateSettingsController> self(this);
  // Wraps a member function as a callback that first checks that the controller still exists.
  auto value = [self](void (RoomTeplateSettingsController::*op)(float)) {
    return std::function<void(float)>([self, op](float v) {
      if (self.Exists()) (self.Get()->*op)(v);
    });
  };
  auto flag = [self](void (RoomTeplateSettingsController::*op)(bool)) {
    return std::function<void(bool)>([self, op](bool v) {
      if (self.Exists()) (self.Get()->*op)(v);
    });
  };
  const auto& s = roomTeplateSettings;
  view->SetRoomWidth(s.width, value(&RoomTeplateSettingsController::OnSetRoomTeplateWidth));
  view->SetRooLength(s.length, value(&RoomTeplateSettingsController::OnSetRoomTeplateLength));
  view->SetWallsHeight(s.wallsHeight, value(&RoomTeplateSettingsController::OnSetWallsHeght));
  view->SetWallsWidth(s.wallsWidth, value(&RoomTeplateSettingsController::OnSetWallsWidth));
  view->SetPlinthsToggle(s.plinths, flag(&RoomTeplateSettingsController::OnSetPlinths));
  view->SetSaveSettingsToggle(s.asDefault, flag(&RoomTeplateSettingsController::OnSetAsDefault));
}

// Null callbacks leave the ones bound by InitView in place and add no others.
void RoomTeplateSettingsController::UpdateView() {
  RoomTeplateSettingsView* view = roomTeplateSettingsView.Get();
  if (!view) return;
  const auto& s = roomTeplateSettings;
  view->SetRoomWidth(s.width, nullptr);
  view->SetRooLength(s.length, nullptr);
  view->SetWallsHeight(s.wallsHeight, nullptr);
  view->SetWallsWidth(s.wallsWidth, nullptr);
  view->SetPlinthsToggle(s.plinths, nullptr);
  view->SetSaveSettingsToggle(s.asDefault, nullptr);
}

// Writes the record whatever `asDefault` says, so switching the flag off is stored too and stops
// later loads from using the sizes.
void RoomTeplateSettingsController::SaveTemplateSettings() {
  StoredSettings stored;
  const auto& s = roomTeplateSettings;
  stored.width = s.width;
  stored.length = s.length;
  stored.wallsHeight = s.wallsHeight;
  stored.wallsWidth = s.wallsWidth;
  stored.plinths = s.plinths;
  stored.asDefault = s.asDefault;
  engine::Settings::SetString(kSettingsKey, engine::JsonUtility::ToJson(stored));
}

void RoomTeplateSettingsController::ResetRoomSettings() {
  roomTeplateSettings = Defaults();
  UpdateView();
  // Deleted last, so a save set off by the fields while the view is refreshed does not survive the
  // reset.
  engine::Settings::DeleteKey(kSettingsKey);
}

void RoomTeplateSettingsController::UpdateTemplateIcon(engine::Object* texture) {
  RoomTeplateSettingsView* view = roomTeplateSettingsView.Get();
  if (!view) return;
  // No texture locks the view but leaves the last icon in it.
  if (!texture) {
    view->LockSettingsView(true);
    return;
  }
  view->SetTemplateIcon(texture);
  view->LockSettingsView(false);
}

void RoomTeplateSettingsController::OnSetRoomTeplateWidth(float value) {
  roomTeplateSettings.width = value;
  SaveTemplateSettings();
}

void RoomTeplateSettingsController::OnSetRoomTeplateLength(float value) {
  roomTeplateSettings.length = value;
  SaveTemplateSettings();
}

void RoomTeplateSettingsController::OnSetWallsHeght(float value) {
  roomTeplateSettings.wallsHeight = value;
  SaveTemplateSettings();
}

void RoomTeplateSettingsController::OnSetWallsWidth(float value) {
  roomTeplateSettings.wallsWidth = value;
  SaveTemplateSettings();
}

void RoomTeplateSettingsController::OnSetPlinths(bool value) {
  roomTeplateSettings.plinths = value;
  SaveTemplateSettings();
}

void RoomTeplateSettingsController::OnSetAsDefault(bool value) {
  roomTeplateSettings.asDefault = value;
  SaveTemplateSettings();
}

void RoomTeplateSettingsController::OnCreate() {
  MonoSingleton<RoomTeplateSettingsController>::OnCreate();
  // Loaded at creation already, so the settings hold values before OnStart runs.
  InitRoomTeplateSettings();
}

void RoomTeplateSettingsController::OnStart() {
  if (TemplateSelection* selection = templateSelection.Get()) {
    const engine::Handle<RoomTeplateSettingsController> self(this);
    selection->onUpdateTemplate = [self](engine::Object* texture) {
      if (self.Exists()) self->UpdateTemplateIcon(texture);
    };
  }
  // Has to precede InitView, which copies the current settings into the fields.
  InitRoomTeplateSettings();
  InitView();
}

void RoomTeplateSettingsController::OnEnable() {
  // The first enabling only sets the flag, as OnStart does the loading and binding. Each later one
  // reloads from the store, so changes made without `asDefault` fall back to the defaults when the
  // panel is reopened.
  if (!started) {
    started = true;
    return;
  }
  InitRoomTeplateSettings();
  UpdateView();
}

}  // namespace DuduverudIzeriv

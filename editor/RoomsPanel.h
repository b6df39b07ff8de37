#pragma once
// RoomsPanel: the size panel of the single room, titled "Параметры комнаты": three number inputs
// for the room's height, width and length. A typed value is rounded to two decimals, kept inside
// its range, written back into its input and handed to its change action; text that is not a
// number changes nothing. One of the panels of the bottom slot. Uses the Singleton creation step.

#include <functional>
#include <optional>
#include <string>

#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/IPanel.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class RoomsPanel : public Singleton<RoomsPanel>, public IPanel {
 public:
  using SizeChanged = std::function<void(float)>;

  engine::Handle<engine::SceneObject> roomSettingsPanel;
  engine::Handle<engine::ui::InputField> height, width, length, roomName;
  engine::Vector2 heightRange{2, 5}, widthRange{1, 50}, lengthRange{1, 50};
  SizeChanged onHeightChanged, onWidthChanged, onLengthChanged;

  // Fills the panel with the sizes (metres) and their allowed ranges (minimum, maximum); the
  // end of editing of each input hands its checked value to its callback.
  virtual void Init(float height, float width, float length, engine::Vector2 heightRange, engine::Vector2 widthRange,
                    engine::Vector2 lengthRange, SizeChanged onHeightChanged, SizeChanged onWidthChanged,
                    SizeChanged onLengthChanged);
  // Writes the sizes into the inputs; no action is called.
  void SetCurrentRoomSize(float height, float width, float length);
  void OnHeightChange(const std::string& text);
  void OnWidthChange(const std::string& text);
  void OnLengthChange(const std::string& text);
  // The input's number rounded to two decimals and clamped to the range, written back; none (the
  // input untouched) for text that is not a number.
  static std::optional<float> ValidateValue(engine::ui::InputField& input, const engine::Vector2& range);

  void Show() override;
  void Hide() override;
  void ShowHide() override;
  void Show(bool show);
  std::string GetPanelName() override { return "Параметры комнаты"; }
  engine::ui::RectTransform* GetRectTransform() override;

 private:
  void Bind(const engine::Handle<engine::ui::InputField>& input, void (RoomsPanel::*change)(const std::string&));
  static void Change(const engine::Handle<engine::ui::InputField>& input, const engine::Vector2& range,
                     const SizeChanged& action);
};

}  // namespace DuduverudIzeriv

/*
 * Turns text typed into three inputs into checked room sizes. Init stores the callbacks and
 * ranges, fills the inputs and binds their end-of-edit events; each event then reads its input
 * again, rounds and clamps the number, writes it back and calls the stored action. Init has to run
 * before edits can reach an owner.
 */
#include "editor/RoomsPanel.h"

#include <algorithm>

#include "core/utils/UIExtensions.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

namespace {

void Write(const engine::Handle<engine::ui::InputField>& input, float value) {
  // Written without notification, so filling an input from code does not look like a user's edit.
  if (engine::ui::InputField* field = input.Get()) field->SetTextWithoutNotify(engine::NumberFormat::ToText(value));
}

}  // namespace

void RoomsPanel::Init(float h, float w, float l, engine::Vector2 hr, engine::Vector2 wr, engine::Vector2 lr,
                      SizeChanged onH, SizeChanged onW, SizeChanged onL) {
  onHeightChanged = std::move(onH);
  onWidthChanged = std::move(onW);
  onLengthChanged = std::move(onL);
  heightRange = hr;
  widthRange = wr;
  lengthRange = lr;
  // Sizes are shown as given, without clamping: a height of 6 with a range of 2 to 5 reads 6 until
  // that input's editing ends, which turns it into 5.
  SetCurrentRoomSize(h, w, l);
  Bind(height, &RoomsPanel::OnHeightChange);
  Bind(width, &RoomsPanel::OnWidthChange);
  Bind(length, &RoomsPanel::OnLengthChange);
}

void RoomsPanel::Bind(const engine::Handle<engine::ui::InputField>& input, void (RoomsPanel::*change)(const std::string&)) {
  engine::ui::InputField* field = input.Get();
  if (!field) return;
  // Earlier listeners go first, so calling Init again does not make one edit fire twice. This also
  // removes listeners added by others.
  field->onEndEdit.RemoveAllListeners();
  const engine::Handle<RoomsPanel> self(this);
  field->onEndEdit.AddListener([self, change](const std::string& text) {
    if (RoomsPanel* panel = self.Get()) (panel->*change)(text);
  });
}

void RoomsPanel::SetCurrentRoomSize(float h, float w, float l) {
  Write(height, h);
  Write(width, w);
  Write(length, l);
}

std::optional<float> RoomsPanel::ValidateValue(engine::ui::InputField& input, const engine::Vector2& range) {
  double parsed = 0;
  if (!UIExtensions::TryParseDecimal(UIExtensions::ValidateInputFloatString(input.GetText()), parsed)) return std::nullopt;
  // Rounding comes before clamping. With a range of 2 to 5, 3.456 becomes 3.46 and 5.678 becomes
  // 5.68, then 5. The range must have its minimum in x, as std::clamp requires.
  const float value = std::clamp(engine::Mathf::Round(static_cast<float>(parsed), 2), range.x, range.y);
  input.SetTextWithoutNotify(engine::NumberFormat::ToText(value));
  return value;
}

void RoomsPanel::Change(const engine::Handle<engine::ui::InputField>& input, const engine::Vector2& range,
                        const SizeChanged& action) {
  engine::ui::InputField* field = input.Get();
  if (!field) return;
  const std::optional<float> value = ValidateValue(*field, range);
  // The action also runs when the checked value equals the previous one; only unparsable text or
  // an unset action stops it.
  if (value && action) action(*value);
}

void RoomsPanel::OnHeightChange(const std::string& text) {
  (void)text;
  // The event's text is ignored because Change reads the input itself and needs it for writing the
  // value back.
  Change(height, heightRange, onHeightChanged);
}

void RoomsPanel::OnWidthChange(const std::string& text) {
  (void)text;
  Change(width, widthRange, onWidthChanged);
}

void RoomsPanel::OnLengthChange(const std::string& text) {
  (void)text;
  Change(length, lengthRange, onLengthChanged);
}

void RoomsPanel::Show() { GetSceneObject().SetActive(true); }

void RoomsPanel::Hide() { GetSceneObject().SetActive(false); }

void RoomsPanel::ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }

// Unlike Show(), this switches only the roomSettingsPanel part, not the panel's own scene object.
void RoomsPanel::Show(bool show) {
  if (engine::SceneObject* part = roomSettingsPanel.Get()) part->SetActive(show);
}

engine::ui::RectTransform* RoomsPanel::GetRectTransform() { return engine::ui::RectTransform::Of(GetSceneObject()); }

}  // namespace DuduverudIzeriv

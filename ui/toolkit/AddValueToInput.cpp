/*
 * Two components step the number in an input field: both read the text, add their amount and write
 * the result back, and text that doesn't parse leaves the field untouched with no event raised.
 * AddValueToInput limits the result to minMax and raises its own event; ButtonInputValueModifire
 * has no limits and raises the field's onEndEdit.
 */
#include "ui/toolkit/AddValueToInput.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/utils/UIExtensions.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"

namespace DuduverudIzeriv {
namespace {

// The trimmed text must be a number to its last character: " +12 " gives 12, "12a" fails.
// from_chars takes no plus sign, hence the skip.
bool TryParseInt(const std::string& text, long long& out) {
  std::size_t begin = text.find_first_not_of(" \t");
  std::size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return false;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  if (*first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

double Clamp(double v, const engine::Vector2& range) {
  if (range.SqrMagnitude() < 1e-10f) return v;
  if (v < range.x) return range.x;
  if (v > range.y) return range.y;
  return v;
}

}  // namespace

void AddValueToInput::ChangeValue() {
  engine::ui::InputField* field = targetInput.Get();
  if (!field) return;
  if (field->GetContentType() == engine::ui::ContentType::IntegerNumber) {
    long long number = 0;
    if (!TryParseInt(field->GetText(), number)) return;
    // The step is rounded first, halves to even in the default rounding mode, so 2.5 adds 2.
    const double sum = Clamp(static_cast<double>(number) + std::nearbyint(value), minMax);
    // A fractional limit is cut toward zero: 8 under a maximum of 7.5 writes 7.
    field->SetText(std::to_string(static_cast<long long>(std::trunc(sum))));
    onValueChanged.Invoke();
    return;
  }
  double number = 0;
  if (!UIExtensions::TryParseDecimal(UIExtensions::ValidateInputFloatString(field->GetText()), number)) return;
  const double sum = Clamp(number + value, minMax);
  // Four decimals: 1.23456 becomes 1.2346.
  field->SetText(engine::NumberFormat::ToText(static_cast<float>(std::nearbyint(sum * 1e4) / 1e4)));
  onValueChanged.Invoke();
}

void AddValueToInput::OnCloned(const engine::CloneMap& map) { targetInput = map.Remap(targetInput); }

void AddValueToInput::OnStart() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    button->onClick.AddListener([self = engine::Handle<AddValueToInput>(this)] {
      if (AddValueToInput* a = self.Get()) a->ChangeValue();
    });
  }
}

void ButtonInputValueModifire::ChangeValue() {
  engine::ui::InputField* field = input.Get();
  if (!field) return;
  double number = 0;
  if (!UIExtensions::TryParseDecimal(UIExtensions::ValidateInputFloatString(field->GetText()), number)) return;
  const std::string text = engine::NumberFormat::ToText(static_cast<float>(number + step));
  field->SetText(text);
  field->onEndEdit.Invoke(field->GetText());
}

void ButtonInputValueModifire::OnCloned(const engine::CloneMap& map) { input = map.Remap(input); }

}  // namespace DuduverudIzeriv

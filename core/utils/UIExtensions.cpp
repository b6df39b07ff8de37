/*
 * Implements the screens' stateless helpers, which work on the objects passed in and keep nothing
 * between calls. Number entry runs from the field's text through separator replacement and
 * TryParseDecimal to rounding, clamping and writing back. The layout helpers convert between
 * world, screen, canvas and anchored coordinates, and SetMatchOtherRectTransform builds on
 * SetWorldPosition.
 */
#include "core/utils/UIExtensions.h"

#include <charconv>
#include <cmath>

#include "core/utils/detail/TextCase.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {
namespace {

constexpr std::string_view kInstanceSuffix = " (Instance)";

// Plain comparisons accept any char, whereas std::isspace has undefined behaviour for negative
// values, such as UTF-8 bytes where char is signed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The transform first converts the world point to parent space, then the distance from the anchor
// reference point becomes the anchored position. With a parent from x = -100, width 200 and both
// anchors at 0, the reference is -100, so local x 30 gives an anchored x of 130.
void UIExtensions::SetWorldPosition(engine::ui::RectTransform& rect, const engine::Vector3& world) {
  engine::Transform& t = rect.GetTransform();
  t.SetPosition(world);
  const engine::Vector3 local = t.GetLocalPosition();
  const engine::Rect parent = rect.GetParentRect();
  const engine::Vector2 aMin = rect.GetAnchorMin(), aMax = rect.GetAnchorMax(), pivot = rect.GetPivot();
  const float refX = parent.x + parent.width * (aMin.x + (aMax.x - aMin.x) * pivot.x);
  const float refY = parent.y + parent.height * (aMin.y + (aMax.y - aMin.y) * pivot.y);
  rect.SetAnchoredPosition({local.x - refX, local.y - refY});
  // Puts back the depth found for the world point, while x and y stay as the anchored position
  // left them.
  t.SetLocalPosition({t.GetLocalPosition().x, t.GetLocalPosition().y, local.z});
}

std::string UIExtensions::ValidateInputFloatString(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}

// Rebuilds the text in the form std::from_chars reads, which is independent of the locale but
// takes neither a comma nor a leading plus. For example, " +1,5e2 " becomes "1.5e2" and gives 150.
// The output stays 0 until every check has passed.
bool UIExtensions::TryParseDecimal(std::string_view text, double& value) {
  value = 0;
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string number;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number.push_back('-');
    ++i;
  }
  int digits = 0;
  while (i < end && IsDigit(text[i])) number.push_back(text[i++]), ++digits;
  if (i < end && (text[i] == ',' || text[i] == '.')) {
    number.push_back('.');
    ++i;
    while (i < end && IsDigit(text[i])) number.push_back(text[i++]), ++digits;
  }
  // Counts digits on both sides of the separator, so ",5" and "5," pass while a lone "," or "-"
  // fails.
  if (digits == 0) return false;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    number.push_back('e');
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
    int expDigits = 0;
    while (i < end && IsDigit(text[i])) number.push_back(text[i++]), ++expDigits;
    if (expDigits == 0) return false;
  }
  // Leftover text such as a unit or a second separator rejects the whole entry instead of being
  // cut off.
  if (i != end) return false;
  double parsed = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  if (ec != std::errc() || ptr != number.data() + number.size()) return false;
  // Beyond the float range the text is not a float.
  if (!std::isfinite(static_cast<float>(parsed))) return false;
  value = parsed;
  return true;
}

std::string UIExtensions::MaterialName(std::string_view name) {
  std::string plain(name);
  // Searches from the start after each removal, since an erase can join a new suffix: " (Inst
  // (Instance)ance)" first becomes " (Instance)" and then an empty name.
  for (auto at = plain.find(kInstanceSuffix); at != std::string::npos; at = plain.find(kInstanceSuffix))
    plain.erase(at, kInstanceSuffix.size());
  return detail::ToLowerText(plain);
}

bool UIExtensions::CompareMaterialName(const engine::Material* a, const engine::Material* b) {
  // Two null materials do not count as equal.
  if (!a || !b) return false;
  return MaterialName(a->GetName()) == MaterialName(b->GetName());
}

bool UIExtensions::CompareMaterialName(const engine::Material* material, std::string_view name) {
  if (!material) return false;
  return MaterialName(material->GetName()) == MaterialName(name);
}

engine::Vector2 UIExtensions::WorldToCanvas(const engine::ui::Canvas& canvas, const engine::Vector3& world,
                                            const engine::Camera* camera) {
  if (!camera) camera = engine::Camera::GetMain();
  if (!camera) return {};
  const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
  const engine::Rect rect = canvas.GetRectTransform().GetRect();
  // Viewport coordinates are fractions of the view: (0.5, 0.25) on a 1920 by 1080 canvas gives
  // (960, 270).
  return {viewport.x * rect.width, viewport.y * rect.height};
}

engine::Vector2 UIExtensions::MouseToCanvas(const engine::ui::Canvas& canvas, const engine::Vector2& screen) {
  const float scale = canvas.GetScaleFactor();
  // Turns pixels into canvas units: 960 pixels at a scale factor of 2 are 480 units.
  return {screen.x / scale, screen.y / scale};
}

engine::Vector2 UIExtensions::ClampWithCanvas(const engine::ui::Canvas& canvas, engine::Vector2 position,
                                              const engine::Vector2& halfSize) {
  const engine::Rect rect = canvas.GetRectTransform().GetRect();
  // Unlike std::clamp, this stays defined when the lower limit exceeds the upper one, as happens
  // for an element larger than the canvas.
  auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  position.x = clamp(position.x, halfSize.x, rect.width - halfSize.x);
  position.y = clamp(position.y, halfSize.y, rect.height - halfSize.y);
  return position;
}

void UIExtensions::SetMatchOtherRectTransform(engine::ui::RectTransform& rect, const engine::ui::RectTransform& other) {
  const engine::Vector2 pivot = other.GetPivot();
  SetWorldPosition(rect, other.GetTransform().GetPosition());
  rect.GetTransform().SetLocalScale(other.GetTransform().GetLocalScale());
  const engine::Rect size = other.GetRect();
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.width);
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, size.height);
  rect.SetPivot(pivot);
}

engine::Bounds UIExtensions::GetWorldSizeOfObject(const engine::SceneObject* object) {
  engine::Bounds box;
  if (!object) return box;
  // The false argument leaves inactive children out of the box.
  for (const engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(false))
    box.Encapsulate(renderer->GetBounds());
  return box;
}

float UIExtensions::AngleSigned(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& n) {
  // The lengths of a and b cancel out, but n must have unit length or the angle is skewed. X to Y
  // around Z gives atan2(1, 0), which is 90 degrees; a zero vector gives 0.
  return std::atan2(engine::Vector3::Dot(n, engine::Vector3::Cross(a, b)), engine::Vector3::Dot(a, b)) * 57.29578f;
}

float UIExtensions::ValidateFloatValue(engine::ui::InputField& field, const engine::Vector2& range, int digits) {
  double parsed = 0;
  if (!TryParseDecimal(ValidateInputFloatString(field.GetText()), parsed)) return 0;
  // Scaling moves the wanted digits before the point: 0.125 with two digits becomes 12.5, rounds
  // to the even 12 and gives 0.12.
  const double scale = std::pow(10.0, digits);
  double rounded = std::nearbyint(parsed * scale) / scale;  // ties to even (default rounding mode)
  float value = static_cast<float>(rounded);
  // Clamping follows rounding, so a limit with more decimals is returned exactly: 0.5 with two
  // digits in the range 0 to 0.333 gives 0.333.
  if (range.SqrMagnitude() >= 1e-10f) {
    if (value < range.x)
      value = range.x;
    else if (value > range.y)
      value = range.y;
  }
  field.SetText(engine::NumberFormat::ToText(value));
  return value;
}

// Only reads the field: no rounding, no limits and no writing back. A result of 0 can mean either
// a typed zero or text that is not a number.
float UIExtensions::ValidateFloatValue(const engine::ui::InputField& field) {
  double parsed = 0;
  if (!TryParseDecimal(ValidateInputFloatString(field.GetText()), parsed)) return 0;
  return static_cast<float>(parsed);
}

}  // namespace DuduverudIzeriv

/*
 * Converts colours between RGB and HSV, and between float colours and hex text. Both hex
 * directions pass through Color32, so a colour written out and parsed back lands on steps of
 * 1/255. No state is shared, so calls need no order.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float maxC = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
  const float minC = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  const float delta = maxC - minC;
  v = maxC;
  s = maxC > 0.0f ? delta / maxC : 0.0f;
  // A grey has no hue, and leaving here keeps delta from being a zero divisor below.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  if (maxC == rgb.r) {
    sector = (rgb.g - rgb.b) / delta;
  } else if (maxC == rgb.g) {
    sector = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    sector = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h = sector / 6.0f;
  // Reds leaning towards blue come out negative: (1, 0, 0.5) gives sector -0.5 and h -0.083, which
  // wraps to 0.917.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  h = h - std::floor(h);
  const float scaled = h * 6.0f;
  // For a tiny negative hue the wrap above can round to exactly 1, making scaled 6; the modulo
  // brings that back to sector 0.
  const int sector = static_cast<int>(scaled) % 6;
  const float f = scaled - std::floor(scaled);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendByte(std::string& out, std::uint8_t v) {
  out.push_back(kHexDigits[v >> 4]);
  out.push_back(kHexDigits[v & 0x0F]);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ColorUtility::ToHtmlStringRGB(const Color& c) {
  const Color32 c32(c);
  std::string out;
  out.reserve(6);
  AppendByte(out, c32.r);
  AppendByte(out, c32.g);
  AppendByte(out, c32.b);
  return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& c) {
  std::string out = ToHtmlStringRGB(c);
  AppendByte(out, Color32(c).a);
  return out;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 255 so that six digits, which fill only three entries, give an opaque colour.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexValue(text[i]);
    const int lo = HexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
  return true;
}

}  // namespace engine

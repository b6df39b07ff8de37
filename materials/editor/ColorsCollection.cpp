/*
 * Stores the user's colours as a JSON list in the settings, with the hex text as the key for
 * finding, adding and removing. Add and Remove load the whole list, change that copy and save it
 * back only when something changed.
 */
#include "materials/editor/ColorsCollection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace DuduverudIzeriv {

// Each channel is clamped, rounded to 0..255 and split into two digits: 0.5 becomes 128, "80", so
// (1, 0.5, 0) gives "#FF8000".
std::string ColorsCollection::ToHex(const engine::Color& c) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex = "#";
  for (float v : {c.r, c.g, c.b}) {
    const int byte = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

void ColorsCollection::AddColor(const std::string& hex, const engine::Color& color) {
  HexColor entry;
  entry.hex = hex;
  entry.color = color;
  colors.push_back(std::move(entry));
}

// The pointer leads into the vector; adding or removing an entry can invalidate it.
const HexColor* ColorsCollection::GetColor(const std::string& hex) const {
  for (const HexColor& c : colors)
    if (c.hex == hex) return &c;
  return nullptr;
}

const HexColor* ColorsCollection::GetColor(const engine::Color& color) const {
  const std::string hex = ToHex(color);
  engine::Log::Info("hex " + hex);
  return GetColor(hex);
}

bool ColorsCollection::RemoveColor(const std::string& hex) {
  const auto it = std::find_if(colors.begin(), colors.end(), [&](const HexColor& c) { return c.hex == hex; });
  if (it == colors.end()) return false;
  colors.erase(it);
  return true;
}

bool ColorsCollection::RemoveColor(const engine::Color& color) { return RemoveColor(ToHex(color)); }

bool UserColors::Load(ColorsCollection& colors) {
  colors = ColorsCollection{};
  const std::string text = engine::Settings::GetString(kKey);
  // Nothing stored yet counts as an empty list, so the first Add can go through.
  if (text.empty()) return true;
  try {
    engine::JsonUtility::FromJsonOverwrite(text, colors);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UserColors: ") + e.what());
    // Parsing may have filled part of the list before it threw.
    colors = ColorsCollection{};
    return false;
  }
  return true;
}

void UserColors::Save(const ColorsCollection& colors) {
  engine::Settings::SetString(kKey, engine::JsonUtility::ToJson(colors));
}

bool UserColors::Add(const engine::Color& color) {
  ColorsCollection colors;
  if (!Load(colors)) return false;  // an unreadable list is not overwritten
  const std::string hex = ColorsCollection::ToHex(color);
  // Alpha is not in the hex: a half-transparent red is refused once opaque red is stored.
  if (colors.GetColor(hex)) return false;
  colors.AddColor(hex, color);
  Save(colors);
  return true;
}

bool UserColors::Remove(const engine::Color& color) {
  ColorsCollection colors;
  if (!Load(colors) || !colors.RemoveColor(color)) return false;
  Save(colors);
  return true;
}

}  // namespace DuduverudIzeriv

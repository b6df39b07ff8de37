#pragma once
// ColorsCollection and HexColor: the user's own colours as the colour palette keeps them under the
// settings key "UserColors": {"colors":[{"hex":"#RRGGBB","color":{"r","g","b","a"}}]}.

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"

namespace DuduverudIzeriv {

struct HexColor : engine::JsonRecord {
  std::string hex;
  engine::Color color{0, 0, 0, 0};
  void Fields(engine::JsonFields& f) override {
    f("hex", hex);
    f("color", color);
  }
};

struct ColorsCollection : engine::JsonRecord {
  std::vector<HexColor> colors;
  void Fields(engine::JsonFields& f) override { f("colors", colors); }

  // "#" and red, green and blue as six upper-case hexadecimal digits; alpha is not part of it.
  static std::string ToHex(const engine::Color& c);
  // Appends without a duplicate test (the palette tests first).
  void AddColor(const std::string& hex, const engine::Color& color);
  // The first entry of exactly that text, or null.
  const HexColor* GetColor(const std::string& hex) const;
  const HexColor* GetColor(const engine::Color& color) const;
  bool RemoveColor(const std::string& hex);
  bool RemoveColor(const engine::Color& color);
  bool IsNullOrEmpty() const { return colors.empty(); }
};

// The user's colours in the settings store, written whole. An unreadable stored text gives none,
// is reported and is never overwritten by Add or Remove.
class UserColors {
 public:
  static constexpr const char* kKey = "UserColors";
  // False (and no colours) for an unreadable stored text.
  static bool Load(ColorsCollection& colors);
  static void Save(const ColorsCollection& colors);
  // Adds the colour unless its hex is stored already; true when it was added and saved.
  static bool Add(const engine::Color& color);
  static bool Remove(const engine::Color& color);
};

}  // namespace DuduverudIzeriv

#pragma once
// Font: a TrueType face read with FreeType and shaped with HarfBuzz, for measuring text.
// The default fonts are DejaVu Sans (regular and bold), which cover Cyrillic.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::ui {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class Font {
 public:
  // Null (and an error logged) when the file cannot be read as a font.
  static std::shared_ptr<Font> Load(const std::string& path);
  // The shared default fonts; null when missing.
  static std::shared_ptr<Font> Default();
  static std::shared_ptr<Font> DefaultBold();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& GetName() const { return name_; }
  // Advance width of a single line of UTF-8 text at `pixelSize`, shaped (kerning, ligatures).
  float MeasureWidth(std::string_view utf8, int pixelSize);
  // Distance between baselines at `pixelSize` (line spacing 1).
  float LineHeight(int pixelSize) const;

 private:
  Font() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
  std::unordered_map<std::string, float> cache_;  // "<size>|text" -> width
};

}  // namespace engine::ui

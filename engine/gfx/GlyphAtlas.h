#pragma once
// GlyphAtlas: glyphs rasterised with FreeType into one 8-bit coverage image, shaped with HarfBuzz.
// Glyphs are packed in shelves; when the image is full it is cleared and refilled on demand.
// Row 0 of Pixels() is the top row; uv v grows downward with it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // A glyph placed relative to the pen at the baseline, y up, in pixels.
  struct PlacedGlyph {
    float x = 0, y = 0, width = 0, height = 0;
    Rect uv;  // x, y: the top-left corner in the image; width, height: its extent
  };
  // Shapes one line and makes sure its glyphs are in the image. `advance` gets the line width.
  // False (error logged once per path) when the font cannot be read.
  bool Shape(const std::string& fontPath, std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& glyphs,
             float& advance);
  // Rasterises every character of `utf8`; the number of glyphs now in the image for them.
  int AddCharacters(const std::string& fontPath, std::string_view utf8, int pixelSize);
  // Baseline distance below the top of a line at `pixelSize`.
  float Ascender(const std::string& fontPath, int pixelSize);

  int Size() const { return size_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Grows with every change of the image.
  std::uint64_t Version() const { return version_; }
  int GlyphCount() const;
  void Clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int size_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

}  // namespace engine

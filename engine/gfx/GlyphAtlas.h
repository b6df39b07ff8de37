#pragma once
// GlyphAtlas: glyphs rasterised with FreeType into one 8-bit coverage image, shaped with HarfBuzz.
// Glyphs are packed in shelves; when the image is full it is cleared and refilled on demand.
// Row 0 of Pixels() is the top row; uv v grows downward with it. A small block in the bottom-right
// corner is always full coverage, so that plain rectangles can be drawn from the same image.
// A shaped line is kept (per face, text and size) until the image is cleared or the line has not
// been asked for over the last kKeptFrames frames (NextFrame).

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
  bool Shape(std::string_view fontPath, std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& glyphs,
             float& advance);
  // A shaped line: its glyphs and width.
  struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    float advance = 0;
  };
  // As Shape, without copying: the kept line, valid until the next call that shapes, clears or
  // starts a frame. Null when the font cannot be read.
  const ShapedLine* ShapeKept(std::string_view fontPath, std::string_view utf8, int pixelSize);
  // Rasterises every character of `utf8`; the number of glyphs now in the image for them.
  int AddCharacters(std::string_view fontPath, std::string_view utf8, int pixelSize);
  // Baseline distance below the top of a line at `pixelSize`.
  float Ascender(std::string_view fontPath, int pixelSize);
  // A new frame: kept lines not asked for over the last kKeptFrames frames are let go.
  static constexpr int kKeptFrames = 8;
  void NextFrame();
  std::size_t KeptLineCount() const;

  // The centre of the full-coverage block, in uv.
  float WhiteU() const;
  float WhiteV() const;
  // The rows changed since the last call (all of them at first): false when none did.
  bool TakeChangedRows(int& firstRow, int& rowCount);

  int Size() const { return size_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Grows with every change of the image.
  std::uint64_t Version() const { return version_; }
  // Grows with every Clear (glyphs then move).
  std::uint64_t Clears() const { return clears_; }
  int GlyphCount() const;
  void Clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int size_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
  std::uint64_t clears_ = 0;
  int changedFrom_ = 0, changedTo_ = 0;  // rows [from, to) changed and not yet taken
  void MarkChanged(int from, int to);
  void PutWhiteBlock();
};

}  // namespace engine

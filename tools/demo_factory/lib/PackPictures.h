#pragma once
// The pictures the demo factory's builders draw (textures and palettes of the pack): PNG files, the
// icons of made-to-order pieces and sets (a body of fronts in a colour), the favourites' star.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace demo_factory {

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
// A square icon of `side` pixels on white, drawn as filled rectangles.
class IconCanvas {
 public:
  explicit IconCanvas(int side);
  // Fills the pixels from (ax, ay) up to, not including, (bx, by) with the colour `c`.
  void Fill(int ax, int ay, int bx, int by, std::array<std::uint8_t, 3> c);
  std::string Png() const { return EncodePng(side_, side_, rgba_); }

 private:
  int side_;
  std::vector<std::uint8_t> rgba_;
};
// The icon of a made-to-order piece: its front drawn as boxes of colour on white, `fronts`
// doors (or drawers when `drawers`) on a body of `bodyColor`.
std::string MadeToOrderIcon(std::array<std::uint8_t, 3> bodyColor, int fronts, bool drawers, float aspect);
// The icon of the favourites catalog: a gold five-pointed star on white.
std::string StarIcon();

}  // namespace demo_factory

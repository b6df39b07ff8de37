/*
 * Draws small RGBA pictures in memory and packs them as PNG bytes. Each picture starts as a white
 * opaque buffer, rows top first and four bytes a pixel, gets its shapes painted over it, and ends
 * in EncodePng. That call filters, compresses and wraps the rows in chunks. Later shapes cover
 * earlier ones, so the order of the fills is part of each drawing.
 */
#include "tools/demo_factory/lib/PackPictures.h"

#include <libdeflate.h>

#include <algorithm>
#include <cmath>

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

namespace {

// `type` must have four characters. The length counts the data alone, while the checksum covers
// the type and the data, as PNG requires; both numbers are big-endian.
std::string PngChunk(const char* type, const std::string& data) {
  std::string out;
  auto put32 = [&out](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
  };
  put32(static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  put32(static_cast<std::uint32_t>(libdeflate_crc32(0, body.data(), body.size())));
  return out;
}

// An RGBA picture of `width` × `height` as PNG bytes (rows top first).
}  // namespace

IconCanvas::IconCanvas(int side) : side_(side), rgba_(static_cast<std::size_t>(side) * side * 4, 255) {}

// Coordinates aren't clipped, so the caller keeps them within 0 and the side. An empty or reversed
// rectangle paints nothing.
void IconCanvas::Fill(int ax, int ay, int bx, int by, std::array<std::uint8_t, 3> c) {
  for (int y = ay; y < by; ++y)
    for (int x = ax; x < bx; ++x) {
      std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * side_ + x) * 4];
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
}

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string raw;
  raw.reserve(static_cast<std::size_t>(height) * (width * 4 + 1));
  for (int y = 0; y < height; ++y) {
    // Each row begins with its filter type, 0 for none, which is why a row takes width * 4 + 1
    // bytes.
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&rgba[static_cast<std::size_t>(y) * width * 4]), static_cast<std::size_t>(width) * 4);
  }
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(9);
  // The buffer is sized for the worst case first, then cut to the length the compressor returns.
  std::string packed(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  packed.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), packed.data(), packed.size()));
  libdeflate_free_compressor(compressor);
  std::string header;
  for (const std::uint32_t v : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((v >> shift) & 0xFF);
  // The explicit length keeps the zero bytes, which would otherwise end the literal.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", packed) +
         PngChunk("IEND", std::string());
}

std::string MadeToOrderIcon(std::array<std::uint8_t, 3> bodyColor, int fronts, bool drawers, float aspect) {
  constexpr int kSide = 128;
  std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
  // `aspect` is width over height, and the longer side takes 112 pixels: 0.5 gives a body of 56 ×
  // 112 at (36, 8).
  const int bodyW = aspect >= 1 ? kSide - 16 : static_cast<int>((kSide - 16) * aspect);
  const int bodyH = aspect >= 1 ? static_cast<int>((kSide - 16) / aspect) : kSide - 16;
  const int x0 = (kSide - bodyW) / 2, y0 = (kSide - bodyH) / 2;
  auto fill = [&](int ax, int ay, int bx, int by, std::array<std::uint8_t, 3> c) {
    for (int y = std::max(ay, 0); y < std::min(by, kSide); ++y)
      for (int x = std::max(ax, 0); x < std::min(bx, kSide); ++x) {
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
      }
  };
  const std::array<std::uint8_t, 3> edge{60, 50, 40};
  // The whole body is painted in the edge colour and then covered 3 pixels further in, which
  // leaves the frame.
  fill(x0, y0, x0 + bodyW, y0 + bodyH, edge);
  fill(x0 + 3, y0 + 3, x0 + bodyW - 3, y0 + bodyH - 3, bodyColor);
  for (int i = 1; i < fronts; ++i) {
    if (drawers) {
      // Multiplying before dividing spreads the rounding over the fronts: 112 pixels in three
      // parts split at 37 and 74.
      const int y = y0 + bodyH * i / fronts;
      fill(x0 + 3, y - 1, x0 + bodyW - 3, y + 1, edge);
    } else {
      const int x = x0 + bodyW * i / fronts;
      fill(x - 1, y0 + 3, x + 1, y0 + bodyH - 3, edge);
    }
  }
  // Handles.
  for (int i = 0; i < fronts; ++i) {
    if (drawers) {
      const int y = y0 + bodyH * i / fronts + bodyH / (2 * fronts);
      fill(x0 + bodyW / 2 - 8, y - 2, x0 + bodyW / 2 + 8, y + 2, edge);
    } else {
      // Even doors have the handle near their right edge and odd ones near their left, so pairs
      // meet: on two doors of 56 pixels from x = 8 the handles stand at 56 and 70 around the
      // divider at 64.
      const int x = x0 + bodyW * i / fronts + (i % 2 == 0 ? bodyW / fronts - 8 : 6);
      fill(x - 1, y0 + bodyH / 2 - 8, x + 2, y0 + bodyH / 2 + 8, edge);
    }
  }
  return EncodePng(kSide, kSide, rgba);
}

std::string StarIcon() {
  constexpr int kSide = 128;
  std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
  float px[10], py[10];
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting straight up, alternate between the outer and the
    // inner radius.
    const float angle = static_cast<float>(M_PI) * (0.5f + i / 5.0f);
    const float radius = i % 2 == 0 ? 58.0f : 24.0f;
    px[i] = kSide / 2.0f + radius * std::cos(angle);
    // The star reaches further up than down from its centre, so the centre is lowered by 4: it
    // then spans about 10 to 115.
    py[i] = kSide / 2.0f + 4 - radius * std::sin(angle);
  }
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      bool inside = false;
      // Even-odd test: each edge crossed to the right of the pixel flips `inside`. `j` trails `i`
      // and starts at 9 to close the outline. The first condition also rules out level edges, so
      // the division has no zero divisor.
      for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
      if (!inside) continue;
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      p[0] = 240, p[1] = 180, p[2] = 30;
    }
  return EncodePng(kSide, kSide, rgba);
}

}  // namespace demo_factory

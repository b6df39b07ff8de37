/*
 * Draws tiling surface pictures from noise and simple arithmetic, and writes two texture catalogs
 * that use them. Each pattern function hands Draw a colour function of the pixel, and Draw encodes
 * the result as a PNG. AddFinishesCatalog walks the list from Finishes, while
 * AddWardrobeBoardsCatalog walks a short list of its own; both put pictures and a catalog JSON
 * into `files` and return the entry naming that JSON. The randomness comes from fixed seeds, so a
 * rerun draws the same patterns.
 */
#include "tools/demo_factory/lib/PackFinishes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/demo_factory/lib/PackKit.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

// The drawing helpers have a namespace of their own: the unity build joins this file with others.
namespace finish_art {

// The patterns divide this side into 64, 32 or 16 pixel cells, or into rows and tiles. A new value
// must still be a multiple of those cells, or the patterns break at the picture's edge.
constexpr int kSide = 256;  // every picture is kSide × kSide and repeats seamlessly

using Rgb = std::array<float, 3>;

// A number in [0, 1) of a lattice point, the same for the same point and seed.
float LatticeValue(int x, int y, int seed) {
  // Unsigned arithmetic is deliberate here: the products overflow, which wraps for unsigned types
  // but is undefined for int.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeping 24 bits lets a float hold the number exactly, so the largest result is 16777215 /
  // 16777216, still below 1.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Maps 0 to 0 and 1 to 1 with zero slope at both ends, so neighbouring noise cells join without a
// crease; 0.25 gives about 0.16.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise over a lattice of `cellsX` × `cellsY` cells across the picture, wrapping at its edges
// so the picture repeats without a seam.
float Noise(int px, int py, int cellsX, int cellsY, int seed) {
  const float u = static_cast<float>(px) * static_cast<float>(cellsX) / kSide;
  const float v = static_cast<float>(py) * static_cast<float>(cellsY) / kSide;
  const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
  const float fx = Smooth(u - static_cast<float>(x0)), fy = Smooth(v - static_cast<float>(y0));
  // Lattice coordinates wrap here. With 4 cells, pixel 255 lies in cell 3 and its right neighbour
  // 4 becomes 0, the column pixel 0 starts from. Adding the count before the second modulo keeps
  // negative coordinates in range; the counts must be positive.
  const auto at = [&](int x, int y) { return LatticeValue(((x % cellsX) + cellsX) % cellsX, ((y % cellsY) + cellsY) % cellsY, seed); };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

// Octaves of the noise, finer and weaker each, in [0, 1].
float Fbm(int px, int py, int cellsX, int cellsY, int seed, int octaves) {
  // The sum is divided by the weights used, so the range does not depend on `octaves`: three give
  // 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, as zero would divide 0 by 0.
  float sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < octaves; ++o) {
    // Doubling the cell counts keeps them whole, so each octave still wraps at the picture's edge.
    // The changed seed keeps octaves from sharing lattice values.
    sum += Noise(px, py, cellsX << o, cellsY << o, seed + o) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
  }
  return sum / weight;
}

// Channels stay on the 0 to 255 scale, which is what Draw expects from a colour function.
Rgb Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF), static_cast<float>(rgb & 0xFF)};
}

// t is not clamped, so callers must keep it between 0 and 1.
Rgb Mix(const Rgb& a, const Rgb& b, float t) {
  return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

Rgb Scale(const Rgb& c, float k) { return {c[0] * k, c[1] * k, c[2] * k}; }

// Calls `pixel` once for each pixel, row by row, and finishes before returning, so the function is
// not kept.
std::string Draw(const std::function<Rgb(int, int)>& pixel) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const Rgb c = pixel(x, y);
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      // Scaling may overshoot: a channel of 242 times 1.10 is 266. The clamp must come before the
      // cast, since converting a float outside the byte's range is undefined.
      for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>(std::clamp(c[i], 0.0f, 255.0f));
      p[3] = 255;
    }
  return EncodePng(kSide, kSide, rgba);
}

// Wallpapers.
std::string Stripes(std::uint32_t ground, std::uint32_t stripe, int seed) {
  return Draw([=](int x, int y) {
    // The period of 64 fits the side four times; the first 18 columns of each period take the
    // stripe's colour.
    const int in = x % 64;
    const float edge = in < 18 ? 1.0f : 0.0f;
    // Brightness varies between 0.96 and 1.04. The lattice cells are 64 pixels wide but 8 high,
    // which draws the fibre out sideways.
    const float fibre = 0.96f + 0.08f * Fbm(x, y, 4, 32, seed, 3);
    return Scale(Mix(Hex(ground), Hex(stripe), edge), fibre);
  });
}

std::string Diamonds(std::uint32_t ground, std::uint32_t line, int seed) {
  return Draw([=](int x, int y) {
    const float fx = static_cast<float>(x % 64) / 64.0f - 0.5f, fy = static_cast<float>(y % 64) / 64.0f - 0.5f;
    // |fx| + |fy| = 0.5 is a diamond through the middles of the cell's sides, so neighbouring
    // cells' lines meet there. d measures how far a pixel is off that line.
    const float d = std::fabs(std::fabs(fx) + std::fabs(fy) - 0.5f);
    // Solid up to 0.025, then fading to nothing at 0.04; d = 0.0325 gives 0.5. The fade softens
    // the slanting edges.
    const float onLine = d < 0.025f ? 1.0f : (d < 0.04f ? (0.04f - d) / 0.015f : 0.0f);
    // The radius is the root of 0.004, about 0.063 of a cell or 4 pixels, around the cell's
    // centre.
    const float dot = fx * fx + fy * fy < 0.004f ? 1.0f : 0.0f;
    const float fibre = 0.97f + 0.06f * Fbm(x, y, 8, 8, seed, 3);
    return Scale(Mix(Hex(ground), Hex(line), std::max(onLine, dot)), fibre);
  });
}

std::string Plaster(std::uint32_t ground, int seed) {
  return Draw([=](int x, int y) {
    const float n = Fbm(x, y, 4, 4, seed, 5);
    // Brightness runs from 0.86 to 1.10, a wider swing than the wallpapers' fibre, because the
    // noise is the whole pattern here.
    return Scale(Hex(ground), 0.86f + 0.24f * n);
  });
}

std::string Dots(std::uint32_t ground, std::uint32_t dot, int seed) {
  return Draw([=](int x, int y) {
    // Two dots a cell, the second shifted half a cell, so the rows alternate.
    const auto near = [](int a, int b, int cx, int cy) {
      const int dx = a - cx, dy = b - cy;
      // 20 is a squared radius, about 4.5 pixels. Centres at 8 and 24 keep both dots inside the
      // 32-pixel cell, so none is cut at its border.
      return dx * dx + dy * dy <= 20;
    };
    const int cx = x % 32, cy = y % 32;
    const bool on = near(cx, cy, 8, 8) || near(cx, cy, 24, 24);
    const float fibre = 0.97f + 0.06f * Fbm(x, y, 8, 8, seed, 3);
    return Scale(on ? Hex(dot) : Hex(ground), fibre);
  });
}

// Floor coverings: boards of wood along x, each with its own tone and grain and a joint
// somewhere along it.
std::string Boards(std::uint32_t light, std::uint32_t dark, int rows, int seed) {
  const int height = kSide / rows;
  return Draw([=](int x, int y) {
    const int row = y / height, in = y % height;
    const int joint = static_cast<int>(LatticeValue(row, 0, seed) * kSide);
    // A board has two joints half a picture apart, each 2 pixels wide: with joint = 100 they fall
    // at 100 and 228. Adding kSide keeps the left operand of the modulo positive, since joint is
    // below kSide.
    const bool seam = in == 0 || (x - joint + kSide) % (kSide / 2) < 2;
    // With the same joint, plank 0 covers 100 to 227 and plank 1 the rest, running on across the
    // picture's edge.
    const int plank = (x - joint + kSide) % kSide < kSide / 2 ? 0 : 1;
    const float tone = 0.85f + 0.3f * LatticeValue(row, plank + 1, seed + 7);
    // Few cells along x and many along y stretch the grain lengthwise. The row enters both the
    // offset and the seed, so the grain does not run on from one board into the next.
    const float grain = Fbm(x, y + row * 17, 2, 48, seed + row, 3);
    // The sine folds the smooth noise into bands: a grain from 0 to 1 passes through nearly three
    // full waves, like growth rings.
    const float rings = 0.5f + 0.5f * std::sin(grain * 18.0f);
    const Rgb wood = Scale(Mix(Hex(light), Hex(dark), 0.25f + 0.55f * rings), tone);
    return seam ? Scale(wood, 0.55f) : wood;
  });
}

// Parquet in squares of four strips, laid across each other in turn.
std::string BasketParquet(std::uint32_t light, std::uint32_t dark, int seed) {
  return Draw([=](int x, int y) {
    const int bx = x / 64, by = y / 64, ix = x % 64, iy = y % 64;
    // Blocks alternate as on a chessboard. Four blocks to a side is an even number, so the
    // alternation holds where the picture repeats.
    const bool across = (bx + by) % 2 == 0;
    // In an `across` block the strips are counted down y, otherwise along x. Pixel (70, 20) is in
    // block (1, 0), not across, so ix = 6 and iy = 20 give strip 0, along 20, in 6.
    const int strip = (across ? iy : ix) / 16, along = across ? ix : iy, in = (across ? iy : ix) % 16;
    const bool seam = in == 0 || along == 0;
    // bx * 4 + strip runs from 0 to 15, so no two strips in a row of blocks share a lattice point.
    const float tone = 0.85f + 0.3f * LatticeValue(bx * 4 + strip, by, seed);
    // The two lattices swap their cell counts so that the grain follows the strip's length in
    // either direction.
    const float grain = across ? Fbm(x, y, 4, 64, seed + 3, 2) : Fbm(x, y, 64, 4, seed + 3, 2);
    const Rgb wood = Scale(Mix(Hex(light), Hex(dark), 0.2f + 0.6f * grain), tone);
    return seam ? Scale(wood, 0.6f) : wood;
  });
}

// Tiles of `across` × `down` a picture, with grout between them.
std::string Tiles(int across, int down, int grout, const std::function<Rgb(int, int)>& tileColor, std::uint32_t groutColor,
                  int seed) {
  // `across` and `down` should divide kSide evenly; otherwise a sliver of an extra tile would
  // appear at the far edges.
  const int w = kSide / across, h = kSide / down;
  return Draw([=](int x, int y) {
    const int tx = x / w, ty = y / h, ix = x % w, iy = y % h;
    // Grout is drawn only on a tile's left and top; the next tile, or the repeated picture, closes
    // the other two sides.
    if (ix < grout || iy < grout) return Hex(groutColor);
    const float glaze = 0.95f + 0.08f * Fbm(x, y, 8, 8, seed, 2);
    // The tile's edge a little darker, as a bevel.
    const bool edge = ix < grout + 2 || iy < grout + 2 || ix >= w - 2 || iy >= h - 2;
    // `tileColor` is asked again for each pixel, so it must return the same colour for the same
    // tile. A 16-pixel mosaic tile with grout 2 keeps 10 pixels between its bevels.
    return Scale(tileColor(tx, ty), edge ? glaze * 0.92f : glaze);
  });
}

// Estimate data shared by finishes of one kind. AddFinishesCatalog copies it into the entry's
// specs, and repeats the type and price on the entry itself.
struct Repair {
  int type;  // the estimate's kind of finish
  float sizeX, sizeY;
  float price;
  int packSize;
  const char* units;
};

// One row of the finishes catalog. A finish has either a picture or a hexColor; the colour is read
// only when `picture` is empty. The subcatalog and name also form the picture's path, so they must
// suit a file name.
struct Finish {
  const char* subcatalog;
  const char* name;
  std::function<std::string()> picture;  // none for a paint
  const char* hexColor;
  Repair repair;
};

// The order matters: texture ids are counted along this list, so a row inserted in the middle
// shifts the ids after it. The lambdas only describe the pictures; nothing is drawn until
// AddFinishesCatalog calls them.
std::vector<Finish> Finishes() {
  // The estimate's kinds: 1 wallpaper, 2 wall tiles, 3 floor tiles, 4 laminate, 5 paint, 8 parquet.
  const Repair roll{1, 1.06f, 10.05f, 1890, 0, "рул."};
  const Repair laminate{4, 1.38f, 0.193f, 1650, 8, "шт."};
  const Repair parquet{8, 0.5f, 0.07f, 2400, 20, "шт."};
  const Repair wallTile{2, 0.25f, 0.4f, 1180, 10, "шт."};
  const Repair floorTile{3, 0.3f, 0.3f, 1440, 12, "шт."};
  const Repair paint{5, 1, 1, 890, 0, "л"};
  return {
      {"Обои", "Обои в полоску", [] { return Stripes(0xEFE6D2, 0xD9C7A3, 11); }, "", roll},
      {"Обои", "Обои с ромбами", [] { return Diamonds(0xE4EAF0, 0x9FB3C8, 12); }, "", roll},
      {"Обои", "Обои в горошек", [] { return Dots(0xF4EFE6, 0xC98E7A, 13); }, "", roll},
      {"Обои", "Декоративная штукатурка", [] { return Plaster(0xCFCBC4, 14); }, "", roll},
      {"Напольные покрытия", "Ламинат дуб", [] { return Boards(0xD4A86E, 0x9C6B3A, 8, 21); }, "", laminate},
      {"Напольные покрытия", "Ламинат серый", [] { return Boards(0xBDB7AE, 0x807A72, 8, 22); }, "", laminate},
      {"Напольные покрытия", "Доска орех", [] { return Boards(0x9A6A45, 0x5B3A22, 4, 23); }, "", laminate},
      {"Напольные покрытия", "Паркет квадратами", [] { return BasketParquet(0xDDB27A, 0xA8743F, 24); }, "", parquet},
      {"Плитка", "Плитка белая",
       [] { return Tiles(4, 4, 3, [](int, int) { return Hex(0xF3F3F0); }, 0xB8B8B4, 31); }, "", wallTile},
      {"Плитка", "Плитка шахматная",
       [] { return Tiles(4, 4, 2, [](int tx, int ty) { return (tx + ty) % 2 ? Hex(0x2E2E30) : Hex(0xEDEDEA); }, 0x8C8C88, 32); },
       "", floorTile},
      {"Плитка", "Плитка бежевая",
       [] { return Tiles(2, 4, 3, [](int tx, int ty) { return Scale(Hex(0xE3D3B8), 0.94f + 0.1f * LatticeValue(tx, ty, 33)); }, 0xA89C88, 33); },
       "", floorTile},
      {"Плитка", "Мозаика голубая",
       [] {
         // The lattice value picks a shade between the two blues per tile, so it is constant
         // within a tile and varies from one to the next.
         return Tiles(16, 16, 2, [](int tx, int ty) { return Mix(Hex(0x7FB3D5), Hex(0x2E6F9E), LatticeValue(tx, ty, 34)); }, 0xDADAD6, 34);
       },
       "", wallTile},
      {"Краски", "Белая", {}, "#F5F5F2", paint},
      {"Краски", "Слоновая кость", {}, "#EFE6D0", paint},
      {"Краски", "Песочная", {}, "#D9C4A0", paint},
      {"Краски", "Терракотовая", {}, "#C46A4A", paint},
      {"Краски", "Оливковая", {}, "#8F9A5B", paint},
      {"Краски", "Мятная", {}, "#A8D5BA", paint},
      {"Краски", "Серо-голубая", {}, "#8FA6B8", paint},
      {"Краски", "Графит", {}, "#4A4D52", paint},
  };
}

}  // namespace finish_art

Json AddFinishesCatalog(std::map<std::string, std::string>& files, const std::string& resources) {
  Json subcatalogs = Json::array();
  std::map<std::string, std::size_t> subcatalogAt;
  // Counted across subcatalogs, not restarted in each: the list's 20 finishes get 1 to 20.
  int textureId = 0;
  using finish_art::Finish;
  for (const Finish& finish : finish_art::Finishes()) {
    // The map remembers a subcatalog's index in the array, so finishes of one subcatalog need not
    // stand together. try_emplace keeps the stored index when the name is already known.
    auto [at, added] = subcatalogAt.try_emplace(finish.subcatalog, subcatalogs.size());
    if (added)
      subcatalogs.push_back(Json{{"id", static_cast<int>(subcatalogs.size()) + 1},
                                 {"name", finish.subcatalog},
                                 {"sortId", static_cast<int>(subcatalogs.size())},
                                 {"textures", Json::array()}});
    Json entry{{"id", ++textureId}, {"name", finish.name}, {"format", "png"}, {"roomRepairType", finish.repair.type}};
    // The path is built from the same subcatalog and name as the entry. A paint adds no file and
    // carries its colour in the entry instead.
    if (finish.picture)
      files[resources + "/Textures/" + kFinishesCatalog + "/" + finish.subcatalog + "/" + finish.name + ".png"] = finish.picture();
    else
      entry["hexColor"] = finish.hexColor;
    entry["price"] = finish.repair.price;
    entry["specs"] = Json{{"name", finish.name},
                          {"sizeX", finish.repair.sizeX},
                          {"sizeY", finish.repair.sizeY},
                          {"price", finish.repair.price},
                          {"packSize", finish.repair.packSize},
                          {"units", finish.repair.units},
                          {"roomRepairType", finish.repair.type}};
    subcatalogs[at->second]["textures"].push_back(std::move(entry));
  }
  // Written after the loop, since the array is copied into the document here and later additions
  // would not reach it.
  files[resources + "/CatalogsJson/" + kFinishesCatalogFile] =
      Dump(Json{{"textures", Json::array({Json{{"id", 1}, {"name", kFinishesCatalog}, {"subcatalogs", subcatalogs}}})}});
  return Json{{"name", kFinishesCatalog}, {"path", kFinishesCatalogFile}};
}

Json AddWardrobeBoardsCatalog(std::map<std::string, std::string>& files, const std::string& resources) {
  using finish_art::Boards;
  using finish_art::Plaster;
  // One row of the wardrobe boards. These have a picture in each case, so there is no colour to
  // fall back on.
  struct Board {
    const char* subcatalog;
    const char* name;
    std::function<std::string()> picture;
    float pricePerSquareMetre;
  };
  // Rows of one subcatalog must stay next to each other, because the loop below compares only with
  // the last subcatalog it opened.
  const std::vector<Board> boards{
      {kWardrobeBodyBoards, kWardrobeBodyBoard, [] { return Boards(0xD8B98A, 0xB08B5A, 3, 42); }, kWardrobeBodyBoardPrice},
      {kWardrobeBodyBoards, "ЛДСП белый", [] { return Plaster(0xF2F1EC, 41); }, 2450},
      {kWardrobeBodyBoards, "ЛДСП венге", [] { return Boards(0x5A4032, 0x3A271E, 3, 43); }, 2450},
      {kWardrobeBackBoards, kWardrobeBackBoard, [] { return Plaster(0xEDEBE4, 44); }, kWardrobeBackBoardPrice},
  };
  Json subcatalogs = Json::array();
  // The first id is 101, clear of the 1 to 20 used by the finishes.
  int textureId = 100;
  for (const Board& board : boards) {
    // The empty check has to come first, as back() on an empty array is not allowed. A new name
    // opens a subcatalog with the next id from 1 and sortId from 0.
    if (subcatalogs.empty() || subcatalogs.back()["name"] != board.subcatalog)
      subcatalogs.push_back(Json{{"id", static_cast<int>(subcatalogs.size()) + 1},
                                 {"name", board.subcatalog},
                                 {"sortId", static_cast<int>(subcatalogs.size())},
                                 {"textures", Json::array()}});
    files[resources + "/Textures/" + kWardrobeBoardsCatalog + "/" + board.subcatalog + "/" + board.name + ".png"] =
        board.picture();
    subcatalogs.back()["textures"].push_back(
        Json{{"id", ++textureId}, {"name", board.name}, {"format", "png"}, {"price", board.pricePerSquareMetre}});
  }
  // The catalog's id is 2 because the finishes catalog takes 1.
  files[resources + "/CatalogsJson/" + kWardrobeBoardsCatalogFile] =
      Dump(Json{{"textures", Json::array({Json{{"id", 2}, {"name", kWardrobeBoardsCatalog}, {"subcatalogs", subcatalogs}}})}});
  return Json{{"name", kWardrobeBoardsCatalog}, {"path", kWardrobeBoardsCatalogFile}};
}

}  // namespace demo_factory

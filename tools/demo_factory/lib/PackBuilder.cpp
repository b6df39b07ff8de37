#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/SmartHomeDemoCatalog.h"
#include "tools/demo_factory/lib/WardrobeSlidingSystems.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <tuple>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/ModelReader.h"
#include "tools/demo_factory/lib/Properties.h"
#include "tools/demo_factory/lib/ZipArchive.h"

namespace demo_factory {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Raised whenever the output of an unchanged source would change: old stamps stop matching.
constexpr const char* kBuilderVersion = "demo-factory 4";
constexpr const char* kMarker = ".demo-factory-pack";

struct CatalogDef {
  const char* english;
  const char* name;
  const char* file;
};
constexpr CatalogDef kCatalogs[] = {
    {"Living room", "Гостиная", "living-room.json"}, {"Kitchen", "Кухня", "kitchen.json"},
    {"Bedroom", "Спальня", "bedroom.json"},          {"Bathroom", "Ванная", "bathroom.json"},
    {"Office", "Кабинет", "office.json"},            {"Lights", "Свет", "lights.json"},
    {"Doors and windows", "Двери и окна", "doors-and-windows.json"},
};
constexpr int kCatalogCount = static_cast<int>(std::size(kCatalogs));

// The most light sources a lamp's model carries (a chandelier's bulbs beyond these stay dark).
constexpr std::size_t kMaxLightSources = 8;

// Pieces of these kinds (English names, lower case) may be made to another width and depth and
// take the user's own materials: tables, desks, shelves and cabinets.
constexpr const char* kMadeToSizeKinds[] = {"table", "desk", "shel", "bookcase", "wardrobe", "cupboard"};

int CatalogOf(const std::string& english) {
  for (int i = 0; i < kCatalogCount; ++i)
    if (english == kCatalogs[i].english) return i;
  return -1;
}

std::uint32_t Fnv1a(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

struct Item {
  int library = 0;
  int index = 0;  // N of the properties file
  int id = 0;
  int catalog = 0;
  std::string name;  // Russian, made unique later
  std::string englishName, subcatalog, creator, icon, modelEntry, model;
  double width = 0, depth = 0, height = 0;
  double elevation = 0;  // of its bottom above the floor
  bool doorOrWindow = false;
  std::optional<std::array<float, 9>> rotation;
  // A lamp's light sources: centimetres from its left, back and bottom, and their colours.
  std::vector<std::array<double, 3>> lightSources;
  std::vector<std::array<float, 3>> lightColors;
};

struct Library {
  LibrarySource source;
  ZipArchive zip;
  std::string license;
};

std::string Get(const std::map<std::string, std::string>& p, const std::string& key) {
  const auto it = p.find(key);
  return it == p.end() ? std::string() : it->second;
}

std::optional<double> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    std::size_t used = 0;
    const double v = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A model name of lower-case ASCII letters, digits and '-'.
std::string Slug(const std::string& text) {
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out.empty() ? "model" : out;
}

std::string BaseName(const std::string& entry) {
  const auto slash = entry.rfind('/');
  return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

std::string Folder(const std::string& entry) {
  const auto slash = entry.rfind('/');
  return slash == std::string::npos ? std::string() : entry.substr(0, slash);
}

// A picture's file name in the pack: ASCII letters, digits, '-', '_' and one extension.
std::string PictureName(const std::string& entry) {
  const std::string base = BaseName(entry);
  const auto dot = base.rfind('.');
  std::string stem = base.substr(0, dot), ext = dot == std::string::npos ? "" : base.substr(dot + 1);
  std::string out;
  for (const unsigned char c : stem) out += std::isalnum(c) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return (out.empty() ? "picture" : out) + "." + ext;
}

bool IsPicture(const std::string& bytes) {
  return (bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) ||
         (bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8);
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t cap) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  if (ec || size > cap) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

// Writes when the file is missing or differs; true when it wrote.
bool WriteIfChanged(const fs::path& path, const std::string& bytes, std::string& error) {
  if (const std::optional<std::string> old = ReadFile(path, bytes.size() + 1); old && *old == bytes) return false;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  const fs::path temp = path.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temp.string();
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) error = "cannot write " + path.string() + ": " + ec.message();
  return !ec;
}

std::string Dump(const Json& json) { return json.dump(1) + "\n"; }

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
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string raw;
  raw.reserve(static_cast<std::size_t>(height) * (width * 4 + 1));
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&rgba[static_cast<std::size_t>(y) * width * 4]), static_cast<std::size_t>(width) * 4);
  }
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(9);
  std::string packed(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  packed.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), packed.data(), packed.size()));
  libdeflate_free_compressor(compressor);
  std::string header;
  for (const std::uint32_t v : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((v >> shift) & 0xFF);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", packed) +
         PngChunk("IEND", std::string());
}

// The icon of a made-to-order piece: its front drawn as boxes of colour on white, `fronts`
// doors (or drawers when `drawers`) on a body of `bodyColor`.
std::string MadeToOrderIcon(std::array<std::uint8_t, 3> bodyColor, int fronts, bool drawers, float aspect) {
  constexpr int kSide = 128;
  std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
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
  fill(x0, y0, x0 + bodyW, y0 + bodyH, edge);
  fill(x0 + 3, y0 + 3, x0 + bodyW - 3, y0 + bodyH - 3, bodyColor);
  for (int i = 1; i < fronts; ++i) {
    if (drawers) {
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
      const int x = x0 + bodyW * i / fronts + (i % 2 == 0 ? bodyW / fronts - 8 : 6);
      fill(x - 1, y0 + bodyH / 2 - 8, x + 2, y0 + bodyH / 2 + 8, edge);
    }
  }
  return EncodePng(kSide, kSide, rgba);
}

// The icon of the favourites catalog: a gold five-pointed star on white.
std::string StarIcon() {
  constexpr int kSide = 128;
  std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
  float px[10], py[10];
  for (int i = 0; i < 10; ++i) {
    const float angle = static_cast<float>(M_PI) * (0.5f + i / 5.0f);
    const float radius = i % 2 == 0 ? 58.0f : 24.0f;
    px[i] = kSide / 2.0f + radius * std::cos(angle);
    py[i] = kSide / 2.0f + 4 - radius * std::sin(angle);
  }
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      bool inside = false;
      for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
      if (!inside) continue;
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      p[0] = 240, p[1] = 180, p[2] = 30;
    }
  return EncodePng(kSide, kSide, rgba);
}

// A box of 1 × 1 × 1 (faces with their own normals and texture coordinates) in one colour.
Model BoxModel(const std::array<float, 4>& color) {
  Model model;
  ModelMesh mesh;
  const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const auto& normal : n) {
    // Two axes across the face.
    float u[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    const int axis = normal[0] != 0 ? 0 : normal[1] != 0 ? 1 : 2;
    u[(axis + 1) % 3] = 0.5f;
    v[(axis + 2) % 3] = 0.5f;
    const auto base = static_cast<std::uint32_t>(mesh.positions.size() / 3);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      for (int k = 0; k < 3; ++k) {
        mesh.positions.push_back(normal[k] * 0.5f + u[k] * c[0] + v[k] * c[1]);
        mesh.normals.push_back(normal[k]);
      }
      mesh.uvs.push_back((c[0] + 1) / 2);
      mesh.uvs.push_back((c[1] + 1) / 2);
    }
    // Counter-clockwise seen from outside.
    const bool flip = normal[axis] < 0;
    const std::uint32_t order[6] = {0, 1, 2, 0, 2, 3};
    const std::uint32_t flipped[6] = {0, 2, 1, 0, 3, 2};
    for (const std::uint32_t i : flip ? flipped : order) mesh.indices.push_back(base + i);
  }
  model.meshes.push_back(std::move(mesh));
  ModelMaterial material;
  material.name = "body";
  material.color = color;
  model.materials.push_back(material);
  return model;
}

// A set of modules a company sells as one piece (a kitchen, a living room), edited in the kitchen
// mode: the set's card, its elements catalog and its modules. Every module has the part "Корпус"
// in the root's carcass colours; a module may have a front ("Фасад") and a worktop ("Столешница")
// in the set's own colours, and additional parts chosen as it comes.
struct KitTexture {
  const char* name;
  const char* hex;
};
struct KitModule {
  const char* name;
  int id;
  std::array<float, 3> size;  // width, height, depth in metres
  int price;                  // the card's price, roubles: what the company's router gives
  bool facade = false;
  bool worktop = false;
  std::vector<std::pair<const char*, const char*>> parts = {};  // group, the part chosen as it comes
  // A tall module's second front ("Фасад 2", below the first), in the set's front colours.
  bool secondFacade = false;
  int lastPartAmount = 0;  // how many of its last additional part the module comes with (soft closers: one a hinge)
  // A module that is a front alone (an end panel): no "Корпус" part, its whole box the front.
  bool frontOnly = false;
  // A wall cabinet with a cornice bar along its top front (an object of its own, "Карниз", which
  // the model's resize configuration names as its top cornice).
  bool cornice = false;
  // The front's material (none: "Фасад"): a ready set names its upper and lower fronts apart.
  const char* frontMaterial = nullptr;
  // The body in the root's carcass colours; a ready set's module is sold with its set, its body
  // no part of its own.
  bool bodyColours = true;
  // The worktop an object of its own, "Столешница", which the set measures its tabletop by.
  bool worktopObject = false;
};
// The object of a module's cornice bar.
constexpr const char* kCorniceObject = "Карниз";

struct KitchenSetDef {
  std::string company;
  std::string name;  // the set's name: the "Модульная система" and "Комплексный" of its modules
  int id;
  std::string description;
  std::string elements;  // the elements catalog's name
  std::string facades;   // the texture subcatalog of the fronts (none: empty), and its colours (the first as it comes)
  std::vector<KitTexture> facadeColours;
  std::string worktops;  // the texture subcatalog of the worktops (none: empty), and its decors
  std::vector<KitTexture> worktopDecors;
  std::vector<KitModule> modules;
  // A catalog of the company's own for the set (its title and subcatalog), beside the company's
  // first; none (empty): the set's card stands among the company's pieces. The catalog may also
  // offer pieces of their own (`pieces`, each with its carcass in the root's carcass colours).
  std::string catalog = {};
  std::string sub = {};
  std::vector<KitModule> pieces = {};
  // A ready set, priced as a whole (the card marked for the estimate), and the additional parts
  // of its card (group, the part chosen as it comes).
  bool estimate = false;
  std::vector<std::pair<const char*, const char*>> setParts = {};
};

// The companies' sets: their names and modules agree with the rows of each company's price list.
std::vector<KitchenSetDef> CompanyKitchenSets() {
  std::vector<KitchenSetDef> sets;
  // «Демо Vanta»: the kitchen «Милана»; its fronts in the catalog's colour names, which the alias
  // file turns into the price list's.
  sets.push_back({kVantaCompanyName, "Кухня Милана", 11100, "Кухня Vanta «Милана»: собирается в режиме кухни",
                  "Модули кухни Милана", "Фасады Милана", {{"Белый_глянец", "#F7F7F4"}, {"Дуб_сонома", "#C9A77C"}},
                  "Столешницы Милана", {{"Бетон", "#9A9A96"}},
                  {{"ШН-600", 11101, {0.6f, 0.72f, 0.32f}, 6200, true},
                   {"ПНД-400", 11102, {0.4f, 0.85f, 0.56f}, 5100 + 2600, true, true, {{"Столешницы", "Столешница 38мм"}}}}});
  // «Демо Tarvik»: the kitchen «Лофт», a module with its front and worktop.
  sets.push_back({kTarvikCompanyName, "Кухня Лофт", 11110, "Кухня Tarvik «Лофт»: собирается в режиме кухни",
                  "Модули кухни Лофт", "Фасады Лофт", {{"Графит софт", "#4A4A4D"}, {"Бетон темный", "#6B6964"}},
                  "Столешницы Лофт", {{"Белый", "#F4F2EE"}},
                  {{"ШН 600", 11111, {0.6f, 0.85f, 0.56f}, 12560, true, true, {{"Столешницы", "Столешница 38мм"}}}}});
  // «Демо Vrenka»: the kitchen Lirana, a floor module with its two lower fronts. The router knows
  // a Lirana module by its "Комплексный", the name of the elements catalog it came from: that name
  // holds the kitchen's.
  sets.push_back({kVrenkaCompanyName, "Кухня Лирана", 11120, "Кухня Vrenka «Лирана»: собирается в режиме кухни",
                  "Кухня Лирана (модули)", "Фасады Лирана", {{"Белый", "#F2F0EA"}, {"Дуб", "#B08A5A"}}, "", {},
                  {{"Н 600", 11121, {0.6f, 0.82f, 0.56f}, 6400 + 2 * 1300, true, false, {{"Фасады нижние", "Фасад ФР 300"}}}}});
  // «Демо Zelto»: the living room «Вента», a collection module, in a catalog of its own with the
  // sliding-door wardrobe (the small furniture's catalog prices every piece as small furniture).
  sets.push_back({kZeltoCompanyName, "Гостиная Вента", 11130, "Гостиная Zelto «Вента»: собирается в режиме кухни",
                  "Модули гостиной Вента", "", {}, "", {},
                  {{"Витрина ВТ-1", 11131, {0.8f, 1.9f, 0.42f}, 14300}},
                  "Гостиные Zelto", "Вента и Кварн",
                  {{"Шкаф Кварн", 11135, {1.8f, 2.3f, 0.6f}, 34900}}});
  // «Демо Trellhaven»: the kitchen «Сольвей», a floor module with its lower front, a wall cabinet
  // the price list lacks, the bottle rack ШВБ 200 (a special module: its carcass ШВ 200 and its
  // upper front ШВБ 200/3) with a cornice bar over it (the set's first bar of 2.7 m), a floor
  // module with two soft closers of its hinges, one under a 38 mm worktop in «Бетон», and the
  // lower end panel ТПН, a front without a carcass.
  sets.push_back({kTrellhavenCompanyName, "Кухня Сольвей", 11150, "Кухня Trellhaven «Сольвей»: собирается в режиме кухни",
                  "Модули кухни Сольвей", "Фасады Сольвей", {{"Серый", "#9C9E9F"}, {"Белый", "#F4F4F1"}},
                  "Столешницы Сольвей", {{"Бетон", "#9A9A96"}},
                  {{"ШН 600", 11151, {0.6f, 0.82f, 0.56f}, 4300 + 2100, true, false, {{"Фасады нижние", "Фасад ШН 600"}}},
                   {"ШВ 600", 11152, {0.6f, 0.72f, 0.32f}, 0, true, false, {{"Фасады верхние", "Фасад ШВ 600"}}},
                   {"ШВБ 200", 11153, {0.2f, 0.72f, 0.32f}, 1900 + 1100, true, false,
                    {{"Фасады верхние", "Фасад ШВБ 200"}}, false, 0, false, true},
                   {"ШН 400", 11154, {0.4f, 0.82f, 0.56f}, 3600 + 1700 + 2 * 350, true, false,
                    {{"Фасады нижние", "Фасад ШН 400"}, {"Доводчики для петель", "Доводчик петли"}}, false, 2},
                   {"ШН 800", 11155, {0.8f, 0.82f, 0.56f}, 5200 + 2600 + 3100, true, true,
                    {{"Фасады нижние", "Фасад ШН 800"}, {"Столешницы", "Столешница 38мм"}}},
                   {"Фасад торцевой ТПН", 11156, {0.016f, 0.715f, 0.562f}, 900, true, false, {}, false, 0, true}}});
  // «Демо Trellhaven»'s ready kitchen «Бренна», priced as a whole: the set's carcasses, the kits of
  // its upper and lower fronts (the wall module's «Фасад верх», the floor module's «Фасад нижний»)
  // and, while tabletops are priced, the set's 38 mm tabletop over the floor module's worktop. The
  // modules are sold with the set: no carcass colours of their own, and the floor module's own
  // worktop not chosen (the set's tabletop is).
  sets.push_back({kTrellhavenCompanyName, "Кухня Бренна", 11180, "Готовая кухня Trellhaven «Бренна»: собирается в режиме кухни",
                  "Модули кухни Бренна", "Фасады Бренна", {{"Белый", "#F5F4F0"}, {"Графит", "#4B4B4E"}},
                  "Столешницы Бренна", {{"Мрамор", "#D9D6D0"}},
                  {{.name = "ВМ 600", .id = 11181, .size = {0.6f, 0.72f, 0.32f}, .price = 0, .facade = true,
                    .frontMaterial = "Фасад верх", .bodyColours = false},
                   {.name = "НМ 600", .id = 11182, .size = {0.6f, 0.82f, 0.56f}, .price = 0, .facade = true, .worktop = true,
                    .parts = {{"Столешницы", "Отсутствует"}}, .frontMaterial = "Фасад нижний", .bodyColours = false,
                    .worktopObject = true}},
                  "", "", {}, true, {{"Столешницы", "Столешница 38 мм"}}});
  // «Демо Trellhaven»'s bedroom «Мира» and hallway «Лорен», in a catalog of their own: the chest
  // КР-80 the list names "кр-080", and the hallway's wardrobe in its carcass colour.
  sets.push_back({kTrellhavenCompanyName, "Спальня Мира", 11160, "Спальня Trellhaven «Мира»: собирается в режиме кухни",
                  "Модули спальни Мира", "", {}, "", {}, {{"КР-80", 11161, {0.8f, 0.85f, 0.45f}, 9000}},
                  "Спальни и прихожие", "Спальни и прихожие Trellhaven"});
  sets.push_back({kTrellhavenCompanyName, "Прихожая Лорен", 11170, "Прихожая Trellhaven «Лорен»: собирается в режиме кухни",
                  "Модули прихожей Лорен", "", {}, "", {}, {{"Шкаф Ш-2", 11171, {0.9f, 2.1f, 0.45f}, 5600}},
                  "Спальни и прихожие", "Спальни и прихожие Trellhaven"});
  // «Демо Kelvadrino»: the collection «Ривьера Люкс», which the alias file prices as «Ривьера», with
  // a picture and a clock of its interior (both priced by their size).
  sets.push_back({kKelvadrinoCompanyName, "Ривьера Люкс", 11140, "Гостиная Kelvadrino «Ривьера Люкс»: собирается в режиме кухни",
                  "Модули Ривьера Люкс", "", {}, "", {},
                  {{"Комод Ривьера", 11141, {1.2f, 0.85f, 0.45f}, 15400},
                   {"Картина Лес", 11142, {0.6f, 0.8f, 0.03f}, 4500},
                   {"Часы", 11143, {0.3f, 0.3f, 0.05f}, 2100}}});
  // «Демо Mokvirs»: the retailer's collection «Лучик» (the set's name is the module system its
  // products belong to), a chest whose front comes in «Аква», which the colour mapper calls
  // "аква / белый" within the collection: the offer of that colour.
  sets.push_back({kMokvirsCompanyName, "Лучик", 11160, "Детская Mokvirs «Лучик»: собирается в режиме кухни",
                  "Модули Лучик", "Фасады Лучик", {{"Аква", "#8CCFC6"}, {"Белый", "#F4F4F1"}}, "", {},
                  {{"Комод", 11161, {0.8f, 0.9f, 0.45f}, 23900, true}}});
  // «Демо Tlaxo 2»: the kitchen «Кесло»; the reader finds a module by its name and the kitchen's
  // name without "Кухня" among the row's facades, at the price of the chosen category ("1000+" as
  // it comes: 6200).
  sets.push_back({kTlaxo2CompanyName, "Кухня Кесло", 11700, "Кухня Tlaxo «Кесло»: собирается в режиме кухни",
                  "Модули кухни Кесло", "Фасады Кесло", {{"Белый матовый", "#F1F0EC"}, {"Графит", "#505153"}}, "", {},
                  {{"ШН 600", 11701, {0.6f, 0.72f, 0.32f}, 6200, true}, {"ШН 400", 11702, {0.4f, 0.72f, 0.32f}, 4700, true}}});
  // «Демо Tlaxo 1»: the same kitchen for the first reader, which prices no module (its cards show
  // the list's first category).
  sets.push_back({kTlaxo1CompanyName, "Кухня Кесло", 11710, "Кухня Tlaxo «Кесло»: собирается в режиме кухни",
                  "Модули кухни Кесло 1", "", {}, "", {},
                  {{"ШН 600", 11711, {0.6f, 0.72f, 0.32f}, 6200}, {"ШН 400", 11712, {0.4f, 0.72f, 0.32f}, 4700}}});
  // «Демо Nrx»: the kitchen «Арна», a floor cabinet priced by its carcass row, the end facade
  // that closes it, priced under the kitchen's name, its cornice (the cornice row the kitchen's
  // name holds), its plastic socle, a tall cabinet (a penal: two fronts in the kitchen's colours,
  // its upper and lower facades chosen, priced by the penal definition as its two facades and its
  // carcass: 2100 + 3300 + 7400) and a floor module under the kitchen's worktop (its carcass row
  // and the 26 mm worktop grid's price for its width: 4100 + 1900).
  sets.push_back({kNrxCompanyName, "Кухня Арна", 11720, "Кухня Nrx «Арна»: собирается в режиме кухни",
                  "Модули кухни Арна", "Фасады Арна", {{"Белый", "#F2F1EC"}, {"Графит", "#4B4B4E"}},
                  "Столешницы Арна", {{"Дуб сонома", "#C9A77C"}, {"Бетон", "#9A9A96"}},
                  {{"Шкаф нижний 600", 11721, {0.6f, 0.82f, 0.56f}, 5400},
                   {"Фасад торцевой 720", 11722, {0.02f, 0.72f, 0.56f}, 1400},
                   {"Карниз", 11723, {0.6f, 0.06f, 0.04f}, 800},
                   {"Цоколь пластиковый", 11724, {0.6f, 0.1f, 0.02f}, 640},
                   {"ПМ 400", 12501, {0.4f, 2.1f, 0.56f}, 2100 + 3300 + 7400, true, false,
                    {{"Фасады верх", "Фасад ПМ 400 В"}, {"Фасады низ", "Фасад ПМ 400 С"}}, true},
                   {"ШН 600", 12502, {0.6f, 0.82f, 0.56f}, 4100 + 1900, false, true, {{"Столешницы", "Столешница 26мм"}}}}});
  // «Демо Nrx»'s ready-made sets, in the catalogs the router prices as sets by their name: the
  // hallways (Fiska's wardrobe by its carcass and its front, Bravik's hanger as one row) and the
  // chests (Skelvo's, one row with its colour). Each set's module system is the set's name.
  sets.push_back({kNrxCompanyName, "Прихожая Fiska", 12510, "Прихожая Nrx «Fiska»: собирается в режиме кухни",
                  "Модули прихожей Fiska", "Фасады Fiska", {{"Дуб сонома", "#C9A77C"}, {"Белый", "#F2F1EC"}}, "", {},
                  // The three-door wardrobe the price list lacks (its card 0, the router reports it).
                  {{"Шкаф 2Д", 12511, {0.9f, 2.1f, 0.45f}, 21900, true}, {"Шкаф 3Д", 12512, {1.35f, 2.1f, 0.45f}, 0, true}},
                  "Прихожие", "Прихожие Nrx"});
  sets.push_back({kNrxCompanyName, "Прихожая Bravik", 12520, "Прихожая Nrx «Bravik»: собирается в режиме кухни",
                  "Модули прихожей Bravik", "", {}, "", {},
                  {{"Вешалка", 12521, {0.8f, 1.8f, 0.3f}, 4300}},
                  "Прихожие", "Прихожие Nrx"});
  sets.push_back({kNrxCompanyName, "Комоды Skelvo", 12530, "Комоды Nrx «Skelvo»: собираются в режиме кухни",
                  "Модули комодов Skelvo", "", {}, "", {},
                  {{"Комод 4Я", 12531, {0.8f, 0.9f, 0.45f}, 7600}},
                  "Комоды", "Комоды Nrx"});
  // «Демо Kwem»: the kitchen «Сарвел», an exclusive module system (its floor module ШН 600 priced
  // by the carcass and front the router maps it to: 5600 + 3200) with its facade panel БФП 720
  // (a front alone, 1900); and the ready kitchen «Ормизана 1,8м», priced as a whole by the colour
  // of its fronts (its modules sold with it).
  sets.push_back({kKwemCompanyName, "Кухня Сарвел", 10410, "Кухня Kwem «Сарвел»: собирается в режиме кухни",
                  "Модули кухни Сарвел", "Фасады Сарвел", {{"Белый", "#F4F3EF"}, {"Графит", "#4B4B4E"}}, "", {},
                  {{"ШН 600", 10411, {0.6f, 0.82f, 0.56f}, 5600 + 3200, true, false, {{"Фасады нижние", "Фасад ШН 600"}}},
                   {"БФП 720", 10412, {0.016f, 0.72f, 0.56f}, 1900, true, false, {}, false, 0, true}}});
  sets.push_back({kKwemCompanyName, "Кухня Ормизана 1,8м", 10420, "Готовая кухня Kwem «Ормизана»: собирается в режиме кухни",
                  "Модули кухни Ормизана", "Фасады Ормизана", {{"Белый", "#F5F4F0"}, {"Графит", "#4B4B4E"}}, "", {},
                  {{.name = "ВМ 600", .id = 10421, .size = {0.6f, 0.72f, 0.32f}, .price = 0, .facade = true,
                    .frontMaterial = "Фасад верх", .bodyColours = false},
                   {.name = "НМ 600", .id = 10422, .size = {0.6f, 0.82f, 0.56f}, .price = 0, .facade = true,
                    .frontMaterial = "Фасад нижний", .bodyColours = false}},
                  "", "", {}, true});
  // The Brisko companies: the kitchen «Альта» (the price lists' collection), a floor module with
  // its lower front and a 38 mm worktop in «Бетон», and a narrower one with its front. The third
  // generation's narrower module is 848 mm high: a height that module's rule prices as a module of
  // non-standard size (a fifth more, the size named in its line).
  const auto alta = [&sets](const char* company, int id, const std::string& suffix, int price600, int price400,
                            float height400, bool worktop) {
    std::vector<std::pair<const char*, const char*>> parts600{{"Фасады нижние", "Фасад ШН 600"}};
    if (worktop) parts600.emplace_back("Столешницы", "Столешница 38мм");
    sets.push_back({company, "Кухня Альта", id, "Кухня Brisko «Альта»" + suffix + ": собирается в режиме кухни",
                    "Модули кухни Альта" + suffix, "Фасады Альта" + suffix, {{"Белый", "#F3F1EC"}, {"Графит", "#4B4B4E"}},
                    "Столешницы Альта" + suffix, {{"Бетон", "#9A9A96"}},
                    {{"ШН 600", id + 1, {0.6f, 0.85f, 0.56f}, price600, true, worktop, parts600},
                     {"ШН 400", id + 2, {0.4f, height400, 0.56f}, price400, true, false, {{"Фасады нижние", "Фасад ШН 400"}}}}});
  };
  alta(kBriskoCompanyName, 11400, "", 5400 + 3100 + 2600, 7920, 0.848f, true);
  alta(kBrisko2CompanyName, 11410, " (2)", 8000 + 1700, 6100, 0.85f, true);
  alta(kBrisko1CompanyName, 11420, " (1)", 7800 + 1700, 5900, 0.85f, true);
  // «Демо Mavrenstock»: the kitchen «Лофт» (its name the module system of the list's facade rows),
  // fronts in «Дуб» as they come: the special module ШН 600 СП (its carcass, its middle front and
  // two drawer boxes in the front's colour), the floor module ШН 600 priced by the general rules
  // (its carcass and, its lower front chosen, the facade row of the kitchen), and the module row МК 300.
  sets.push_back({kMavrenstockCompanyName, "Лофт", 11190, "Кухня Mavrenstock «Лофт»: собирается в режиме кухни",
                  "Модули кухни Лофт Mavrenstock", "Фасады Mavrenstock", {{"Дуб", "#B08A5A"}, {"Белый", "#F2F0EA"}}, "", {},
                  {{"ШН 600 СП", 11191, {0.6f, 0.72f, 0.32f}, 6200 + 2600 + 2 * 900, true},
                   {"ШН 600", 11192, {0.6f, 0.82f, 0.56f}, 6200 + 2400, true, false, {{"Фасады нижние", "Фасад ШН 600"}}},
                   {"МК 300", 11193, {0.3f, 0.82f, 0.56f}, 3100}}});
  return sets;
}

// A module's model: its body ("Корпус"), and the front ("Фасад") and the worktop ("Столешница")
// when it has them, each a box of its own material, together of `size`.
Model KitModuleModel(const std::array<float, 3>& size, const std::array<float, 4>& body, bool facade, bool worktop,
                     bool secondFacade = false, bool frontOnly = false, bool cornice = false,
                     const char* frontMaterial = "Фасад") {
  Model model;
  auto add = [&model](const char* material, const std::array<float, 4>& color, std::array<float, 3> lo,
                      std::array<float, 3> hi) {
    Model piece = BoxModel(color);
    ModelMesh mesh = std::move(piece.meshes[0]);
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3)
      for (int k = 0; k < 3; ++k) mesh.positions[i + k] = lo[k] + (mesh.positions[i + k] + 0.5f) * (hi[k] - lo[k]);
    mesh.material = static_cast<int>(model.materials.size());
    piece.materials[0].name = material;
    model.materials.push_back(piece.materials[0]);
    model.meshes.push_back(std::move(mesh));
  };
  // In a box of -0.5 … 0.5 on each axis, the front towards +z, then fitted to the size.
  if (frontOnly) {
    add("Фасад", {0.85f, 0.85f, 0.82f, 1}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    FitToSize(model, size, nullptr);
    return model;
  }
  const float top = worktop || cornice ? 0.44f : 0.5f, front = facade ? 0.45f : 0.5f;
  add("Корпус", body, {-0.5f, -0.5f, -0.5f}, {0.5f, top, front});
  if (facade && secondFacade) {
    // The upper front over the lower one, a gap between them.
    add("Фасад", {0.85f, 0.85f, 0.82f, 1}, {-0.49f, 0.01f, front}, {0.49f, top - 0.02f, 0.5f});
    add("Фасад 2", {0.8f, 0.8f, 0.77f, 1}, {-0.49f, -0.48f, front}, {0.49f, -0.01f, 0.5f});
  } else if (facade) {
    add(frontMaterial, {0.85f, 0.85f, 0.82f, 1}, {-0.49f, -0.4f, front}, {0.49f, top - 0.02f, 0.5f});
  }
  if (worktop) add("Столешница", {0.6f, 0.6f, 0.58f, 1}, {-0.5f, top, -0.5f}, {0.5f, 0.5f, 0.5f});
  // The cornice bar last: the bundle puts it on an object of its own.
  if (cornice && !worktop) add("Карниз", {0.9f, 0.9f, 0.88f, 1}, {-0.5f, top, -0.5f}, {0.5f, 0.5f, 0.5f});
  FitToSize(model, size, nullptr);
  return model;
}

struct KitchenSetMade {
  Json card;             // the set's record in its company's subcatalog
  Json elementsCatalog;  // the catalog of its modules
  Json pieces = Json::array();  // the records of the set catalog's own pieces
};

// The set `kit` of a company whose models lie under `folder`: its models, icons and records; its
// texture subcatalogs are added to `textureSubcatalogs` (the root's texture catalog).
KitchenSetMade MakeKitchenSet(const KitchenSetDef& kit, const std::string& folder, std::array<std::uint8_t, 3> colour,
                              const std::string& res, std::map<std::string, std::string>& files, Json& versions,
                              Json& textureSubcatalogs) {
  auto addBundle = [&](const std::string& model, const std::string& bundleFolder, const Model& shape,
                       const GlbExtras& extras = {}) {
    const std::string bundle = ToGlb(shape, model, bundleFolder + "/" + model, {}, {}, extras);
    files[res + "/Bundles/" + bundleFolder + "/" + model + kPlatformSuffix] = bundle;
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + bundleFolder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
  };
  auto addTextures = [&](const std::string& sub, const std::vector<KitTexture>& textures) {
    if (sub.empty()) return;
    Json list = Json::array();
    for (const KitTexture& t : textures)
      list.push_back(Json{{"id", 100 + static_cast<int>(textureSubcatalogs.size()) * 10 + static_cast<int>(list.size())},
                          {"name", t.name},
                          {"hexColor", t.hex}});
    textureSubcatalogs.push_back(
        Json{{"id", static_cast<int>(textureSubcatalogs.size()) + 2}, {"name", sub}, {"textures", list}});
  };
  addTextures(kit.facades, kit.facadeColours);
  addTextures(kit.worktops, kit.worktopDecors);
  const auto texturesOf = [&](const char* material, const std::string& sub) {
    return Json{{"materialName", material},
                {"catalogs", Json::array({Json{{"catalogName", kBodyColoursCatalog}, {"subcatlogsNames", Json::array({sub})}}})}};
  };
  const std::array<float, 4> body{colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f, 1};
  const std::string modulesFolder = folder + "/" + kKitchenModulesFolder;
  float setWidth = 0, setHeight = 0, setDepth = 0;
  Json modules = Json::array();
  for (const KitModule& m : kit.modules) {
    setWidth += m.size[0];
    setHeight = std::max(setHeight, m.size[1]);
    setDepth = std::max(setDepth, m.size[2]);
    const std::string model = Slug(folder) + "-kit-" + std::to_string(m.id);
    const bool fronts = m.facade && !kit.facades.empty();
    const bool worktop = m.worktop && !kit.worktops.empty();
    const char* frontMaterial = m.frontMaterial ? m.frontMaterial : "Фасад";
    const Model shape = KitModuleModel(m.size, body, fronts, worktop, fronts && m.secondFacade, fronts && m.frontOnly,
                                       m.cornice && !worktop && !(fronts && m.frontOnly), frontMaterial);
    GlbExtras extras;
    // The worktop is the model's last mesh.
    if (worktop && m.worktopObject) extras.children.push_back({"Столешница", {shape.meshes.size() - 1}});
    if (m.cornice && !worktop && !(fronts && m.frontOnly)) {
      extras.children.push_back({kCorniceObject, {shape.meshes.size() - 1}});
      extras.components.emplace_back("DuduverudIzeriv.ScalePreserverConfig",
                                     Json{{"m_topBaguettes", {{"m_forward", kCorniceObject}}}}.dump());
    }
    addBundle(model, modulesFolder, shape, extras);
    // The program names an element's icon after the element and its model folder.
    files[res + "/Textures/Icons/" + folder + "/" + m.name + " " + kKitchenModulesFolder + "_icon.png"] =
        MadeToOrderIcon(colour, m.facade ? std::max(1, static_cast<int>(m.size[0] / 0.3f)) : 1, false, m.size[0] / m.size[1]);
    Json textures = Json::array();
    if (!(fronts && m.frontOnly) && m.bodyColours) textures.push_back(texturesOf("Корпус", "Корпус"));
    if (fronts) textures.push_back(texturesOf(frontMaterial, kit.facades));
    if (fronts && m.secondFacade) textures.push_back(texturesOf("Фасад 2", kit.facades));
    if (m.worktop && !kit.worktops.empty()) textures.push_back(texturesOf("Столешница", kit.worktops));
    Json record{{"name", m.name},
                {"id", m.id},
                {"vendorCode", "DF-" + std::to_string(m.id)},
                {"description", "Модуль: " + kit.name},
                {"factory", kit.company},
                {"size", {{"width", m.size[0]}, {"height", m.size[1]}, {"length", m.size[2]}}},
                {"price", m.price},
                {"currency", "руб."},
                {"type", 11},
                {"modelPath", modulesFolder},
                {"linkModelName", model},
                {"iconFolder", folder},
                // The module's root object, as the registry gives it when the set's card offers
                // its elements: the elements catalog's name (its "Комплексный"), also when the
                // catalog comes before the set's card is known.
                {"rootObject", kit.elements},
                {"furnitureTextures", textures}};
    if (!m.parts.empty()) {
      Json groups = Json::array();
      for (const auto& [group, part] : m.parts) {
        Json choice{{"name", part}};
        if (m.lastPartAmount && &part == &m.parts.back().second) choice["amount"] = m.lastPartAmount;
        groups.push_back(Json{{"name", group}, {"currentPart", part}, {"parts", Json::array({choice})}});
      }
      record["additionalParts"] = groups;
    }
    modules.push_back(std::move(record));
  }
  // The set's own model: a low plinth the modules stand along (a set whose model has no part is an
  // empty kit, which the editor clears away before its modules are placed).
  const std::string setModel = Slug(folder) + "-kit-" + std::to_string(kit.id);
  Model plinth = BoxModel({0.3f, 0.3f, 0.3f, 1});
  FitToSize(plinth, {setWidth, 0.1f, std::min(setDepth, 0.5f)}, nullptr);
  addBundle(setModel, folder, plinth);
  files[res + "/Textures/Icons/" + folder + "/" + kit.name + "_icon.png"] =
      MadeToOrderIcon(colour, std::max<int>(2, static_cast<int>(kit.modules.size())), false, setWidth / setHeight);
  KitchenSetMade made;
  made.card = Json{{"name", kit.name},
                   {"id", kit.id},
                   {"vendorCode", "DF-" + std::to_string(kit.id)},
                   {"description", kit.description},
                   {"factory", kit.company},
                   {"size", {{"width", std::round(setWidth * 1000) / 1000}, {"height", setHeight}, {"length", setDepth}}},
                   // The set itself costs nothing: the estimate adds its modules' prices to its own.
                   {"price", 0},
                   {"currency", "руб."},
                   {"type", 9},
                   {"elementsCatalog", Json::array({kit.elements})},
                   {"modelPath", folder},
                   {"linkModelName", setModel},
                   {"iconFolder", folder}};
  if (kit.estimate) made.card["estimate"] = true;
  if (!kit.setParts.empty()) {
    Json groups = Json::array();
    for (const auto& [group, part] : kit.setParts)
      groups.push_back(Json{{"name", group}, {"currentPart", part}, {"parts", Json::array({Json{{"name", part}}})}});
    made.card["additionalParts"] = groups;
  }
  made.elementsCatalog = Json{{"name", kit.elements}, {"id", kit.id}, {"furnitureElements", modules}};
  for (const KitModule& p : kit.pieces) {
    const std::string model = Slug(folder) + "-" + std::to_string(p.id);
    addBundle(model, folder, KitModuleModel(p.size, body, false, false));
    files[res + "/Textures/Icons/" + folder + "/" + p.name + "_icon.png"] =
        MadeToOrderIcon(colour, std::max(1, static_cast<int>(p.size[0] / 0.6f)), false, p.size[0] / p.size[1]);
    made.pieces.push_back(Json{{"name", p.name},
                               {"id", p.id},
                               {"vendorCode", "DF-" + std::to_string(p.id)},
                               {"description", kit.catalog.empty() ? kit.description : kit.catalog},
                               {"factory", kit.company},
                               {"size", {{"width", p.size[0]}, {"height", p.size[1]}, {"length", p.size[2]}}},
                               {"price", p.price},
                               {"currency", "руб."},
                               {"type", 0},
                               {"modelPath", folder},
                               {"linkModelName", model},
                               {"iconFolder", folder},
                               {"furnitureTextures", Json::array({texturesOf("Корпус", "Корпус")})}});
  }
  return made;
}

// The second content root "Companies/": a company choice between factories, each with one
// selectable catalog and its own price router: «Демо-фабрика» (kitchen modules, the system's own
// router and sheet) and the factories' and retailers' demo companies (their routers, their price
// lists written by the routers' own models). Generated boxes only, no library needed.
void AddCompaniesRoot(std::map<std::string, std::string>& files) {
  const std::string root = kCompaniesFolder;
  const std::string res = root + "/" + kResourcesFolder;
  Json versions = Json::array();
  auto box = [&](const std::string& model, const std::string& folder, std::array<float, 3> size,
                 const std::array<float, 4>& color, const char* material = nullptr) {
    Model shape = BoxModel(color);
    if (material) shape.materials[0].name = material;
    FitToSize(shape, size, nullptr);
    const std::string bundle = ToGlb(shape, model, folder + "/" + model, {});
    files[res + "/Bundles/" + folder + "/" + model + kPlatformSuffix] = bundle;
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + folder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
  };
  struct Piece {
    const char* name;
    int id;
    std::array<float, 3> size;  // width, height, depth in metres
    int fronts;
    int price = 0;  // the card's price, roubles; 0: PriceOf(id)
  };
  struct Company {
    const char* name;
    const char* catalogName;  // the catalog's own name
    const char* file;
    const char* catalog;      // the catalog's title in the browser
    const char* sub;
    const char* folder;
    const char* description;
    std::array<std::uint8_t, 3> colour;
    std::vector<Piece> pieces;
  };
  const std::vector<Company> companies = {
      {kCompanyName, "DemoFactoryKitchens", "demo-factory-kitchens.json", "Кухни Демо-фабрики", "Модули", kModelFolder,
       "Кухонные модули Демо-фабрики", {236, 232, 220},
       {{"Кухонный модуль 60", 9111, {0.6f, 0.85f, 0.56f}, 1}, {"Кухонный модуль 40", 9112, {0.4f, 0.85f, 0.56f}, 1}}},
      {kGravoCompanyName, "DemoGravo", "demo-gravo.json", "Кухни Gravo", "Модули Gravo", kGravoModelFolder,
       "Кухни фабрики Gravo", {200, 215, 235},
       {{"Смарт куб-500", 9201, {0.5f, 0.5f, 0.5f}, 1},
        {"Смарт куб-800", 9202, {0.8f, 0.8f, 0.8f}, 2},
        {"Барная стойка-1400", 9203, {1.4f, 1.05f, 0.6f}, 0},
        {"Цоколь 4м", 9204, {4.0f, 0.1f, 0.02f}, 0}}},
      {kTarvikCompanyName, "DemoTarvik", "demo-tarvik.json", "Мебель Tarvik", "Интерьерные кровати и столы",
       kTarvikModelFolder, "Спальни и столовые фабрики Tarvik", {225, 205, 185},
       {{"Кровать Модель-1 (1,6)", 9301, {1.7f, 1.0f, 2.1f}, 0},
        {"Тумба", 9302, {0.5f, 0.5f, 0.4f}, 2},
        {"Стол Флора 0,8", 9303, {1.2f, 0.75f, 0.8f}, 0},
        {"Стеновая панель", 10601, {3.0f, 0.6f, 0.02f}, 0, 3890}}},
      {kVantaCompanyName, "DemoVanta", "demo-vanta.json", "Кухни Vanta", "Модули Vanta", kVantaModelFolder,
       "Кухни фабрики Vanta", {228, 214, 196},
       // The cards show the price list's prices.
       {{"ПНДМ-600", 9401, {0.6f, 0.85f, 0.56f}, 1, 4700},
        {"БТ50 барная стойка", 9402, {0.5f, 1.05f, 0.5f}, 0, 8900},
        {"Цоколь торцевой", 9403, {0.6f, 0.1f, 0.02f}, 0, 350},
        {"ПНДМ-800", 10501, {0.8f, 0.85f, 0.56f}, 2, 8800}}},
      {kMavrenstockCompanyName, "DemoMavrenstock", "demo-mavrenstock.json", "Кухни Mavrenstock", "Модули Mavrenstock",
       kMavrenstockModelFolder, "Кухни фирмы Mavrenstock", {225, 205, 180},
       // The cards show what each module costs in the company's kitchen by its price list: ШН 600
       // its carcass and the kitchen's facade row, ШН 600 СП its special module's parts, МК 300
       // its module row.
       {{"ШН 600", 9501, {0.6f, 0.72f, 0.3f}, 1, 6200 + 2400},
        {"ШН 600 СП", 9502, {0.6f, 0.72f, 0.3f}, 2, 6200 + 2600 + 2 * 900},
        {"МК 300", 9503, {0.3f, 0.72f, 0.56f}, 1, 3100}}},
      {kKelvadrinoCompanyName, "DemoKelvadrino", "demo-kelvadrino.json", "Мебель и декор Kelvadrino", "Декор Kelvadrino",
       kKelvadrinoModelFolder, "Мебель и декор фабрики Vevuviv Kelvadrino", {190, 220, 200},
       {{"Картина Лес", 9601, {0.6f, 0.8f, 0.03f}, 0}, {"Часы", 9602, {0.3f, 0.3f, 0.05f}, 0}, {"Комод Ривьера", 9603, {1.2f, 0.85f, 0.45f}, 3}}},
      {kVrenkaCompanyName, "DemoVrenka", "demo-vrenka.json", "Шкафы Vrenka", "Шкафы и пеналы Vrenka", kVrenkaModelFolder,
       "Шкафы фабрики Vrenka", {225, 205, 180},
       {{"Шкаф 2С", 9701, {0.9f, 2.1f, 0.58f}, 2},
        {"Шкаф 3С2Я с зеркалом", 9702, {1.35f, 2.1f, 0.58f}, 3},
        {"Пенал 1С", 9703, {0.45f, 2.1f, 0.58f}, 1}}},
      {kZeltoCompanyName, "DemoZelto", "demo-zelto.json", "Малые формы Zelto", "Тумбы и комоды Zelto", kZeltoModelFolder,
       "Малые формы фабрики Zelto", {190, 215, 200},
       {{"Тумба ТВ-1", 9801, {1.2f, 0.5f, 0.4f}, 2}, {"Комод КМ-2", 9802, {0.8f, 0.9f, 0.45f}, 3},
        {"Стеллаж СТ-3", 9803, {0.8f, 1.8f, 0.35f}, 4}}},
      {kTrellhavenCompanyName, "DemoTrellhaven", "demo-trellhaven.json", "Мебель Trellhaven", "Столовая и спальня",
       kTrellhavenModelFolder, "Мебель Trellhaven", {214, 196, 170},
       {{"Стол СТЖ-00 Кесмо", 9901, {1.2f, 0.75f, 0.8f}, 0},
        {"Стул кухонный Рио", 9902, {0.45f, 0.9f, 0.5f}, 0},
        {"Табурет Рио", 9903, {0.4f, 0.65f, 0.4f}, 0},
        {"Кровать Нестра 1600", 9904, {1.7f, 1.0f, 2.1f}, 0},
        {"Шкаф-купе Сарво Люкс 1800", 9905, {1.8f, 2.3f, 0.6f}, 2},
        {"Тумба ТО-1 Люмо", 9906, {0.6f, 0.5f, 0.45f}, 1}}},
      {kTrellhaven1CompanyName, "DemoTrellhaven1", "demo-trellhaven-1.json", "Мебель Trellhaven 1", "Столовая и спальня 1",
       kTrellhaven1ModelFolder, "Мебель Trellhaven, первые цены", {208, 192, 172},
       {{"Стол СТЖ-00 Кесмо", 9911, {1.2f, 0.75f, 0.8f}, 0},
        {"Стул кухонный Рио", 9912, {0.45f, 0.9f, 0.5f}, 0},
        {"Табурет Рио", 9913, {0.4f, 0.65f, 0.4f}, 0},
        {"Кровать Нестра 1600", 9914, {1.7f, 1.0f, 2.1f}, 0},
        {"Шкаф-купе Сарво Люкс 1800", 9915, {1.8f, 2.3f, 0.6f}, 2},
        {"Тумба ТО-1 Люмо", 9916, {0.6f, 0.5f, 0.45f}, 1}}},
      {kNrxCompanyName, "DemoNrx", "demo-nrx.json", "Кухни Nrx", "Модули Nrx", kNrxModelFolder,
       "Кухни фабрики Nrx", {225, 205, 190},
       // The cards show what the router gives a piece placed alone (its carcass row, the support's row).
       {{"Шкаф нижний 600", 10001, {0.6f, 0.82f, 0.56f}, 1, 5400}, {"Пенал 400", 10002, {0.4f, 2.1f, 0.56f}, 2, 9800},
        {"МО 495", 10003, {0.05f, 0.1f, 0.05f}, 0, 450}}},
      // The older Nrx generations: the same kitchen modules, each company its own catalog.
      {kNrx2CompanyName, "DemoNrx2", "demo-nrx2.json", "Кухни Nrx 2", "Модули Nrx 2", "DemoNrx2",
       "Кухни фабрики Nrx, второе поколение цен", {225, 210, 195},
       {{"Шкаф нижний 600", 10701, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10702, {0.4f, 2.1f, 0.56f}, 2}}},
      {kNrx1CompanyName, "DemoNrx1", "demo-nrx1.json", "Кухни Nrx 1", "Модули Nrx 1", "DemoNrx1",
       "Кухни фабрики Nrx, первое поколение цен", {220, 205, 195},
       {{"Шкаф нижний 600", 10711, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10712, {0.4f, 2.1f, 0.56f}, 2}}},
      {kNrx1DictCompanyName, "DemoNrx1Dict", "demo-nrx1-dict.json", "Кухни Nrx 1 (словарь)", "Модули Nrx 1 (словарь)",
       "DemoNrx1Dict", "Кухни фабрики Nrx, готовый словарь цен", {215, 205, 200},
       {{"Шкаф нижний 600", 10721, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10722, {0.4f, 2.1f, 0.56f}, 2}}},
      {kNrxUpdatedCompanyName, "DemoNrxUpdated", "demo-nrx-updated.json", "Кухни Nrx обновлённые",
       "Модули Nrx обновлённые", "DemoNrxUpdated", "Кухни фабрики Nrx, обновлённый прайс", {225, 200, 185},
       {{"Шкаф нижний 600", 10731, {0.6f, 0.82f, 0.56f}, 1}, {"Пенал 400", 10732, {0.4f, 2.1f, 0.56f}, 2}}},
      {kTlaxoCompanyName, "DemoTlaxo", "demo-tlaxo.json", "Малые формы Tlaxo", "Тумбы и комоды Tlaxo", kTlaxoModelFolder,
       "Малые формы фабрики Tlaxo", {214, 200, 182},
       {{"Тумба ТВ Метро", 10101, {1.4f, 0.5f, 0.42f}, 2, 8490},
        {"Комод Бьянка", 10102, {0.9f, 0.9f, 0.45f}, 4, 12490},
        {"Стеллаж Сити", 10103, {0.8f, 1.8f, 0.35f}, 0, 6350}}},
      {kDolvaneCompanyName, "DemoDolvane", "demo-dolvane.json", "Мебель Dolvane", "Шкафы и тумбы Dolvane", kDolvaneModelFolder,
       "Мебель фабрики Dolvane", {205, 195, 180},
       {{"Шкаф Д-1", 10301, {0.8f, 2.0f, 0.5f}, 2, 12500}, {"Тумба Д-2", 10302, {0.6f, 0.6f, 0.45f}, 1, 4300}}},
      {kMokvirsCompanyName, "DemoMokvirs", "demo-mokvirs.json", "Детская мебель Mokvirs", "Растущая мебель и текстиль",
       kMokvirsModelFolder, "Детская мебель Mokvirs", {200, 225, 210},
       // The cards show the retailer's offers of the pieces in their first colour.
       {{"Стол растущий", 10201, {1.2f, 0.75f, 0.6f}, 0, 15900}, {"Подушка", 10202, {0.5f, 0.15f, 0.7f}, 0, 1900},
        {"Комод", 10203, {0.8f, 0.9f, 0.45f}, 3, 21900}}},
      {kKwemCompanyName, "DemoKwem", "demo-kwem.json", "Кухни Kwem", "Барные модули Kwem", kKwemModelFolder,
       "Кухни фабрики Kwem", {205, 215, 225},
       // The bar modules; the company's kitchens stand beside them (its sets).
       {{"БС-1", 10401, {0.6f, 1.05f, 0.5f}, 1, 7400}, {"БС-2", 10402, {0.8f, 1.05f, 0.5f}, 2, 9100}}},
      // The retailer's tabletops of three shapes, their thickness in their names (the router reads
      // it from the tabletop's name); the cards show last season's prices, a placed piece costs
      // what the retailer's catalog says today.
      {kHalvorkastenCompanyName, "DemoHalvorkasten", "demo-halvorkasten.json", "Магазин Halvorkasten", "Столешницы 38 мм",
       kHalvorkastenModelFolder, "Столешницы магазина Halvorkasten", {200, 170, 130},
       {{"Столешница прямая 38мм", 12601, {1.2f, 0.038f, 0.6f}, 0, 3900},
        {"Столешница угловая 38мм", 12602, {1.0f, 0.038f, 1.0f}, 0, 6400},
        {"Столешница радиусная 38мм", 12603, {0.9f, 0.038f, 0.6f}, 0, 5200}}},
      {kTlaxo1CompanyName, "DemoTlaxo1", "demo-tlaxo-1.json", "Кухни Tlaxo 1", "Стеновые панели Tlaxo 1", kTlaxo1ModelFolder,
       "Кухни фабрики Tlaxo (первые цены)", {214, 205, 192},
       {{"Стеновая панель 3000", 11211, {3.0f, 0.6f, 0.02f}, 0, 3990}}},
      {kTlaxo2CompanyName, "DemoTlaxo2", "demo-tlaxo-2.json", "Кухни Tlaxo 2", "Стеновые панели Tlaxo 2", kTlaxo2ModelFolder,
       "Кухни фабрики Tlaxo (цены по категориям)", {210, 200, 186},
       {{"Стеновая панель 3000", 11201, {3.0f, 0.6f, 0.02f}, 0, 3990}}},
      {kBriskoCompanyName, "DemoBrisko", "demo-brisko.json", "Кухни Brisko", "Модули Brisko", kBriskoModelFolder,
       "Кухни фабрики Brisko", {222, 210, 196},
       // The cards show the carcass prices of the list.
       {{"ШН 600", 10801, {0.6f, 0.85f, 0.56f}, 1, 5400},
        {"ШН 400", 10802, {0.4f, 0.85f, 0.56f}, 1, 4300},
        {"ШНПУ 300", 10803, {0.3f, 0.85f, 0.56f}, 1, 3900},
        {"ШНУ 800х800", 10804, {0.8f, 0.85f, 0.8f}, 2, 8600}}},
      // The factory's older price calculators: the same kitchen modules, each company its own
      // catalog and price catalog.
      {kBrisko2CompanyName, "DemoBrisko2", "demo-brisko-2.json", "Кухни Brisko 2", "Модули Brisko 2", "DemoBrisko2",
       "Кухни фабрики Brisko, второе поколение цен", {220, 208, 194},
       {{"ШН 600", 11431, {0.6f, 0.85f, 0.56f}, 1, 8000}, {"ШН 400", 11432, {0.4f, 0.85f, 0.56f}, 1, 6100}}},
      {kBrisko1CompanyName, "DemoBrisko1", "demo-brisko-1.json", "Кухни Brisko 1", "Модули Brisko 1", "DemoBrisko1",
       "Кухни фабрики Brisko, первые цены", {218, 206, 196},
       {{"ШН 600", 11441, {0.6f, 0.85f, 0.56f}, 1, 7800}, {"ШН 400", 11442, {0.4f, 0.85f, 0.56f}, 1, 5900}}},
      {kBriskoOldCompanyName, "DemoBriskoOld", "demo-brisko-old.json", "Кухни Brisko (старый прайс)",
       "Модули Brisko (старый прайс)", "DemoBriskoOld", "Кухни фабрики Brisko, прайс в книге Excel", {214, 206, 198},
       {{"ШН 600", 11451, {0.6f, 0.85f, 0.56f}, 1, 8000}, {"ШН 400", 11452, {0.4f, 0.85f, 0.56f}, 1, 6100}}},
  };
  // A company of the table by its name (each company's entries below name it, not its place).
  const auto companyNamed = [&companies](const char* name) -> const Company& {
    for (const Company& c : companies)
      if (std::string(c.name) == name) return c;
    throw std::logic_error(std::string("no demo company ") + name);
  };
  Json selectable = Json::array();
  Json priceCatalogs = Json::array();
  Json sheet = Json::array();
  int catalogId = 1;
  const std::vector<KitchenSetDef> kitchenSets = CompanyKitchenSets();
  Json kitTextures = Json::array();  // the sets' colour subcatalogs of the root's texture catalog
  for (const Company& company : companies) {
    Json furnitures = Json::array();
    for (const Piece& piece : company.pieces) {
      const std::string model = Slug(company.folder) + "-" + std::to_string(piece.id);
      // The pieces priced by their carcass colour have the part "Корпус" in the colours of the root's catalog.
      const bool colours = company.name == std::string(kVrenkaCompanyName) || company.name == std::string(kZeltoCompanyName) ||
                           company.name == std::string(kTlaxoCompanyName) || company.name == std::string(kTarvikCompanyName) ||
                           company.name == std::string(kTlaxo1CompanyName) || company.name == std::string(kTlaxo2CompanyName) ||
                           // the retailer Mokvirs's products and offers are named by their colour
                           company.name == std::string(kMokvirsCompanyName);
      // The tabletops are priced by their decor: the part "Столешница декор" in the colours of the
      // root's catalog (not "Столешница", the key of the tabletop's length in the priced parts).
      const bool tabletop = company.name == std::string(kHalvorkastenCompanyName);
      box(model, company.folder, piece.size, {company.colour[0] / 255.0f, company.colour[1] / 255.0f, company.colour[2] / 255.0f, 1},
          colours ? "Корпус" : tabletop ? "Столешница декор" : nullptr);
      files[res + "/Textures/Icons/" + company.folder + "/" + piece.name + "_icon.png"] =
          MadeToOrderIcon(company.colour, std::max(1, piece.fronts), false,
                          // a tabletop's icon shows it from above
                          piece.size[0] / (tabletop ? piece.size[2] : piece.size[1]));
      furnitures.push_back(Json{{"name", piece.name},
                                {"id", piece.id},
                                {"vendorCode", "DF-" + std::to_string(piece.id)},
                                {"description", company.description},
                                {"factory", company.name},
                                {"size", {{"width", piece.size[0]}, {"height", piece.size[1]}, {"length", piece.size[2]}}},
                                {"price", piece.price ? piece.price : PriceOf(piece.id)},
                                {"currency", "руб."},
                                {"type", 0},
                                {"modelPath", company.folder},
                                {"linkModelName", model},
                                {"iconFolder", company.folder}});
      // Chairs and beds tell a walking figure sent to them to sit or lie down.
      if (const std::string_view n = piece.name; n.starts_with("Стул") || n.starts_with("Кровать"))
        furnitures.back()["tag"] = n.starts_with("Стул") ? "Chair" : "Bed";
      if (const std::string parts = VantaDemoAdditionalParts(piece.name); !parts.empty())
        furnitures.back()["additionalParts"] = Json::parse(parts);
      if (colours)
        if (const int card = VrenkaDemoCardPrice(piece.name) + ZeltoDemoCardPrice(piece.name); card > 0)
          furnitures.back()["price"] = card;
      if (colours)
        furnitures.back()["furnitureTextures"] = Json::array({Json{
            {"materialName", "Корпус"},
            {"catalogs", Json::array({Json{{"catalogName", kBodyColoursCatalog}, {"subcatlogsNames", Json::array({"Корпус"})}}})}}});
      if (tabletop) {
        furnitures.back()["additionalParts"] = Json::parse(HalvorkastenDemoAdditionalParts());
        furnitures.back()["furnitureTextures"] = Json::array({Json{
            {"materialName", "Столешница декор"},
            {"catalogs", Json::array({Json{{"catalogName", kBodyColoursCatalog},
                                           {"subcatlogsNames", Json::array({kHalvorkastenDecors})}}})}}});
      }
      if (company.name == std::string(kCompanyName)) {
        sheet.push_back(piece.name);
        sheet.push_back(std::to_string(PriceOf(piece.id)));
      }
    }
    // The company's sets of modules: their cards beside the pieces, their modules in elements catalogs.
    Json elementCatalogs = Json::array();
    Json setCatalogs = Json::array();  // the sets' own catalogs, after the company's
    for (const KitchenSetDef& kit : kitchenSets)
      if (kit.company == company.name) {
        KitchenSetMade made = MakeKitchenSet(kit, company.folder, company.colour, res, files, versions, kitTextures);
        elementCatalogs.push_back(std::move(made.elementsCatalog));
        if (kit.catalog.empty()) {
          furnitures.push_back(std::move(made.card));
          continue;
        }
        Json own = Json::array({std::move(made.card)});
        for (Json& piece : made.pieces) own.push_back(std::move(piece));
        // Sets naming the same catalog share it.
        bool joined = false;
        for (Json& shared : setCatalogs)
          if (shared["name"] == kit.catalog) {
            for (Json& item : own) shared["subCatatlogs"][0]["furnitures"].push_back(std::move(item));
            joined = true;
          }
        if (joined) continue;
        setCatalogs.push_back(Json{{"name", kit.catalog},
                                   {"id", kit.id},
                                   {"factory", company.name},
                                   {"subCatatlogs", Json::array({Json{{"name", kit.sub}, {"id", kit.id * 10 + 1}, {"furnitures", own}}})}});
        files[res + "/Textures/Icons/CatalogsIcons/" + kit.catalog + "_icon.png"] = MadeToOrderIcon(company.colour, 2, false, 1);
        files[res + "/Textures/Icons/CatalogsIcons/" + kit.sub + "_icon.png"] = MadeToOrderIcon(company.colour, 3, true, 1);
      }
    const int id = catalogId++;
    Json catalogFile{{"catalogs", Json::array({Json{{"name", company.catalog},
                                                    {"id", id},
                                                    {"factory", company.name},
                                                    {"subCatatlogs", Json::array({Json{{"name", company.sub},
                                                                                       {"id", id * 100 + 1},
                                                                                       {"furnitures", furnitures}}})}}})}};
    for (Json& own : setCatalogs) catalogFile["catalogs"].push_back(std::move(own));
    if (!elementCatalogs.empty()) catalogFile["elementsCatalog"] = elementCatalogs;
    files[res + "/CatalogsJson/" + company.file] = Dump(catalogFile);
    files[res + "/Textures/Icons/CatalogsIcons/" + company.catalog + "_icon.png"] =
        MadeToOrderIcon(company.colour, 2, false, 1);
    files[res + "/Textures/Icons/CatalogsIcons/" + company.sub + "_icon.png"] = MadeToOrderIcon(company.colour, 3, true, 1);
    files[res + "/Textures/CompanyLogos/" + company.catalogName + "_logo.png"] = MadeToOrderIcon(company.colour, 1, false, 1);
    selectable.push_back(Json{{"name", company.catalogName},
                              {"id", id},
                              {"path", company.file},
                              {"factory", company.name},
                              {"nativeCatalogName", company.name},
                              {"description", company.description},
                              {"canBeSelected", true},
                              {"loadFromServer", false},
                              // The router's factories: the items' factory, and the catalog's name, by which the
                              // price manager finds the catalog's estimate exporter.
                              {"routerConfig", {{"name", company.name},
                                                {"factoriesNames", Json::array({company.name, company.catalogName})}}}});
  }
  // «Демо-фабрика»: the system's own router with its sheet.
  const std::string demoPrice = std::string("Prices/") + kPriceRouter + ".json";
  const std::size_t rows = sheet.size() / 2;
  const Json zero{{"x", 0}, {"y", 0}};
  const std::string sheetText = Dump(Json{{"stringArray", sheet},
                                          {"highModulesArray", Json::array()},
                                          {"countertopArray", Json::array()},
                                          {"kitchenArray", Json::array()},
                                          {"stringArrayLength", {{"x", rows}, {"y", 2}}},
                                          {"countertopArrayLength", zero},
                                          {"kitchenArrayLength", zero},
                                          {"highModulesArrayLength", zero}});
  files[root + "/" + demoPrice] = sheetText;
  files[res + "/" + demoPrice] = sheetText;
  priceCatalogs.push_back(Json{{"name", kCompanyName},
                               {"factoryName", Json::array({companyNamed(kCompanyName).catalogName})},
                               {"exelExport", {{"object", "QuenvaleEstimateExport"}, {"type", "QuenvaleEstimateExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kPriceRouter},
                                                                 {"type", "Quenvale3dPriceRouter"},
                                                                 {"serverPath", demoPrice}}})}});
  // «Демо Gravo»: the factory's router, its price list in the router's own JSON form.
  const std::string gravoPrice = std::string("Prices/") + kGravoRouter + ".json";
  const std::string gravoText = GravoDemoPriceList() + "\n";
  files[root + "/" + gravoPrice] = gravoText;
  files[res + "/" + gravoPrice] = gravoText;
  priceCatalogs.push_back(Json{{"name", kGravoCompanyName},
                               {"factoryName", Json::array({companyNamed(kGravoCompanyName).catalogName})},
                               {"exelExport", {{"object", "GravoExport"}, {"type", "GravoExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kGravoRouter},
                                                                 {"type", "GravoRouter"},
                                                                 {"serverPath", gravoPrice},
                                                                 {"settings", {{"specialColor712", Json::array()},
                                                                               {"specialColor920", Json::array()}}}}})}});
  // «Демо Tarvik»: the factory's router, its price list in the router's own JSON form.
  const std::string tarvikPrice = std::string("Prices/") + kTarvikRouter + ".json";
  const std::string tarvikText = TarvikDemoPriceList() + "\n";
  files[root + "/" + tarvikPrice] = tarvikText;
  files[res + "/" + tarvikPrice] = tarvikText;
  priceCatalogs.push_back(Json{{"name", kTarvikCompanyName},
                               {"factoryName", Json::array({companyNamed(kTarvikCompanyName).catalogName})},
                               {"exelExport", {{"object", "TarvikExport"}, {"type", "TarvikExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kTarvikRouter},
                                                                 {"type", "TarvikRouter"},
                                                                 {"serverPath", tarvikPrice}}})}});
  // «Демо Vanta»: the factory's router, its price list and its colour aliases.
  const std::string vantaPrice = std::string("Prices/") + kVantaRouter + ".json";
  const std::string vantaText = VantaDemoPriceList() + "\n";
  files[root + "/" + vantaPrice] = vantaText;
  files[res + "/" + vantaPrice] = vantaText;
  files[res + "/CatalogsJson/VantaColorAliases.json"] = VantaDemoColorAliases() + "\n";
  priceCatalogs.push_back(Json{{"name", kVantaCompanyName},
                               {"factoryName", Json::array({companyNamed(kVantaCompanyName).catalogName})},
                               {"exelExport", {{"object", "VantaExport"}, {"type", "VantaExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kVantaRouter},
                                                                 {"type", "VantaRouter"},
                                                                 {"serverPath", vantaPrice}}})}});
  // «Демо Mavrenstock» and «Демо Kelvadrino»: their routers' price lists, and the table files the
  // routers download from the content server at their start.
  const auto addFactory = [&](const Company& company, const char* router, const char* type, const char* exporter,
                              const std::string& price, std::vector<std::pair<std::string, std::string>> tables) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = price + "\n";
    files[res + "/" + path] = price + "\n";
    for (const auto& [file, text] : tables) files[res + "/CatalogsJson/" + file] = text + "\n";
    priceCatalogs.push_back(Json{{"name", company.name},
                                 {"factoryName", Json::array({company.catalogName})},
                                 {"exelExport", {{"object", exporter}, {"type", exporter}}},
                                 {"exelRouters", Json::array({Json{{"router", router}, {"type", type}, {"serverPath", path}}})}});
  };
  addFactory(companyNamed(kMavrenstockCompanyName), kMavrenstockRouter, "MavrenstockRouter", "MavrenstockExport", MavrenstockDemoPriceList(),
             {{"MavrenstockSpecModules.json", MavrenstockDemoSpecModules()}});
  addFactory(companyNamed(kKwemCompanyName), kKwemRouter, "KwemRouter", "KwemExporter", KwemDemoPriceList(), {});
  priceCatalogs.back()["exelRouters"][0]["settings"] = Json::parse(KwemDemoRouterSettings());
  // «Демо Brisko»: the factory's router with its exporter, its price list, and its parse
  // configuration beside the list on the content server (fetched when the router is set up).
  {
    const std::string path = std::string("Prices/") + kBriskoRouter + ".json";
    const std::string text = BriskoDemoPriceList() + "\n";
    files[root + "/" + path] = text;
    files[res + "/" + path] = text;
    files[res + "/CatalogsJson/" + kBriskoRouter + ".json"] = BriskoDemoParseConfig() + "\n";
    priceCatalogs.push_back(Json{{"name", kBriskoCompanyName},
                                 {"factoryName", Json::array({companyNamed(kBriskoCompanyName).catalogName})},
                                 {"exelExport", {{"object", "BriskoExport"}, {"type", "BriskoExport"}}},
                                 {"exelRouters", Json::array({Json{{"router", kBriskoRouter},
                                                                   {"type", "BriskoPRU3"},
                                                                   {"serverPath", path},
                                                                   {"localPath", path},
                                                                   {"settings", {{"loadParseConfig", true}}}}})}});
  }
  // The older Brisko calculators: the second generation and the first router with their lists in
  // the routers' own forms; the older reader has a workbook this system does not read, so its
  // list is on no server and its pieces have no price.
  for (const auto& [company, router, type, text] :
       {std::tuple{kBrisko2CompanyName, kBrisko2Router, "BriskoPriceReaderUpdater2", Brisko2DemoPriceList()},
        std::tuple{kBrisko1CompanyName, kBrisko1Router, "BriskoRouter", Brisko1DemoPriceList()}}) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = text + "\n";
    files[res + "/" + path] = text + "\n";
    priceCatalogs.push_back(Json{{"name", company},
                                 {"factoryName", Json::array({companyNamed(company).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", router},
                                                                   {"type", type},
                                                                   {"serverPath", path},
                                                                   {"localPath", path}}})}});
  }
  {
    const std::string path = std::string("Prices/") + kBriskoOldRouter + ".xls";
    priceCatalogs.push_back(Json{{"name", kBriskoOldCompanyName},
                                 {"factoryName", Json::array({companyNamed(kBriskoOldCompanyName).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", kBriskoOldRouter},
                                                                   {"type", "PriceReaderBriskoUpdater"},
                                                                   {"serverPath", path},
                                                                   {"localPath", path}}})}});
  }
  addFactory(companyNamed(kKelvadrinoCompanyName), kKelvadrinoRouter, "VevuvivKelvadrinoRouter", "VevuvivKelvadrinoExport",
             KelvadrinoDemoPriceList(),
             {{"VevuvivKelvadrinoMSAliases.json", KelvadrinoDemoAliases()},
              {"VevuvivKelvadrinoSpecModules.json", KelvadrinoDemoSpecModules()}});
  // «Демо Vrenka» and «Демо Zelto»: the factories' routers and exporters, their lists in the routers' own forms.
  for (const auto& [company, router, type, exporter, text] :
       {std::tuple{kVrenkaCompanyName, kVrenkaRouter, "VrenkaRouter", "VrenkaExport", VrenkaDemoPriceList()},
        std::tuple{kZeltoCompanyName, kZeltoRouter, "ZeltoRouter", "ZeltoExport", ZeltoDemoPriceList()}}) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = text + "\n";
    files[res + "/" + path] = text + "\n";
    std::string catalogName;
    for (const Company& c : companies)
      if (c.name == std::string(company)) catalogName = c.catalogName;
    Json entry{{"router", router}, {"type", type}, {"serverPath", path}};
    if (std::string(type) == "VrenkaRouter")
      entry["settings"] = {{"mudulesAliases", Json::array()}, {"colorsAliases", Json::array()}};
    priceCatalogs.push_back(Json{{"name", company},
                                 {"factoryName", Json::array({catalogName})},
                                 {"exelExport", {{"object", exporter}, {"type", exporter}}},
                                 {"exelRouters", Json::array({entry})}});
  }
  // «Демо Trellhaven»: the retailer's router, its price list in the router's own JSON form.
  const std::string trellhavenPrice = std::string("Prices/") + kTrellhavenRouter + ".json";
  const std::string trellhavenText = TrellhavenDemoPriceList() + "\n";
  files[root + "/" + trellhavenPrice] = trellhavenText;
  files[res + "/" + trellhavenPrice] = trellhavenText;
  priceCatalogs.push_back(Json{{"name", kTrellhavenCompanyName},
                               {"factoryName", Json::array({companyNamed(kTrellhavenCompanyName).catalogName})},
                               {"exelExport", {{"object", "ExelExportTrellhaven"}, {"type", "ExelExportTrellhaven"}}},
                               {"exelRouters", Json::array({Json{{"router", kTrellhavenRouter},
                                                                 {"type", "TrellhavenRouter2"},
                                                                 {"serverPath", trellhavenPrice}}})}});
  // «Демо Trellhaven 1»: the first router, given the same list, which it cannot take in; no
  // estimate exporter.
  const std::string trellhaven1Price = std::string("Prices/") + kTrellhaven1Router + ".json";
  files[root + "/" + trellhaven1Price] = trellhavenText;
  files[res + "/" + trellhaven1Price] = trellhavenText;
  priceCatalogs.push_back(Json{{"name", kTrellhaven1CompanyName},
                               {"factoryName", Json::array({companyNamed(kTrellhaven1CompanyName).catalogName})},
                               {"exelRouters", Json::array({Json{{"router", kTrellhaven1Router},
                                                                 {"type", "TrellhavenRouter"},
                                                                 {"serverPath", trellhaven1Price}}})}});
  // «Демо Nrx»: the factory's third-generation router, its envelope written by the router's records.
  const std::string nrxPrice = std::string("Prices/") + kNrxRouter + ".json";
  const std::string nrxText = NrxDemoPriceList() + "\n";
  files[root + "/" + nrxPrice] = nrxText;
  files[res + "/" + nrxPrice] = nrxText;
  priceCatalogs.push_back(Json{{"name", kNrxCompanyName},
                               {"factoryName", Json::array({companyNamed(kNrxCompanyName).catalogName})},
                               {"exelExport", {{"object", "ExcelExportNRX2"}, {"type", "ExcelExportNRX2"}}},
                               {"exelRouters", Json::array({Json{{"router", kNrxRouter},
                                                                 {"type", "PriceReaderNrxUpdater3"},
                                                                 {"serverPath", nrxPrice},
                                                                 {"localPath", nrxPrice},
                                                                 {"settings", Json::parse(NrxDemoRouterSettings())}}})}});
  // The older Nrx generations: each company's reader, its price text written in the form that
  // reader takes (an envelope, sheets, a dictionary envelope).
  struct OlderNrx {
    const char* company;
    const char* router;
    const char* type;
    std::string text;
    Json settings;
  };
  for (const OlderNrx& older : std::vector<OlderNrx>{
           {kNrx2CompanyName, kNrx2Router, "PriceReaderNrxUpdater2", Nrx2DemoPriceList(),
            Json{{"moduleSystemsStandard", Json::array({"", "", "арна"})}}},
           {kNrx1CompanyName, kNrx1Router, "PriceReaderNRX", Nrx1DemoSheets(), Json()},
           {kNrx1DictCompanyName, kNrx1DictRouter, "PriceReaderNrx1", Nrx1DemoDictionary(), Json()},
           {kNrxUpdatedCompanyName, kNrxUpdatedRouter, "PriceReaderNrxUpdated", NrxUpdatedDemoSheets(), Json()}}) {
    const std::string path = std::string("Prices/") + older.router + ".json";
    files[root + "/" + path] = older.text + "\n";
    files[res + "/" + path] = older.text + "\n";
    Json entry{{"router", older.router}, {"type", older.type}, {"serverPath", path}, {"localPath", path}};
    if (!older.settings.is_null()) entry["settings"] = older.settings;
    priceCatalogs.push_back(Json{{"name", older.company},
                                 {"factoryName", Json::array({companyNamed(older.company).catalogName})},
                                 {"exelRouters", Json::array({entry})}});
  }
  // «Демо Tlaxo»: the Tlaxo router first and the Tarvik router (the object «Демо Tarvik» uses)
  // second, both bound to the catalog's items by priority, and Tlaxo's exporter joining their lines.
  const std::string tlaxoPrice = std::string("Prices/") + kTlaxoRouter + ".json";
  const std::string tlaxoText = TlaxoDemoPriceList() + "\n";
  files[root + "/" + tlaxoPrice] = tlaxoText;
  files[res + "/" + tlaxoPrice] = tlaxoText;
  priceCatalogs.push_back(Json{{"name", kTlaxoCompanyName},
                               {"factoryName", Json::array({companyNamed(kTlaxoCompanyName).catalogName})},
                               {"exelExport", {{"object", "TlaxoExport"}, {"type", "TlaxoExport"}}},
                               {"exelRouters", Json::array({Json{{"router", kTlaxoRouter},
                                                                 {"type", "TlaxoRouter"},
                                                                 {"serverPath", tlaxoPrice},
                                                                 {"priority", 0}},
                                                            Json{{"router", kTarvikRouter},
                                                                 {"type", "TarvikRouter"},
                                                                 {"serverPath", tarvikPrice},
                                                                 {"priority", 1}}})}});
  // «Демо Dolvane»: the CSV reader, its price list packed as the factory's CSV; the Ravelin exporter.
  {
    const std::string path = std::string("Prices/") + kDolvaneRouter + ".csv";
    files[root + "/" + path] = DolvaneDemoPriceList();
    files[res + "/" + path] = DolvaneDemoPriceList();
    priceCatalogs.push_back(Json{{"name", kDolvaneCompanyName},
                                 {"factoryName", Json::array({companyNamed(kDolvaneCompanyName).catalogName})},
                                 {"exelExport", {{"object", "CsvExportRavelin"}, {"type", "CsvExportRavelin"}}},
                                 {"exelRouters", Json::array({Json{{"router", kDolvaneRouter},
                                                                   {"type", "CsvReaderDolvane"},
                                                                   {"serverPath", path},
                                                                   {"localPath", "ExelConfig/DolvaneDemoRouter.csv"}}})}});
  }
  // «Демо Mokvirs»: the retailer's router; its price file is only the colour mapper, the products
  // come from the REST server's product-list proxy.
  {
    const std::string path = std::string("Prices/") + kMokvirsRouter + ".json";
    files[root + "/" + path] = MokvirsDemoColors();
    files[res + "/" + path] = MokvirsDemoColors();
    // The shop fetches the colour file from the content server's root.
    files[root + "/CatalogsJson/colors.json"] = MokvirsDemoColors();
    files[res + "/CatalogsJson/colors.json"] = MokvirsDemoColors();
    files[res + "/CatalogsJson/MokvirsProducts.json"] = MokvirsDemoProducts();
    priceCatalogs.push_back(Json{{"name", kMokvirsCompanyName},
                                 {"factoryName", Json::array({companyNamed(kMokvirsCompanyName).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", kMokvirsRouter},
                                                                   {"type", "MokvirsRouter"},
                                                                   {"serverPath", path}}})}});
  }
  // «Демо Halvorkasten»: the retailer's tabletop router, whose list its shop hands it from the
  // retailer's catalog (fetched from the retailer's site, which the demo server stands in for);
  // the router's own form of the list beside it. Its decors join the root's texture catalog.
  {
    files[root + "/" + kHalvorkastenCatalogFile] = HalvorkastenDemoCatalog();
    // The shop's copy in the read-only data folder, for a download that fails, saved with a byte-order mark.
    files[root + "/halvorkasten.txt"] = "\xEF\xBB\xBF" + HalvorkastenDemoCatalog();
    // The router takes its list from the shop; its price file read on either road makes it the
    // company's working router.
    const std::string path = std::string("Prices/") + kHalvorkastenRouter + ".json";
    files[root + "/" + path] = HalvorkastenDemoPriceList();
    files[res + "/" + path] = HalvorkastenDemoPriceList();
    priceCatalogs.push_back(Json{{"name", kHalvorkastenCompanyName},
                                 {"factoryName", Json::array({companyNamed(kHalvorkastenCompanyName).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", kHalvorkastenRouter},
                                                                   {"type", "HalvorkastenRouter"},
                                                                   {"serverPath", path}}})}});
    kitTextures.push_back(Json{{"id", 90},
                               {"name", kHalvorkastenDecors},
                               {"textures", Json::array({Json{{"id", 9001}, {"name", "Дуб светлый"}, {"hexColor", "#D2B48C"}}})}});
  }
  // «Демо Nrx»'s articles: the data folder's copy the Nrx shop reads when no page answers.
  files[root + "/Configs/NRX_articles.json"] = NrxDemoArticles();
  // «Демо Tlaxo 1» and «Демо Tlaxo 2»: the two older readers. They read no price file, so their
  // entries name none; `localPath` is the file their price-file download asks for.
  for (const auto& [company, router, type] :
       {std::tuple{kTlaxo1CompanyName, kTlaxo1Router, "TlaxoPriceReaderUpdater"},
        std::tuple{kTlaxo2CompanyName, kTlaxo2Router, "TlaxoPriceReaderUpdater2"}}) {
    const std::string path = std::string("Prices/") + router + ".json";
    files[root + "/" + path] = TlaxoReadersDemoPriceList() + "\n";
    files[res + "/" + path] = TlaxoReadersDemoPriceList() + "\n";
    priceCatalogs.push_back(Json{{"name", company},
                                 {"factoryName", Json::array({companyNamed(company).catalogName})},
                                 {"exelRouters", Json::array({Json{{"router", router}, {"type", type}, {"localPath", path}}})}});
  }
  // The carcass colours of those companies' pieces.
  files[res + "/CatalogsJson/demo-body-colours.json"] = Dump(Json{
      {"textures", Json::array({Json{{"id", 1},
                                     {"name", kBodyColoursCatalog},
                                     {"subcatalogs", Json::array({Json{{"id", 1},
                                                                       {"name", "Корпус"},
                                                                       {"textures", Json::array({Json{{"id", 1}, {"name", "Белый"}, {"hexColor", "#F2F0EA"}},
                                                                                                 Json{{"id", 2}, {"name", "Дуб"}, {"hexColor", "#B08A5A"}}})}}})}}})}});
  if (!kitTextures.empty()) {
    Json colours = Json::parse(files[res + "/CatalogsJson/demo-body-colours.json"]);
    for (Json& sub : kitTextures) colours["textures"][0]["subcatalogs"].push_back(std::move(sub));
    files[res + "/CatalogsJson/demo-body-colours.json"] = Dump(colours);
  }
  files[root + "/Configs/PriceCatalogs.json"] = Dump(Json{{"catalogs", priceCatalogs}});
  // The shops: the own-server shop for every company (as the demo server answers for a tree
  // without shops of its own), and the web-page shops of the companies that have one. The Nrx
  // shop stays inactive outside the developer self-test (it only feeds its router the articles);
  // the Kwem and Mokvirs shops serve their companies' orders and talk to a hosting page when there
  // is one.
  files[root + "/Configs/Shops.json"] = Dump(Json{
      {"shops", Json::array({Json{{"type", "QuenvaleShop"}, {"config", {{"useAlways", true}}}},
                             Json{{"type", "NRXShop"}, {"config", {{"companyName", kNrxCompanyName}, {"tabletopAlert", false}}}},
                             Json{{"type", "KwemShop"},
                                  {"config", {{"isActive", true}, {"companyName", kKwemCompanyName}, {"tabletopAlert", false}}}},
                             Json{{"type", "MokvirsShop"},
                                  {"config", {{"isActive", true}, {"companyName", kMokvirsCompanyName}, {"tabletopAlert", false}}}},
                             // The retailer's site is a deployment setting: the demo server names itself.
                             Json{{"type", "HalvorkastenShop"},
                                  {"site", ""},
                                  {"config", {{"isActive", true}, {"companyName", kHalvorkastenCompanyName}, {"tabletopAlert", false}}}}})}});
  files[res + "/CatalogsJson/MainConfig.json"] =
      Dump(Json{{"companyName", kCompanyName},
                {"priceCatalog", {{"name", kCompanyName}, {"exelRouters", Json::array({Json{{"factory", {kCompanyName}}}})}}},
                {"currentCatalogs", {{"furnituresCatalogs", selectable},
                                     {"texturesCatalog", Json::array({Json{{"name", kBodyColoursCatalog},
                                                                           {"path", "demo-body-colours.json"}}})}}}});
  files[res + "/CatalogsJson/ScalePreserverConfig.json"] = "{}\n";
  files[res + "/Textures/Icons/CatalogsIcons/Избранное_icon.png"] = StarIcon();
  files[res + "/Textures/Icons/CatalogsIcons/Группы_icon.png"] = MadeToOrderIcon({170, 190, 215}, 2, true, 1);
  files[root + "/CatalogsJson/ServerConfig.json"] = Dump(Json{{"resourcesFolderAddress", kResourcesFolder}});
  files[res + "/Bundles/bundle_version_control.php"] = Dump(Json{{"files", versions}});
}

// A "#RRGGBB" colour as a light's tint, its brightest channel at full; white when it does not read
// or is black.
std::array<float, 3> LightTint(const std::string& text) {
  std::array<float, 3> white{1, 1, 1};
  if (text.size() != 7 || text[0] != '#' ||
      !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
    return white;
  const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
  std::array<float, 3> c{static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
                         static_cast<float>(rgb & 0xFF)};
  const float top = std::max({c[0], c[1], c[2]});
  if (top <= 0) return white;
  for (float& v : c) v /= top;
  return c;
}

// The item's light sources from "lightSourceX", "lightSourceY", "lightSourceZ" (lists of
// centimetres, one number per source) and "lightSourceColor"; a source whose place does not read
// is left out, as are all of them when the lists differ in length.
void ReadLightSources(const std::map<std::string, std::string>& p, const std::string& k, Item& item) {
  auto numbers = [&](const std::string& key) {
    std::vector<std::optional<double>> out;
    std::istringstream in(Get(p, key + k));
    for (std::string word; in >> word;) out.push_back(Number(word));
    return out;
  };
  const auto xs = numbers("lightSourceX"), ys = numbers("lightSourceY"), zs = numbers("lightSourceZ");
  if (xs.empty() || xs.size() != ys.size() || xs.size() != zs.size()) return;
  std::vector<std::string> colors;
  std::istringstream in(Get(p, "lightSourceColor" + k));
  for (std::string word; in >> word;) colors.push_back(word);
  for (std::size_t i = 0; i < xs.size() && i < kMaxLightSources; ++i) {
    if (!xs[i] || !ys[i] || !zs[i]) continue;
    item.lightSources.push_back({*xs[i], *ys[i], *zs[i]});
    item.lightColors.push_back(LightTint(i < colors.size() ? colors[i] : std::string()));
  }
}

// Every source entry of a model's folder and its icon, with the item's record: the stamp.
std::string StampOf(const Library& lib, const Item& item) {
  std::ostringstream s;
  s << kBuilderVersion << "|" << item.modelEntry << "|" << item.width << "|" << item.depth << "|" << item.height;
  if (item.rotation)
    for (float r : *item.rotation) s << "|" << r;
  for (std::size_t i = 0; i < item.lightSources.size(); ++i)
    s << "|light " << item.lightSources[i][0] << " " << item.lightSources[i][1] << " " << item.lightSources[i][2] << " "
      << item.lightColors[i][0] << " " << item.lightColors[i][1] << " " << item.lightColors[i][2];
  const std::string folder = Folder(item.modelEntry) + "/";
  for (const auto& [name, e] : lib.zip.Entries())
    if (name.rfind(folder, 0) == 0 || name == item.icon) s << "|" << name << ":" << e.crc << ":" << e.size;
  return s.str();
}

struct Converted {
  std::string bundle;
  std::vector<std::pair<std::string, std::string>> pictures;  // file name, bytes
};

// The item's bundle and pictures; none with `why` set.
// A name that is one file name: no separator, no "." or "..", no control character.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

// A relative path of the pack without a way up or out.
bool StaysInside(const std::string& relative) {
  const fs::path path(relative);
  if (relative.empty() || path.is_absolute() || path.has_root_name() || relative.find('\\') != std::string::npos) return false;
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<Converted> Convert(const Library& lib, const Item& item, std::string& why) {
  std::string error;
  std::optional<Model> model = ReadObjModel(lib.zip, item.modelEntry, error);
  if (!model) {
    why = "the model cannot be read (" + error + ")";
    return std::nullopt;
  }
  Converted out;
  std::map<int, std::string> pictureOf;
  std::map<std::string, std::string> nameOfEntry;
  std::set<std::string> taken;
  for (std::size_t i = 0; i < model->materials.size(); ++i) {
    const std::string& entry = model->materials[i].texture;
    if (entry.empty()) continue;
    if (const auto it = nameOfEntry.find(entry); it != nameOfEntry.end()) {
      pictureOf[static_cast<int>(i)] = it->second;
      continue;
    }
    std::optional<std::string> bytes = lib.zip.Read(entry, error);
    if (!bytes) {
      why = "its picture " + entry + " is missing";
      return std::nullopt;
    }
    if (!IsPicture(*bytes)) {
      why = "its picture " + entry + " is neither PNG nor JPEG";
      return std::nullopt;
    }
    std::string name = PictureName(entry);
    for (int n = 2; taken.count(name); ++n) name = std::to_string(n) + "-" + PictureName(entry);
    taken.insert(name);
    nameOfEntry[entry] = name;
    pictureOf[static_cast<int>(i)] = name;
    out.pictures.emplace_back(name, std::move(*bytes));
  }
  // The catalog's size: metres to the millimetre.
  const std::array<float, 3> size{static_cast<float>(std::round(item.width * 10) / 1000),
                                  static_cast<float>(std::round(item.height * 10) / 1000),
                                  static_cast<float>(std::round(item.depth * 10) / 1000)};
  FitToSize(*model, size, item.rotation ? &*item.rotation : nullptr);
  // The light sources where the fitted model has them: centred on x and z, bottom at 0, metres.
  std::vector<ModelLight> lights;
  for (std::size_t i = 0; i < item.lightSources.size(); ++i) {
    const std::array<double, 3>& at = item.lightSources[i];
    lights.push_back({{static_cast<float>((at[0] - item.width / 2) / 100), static_cast<float>(at[2] / 100),
                       static_cast<float>((at[1] - item.depth / 2) / 100)},
                      item.lightColors[i]});
  }
  out.bundle = ToGlb(*model, item.model, std::string(kModelFolder) + "/" + item.model, pictureOf, lights);
  return out;
}

bool ReadLibrary(const LibrarySource& source, Library& lib, std::vector<Item>& items, int libraryIndex,
                 std::string& error) {
  std::optional<ZipArchive> zip = ZipArchive::Open(source.archive.string(), error);
  if (!zip) return false;
  lib.source = source;
  lib.zip = std::move(*zip);
  std::string readError;
  const std::optional<std::string> en = lib.zip.Read("PluginFurnitureCatalog.properties", readError);
  if (!en) {
    error = source.archive.string() + ": " + readError;
    return false;
  }
  const std::optional<std::string> ru = lib.zip.Read("PluginFurnitureCatalog_ru.properties", readError);
  const std::map<std::string, std::string> p = ParseProperties(*en);
  const std::map<std::string, std::string> r = ru ? ParseProperties(*ru) : std::map<std::string, std::string>{};
  lib.license = Get(p, "license");
  for (int n = 1; p.count("id#" + std::to_string(n)); ++n) {
    const std::string k = "#" + std::to_string(n);
    Item item;
    item.library = libraryIndex;
    item.index = n;
    item.id = source.idBase + n;
    const std::string category = Get(p, "category" + k);
    item.catalog = CatalogOf(category);
    if (item.catalog < 0) continue;
    if (!source.categories.empty() &&
        std::find(source.categories.begin(), source.categories.end(), category) == source.categories.end())
      continue;
    item.englishName = Get(p, "name" + k);
    item.name = Get(r, "name" + k);
    if (item.name.empty()) item.name = item.englishName;
    item.creator = Get(p, "creator" + k);
    item.icon = NormalizeEntry(Get(p, "icon" + k));
    item.modelEntry = NormalizeEntry(Get(p, "model" + k));
    item.model = source.prefix + "-" + Slug(Folder(item.modelEntry).empty() ? BaseName(item.modelEntry)
                                                                             : BaseName(Folder(item.modelEntry)));
    item.doorOrWindow = Get(p, "doorOrWindow" + k) == "true";
    item.width = Number(Get(p, "width" + k)).value_or(0);
    item.depth = Number(Get(p, "depth" + k)).value_or(0);
    item.height = Number(Get(p, "height" + k)).value_or(0);
    item.elevation = Number(Get(p, "elevation" + k)).value_or(0);
    if (const std::string rot = Get(p, "modelRotation" + k); !rot.empty()) {
      std::istringstream in(rot);
      std::array<float, 9> m{};
      bool ok = true;
      for (float& v : m) ok = ok && static_cast<bool>(in >> v);
      if (ok) item.rotation = m;
    }
    ReadLightSources(p, k, item);
    // The subcatalog: the item's own Russian tag (after the library's name), else "Разное".
    const std::string tags = Get(r, "tags" + k);
    std::vector<std::string> split;
    std::string part;
    std::istringstream tin(tags);
    while (std::getline(tin, part, ',')) {
      const auto a = part.find_first_not_of(' '), b = part.find_last_not_of(' ');
      if (a != std::string::npos) split.push_back(part.substr(a, b - a + 1));
    }
    if (split.size() > 1) item.subcatalog = split[1];
    items.push_back(std::move(item));
  }
  return true;
}

}  // namespace

bool IsMadeToSize(const std::string& englishName, bool doorOrWindow) {
  if (doorOrWindow) return false;
  std::string lower = englishName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(std::begin(kMadeToSizeKinds), std::end(kMadeToSizeKinds),
                     [&](const char* kind) { return lower.find(kind) != std::string::npos; });
}

std::string DescriptionOf(const std::string& name, const std::string& catalog, double widthCm, double depthCm,
                          double heightCm) {
  auto cm = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
  return name + " из раздела «" + catalog + "», " + cm(widthCm) + " × " + cm(depthCm) + " × " + cm(heightCm) + " см";
}

int PriceOf(int itemId) {
  // 1 500 … 99 990 roubles in steps of 10.
  const std::uint32_t h = Fnv1a("demo-factory-price:" + std::to_string(itemId));
  return 1500 + static_cast<int>(h % 9850u) * 10;
}

std::vector<LibrarySource> DefaultLibraries(const fs::path& folder) {
  return {
      {folder / "BlendSwap-CC-0.sh3f", {}, 1000, "bs",
       "Blend Swap CC-0 models (blendswap.com authors, converted by Emmanuel Puybaret / eTeks), public domain (CC0)"},
      {folder / "KatorLegaz.sh3f", {"Doors and windows"}, 2000, "kl",
       "Doors and windows (C) 2003-2008 Andrew Kator & Jennifer Legaz, Creative Commons Attribution 3.0 United States "
       "licence (https://creativecommons.org/licenses/by/3.0/us/)"},
  };
}

bool BuildPack(const BuildOptions& options, BuildReport& report, std::string& error, std::ostream& log) {
  report = {};
  if (options.out.empty()) {
    error = "no output folder";
    return false;
  }
  std::error_code ec;
  const fs::path out = options.out;
  if (fs::exists(out, ec)) {
    if (!fs::is_directory(out, ec)) {
      error = out.string() + " is not a folder";
      return false;
    }
    // Never clean a folder this builder did not make.
    if (!fs::is_empty(out, ec) && !fs::exists(out / kMarker, ec)) {
      error = out.string() + " is not empty and holds no earlier pack";
      return false;
    }
  }

  std::vector<Library> libraries(options.libraries.size());
  std::vector<Item> candidates;
  for (std::size_t i = 0; i < options.libraries.size(); ++i)
    if (!ReadLibrary(options.libraries[i], libraries[i], candidates, static_cast<int>(i), error)) return false;

  // Cheap checks first: the size and the icon.
  std::vector<Item> usable;
  for (Item& item : candidates) {
    const Library& lib = libraries[item.library];
    const std::string label = "skipped " + lib.source.archive.filename().string() + " #" + std::to_string(item.index) +
                              " " + item.englishName + " (" + item.model + "): ";
    const double sides[] = {item.width, item.depth, item.height};
    if (std::any_of(std::begin(sides), std::end(sides), [](double s) { return !(s > 0.1) || s > kMaxSideCm; })) {
      log << label << "its size " << item.width << " x " << item.depth << " x " << item.height << " cm is zero or absurd\n";
      ++report.skipped;
      continue;
    }
    if (!lib.zip.Contains(item.icon)) {
      log << label << "its icon " << item.icon << " is missing\n";
      ++report.skipped;
      continue;
    }
    // The name becomes the icon's file name: it must name a file inside the pack.
    if (!IsPlainFileName(item.name)) {
      log << label << "its name \"" << item.name << "\" is no plain file name\n";
      ++report.skipped;
      continue;
    }
    usable.push_back(std::move(item));
  }

  // The order of taking: round robin over the catalogs, each in library order.
  std::vector<std::vector<const Item*>> byCatalog(kCatalogCount);
  for (const Item& item : usable) byCatalog[item.catalog].push_back(&item);
  std::vector<const Item*> order;
  for (std::size_t round = 0;; ++round) {
    bool any = false;
    for (const auto& list : byCatalog)
      if (round < list.size()) {
        order.push_back(list[round]);
        any = true;
      }
    if (!any) break;
  }
  const std::size_t wanted = options.all ? order.size() : std::min(options.subset, order.size());

  std::map<std::string, std::string> files;  // relative path -> bytes
  struct Placed {
    Item item;
    std::int64_t bundleSize = 0;
    std::uint32_t bundleHash = 0;
    std::string libraryName;  // the item's Russian name before it was made unique
  };
  std::vector<Placed> placed;
  std::set<std::string> models;
  for (const Item* candidate : order) {
    if (placed.size() >= wanted) break;
    const Item& item = *candidate;
    const Library& lib = libraries[item.library];
    const std::string label = "skipped " + lib.source.archive.filename().string() + " #" + std::to_string(item.index) +
                              " " + item.englishName + " (" + item.model + "): ";
    if (!models.insert(item.model).second) {
      log << label << "another item has the model name " << item.model << "\n";
      ++report.skipped;
      continue;
    }
    const std::string bundlePath =
        std::string(kResourcesFolder) + "/Bundles/" + kModelFolder + "/" + item.model + kPlatformSuffix;
    const std::string texturesDir = std::string(kResourcesFolder) + "/Textures/Furniture/" + kModelFolder + "/" + item.model;
    const fs::path stampFile = out / ".build" / (item.model + ".stamp");
    const std::string stamp = StampOf(lib, item);
    // Reused: the stamp matches and the files it lists are there.
    std::optional<Converted> converted;
    if (const std::optional<std::string> old = ReadFile(stampFile, 1u << 20)) {
      std::istringstream in(*old);
      std::string first, line;
      std::getline(in, first);
      if (first == stamp) {
        Converted c;
        bool complete = true;
        if (auto bundle = ReadFile(out / bundlePath, 1u << 30)) c.bundle = std::move(*bundle);
        else complete = false;
        while (complete && std::getline(in, line)) {
          if (line.empty()) continue;
          if (auto bytes = ReadFile(out / texturesDir / line, 256u << 20)) c.pictures.emplace_back(line, std::move(*bytes));
          else complete = false;
        }
        if (complete) converted = std::move(c);
      }
    }
    if (converted) {
      ++report.reused;
    } else {
      std::string why;
      converted = Convert(lib, item, why);
      if (!converted) {
        log << label << why << "\n";
        ++report.skipped;
        continue;
      }
      ++report.built;
    }
    std::string stampText = stamp + "\n";
    for (const auto& [name, bytes] : converted->pictures) {
      files[texturesDir + "/" + name] = bytes;
      stampText += name + "\n";
    }
    files[".build/" + item.model + ".stamp"] = stampText;
    std::string iconError;
    std::optional<std::string> icon = lib.zip.Read(item.icon, iconError);
    if (!icon) {
      log << label << "its icon cannot be read (" << iconError << ")\n";
      ++report.skipped;
      for (const auto& [name, bytes] : converted->pictures) files.erase(texturesDir + "/" + name);
      files.erase(".build/" + item.model + ".stamp");
      continue;
    }
    Placed p{item, static_cast<std::int64_t>(converted->bundle.size()), Fnv1a(converted->bundle), item.name};
    files[bundlePath] = std::move(converted->bundle);
    files["icon:" + item.model] = std::move(*icon);  // named once the item's name is final
    placed.push_back(std::move(p));
  }

  // Unique item names: a later item of a name already taken gets " 2", " 3", …
  std::map<std::string, int> seen;
  for (Placed& p : placed) {
    const int n = ++seen[p.item.name];
    if (n > 1) p.item.name += " " + std::to_string(n);
  }
  for (Placed& p : placed) {
    const auto it = files.find("icon:" + p.item.model);
    // Beside the textures: the program asks the textures folder for an item's icon.
    files[std::string(kResourcesFolder) + "/Textures/Icons/" + kModelFolder + "/" + p.item.name + "_icon.png"] =
        std::move(it->second);
    files.erase(it);
  }

  // The catalogs: one file per catalog, its subcatalogs in order of first appearance.
  const std::string iconsFolder = std::string(kResourcesFolder) + "/Textures/Icons/";
  Json mainCatalogs = Json::array();
  Json sheet = Json::array();
  Json versions = Json::array();
  for (int c = 0; c < kCatalogCount; ++c) {
    std::vector<const Placed*> inCatalog;
    for (const Placed& p : placed)
      if (p.item.catalog == c) inCatalog.push_back(&p);
    if (inCatalog.empty()) continue;
    std::map<std::string, int> tagCount;
    for (const Placed* p : inCatalog) ++tagCount[p->item.subcatalog];
    auto subOf = [&](const Item& item) {
      if (item.catalog == CatalogOf("Doors and windows"))
        return std::string(item.englishName.find("indow") != std::string::npos ? "Окна" : "Двери");
      return !item.subcatalog.empty() && tagCount[item.subcatalog] > 1 ? item.subcatalog : std::string("Разное");
    };
    std::vector<std::string> subs;
    for (const Placed* p : inCatalog)
      if (std::find(subs.begin(), subs.end(), subOf(p->item)) == subs.end()) subs.push_back(subOf(p->item));
    // "Разное" last.
    std::stable_partition(subs.begin(), subs.end(), [](const std::string& s) { return s != "Разное"; });
    Json subcatalogs = Json::array();
    for (std::size_t s = 0; s < subs.size(); ++s) {
      Json furnitures = Json::array();
      for (const Placed* p : inCatalog) {
        const Item& item = p->item;
        if (subOf(item) != subs[s]) continue;
        const int type = item.catalog == CatalogOf("Doors and windows")
                             ? (item.englishName.find("indow") != std::string::npos ? 4 : 3)
                             : 0;
        // A user's text: what the piece is, where it is listed and its size. Its author and its
        // library's licence are in the pack's credits.
        const std::string description = DescriptionOf(p->libraryName, kCatalogs[item.catalog].name, item.width, item.depth,
                                                      item.height);
        // Metres, to the millimetre: the libraries give centimetres.
        Json size{{"width", std::round(item.width * 10) / 1000},
                  {"height", std::round(item.height * 10) / 1000},
                  {"length", std::round(item.depth * 10) / 1000}};
        const bool madeToSize = type == 0 && IsMadeToSize(item.englishName, item.doorOrWindow);
        // A made-to-size piece: width and depth typed by the user, the height kept.
        if (madeToSize) size.update(Json{{"typeId", static_cast<int>(kMadeToSizeType)}, {"constraints", kMadeToSizeLocked}});
        Json record{{"name", item.name},
                    {"id", item.id},
                    {"vendorCode", "DF-" + std::to_string(item.id)},
                    {"description", description},
                    {"factory", kCompanyName},
                    {"size", size},
                    {"price", PriceOf(item.id)},
                    {"currency", "руб."},
                    {"type", type},
                    {"modelPath", kModelFolder},
                    {"linkModelName", item.model},
                    {"iconFolder", kModelFolder}};
        // A window's sill height: the plan sets a new window into its wall at it.
        if (type == 4 && item.elevation > 0) record["bindDistanceFromFloor"] = std::round(item.elevation * 10) / 1000;
        if (madeToSize) {
          record["enableCustomMaterials"] = true;
          // Priced and listed in the estimate like every other piece.
          record["estimate"] = true;
        }
        furnitures.push_back(std::move(record));
        sheet.push_back(item.name);
        sheet.push_back(std::to_string(PriceOf(item.id)));
        versions.push_back(Json{{"name", item.model + kPlatformSuffix},
                                {"variants",
                                 Json::array({Json{{"dir", std::string("/") + kModelFolder},
                                                   {"time", 1600000000 + static_cast<std::int64_t>(p->bundleHash % 100000000u)},
                                                   {"size", p->bundleSize}}})}});
      }
      subcatalogs.push_back(Json{{"name", subs[s]}, {"id", (c + 1) * 100 + static_cast<int>(s) + 1}, {"furnitures", furnitures}});
    }
    Json elementCatalogs = Json::array();
    // The made-to-order pieces: with no model of their own in the libraries, their icons drawn here.
    auto madeToOrder = [&](const char* subName, Json record, const std::string& icon) {
      const std::string name = record["name"];
      const int id = record["id"];
      files[iconsFolder + kModelFolder + "/" + name + "_icon.png"] = icon;
      sheet.push_back(name);
      sheet.push_back(std::to_string(PriceOf(id)));
      const int subId = (c + 1) * 100 + static_cast<int>(subcatalogs.size()) + 1;
      subcatalogs.push_back(Json{{"name", subName}, {"id", subId}, {"furnitures", Json::array({std::move(record)})}});
      subs.push_back(subName);
    };
    // A generated model of `size` (metres: width, height, depth) as a bundle under `folder`.
    // A generated model as a bundle under `folder`.
    auto addBundle = [&](const std::string& model, const std::string& folder, const Model& shape) {
      const std::string bundle = ToGlb(shape, model, folder + "/" + model, {});
      files[std::string(kResourcesFolder) + "/Bundles/" + folder + "/" + model + kPlatformSuffix] = bundle;
      versions.push_back(Json{{"name", model + kPlatformSuffix},
                              {"variants",
                               Json::array({Json{{"dir", "/" + folder},
                                                 {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                                 {"size", static_cast<std::int64_t>(bundle.size())}}})}});
    };
    // A box of `size` (metres: width, height, depth).
    auto boxBundle = [&](const std::string& model, const std::string& folder, std::array<float, 3> size,
                         const std::array<float, 4>& color) {
      Model box = BoxModel(color);
      FitToSize(box, size, nullptr);
      addBundle(model, folder, box);
    };
    if (c == CatalogOf("Bedroom")) {
      // Opens the wardrobe constructor when it is put into a room.
      madeToOrder(kWardrobeSubcatalog,
                  Json{{"name", kWardrobeName},
                       {"id", kWardrobeId},
                       {"vendorCode", "DF-" + std::to_string(kWardrobeId)},
                       {"description", "Шкаф-купе любого размера: корпус, наполнение и двери в конструкторе шкафов"},
                       {"factory", kCompanyName},
                       {"size", {{"width", 1.6}, {"height", 2.4}, {"length", 0.6}}},
                       {"price", PriceOf(kWardrobeId)},
                       {"currency", "руб."},
                       {"type", 5},
                       {"enableCustomMaterials", true},
                       {"estimate", true},
                       {"slidingSystem", WardrobeSlidingSystems()},
                       {"currentSlydingSystemName", kWardrobeSlidingSystem},
                       {"iconFolder", kModelFolder}},
                  MadeToOrderIcon({200, 170, 130}, 2, false, 1.6 / 2.4));
    }
    if (c == CatalogOf("Kitchen")) {
      // A kitchen set: edited in the kitchen mode, which places its modules.
      const std::string setModel = "df-kitchen-set";
      const std::string modulesFolder = std::string(kModelFolder) + "/" + kKitchenModulesFolder;
      float setWidth = 0;
      Json modules = Json::array();
      for (const KitchenModule& m : kKitchenModules) {
        const float width = static_cast<float>(m.widthCm) / 100;
        setWidth += width;
        const std::string model = "df-kitchen-module-" + std::to_string(m.id);
        boxBundle(model, modulesFolder, {width, 0.85f, 0.56f}, {0.93f, 0.91f, 0.86f, 1});
        // The program names an element's icon after the element and its model folder.
        files[iconsFolder + kModelFolder + "/" + m.name + " " + kKitchenModulesFolder + "_icon.png"] =
            MadeToOrderIcon({236, 232, 220}, m.drawers > 0 ? m.drawers : std::max(1, m.widthCm / 40), m.drawers > 0,
                            width / 0.85f);
        sheet.push_back(m.name);
        sheet.push_back(std::to_string(PriceOf(m.id)));
        modules.push_back(Json{{"name", m.name},
                               {"id", m.id},
                               {"vendorCode", "DF-" + std::to_string(m.id)},
                               {"description", "Напольный модуль кухни"},
                               {"factory", kCompanyName},
                               {"size", {{"width", width}, {"height", 0.85}, {"length", 0.56}}},
                               {"price", PriceOf(m.id)},
                               {"currency", "руб."},
                               {"type", 11},
                               {"modelPath", modulesFolder},
                               {"linkModelName", model},
                               {"iconFolder", kModelFolder}});
      }
      // The set's own model: a low plinth the modules stand along. A set whose model has no part
      // is an empty kit, which the editor clears away before its modules are placed.
      boxBundle(setModel, kModelFolder, {setWidth, 0.1f, 0.5f}, {0.3f, 0.3f, 0.3f, 1});
      elementCatalogs.push_back(Json{{"name", kKitchenModulesCatalog}, {"id", 1}, {"furnitureElements", modules}});
      madeToOrder(kKitchenSubcatalog,
                  Json{{"name", kKitchenName},
                       {"id", kKitchenId},
                       {"vendorCode", "DF-" + std::to_string(kKitchenId)},
                       {"description", "Кухонный гарнитур из модулей: собирается в режиме кухни"},
                       {"factory", kCompanyName},
                       {"size", {{"width", std::round(setWidth * 1000) / 1000}, {"height", 0.85}, {"length", 0.6}}},
                       {"price", PriceOf(kKitchenId)},
                       {"currency", "руб."},
                       {"type", 9},
                       {"elementsCatalog", Json::array({kKitchenModulesCatalog})},
                       {"modelPath", kModelFolder},
                       {"linkModelName", setModel},
                       {"iconFolder", kModelFolder}},
                  MadeToOrderIcon({236, 232, 220}, 3, false, setWidth / 0.85f));
    }
    // The category icons: each catalog and subcatalog shows the icon of its first item.
    auto firstIcon = [&](const std::function<bool(const Item&)>& in) -> const std::string* {
      for (const Placed* p : inCatalog)
        if (in(p->item)) return &files.at(iconsFolder + kModelFolder + "/" + p->item.name + "_icon.png");
      return nullptr;
    };
    if (const std::string* icon = firstIcon([](const Item&) { return true; }))
      files[iconsFolder + "CatalogsIcons/" + kCatalogs[c].name + "_icon.png"] = *icon;
    for (const std::string& sub : subs) {
      const std::string path = iconsFolder + "CatalogsIcons/" + sub + "_icon.png";
      if (files.count(path)) continue;  // a name of several catalogs: the first one's
      if (const std::string* icon = firstIcon([&](const Item& item) { return subOf(item) == sub; }))
        files[path] = *icon;
      else if (sub == kWardrobeSubcatalog)
        files[path] = files.at(iconsFolder + kModelFolder + "/" + kWardrobeName + "_icon.png");
      else if (sub == kKitchenSubcatalog)
        files[path] = files.at(iconsFolder + kModelFolder + "/" + kKitchenName + "_icon.png");
    }
    Json catalog{{"catalogs", Json::array({Json{{"name", kCatalogs[c].name},
                                                {"id", c + 1},
                                                {"factory", kCompanyName},
                                                {"subCatatlogs", subcatalogs}}})}};
    if (!elementCatalogs.empty()) catalog["elementsCatalog"] = elementCatalogs;
    files[std::string(kResourcesFolder) + "/CatalogsJson/" + kCatalogs[c].file] = Dump(catalog);
    mainCatalogs.push_back(Json{{"name", kCatalogs[c].name}, {"id", c + 1}, {"path", kCatalogs[c].file}, {"factory", kCompanyName}});
  }
  const Json sensorsCatalog = AddSmartHomeCatalog(files, kCatalogCount + 1, mainCatalogs, versions, sheet);
  // The program's own entries of the category strip and the catalog browser: the favourites and
  // the groups of objects.
  files[iconsFolder + "CatalogsIcons/Избранное_icon.png"] = StarIcon();
  files[iconsFolder + "CatalogsIcons/Группы_icon.png"] = MadeToOrderIcon({170, 190, 215}, 2, true, 1);
  const std::string priceFile = std::string("Prices/") + kPriceRouter + ".json";
  files[std::string(kResourcesFolder) + "/CatalogsJson/MainConfig.json"] =
      Dump(Json{{"companyName", kCompanyName},
                {"priceCatalog", {{"name", kCompanyName}, {"exelRouters", Json::array({Json{{"factory", {kCompanyName}}}})}}},
                {"currentCatalogs", {{"furnituresCatalogs", mainCatalogs}, {"sensorsCatalogs", Json::array({sensorsCatalog})}}},
                {"functionalityConfig", {{"serverRenderer", true},
                                                 {"serverPanorams", true},
                                                 {"smartHome", true},
                                                 {"exportSmartHomeData", true},
                                                 {"exportSmartHomeConfig", true},
                                                 {"solutionCompilation", true}}}});
  // The company's constructor configuration: none of its items is a module, so it sets no presets.
  files[std::string(kResourcesFolder) + "/CatalogsJson/ScalePreserverConfig.json"] = "{}\n";
  files["CatalogsJson/ServerConfig.json"] = Dump(Json{{"resourcesFolderAddress", kResourcesFolder}});
  files[std::string(kResourcesFolder) + "/Bundles/bundle_version_control.php"] = Dump(Json{{"files", versions}});
  const std::size_t rows = sheet.size() / 2;
  const Json zero{{"x", 0}, {"y", 0}};
  const std::string sheetText = Dump(Json{{"stringArray", sheet},
                                          {"highModulesArray", Json::array()},
                                          {"countertopArray", Json::array()},
                                          {"kitchenArray", Json::array()},
                                          {"stringArrayLength", {{"x", rows}, {"y", 2}}},
                                          {"countertopArrayLength", zero},
                                          {"kitchenArrayLength", zero},
                                          {"highModulesArrayLength", zero}});
  files[priceFile] = sheetText;
  files[std::string(kResourcesFolder) + "/" + priceFile] = sheetText;
  // The default catalog's estimate exporter serves every content catalog of the company.
  Json catalogNames = Json::array();
  for (const CatalogDef& def : kCatalogs) catalogNames.push_back(def.name);
  catalogNames.push_back(kSmartHomeCatalog);
  files["Configs/PriceCatalogs.json"] =
      Dump(Json{{"catalogs", Json::array({Json{{"name", kCompanyName},
                                               {"factoryName", catalogNames},
                                               {"exelExport", {{"object", "QuenvaleEstimateExport"},
                                                               {"type", "QuenvaleEstimateExport"}}},
                                               {"exelRouters", Json::array({Json{{"router", kPriceRouter},
                                                                                 {"type", "Quenvale3dPriceRouter"},
                                                                                 {"serverPath", priceFile}}})}}})}});
  std::string credits = "Демо-фабрика: модели мебели из пакета Debian sweethome3d-furniture.\n\n";
  for (const Library& lib : libraries)
    credits += "- " + lib.source.credit + (lib.license.empty() ? "" : "\n  Licence of the library: " + lib.license) + "\n";
  // Each piece: its name in the catalogs, its name and author in its library.
  credits += "\nМодели / Models:\n";
  for (const Placed& p : placed)
    credits += "- " + p.item.name + " — " + p.item.englishName +
               (p.item.creator.empty() ? "" : ", " + p.item.creator) + " (" +
               libraries[p.item.library].source.archive.filename().string() + ")\n";
  files["CREDITS.txt"] = credits;
  AddCompaniesRoot(files);
  files[kMarker] = std::string(kBuilderVersion) + "\n";

  // Written when changed; then whatever an earlier build left and this one did not make goes.
  fs::create_directories(out, ec);
  for (const auto& [relative, bytes] : files) {
    if (!StaysInside(relative)) {
      error = "the file " + relative + " would lie outside " + out.string();
      return false;
    }
    std::string writeError;
    if (WriteIfChanged(out / fs::path(relative), bytes, writeError)) ++report.written;
    if (!writeError.empty()) {
      error = writeError;
      return false;
    }
  }
  std::vector<fs::path> stale;
  for (fs::recursive_directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string relative = fs::relative(it->path(), out, ec).generic_string();
    if (!files.count(relative)) stale.push_back(it->path());
  }
  for (const fs::path& path : stale)
    if (fs::remove(path, ec)) ++report.removed;
  report.items = placed.size();
  for (const Placed& p : placed) report.models.emplace_back(libraries[p.item.library].source.archive, p.item.modelEntry);
  return true;
}

}  // namespace demo_factory

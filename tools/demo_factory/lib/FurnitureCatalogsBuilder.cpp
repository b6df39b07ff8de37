/*
 * Turns furniture libraries (zip archives with properties files) into the pack's model bundles,
 * textures, icons and catalog JSON. BuildFurnitureCatalogs reads the libraries into items, drops
 * the unusable ones, takes the rest in turn from each catalog, and either reuses an earlier
 * build's output or converts the model anew; the catalog records are then made from the placed
 * items. Results go into the `files` map, keyed by path, while `out` is only read, for reuse. A
 * library that cannot be read ends the build; a bad item is logged, counted and passed over.
 */
#include "tools/demo_factory/lib/FurnitureCatalogsBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "tools/demo_factory/lib/ColourKitModules.h"
#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/ModelReader.h"
#include "tools/demo_factory/lib/PackCornice.h"
#include "tools/demo_factory/lib/PackExtendingTable.h"
#include "tools/demo_factory/lib/PackFinishes.h"
#include "tools/demo_factory/lib/PackPictures.h"
#include "tools/demo_factory/lib/Properties.h"
#include "tools/demo_factory/lib/WardrobeSlidingSystems.h"

namespace demo_factory {

namespace {

// An absent key and an empty value look the same to the callers, which treat both as "not given".
std::string Get(const std::map<std::string, std::string>& p, const std::string& key) {
  const auto it = p.find(key);
  return it == p.end() ? std::string() : it->second;
}

// The whole text must be one finite number: "12.5" reads, while "12cm" stops after two characters
// and gives nothing, as do "inf" and "nan". std::stod throws on text that is no number or is out
// of range, hence the catch.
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

// A picture's file name in the pack: ASCII letters, digits, '-', '_' and one extension.
std::string PictureName(const std::string& entry) {
  // The stem keeps its case and the extension is lowered: "wood grain.JPG" becomes
  // "wood_grain.jpg". Different entries can end up with one name, which Convert has to tell apart.
  const std::string base = BaseName(entry);
  const auto dot = base.rfind('.');
  std::string stem = base.substr(0, dot), ext = dot == std::string::npos ? "" : base.substr(dot + 1);
  std::string out;
  for (const unsigned char c : stem) out += std::isalnum(c) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return (out.empty() ? "picture" : out) + "." + ext;
}

// Looks at the leading signature bytes alone, the eight of PNG or the first two of JPEG; the
// file's extension plays no part and the picture is not decoded.
bool IsPicture(const std::string& bytes) {
  return (bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) ||
         (bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8);
}

// A "#RRGGBB" colour as a light's tint, its brightest channel at full; white when it does not read
// or is black.
std::array<float, 3> LightTint(const std::string& text) {
  std::array<float, 3> white{1, 1, 1};
  if (text.size() != 7 || text[0] != '#' ||
      !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
    return white;
  // The check above leaves exactly six hex digits, so stoul cannot throw here. "#804000" gives
  // 128, 64, 0 and, divided by the brightest, the tint 1, 0.5, 0.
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
  // An unreadable word stays in the list as an empty value instead of being dropped, so that index
  // i means the same source in all three lists and in the colours.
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
  // The limit counts places in the lists, so a source left out still uses one up. The position and
  // the tint are pushed together: StampOf and Convert read both lists by one index. A source
  // beyond the end of the colour list is white.
  for (std::size_t i = 0; i < xs.size() && i < kMaxLightSources; ++i) {
    if (!xs[i] || !ys[i] || !zs[i]) continue;
    item.lightSources.push_back({*xs[i], *ys[i], *zs[i]});
    item.lightColors.push_back(LightTint(i < colors.size() ? colors[i] : std::string()));
  }
}

// Every source entry of a model's folder and its icon, with the item's record: the stamp.
std::string StampOf(const Library& lib, const Item& item) {
  std::ostringstream s;
  // The stamp has to be a single line, since the build compares it with the first line of the
  // stored file. A change in the conversion code shows in none of the other parts, so only a new
  // kBuilderVersion makes unchanged items convert again.
  s << kBuilderVersion << "|" << item.modelEntry << "|" << item.width << "|" << item.depth << "|" << item.height;
  if (item.rotation)
    for (float r : *item.rotation) s << "|" << r;
  for (std::size_t i = 0; i < item.lightSources.size(); ++i)
    s << "|light " << item.lightSources[i][0] << " " << item.lightSources[i][1] << " " << item.lightSources[i][2] << " "
      << item.lightColors[i][0] << " " << item.lightColors[i][1] << " " << item.lightColors[i][2];
  const std::string folder = Folder(item.modelEntry) + "/";
  // The checksum and size from the archive's directory stand for the contents, so a changed
  // material or texture beside the model is noticed without unpacking anything.
  for (const auto& [name, e] : lib.zip.Entries())
    if (name.rfind(folder, 0) == 0 || name == item.icon) s << "|" << name << ":" << e.crc << ":" << e.size;
  return s.str();
}

// What a conversion yields and what a reused build is read back into, so the code that places an
// item does not care which of the two it was.
struct Converted {
  std::string bundle;
  std::vector<std::pair<std::string, std::string>> pictures;  // file name, bytes
};


// The item's bundle and pictures; none with `why` set.
std::optional<Converted> Convert(const Library& lib, const Item& item, std::string& why) {
  // Works in order: read the model, gather its pictures under unique names, fit the model to the
  // catalog's size, place the lights in the fitted model's coordinates, then export. One missing
  // or unknown picture refuses the whole item.
  std::string error;
  std::optional<Model> model = ReadObjModel(lib.zip, item.modelEntry, error);
  if (!model) {
    why = "the model cannot be read (" + error + ")";
    return std::nullopt;
  }
  Converted out;
  // pictureOf goes from material index to file name, and a material without a texture has no
  // entry. nameOfEntry lets materials that share a texture share one file; `taken` holds the names
  // already given out.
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
    // Pictures of the same name from different folders are told apart by a number in front: the
    // second "wood.jpg" becomes "2-wood.jpg", the third "3-wood.jpg".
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
  // The size is ordered width, height, depth, unlike the item's own width, depth, height.
  // Multiplying centimetres by 10 rounds to whole millimetres: 80.04 cm gives 800 and so 0.8 m.
  // The catalog record rounds the same way, so the card and the model agree.
  FitToSize(*model, size, item.rotation ? &*item.rotation : nullptr);
  // The light sources where the fitted model has them: centred on x and z, bottom at 0, metres.
  std::vector<ModelLight> lights;
  // The library measures a source from the piece's corner with z upwards, the model from its
  // centre with y upwards, so the last two axes change places. In a lamp 40 cm wide and deep, a
  // source at (20, 20, 150) moves to (0, 1.5, 0).
  for (std::size_t i = 0; i < item.lightSources.size(); ++i) {
    const std::array<double, 3>& at = item.lightSources[i];
    lights.push_back({{static_cast<float>((at[0] - item.width / 2) / 100), static_cast<float>(at[2] / 100),
                       static_cast<float>((at[1] - item.depth / 2) / 100)},
                      item.lightColors[i]});
  }
  // A corner piece (an L-shaped sofa) is made for either hand: its model mirrors itself.
  GlbExtras extras;
  if (IsMirroredByItsModel(item.englishName)) extras.components.emplace_back("DuduverudIzeriv.FlipTool", "{}");
  out.bundle = ToGlb(*model, item.model, std::string(kModelFolder) + "/" + item.model, pictureOf, lights, extras);
  return out;
}

// Appends the archive's items to `items` and keeps the open archive in `lib`, since models and
// icons are read from it later. False, with `error` set, when the archive or its main properties
// file cannot be read.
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
  // The Russian texts are optional: without them `r` is empty, names fall back to the English ones
  // and no item has a tag of its own.
  const std::optional<std::string> ru = lib.zip.Read("PluginFurnitureCatalog_ru.properties", readError);
  const std::map<std::string, std::string> p = ParseProperties(*en);
  const std::map<std::string, std::string> r = ru ? ParseProperties(*ru) : std::map<std::string, std::string>{};
  lib.license = Get(p, "license");
  // Entries are numbered from 1 without gaps, and the first missing id#n ends the library.
  for (int n = 1; p.count("id#" + std::to_string(n)); ++n) {
    const std::string k = "#" + std::to_string(n);
    Item item;
    item.library = libraryIndex;
    item.index = n;
    // Entries passed over below still use up their number, so an id does not depend on which
    // categories are taken. The bases must lie further apart than a library has entries: with 1000
    // and 2000, entry 1001 of the first would get 2001, the id of entry 1 of the second.
    item.id = source.idBase + n;
    const std::string category = Get(p, "category" + k);
    item.catalog = CatalogOf(category);
    // A category that belongs to no catalog is dropped without a log line and is not counted as
    // skipped.
    if (item.catalog < 0) continue;
    // An empty category list takes everything; otherwise the English category must match one of
    // the list exactly.
    if (!source.categories.empty() &&
        std::find(source.categories.begin(), source.categories.end(), category) == source.categories.end())
      continue;
    item.englishName = Get(p, "name" + k);
    item.name = Get(r, "name" + k);
    if (item.name.empty()) item.name = item.englishName;
    item.creator = Get(p, "creator" + k);
    item.icon = NormalizeEntry(Get(p, "icon" + k));
    item.modelEntry = NormalizeEntry(Get(p, "model" + k));
    // Named after the folder the model lies in, or after the file when it lies in none; the
    // library's prefix goes in front. Two items may still get one name, and the build then takes
    // the first.
    item.model = source.prefix + "-" + Slug(Folder(item.modelEntry).empty() ? BaseName(item.modelEntry)
                                                                             : BaseName(Folder(item.modelEntry)));
    item.doorOrWindow = Get(p, "doorOrWindow" + k) == "true";
    // A side that does not read becomes 0, which the size check in BuildFurnitureCatalogs turns
    // away with a log line.
    item.width = Number(Get(p, "width" + k)).value_or(0);
    item.depth = Number(Get(p, "depth" + k)).value_or(0);
    item.height = Number(Get(p, "height" + k)).value_or(0);
    item.elevation = Number(Get(p, "elevation" + k)).value_or(0);
    // The rotation needs nine numbers. Once one fails to read, ok stays false and the item goes
    // without a rotation, as a partly filled matrix would distort the model.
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
      // Trims the spaces around a tag and drops a tag of spaces alone, for which find_first_not_of
      // finds nothing.
      const auto a = part.find_first_not_of(' '), b = part.find_last_not_of(' ');
      if (a != std::string::npos) split.push_back(part.substr(a, b - a + 1));
    }
    // The first tag is the library's, the second the item's own and any later ones are ignored.
    // With fewer than two tags the subcatalog stays empty, and the item is listed under "Разное".
    if (split.size() > 1) item.subcatalog = split[1];
    items.push_back(std::move(item));
  }
  return true;
}

}  // namespace

// Looks for the kinds anywhere in the lowered English name, so the answer does not change with the
// translation. The kinds must be written in lower case to match at all. Doors and windows are
// ruled out first, whatever they are called.
bool IsMadeToSize(const std::string& englishName, bool doorOrWindow) {
  if (doorOrWindow) return false;
  std::string lower = englishName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(std::begin(kMadeToSizeKinds), std::end(kMadeToSizeKinds),
                     [&](const char* kind) { return lower.find(kind) != std::string::npos; });
}

// Both halves are needed: "Corner sofa" and "L-shaped sofa" pass, a corner table or a plain sofa
// does not. Convert uses the answer to add the flip component to the bundle.
bool IsMirroredByItsModel(const std::string& englishName) {
  std::string lower = englishName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool corner = lower.find("l-shaped") != std::string::npos || lower.find("corner") != std::string::npos;
  return corner && lower.find("sofa") != std::string::npos;
}

std::string DescriptionOf(const std::string& name, const std::string& catalog, double widthCm, double depthCm,
                          double heightCm) {
  // Whole centimetres, halves rounded away from zero: 79.5 is shown as 80. The text is for
  // reading; the record's size keeps the millimetres.
  auto cm = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
  return name + " из раздела «" + catalog + "», " + cm(widthCm) + " × " + cm(depthCm) + " × " + cm(heightCm) + " см";
}

// Derived from the id alone, so the card and the price sheet get the same figure wherever they ask
// for it, and so does the next build. The wardrobe has a fixed price instead.
int PriceOf(int itemId) {
  if (itemId == kWardrobeId) return kWardrobeCardPrice;
  // 1 500 … 99 990 roubles in steps of 10.
  const std::uint32_t h = Fnv1a("demo-factory-price:" + std::to_string(itemId));
  // The remainder runs from 0 to 9849, and the largest gives 1500 + 98490 = 99990.
  return 1500 + static_cast<int>(h % 9850u) * 10;
}

// The empty category list of the first library takes all its categories; the second gives its
// doors and windows only. Separate id bases and prefixes keep the ids and the model names of the
// two apart.
std::vector<LibrarySource> DefaultLibraries(const fs::path& folder) {
  return {
      {folder / "BlendSwap-CC-0.sh3f", {}, 1000, "bs",
       "Blend Swap CC-0 models (blendswap.com authors, converted by Emmanuel Puybaret / eTeks), public domain (CC0)"},
      {folder / "KatorLegaz.sh3f", {"Doors and windows"}, 2000, "kl",
       "Doors and windows (C) 2003-2008 Andrew Kator & Jennifer Legaz, Creative Commons Attribution 3.0 United States "
       "licence (https://creativecommons.org/licenses/by/3.0/us/)"},
  };
}

bool BuildFurnitureCatalogs(const BuildOptions& options, const fs::path& out, std::map<std::string, std::string>& files,
                            FurnitureCatalogs& catalogs, BuildReport& report, std::string& error, std::ostream& log) {
  std::vector<Library>& libraries = catalogs.libraries;
  std::vector<Placed>& placed = catalogs.placed;
  Json& mainCatalogs = catalogs.mainCatalogs;
  Json& sheet = catalogs.sheet;
  Json& versions = catalogs.versions;
  // Sized before reading, so that each item's library index, given by its source's place in the
  // options, already has a slot.
  libraries.resize(options.libraries.size());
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
    // Written as !(s > 0.1) so that a side that is no number fails as well. A side of exactly
    // kMaxSideCm still passes.
    if (std::any_of(std::begin(sides), std::end(sides), [](double s) { return !(s > 0.1) || s > kMaxSideCm; })) {
      log << label << "its size " << item.width << " x " << item.depth << " x " << item.height << " cm is zero or absurd\n";
      ++report.skipped;
      continue;
    }
    // Only asks whether the entry exists. Its bytes are read after the conversion, where a damaged
    // icon can still refuse the item.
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
  // The lists below hold pointers into `usable`, which therefore must not grow or be reordered
  // from here on.
  for (const Item& item : usable) byCatalog[item.catalog].push_back(&item);
  std::vector<const Item*> order;
  // With items A1 A2, B1 and C1 C2 in three catalogs the order is A1 B1 C1 A2 C2, so a small
  // subset still reaches many catalogs. The loop ends with the first round that finds no list long
  // enough.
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

  std::set<std::string> models;
  for (const Item* candidate : order) {
    // Counts the items placed, not those tried: when one is refused, the next in order takes its
    // place, so a subset falls short only if the candidates run out.
    if (placed.size() >= wanted) break;
    const Item& item = *candidate;
    const Library& lib = libraries[item.library];
    const std::string label = "skipped " + lib.source.archive.filename().string() + " #" + std::to_string(item.index) +
                              " " + item.englishName + " (" + item.model + "): ";
    // The model name is the key of the bundle, the texture folder, the stamp and the temporary
    // icon, so a second item of that name would overwrite the first one's files. The name counts
    // as taken as soon as an item is tried.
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
    // A stamp file holds the stamp on its first line and then one picture name per line. Reuse
    // needs an equal stamp, the bundle and each listed picture; if anything is absent the item is
    // converted from the start.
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
    // Written for reused items too, in the same layout the reading above expects, so that the next
    // build finds a full stamp.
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
      // The pictures and the stamp were already added, so they are taken back; otherwise the pack
      // would hold textures of a piece it does not list. The bundle and the icon are not in
      // `files` yet.
      for (const auto& [name, bytes] : converted->pictures) files.erase(texturesDir + "/" + name);
      files.erase(".build/" + item.model + ".stamp");
      continue;
    }
    // The size and hash are taken before the bundle is moved away on the next line. The last value
    // keeps the library's own name, for the description, as item.name may get a number below.
    Placed p{item, static_cast<std::int64_t>(converted->bundle.size()), Fnv1a(converted->bundle), item.name};
    files[bundlePath] = std::move(converted->bundle);
    files["icon:" + item.model] = std::move(*icon);  // named once the item's name is final
    placed.push_back(std::move(p));
  }

  // Unique item names: a later item of a name already taken gets " 2", " 3", …
  std::map<std::string, int> seen;
  // The first item keeps its name: three pieces called "Стул" become "Стул", "Стул 2" and "Стул
  // 3". This comes before the icons are filed, because the icon's path is built from the name.
  for (Placed& p : placed) {
    const int n = ++seen[p.item.name];
    if (n > 1) p.item.name += " " + std::to_string(n);
  }
  for (Placed& p : placed) {
    // Each placed item left one "icon:" entry, and model names do not repeat, so the search
    // succeeds. Adding to a std::map leaves `it` valid, which lets the bytes be moved out before
    // the temporary entry is erased.
    const auto it = files.find("icon:" + p.item.model);
    // Beside the textures: the program asks the textures folder for an item's icon.
    files[std::string(kResourcesFolder) + "/Textures/Icons/" + kModelFolder + "/" + p.item.name + "_icon.png"] =
        std::move(it->second);
    files.erase(it);
  }

  // The catalogs: one file per catalog, its subcatalogs in order of first appearance.
  const std::string iconsFolder = std::string(kResourcesFolder) + "/Textures/Icons/";
  for (int c = 0; c < kCatalogCount; ++c) {
    std::vector<const Placed*> inCatalog;
    for (const Placed& p : placed)
      if (p.item.catalog == c) inCatalog.push_back(&p);
    // A catalog without library items gets no file at all, so the made-to-order pieces below also
    // depend on at least one item being placed here. The other catalogs keep their ids, which
    // follow from c.
    if (inCatalog.empty()) continue;
    std::map<std::string, int> tagCount;
    for (const Placed* p : inCatalog) ++tagCount[p->item.subcatalog];
    // Doors and windows are divided by name, "indow" matching both "Window" and "window".
    // Elsewhere a tag needs at least two items in this catalog; a tag used once would make a
    // subcatalog of one piece, so that piece goes to "Разное".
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
        // Follows the same name test as subOf, so type 4 is what stands under "Окна" and type 3
        // what stands under "Двери".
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
        // The sheet is a flat list in which a name is followed by its price as text, so the two
        // must be pushed together and in this order.
        sheet.push_back(item.name);
        sheet.push_back(std::to_string(PriceOf(item.id)));
        // The time comes from the bundle's hash instead of the clock: an unchanged bundle keeps
        // its entry from build to build, and a changed one almost surely gets another value. It
        // lies between 1600000000 and 1699999999.
        versions.push_back(Json{{"name", item.model + kPlatformSuffix},
                                {"variants",
                                 Json::array({Json{{"dir", std::string("/") + kModelFolder},
                                                   {"time", 1600000000 + static_cast<std::int64_t>(p->bundleHash % 100000000u)},
                                                   {"size", p->bundleSize}}})}});
      }
      // The catalog's number gives the hundreds and the subcatalog's place the rest: the second
      // subcatalog of the third catalog has id 302.
      subcatalogs.push_back(Json{{"name", subs[s]}, {"id", (c + 1) * 100 + static_cast<int>(s) + 1}, {"furnitures", furnitures}});
    }
    // Only the kitchen fills this; for the other catalogs the key is left out of the file.
    Json elementCatalogs = Json::array();
    // The made-to-order pieces: with no model of their own in the libraries, their icons drawn here.
    auto madeToOrder = [&](const char* subName, Json record, const std::string& icon) {
      // Name and id are copied out first, as the record is moved into its subcatalog at the end.
      const std::string name = record["name"];
      const int id = record["id"];
      files[iconsFolder + kModelFolder + "/" + name + "_icon.png"] = icon;
      sheet.push_back(name);
      sheet.push_back(std::to_string(PriceOf(id)));
      // Each call opens a subcatalog of its own and numbers it after those already there, so the
      // order of the calls decides the ids: after three library subcatalogs the next one ends in
      // 4.
      const int subId = (c + 1) * 100 + static_cast<int>(subcatalogs.size()) + 1;
      subcatalogs.push_back(Json{{"name", subName}, {"id", subId}, {"furnitures", Json::array({std::move(record)})}});
      // Adds the name to the list the category icons are made from.
      subs.push_back(subName);
    };
    // A generated model of `size` (metres: width, height, depth) as a bundle under `folder`.
    // A generated model as a bundle under `folder`.
    auto addBundle = [&](const std::string& model, const std::string& folder, const Model& shape) {
      // No picture map is passed, since these shapes are coloured without textures. The version
      // entry has the same form as a library model's, with the time again taken from the bundle's
      // hash.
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
    // The extending table, whose leaf the side panel's slider sets, last of the living room's
    // «Разное» (the libraries' pieces of no shared kind; a catalog without them lists no table).
    if (c == CatalogOf("Living room")) {
      const auto misc =
          std::find_if(subcatalogs.begin(), subcatalogs.end(), [](const Json& sub) { return sub["name"] == "Разное"; });
      if (misc != subcatalogs.end())
        (*misc)["furnitures"].push_back(AddExtendingTableCard(files, versions, sheet, kCatalogs[c].name));
    }
    // The records of these two pieces name no model, so they bring no bundle, only a drawn icon.
    // Both offer the same sliding systems and start with the same one.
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
                       {"texturesCatalogName", kWardrobeBoardsCatalog},
                       {"estimate", true},
                       {"slidingSystem", WardrobeSlidingSystems()},
                       {"currentSlydingSystemName", kWardrobeSlidingSystem},
                       {"iconFolder", kModelFolder}},
                  MadeToOrderIcon({200, 170, 130}, 2, false, 1.6 / 2.4));
      // Stands on the floor by itself (or in an opening); its doors are edited in the side panel.
      madeToOrder(kSlidingDoorsSubcatalog,
                  Json{{"name", kSlidingDoorsName},
                       {"id", kSlidingDoorsId},
                       {"vendorCode", "DF-" + std::to_string(kSlidingDoorsId)},
                       {"description", "Раздвижные двери: число дверей, система и секции настраиваются"},
                       {"factory", kCompanyName},
                       {"size", {{"width", 3.0}, {"height", 2.0}, {"length", 0.1}}},
                       {"price", PriceOf(kSlidingDoorsId)},
                       {"currency", "руб."},
                       {"type", 12},
                       {"estimate", true},
                       {"slidingSystem", WardrobeSlidingSystems()},
                       {"currentSlydingSystemName", kWardrobeSlidingSystem},
                       {"iconFolder", kModelFolder}},
                  MadeToOrderIcon({170, 190, 200}, 3, false, 3.0 / 2.0));
    }
    if (c == CatalogOf("Kitchen")) {
      // A kitchen set: edited in the kitchen mode, which places its modules.
      const std::string setModel = "df-kitchen-set";
      const std::string modulesFolder = std::string(kModelFolder) + "/" + kKitchenModulesFolder;
      float setWidth = 0;
      Json modules = Json::array();
      // Each module gets a bundle, an icon, a price row and a record, while setWidth adds up the
      // widths, so the set is as wide as its modules side by side.
      for (const KitchenModule& m : kKitchenModules) {
        const float width = static_cast<float>(m.widthCm) / 100;
        setWidth += width;
        const std::string model = "df-kitchen-module-" + std::to_string(m.id);
        // The icon's count is the number of drawers or, without drawers, one for each full 40 cm
        // of width and at least one: a module 80 cm wide gets 2, one 30 cm wide gets 1.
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
      // A set finds its modules by the name of the elements catalog, so the names here must be the
      // ones given in the sets' "elementsCatalog". The second catalog is made from the finished
      // module list and has to come after the loop.
      elementCatalogs.push_back(Json{{"name", kKitchenModulesCatalog}, {"id", 1}, {"furnitureElements", modules}});
      elementCatalogs.push_back(
          Json{{"name", kColourKitModulesCatalog}, {"id", 2}, {"furnitureElements", ColourKitModules(modules)}});
      // The cornice card is put into subcatalogs.back(), so no other subcatalog may be opened
      // between this call and that line.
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
      // The cornice along the top of a set's fronts, after the set.
      subcatalogs.back()["furnitures"].push_back(AddCorniceCard(files, versions, sheet, kCatalogs[c].name));
      // Shares the plinth model and the measures of the first set. It differs in its elements
      // catalog and in letting the user choose materials.
      madeToOrder(kColourKitSubcatalog,
                  Json{{"name", kColourKitName},
                       {"id", kColourKitId},
                       {"vendorCode", "DF-" + std::to_string(kColourKitId)},
                       {"description", "Кухонный гарнитур из модулей, цвета которого выбираются в настройках материалов"},
                       {"factory", kCompanyName},
                       {"size", {{"width", std::round(setWidth * 1000) / 1000}, {"height", 0.85}, {"length", 0.6}}},
                       {"price", PriceOf(kColourKitId)},
                       {"currency", "руб."},
                       {"type", 9},
                       {"enableCustomMaterials", true},
                       {"elementsCatalog", Json::array({kColourKitModulesCatalog})},
                       {"modelPath", kModelFolder},
                       {"linkModelName", setModel},
                       {"iconFolder", kModelFolder}},
                  MadeToOrderIcon({205, 170, 120}, 3, false, setWidth / 0.85f));
    }
    // The category icons: each catalog and subcatalog shows the icon of its first item.
    auto firstIcon = [&](const std::function<bool(const Item&)>& in) -> const std::string* {
      // Takes the items in placing order. The pointer leads into `files` and stays good while
      // category icons are added, because a std::map does not move its entries. Null means that no
      // library item fits.
      for (const Placed* p : inCatalog)
        if (in(p->item)) return &files.at(iconsFolder + kModelFolder + "/" + p->item.name + "_icon.png");
      return nullptr;
    };
    if (const std::string* icon = firstIcon([](const Item&) { return true; }))
      files[iconsFolder + "CatalogsIcons/" + kCatalogs[c].name + "_icon.png"] = *icon;
    for (const std::string& sub : subs) {
      const std::string path = iconsFolder + "CatalogsIcons/" + sub + "_icon.png";
      if (files.count(path)) continue;  // a name of several catalogs: the first one's
      // The made-to-order subcatalogs hold no placed item, so they borrow the drawn icon of their
      // own piece. A new madeToOrder subcatalog needs a branch here too, or it gets no category
      // icon.
      if (const std::string* icon = firstIcon([&](const Item& item) { return subOf(item) == sub; }))
        files[path] = *icon;
      else if (sub == kWardrobeSubcatalog)
        files[path] = files.at(iconsFolder + kModelFolder + "/" + kWardrobeName + "_icon.png");
      else if (sub == kSlidingDoorsSubcatalog)
        files[path] = files.at(iconsFolder + kModelFolder + "/" + kSlidingDoorsName + "_icon.png");
      else if (sub == kKitchenSubcatalog)
        files[path] = files.at(iconsFolder + kModelFolder + "/" + kKitchenName + "_icon.png");
      else if (sub == kColourKitSubcatalog)
        files[path] = files.at(iconsFolder + kModelFolder + "/" + kColourKitName + "_icon.png");
    }
    Json catalog{{"catalogs", Json::array({Json{{"name", kCatalogs[c].name},
                                                {"id", c + 1},
                                                {"factory", kCompanyName},
                                                {"subCatatlogs", subcatalogs}}})}};
    if (!elementCatalogs.empty()) catalog["elementsCatalog"] = elementCatalogs;
    files[std::string(kResourcesFolder) + "/CatalogsJson/" + kCatalogs[c].file] = Dump(catalog);
    // The main list refers to the file just written and repeats its name and id, so both must come
    // from the same c.
    mainCatalogs.push_back(Json{{"name", kCatalogs[c].name}, {"id", c + 1}, {"path", kCatalogs[c].file}, {"factory", kCompanyName}});
  }
  return true;
}

}  // namespace demo_factory

#include "tools/demo_factory/lib/PackBuilder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/ModelReader.h"
#include "tools/demo_factory/lib/Properties.h"
#include "tools/demo_factory/lib/ZipArchive.h"

namespace demo_factory {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Raised whenever the output of an unchanged source would change: old stamps stop matching.
constexpr const char* kBuilderVersion = "demo-factory 3";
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
  bool doorOrWindow = false;
  std::optional<std::array<float, 9>> rotation;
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

// Every source entry of a model's folder and its icon, with the item's record: the stamp.
std::string StampOf(const Library& lib, const Item& item) {
  std::ostringstream s;
  s << kBuilderVersion << "|" << item.modelEntry << "|" << item.width << "|" << item.depth << "|" << item.height;
  if (item.rotation)
    for (float r : *item.rotation) s << "|" << r;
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
  out.bundle = ToGlb(*model, item.model, std::string(kModelFolder) + "/" + item.model, pictureOf);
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
    if (const std::string rot = Get(p, "modelRotation" + k); !rot.empty()) {
      std::istringstream in(rot);
      std::array<float, 9> m{};
      bool ok = true;
      for (float& v : m) ok = ok && static_cast<bool>(in >> v);
      if (ok) item.rotation = m;
    }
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
    Placed p{item, static_cast<std::int64_t>(converted->bundle.size()), Fnv1a(converted->bundle)};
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
        const Library& lib = libraries[item.library];
        const int type = item.catalog == CatalogOf("Doors and windows")
                             ? (item.englishName.find("indow") != std::string::npos ? 4 : 3)
                             : 0;
        std::string description = item.englishName;
        if (!item.creator.empty()) description += " — " + item.creator;
        description += " (" + lib.source.archive.stem().string() + ")";
        furnitures.push_back(Json{{"name", item.name},
                                  {"id", item.id},
                                  {"vendorCode", "DF-" + std::to_string(item.id)},
                                  {"description", description},
                                  {"factory", kCompanyName},
                                  // Metres, to the millimetre: the libraries give centimetres.
                                  {"size",
                                   {{"width", std::round(item.width * 10) / 1000},
                                    {"height", std::round(item.height * 10) / 1000},
                                    {"length", std::round(item.depth * 10) / 1000}}},
                                  {"price", PriceOf(item.id)},
                                  {"currency", "руб."},
                                  {"type", type},
                                  {"modelPath", kModelFolder},
                                  {"linkModelName", item.model},
                                  {"iconFolder", kModelFolder}});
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
    const Json catalog{{"catalogs", Json::array({Json{{"name", kCatalogs[c].name},
                                                      {"id", c + 1},
                                                      {"factory", kCompanyName},
                                                      {"subCatatlogs", subcatalogs}}})}};
    files[std::string(kResourcesFolder) + "/CatalogsJson/" + kCatalogs[c].file] = Dump(catalog);
    mainCatalogs.push_back(Json{{"name", kCatalogs[c].name}, {"id", c + 1}, {"path", kCatalogs[c].file}, {"factory", kCompanyName}});
  }
  const std::string priceFile = std::string("Prices/") + kPriceRouter + ".json";
  files[std::string(kResourcesFolder) + "/CatalogsJson/MainConfig.json"] =
      Dump(Json{{"companyName", kCompanyName},
                {"priceCatalog", {{"name", kCompanyName}, {"exelRouters", Json::array({Json{{"factory", {kCompanyName}}}})}}},
                {"currentCatalogs", {{"furnituresCatalogs", mainCatalogs}}}});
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
  files["Configs/PriceCatalogs.json"] =
      Dump(Json{{"catalogs", Json::array({Json{{"name", kCompanyName},
                                               {"factoryName", catalogNames},
                                               {"exelExport", {{"object", "QuenvaleEstimateExport"},
                                                               {"type", "QuenvaleEstimateExport"}}},
                                               {"exelRouters", Json::array({Json{{"router", kPriceRouter},
                                                                                 {"type", "Quenvale3dPriceRouter"},
                                                                                 {"serverPath", priceFile}}})}}})}});
  std::string credits = "Демо-фабрика: furniture models of the Debian package sweethome3d-furniture.\n\n";
  for (const Library& lib : libraries)
    credits += "- " + lib.source.credit + (lib.license.empty() ? "" : "\n  Licence of the library: " + lib.license) + "\n";
  files["CREDITS.txt"] = credits;
  files[kMarker] = std::string(kBuilderVersion) + "\n";

  // Written when changed; then whatever an earlier build left and this one did not make goes.
  fs::create_directories(out, ec);
  for (const auto& [relative, bytes] : files) {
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

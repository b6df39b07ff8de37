// The demo factory's content builder on small libraries made here: the items it takes and the ones
// it skips with one line each, the files read back by the program's own readers, the same bytes on
// every build, and a second build that reuses what did not change.

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/FurnitureElement.h"
#include "content/MainConfig.h"
#include "content/ServerFiles.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/TexturesDependencies.h"
#include "furniture/TexturesDependenciesReader.h"
#include "prices/ExelManager.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/factories/gravo/GravoExport.h"
#include "prices/factories/gravo/GravoRouter.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/ColourKitModules.h"
#include "tools/demo_factory/lib/ModelReader.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackCornice.h"
#include "tools/demo_factory/lib/Properties.h"
#include "tools/demo_factory/lib/WardrobeSlidingSystems.h"
#include "tools/demo_factory/lib/ZipArchive.h"

namespace {

namespace fs = std::filesystem;
using namespace demo_factory;

// Writes the low byte first by shifting, so the result doesn't depend on the machine's byte order:
// 0x0102 becomes 02 01.
void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
// The low half goes first, which keeps the whole value little-endian: 0x04034b50 becomes 50 4b 03
// 04.
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A zip archive of stored entries.
std::string Zip(const std::map<std::string, std::string>& entries) {
  // The two strings grow side by side: `out` takes each entry's header and data, `directory` takes
  // its record. The directory has to follow the last entry, so it is appended after the loop.
  std::string out, directory;
  std::uint16_t count = 0;
  // The map is walked in name order, so the same entries give the same archive bytes whatever
  // order they were added in.
  for (const auto& [name, data] : entries) {
    // The checksum of the plain data goes into both the entry's header and its directory record.
    // Reading an entry whose data no longer matches it must fail.
    const std::uint32_t crc = libdeflate_crc32(0, data.data(), data.size());
    // Taken before the header is written, because the directory record must point at the start of
    // the entry's header, not at its data. The first entry has offset 0.
    const auto offset = static_cast<std::uint32_t>(out.size());
    Put32(out, 0x04034b50);
    Put16(out, 20), Put16(out, 0), Put16(out, 0), Put16(out, 0), Put16(out, 0);
    // The size stands twice, as packed and as unpacked size; they are equal because the data is
    // stored without compression.
    Put32(out, crc), Put32(out, static_cast<std::uint32_t>(data.size())), Put32(out, static_cast<std::uint32_t>(data.size()));
    Put16(out, static_cast<std::uint16_t>(name.size())), Put16(out, 0);
    // The name follows the 30-byte header directly and the data follows the name, since the extra
    // field's length was written as 0.
    out += name + data;
    Put32(directory, 0x02014b50);
    Put16(directory, 20), Put16(directory, 20), Put16(directory, 0), Put16(directory, 0), Put16(directory, 0),
        Put16(directory, 0);
    Put32(directory, crc), Put32(directory, static_cast<std::uint32_t>(data.size())),
        Put32(directory, static_cast<std::uint32_t>(data.size()));
    Put16(directory, static_cast<std::uint16_t>(name.size())), Put16(directory, 0), Put16(directory, 0), Put16(directory, 0),
        Put16(directory, 0);
    // The entry's offset closes the fixed 46 bytes of the record; the name comes right after it.
    Put32(directory, 0), Put32(directory, offset);
    directory += name;
    ++count;
  }
  // Must be read before the directory is appended, while the length of `out` is still the position
  // where the directory starts.
  const auto dirOffset = static_cast<std::uint32_t>(out.size());
  out += directory;
  Put32(out, 0x06054b50);
  // The entry count is written twice, for this disk and for the whole archive, which are the same
  // in a single-part zip.
  Put16(out, 0), Put16(out, 0), Put16(out, count), Put16(out, count);
  // Size and position of the directory let a reader find it from the end of the file. The zero
  // after them says that no archive comment follows, so this closing record is 22 bytes long.
  Put32(out, static_cast<std::uint32_t>(directory.size())), Put32(out, dirOffset);
  Put16(out, 0);
  return out;
}

// A cube of 2 × 1 × 4 units with texture coordinates, its material named by `mtl`.
std::string CubeObj(const std::string& mtl) {
  // The box runs from -1 to 1 on x, 0 to 1 on y and -2 to 2 on z, as six four-cornered faces. Its
  // material is called `wood`, which the default material text of Library::Add defines; a library
  // passing other material text with this cube has to define that name too.
  return "mtllib " + mtl +
         "\nv -1 0 -2\nv 1 0 -2\nv 1 1 -2\nv -1 1 -2\nv -1 0 2\nv 1 0 2\nv 1 1 2\nv -1 1 2\n"
         "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nusemtl wood\n"
         "f 1/1 2/2 3/3 4/4\nf 5/1 8/4 7/3 6/2\nf 1/1 5/2 6/3 2/4\nf 4/1 3/2 7/3 8/4\nf 1/1 4/2 8/3 5/4\nf 2/1 6/2 7/3 3/4\n";
}

// Eight signature bytes followed by plain text. This is enough where a picture is copied and
// compared byte by byte, but it doesn't decode; tests that need real pixels look at icons the
// builder draws.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "picture bytes";

// Sizes are centimetres kept as text, just as they go into the properties file, so a test can
// write a faulty value. The order of the members matters to the brace lists: {"Flat", "Bathroom",
// "flat", "0"} sets the width to 0. The folder also names the item's id, model, material and icon
// files.
struct Record {
  std::string name, category, folder, width = "80", depth = "40", height = "60";
  std::string ruName = "\\u041a\\u0440\\u043e\\u0432\\u0430\\u0442\\u044c";  // «Кровать», as written in the file
};

// A library of items; each item's files are made unless the test leaves them out.
struct Library {
  // The position in this list gives the item its number in the properties, counted from 1, and
  // from it the id in the catalog. Inserting a record in the middle therefore shifts the ids of
  // those after it.
  std::vector<Record> records;
  std::map<std::string, std::string> files;
  // By folder: the doors and windows, and the elevations (centimetres) given.
  std::set<std::string> openings;
  std::map<std::string, std::string> elevations;
  // By folder: further properties of the item (key without its number, value).
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> more;

  // The flags leave files out while the record goes on naming them, which is how a missing icon or
  // picture is made. An empty `obj` stands for the cube, so an empty model file can't be asked for
  // here; it would have to be put into `files` directly.
  void Add(const Record& r, bool model = true, bool icon = true, bool picture = true, const std::string& obj = {},
           const std::string& mtl = "newmtl wood\nKd 0.6 0.4 0.2\nmap_Kd wood.png\n") {
    records.push_back(r);
    const std::string dir = "lib/" + r.folder + "/";
    if (model) {
      // The cube is told the name of the material file written on the next line. A model passed in
      // is stored as it is and must name that file itself, as `groups.mtl` does in the test with
      // many groups.
      files[dir + r.folder + ".obj"] = obj.empty() ? CubeObj(r.folder + ".mtl") : obj;
      files[dir + r.folder + ".mtl"] = mtl;
    }
    // Lies beside the model, where the relative name in `map_Kd wood.png` points.
    if (picture) files[dir + "wood.png"] = kPng;
    if (icon) files["lib/" + r.folder + ".png"] = kPng;
  }

  // Builds the archive from the current members on each call and changes none of them, so a test
  // can alter a record after adding it and write the library again.
  std::string Bytes() const {
    std::string en = "id=Test\nname=Test library\nlicense=Public domain\n";
    std::string ru;
    for (std::size_t i = 0; i < records.size(); ++i) {
      // The number joins the properties of one item, and the same suffix joins its English entries
      // with its Russian ones below. The first record gets "#1".
      const std::string k = "#" + std::to_string(i + 1);
      const Record& r = records[i];
      // The icon and model values begin with a slash, while the archive's entry names have none:
      // "/lib/box.png" here is the entry "lib/box.png".
      en += "id" + k + "=Test#" + r.folder + "\nname" + k + "=" + r.name + "\ncategory" + k + "=" + r.category +
            "\nicon" + k + "=/lib/" + r.folder + ".png\nmodel" + k + "=/lib/" + r.folder + "/" + r.folder +
            ".obj\nwidth" + k + "=" + r.width + "\ndepth" + k + "=" + r.depth + "\nheight" + k + "=" + r.height +
            "\ndoorOrWindow" + k + "=" + (openings.count(r.folder) ? "true" : "false") + "\ncreator" + k + "=Tester\n";
      // The key is left out altogether for an item with no elevation given, so the reader also
      // meets items that lack the property.
      if (elevations.count(r.folder)) en += "elevation" + k + "=" + elevations.at(r.folder) + "\n";
      if (more.count(r.folder))
        for (const auto& [key, value] : more.at(r.folder)) en += key + k + "=" + value + "\n";
      // «Кровать» for every item unless told otherwise, so that names repeat.
      ru += "name" + k + "=" + r.ruName + "\ntags" + k + "=Test, \\u0421\\u0438\\u0434\n";
    }
    // A copy, because the method is const and the property files don't belong among the item files
    // a later call would start from.
    std::map<std::string, std::string> all = files;
    all["PluginFurnitureCatalog.properties"] = en;
    all["PluginFurnitureCatalog_ru.properties"] = ru;
    return Zip(all);
  }
};

// Eight records: two that build, five that are skipped with a reason, and one whose category has
// no catalog. Tests rely on the order: "Box" is first and gets id 1001, "Second box" is eighth and
// gets 1008, and the rebuild test changes the last record expecting it to be "Second box".
Library SampleLibrary() {
  Library lib;
  lib.Add({"Box", "Living room", "box"});
  lib.Add({"Broken", "Bedroom", "broken"}, true, true, true, "this is no model at all\n");
  lib.Add({"No icon", "Kitchen", "noicon"}, true, false);
  lib.Add({"No picture", "Office", "nopicture"}, true, true, false);
  // The fourth value is the width: zero here, and 100000 cm, a kilometre, in the next record. Both
  // must be refused for their size.
  lib.Add({"Flat", "Bathroom", "flat", "0"});
  lib.Add({"Huge", "Bathroom", "huge", "100000"});
  lib.Add({"Tree", "Exterior", "tree"});
  lib.Add({"Second box", "Living room", "box2"});
  return lib;
}

// Maps each regular file's path below `root`, with forward slashes, to its bytes. As the paths are
// relative, two builds in different folders can be compared with one ==. Directories aren't
// recorded, so an empty one makes no difference.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) {
      // Binary mode keeps line ends and other control bytes as they lie on disk; the comparisons
      // are byte for byte.
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      out[fs::relative(entry.path(), root).generic_string()] = s.str();
    }
  return out;
}

// A file that can't be opened gives an empty string rather than an error. PictureSize counts on
// this and reports such a file as 0 × 0.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets a fresh source folder with the sample library already written, and makes its own
// output folder. A test that wants other items calls Write before building; the file name stays
// the same, so Options fits both.
class DemoFactoryBuild : public ::testing::Test {
 protected:
  void SetUp() override { Write(SampleLibrary()); }
  // Replaces the library in place. The stream is a temporary that closes at the end of the
  // statement, so the bytes are on disk before a following BuildPack reads them.
  void Write(const Library& lib) {
    std::ofstream(source_ / "test.sh3f", std::ios::binary | std::ios::trunc) << lib.Bytes();
  }
  // The 1000 is the base of the item ids, so record 1 becomes 1001. The "t" is the prefix of the
  // model names, so the folder "box" becomes "t-box".
  BuildOptions Options(const fs::path& out) const {
    BuildOptions o;
    o.libraries = {{source_ / "test.sh3f", {}, 1000, "t", "Test library, public domain"}};
    o.out = out;
    return o;
  }
  testing_support::TempDir source_;
};

TEST(DemoFactoryProperties, EscapesContinuationsAndCommentsAreRead) {
  // The doubled backslashes reach the parser as single ones. In `long`, the blanks around the
  // equals sign and those that open the continued line are dropped, giving "one two". In
  // `plain\=key=x` the escaped sign belongs to the key and the next one separates; the carriage
  // return isn't part of the value.
  const auto p = ParseProperties("# comment\n! also\nname#1=\\u041a\\u0440\\u0435\\u0441\\u043b\\u043e\n"
                                 "long = one \\\n    two\ncolon:value\nplain\\=key=x\r\nempty=\n");
  EXPECT_EQ(p.at("name#1"), "Кресло");
  EXPECT_EQ(p.at("long"), "one two");
  EXPECT_EQ(p.at("colon"), "value");
  EXPECT_EQ(p.at("plain=key"), "x");
  EXPECT_EQ(p.at("empty"), "");
  EXPECT_EQ(p.count("# comment"), 0u);
}

TEST(DemoFactoryZip, DamagedArchivesAndEntriesAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(ZipArchive::FromBytes("not a zip at all, not even close", error));
  EXPECT_NE(error.find("no zip directory"), std::string::npos) << error;
  // The archive is 113 bytes: 30 + 5 + 5 for the entry, 46 + 5 for the directory and 22 for the
  // closing record. Cutting 30 bytes at the end of the test thus takes away the closing record and
  // the last 8 bytes of the directory.
  std::string bytes = Zip({{"a.txt", "hello"}});
  auto zip = ZipArchive::FromBytes(bytes, error);
  ASSERT_TRUE(zip) << error;
  // A failed read turns into an empty string here and shows up as a mismatch, with no need to test
  // the optional first.
  EXPECT_EQ(zip->Read("a.txt", error).value_or(""), "hello");
  EXPECT_FALSE(zip->Read("b.txt", error));
  // One byte of the data changed: the checksum catches it.
  bytes[bytes.find("hello")] = 'j';
  // Opening still succeeds, as the change touches the entry's data and not the directory. The
  // damage comes to light when the entry is read.
  zip = ZipArchive::FromBytes(bytes, error);
  ASSERT_TRUE(zip) << error;
  EXPECT_FALSE(zip->Read("a.txt", error));
  EXPECT_NE(error.find("checksum"), std::string::npos) << error;
  // Cut before its directory ends.
  EXPECT_FALSE(ZipArchive::FromBytes(bytes.substr(0, bytes.size() - 30), error));
}

TEST_F(DemoFactoryBuild, FaultyItemsAreSkippedWithOneLineEachAndTheRestIsBuilt) {
  testing_support::TempDir out;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(out.Path()), report, error, log)) << error;
  // The eight records add up as 2 built, 5 skipped and 1 left out without a line. The last one is
  // counted in neither number.
  EXPECT_EQ(report.items, 2u);
  EXPECT_EQ(report.skipped, 5u);
  std::vector<std::string> lines;
  std::istringstream in(log.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u) << log.str();
  // The first column is the model name, made of the library's prefix and the folder; the second is
  // a part of the line that tells this reason from the others. Two rows share a reason because a
  // size can be too small or too large.
  const struct {
    const char* model;
    const char* reason;
  } cases[] = {{"t-broken", "model cannot be read"},
               {"t-noicon", "icon"},
               {"t-nopicture", "picture lib/nopicture/wood.png is missing"},
               {"t-flat", "zero or absurd"},
               {"t-huge", "zero or absurd"}};
  for (const auto& c : cases) {
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(c.model) != std::string::npos; });
    ASSERT_NE(line, lines.end()) << c.model << "\n" << log.str();
    EXPECT_NE(line->find(c.reason), std::string::npos) << *line;
    // rfind with position 0 matches only at the start of the line, so this asks whether the line
    // begins with "skipped ".
    EXPECT_EQ(line->rfind("skipped ", 0), 0u) << *line;
  }
  EXPECT_EQ(log.str().find("t-tree"), std::string::npos) << "a category of no catalog is left out silently";
}

TEST_F(DemoFactoryBuild, HostileItemsAreSkippedOrMendedAndNothingIsWrittenOutsideTheOutput) {
  Library lib;
  lib.Add({"Box", "Living room", "box"});
  Record escape{"Escape", "Bedroom", "escape"};
  // The Russian name becomes part of the icon's file name, so a name with path steps in it could
  // lead out of the output folder. The item has to be refused, not written under a changed path.
  escape.ruName = "../../../../../../evil";
  lib.Add(escape);
  // A hundred thousand material groups of one triangle each.
  std::string groups = "mtllib groups.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n";
  // The groups share one triangle and three vertices, so the text stays small while the group
  // count is huge. Any work that grows with the square of the count would show in the time.
  for (int i = 0; i < 100000; ++i) groups += "usemtl m" + std::to_string(i) + "\nf 1 2 3\n";
  lib.Add({"Groups", "Office", "groups"}, true, true, true, groups, "newmtl m0\nKd 1 1 1\n");
  lib.Add({"Clear", "Kitchen", "clear"}, true, true, true, {}, "newmtl wood\nKd nan 0.4 0.2\nd nan\nmap_Kd wood.png\n");
  Write(lib);
  testing_support::TempDir out;
  // The pack goes one level below the temporary folder, so that the scan of the outer folder
  // further down also sees files placed beside the pack.
  const fs::path pack = out.Path() / "pack";
  BuildReport report;
  std::string error;
  std::ostringstream log;
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(BuildPack(Options(pack), report, error, log)) << error;
  // A wide bound meant to catch run-away work, not to measure speed; a slow machine should still
  // pass it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60)) << "no hang on many groups";
  // "Box" and "Clear" are built. "Escape" and "Groups" are skipped, each with its own reason in
  // the log.
  EXPECT_EQ(report.items, 2u) << log.str();
  EXPECT_NE(log.str().find("is no plain file name"), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("100000 material groups"), std::string::npos) << log.str();
  for (const auto& entry : fs::recursive_directory_iterator(out.Path()))
    EXPECT_EQ(entry.path().string().find("evil"), std::string::npos) << entry.path();
  // The piece whose opacity is no number keeps an opaque colour of numbers.
  bool seen = false;
  for (const auto& [name, bytes] : Tree(pack))
    if (name.find("t-clear") != std::string::npos && name.find("Bundles") != std::string::npos) {
      seen = true;
      // The bundle is a binary glTF whose JSON part is plain text, so the key can be searched for
      // in the raw bytes.
      const std::size_t at = bytes.find("baseColorFactor");
      ASSERT_NE(at, std::string::npos);
      // Cuts from the key up to the closing bracket, which leaves just the colour's numbers. A
      // null elsewhere in the bundle therefore has no bearing on the check.
      const std::string factor = bytes.substr(at, bytes.find(']', at) - at);
      EXPECT_EQ(factor.find("null"), std::string::npos) << factor;
    }
  // Without this the test would pass with nothing checked if the piece had been skipped or its
  // bundle named differently.
  EXPECT_TRUE(seen);
}

TEST_F(DemoFactoryBuild, TheTreeIsReadByTheProgramsOwnReaders) {
  testing_support::TempDir out;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(out.Path()), report, error, log)) << error;
  const fs::path res = out / kResourcesFolder;

  DuduverudIzeriv::MainConfig main;
  main.ParsFromJson(ReadText(res / "CatalogsJson/MainConfig.json"));
  EXPECT_EQ(main.companyName, "Демо-фабрика");
  // Both built items are in the living room, so the other library categories leave no catalog
  // behind: their items were skipped. ASSERT is used because the two elements are indexed next.
  ASSERT_EQ(main.currentCatalogs.furnituresCatalogs.size(), 2u)
      << "only the catalog with items is listed, and the smart-home devices after it";
  EXPECT_EQ(main.currentCatalogs.furnituresCatalogs[0].name, "Гостиная");
  EXPECT_EQ(main.currentCatalogs.furnituresCatalogs[1].name, "Умный дом");

  DuduverudIzeriv::FurnitureDataJson data;
  ASSERT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(ReadText(res / "CatalogsJson" / main.currentCatalogs.furnituresCatalogs[0].path),
                                                          data, error))
      << error;
  // The items are grouped by a tag they share. Each carries "Test" and a Russian tag, and the
  // Russian one gives the subcatalog its name.
  ASSERT_EQ(data.catalogs.size(), 1u);
  ASSERT_EQ(data.catalogs[0].subCatatlogs.size(), 1u);
  EXPECT_EQ(data.catalogs[0].subCatatlogs[0].name, "Сид") << "the Russian tag both items share";
  const auto& items = data.catalogs[0].subCatatlogs[0].furnitures;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].name, "Кровать");
  EXPECT_EQ(items[1].name, "Кровать 2") << "names stay unique: prices and icons go by name";
  // Base 1000 plus the record's number 1. Skipped records keep their numbers, so the second item
  // is 1008 and not 1002; its price is looked up under that id further down.
  EXPECT_EQ(items[0].id, 1001);
  EXPECT_EQ(items[0].GetUrl(), "DemoFactory/t-box");
  // Metres: the library gives centimetres.
  EXPECT_FLOAT_EQ(items[0].size.width, 0.8f);
  // The library's depth of 40 cm becomes the length of 0.4 m, and its height of 60 cm becomes 0.6
  // m.
  EXPECT_FLOAT_EQ(items[0].size.length, 0.4f);
  EXPECT_FLOAT_EQ(items[0].size.height, 0.6f);
  EXPECT_EQ(items[0].price, PriceOf(1001));
  // The description a user reads is Russian; the library's English name and author stay in the
  // credits with its licence.
  EXPECT_EQ(items[0].description.str(), "Кровать из раздела «Гостиная», 80 × 40 × 60 см");
  // isalpha sees single bytes: in the default "C" locale it is true for ASCII letters only, so the
  // bytes of Cyrillic text pass and a stray English word fails. The unsigned parameter matters,
  // because a negative char is not a valid argument for isalpha.
  for (const auto& item : items)
    EXPECT_FALSE(std::any_of(item.description.view().begin(), item.description.view().end(),
                             [](unsigned char c) { return std::isalpha(c) != 0; }))
        << item.description.str();
  const std::string credits = ReadText(out / "CREDITS.txt");
  EXPECT_NE(credits.find("Public domain"), std::string::npos) << credits;
  EXPECT_NE(credits.find("- Кровать 2 — "), std::string::npos) << credits;
  EXPECT_NE(credits.find(", Tester ("), std::string::npos) << credits;
  // The icons lie where the program's texture loader looks for an item's icon.
  for (const auto& item : items) {
    // GetIconPath is called on a copy, as the item itself is reached through a const reference.
    // The same is done for the wardrobe and the sliding doors in a later test.
    auto copy = item;
    EXPECT_TRUE(fs::exists(res / "Textures" / fs::path(copy.GetIconPath()))) << copy.GetIconPath();
  }
  EXPECT_TRUE(fs::exists(res / "Textures/Icons/DemoFactory/Кровать 2_icon.png"));
  EXPECT_EQ(ReadText(res / "Textures/Furniture/DemoFactory/t-box/wood.png"), kPng);

  // The file holds JSON in spite of its extension and is parsed with the program's own type. It is
  // looked up by bundle file name, platform suffix included.
  const auto versions =
      engine::JsonUtility::FromJson<DuduverudIzeriv::Serialization::ServerFilesArray>(ReadText(res / "Bundles/bundle_version_control.php"));
  const auto byName = versions.ToDictionary();
  ASSERT_EQ(byName.count("t-box_android"), 1u);
  EXPECT_EQ(byName.at("t-box_android").variants.at(0).dir, "/DemoFactory");
  // The listed size must be that of the file on disk, so a bundle written anew needs its entry
  // renewed with it.
  EXPECT_EQ(byName.at("t-box_android").variants.at(0).size,
            static_cast<std::int64_t>(fs::file_size(res / "Bundles/DemoFactory/t-box_android")));

  DuduverudIzeriv::Quenvale3dPriceRouter router;
  // The price is asked for by the item's unique name, "Кровать 2". If the name kept its duplicate
  // form, two items would fall on one price.
  ASSERT_TRUE(router.Read(ReadText(out / "Prices/DemoFactoryRouter.json")));
  EXPECT_FLOAT_EQ(router.GetModulePrice("Кровать 2"), static_cast<float>(PriceOf(1008)));
  // The same price sheet is written in two places, beside the resources and inside them, and the
  // two must not drift apart.
  EXPECT_EQ(ReadText(out / "Prices/DemoFactoryRouter.json"), ReadText(res / "Prices/DemoFactoryRouter.json"));

  // The bundle: a model at the catalog size in metres, its bottom on the floor, its picture bound.
  engine::World world;
  // Comes before the bundle is loaded, so that the model's texture data can become the component
  // checked below.
  DuduverudIzeriv::RegisterTexturesDependenciesReader();
  const std::string glb = ReadText(res / "Bundles/DemoFactory/t-box_android");
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
      std::span(reinterpret_cast<const std::uint8_t*>(glb.data()), glb.size()), "t-box_android", &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetName(), "t-box");
  const auto renderers = model->GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_EQ(renderers.size(), 1u);
  // This is the mesh's own box, without the object's transform, so the size must be in the
  // vertices. The cube's 2 × 1 × 4 becomes 0.8 × 0.6 × 0.4: the three axes are scaled by different
  // factors.
  const engine::Bounds b = renderers[0]->GetSceneObject().GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetBounds();
  EXPECT_NEAR(b.size().x, 0.8f, 1e-4f);
  EXPECT_NEAR(b.size().y, 0.6f, 1e-4f);
  EXPECT_NEAR(b.size().z, 0.4f, 1e-4f);
  // The cube stands on y = 0 and is centred on x; the fitted model keeps both.
  EXPECT_NEAR(b.min().y, 0.0f, 1e-4f);
  EXPECT_NEAR(b.center.x, 0.0f, 1e-4f);
  const auto* textures = model->GetComponent<DuduverudIzeriv::TexturesDependencies>();
  ASSERT_NE(textures, nullptr) << "the picture's component is read";
  EXPECT_EQ(textures->texturesPath, "DemoFactory/t-box");
  ASSERT_EQ(textures->texturesNames.size(), 1u);
  ASSERT_EQ(textures->materialDependencies.size(), 1u);
  // Compares the material objects themselves, not their names: the component has to refer to the
  // very material the renderer draws with.
  EXPECT_EQ(textures->materialDependencies[0].targetMaterial.Get(), renderers[0]->GetSharedMaterial());
}

TEST_F(DemoFactoryBuild, AWindowCarriesItsSillHeightAndOtherPiecesNone) {
  Library lib;
  lib.Add({"Double-hung window", "Doors and windows", "window", "80", "10", "120"});
  lib.Add({"Front door", "Doors and windows", "door", "90", "10", "210"});
  lib.Add({"Towel rack", "Bathroom", "rack", "60", "10", "40"});
  // The door and the window are openings, the rack is not. Together with the elevations below this
  // covers an opening with a sill, an opening at floor level, and a raised piece that isn't an
  // opening.
  lib.openings = {"window", "door"};
  lib.elevations = {{"window", "91.0"}, {"door", "0"}, {"rack", "80.0"}};
  Write(lib);
  testing_support::TempDir out;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(out.Path()), report, error, log)) << error;
  const fs::path res = out / kResourcesFolder;
  DuduverudIzeriv::MainConfig main;
  main.ParsFromJson(ReadText(res / "CatalogsJson/MainConfig.json"));
  // Keyed by model address, since the items share the Russian name and differ there only by an
  // added number.
  std::map<std::string, float> sill;
  for (const auto& catalog : main.currentCatalogs.furnituresCatalogs) {
    if (catalog.name == "Умный дом") continue;  // the smart-home devices, made beside the libraries
    DuduverudIzeriv::FurnitureDataJson data;
    ASSERT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(ReadText(res / "CatalogsJson" / catalog.path), data, error)) << error;
    for (const auto& c : data.catalogs)
      for (const auto& sub : c.subCatatlogs)
        for (const auto& item : sub.furnitures) sill[item.GetUrl()] = item.bindDistanceFromFloor;
  }
  ASSERT_EQ(sill.size(), 3u);
  // 91.0 cm in the library is 0.91 m in the catalog. The rack's 80.0 must not get through in the
  // same way.
  EXPECT_FLOAT_EQ(sill.at("DemoFactory/t-window"), 0.91f);
  EXPECT_FLOAT_EQ(sill.at("DemoFactory/t-door"), 0);
  EXPECT_FLOAT_EQ(sill.at("DemoFactory/t-rack"), 0) << "only windows";
}

// A lamp's light sources (centimetres from its left, back and bottom) are point lights of its
// model where the fitted model has them, tinted by their colours; a lamp whose lists do not match
// and a piece with none carry no light.
TEST_F(DemoFactoryBuild, ALampsLightSourcesAreLightsOfItsModel) {
  Library lib;
  lib.Add({"Desk lamp", "Lights", "lamp", "20", "40", "50"});
  lib.Add({"Odd lamp", "Lights", "odd", "20", "40", "50"});
  lib.Add({"Table", "Living room", "table"});
  // Each property is a blank-separated list, and equal positions belong to one source. The second
  // source has "x" for its y, which is no number, so that source alone is dropped and the first
  // stays.
  lib.more["lamp"] = {{"lightSourceX", "10 5"}, {"lightSourceY", "30 x"}, {"lightSourceZ", "45 10"},
                      {"lightSourceColor", "#888844 #000000"}};
  // Here y has one value against two on the other axes. The positions can't be matched up, so the
  // whole lamp goes without light, unlike the lamp above.
  lib.more["odd"] = {{"lightSourceX", "10 5"}, {"lightSourceY", "30"}, {"lightSourceZ", "45 10"}};
  Write(lib);
  testing_support::TempDir out;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(out.Path()), report, error, log)) << error;
  engine::World world;
  DuduverudIzeriv::RegisterTexturesDependenciesReader();
  // Loads a built bundle and collects its lights, inactive objects included. A bundle that doesn't
  // load records a failure here, so the empty list returned then can't pass as "this piece has no
  // light".
  auto lightsOf = [&](const std::string& model) {
    const std::string glb = ReadText(out / kResourcesFolder / "Bundles/DemoFactory" / (model + "_android"));
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(glb.data()), glb.size()), model + "_android", &error);
    EXPECT_NE(bundle, nullptr) << model << ": " << error;
    auto* root = bundle ? dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0)) : nullptr;
    return root ? root->GetComponentsInChildren<engine::Light>(true) : std::vector<engine::Light*>();
  };
  const std::vector<engine::Light*> lamp = lightsOf("t-lamp");
  ASSERT_EQ(lamp.size(), 1u) << "the source whose place does not read is left out";
  const engine::Light& light = *lamp[0];
  EXPECT_EQ(light.GetType(), engine::LightType::Point);
  // 10 cm from the left of 20, 30 from the back of 40, 45 up: the model is centred on x and z,
  // and glTF's x is the engine's -x.
  const engine::Vector3 at = light.GetTransform().GetLocalPosition();
  // In centimetres: 10 - 20 / 2 = 0 on x, 45 on y because the model stands on the floor, and 30 -
  // 40 / 2 = 10 on z. Divided by 100 these are the expected values.
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);
  EXPECT_NEAR(at.y, 0.45f, 1e-4f);
  EXPECT_NEAR(at.z, 0.10f, 1e-4f);
  // Of #888844 the brightest channels are 0x88 = 136. Scaled to full they give 1.0, and blue gives
  // 68 / 136 = 0.5.
  EXPECT_NEAR(light.GetColor().r, 1.0f, 1e-4f) << "its brightest channel at full";
  EXPECT_NEAR(light.GetColor().b, 0.5f, 0.01f);
  EXPECT_TRUE(lightsOf("t-odd").empty());
  EXPECT_TRUE(lightsOf("t-table").empty());
}

// The picture at `path` as the program reads it; 0 × 0 when it does not read.
std::pair<int, int> PictureSize(const fs::path& path) {
  const std::string bytes = ReadText(path);
  // The 2 × 2 size is a placeholder that loading replaces with the picture's own. When loading
  // fails the function returns zeros, so the placeholder's size never gets out.
  engine::Texture2D picture(2, 2, engine::TextureFormat::RGBA32, false);
  if (bytes.empty() ||
      !picture.LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
    return {0, 0};
  return {picture.GetWidth(), picture.GetHeight()};
}

// Failure is reported with EXPECT, because ASSERT can't be used in a function that returns a
// value. The caller then gets whatever was read and should check its lists before indexing them.
DuduverudIzeriv::FurnitureDataJson ReadCatalog(const fs::path& file) {
  DuduverudIzeriv::FurnitureDataJson data;
  std::string error;
  EXPECT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(ReadText(file), data, error)) << file << ": " << error;
  return data;
}

TEST_F(DemoFactoryBuild, AWardrobeAndAKitchenWithItsModulesAreMadeToOrderBesideTheLibraries) {
  Library lib;
  // One ordinary item each for the living room, the bedroom and the kitchen. The test needs those
  // three catalogs, and compares the table and the bed with the made-to-order pieces.
  lib.Add({"Oak table", "Living room", "table"});
  lib.Add({"Bed", "Bedroom", "bed"});
  lib.Add({"Cooktop", "Kitchen", "cooktop"});
  Write(lib);
  testing_support::TempDir out;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(out.Path()), report, error, log)) << error;
  const fs::path res = out / "DirazuvudOzezavo";
  using DuduverudIzeriv::FurnitureType;

  // The wardrobe: an item of the wardrobe constructor, in its own subcatalog of the bedroom, priced.
  const auto bedroom = ReadCatalog(res / "CatalogsJson/bedroom.json");
  ASSERT_EQ(bedroom.catalogs.size(), 1u);
  // Points into `bedroom`, which is const and lives to the end of the test, so the pointer stays
  // valid. It stays null when no item has the name.
  const DuduverudIzeriv::Furniture* wardrobe = nullptr;
  for (const auto& sub : bedroom.catalogs[0].subCatatlogs)
    for (const auto& item : sub.furnitures)
      if (item.name == kWardrobeName) {
        wardrobe = &item;
        EXPECT_EQ(sub.name, kWardrobeSubcatalog);
      }
  ASSERT_NE(wardrobe, nullptr);
  EXPECT_EQ(wardrobe->type, FurnitureType::ModularCupboard);
  EXPECT_TRUE(wardrobe->IsContructor()) << "it needs no model of its own";
  EXPECT_FALSE(wardrobe->loadFromJson) << "a new wardrobe, not a saved one";
  EXPECT_TRUE(wardrobe->Estimate());
  DuduverudIzeriv::Furniture wardrobeCopy = *wardrobe;
  // A width above zero means the icon decodes as a picture. The library items' icons wouldn't, as
  // they are placeholder bytes.
  EXPECT_GT(PictureSize(res / "Textures" / wardrobeCopy.GetIconPath()).first, 0) << wardrobeCopy.GetIconPath();

  // The sliding-door set: a constructor of its own subcatalog, with the wardrobe's door systems.
  const DuduverudIzeriv::Furniture* doors = nullptr;
  for (const auto& sub : bedroom.catalogs[0].subCatatlogs)
    for (const auto& item : sub.furnitures)
      if (item.name == kSlidingDoorsName) {
        doors = &item;
        EXPECT_EQ(sub.name, kSlidingDoorsSubcatalog);
      }
  ASSERT_NE(doors, nullptr);
  EXPECT_EQ(doors->type, FurnitureType::DoubleDoor);
  EXPECT_TRUE(doors->IsContructor()) << "it needs no model of its own";
  // The number of systems is asserted before the current one is checked by name; that name is the
  // system of the wardrobe's doors.
  ASSERT_EQ(doors->slidingSystem.size(), 2u);
  EXPECT_EQ(doors->currentSlydingSystemName, kWardrobeSlidingSystem);
  DuduverudIzeriv::Furniture doorsCopy = *doors;
  EXPECT_GT(PictureSize(res / "Textures" / doorsCopy.GetIconPath()).first, 0) << doorsCopy.GetIconPath();

  // The kitchen set: a modular kitchen whose elements catalog lists the modules, each with its
  // model bundle and icon where the program asks for them.
  const auto kitchen = ReadCatalog(res / "CatalogsJson/kitchen.json");
  const DuduverudIzeriv::Furniture* set = nullptr;
  // at(0) throws on an empty list, so a kitchen file without catalogs fails the test instead of
  // reading past the end.
  for (const auto& sub : kitchen.catalogs.at(0).subCatatlogs)
    for (const auto& item : sub.furnitures)
      if (item.name == kKitchenName) set = &item;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->type, FurnitureType::ModularKitchen);
  ASSERT_EQ(set->elementsCatalog, std::vector<std::string>{kKitchenModulesCatalog});
  EXPECT_TRUE(fs::exists(res / "Bundles" / (set->GetUrl() + kPlatformSuffix))) << set->GetUrl();
  // Beside the modules, the colour kit's: the same modules under ids of their own, allowing custom
  // materials, listed by the colour kit alone.
  ASSERT_EQ(kitchen.elementsCatalog.size(), 2u);
  EXPECT_EQ(kitchen.elementsCatalog[0].name, kKitchenModulesCatalog);
  EXPECT_EQ(kitchen.elementsCatalog[1].name, kColourKitModulesCatalog);
  const auto& colourModules = kitchen.elementsCatalog[1].furnitureElements;
  // Both kits are made from the same module table, so their lists run in the same order and can be
  // compared index by index.
  ASSERT_EQ(colourModules.size(), std::size(kKitchenModules));
  for (std::size_t i = 0; i < colourModules.size(); ++i) {
    SCOPED_TRACE(colourModules[i].name);
    const DuduverudIzeriv::FurnitureElement& plain = kitchen.elementsCatalog[0].furnitureElements[i];
    EXPECT_EQ(colourModules[i].name, plain.name);
    // The offset keeps the two kits' ids apart while names and models stay shared: module i of the
    // colour kit has the plain module's id plus the offset.
    EXPECT_EQ(colourModules[i].id, plain.id + kColourKitModuleIdOffset);
    EXPECT_TRUE(colourModules[i].enableCustomMaterials);
    EXPECT_FALSE(plain.enableCustomMaterials) << "the plain kit's modules keep their catalog's materials";
    EXPECT_EQ(colourModules[i].GetUrl(), plain.GetUrl()) << "the same model";
  }
  const DuduverudIzeriv::Furniture* colourKit = nullptr;
  for (const auto& sub : kitchen.catalogs.at(0).subCatatlogs)
    for (const auto& item : sub.furnitures)
      if (item.name == kColourKitName) colourKit = &item;
  ASSERT_NE(colourKit, nullptr);
  EXPECT_TRUE(colourKit->enableCustomMaterials);
  EXPECT_EQ(colourKit->elementsCatalog, std::vector<std::string>{kColourKitModulesCatalog});
  ASSERT_EQ(kitchen.elementsCatalog[0].furnitureElements.size(), std::size(kKitchenModules));
  // Bundle file name to listed size. A name that isn't listed gives 0 through operator[], which
  // can't equal the size of a bundle with content, so a missing entry fails the comparison.
  std::map<std::string, std::int64_t> versions;
  const auto files =
      engine::JsonUtility::FromJson<DuduverudIzeriv::Serialization::ServerFilesArray>(ReadText(res / "Bundles/bundle_version_control.php"));
  for (const auto& f : files.files) versions[f.name] = f.variants.at(0).size;
  const auto prices = ReadText(out / "Prices/DemoFactoryRouter.json");
  DuduverudIzeriv::Quenvale3dPriceRouter router;
  ASSERT_TRUE(router.Read(prices));
  for (std::size_t i = 0; i < std::size(kKitchenModules); ++i) {
    // A copy, so that GetIconPath can be called although the catalog is const.
    DuduverudIzeriv::FurnitureElement module = kitchen.elementsCatalog[0].furnitureElements[i];
    SCOPED_TRACE(module.name);
    EXPECT_EQ(module.name, kKitchenModules[i].name);
    EXPECT_EQ(module.type, FurnitureType::CompositeGarniture) << "placed as a garniture module";
    // The module table is in centimetres and the catalog in metres; dividing by 100.0f keeps the
    // fraction even if the width is a whole number.
    EXPECT_NEAR(module.size.width, kKitchenModules[i].widthCm / 100.0f, 1e-4f);
    const fs::path bundle = res / "Bundles" / (module.GetUrl() + kPlatformSuffix);
    ASSERT_TRUE(fs::exists(bundle)) << module.GetUrl();
    EXPECT_EQ(versions[bundle.filename().string()], static_cast<std::int64_t>(fs::file_size(bundle)));
    EXPECT_GT(PictureSize(res / "Textures" / module.GetIconPath()).first, 0) << module.GetIconPath();
    EXPECT_FLOAT_EQ(router.GetModulePrice(module.name), static_cast<float>(PriceOf(module.id)));
  }
  EXPECT_FLOAT_EQ(router.GetModulePrice(kWardrobeName), static_cast<float>(PriceOf(kWardrobeId)));
  EXPECT_FLOAT_EQ(router.GetModulePrice(kSlidingDoorsName), static_cast<float>(PriceOf(kSlidingDoorsId)));
  EXPECT_FLOAT_EQ(router.GetModulePrice(kKitchenName), static_cast<float>(PriceOf(kKitchenId)));
  // The cornice follows the set in the set's subcatalog, with its model bundle, icon and price.
  std::vector<DuduverudIzeriv::Furniture> madeToOrderKitchens;
  for (const auto& sub : kitchen.catalogs.at(0).subCatatlogs)
    if (sub.name == kKitchenSubcatalog) madeToOrderKitchens.assign(sub.furnitures.begin(), sub.furnitures.end());
  ASSERT_EQ(madeToOrderKitchens.size(), 2u);
  EXPECT_EQ(madeToOrderKitchens[0].name, kKitchenName);
  DuduverudIzeriv::Furniture& cornice = madeToOrderKitchens[1];
  EXPECT_EQ(cornice.name, kCorniceName);
  EXPECT_EQ(cornice.id, kCorniceId);
  const fs::path corniceBundle = res / "Bundles" / (cornice.GetUrl() + kPlatformSuffix);
  ASSERT_TRUE(fs::exists(corniceBundle)) << cornice.GetUrl();
  EXPECT_EQ(versions[corniceBundle.filename().string()], static_cast<std::int64_t>(fs::file_size(corniceBundle)));
  EXPECT_EQ(PictureSize(res / "Textures" / cornice.GetIconPath()), (std::pair<int, int>{128, 128})) << cornice.GetIconPath();
  // The catalog width is the two ends plus the centre, the same sum the cornice model's own test
  // expects.
  EXPECT_NEAR(cornice.size.width, 2 * kCorniceEndWidth + kCorniceCenterWidth, 1e-4f);
  EXPECT_FLOAT_EQ(router.GetModulePrice(kCorniceName), static_cast<float>(PriceOf(kCorniceId)));

  // Tables, desks, shelves and cabinets are made to size: the width and depth typed, the height
  // kept; they take custom materials and stay in the estimate.
  const auto living = ReadCatalog(res / "CatalogsJson/living-room.json");
  const DuduverudIzeriv::Furniture& table = living.catalogs.at(0).subCatatlogs[0].furnitures[0];
  EXPECT_EQ(table.size.typeId, DuduverudIzeriv::SizeType::CustomSize);
  // The mask runs width, height, depth: true means the user may type the value, so the height in
  // the middle is the one that stays fixed.
  EXPECT_EQ(table.size.GetConstrainsMask(), (std::array<bool, 3>{true, false, true}));
  EXPECT_TRUE(table.enableCustomMaterials);
  EXPECT_TRUE(table.Estimate());
  // The bed is expected first, ahead of the made-to-order subcatalogs in the same catalog. The
  // next line makes sure the wardrobe wasn't picked by mistake, since the checks after it would
  // then be about the wrong piece.
  const DuduverudIzeriv::Furniture& bed = bedroom.catalogs[0].subCatatlogs[0].furnitures[0];
  ASSERT_NE(bed.name, kWardrobeName);
  EXPECT_EQ(bed.size.typeId, DuduverudIzeriv::SizeType::FixedSize) << "a bed keeps its size";
  EXPECT_FALSE(bed.enableCustomMaterials);
  EXPECT_TRUE(IsMadeToSize("Bookcase", false));
  // Both parts of the name count: a corner or L shape alone is not enough, nor is a sofa alone, as
  // the two false cases below show.
  EXPECT_TRUE(IsMirroredByItsModel("Corner sofa"));
  EXPECT_TRUE(IsMirroredByItsModel("L-shaped sofa"));
  EXPECT_FALSE(IsMirroredByItsModel("Sofa"));
  EXPECT_FALSE(IsMirroredByItsModel("Corner cupboard"));
  EXPECT_FALSE(IsMadeToSize("Exterior door", true));

  // Every catalog and subcatalog has its icon in the icons folder the category strip reads: the
  // icon of its first item (the drawn one of a made-to-order piece).
  const fs::path categories = res / "Textures/Icons/CatalogsIcons";
  // Walks over pointers so the three catalogs aren't copied into the list.
  for (const auto* data : {&living, &bedroom, &kitchen})
    for (const auto& catalog : data->catalogs) {
      EXPECT_TRUE(fs::exists(categories / catalog.GetIconName())) << catalog.name;
      for (const auto& sub : catalog.subCatatlogs) EXPECT_TRUE(fs::exists(categories / sub.GetIconName())) << sub.name;
    }
  EXPECT_EQ(ReadText(categories / "Гостиная_icon.png"), kPng) << "the icon of the catalog's first item";
  EXPECT_EQ(PictureSize(categories / (std::string(kKitchenSubcatalog) + "_icon.png")), (std::pair<int, int>{128, 128}));
  // The program's own entries: the favourites and the groups.
  EXPECT_EQ(PictureSize(categories / "Избранное_icon.png"), (std::pair<int, int>{128, 128}));
  EXPECT_EQ(PictureSize(categories / "Группы_icon.png"), (std::pair<int, int>{128, 128}));
  // Byte equality shows that the subcatalog's icon is the wardrobe's own, not another picture of
  // the same size.
  EXPECT_EQ(ReadText(categories / (std::string(kWardrobeSubcatalog) + "_icon.png")),
            ReadText(res / "Textures" / wardrobeCopy.GetIconPath()));
}

TEST_F(DemoFactoryBuild, TheSameSourcesGiveTheSameBytesAndASecondBuildReusesThem) {
  // Two separate folders: `b` is used once, to compare with a build made from nothing; `a` is then
  // rebuilt several times.
  testing_support::TempDir a, b;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(a.Path()), report, error, log)) << error;
  EXPECT_EQ(report.built, 2u);
  ASSERT_TRUE(BuildPack(Options(b.Path()), report, error, log)) << error;
  // Equal trees mean that nothing depending on the output folder or on the moment of building gets
  // into the files.
  EXPECT_EQ(Tree(a.Path()), Tree(b.Path()));

  // Kept through the later builds, both to show that a repeated one changes nothing and to tell
  // which bundle a changed size affects.
  const auto before = Tree(a.Path());
  ASSERT_TRUE(BuildPack(Options(a.Path()), report, error, log)) << error;
  // The same report object is passed to each build, so BuildPack has to start its counts afresh: 2
  // built before, 0 now.
  EXPECT_EQ(report.built, 0u);
  EXPECT_EQ(report.reused, 2u);
  EXPECT_EQ(report.written, 0u) << "nothing changed, nothing is written";
  EXPECT_EQ(Tree(a.Path()), before);

  // One item's size changes: only that model is converted again, and the other stays as it was.
  Library changed = SampleLibrary();
  // The last record is "Second box", whose width goes from 80 to 120 cm. Its place in the list is
  // unchanged, and so is its id.
  changed.records.back().width = "120";
  Write(changed);
  ASSERT_TRUE(BuildPack(Options(a.Path()), report, error, log)) << error;
  EXPECT_EQ(report.built, 1u);
  EXPECT_EQ(report.reused, 1u);
  const auto after = Tree(a.Path());
  // The untouched item's bundle must stay byte for byte, although the catalogs that list both
  // items now differ.
  EXPECT_EQ(after.at("DirazuvudOzezavo/Bundles/DemoFactory/t-box_android"),
            before.at("DirazuvudOzezavo/Bundles/DemoFactory/t-box_android"));
  EXPECT_NE(after.at("DirazuvudOzezavo/Bundles/DemoFactory/t-box2_android"),
            before.at("DirazuvudOzezavo/Bundles/DemoFactory/t-box2_android"));

  // A smaller pack removes what the larger one left.
  BuildOptions one = Options(a.Path());
  // Limits the pack to one item. "Box" comes first and stays; the files of "Second box" from the
  // earlier build must then be deleted, not left lying unlisted.
  one.subset = 1;
  ASSERT_TRUE(BuildPack(one, report, error, log)) << error;
  EXPECT_EQ(report.items, 1u);
  EXPECT_GT(report.removed, 0u);
  EXPECT_FALSE(fs::exists(a / "DirazuvudOzezavo/Bundles/DemoFactory/t-box2_android"));
}

TEST_F(DemoFactoryBuild, AFolderThatHoldsNoEarlierPackIsNotTouched) {
  testing_support::TempDir out;
  // A file that isn't from a pack. Since a build deletes what it no longer needs, it must refuse
  // such a folder before writing or removing anything, as the text read back below shows.
  std::ofstream(out / "notes.txt") << "mine";
  BuildReport report;
  std::string error;
  std::ostringstream log;
  EXPECT_FALSE(BuildPack(Options(out.Path()), report, error, log));
  EXPECT_NE(error.find("holds no earlier pack"), std::string::npos) << error;
  EXPECT_EQ(ReadText(out / "notes.txt"), "mine");
  BuildOptions missing = Options(out.Path());
  missing.libraries[0].archive = source_ / "none.sh3f";
  testing_support::TempDir empty;
  // A fresh empty folder is needed here: the one above would be refused for its contents, and the
  // error would not name the missing archive.
  missing.out = empty.Path();
  EXPECT_FALSE(BuildPack(missing, report, error, log));
  EXPECT_NE(error.find("none.sh3f"), std::string::npos) << error;
}

}  // namespace

namespace {

TEST_F(DemoFactoryBuild, TheCompaniesRootOffersEachCompanyWithItsOwnRouterAndPricedItems) {
  testing_support::TempDir out;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(out.Path()), report, error, log)) << error;
  // The companies have a root of their own inside the output, with its own resources, settings and
  // price files. Paths below are taken from one or the other: `root` for what the price catalogs
  // name, `res` for catalogs and textures.
  const fs::path root = out / kCompaniesFolder;
  const fs::path res = root / kResourcesFolder;

  // The choice: one selectable catalog per company, each naming its price catalog.
  DuduverudIzeriv::MainConfig main;
  main.ParsFromJson(ReadText(res / "CatalogsJson/MainConfig.json"));
  const auto& offered = main.currentCatalogs.furnituresCatalogs;
  // The first two; further demo companies follow them.
  ASSERT_GE(offered.size(), 2u);
  std::vector<std::string> companies;
  // These checks hold for each company offered, however many follow the first two. The price
  // catalog goes by the factory's name, and both the factory's and the catalog's name lead to it.
  for (const auto& catalog : offered) {
    EXPECT_TRUE(catalog.canBeSelected) << catalog.name;
    EXPECT_EQ(catalog.routerConfig.name, catalog.factory);
    EXPECT_EQ(catalog.routerConfig.factoriesNames, (std::vector<std::string>{catalog.factory, catalog.name}));
    EXPECT_TRUE(fs::is_regular_file(res / "CatalogsJson" / catalog.path)) << catalog.path;
    EXPECT_TRUE(fs::is_regular_file(res / "Textures" / catalog.IconUrl())) << catalog.IconUrl();
    companies.push_back(catalog.factory);
  }
  // Cuts the list to the two companies whose order is fixed; the size check above makes sure that
  // nothing is filled in with empty names.
  companies.resize(2);
  EXPECT_EQ(companies, (std::vector<std::string>{"Демо-фабрика", "Демо Gravo"}));
  EXPECT_TRUE(fs::is_regular_file(root / "CatalogsJson/ServerConfig.json"));

  // The price catalogs make the Gravo router with its settings and its exporter's type.
  DuduverudIzeriv::GravoRouter::Register();
  // These registrations come before the price catalogs are loaded, because the configuration
  // creates routers and exporters by type and each type has to be known by then.
  DuduverudIzeriv::GravoExport::Register();
  DuduverudIzeriv::NRXPriceReaderUpdate3::PriceReaderNrxUpdater3::Register();
  engine::World world;
  // Starts listening before the load, so that a complaint about a router's settings made during it
  // is caught and can be checked below.
  testing_support::LogCapture errors;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<DuduverudIzeriv::ExelManager>();
  ASSERT_TRUE(manager->LoadPriceCatalogs(ReadText(root / "Configs/PriceCatalogs.json")));
  ASSERT_GE(manager->catalogs.size(), 2u);
  EXPECT_EQ(manager->catalogs[1]->name, "Демо Gravo");
  // Each catalog's exporter is found by the name of the content catalog it prices.
  ASSERT_NE(manager->GetExcelExporter("DemoGravo"), nullptr);
  EXPECT_NE(manager->GetExcelExporter("DemoGravo")->GetComponent<DuduverudIzeriv::GravoExport>(), nullptr);
  ASSERT_EQ(manager->catalogs[1]->exelRouters.size(), 1u);
  const auto& entry = manager->catalogs[1]->exelRouters[0];
  ASSERT_TRUE(entry.router.Exists());
  auto* gravo = entry.router.Get()->GetComponent<DuduverudIzeriv::GravoRouter>();
  ASSERT_NE(gravo, nullptr);
  EXPECT_FALSE(errors.Has(engine::LogType::Error, "settings")) << "the settings are taken";

  // Every Gravo item is priced from the router's own price file, on both roads.
  const std::string price = ReadText(root / entry.serverPath);
  // The price file lies both under the root and under the resources, and both copies must be the
  // same.
  EXPECT_EQ(price, ReadText(res / entry.serverPath));
  // The router has to take in its sheet before prices are asked for; the loop below and the flat
  // list both work from what is read here.
  ASSERT_TRUE(gravo->Read(price));
  DuduverudIzeriv::FurnitureDataJson data;
  ASSERT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(ReadText(res / "CatalogsJson" / offered[1].path), data, error))
      << error;
  ASSERT_EQ(data.catalogs.size(), 1u);
  std::size_t items = 0;
  for (const auto& sub : data.catalogs[0].subCatatlogs)
    for (const auto& item : sub.furnitures) {
      ++items;
      EXPECT_EQ(item.Factory(), "Демо Gravo");
      // A price by parts: the dictionary names the part "Корпус" and gives the item's name as its
      // value. An item without a row would not reach a price above zero.
      EXPECT_GT(gravo->GetModulePrice(DuduverudIzeriv::PartsDictionary{{"Корпус", item.name}}), 0.0f) << item.name;
      EXPECT_TRUE(fs::is_regular_file(res / "Textures/Icons" / kGravoModelFolder / (item.name + "_icon.png"))) << item.name;
    }
  // Counting keeps the loop from passing on an empty catalog.
  EXPECT_EQ(items, 4u);
  // Asked after the loop, because lookups that find nothing are what would fill this list; empty
  // means each item had its row.
  EXPECT_FALSE(gravo->NotFoundModulePrice().NotEmpty());
  // Its flat list, the rows of «Список цен».
  EXPECT_FLOAT_EQ(gravo->GetAllModulesPrice().at("Смарт куб 0,5"), 4990);
  // The demo factory's own catalog is priced by its sheet.
  auto* own = manager->catalogs[0]->exelRouters[0].router.Get()->GetComponent<DuduverudIzeriv::Quenvale3dPriceRouter>();
  ASSERT_NE(own, nullptr);
  // This router reads the file its own catalog entry names, so the path in the configuration is
  // tested together with the prices.
  ASSERT_TRUE(own->Read(ReadText(root / manager->catalogs[0]->exelRouters[0].serverPath)));
  EXPECT_FLOAT_EQ(own->GetModulePrice(std::string("Кухонный модуль 60")), static_cast<float>(PriceOf(9111)));
}

}  // namespace

// The companies' chairs and beds tell a walking figure to sit or lie down; other pieces offer it
// nothing.
TEST_F(DemoFactoryBuild, ChairsAndBedsCarryTheTagsOfTheirSeats) {
  testing_support::TempDir out;
  BuildReport report;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(BuildPack(Options(out.Path()), report, error, log)) << error;
  DuduverudIzeriv::FurnitureDataJson data;
  ASSERT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(
      ReadText(out / "Companies" / kResourcesFolder / "CatalogsJson/demo-trellhaven.json"), data, error))
      << error;
  // Item name to tag, gathered over the whole catalog so the checks don't depend on which
  // subcatalog a piece is in.
  std::map<std::string, std::string> tags;
  for (const auto& catalog : data.catalogs)
    for (const auto& sub : catalog.subCatatlogs)
      for (const auto& item : sub.furnitures) tags[item.name] = item.tag.str();
  // Looking up a missing name with operator[] adds it with an empty tag, so the chair is first
  // shown to be there.
  ASSERT_TRUE(tags.count("Стул кухонный Рио"));
  EXPECT_EQ(tags["Стул кухонный Рио"], "Chair");
  EXPECT_EQ(tags["Кровать Нестра 1600"], "Bed");
  // A table and a stool are furniture of the same company but carry no tag, so the tag isn't given
  // to a whole catalog at once.
  EXPECT_EQ(tags["Стол СТЖ-00 Кесмо"], "");
  EXPECT_EQ(tags["Табурет Рио"], "");
}

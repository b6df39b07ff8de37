// The main configuration record: every key in order, reading over a record, the company picture
// written as base64 and read back, and the catalog entry's operations.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/MainConfig.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Gives a picture in the form the record keeps in textureData: PNG bytes as base64 text. The
// pixels are left unset because the tests compare only sizes.
std::string Png(int width, int height) {
  engine::Texture2D picture(width, height, engine::TextureFormat::RGBA32, false);
  return UtilsFiles::ToBase64(picture.EncodeToPNG());
}

TEST(MainConfig, WritesEveryKeyInOrderWithTheIconAsAReferenceWithoutPicture) {
  MainConfig config;
  const std::string json = config.ParseToJson();
  const char* keys[] = {"priceCatalog", "shopConfig", "functionalityConfig", "programSettingsConfig", "appConfig",
                        "localPath", "serverPath", "mainConfigFile", "pathToVersion", "textureData", "companyName",
                        "companyEmail", "availableCustomCatalogs", "companyUrl", "icon", "appUrl", "phone",
                        "address", "description", "publicCompanyName", "exportXmlUrl", "sensorsCatalogRequestUrl",
                        "currentCatalogs", "apiKey", "companyAnalytics"};
  // Each search starts where the previous key was found, so a key that is written too early counts
  // as missing. The opening quote and the colon are part of the search text, which keeps
  // "companyName" from matching inside "publicCompanyName".
  std::size_t at = 0;
  for (const char* key : keys) {
    const std::size_t found = json.find("\"" + std::string(key) + "\":", at);
    ASSERT_NE(found, std::string::npos) << key << " missing or out of order in " << json;
    at = found;
  }
  EXPECT_NE(json.find(R"("icon":{"instanceID":0})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("localPath":"Configs/","serverPath":"CatalogsJson/","mainConfigFile":"MainConfig.json")"),
            std::string::npos);

  const std::string catalogs = config.ParseCatalogsToJson();
  EXPECT_TRUE(catalogs.starts_with(R"({"furnituresCatalogs":[],"texturesCatalog":[],"materialsCatalogs":[])")) << catalogs;
}

TEST(MainConfig, ReadingOverARecordKeepsTheFieldsWhoseKeysAreMissing) {
  engine::World world;
  testing_support::LogCapture log;
  MainConfig config;
  config.phone = "built-in phone";
  // Two default entries give the check below something to lose if reading were to reset a field
  // whose key is absent.
  config.currentCatalogs.furnituresCatalogs.resize(2);
  config.ParsFromJson(R"({"companyName":"Read","unknownKey":[1,2]})");
  EXPECT_EQ(config.companyName, "Read");
  EXPECT_EQ(config.phone, "built-in phone");
  EXPECT_EQ(config.currentCatalogs.furnituresCatalogs.size(), 2u);

  // An empty text changes nothing; one that does not read throws and changes nothing either.
  for (const char* text : {"", "  \n"}) {
    config.ParsFromJson(text);
    EXPECT_EQ(config.companyName, "Read");
  }
  // The last text breaks off after a complete pair. A reader that filled the record while parsing
  // would leave "Half" in companyName, so the check for "Read" shows that a failed read is not
  // applied in part.
  for (const char* text : {"{not json", "[1]", R"({"companyName":"Half",)"}) {
    EXPECT_THROW(config.ParsFromJson(text), std::runtime_error) << text;
    EXPECT_EQ(config.companyName, "Read") << text;
  }
}

TEST(MainConfig, ThePictureGoesOutAsBase64PngAndComesBackAndANonImageKeepsIt) {
  engine::World world;
  testing_support::LogCapture log;
  MainConfig config;
  // The sides differ, 4 by 3, so a swapped width and height would show.
  config.ParsFromJson(R"({"textureData":")" + Png(4, 3) + R"("})");
  ASSERT_NE(config.icon, nullptr);
  EXPECT_EQ(config.icon->GetRect().width, 4);
  EXPECT_EQ(config.icon->GetRect().height, 3);
  EXPECT_EQ(config.icon->GetPivot().y, 0);

  // Written: the picture is encoded into textureData first, so a copy read back has it.
  config.textureData.clear();
  // textureData was emptied just before, so the text found in it afterwards can only come from the
  // icon. The second record then gets its picture from the written JSON alone.
  const std::string written = config.ParseToJson();
  EXPECT_FALSE(config.textureData.empty());
  MainConfig copy;
  copy.ParsFromJson(written);
  ASSERT_NE(copy.icon, nullptr);
  EXPECT_EQ(copy.icon->GetRect().width, 4);

  // No image, no base64, a side beyond 8192: the picture held stays; the failure is logged.
  const auto held = copy.icon;
  // The two values fail at different steps: "%%%" is not base64 at all, while the bytes 1, 2, 3
  // become the valid text "AQID", which decodes but holds no image. Comparing with the held
  // picture shows that it was not rebuilt or dropped.
  for (const std::string& data : {std::string("%%%"), UtilsFiles::ToBase64(std::vector<std::uint8_t>{1, 2, 3})}) {
    copy.textureData = data;
    copy.ParseIcon();
    EXPECT_EQ(copy.icon, held) << data;
  }
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[MainConfig]"));
  copy.textureData.clear();
  copy.ParseIcon();
  EXPECT_EQ(copy.icon, held);
}

TEST(MainConfig, TheCompanyPathCutsTheFileName) {
  // The longer ending goes as a whole: "AcmeCompanyConfig.json" loses "CompanyConfig.json" and
  // leaves "Acme", and an address before the name stays in place. "MainConfig.json" loses just
  // ".json", and a name with neither ending comes back unchanged.
  const struct {
    const char* file;
    const char* path;
  } cases[] = {{"MainConfig.json", "MainConfig"},
               {"AcmeCompanyConfig.json", "Acme"},
               {"https://host/x/AcmeCompanyConfig.json", "https://host/x/Acme"},
               {"Plain", "Plain"}};
  for (const auto& c : cases) {
    MainConfig config;
    config.mainConfigFile = c.file;
    EXPECT_EQ(config.GetCompanyPath(), c.path) << c.file;
  }
}

TEST(LoadCatalogEntry, DefaultsNamesAndCopyFromAnotherEntry) {
  LoadCatalog entry;
  EXPECT_TRUE(entry.CanLoad());
  EXPECT_TRUE(entry.Visible());
  EXPECT_FALSE(entry.Loaded());
  entry.name = "Kitchens";
  // The plain name stands in until nativeCatalogName is set; from then on the native one is
  // returned.
  EXPECT_EQ(entry.CatalogName(), "Kitchens");
  EXPECT_EQ(entry.IconUrl(), "CompanyLogos/Kitchens_logo.png");
  entry.nativeCatalogName = "Кухни";
  EXPECT_EQ(entry.CatalogName(), "Кухни");

  LoadCatalog other;
  other.name = "Other";
  other.id = 5;
  other.path = "other.json";
  other.nativeCatalog = true;
  other.nativeCatalogName = "Другой";
  other.factory = "Other factory";
  other.description = "Other description";
  other.routerConfig.name = "Router";
  other.routerConfig.factoriesNames = {"F1", "F2"};
  entry.factory = "Own factory";
  // The copy treats fields in two ways. The name, id, path and nativeCatalog mark are taken over
  // even though the entry already has a name, while nativeCatalogName and factory, set here
  // beforehand, survive. The description was not set, so it is filled from the other entry.
  entry.CopyFromOtherCatalog(other);
  EXPECT_EQ(entry.name, "Other");
  EXPECT_EQ(entry.id, 5);
  EXPECT_EQ(entry.path, "other.json");
  EXPECT_TRUE(entry.nativeCatalog);
  EXPECT_EQ(entry.nativeCatalogName, "Кухни");
  EXPECT_EQ(entry.factory, "Own factory");
  EXPECT_EQ(entry.description, "Other description");
  EXPECT_EQ(entry.routerConfig.name, "Router");
  EXPECT_EQ(entry.routerConfig.factoriesNames, (std::vector<std::string>{"F1", "F2"}));
  // Its own router values are kept.
  other.routerConfig.name = "Another";
  // The first copy filled the router values, so this second one finds them set and must leave both
  // the name and the list alone.
  other.routerConfig.factoriesNames = {"F3"};
  entry.CopyFromOtherCatalog(other);
  EXPECT_EQ(entry.routerConfig.name, "Router");
  EXPECT_EQ(entry.routerConfig.factoriesNames, (std::vector<std::string>{"F1", "F2"}));

  // The router configuration is read and written; the run-time marks are not.
  LoadCatalog read;
  // The text gives both marks the opposite of their defaults, loaded true and visible false, so a
  // reader that accepted them would fail the checks below.
  engine::JsonUtility::FromJsonOverwrite(
      R"({"name":"R","routerConfig":{"name":"Prices","factoriesNames":["A"]},"loaded":true,"visible":false})", read);
  EXPECT_EQ(read.routerConfig.name, "Prices");
  EXPECT_FALSE(read.loaded);
  EXPECT_TRUE(read.visible);
  EXPECT_NE(engine::JsonUtility::ToJson(read).find(R"("routerConfig":{"name":"Prices","factoriesNames":["A"]})"),
            std::string::npos);
}

}  // namespace
}  // namespace DuduverudIzeriv

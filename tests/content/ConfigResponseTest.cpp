// The REST form of a company configuration: reading it into a MainConfig (number flags, missing and
// empty members), the inverse mapping, replies that cannot be read, and the icon with its limits.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/ConfigResponse.h"
#include "core/base/UtilsFiles.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

TEST(ConfigResponse, FlagsNamesAndListsConvertAndEmptyOrMissingMembersKeepTheDefaults) {
  // Flags arrive as numbers and nonzero means true, hence the values 5 and 2 beside 0 and 1. The
  // empty android_key, the empty furniture list and the absent texture data cover members that
  // carry nothing.
  const MainConfig m = ConfigResponse::Parse(R"({
    "company_info":{"name":"Фабрика","site":"https://f.example","main_config_file":"F.json","local_path":"L/",
      "server_path":"ignored/","is_available_custom_catalog":5,"app_url":"https://app","api_key":"k",
      "default_key":"d","android_key":"","is_active":true,"id":3},
    "exel_router":{"server_path":"lost"},
    "program_settings_config":{"is_collapse_items_panels":2,"ui_color_preset_index":4},
    "shop_config":{"shop_name":"S","json_config":"{}"},
    "furniture_catalogs":[],
    "textures_catalogs":[{"name":"T","path":"t.json","is_visible":5,"is_load_from_server":0,"is_loaded":1}]
  })").ToConfig();
  EXPECT_EQ(m.companyName, "Фабрика");
  EXPECT_EQ(m.companyUrl, "https://f.example");
  EXPECT_EQ(m.mainConfigFile, "F.json");
  EXPECT_EQ(m.localPath, "L/");
  EXPECT_EQ(m.serverPath, "CatalogsJson/");  // carried, not taken
  EXPECT_TRUE(m.availableCustomCatalogs);
  // android_key is empty, so the key falls back to default_key, which is "d".
  EXPECT_EQ(m.companyAnalytics.AndroidKey(), "d");
  EXPECT_EQ(m.apiKey, "k");
  EXPECT_EQ(m.priceCatalog.exelRouter.serverPath, "");  // a router without a price catalog is ignored
  EXPECT_TRUE(m.programSettingsConfig.collapseItemsPanels);
  EXPECT_EQ(m.programSettingsConfig.uiColorPresetIndex, 4);
  EXPECT_EQ(m.shopConfig.shopName, "S");
  EXPECT_TRUE(m.currentCatalogs.furnituresCatalogs.empty());  // the record's default list
  ASSERT_EQ(m.currentCatalogs.texturesCatalog.size(), 1u);
  const LoadCatalog& t = m.currentCatalogs.texturesCatalog[0];
  EXPECT_TRUE(t.visible);
  EXPECT_FALSE(t.loadFromServer);
  EXPECT_TRUE(t.loaded);
  // The reply has no picture data, which gives a null icon and not an error.
  EXPECT_EQ(m.icon, nullptr);

  // Written back, flags are 1 or 0.
  EXPECT_NE(ConfigResponse(m).ToJson().find(R"("is_visible":1)"), std::string::npos);
}

TEST(ConfigResponse, ThePriceCatalogTakesItsRoutersAndTheInverseMappingRoundTripsTheCarriedFields) {
  MainConfig m = ConfigResponse::Parse(R"({"company_info":{"name":"C"},
    "exel_catalog":{"name":"P","catalog_name":"PC","is_use_only_factory":1,"factory_name":["a","b"],"catalog_names":["x"]},
    "exel_router":{"server_path":"one","markup":12},
    "exel_routers":[{"server_path":"r1","priority":2,"factory":["a"]},{"server_path":"r2"}]})").ToConfig();
  // The reply holds both "name" and "catalog_name"; the price catalog's name comes from the first,
  // so "PC" must not appear here.
  EXPECT_EQ(m.priceCatalog.name, "P");
  EXPECT_TRUE(m.priceCatalog.useOnlyFactory);
  EXPECT_FALSE(m.priceCatalog.useJsonFactory);
  EXPECT_EQ(m.priceCatalog.factoryName, (std::vector<std::string>{"a", "b"}));
  // The single router is taken here because exel_catalog is present. It stays separate from the
  // exel_routers list, whose size remains 2.
  EXPECT_EQ(m.priceCatalog.exelRouter.markup, 12);
  ASSERT_EQ(m.priceCatalog.exelRouters.size(), 2u);
  EXPECT_EQ(m.priceCatalog.exelRouters[1].serverPath, "r2");

  // The values set from here on differ from their defaults on purpose: a field that the REST form
  // does not bring back then shows up as a default after the round trip. For example, id 42
  // returns as 0 and "own/" returns as "CatalogsJson/", while name "N" survives.
  m.serverPath = "own/";
  m.programSettingsConfig.disableTextureMipmapInWeb = true;
  LoadCatalog entry;
  entry.name = "N";
  entry.path = "n.json";
  entry.id = 42;
  entry.canBeSelected = true;
  m.currentCatalogs.furnituresCatalogs = {entry};
  const MainConfig back = ConfigResponse::Parse(ConfigResponse(m).ToJson()).ToConfig();
  EXPECT_EQ(back.companyName, "C");
  EXPECT_EQ(back.priceCatalog.exelRouters.size(), 2u);
  EXPECT_EQ(back.serverPath, "CatalogsJson/");
  EXPECT_FALSE(back.programSettingsConfig.disableTextureMipmapInWeb);
  ASSERT_EQ(back.currentCatalogs.furnituresCatalogs.size(), 1u);
  EXPECT_EQ(back.currentCatalogs.furnituresCatalogs[0].name, "N");
  EXPECT_EQ(back.currentCatalogs.furnituresCatalogs[0].id, 0);
  EXPECT_FALSE(back.currentCatalogs.furnituresCatalogs[0].canBeSelected);
}

TEST(ConfigResponse, RepliesThatCannotBeReadOrLackTheCompanyAreErrors) {
  // The texts go from unreadable to wrongly shaped: nothing at all, broken JSON, an array at the
  // top, no company_info, company_info as an array, a number for a name, and an object where a
  // catalog list belongs.
  for (const char* text : {"", "{not json", "[1]", R"({"exel_catalog":{}})", R"({"company_info":[]})",
                           R"({"company_info":{"name":7}})", R"({"company_info":{},"furniture_catalogs":{}})"}) {
    // Parse and ToConfig share one expectation, so either step may be the one that throws, as long
    // as the type is std::runtime_error.
    EXPECT_THROW(ConfigResponse::Parse(text).ToConfig(), std::runtime_error) << text;
  }
}

TEST(ConfigResponse, TheIconDecodesWithinItsLimitsAndAnythingElseIsNoIcon) {
  engine::World world;
  testing_support::LogCapture log;
  // Width and height differ so that swapping them would fail the checks below.
  engine::Texture2D picture(3, 2, engine::TextureFormat::RGBA32, false);
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  CompanyInfo info;
  // texture_data carries the encoded PNG file as base64 text, not raw pixels.
  info.texture_data = UtilsFiles::ToBase64(png);
  const auto icon = info.ParseIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetRect().width, 3);
  EXPECT_EQ(icon->GetRect().height, 2);
  EXPECT_EQ(icon->GetPivot().x, 0);

  // A PNG header claiming a side above the limit is refused before decoding.
  std::vector<std::uint8_t> huge = png;
  // In a PNG the width is a big-endian 32-bit number at offset 16, after the 8-byte signature and
  // the 4-byte length and 4-byte type of the IHDR chunk. Bytes 00 00 27 10 make 0x2710, which is
  // 10000 and above the limit of 8192.
  huge[16] = 0;
  huge[17] = 0;
  huge[18] = 0x27;  // 10000 pixels wide
  huge[19] = 0x10;
  // Each entry fails at a different point: no data, text that is not base64, valid base64 that is
  // not a PNG, and a PNG whose header is too wide.
  const std::string cases[] = {"", "%%%", UtilsFiles::ToBase64(std::vector<std::uint8_t>{1, 2, 3}),
                               UtilsFiles::ToBase64(huge)};
  for (const std::string& data : cases) {
    info.texture_data = data;
    EXPECT_EQ(info.ParseIcon(), nullptr) << data.substr(0, 20);
  }
  // Proves that the last case was turned down for its size. The header's checksum no longer
  // matches either, so a null icon alone would not show which check refused it.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "beyond 8192 a side"));
}

}  // namespace
}  // namespace DuduverudIzeriv

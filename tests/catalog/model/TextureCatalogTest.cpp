/*
 * Covers texture catalogs from a single texture's addresses up to merging whole catalogs into
 * FurnitureData and MaterialsData, then the built-in company catalog and the stored build version.
 * Merges are the centre of it: each rule for matching names decides whether an entry joins an
 * existing one or is added beside it. Parse errors and failed lookups are reported through return
 * values and the log, while mistakes in authoring built-in assets throw. The version test works on
 * static state and puts it back by hand at its end.
 */
#include <stdexcept>

#include "catalog/model/MaterialsData.h"
#include "catalog/model/assets/CompanyCatalog.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "tests/catalog/model/RegistryFixture.h"

namespace {

using namespace registry_test;
using engine::LogType;

CatalogTexture TextureCatalog(const std::string& json) { return engine::JsonUtility::FromJson<CatalogTexture>(json); }

TEST(MaterialTextureUrls, FollowFieldsAndCatalogNames) {
  MaterialTexture oak;
  oak.groupName = "g";
  oak.name = "oak";
  oak.format = "jpg";
  EXPECT_EQ(oak.FullUrl(), "//g/oak.jpg");  // read before the names are stamped
  oak.SetCatalog("Wood", "Light");
  EXPECT_EQ(oak.url(), "g/oak.jpg");
  EXPECT_EQ(oak.PreviewUrl(), "g/oak_preview.jpg");
  EXPECT_EQ(oak.FullUrl(), "Wood/Light/g/oak.jpg");  // and follows them afterwards
  // Only the separators around the catalog names turn into backslashes; the slash inside url()
  // stays.
  EXPECT_EQ(oak.WindowsPath(), "Wood\\Light\\g/oak.jpg");
  EXPECT_EQ(oak.DirectoryUrl(), "/Wood/Light");
  oak.downloadUrl = "D";
  oak.folder = "F";
  // The folder wins over the composed address, and over downloadUrl, which is set as well. GetUrl
  // answers with downloadUrl whatever names it is given.
  EXPECT_EQ(oak.FullUrl(), "F");
  EXPECT_EQ(oak.GetUrl("a", "b"), "D");
  EXPECT_THROW(oak.GetTextureSize(), std::runtime_error);  // no image cached
  oak.format = "tga";
  EXPECT_THROW(oak.GetTextureSize(), std::runtime_error);
  EXPECT_TRUE(oak.GetBytes().empty());
  MaterialTexture colour;
  colour.hexColor = "#FF0000";
  EXPECT_EQ(colour.GetColorFromHex(), engine::Color(1, 0, 0, 1));
  // Text that is not a colour gives white, not an exception.
  colour.hexColor = "nonsense";
  EXPECT_EQ(colour.GetColorFromHex(), engine::Color(1, 1, 1, 1));
}

TEST(SubcatalogTextures, ColourSubcatalogsSortFirstAndMissesAreLogged) {
  testing_support::LogCapture log;
  CatalogTexture catalog;
  catalog.subcatalogs.resize(3);
  catalog.subcatalogs[0].name = "Дерево";
  catalog.subcatalogs[0].sortId = 1;
  catalog.subcatalogs[1].name = "Светлый Цвет";
  // The highest sortId of the three, yet the name containing "Цвет" puts it first. The others
  // follow by sortId.
  catalog.subcatalogs[1].sortId = 7;
  catalog.subcatalogs[2].name = "Камень";
  catalog.SortSubcatalogs();
  EXPECT_EQ(catalog.subcatalogs[0].name, "Светлый Цвет");
  EXPECT_EQ(catalog.subcatalogs[1].name, "Камень");
  // Taken after the sort, which moved "Дерево" from index 0 to the last place; an earlier
  // reference would point at another subcatalog.
  SubcatalogTexture& sub = catalog.subcatalogs[2];
  sub.AddTexture("oak", "png", "");
  // The same name again does not add a second texture, even with another format.
  sub.AddTexture("oak", "jpg", "/x");
  ASSERT_EQ(sub.textures.size(), 1u);
  EXPECT_FALSE(sub.textures[0].isLocal);
  EXPECT_FALSE(sub.RemoveTexture("pine"));
  EXPECT_TRUE(log.Has(LogType::Error, "Texture pine not found in Дерево "));
}

// Adds nothing to Registry, but gives these tests a suite name of their own.
class Textures : public Registry {};

TEST_F(Textures, FileMergeMatchesCatalogsByTrimmedLowerCaseName) {
  data->MergeFromTexturesJson({TextureCatalog(R"({"name":"дерево","id":1,"subcatalogs":[{"name":"светлые","textures":[{"name":"Oak"}]}]})")}, true);
  // " Дерево " joins the existing catalog, which keeps its id 1. Inside a catalog names are
  // compared exactly, so "Светлые" becomes a second subcatalog and "oak" a second texture, while
  // the repeated "Oak" adds nothing.
  data->MergeFromTexturesJson({TextureCatalog(R"({"name":" Дерево ","id":2,"subcatalogs":[
      {"name":"светлые","textures":[{"name":"oak"},{"name":"Oak"}]},{"name":"Светлые"}]})")}, true);
  ASSERT_EQ(data->textures.size(), 1u);
  EXPECT_EQ(data->textures[0].id, 1);
  ASSERT_EQ(data->textures[0].subcatalogs.size(), 2u);
  ASSERT_EQ(data->textures[0].subcatalogs[0].textures.size(), 2u);
  // The merged texture is stamped with the name of the catalog it joined, not with the spelling in
  // its own file.
  EXPECT_EQ(data->textures[0].subcatalogs[0].textures[1].CatalogName(), "дерево");
  EXPECT_EQ(data->GetTextureByUrl("дерево/светлые/oak.png"), &data->textures[0].subcatalogs[0].textures[1]);

  data->MergeTexturesCatalog({TextureCatalog(R"({"name":" Дерево "})")});
  EXPECT_EQ(data->textures.size(), 2u);  // the plain merge compares exactly

  CatalogTexture& local = data->CreateTextureCatalog("Свои");
  // Asking for an existing name returns the same object, compared by address.
  EXPECT_EQ(&data->CreateTextureCatalog("Свои"), &local);
  EXPECT_EQ(data->GetTextureSubcatalog("x", nullptr), nullptr);
  // With false the incoming list replaces what is there, so an empty one clears everything.
  data->MergeFromTexturesJson({}, false);
  EXPECT_TRUE(data->textures.empty());
  EXPECT_FALSE(data->TexturesFromJson("{\"textures\":["));
  EXPECT_TRUE(log.Has(LogType::Error, "TexturesFromJson"));
  EXPECT_TRUE(data->TexturesFromJson(R"({"textures":[{"name":"A","groupId":4},{"name":"B","groupId":4},{"name":"C"}]})"));
  // A and B share group 4, and the catalog asked for is counted among its relatives.
  EXPECT_EQ(data->GetRelatedCatalogs("A").size(), 2u);
  EXPECT_TRUE(data->GetRelatedCatalogs("none").empty());
}

TEST(MaterialsDataMerge, RebuildsItsSubcatalogListOnEveryMerge) {
  MaterialsData materials;
  EXPECT_TRUE(materials.FromJson(R"({"textures":[{"name":"Плитка","subcatalogs":[{"name":"a"}]}]})"));
  EXPECT_EQ(materials.GetSubcatalogs(false).size(), 1u);
  materials.MergeFromTexturesJson(TextureCatalog(R"({"name":"плитка","subcatalogs":[{"name":"b"}]})"));
  // "плитка" joined "Плитка", so a and b now stand in one list. A list kept from the call before
  // the merge would still show 1.
  EXPECT_EQ(materials.GetSubcatalogs(false).size(), 2u);
  EXPECT_FALSE(materials.FromJson("not json"));
  // A failed read leaves the earlier textures in place.
  EXPECT_EQ(materials.textures.size(), 1u);
}

TEST(BuiltInAssets, AuthoringErrorsAndCompanyCatalogMerge) {
  Catalogs::SubCatalog s1;
  s1.name = "s1";
  s1.iconName = "i1";
  Furniture& added = s1.AddNewFurnitureWithUniqueID();
  // The map points at the element in the list itself, not at a copy.
  EXPECT_EQ(s1.FurnituresMap().at(added.id), &s1.Furnitures()[0]);
  s1.AddNewFurnitureWithUniqueID();
  EXPECT_EQ(s1.ToJson().size(), 2u);
  // Forces a duplicate id, which a map keyed by id cannot hold twice.
  s1.Furnitures()[1].id = s1.Furnitures()[0].id;
  EXPECT_THROW(s1.RefreshMap(), std::runtime_error);

  Catalogs::CompanyCatalog company;
  Catalogs::CompanyCatalog::CatalogsContainer& a = company.AddContainer("A");
  a.AddSubCatalog(&s1);
  // try and catch instead of EXPECT_THROW, because the message is checked too. ADD_FAILURE reports
  // the case where nothing was thrown.
  try {
    a.AddSubCatalog(&s1);
    ADD_FAILURE() << "a second add must fail";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Container already contains this catalog");
  }
  company.AddContainer("B");
  engine::World world;
  auto* data = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  data->MergeFromCompanyCatalog(company);
  ASSERT_EQ(data->catalogs.size(), 2u);
  EXPECT_EQ(data->catalogs[0].subCatatlogs[0].icon_name, "i1");
  // A container without subcatalogs still becomes a catalog.
  EXPECT_TRUE(data->catalogs[1].subCatatlogs.empty());
  data->LoadFromCompanyCatalog();
  EXPECT_EQ(data->Hash().size(), 2u);
}

TEST(BuildVersion, StoredOnceAndAnnouncedOnChange) {
  // An in-memory store keeps the test away from the settings saved on the machine.
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  int raised = 0;
  // Kept in a variable because Remove needs the same delegate. The event is static and the lambda
  // refers to a local, so it must be removed before the test returns.
  engine::Delegate<void()> handler([&] { ++raised; });
  FurnitureData::onVersionUpdated.Add(handler);
  FurnitureData::SetVersion("2.0");
  // The same version again raises nothing, which is why the count stays at 1.
  FurnitureData::SetVersion("2.0");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(FurnitureData::BuildVersion, "2.0");
  EXPECT_EQ(engine::Settings::GetString("BuildVersion"), "2.0");
  FurnitureData::onVersionUpdated.Remove(handler);
  // BuildVersion is static as well, so it is set back here instead of leaving "2.0" for later
  // tests.
  FurnitureData::BuildVersion = "1.0.1.207";
  engine::Settings::SetStore(nullptr);
}

}  // namespace

/*
 * Catalog files are merged one after another into a single registry, and the resulting tree,
 * caches and stamped fields are checked. A file is parsed into its own record first, then its new
 * catalogs, subcatalogs and items join the existing ones by name, and an initialisation pass
 * stamps names, ids, factories and visibility and binds elements to items. The tests share the
 * fixture's registry and log, and several compare the registry's JSON before and after a refused
 * file. Others hold pointers across merges, because callers rely on records staying at their
 * addresses.
 */
#include <algorithm>

#include "catalog/model/GroupObjectJson.h"
#include "tests/catalog/model/RegistryFixture.h"

namespace {

using namespace registry_test;
using engine::LogType;

std::vector<std::string> Names(const engine::StableVector<Furniture>& items) {
  std::vector<std::string> names;
  for (const Furniture& f : items) names.push_back(f.name);
  return names;
}

// The second file brings a known catalog with one known and one new subcatalog. Records that
// already exist win over those of the file, level by level, and new ones are added below them.
TEST_F(Registry, SecondFileAddsNewItemsToExistingSubcatalogAndDropsDuplicates) {
  data->MergeFromJsonData(File(R"({"id":1,"catalogName":"F1","catalogs":[{"name":"A","id":3,"subCatatlogs":[
      {"name":"S","id":4,"furnitures":[{"name":"chair","id":1},{"name":"table","id":2}]}]}]})"));
  data->MergeFromJsonData(File(R"({"id":2,"catalogName":"F2","catalogs":[{"name":"A","factory":"Other","subCatatlogs":[
      {"name":"S","factory":"ignored","furnitures":[{"name":"chair","id":9,"factory":"X"},{"name":"sofa","id":3,"factory":"X"},
       {"name":"sofa","id":4}]},
      {"name":"T","furnitures":[{"name":"lamp","id":5}]}]}]})"));

  ASSERT_EQ(data->catalogs.size(), 1u);
  Catalog& a = data->catalogs[0];
  EXPECT_EQ(a.factory, "F1");  // the second file's catalog record is dropped
  EXPECT_EQ(a.ConfigId(), 1);
  ASSERT_EQ(a.subCatatlogs.size(), 2u);
  // Items in a subcatalog are matched by name, not id. "chair" with id 9 is dropped because the
  // name exists, and the second "sofa" is dropped although both come from the same file.
  EXPECT_EQ(Names(a.subCatatlogs[0].furnitures), (std::vector<std::string>{"chair", "table", "sofa"}));
  EXPECT_EQ(a.subCatatlogs[0].furnitures[0].id, 1);
  // The item's own "X" is overwritten, since it was added to a subcatalog that already existed.
  EXPECT_EQ(a.subCatatlogs[0].furnitures[2].Factory(), "F2");  // merged items take the file's name
  EXPECT_EQ(a.subCatatlogs[0].factory, "F1");
  // A new subcatalog keeps its items; its empty factory is filled from the existing catalog.
  EXPECT_EQ(a.subCatatlogs[1].factory, "F1");
  // "lamp" names no factory and takes it from its subcatalog, which itself got "F1" from the old
  // catalog. It does not become "F2" although that file brought it.
  EXPECT_EQ(a.subCatatlogs[1].furnitures[0].Factory(), "F1");
  // The cache keeps first-insertion order.
  ASSERT_EQ(data->Hash().size(), 4u);
  EXPECT_EQ(data->Hash()[0]->name, "chair");
  EXPECT_EQ(data->Hash()[2]->name, "sofa");
  EXPECT_EQ(data->Hash()[3]->name, "lamp");
  ExpectHashMatchesTree();
}

// The pass hands values down the tree. The estimate group is absent from the file, ends as Decors
// on the catalog and is taken over by the subcatalog and the item below it.
TEST_F(Registry, PassStampsIdentityAndInheritsFactoryAndEstimateGroup) {
  data->MergeFromJsonData(File(R"({"id":7,"catalogName":"Factory","catalogs":[
      {"name":"Декор","id":10,"subCatatlogs":[{"name":"Вазы","id":20,"furnitures":[
        {"name":"vase","id":30,"catalogName":"old","visible":false},
        {"name":"legacy","id":31,"legacyPathVersion":true,"catalogName":"L","subCatalogName":"LS","factory":"Own"}]}]}]})"));
  Catalog& c = data->catalogs[0];
  SubCatalog& s = c.subCatatlogs[0];
  const Furniture& vase = s.furnitures[0];
  const Furniture& legacy = s.furnitures[1];
  EXPECT_EQ(c.estimateGroup, EstimateModelGroup::Decors);
  EXPECT_EQ(s.estimateGroup, EstimateModelGroup::Decors);
  EXPECT_EQ(vase.estimateGroup, EstimateModelGroup::Decors);
  EXPECT_EQ(s.rootCatalog, &c);
  // The item's place in the tree overrules the "old" catalog name in the file.
  EXPECT_EQ(vase.catalogName, "Декор");
  EXPECT_EQ(vase.subCatalogName, "Вазы");
  EXPECT_EQ(vase.GetFullName(), "Декор:Вазы:30");
  // The ids of the catalog, subcatalog and item, joined from the top down.
  EXPECT_EQ(vase.GetFullId(), "10:20:30");
  // The file says the item is hidden; the pass sets the flag again from its visible surroundings,
  // so a stored value does not survive a merge.
  EXPECT_TRUE(vase.visible);
  EXPECT_EQ(vase.Factory(), "Factory");
  // An item on the legacy path version keeps the names from its file, because its paths are built
  // from them. Its true place in the tree goes into the saved names instead.
  EXPECT_EQ(legacy.catalogName, "L");
  EXPECT_EQ(legacy.subCatalogName, "LS");
  EXPECT_EQ(legacy.SavedCatalogName(), "Декор");
  EXPECT_EQ(legacy.SavedSubcatalogName(), "Вазы");
  EXPECT_EQ(legacy.Factory(), "Own");
  ASSERT_EQ(data->AllSubcatalogs().size(), 1u);
  EXPECT_EQ(data->AllSubcatalogs()[0], &s);
}

TEST_F(Registry, FirstMergeDropsCatalogsTakenInAtCreationUnlessMergingWithThem) {
  for (bool mergeWithDefault : {false, true}) {
    SCOPED_TRACE(mergeWithDefault);
    engine::Handle<engine::SceneObject> old(&data->GetSceneObject());
    // The fixture's registry must be gone before a new one is created, since a second registry
    // removes itself while the first exists.
    engine::Object::DestroyImmediate(old.Get());
    data = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    ASSERT_NE(data, nullptr);
    data->mergeWithDefaultCatalog = mergeWithDefault;
    data->MergeFromJsonData(File(R"({"catalogs":[{"name":"Built","subCatatlogs":[{"name":"S","furnitures":[{"name":"b"}]}]}]})"));
    // The merge above has switched the flag to true, so it is set again to make the next merge
    // behave like a first one. With false "Built" is thrown away and "File" stands alone; with
    // true both remain.
    data->mergeWithDefaultCatalog = mergeWithDefault;  // "Built" now stands for what creation took in
    data->MergeFromJsonData(File(R"({"catalogs":[{"name":"File","subCatatlogs":[{"name":"S","furnitures":[{"name":"f"}]}]}]})"));
    std::vector<std::string> names;
    for (const Catalog& c : data->catalogs) names.push_back(c.name);
    const std::vector<std::string> expected =
        mergeWithDefault ? std::vector<std::string>{"Built", "File"} : std::vector<std::string>{"File"};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(data->mergeWithDefaultCatalog);
    ExpectHashMatchesTree();
  }
}

// An element catalog or wardrobe list whose name is taken is dropped whole: "E" keeps "m1" and
// does not gain "m2". New names such as "E2" are added.
TEST_F(Registry, ElementCatalogsAndWardrobeListsKeepTheFirstOfAName) {
  data->MergeFromJsonData(File(R"({"elementsCatalog":[{"name":"E","furnitureElements":[{"name":"m1"}]}],
      "cupboardElements":[{"name":"C","cupboardElements":[{"name":"c1"}]}],
      "catalogsNamesChangeLog":{"changes":[{"oldName":"a","newName":"b"}]},
      "defaultAdditionalParts":[{"name":"g1"}]})"));
  data->MergeFromJsonData(File(R"({"elementsCatalog":[{"name":"E","furnitureElements":[{"name":"m2"}]},{"name":"E2"}],
      "cupboardElements":[{"name":"C"}],"defaultAdditionalParts":[{"name":"g2"}]})"));
  ASSERT_EQ(data->elementsCatalog.size(), 2u);
  EXPECT_EQ(data->elementsCatalog[0].furnitureElements[0].name, "m1");
  EXPECT_EQ(data->cupboardElements.size(), 1u);
  EXPECT_TRUE(data->catalogsNamesChangeLog.changes.empty());  // the last file's log stands alone
  // Default parts are collected over the files instead of being replaced.
  EXPECT_EQ(data->defaultAdditionalParts.size(), 2u);
}

// An element catalog belongs to the first item that carries its name. Two items are called
// "Kitchen", and the setting that distinguishes them shows which one was taken.
TEST_F(Registry, ElementsAreBoundToTheFirstItemNamedLikeTheirCatalog) {
  data->MergeFromJsonData(File(R"({"catalogName":"Fab","catalogs":[{"name":"K","subCatatlogs":[{"name":"S","furnitures":[
      {"name":"Kitchen","id":1,"elementsSeparateIconUrl":true},{"name":"Kitchen","id":2},
      {"name":"Legacy","id":3,"legacyPathVersion":true,"elementsCatalogName":"LE"}]}]}],
    "elementsCatalog":[{"name":"Kitchen","factory":"EF","visible":false,"furnitureElements":[{"name":"base"}]},
                       {"name":"Legacy","furnitureElements":[{"name":"old"}]},
                       {"name":"Nobody","furnitureElements":[{"name":"lonely"}]}]})"));
  const FurnitureElement& base = data->elementsCatalog[0].furnitureElements[0];
  EXPECT_EQ(base.subCatalogName, "S");
  EXPECT_EQ(base.catalogName, "K");
  EXPECT_EQ(base.rootObject, "Kitchen");
  // Factory and visibility come from the element catalog, while the subcatalog, catalog and root
  // object come from the item.
  EXPECT_EQ(base.Factory(), "EF");
  EXPECT_FALSE(base.visible);
  EXPECT_TRUE(base.separateIconUrl);  // from item 1, the first of that name in the cache
  EXPECT_EQ(base.ComplexParentObjectName(), "Kitchen");
  const FurnitureElement& old = data->elementsCatalog[1].furnitureElements[0];
  // For a legacy item the elements catalog name stands in for the subcatalog name and is also kept
  // as the legacy root object.
  EXPECT_EQ(old.subCatalogName, "LE");
  EXPECT_EQ(old.rootObjectLegacy, "LE");
  const FurnitureElement& lonely = data->elementsCatalog[2].furnitureElements[0];
  // Without a matching item the element catalog's own name fills the subcatalog name and the
  // parent name stays empty. The element still enters the cache.
  EXPECT_EQ(lonely.subCatalogName, "Nobody");
  EXPECT_EQ(lonely.ComplexParentObjectName(), "");
  EXPECT_EQ(data->HashElements().size(), 3u);
}

TEST_F(Registry, AliasCatalogsCombineVisibleCatalogsSubcatalogs) {
  data->MergeFromJsonData(File(R"({"catalogs":[
      {"name":"X","aliasName":"Z","subCatatlogs":[{"name":"x1"}]},
      {"name":"Plain","subCatatlogs":[{"name":"p"}]},
      {"name":"Y","aliasName":"Z","subCatatlogs":[{"name":"y1"},{"name":"y2"}]}]})"));
  // "X" and "Y" share the alias "Z" and become one entry, which comes after the catalogs without
  // an alias even though "X" is first in the file.
  ASSERT_EQ(data->catalogsWithAlias().size(), 2u);
  EXPECT_EQ(data->catalogsWithAlias()[0]->name, "Plain");
  auto* z = dynamic_cast<CombinedAliasCatalog*>(data->catalogsWithAlias()[1]);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->name, "Z");
  ASSERT_EQ(z->combinedSubCatalogs.size(), 3u);
  // The combined catalog points at the subcatalogs in the tree and holds no copies, so edits made
  // there show through it.
  EXPECT_EQ(z->combinedSubCatalogs[0], &data->catalogs[0].subCatatlogs[0]);
  EXPECT_EQ(z->combinedSubCatalogs[2]->name, "y2");

  data->catalogs[2].visible = false;
  // Visibility is read when the alias catalogs are built, so a changed flag has no effect on them
  // until this call. The pointer is fetched again afterwards because the entries may be new
  // objects. With "Y" hidden just "x1" is left.
  data->CombineAliasCatalogs();
  z = dynamic_cast<CombinedAliasCatalog*>(data->catalogsWithAlias()[1]);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->combinedSubCatalogs.size(), 1u);
  EXPECT_EQ(data->GetCatalogByNameWithAlias("Z"), z);
  // A catalog with an alias cannot be found here by its own name.
  EXPECT_EQ(data->GetCatalogByNameWithAlias("X"), nullptr);
}

// The first item uses the original and each further one gets a replica: three items give "E" and
// two copies. Item "a" lists "E" twice but counts as one user.
TEST_F(Registry, SharedElementCatalogIsCopiedForEveryFurtherItem) {
  data->dublicateElementsCatalogs = true;
  data->MergeFromJsonData(File(R"({"catalogs":[{"name":"K","subCatatlogs":[{"name":"S","furnitures":[
      {"name":"a","elementsCatalog":["E","E"]},{"name":"b","elementsCatalog":["E"]},{"name":"c","elementsCatalog":["E"]}]}]}],
    "elementsCatalog":[{"name":"E","furnitureElements":[{"name":"m"}]}]})"));
  ASSERT_EQ(data->elementsCatalog.size(), 3u);
  EXPECT_FALSE(data->elementsCatalog[0].Replica());
  EXPECT_TRUE(data->elementsCatalog[2].Replica());
  EXPECT_EQ(data->elementsCatalog[0].UsedByFurnitureAmount(), 3);
  // A repeated pass must recognise the replicas it already has; otherwise the list would grow with
  // each call.
  data->InitFurnitureData();
  EXPECT_EQ(data->elementsCatalog.size(), 3u);

  // Each item binds a copy of its own.
  auto* a = &data->catalogs[0].subCatatlogs[0].furnitures[0];
  auto* b = &data->catalogs[0].subCatatlogs[0].furnitures[1];
  auto ma = data->GetElements(a);
  auto mb = data->GetElements(b);
  ASSERT_TRUE(ma && mb);
  ASSERT_EQ(ma->size(), 1u);
  ASSERT_EQ(mb->size(), 1u);
  EXPECT_NE((*ma)[0], (*mb)[0]);
}

// Pointers to records are handed out and kept by callers and by the caches, so a merge may add
// records but must not move existing ones.
TEST_F(Registry, RecordsFoundBeforeMergesStayWhereTheyAre) {
  data->MergeFromJsonData(File(R"({"catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[
      {"name":"set","elementsCatalog":["E"]}]}]}],"elementsCatalog":[{"name":"E","furnitureElements":[{"name":"m"}]}]})"));
  Catalog* catalog = data->GetCatalogByName("A");
  SubCatalog* sub = data->GetSubcatalog("A", "S");
  Furniture* set = data->GetFurnitureWithName("A", "S", "set");
  ASSERT_TRUE(catalog && sub && set);
  auto elements = data->GetElements(set);
  ASSERT_TRUE(elements && elements->size() == 1u);
  FurnitureElement* module = elements->front();
  set->favorite = true;
  data->GetSortedCatalogs();  // builds the favourites catalog, which lists the item
  Catalog* favorites = data->GetCatalogById(-1000);
  ASSERT_NE(favorites, nullptr);
  // Each file adds items to "S", a subcatalog to "A", a catalog, and an element catalog.
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(i);
    data->MergeFromJsonData(File(R"({"catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[{"name":"n)" + n +
                                 R"("}]},{"name":"S)" + n + R"("}]},{"name":"C)" + n + R"("}],
                                 "elementsCatalog":[{"name":"E)" + n + R"("}]})"));
  }
  EXPECT_EQ(data->GetCatalogByName("A"), catalog);
  EXPECT_EQ(data->GetSubcatalog("A", "S"), sub);
  EXPECT_EQ(&sub->furnitures.front(), set);
  EXPECT_EQ(set->name, "set");
  EXPECT_EQ(module->name, "m");
  EXPECT_EQ(&data->elementsCatalog[0].furnitureElements[0], module);
  EXPECT_EQ(data->elementsCatalog[0].UsedByFurniture(), set);
  EXPECT_EQ(data->GetCatalogById(-1000), favorites);
  EXPECT_EQ(favorites->subCatatlogs[0].linkedFurnitures, std::vector<Furniture*>{set});
  EXPECT_EQ(favorites->subCatatlogs[0].rootCatalog, favorites);
  EXPECT_EQ(sub->rootCatalog, catalog);
  EXPECT_EQ(data->Hash().front(), set);
  // The item has no id and so holds 0, like the forty added after it. The first in the tree
  // answers.
  EXPECT_EQ(data->GetFurniture("A", "S", 0), set);
  // The original item plus one from each of the forty files; the subcatalogs below add up the same
  // way.
  EXPECT_EQ(sub->furnitures.size(), 41u);
  EXPECT_EQ(catalog->subCatatlogs.size(), 41u);
  ExpectHashMatchesTree();
}

// Reading and merging are separate steps. A file that fails to read must leave the target record,
// the tree and the caches as they were.
TEST_F(Registry, BrokenCatalogFileIsRejectedBeforeTheRegistryIsTouched) {
  data->MergeFromJsonData(File(R"({"catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[{"name":"x"}]}]}]})"));
  const std::string before = data->ToJson();
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {{R"({"catalogs":[{"name":"B")", "truncated"}, {"[1,2]", "not an object"}, {"  ", "empty"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    FurnitureDataJson file;
    file.catalogName = "kept";
    std::string error;
    EXPECT_FALSE(FurnitureDataJson::TryRead(c.text, file, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(file.catalogName, "kept");
  }
  // Broken text, and text nested deeper than any JSON reader takes, keep the catalogs.
  for (const std::string& text : {std::string("{\"catalogs\":[}"),
                                  "{\"catalogs\":[" + std::string(600, '[') + std::string(600, ']') + "]}"}) {
    SCOPED_TRACE(text.substr(0, 20));
    EXPECT_FALSE(data->FromJson(text));
    EXPECT_TRUE(log.Has(LogType::Error, "FromJson"));
    EXPECT_EQ(data->ToJson(), before);
    EXPECT_EQ(data->Hash().size(), 1u);
  }
  // More items than a catalog may hold are refused before any is made, whatever list holds them.
  const auto many = [](const std::string& head, const std::string& tail, std::size_t n) {
    std::string text = head;
    text.reserve(head.size() + 3 * n + tail.size());
    for (std::size_t i = 0; i < n; ++i) text += i ? ",{}" : "{}";
    return text + tail;
  };
  // One entry over the bound. Enclosing records count too, so the item list is made two shorter
  // for its catalog and subcatalog, the element list one shorter for its element catalog, and the
  // wardrobe list, which has nothing around it, takes the full number.
  const std::size_t over = CatalogReadLimits::kMaxEntries + 1;
  for (const std::string& text :
       {many(R"({"catalogs":[{"subCatatlogs":[{"furnitures":[)", "]}]}]}", over - 2),
        many(R"({"elementsCatalog":[{"furnitureElements":[)", "]}]}", over - 1),
        many(R"({"cupboardElements":)" "[", "]}", over)}) {
    SCOPED_TRACE(text.substr(0, 30));
    // The previous round logged the same message, which would otherwise satisfy the check below.
    log.Clear();
    EXPECT_FALSE(data->FromJson(text));
    EXPECT_TRUE(log.Has(LogType::Error, "more than 100000"));
    EXPECT_EQ(data->ToJson(), before);
    EXPECT_EQ(data->Hash().size(), 1u);
  }
  // An ordinary file is still accepted after the refusals.
  EXPECT_TRUE(data->FromJson(many(R"({"catalogs":[{"subCatatlogs":[{"furnitures":[)", "]}]}]}", 1000)));
}

// A wrong value costs its own field and nothing more. An object where the subcatalog list belongs
// gives an empty list, the catalog itself is kept, and its neighbour "B" is merged with its item.
TEST_F(Registry, WrongTypesInAFileKeepDefaultsAndStillMerge) {
  data->MergeFromJsonData(File(R"({"id":"x","catalogName":5,"catalogs":[{"name":"A","id":"bad","subCatatlogs":{"no":1}},
      {"name":"B","subCatatlogs":[{"name":"S","furnitures":[{"name":"ok","price":"12"}]}]}]})"));
  ASSERT_EQ(data->catalogs.size(), 2u);
  EXPECT_EQ(data->catalogs[0].id, 0);
  EXPECT_TRUE(data->catalogs[0].subCatatlogs.empty());
  ASSERT_EQ(data->Hash().size(), 1u);
  EXPECT_EQ(data->Hash()[0]->price, 0);
}

TEST_F(Registry, ToJsonAndFromJsonRoundTripAndRebuildTheCaches) {
  data->MergeFromJsonData(File(R"({"catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[{"name":"x","id":4}]}]}],
      "elementsCatalog":[{"name":"E","furnitureElements":[{"name":"m"}]}]})"));
  const std::string json = data->ToJson();
  // Clearing empties the caches as well, so what is found further down was rebuilt from the text.
  data->ClearFurnitureCatalogs();
  EXPECT_TRUE(data->Hash().empty());
  EXPECT_TRUE(data->FromJson(json));
  EXPECT_EQ(data->ToJson(), json);
  ASSERT_EQ(data->Hash().size(), 1u);
  // The look-up and the cache must lead to the same record, not to two equal ones.
  EXPECT_EQ(data->GetFurnitureByFullName("A:S:4"), data->Hash()[0]);
}

// The registry is a singleton: the later component is removed from its object and the first stays
// the current instance.
TEST_F(Registry, SecondRegistryDestroysItself) {
  engine::SceneObject* second = engine::SceneObject::Create("Second");
  second->AddComponent<FurnitureData>();
  EXPECT_EQ(FurnitureData::inst(), data);
  EXPECT_EQ(second->GetComponent<FurnitureData>(), nullptr);
}

}  // namespace

namespace {

// What the initialisation pass leaves: the caches in order and the fields it stamps.
std::vector<std::string> PassState(FurnitureData& data) {
  // The state is flattened to one line of text per record, in cache order, so two passes can be
  // compared with a single check and a difference is readable in the failure. Additional parts are
  // represented by their count alone.
  std::vector<std::string> out;
  auto row = [&](std::string text) { out.push_back(std::move(text)); };
  for (const Furniture* f : data.Hash())
    row("item " + f->name + " " + f->catalogName + "/" + f->subCatalogName + " " + f->SavedCatalogName() + "/" +
        f->SavedSubcatalogName() + " " + std::to_string(f->catalogId) + ":" + std::to_string(f->subcatalogId) + " " +
        f->Factory() + " " + std::to_string(static_cast<int>(f->estimateGroup)) + (f->visible ? " shown" : " hidden"));
  for (const FurnitureElement* m : data.HashElements())
    row("element " + m->name + " " + m->subCatalogName + " " + m->catalogName + " " + m->rootObject + " " +
        m->rootObjectLegacy + " " + m->Factory() + (m->visible ? " shown " : " hidden ") +
        (m->separateIconUrl ? "icon " : "") + m->ComplexParentObjectName());
  row("parts " + std::to_string(data.HashAdditionalParts().size()));
  for (const SubCatalog* s : data.AllSubcatalogs())
    row("sub " + s->name + " " + s->factory + " " + (s->rootCatalog ? s->rootCatalog->name : "-"));
  for (const auto& alias : data.combinedCatalogs()) row("alias " + alias->name);
  row(data.CatalogHaveSensors() ? "sensors" : "no sensors");
  return out;
}

}  // namespace

// A merge initialises only what its file added; what it leaves must be what a full pass over the
// whole registry gives: element catalogs whose item comes in a later file, items added to an
// existing subcatalog (duplicates dropped), new subcatalogs and catalogs, an item added between
// two merges, aliases and sensors.
TEST_F(Registry, AMergeLeavesWhatAFullPassGives) {
  // The element catalog "Kitchen" arrives before any item of that name, so its element is first
  // left unbound and has to be bound when the next file brings the item.
  data->MergeFromJsonData(File(R"({"catalogName":"F1","catalogs":[{"name":"Кухни","id":1,"subCatatlogs":[
      {"name":"Лайн","id":2,"furnitures":[{"name":"a","id":1},{"name":"b","id":2,"additionalParts":[{"name":"g","parts":[{"name":"p"}]}]}]}]}],
    "elementsCatalog":[{"name":"Kitchen","factory":"EF","furnitureElements":[{"name":"base"}]},
                       {"name":"a","furnitureElements":[{"name":"of-a"}]}]})"));
  GroupObjectJson group;
  group.name = "Группа";
  group.id = 5;
  // An item added outside a merge must be neither lost nor initialised differently by the merges
  // that follow.
  data->AddGroupToCatalog(group, nullptr);
  data->MergeFromJsonData(File(R"({"catalogName":"F2","catalogs":[
      {"name":"Кухни","subCatatlogs":[{"name":"Лайн","furnitures":[{"name":"a","id":9},{"name":"Kitchen","id":3,
        "elementsSeparateIconUrl":true}]},{"name":"Новый","id":4,"furnitures":[{"name":"c","id":5,"type":14}]}]},
      {"name":"Декор","aliasName":"Всё","subCatatlogs":[{"name":"Вазы","furnitures":[{"name":"vase"}]}]}],
    "elementsCatalog":[{"name":"Kitchen","furnitureElements":[{"name":"dropped"}]},
                       {"name":"Legacy","furnitureElements":[{"name":"old"}]}]})"));
  // Brings the item for the waiting "Legacy" elements, a duplicate "vase" to drop, and a second
  // catalog for the alias made by the file before.
  data->MergeFromJsonData(File(R"({"catalogName":"F3","catalogs":[{"name":"Декор","subCatatlogs":[
      {"name":"Вазы","furnitures":[{"name":"Legacy","legacyPathVersion":true,"elementsCatalogName":"LE"},{"name":"vase"}]}]},
      {"name":"Свет","aliasName":"Всё","subCatatlogs":[{"name":"Лампы"}]}]})"));
  // The snapshot has to be taken before the full pass, which rewrites the same fields and would
  // hide what the merges left out.
  const std::vector<std::string> merged = PassState(*data);
  data->InitFurnitureData();
  EXPECT_EQ(merged, PassState(*data));
  ExpectHashMatchesTree();
  // "base", "of-a" and "old". The element "dropped" went with its catalog, whose name was taken.
  EXPECT_EQ(data->HashElements().size(), 3u);  // each element once, however many merges bound it
}

/*
 * Maps the test records to JSON and back, answers look-ups on their entries, and keeps one list of
 * company configurations. The Fields methods name what is stored, and nested records and lists are
 * handed over as single fields. Saving finds a company's entry, turns it into text and keeps that
 * text both in the list's owner and in the entry. Loading runs from file to text to record, and
 * the list changes only once the text has been parsed. The look-ups and loads return pointers into
 * vectors, so a pointer must not be used after its vector has been changed.
 */
#include "content/tools/IntegrationTestConfigs.h"

#include <algorithm>
#include <exception>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

void TestColor::Fields(engine::JsonFields& f) {
  f("materialName", materialName);
  f("colorName", colorName);
}

void TestPriceParts::Fields(engine::JsonFields& f) {
  f("group", group);
  f("currentPart", currentPart);
}

void PriceTestConfiguration::Fields(engine::JsonFields& f) {
  f("colors", colors);
  f("additionalParts", additionalParts);
  f("price", price);
}

// Both names must match within the same entry, exactly and with case. With the entries oak/red and
// pine/blue, asking for oak/blue gives false although both names occur.
bool PriceTestConfiguration::HaveColor(const std::string& material, const std::string& color) const {
  return std::any_of(colors.begin(), colors.end(),
                     [&](const TestColor& c) { return c.materialName == material && c.colorName == color; });
}

bool PriceTestConfiguration::HavePart(const std::string& group, const std::string& currentPart) const {
  return std::any_of(additionalParts.begin(), additionalParts.end(),
                     [&](const TestPriceParts& p) { return p.group == group && p.currentPart == currentPart; });
}

void FurnitureTestConfiguration::Fields(engine::JsonFields& f) {
  f("objectName", objectName);
  f("catalogName", catalogName);
  f("subcatalogName", subcatalogName);
  f("objectCollection", objectCollection);
  f("objectId", objectId);
  f("doNotDestroy", doNotDestroy);
  f("commonPrice", commonPrice);
  f("priceTestConfigurations", priceTestConfigurations);
}

void FurnituresTestConfig::Fields(engine::JsonFields& f) {
  f("furnitureTestConfigurations", furnitureTestConfigurations);
  f("notDestorFurnitures", notDestorFurnitures);
}

namespace {

// Returns the address of the element inside the list, so the caller can edit the entry in place.
// The pointer holds until the vector grows, shrinks or is replaced. With several matches, list
// order decides.
template <class Match>
FurnitureTestConfiguration* First(std::vector<FurnitureTestConfiguration>& list, Match match) {
  const auto it = std::find_if(list.begin(), list.end(), match);
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

// An entry that was given no id keeps the default -1, so asking for -1 finds the first such entry
// instead of null.
FurnitureTestConfiguration* FurnituresTestConfig::FindFurniture(int id) {
  return First(furnitureTestConfigurations, [&](const FurnitureTestConfiguration& c) { return c.objectId == id; });
}

// The collection tells apart items that share catalog, subcatalog and name but belong to different
// composite items.
FurnitureTestConfiguration* FurnituresTestConfig::FindFurniture(const std::string& catalogName,
                                                                const std::string& subcatalogName,
                                                                const std::string& collection, const std::string& name) {
  return First(furnitureTestConfigurations, [&](const FurnitureTestConfiguration& c) {
    return c.catalogName == catalogName && c.subcatalogName == subcatalogName && c.objectCollection == collection &&
           c.objectName == name;
  });
}

// The collection is ignored here. If two collections hold an item of the same name in the same
// subcatalog, the one earlier in the list is returned.
FurnitureTestConfiguration* FurnituresTestConfig::FindFurniture(const std::string& catalogName,
                                                                const std::string& subcatalogName,
                                                                const std::string& name) {
  return First(furnitureTestConfigurations, [&](const FurnitureTestConfiguration& c) {
    return c.catalogName == catalogName && c.subcatalogName == subcatalogName && c.objectName == name;
  });
}

FurnitureTestConfiguration* FurnituresTestConfig::FindFurniture(const std::string& catalogName,
                                                                const std::string& subcatalogName, int id) {
  return First(furnitureTestConfigurations, [&](const FurnitureTestConfiguration& c) {
    return c.catalogName == catalogName && c.subcatalogName == subcatalogName && c.objectId == id;
  });
}

bool FurnituresTestConfig::DoNotDestroy(const std::string& name) const {
  return std::find(notDestorFurnitures.begin(), notDestorFurnitures.end(), name) != notDestorFurnitures.end();
}

// The test against the existing list covers names loaded from JSON as well as names just added, so
// calling this again adds nothing. Names are only added: clearing doNotDestroy on an entry later
// leaves its name on the list.
void FurnituresTestConfig::InitDonNotDestroyFurnitures() {
  for (const FurnitureTestConfiguration& c : furnitureTestConfigurations)
    if (c.doNotDestroy && !DoNotDestroy(c.objectName)) notDestorFurnitures.push_back(c.objectName);
}

// The private saved text is left out of the fields on purpose of the format: json_ has no name
// here, so a saved configuration does not contain an earlier copy of itself.
void CompanyIntegrationTestConfig::Fields(engine::JsonFields& f) {
  f("companyName", companyName);
  f("testFactory", testFactory);
  f("clearPriceBeforeStart", clearPriceBeforeStart);
  f("pathToPrice", pathToPrice);
  f("testPrice", testPrice);
  f("shopManager", shopManager);
  f("limitTestObjectsAmount", limitTestObjectsAmount);
  f("limitTestElementsAmount", limitTestElementsAmount);
  f("testColors", testColors);
  f("testChangebleParts", testChangebleParts);
  f("testOnlyFactoryFurnitures", testOnlyFactoryFurnitures);
  f("testOnlyFurnituresInList", testOnlyFurnituresInList);
  f("furnituresTestConfig", furnituresTestConfig);
  f("destroyComplexAfterCreation", destroyComplexAfterCreation);
  f("destroySimpleAfterCreation", destroySimpleAfterCreation);
  f("deleteElementAfterCreation", deleteElementAfterCreation);
  f("deleteComplexAfterCount", deleteComplexAfterCount);
  f("deleteSimpleAfterCount", deleteSimpleAfterCount);
  f("deleteElementsAfterCount", deleteElementsAfterCount);
  f("creationTimeout", creationTimeout);
  f("testExlsExport", testExlsExport);
  f("defaulExlsExportName", defaulExlsExportName);
  f("testPdfExport", testPdfExport);
  f("defaultPdfExportName", defaultPdfExportName);
  f("testFactoryExlsExport", testFactoryExlsExport);
  f("defaultFactoryExportName", defaultFactoryExportName);
  f("roomSize", roomSize);
}

// Both names are tested on one entry before the next is looked at, so position outranks the kind
// of match. If the first entry has testFactory "X" and the second has companyName "X", the first
// is returned.
CompanyIntegrationTestConfig* QuenvaleIntegrationTestConfig::GetConfigByFactory(const std::string& factory) {
  for (CompanyIntegrationTestConfig& c : companyIntegrationTestConfigs)
    if (c.companyName == factory || c.testFactory == factory) return &c;
  return nullptr;
}

std::string QuenvaleIntegrationTestConfig::SaveToJson() { return SaveToJson(companyNameForJson); }

std::string QuenvaleIntegrationTestConfig::SaveToJson(const std::string& companyName) {
  for (CompanyIntegrationTestConfig& c : companyIntegrationTestConfigs) {
    if (c.companyName != companyName) continue;
    // The member is overwritten only once a company has been found. After a failed search it still
    // holds the text of the last successful save or whatever was put there.
    json = engine::JsonUtility::ToJson(c);
    c.Json(json);
    return json;
  }
  engine::Log::Error("No config for company " + companyName);
  return {};
}

// Reads whatever `json` holds now, which may come from SaveToJson or from a direct assignment. The
// member itself is not changed by loading.
CompanyIntegrationTestConfig* QuenvaleIntegrationTestConfig::LoadFromCurrentJson() { return LoadFromJson(json); }

CompanyIntegrationTestConfig* QuenvaleIntegrationTestConfig::LoadFromJson(const std::string& text) {
  // Parsing goes into a local record, so an exception leaves the stored list untouched.
  CompanyIntegrationTestConfig parsed;
  try {
    parsed = engine::JsonUtility::FromJson<CompanyIntegrationTestConfig>(text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The test configuration cannot be read: ") + e.what());
    return nullptr;
  }
  auto& list = companyIntegrationTestConfigs;
  const auto same = std::find_if(list.begin(), list.end(), [&](const CompanyIntegrationTestConfig& c) {
    return c.companyName == parsed.companyName;
  });
  // Only the first entry of that company is removed, and the new one goes to the end: loading B
  // into A, B, C gives A, C, B. This also changes the order that GetConfigByFactory searches.
  // Pointers to stored configurations obtained earlier must be fetched again.
  if (same != list.end()) list.erase(same);
  list.push_back(std::move(parsed));
  return &list.back();
}

CompanyIntegrationTestConfig* QuenvaleIntegrationTestConfig::LoadFromFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload reports a missing file through `ec` instead of throwing. The size is
  // checked before reading so that an oversized file is not pulled into memory; a file of exactly
  // 16777216 bytes (16 times 1048576) is still accepted.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) {
    engine::Log::Error("The test configuration file cannot be read: " + path.string());
    return nullptr;
  }
  const std::optional<std::string> text = engine::ReadTextFile(path);
  // Reading can still fail after the size was obtained, so this result needs its own check.
  if (!text) {
    engine::Log::Error("The test configuration file cannot be read: " + path.string());
    return nullptr;
  }
  return LoadFromJson(*text);
}

}  // namespace DuduverudIzeriv

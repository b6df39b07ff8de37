/*
 * Holds the Brisko price list and the workbook's sheet layout, and turns the list into a flat
 * table of text keys and prices. Price texts are parsed completely before they replace the present
 * list, after which the flat table is dropped, since it was built from the old rows. Pricing adds
 * its results to a keyed set of export lines, where repeated parts are summed. The layout and the
 * price file are fetched by tasks that run across frames, so their results arrive after the
 * starting call has returned.
 */
#include "prices/factories/brisko/BriskoPRU3.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include "content/CatalogLoader.h"
#include "content/LocalContent.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterDownload.h"

namespace DuduverudIzeriv {

using router_kit::Json;

void BriskoPRU3::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<BriskoPRU3>();
  });
}

void BriskoPRU3::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Brisko router");
  // Read into a copy first: if either member throws, the address stays as it was and no task
  // starts.
  std::string base = parseConfigServer;
  bool load = false;
  router_kit::ReadMember(settings, "parseConfigServer", base);
  router_kit::ReadMember(settings, "loadParseConfig", load);
  parseConfigServer = std::move(base);
  if (load) StartTask(LoadParseConfigOnceContentLoaded());
}

engine::Task BriskoPRU3::LoadParseConfigOnceContentLoaded() {
  // The content server is the chosen company's once its catalogs are loaded.
  co_await engine::WaitUntil([] {
    // The loader is looked up at each check, because it may not exist yet when the wait begins.
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded;
  });
  engine::Task fetch = GetParseConfigFromServer();
  co_await fetch;
}

/* THE PRICE LIST */

bool BriskoPRU3::LoadParser(const Json& json) {
  // An object with none of the list's members (another firm's list, an envelope) is no list.
  if (!BriskoPRU3Parser::HasListMember(json))
    throw router_kit::PriceRuleError("the text has none of the Brisko price list's members");
  // The whole text is converted before the router's list is touched, so a throw here leaves the
  // old list in use.
  BriskoPRU3Parser read = BriskoPRU3Parser::FromJson(json);
  if (!briskoPRU3Parser) {
    briskoPRU3Parser = std::move(read);
    return true;
  }
  // A later list: its lists and colour groups; the router's own parse configuration stays.
  briskoPRU3Parser->modules = std::move(read.modules);
  briskoPRU3Parser->tabletops = std::move(read.tabletops);
  briskoPRU3Parser->for26Colors = std::move(read.for26Colors);
  briskoPRU3Parser->for38Colors = std::move(read.for38Colors);
  // The indexes hold row positions of the former modules; without this call lookups could answer
  // with wrong rows or reach past the end.
  briskoPRU3Parser->Reindex();
  return true;
}

void BriskoPRU3::FillDictionary(const JsonPriceData& data) { FactoryRouter::FillDictionary(data); }

bool BriskoPRU3::Read(const std::string& text) {
  try {
    const Json json = router_kit::ParseJson(text);
    // A JSON null answers false without a log entry, while a text that fails to parse is logged
    // below.
    if (json.is_null() || !LoadParser(json)) return false;
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price text does not read: " + e.what());
    return false;
  }
  ClearAllPrices();
  return true;
}

void BriskoPRU3::ClearPrices() {
  // The list becomes empty rather than absent: HasParser answers true afterwards, and the next
  // LoadParser takes its branch for later lists.
  briskoPRU3Parser = BriskoPRU3Parser();
  ClearAllPrices();
}

void BriskoPRU3::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  if (!briskoPRU3Parser) return;
  const BriskoPRU3Parser& p = *briskoPRU3Parser;
  // Room for every key at once (a list built anew).
  std::size_t keys = p.tabletops.size() * 4;
  // One key for the carcass and one for each facade that has a price: three names with two prices
  // count 1 + 2 = 3.
  for (const BriskoModule& row : p.modules) keys += 1 + std::min(row.facadeNames.size(), row.facadePrices.size());
  ReserveListed(prices, keys);
  for (const BriskoModule& row : p.modules) {
    // The test looks at the start of the code only. Codes beginning with "бс" are listed bare;
    // others get a prefix, so "шн 300" becomes "корпус шн 300".
    if (row.corpusName.rfind("бс", 0) == 0) PutListed(prices, {row.corpusName}, row.corpusPrice);
    else PutListed(prices, {"корпус ", row.corpusName}, row.corpusPrice);
    // Names and prices are paired by position, and the loop ends with the shorter list, so a name
    // without a price gets no key.
    for (std::size_t i = 0; i < row.facadeNames.size() && i < row.facadePrices.size(); ++i)
      PutListed(prices, {row.facadeNames[i], " ", row.corpusName}, row.facadePrices[i]);
  }
  std::string base;
  for (const BriskoPRU3Tabletop& row : p.tabletops) {
    // If a row carries several flags, angular goes before left and left before right.
    const char* kind = row.isAngular ? "столешница угловая"
                       : row.isLeft  ? "столешница левая"
                       : row.isRight ? "столешница правая"
                                     : "столешница";
    // A left tabletop with titleSize 38 and size 600 gives "столешница левая 38мм 600мм", and its
    // second price is listed with " 2 к" appended.
    base.assign(kind).append(" ").append(std::to_string(row.titleSize)).append("мм ");
    base.append(router_kit::DefaultFloatText(row.size)).append("мм");
    PutListed(prices, {base, " 1 к"}, row.firstPrice);
    PutListed(prices, {base, " 2 к"}, row.secondPrice);
    PutListed(prices, {base, " 3 к"}, row.thirdPrice);
    PutListed(prices, {base, " 4 к"}, row.fourthPrice);
  }
}

/* SIZES AND RECORDS */

bool BriskoPRU3::UpdateSize(Size& size, const std::string& strSizes) {
  // Only the Latin "x" separates: "600x720x560" gives three pieces, while the same text with the
  // Cyrillic letter stays in one and answers false.
  const std::vector<std::string> pieces = router_kit::Split(strSizes, "x");
  if (pieces.size() != 3) return false;
  // The numbers are collected here first, so a bad third piece cannot leave the size half changed.
  float read[3] = {0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < 3; ++i)
    if (!router_kit::ParseDecimal(pieces[i], read[i], true)) return false;
  // Halves go to the even neighbour: 600.5 becomes 600 and 601.5 becomes 602.
  size.width = router_kit::RoundHalfToEven(read[0]);
  size.height = router_kit::RoundHalfToEven(read[1]);
  size.length = router_kit::RoundHalfToEven(read[2]);
  return true;
}

void BriskoPRU3::AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                               const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                               const std::string& moduleTag, const std::string& vendorCode) {
  // Size is part of the key, so the same part in two sizes makes two lines.
  const std::string key =
      router_kit::Lower(name + ":" + moduleSystem + ":" + color + ":" + router_kit::DefaultFloatText(size));
  if (ExportModuleData* line = exportModulesData.Find(key)) {
    // The line's price is a running total, not a price per piece: amounts 1 and 2 at prices 1500
    // and 3000 give amount 3 and price 4500. Tag, vendor code and type stay those of the first
    // record.
    line->amount += amount;
    line->price += price;
    return;
  }
  ExportModuleData& line = exportModulesData[key];
  line.name = name;
  line.amount = amount;
  line.price = price;
  line.moduleSystem = moduleSystem;
  line.color = color;
  line.moduleTag = moduleTag;
  line.vendorCode = vendorCode;
  line.exportModuleType = exportModuleType;
  line.size = size;
}

/* THE PARSE CONFIGURATION */

std::string BriskoPRU3::ParseConfigUrl() const {
  const std::string file = RouterName() + ".json";
  if (parseConfigServer.empty()) return router_kit::TableFileUrl(file);
  std::string base = parseConfigServer;
  // A base with or without a closing slash leads to the same address.
  if (base.back() != '/') base += "/";
  return base + "CatalogsJson/" + file;
}

void BriskoPRU3::LoadParseConfigFromServer() { StartTask(GetParseConfigFromServer()); }

engine::Task BriskoPRU3::GetParseConfigFromServer() {
  // The address is fixed before the task first waits, so a later change of the setting affects
  // neither this request nor its log entries.
  const std::string url = ParseConfigUrl();
  std::string text, error;
  if (LocalContent::IsLocal(url)) {
    // A content root that is a local folder: its file is read in place of a request.
    if (std::optional<std::string> local = LocalContent::Read(url, kMaxParseConfigBytes, error))
      text = std::move(*local);
  } else {
    // The request is released when the task ends or is stopped.
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetTimeout(kDownloadTimeoutSeconds);
    request->SetConnectTimeout(kDownloadTimeoutSeconds);
    request->SetMaxBodySize(kMaxParseConfigBytes);
    co_await request->SendWebRequest();
    if (request->HasError()) error = request->Error();
    else text = request->Text();
  }
  // Both roads report failure through this one text, so an empty error means that the content can
  // be parsed.
  if (!error.empty()) {
    engine::Log::Error("Error load parse config from server");
    engine::Log::Info("[" + RouterName() + "] " + url + " " + error);
    co_return;
  }
  if (ParseConfigFromJson(text)) engine::Log::Info("[" + RouterName() + "] The parse configuration is read from " + url);
}

bool BriskoPRU3::ParseConfigFromJson(const std::string& json) {
  try {
    std::string text = router_kit::Trim(json);
    if (!text.empty() && text.front() != '[' && text.front() != '{') {
      // One character: a byte-order mark is three bytes of one character.
      std::size_t length = 1;
      // The first byte tells the character's length in UTF-8: a byte-order mark starts with 0xEF,
      // which falls in the three-byte range, so the whole mark goes. Just one character is
      // dropped; further stray text still fails to parse.
      const auto lead = static_cast<unsigned char>(text.front());
      if (lead >= 0xF0) length = 4;
      else if (lead >= 0xE0) length = 3;
      else if (lead >= 0xC0) length = 2;
      text.erase(0, std::min(length, text.size()));
    }
    // Built as a separate value, so a throw leaves the present configuration in place.
    BriskoPRU3Config read = BriskoPRU3Config::FromJson(router_kit::ParseJson(text));
    config = std::move(read);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The parse configuration does not read: " + e.what());
  }
  return false;
}

/* THE PRICE FILE */

std::string BriskoPRU3::PriceFileAddress() const { return router_kit::ResourcesFileAddress(localPath); }

void BriskoPRU3::LoadAndSavePriceFileFromServer() { StartTask(DownloadPriceFile(PriceFileAddress())); }

// The address is taken by value and moved on, so the download does not depend on a string of the
// caller.
engine::Task BriskoPRU3::DownloadPriceFile(std::string address) {
  return router_kit::DownloadPriceFileAndDrop(std::move(address), kDownloadTimeoutSeconds);
}

}  // namespace DuduverudIzeriv

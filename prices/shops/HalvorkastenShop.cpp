/*
 * Fetches a retailer's catalog, splits it among three price routers, and turns their priced lines
 * into one order for the hosting page. Init starts CatalogDownload, whose text goes through
 * Distribute; on a download error the local copy goes through SetPrice instead. Both store the
 * parsed catalog in halvorkastenShopPrice before passing parts on, and ReadTabletopsIntoTheRouter
 * relies on that. The order task clears the routers' export lines, has the scene repriced, and
 * then sends the lines through OrderJson to HostPage.
 */
#include "prices/shops/HalvorkastenShop.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/HostPage.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/ExelManager.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "prices/factories/kwem/KwemExporter.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/shops/OrderTotals.h"

namespace DuduverudIzeriv {

using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

namespace {

using Sections = std::vector<HalvorkastenShopSection>;

// The sections whose lower-case name holds `word`, each followed by its descendants, once each.
Sections SectionsNamed(const HalvorkastenShopPrice& part, const std::string& word) {
  // A child whose own name holds the word is met twice, once below its parent and once in the main
  // loop; comparing ID, NAME and PARENT keeps it from being listed twice. The word has to be
  // passed in lower case, since just the section's name is lowered.
  Sections found;
  auto add = [&found](const HalvorkastenShopSection& s) {
    for (const HalvorkastenShopSection& f : found)
      if (f.ID == s.ID && f.NAME == s.NAME && f.PARENT == s.PARENT) return;
    found.push_back(s);
  };
  for (const auto& [key, section] : part.SECTIONS) {
    (void)key;
    if (!section.NAME || Lower(*section.NAME).find(word) == std::string::npos) continue;
    add(section);
    for (const auto& [subKey, sub] : part.GetSections(section)) {
      (void)subKey;
      add(sub);
    }
  }
  return found;
}

// Two absent ids do not count as equal: an element without a section id matches nothing.
bool InSections(const Sections& sections, const std::optional<std::string>& id) {
  for (const HalvorkastenShopSection& s : sections)
    if (s.ID && id && *s.ID == *id) return true;
  return false;
}

}  // namespace

// Runs again before each distribution and order, because a collaborator may appear after OnStart.
// A handle that is still alive is kept; without a current world nothing changes.
void HalvorkastenShop::FindCollaborators() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  if (!kwemRouter.Exists()) kwemRouter = world->FindObjectOfType<KwemRouter>(true);
  if (!exelManager.Exists()) exelManager = ExelManager::Instance();
  if (!kwemExporter.Exists()) kwemExporter = world->FindObjectOfType<KwemExporter>(true);
  if (!trellhaven.Exists()) trellhaven = world->FindObjectOfType<TrellhavenRouter2>(true);
  if (!halvorkastenRouter.Exists()) halvorkastenRouter = world->FindObjectOfType<HalvorkastenRouter>(true);
  if (!roomTestGUI.Exists()) roomTestGUI = RoomTestGUI::Instance();
}

void HalvorkastenShop::GetJsonPrice() { StartTask(CatalogDownload()); }

engine::Task HalvorkastenShop::CatalogDownload() {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(site + kCatalogPath);
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request->SetRequestHeader("Accept", "application/json");
  request->SetMaxBodySize(kMaxCatalogBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("GetJsonPriceTest: " + request->Error());
    LoadFromStreamingAssets();
    co_return;
  }
  Distribute(request->Text());
}

// The result is assigned after FromJsonText returns, so text that makes it throw leaves the
// earlier catalog in place and ends in the outer catch. The inner guards let the later parts go on
// when Kwem or Trellhaven throws; the tabletops come last and need just the outer one.
void HalvorkastenShop::Distribute(const std::string& json) {
  FindCollaborators();
  try {
    halvorkastenShopPrice = HalvorkastenShopPrice::FromJsonText(json);
    try {
      ParsingKwem(halvorkastenShopPrice->GetKwem());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Kwem price parsing: ") + e.what());
    }
    try {
      if (TrellhavenRouter2* router = trellhaven.Get())
        if (const auto kitchens = halvorkastenShopPrice->GetTrellhaven()) router->SetFromShopJson(kitchens);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Trellhaven price parsing: ") + e.what());
    }
    ReadTabletopsIntoTheRouter();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Halvorkasten price parsing: ") + e.what());
  }
}

// halvorkastenShopPrice has to hold a catalog on entry; both callers assign it first. The warning
// step runs even when the tabletops or their router are absent.
void HalvorkastenShop::ReadTabletopsIntoTheRouter() {
  if (const auto tabletops = halvorkastenShopPrice->GetHalvorkastenTabletop())
    if (HalvorkastenRouter* router = halvorkastenRouter.Get()) {
      router->ParseHalvorkastenShopTabletops(*tabletops);
      engine::Log::Info("[HalvorkastenShop] the retailer's tabletops are in the tabletop router");
    }
  WarnOfTabletopsOutsideSubsections();
}

void HalvorkastenShop::WarnOfTabletopsOutsideSubsections() const {
  // The catalog's tabletops are those of the sections below «Столешницы»; one put in that section
  // itself has no thickness section and is not priced, so the deployment is told which.
  const std::vector<std::string> names = halvorkastenShopPrice->TabletopsOutsideTheirSubsections();
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : "; ") + name;
  engine::Log::Warning("Halvorkasten: " + std::to_string(names.size()) +
                       " tabletops sit directly in the tabletops' section, outside its sub-sections, and are not "
                       "priced: " + list);
}

void HalvorkastenShop::SetPrice(const std::string& json) {
  FindCollaborators();
  try {
    halvorkastenShopPrice = HalvorkastenShopPrice::FromJsonText(json);
    ParsingKwem(halvorkastenShopPrice->GetKwem());
    // A catalog without a part (a retailer that sells only tabletops) leaves that router as it is.
    if (TrellhavenRouter2* router = trellhaven.Get())
      if (const auto kitchens = halvorkastenShopPrice->GetTrellhaven()) router->SetFromShopJson(kitchens);
    ReadTabletopsIntoTheRouter();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Halvorkasten price parsing: ") + e.what());
  }
}

void HalvorkastenShop::LoadFromStreamingAssets() {
  const std::filesystem::path path = engine::Paths::StreamingAssetsPath() / "halvorkasten.txt";
  const std::optional<std::string> text = engine::ReadTextFile(path);
  if (!text) {
    engine::Log::Info("Error load price from " + path.string() + "::the file cannot be read");
    return;
  }
  // The copy's stray first character (a byte-order mark as the copies are saved) is dropped whole;
  // the file reader takes a UTF-8 mark away itself, and a catalog then starts with its "{".
  const std::string trimmed = Trim(*text);
  std::size_t first = 0;
  if (!trimmed.empty() && trimmed.front() != '{') {
    // The lead byte tells the length of a UTF-8 character: a byte-order mark starts with 0xEF,
    // which is below 0xF0 and gives 3, while 0xD0 gives 2. Dropping a single byte would leave the
    // rest of the character before the brace.
    const auto lead = static_cast<unsigned char>(trimmed.front());
    first = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  }
  // A lone byte 0xEF gives first 3 but size 1; substr(3) would throw std::out_of_range, and min
  // turns it into substr(1), an empty string.
  SetPrice(trimmed.substr(std::min(first, trimmed.size())));
}

// The quantity decides whether there is a price and does not multiply it: PRICE "1250,5" with
// QUANTITY "3" gives 1250.5, with "0" it gives 0.
float HalvorkastenShop::ElementPrice(const HalvorkastenShopElement& element) {
  if (!element.PRICE || !element.QUANTITY || *element.QUANTITY == "0") return 0.0f;
  float price = 0.0f;
  return router_kit::ParseDecimal(*element.PRICE, price, true) ? price : 0.0f;
}

// Builds a complete new parser, one row per catalog element, and moves it into the router at the
// end. Without a Kwem part or a router it returns first, so the previous parser stays. An element
// in neither group of sections still gets a row, with no section name.
void HalvorkastenShop::ParsingKwem(const std::optional<HalvorkastenShopPrice>& kwemPart) {
  KwemRouter* router = kwemRouter.Get();
  if (!kwemPart || !router) return;
  const Sections corpus = SectionsNamed(*kwemPart, "корпус");
  const Sections facades = SectionsNamed(*kwemPart, "фасад");
  KwemParser parser;
  parser.sections.emplace_back(1, KwemParser::kCorpusSection);
  parser.sections.emplace_back(2, "фасады");
  const std::string word = kwemExclusiveCollection;
  for (const auto& [key, element] : kwemPart->ELEMENT) {
    (void)key;
    std::string name = element.NAME.value_or("");
    std::optional<std::string> sectionName;
    if (InSections(corpus, element.SECTION)) {
      sectionName = KwemParser::kCorpusSection;
      // An empty word switches the renaming off; find would otherwise succeed on each name.
      if (!word.empty() && name.find(word) != std::string::npos) {
        const KwemMSExlusive* system = nullptr;
        for (const KwemMSExlusive& ms : router->exlusiveMS)
          if (ms.name && Lower(*ms.name) == Lower(word)) system = &ms;
        const std::string lowered = Lower(Trim(name));
        const KwemExclusiveModule* module = nullptr;
        std::string prepared;
        if (system)
          for (const KwemExclusiveModule& m : system->eModules) {
            if (!m.name) continue;
            // Brings the module name to the form sought in the lowered element name: "60х72 с
            // балясинами" becomes "60/72". An empty result is skipped, because it would be found
            // in any name. The first match ends the search, so the order of eModules counts, and
            // prepared still belongs to the matched module afterwards.
            prepared = Trim(ReplaceAll(ReplaceAll(Lower(*m.name), "с балясинами", ""), "х", "/"));
            if (!prepared.empty() && lowered.find(prepared) != std::string::npos) {
              module = &m;
              break;
            }
          }
        // A match lowers the whole name so that prepared can be found and replaced; otherwise just
        // the collection's word is cut out and the case stays.
        if (module && module->corpus)
          name = ReplaceAll(Lower(name), prepared, *module->corpus);
        else
          name = ReplaceAll(name, word, "");
      }
    }
    // Tested after the corpus, so an element in both groups ends up as a facade.
    if (InSections(facades, element.SECTION)) sectionName = "фасады";
    KwemModule row;
    row.fullName = name;
    row.sectionName = sectionName;
    row.vendorCode = element.ID;
    row.price = ElementPrice(element);
    parser.modules.push_back(std::move(row));
  }
  // The old parser's exlusiveMS are carried over before the assignment below replaces it;
  // otherwise they would be lost with each new catalog.
  parser.exlusiveMS = router->parser ? router->parser->exlusiveMS : std::nullopt;
  router->parser = std::move(parser);
  router->ClearAllModules();
}

std::string HalvorkastenShop::OrderJson(const ExportModulesMap* kwem, const ExportModulesMap* trellhavenLines,
                                        const ExportModulesMap* halvorkastenLines) {
  OrderTotals totals;
  // Kwem lines are counted under their map key, the other routers' lines under vendorCode. A null
  // map adds nothing; one code with amount 2 in one map and 3 in another comes out as 5.
  if (kwem)
    for (const auto& [code, line] : *kwem) totals.Add(code, line.amount);
  for (const ExportModulesMap* lines : {trellhavenLines, halvorkastenLines})
    if (lines)
      for (const auto& [key, line] : *lines) {
        (void)key;
        totals.Add(line.vendorCode, line.amount);
      }
  engine::Log::Info("Send codes " + std::to_string(totals.size()));
  return totals.ToJson();
}

void HalvorkastenShop::SendOrder(const ExportModulesMap* kwem, const ExportModulesMap* trellhavenLines,
                                 const ExportModulesMap* halvorkastenLines) {
  SendHalvorkastenOrder(OrderJson(kwem, trellhavenLines, halvorkastenLines));
}

void HalvorkastenShop::SendHalvorkastenOrder(const std::string& json) {
  engine::Log::Info("SendHalvorkastenOrder " + json);
  engine::HostPage::Call("CounstructorOrder", json);
}

engine::Task HalvorkastenShop::SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings,
                                         Callback onSuccess, Callback onError) {
  (void)userData;
  (void)orderSettings;
  (void)onSuccess;
  (void)onError;
  // Checked before the routers are touched, so without a page their export lines stay as they
  // were.
  if (!engine::HostPage::Attached()) {
    engine::Log::Warning("[HalvorkastenShop] No hosting page; the order is not sent");
    engine::ui::DialogManager::ShowAlert(host_page_order::kNoPageText, "OK", {}, host_page_order::kNoPageTitle);
    co_return;
  }
  FindCollaborators();
  KwemRouter* kwem = kwemRouter.Get();
  TrellhavenRouter2* trell = trellhaven.Get();
  HalvorkastenRouter* own = halvorkastenRouter.Get();
  // Lines left from an earlier pricing have to go before UpdateModulesPrice, or they could be sent
  // along with the new ones. The maps are read after it, and their pointers are used within the
  // SendOrder call, before the task suspends.
  if (kwem) kwem->ClearExportModulesData();
  if (trell) trell->ClearExportModulesData();
  if (own) own->ClearExportModulesData();
  if (RoomTestGUI* editor = roomTestGUI.Get()) editor->UpdateModulesPrice();
  KwemExporter* exporter = kwemExporter.Get();
  // The exporter's lines take precedence; without it the router's own map serves, and with neither
  // Kwem adds nothing.
  const ExportModulesMap* kwemLines =
      exporter ? exporter->GetExportData(kwem, false) : kwem ? &kwem->ExportModulesData() : nullptr;
  SendOrder(kwemLines, trell ? &trell->ExportModulesData() : nullptr, own ? &own->ExportModulesData() : nullptr);
  co_await engine::NextFrame();
}

}  // namespace DuduverudIzeriv

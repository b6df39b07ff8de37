#pragma once
// HalvorkastenShop: the shop of the retailer Halvorkasten for the program embedded in the
// retailer's web page. At each Init it downloads the retailer's catalog (the site's
// "/test/json_catalog.php"; "halvorkasten.txt" of the read-only data folder when the download
// fails) and hands its three parts to the routers that price them: the Kwem kitchens to the Kwem
// router (ParsingKwem), the Trellhaven kitchens to the Trellhaven router and the tabletops to the
// Halvorkasten router, each under its own guard. An order reprices the scene, collects the three
// routers' nomenclature as a JSON object from code to amount (amounts of one code summed) and
// hands it to the page function "CounstructorOrder"; without a hosting page the user is told the
// order did not go (host_page_order), and nothing is collected.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "prices/model/HalvorkastenShopPrice.h"
#include "prices/model/IExportNomenclature.h"
#include "prices/shops/HostPageOrder.h"
#include "prices/shops/ShopManager.h"

namespace DuduverudIzeriv {

class ExelManager;
class HalvorkastenRouter;
class KwemExporter;
class KwemRouter;
class RoomTestGUI;
class TrellhavenRouter2;

class HalvorkastenShop : public engine::Component, public ShopSystem::IShop {
 public:
  static constexpr const char* kTypeName = "HalvorkastenShop";
  static constexpr const char* kCatalogPath = "/test/json_catalog.php";
  static constexpr std::size_t kMaxCatalogBytes = 32u << 20;
  static constexpr const char* kNoPageTitle = host_page_order::kNoPageTitle;

  ShopSystem::ShopConfig shopConfig;
  // The retailer's site (scheme and host); a deployment setting.
  std::string site;
  // The Kwem exclusive collection's word as the catalog's names write it (capitalised).
  std::string kwemExclusiveCollection;
  std::optional<HalvorkastenShopPrice> halvorkastenShopPrice;
  engine::Handle<TrellhavenRouter2> trellhaven;
  engine::Handle<KwemRouter> kwemRouter;
  engine::Handle<ExelManager> exelManager;
  engine::Handle<KwemExporter> kwemExporter;
  engine::Handle<HalvorkastenRouter> halvorkastenRouter;
  engine::Handle<RoomTestGUI> roomTestGUI;

  void Init() override { GetJsonPrice(); }
  void GetJsonPrice();
  engine::Task CatalogDownload();
  // The catalog text distributed without guards of its own: the first failing step is logged and
  // the later ones do not run.
  void SetPrice(const std::string& json);
  void ParsingKwem(const std::optional<HalvorkastenShopPrice>& kwemPart);
  // The read-only data folder's copy, its stray first character dropped (none when the text
  // already starts with the catalog's "{"); a missing one is logged.
  void LoadFromStreamingAssets();
  /* developer actions (ShopDeveloperActions) */
  void GetJsonPriceTest() { GetJsonPrice(); }
  void TestPrice() { LoadFromStreamingAssets(); }
  void TestParsing() { SetPrice(""); }
  engine::Task SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess = {},
                         Callback onError = {}) override;
  void SendOrder(const ExportModulesMap* kwem, const ExportModulesMap* trellhavenLines,
                 const ExportModulesMap* halvorkastenLines);
  static std::string OrderJson(const ExportModulesMap* kwem, const ExportModulesMap* trellhavenLines,
                               const ExportModulesMap* halvorkastenLines);
  void SendHalvorkastenOrder(const std::string& json);
  ShopSystem::ShopConfig* GetConfig() override { return &shopConfig; }
  void ShowSendOrderMessage() override {}

  // A catalog price: invariant decimal ("," taken as "."); 0 when it does not read or the
  // quantity is absent or "0".
  static float ElementPrice(const HalvorkastenShopElement& element);

 protected:
  void OnStart() override { FindCollaborators(); }

 private:
  void FindCollaborators();
  void Distribute(const std::string& json);
  // The catalog's tabletops handed to the tabletop router (logged), then the warning below.
  void ReadTabletopsIntoTheRouter();
  void WarnOfTabletopsOutsideSubsections() const;
};

}  // namespace DuduverudIzeriv

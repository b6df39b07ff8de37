#pragma once
// NRXShop: the shop of the factory Nrx. It gives the factory's price router
// (PriceReaderNrxUpdater3) the factory's article list (vendor code and price per name): from the
// system's server after the price catalogs' prices are initialised (the normal road, again after
// each price update when the router lost them), from the hosting page ("getNrxPrice", answered by
// the entry points "SetNrxPrice" or "SetNrxArticlesPart") or, when the page does not answer within
// getArticlesFromStreamingAssetsTimeout, from "Configs/NRX_articles.json" of the read-only data
// folder. Its order is a JSON object from article to amount (summed per article) handed to the page
// function "sendNrxOrder". Outside test mode the shop is inactive. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/HostPage.h"
#include "engine/tasks/Task.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/model/IExportNomenclature.h"
#include "prices/shops/ShopManager.h"

namespace DuduverudIzeriv {

class ExcelExportNRX2;
class ExelManager;
class PriceLoaderController;

// The site form of the article list: {"data": [<article>, ...]}.
struct NRXPriceArticlesFromSite {
  std::vector<NRXPriceReaderUpdate3::NRXArticleJson> data;
};
// The server form: {"file": "...", "data": "<the JSON array of the articles as text>"}.
struct NRXPriceAticlesResponce {
  std::string file;
  std::string data;
};

class NRXShop : public engine::Component,
                public ShopSystem::IShop,
                public ShopSystem::ITestShop,
                public engine::IPageReceiver {
 public:
  static constexpr const char* kTypeName = "NRXShop";
  static constexpr const char* kArticlesPath = "/api/v2/company_files/get/nrx_price_articles";
  // The largest article list taken from the server or collected from the page's parts.
  static constexpr std::size_t kMaxArticlesBytes = 16u << 20;

  ShopSystem::ShopConfig shopConfig;
  engine::Handle<NRXPriceReaderUpdate3::PriceReaderNrxUpdater3> priceReaderNrxUpdater3;
  engine::Handle<ExelManager> exelManager;
  // Empty: the system's server address followed by kArticlesPath.
  std::string articlesUrl;
  bool testShopInEditor = false;
  OrderedMap<std::string, std::string> nrxArticles;
  std::string testArticlesUrl;
  bool loadRetailPrice = false;
  bool loadArticelsFromSite = false;
  engine::Handle<PriceLoaderController> priceLoaderController;
  engine::Handle<ExcelExportNRX2> nrxExport;
  float getArticlesFromStreamingAssetsTimeout = 5.0f;
  engine::TaskHandle loadingFromStreamingAssetsTask;
  std::string stringBuilder;
  // Hides the price guide of the start screen (handed by the program's shell at its start).
  static inline std::function<void()> hidePriceGuide;
  bool orderInProgress = false;

  /* IShop */
  void Init() override;
  engine::Task SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess = {},
                         Callback onError = {}) override;
  ShopSystem::ShopConfig* GetConfig() override;
  void ShowSendOrderMessage() override {}
  /* ITestShop */
  std::string ShopFactory() const override { return "NRX"; }
  void ShopFactory(const std::string& factory) override;
  void TestInit() override;

  /* the page's entry points */
  bool OnPageCall(const std::string& entry, const std::string& text) override;
  void SetNrxPrice(const std::string& json);
  void SetNrxArticlesPart(const std::string& jsonPart);

  /* articles */
  void SetNrxArticlesFromJsonFromSite(const std::string& json);
  void SetNrxArticlesFromJson(const std::string& json);
  void SetArticles(const std::vector<NRXPriceReaderUpdate3::NRXArticleJson>& articles);
  NRXPriceReaderUpdate3::PriceReaderNrxUpdater3* FindPriceReader() const;
  void InitAndLoadArticles();
  void UpdateArticles();
  void GetPriceAricle();
  engine::Task GetPriceArticleTask();
  engine::Task GetPriceAricleFromServer();
  engine::Task GetPriceAricleFromServer(std::string url, std::string token, int parts);
  void RequestPriceFromSite();
  engine::Task LoadArticlesFromStreamingAssets();
  std::string ArticlesUrl() const;

  /* order */
  void SendOrder(const ExportModulesMap* data);
  void SendNRXOrder(const std::string& json);
  // The order JSON of the lines: article to the summed amount; lines without an article left out.
  static std::string OrderJson(const ExportModulesMap& data);

  /* developer routines (ShopDeveloperActions) */
  // The articles of testArticlesUrl, the reply handed in 3 parts.
  void TestLoadArticlesAndPrices();
  // The articles of the factory's price API with its access token, both developer settings of the
  // data folder (never shipped); the token goes only over https. Left out of release builds.
  void TestLoadArticlesAndPricesWithToken();
  static constexpr const char* kPriceApiUrlSetting = "Developer.NrxPriceApiUrl";
  static constexpr const char* kPriceApiTokenSetting = "Developer.NrxPriceApiToken";
  // Whether `token` has the price API's form: 32 hexadecimal digits.
  static bool IsPriceApiToken(const std::string& token);
  // The server's articles, then the retail price information, then prices from articles.
  engine::Task TestLoadArticlesAndPricesTask();
  void StartTestLoadArticlesAndPricesTask() { StartTask(TestLoadArticlesAndPricesTask()); }

  // The reply cut into `parts` pieces of length size / parts, the last taking the rest.
  static std::vector<std::string> SplitIntoParts(const std::string& text, int parts);

 protected:
  void OnStart() override;

 private:
  engine::Task InitTask();
  engine::Subscription pricesInited_, pricesUpdated_;
};

}  // namespace DuduverudIzeriv

#include "prices/shops/NrxShop.h"

#include <cctype>

#include <exception>
#include <filesystem>
#include <map>

#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/PriceLoaderController.h"
#include "prices/factories/nrx/NrxExport.h"
#include "prices/factories/router/RouterExport.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/shops/OrderTotals.h"

namespace DuduverudIzeriv {

using NRXPriceReaderUpdate3::NRXArticleJson;
using NRXPriceReaderUpdate3::PriceReaderNrxUpdater3;

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void NRXShop::OnStart() {
  exelManager = ExelManager::Instance();
  priceLoaderController = PriceLoaderController::Instance();
  if (engine::World* world = engine::World::CurrentOrNull(); world && !nrxExport.Exists())
    nrxExport = world->FindObjectOfType<ExcelExportNRX2>(true);
  testShopInEditor = false;
  priceReaderNrxUpdater3 = {};
  loadRetailPrice = loadArticelsFromSite = false;
  if (ExelManager* manager = exelManager.Get()) {
    const engine::Handle<NRXShop> self(this);
    pricesInited_ = manager->onCatalogsPriceInited.Subscribe([self] {
      if (NRXShop* shop = self.Get()) shop->InitAndLoadArticles();
    });
    pricesUpdated_ = manager->onPricesUpdated.Subscribe([self] {
      if (NRXShop* shop = self.Get()) shop->UpdateArticles();
    });
  }
}

void NRXShop::Init() {
  engine::Log::Info(std::string("Init ") + Flag(loadRetailPrice) + "::" + Flag(loadArticelsFromSite));
  StartTask(InitTask());
  if (hidePriceGuide) hidePriceGuide();
}

ShopSystem::ShopConfig* NRXShop::GetConfig() {
  if (testShopInEditor) {
    shopConfig.isActive = true;
  } else {
    shopConfig.isActive = false;
    loadRetailPrice = loadArticelsFromSite = false;
  }
  return &shopConfig;
}

void NRXShop::ShopFactory(const std::string& factory) {
  (void)factory;
  throw std::logic_error("NRXShop: the shop's factory cannot be changed");
}

void NRXShop::TestInit() { testShopInEditor = loadRetailPrice = loadArticelsFromSite = true; }

bool NRXShop::OnPageCall(const std::string& entry, const std::string& text) {
  if (entry == "SetNrxPrice") {
    SetNrxPrice(text);
    return true;
  }
  if (entry == "SetNrxArticlesPart") {
    SetNrxArticlesPart(text);
    return true;
  }
  return false;
}

void NRXShop::SetNrxPrice(const std::string& json) {
  SetNrxArticlesFromJsonFromSite(json);
  loadingFromStreamingAssetsTask.Stop();
  loadingFromStreamingAssetsTask = {};
}

void NRXShop::SetNrxArticlesPart(const std::string& jsonPart) {
  loadingFromStreamingAssetsTask.Stop();
  loadingFromStreamingAssetsTask = {};
  if (stringBuilder.size() + jsonPart.size() > kMaxArticlesBytes) {
    engine::Log::Error("SetNrxArticlesPart: the article list is too long; dropped");
    stringBuilder.clear();
    return;
  }
  stringBuilder += jsonPart;
  if (jsonPart.find("}]") == std::string::npos) return;
  // The collected list is passed on once; the next list starts empty.
  const std::string whole = std::move(stringBuilder);
  stringBuilder.clear();
  SetNrxArticlesFromJson(whole);
}

void NRXShop::SetNrxArticlesFromJsonFromSite(const std::string& json) {
  engine::Log::Info("SetNrxArticlesFromSiteJson");
  NRXPriceArticlesFromSite site;
  try {
    const router_kit::Json root = router_kit::ParseJson(json);
    router_kit::NeedObject(root, "the site's article list");
    router_kit::ReadMember(root, "data", site.data);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SetNrxArticlesFromSiteJson: ") + e.what());
    return;
  }
  // An empty list would take the router's articles away.
  if (site.data.empty()) {
    engine::Log::Error("SetNrxArticlesFromSiteJson: No articles");
    return;
  }
  SetArticles(site.data);
}

void NRXShop::SetNrxArticlesFromJson(const std::string& json) {
  if (json.empty()) {
    engine::Log::Error("SetNrxArticlesFromJson: Json is null");
    return;
  }
  engine::Log::Info("SetNrxArticlesFromJson");
  std::vector<NRXArticleJson> articles;
  try {
    const router_kit::Json root = router_kit::ParseJson(json);
    if (!root.is_null()) router_kit::ReadValue(root, articles, "the article list");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SetNrxArticlesFromJson: ") + e.what());
    return;
  }
  if (articles.empty()) {
    engine::Log::Error("SetNrxArticlesFromJson: No articles");
    return;
  }
  SetArticles(articles);
}

void NRXShop::SetArticles(const std::vector<NRXArticleJson>& articles) {
  PriceReaderNrxUpdater3* router = priceReaderNrxUpdater3.Get();
  if (!router) {
    engine::Log::Warning("[NRXShop] No Nrx router; the articles are dropped");
    return;
  }
  router->SetArticles(articles);
  nrxArticles = router->nrxArticles ? *router->nrxArticles : OrderedMap<std::string, std::string>{};
}

PriceReaderNrxUpdater3* NRXShop::FindPriceReader() const {
  const ExelManager* manager = exelManager.Get();
  const ExelCatalog* catalog = manager ? manager->CurrentExelCatalog() : nullptr;
  const ExelCatalog::ExelRouter* entry = catalog ? catalog->ActiveRouter() : nullptr;
  engine::SceneObject* object = entry ? entry->router.Get() : nullptr;
  return object ? object->GetComponent<PriceReaderNrxUpdater3>() : nullptr;
}

void NRXShop::InitAndLoadArticles() {
  priceReaderNrxUpdater3 = FindPriceReader();
  GetPriceAricle();
}

void NRXShop::UpdateArticles() {
  priceReaderNrxUpdater3 = FindPriceReader();
  PriceReaderNrxUpdater3* router = priceReaderNrxUpdater3.Get();
  if (router && (router->HaveArticles() || !router->HavePrices())) return;
  if (!nrxArticles.empty()) {
    if (router) router->nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>(nrxArticles);
    return;
  }
  GetPriceAricle();
}

void NRXShop::GetPriceAricle() {
  if (priceReaderNrxUpdater3.Exists()) StartTask(GetPriceArticleTask());
}

engine::Task NRXShop::InitTask() {
  if (loadRetailPrice) {
    if (PriceLoaderController* loader = priceLoaderController.Get())
      co_await loader->LoadRetailPriceInfoWithJsonFromAdminApiTask();
    if (PriceReaderNrxUpdater3* found = FindPriceReader()) priceReaderNrxUpdater3 = found;
    if (PriceReaderNrxUpdater3* router = priceReaderNrxUpdater3.Get()) router->UsePriceFromArticles = true;
  }
  co_await GetPriceArticleTask();
}

engine::Task NRXShop::GetPriceArticleTask() {
  if (loadArticelsFromSite) {
    RequestPriceFromSite();
    co_await engine::WaitForSeconds(1.0f);
  } else {
    co_await GetPriceAricleFromServer();
  }
}

std::string NRXShop::ArticlesUrl() const {
  return articlesUrl.empty() ? HttpConfigController::ServerAddressUrl() + kArticlesPath : articlesUrl;
}

engine::Task NRXShop::GetPriceAricleFromServer() {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(ArticlesUrl());
  request->SetMaxBodySize(kMaxArticlesBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("[NRXShop] The articles cannot be downloaded: " + request->Error());
    co_return;
  }
  NRXPriceAticlesResponce response;
  try {
    const router_kit::Json root = router_kit::ParseJson(request->Text());
    router_kit::NeedObject(root, "the server's article reply");
    router_kit::ReadMember(root, "file", response.file);
    router_kit::ReadMember(root, "data", response.data);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[NRXShop] The server's article reply cannot be read: ") + e.what());
    co_return;
  }
  std::string data = std::move(response.data);
  if (!data.empty() && data.front() != '[') data.erase(0, 1);
  SetNrxArticlesFromJson(data);
}

std::vector<std::string> NRXShop::SplitIntoParts(const std::string& text, int parts) {
  std::vector<std::string> pieces;
  if (parts <= 0) return pieces;
  const std::size_t length = text.size() / static_cast<std::size_t>(parts);
  for (int i = 0; i < parts; ++i) {
    const std::size_t from = length * static_cast<std::size_t>(i);
    pieces.push_back(i + 1 == parts ? text.substr(from) : text.substr(from, length));
  }
  return pieces;
}

engine::Task NRXShop::GetPriceAricleFromServer(std::string url, std::string token, int parts) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->SetMaxBodySize(kMaxArticlesBytes);
  if (!token.empty()) request->SetRequestHeader("Authorization", token);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("[NRXShop] The articles cannot be downloaded: " + request->Error());
    co_return;
  }
  const std::string& text = request->Text();
  if (text.find("\"data\":") != std::string::npos) {
    SetNrxArticlesFromJsonFromSite(text);
  } else if (parts <= 0) {
    SetNrxArticlesFromJson(text);
  } else {
    stringBuilder.clear();
    for (const std::string& piece : SplitIntoParts(text, parts)) SetNrxArticlesPart(piece);
  }
}

void NRXShop::RequestPriceFromSite() {
  engine::Log::Info("RequestPriceFromSite");
  if (loadingFromStreamingAssetsTask.IsRunning()) return;
  // A new list starts: what an earlier one left unfinished is dropped.
  stringBuilder.clear();
  engine::Log::Info("external call getNrxPrice");
  engine::HostPage::Call("getNrxPrice");
  loadingFromStreamingAssetsTask = StartTask(LoadArticlesFromStreamingAssets());
}

engine::Task NRXShop::LoadArticlesFromStreamingAssets() {
  co_await engine::WaitForSeconds(getArticlesFromStreamingAssetsTimeout);
  engine::Log::Info("LoadArticlesFromStreamingAssets");
  if (nrxArticles.empty()) {
    const std::filesystem::path path = engine::Paths::StreamingAssetsPath() / "Configs" / "NRX_articles.json";
    engine::Log::Info("[NRXShop] " + path.string());
    if (const std::optional<std::string> text = engine::ReadTextFile(path))
      SetNrxPrice(*text);
    else
      engine::Log::Warning("[NRXShop] " + path.string() + " cannot be read");
  }
  loadingFromStreamingAssetsTask = {};
}

void NRXShop::TestLoadArticlesAndPrices() { StartTask(GetPriceAricleFromServer(testArticlesUrl, "", 3)); }

bool NRXShop::IsPriceApiToken(const std::string& token) {
  if (token.size() != 32) return false;
  for (const char c : token)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

void NRXShop::TestLoadArticlesAndPricesWithToken() {
#ifdef NDEBUG
  engine::Log::Warning("[NRXShop] The price API routine with a token is left out of release builds");
#else
  const std::string url = engine::Settings::GetString(kPriceApiUrlSetting);
  const std::string token = engine::Settings::GetString(kPriceApiTokenSetting);
  if (url.rfind("https://", 0) != 0) {
    engine::Log::Error(std::string("[NRXShop] The developer setting ") + kPriceApiUrlSetting +
                       " holds no https address: the token is sent over https only");
    return;
  }
  if (!IsPriceApiToken(token)) {
    engine::Log::Error(std::string("[NRXShop] The developer setting ") + kPriceApiTokenSetting +
                       " holds no token of 32 hexadecimal digits");
    return;
  }
  StartTask(GetPriceAricleFromServer(url, token, 0));
#endif
}

engine::Task NRXShop::TestLoadArticlesAndPricesTask() {
  co_await GetPriceAricleFromServer();
  if (PriceLoaderController* loader = priceLoaderController.Get())
    co_await loader->LoadRetailPriceInfoWithJsonFromAdminApiTask();
  if (!priceReaderNrxUpdater3.Exists())
    if (PriceReaderNrxUpdater3* found = FindPriceReader()) priceReaderNrxUpdater3 = found;
  if (PriceReaderNrxUpdater3* router = priceReaderNrxUpdater3.Get()) router->UsePriceFromArticles = true;
}

std::string NRXShop::OrderJson(const ExportModulesMap& data) {
  OrderTotals totals;
  std::string logged;
  for (const auto& [key, line] : data) {
    (void)key;
    if (line.article.empty()) continue;
    totals.Add(line.article, line.amount);
    logged += (logged.empty() ? "" : " ") + line.article + "::" + std::to_string(line.amount);
  }
  // One log line for the whole order.
  if (!logged.empty()) engine::Log::Info(logged);
  return totals.ToJson();
}

void NRXShop::SendOrder(const ExportModulesMap* data) {
  if (!data) return;
  SendNRXOrder(OrderJson(*data));
}

void NRXShop::SendNRXOrder(const std::string& json) { engine::HostPage::Call("sendNrxOrder", json); }

engine::Task NRXShop::SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess,
                                Callback onError) {
  (void)userData;
  (void)orderSettings;
  (void)onSuccess;
  (void)onError;
  if (orderInProgress) co_return;
  orderInProgress = true;
  co_await engine::NextFrame();
  if (!nrxExport.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) nrxExport = world->FindObjectOfType<ExcelExportNRX2>(true);
  if (ExcelExportNRX2* exporter = nrxExport.Get()) SendOrder(exporter->GetExportData());
  co_await engine::NextFrame();
  orderInProgress = false;
}

}  // namespace DuduverudIzeriv

// The price loader's personal prices: the record of personal routers, the uploads, the personal
// price list with its change marks, the update pass, the routing of each answer and the
// auto-update.

#include <algorithm>
#include <exception>

#include "core/utils/UtilsUrls.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Time.h"
#include "net/AuthorizationController.h"
#include "net/UserDataController.h"
#include "prices/ApiPriceNetController.h"
#include "prices/ExelManager.h"
#include "prices/PriceLoaderController.h"
#include "prices/PriceLoaderMessages.h"

namespace DuduverudIzeriv {

using namespace price_messages;

namespace {

bool LoggedIn() { return !UserDataController::GetJwtTokenOrEmpty().empty(); }

}  // namespace

/* THE RECORD OF PERSONAL ROUTERS */

void PriceLoaderController::LoadPersonalPriceRoutersFromPlayerPrefs() {
  const std::string text = engine::Settings::GetString(kPersonalPricesKey);
  if (text.empty()) return;
  try {
    personalPriceRouters = engine::JsonUtility::FromJson<PersonalPriceRouters>(text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[PriceLoaderController] \"PersonalPrices\" cannot be read: ") + e.what());
  }
}

void PriceLoaderController::SavePersonalPriceRoutersToPlayerPrefs() {
  engine::Settings::SetString(kPersonalPricesKey, engine::JsonUtility::ToJson(personalPriceRouters));
}

void PriceLoaderController::AddPersonalPriceRouter(const std::string& router) {
  personalPriceRouters.AddRouter(router);
  SavePersonalPriceRoutersToPlayerPrefs();
}

void PriceLoaderController::RemovePersonalPriceRouter(const std::string& router) {
  personalPriceRouters.RemoveRouter(router);
  SavePersonalPriceRoutersToPlayerPrefs();
}

bool PriceLoaderController::HavePersonalPriceForRouter(const std::string& routerName) const {
  return personalPriceRouters.ContainsRouter(routerName);
}

void PriceLoaderController::ResetChachedPrice() {
  currentPersonalPriceList.reset();
  engine::Settings::DeleteKey(kPersonalPricesKey);
  personalPriceRouters = PersonalPriceRouters();
}

/* REFRESHING FROM THE PERSONAL ACCOUNT */

void PriceLoaderController::UpdatePricesFromPersonalPrice() { UpdatePricesFromPersonalPrice(true); }

void PriceLoaderController::UpdatePricesFromPersonalPrice(bool checkAuthorization) {
  if (!checkAuthorization || UserDataController::IsAuthorized()) {
    ShowLoader();
    StartTask(DownloadAndUpdatePersonalPrices());
    return;
  }
  engine::Handle<PriceLoaderController> self(this);
  Ask("Рекомендуем авторизоваться для того, чтобы получить цены из личного кабинета. Без авторизации вы сможете "
      "получить цены привязанные к этому устройству. Нажмите Авторизация, чтобы авторизоваться. Нажмите Без "
      "Авторизации, чтобы получить цены для данного устройства.",
      "Необходима авторизация", "Авторизация", [] { AuthorizationController::ShowAAuthorization(); },
      "Без Авторизации",
      [self] {
        if (self.Exists()) self->UpdatePricesFromPersonalPrice(false);
      });
}

engine::Task PriceLoaderController::DownloadAndUpdatePersonalPrices() {
  ShowLoader();
  co_await GetPersonalPriceList(CompanyName(), false);
  co_await UpdatePricesFromPersonalPricesTaskV2();
  HideLoader();
}

/* THE PERSONAL PRICE LIST */

engine::Task PriceLoaderController::GetPersonalPriceList(std::string companyName, bool withMeta) {
  ApiPriceNetController* api = Api();
  if (!api) co_return;
  engine::Handle<PriceLoaderController> self(this);
  auto onList = [self](const PriceListResponse& list) {
    if (!self.Exists()) return;
    self->listFailures_ = 0;
    self->SetPersonalPriceList(list);
  };
  auto onError = [self](const std::string& error) {
    if (!self.Exists()) return;
    // While the auto-update polls, a failing list is told once and ends the polling after a few
    // tries; otherwise every failure is told.
    if (self->needAutoUpdate) {
      ++self->listFailures_;
      if (!self->autoUpdateToldFailure_) Alert("Ошибка при получении списка цен: " + error, "Ошибка");
      self->autoUpdateToldFailure_ = true;
      return;
    }
    Alert("Ошибка при получении списка цен: " + error, "Ошибка");
  };
  if (LoggedIn())
    co_await api->LoadPersonalPriceList(std::move(companyName), withMeta, onList, onError);
  else
    co_await api->LoadPersonalUnauthorizePriceList(std::move(companyName), withMeta, onList, onError);
}

void PriceLoaderController::SetPersonalPriceList(PriceListResponse list) {
  std::stable_sort(list.priceResponses.begin(), list.priceResponses.end(),
                   [](const PriceResponse& a, const PriceResponse& b) { return a.updatedTime > b.updatedTime; });
  if (!currentPersonalPriceList) {
    for (PriceResponse& price : list.priceResponses) price.NeedUpdate = true;
    list.HaveUpdate = true;
    currentPersonalPriceList = std::move(list);
    return;
  }
  if (ArePeronsalPricesHaveUpdate(list)) {
    list.HaveUpdate = true;
    currentPersonalPriceList = std::move(list);
  }
}

// Every price whose router is new or whose update time differs from the known one is marked,
// whatever the two lists' lengths; a list that lost prices is a change too.
bool PriceLoaderController::ArePeronsalPricesHaveUpdate(PriceListResponse& list) {
  const std::vector<PriceResponse>& known = currentPersonalPriceList->priceResponses;
  bool changed = list.priceResponses.size() != known.size();
  for (PriceResponse& price : list.priceResponses) {
    const auto same = std::find_if(known.begin(), known.end(),
                                   [&](const PriceResponse& k) { return k.routerName == price.routerName; });
    if (same == known.end() || same->updatedTime != price.updatedTime) {
      price.NeedUpdate = true;
      changed = true;
    }
  }
  return changed;
}

/* THE UPDATE PASS */

engine::Task PriceLoaderController::UpdatePricesFromPersonalPricesTaskV2() {
  bool updated = false, errors = false, inProgress = false;
  const bool loggedIn = LoggedIn();
  if (currentPersonalPriceList) {
    // The pass walks a copy: the fetches' callbacks may replace the current list.
    std::vector<PriceResponse> prices = currentPersonalPriceList->priceResponses;
    for (std::size_t i = 0; i < prices.size(); ++i) {
      PriceResponse& price = prices[i];
      if (price.IsInProgress()) inProgress = true;
      if (!price.NeedUpdate) continue;
      ExelManager* manager = exelManager.Get();
      price.NeedUpdate = manager ? manager->CheckRouterIfNeedToUpdate(price.routerName) : true;
      if (price.IsError()) errors = true;
      if (!price.NeedUpdate) {
        // Another router of its tag took this pass's update: nothing is left to fetch for it.
        if (currentPersonalPriceList && i < currentPersonalPriceList->priceResponses.size())
          currentPersonalPriceList->priceResponses[i].NeedUpdate = false;
        continue;
      }
      updated = true;
      co_await FetchPersonalPrice(price.companyName, price.routerName, loggedIn, true);
    }
  }
  if (ExelManager* manager = exelManager.Get()) manager->ResetUpdatedFromServerRouters();
  if (!updated && !inProgress) {
    StopAutoUpdate();
    Toast("Нет обновлений для цен");
    if (errors) Alert("Проверьте корректность загржуенного файла с ценами!", "Обнаржуены файлы цен с ошибками!");
  }
}

engine::Task PriceLoaderController::FetchPersonalPrice(std::string companyName, std::string routerName, bool loggedIn,
                                                       bool clearNeedUpdate) {
  ApiPriceNetController* api = Api();
  if (!api) co_return;
  engine::Handle<PriceLoaderController> self(this);
  auto onPrice = [self, clearNeedUpdate](const PriceResponse& price) {
    if (!self.Exists()) return;
    self->RoutePersonalPriceResponce(price);
    if (!clearNeedUpdate || !self->currentPersonalPriceList) return;
    // The list entry of this router is fetched: it needs no update until the list changes it.
    for (PriceResponse& entry : self->currentPersonalPriceList->priceResponses)
      if (entry.routerName == price.routerName) entry.NeedUpdate = false;
  };
  auto onError = [self](const std::string& error) {
    if (self.Exists()) self->ErrorLoadingPersonalPrices(error);
  };
  if (loggedIn)
    co_await api->GetPersonalPrice(std::move(companyName), std::move(routerName), onPrice, onError);
  else
    co_await api->GetUnauthorizePersonalPrice(std::move(companyName), std::move(routerName), onPrice, onError);
}

/* ROUTING OF AN ANSWER */

void PriceLoaderController::RoutePersonalPriceResponce(PriceResponse priceResponse) {
  HideLoader();
  StopAutoUpdate();
  if (priceResponse.routerName.empty() && priceResponse.status == 1) {
    priceResponse.status = 3;
    Alert("Ошибка загрузки файла с ценами", "Возникла ошибка при обработке цен на сервере.");
    return;
  }
  switch (priceResponse.status) {
    case 0:
      Alert("Ошибка загрузки файла с ценами", "Файл с ценами для данной компании не найден в личном кабинете.");
      return;
    case 1:
      priceLoaded = true;
      break;
    case 2:
      Toast("Файл с ценами обрабатывается.");
      return;
    case 3:
      Alert("Ошибка загрузки файла с ценами", "Возникла ошибка при обработке цен на сервере.");
      return;
    case 4:
      Alert("Загружена последняя рабочая версия.", "Обнаружена попытка неудачного обновления прайса на сервере!");
      break;
    default:
      break;
  }
  if (UpdateCurrentPriceByJson(priceResponse)) {
    Toast("Цены обновлены");
    AddPersonalPriceRouter(priceResponse.routerName);
  } else {
    Toast("Ошибка! Не удалось обновить цены");
    RemovePersonalPriceRouter(priceResponse.routerName);
  }
}

void PriceLoaderController::ErrorLoadingPersonalPrices(const std::string& error) {
  HideLoader();
  Toast("Ошибка получения цен из личного кабинета " + error);
}

/* WALKS OVER THE ROUTERS */

void PriceLoaderController::UpdatePricesFromPersonalPrices() { StartTask(UpdatePricesFromPersonalPricesTask(true)); }

engine::Task PriceLoaderController::UpdatePricesFromPersonalPricesTask(bool showLoader) {
  if (showLoader) ShowLoader();
  ExelManager* manager = exelManager.Get();
  ExelCatalog* catalog = manager ? manager->CurrentExelCatalog() : nullptr;
  if (!catalog) {
    if (showLoader) HideLoader();
    co_return;
  }
  priceLoaded = false;
  const bool loggedIn = LoggedIn();
  // Names first: the walk waits on requests, and the catalog may change meanwhile.
  std::vector<std::pair<std::string, std::string>> routers;
  for (const ExelCatalog::ExelRouter& entry : catalog->exelRouters) {
    if (!entry.router.Exists()) continue;
    routers.emplace_back(entry.factory.empty() ? CompanyName() : entry.factory.front(), entry.RouterName());
  }
  for (const auto& [company, router] : routers) {
    if (priceLoaded) break;
    co_await FetchPersonalPrice(company, router, loggedIn, false);
    if (showLoader) ShowLoader();
  }
  if (showLoader) HideLoader();
}

void PriceLoaderController::AutoUpdatePricesFromPersonalPrice(ExelCatalog::ExelRouter& router) {
  const std::string name = router.RouterName();
  if (!personalPriceRouters.ContainsRouter(name)) return;
  const std::string company = router.factory.empty() ? CompanyName() : router.factory.front();
  StartTask(FetchPersonalPrice(company, name, LoggedIn(), false));
}

void PriceLoaderController::AutoUpdatePricesFromPersonalPrice(const std::string& routerName) {
  if (HavePersonalPriceForRouter(routerName)) UpdatePricesFromPersonalPrice();
}

engine::Task PriceLoaderController::UpdatePricesFromPersonalPricesTask(std::string routerName, std::string companyName) {
  if (routerName.empty() || companyName.empty()) co_return;
  co_await FetchPersonalPrice(std::move(companyName), std::move(routerName), true, false);
}

/* UPLOADS */

void PriceLoaderController::UploadPersonalJsonPrice(const std::string& json, const std::string& routerName,
                                                    const std::string& companyName) {
  ApiPriceNetController* api = Api();
  if (!api) return;
  const std::string company = companyName.empty() ? CompanyName() : companyName;
  ShowLoader();
  StartTask(api->UploadJsonPriceToServer(
      json, company, routerName,
      [](const std::string&) {
        Toast("Цены успешно загружены в личный кабинет");
        HideLoader();
      },
      [](const std::string& error) {
        Toast("Ошибка загрузки цен в личный кабинет " + error);
        HideLoader();
      }));
}

void PriceLoaderController::UploadPersonalExсelPrice(const std::string& base64, const std::string& routerName,
                                                     const std::string& companyName, const std::string& fileName) {
  const std::string company = companyName.empty() ? CompanyName() : companyName;
  StartTask(UploadPersonalExсelPriceTask(base64, routerName, company, fileName));
}

engine::Task PriceLoaderController::UploadPersonalExсelPriceTask(std::string base64, std::string routerName,
                                                                 std::string companyName, std::string fileName) {
  ApiPriceNetController* api = Api();
  if (!api) co_return;
  ShowLoader();
  co_await GetPersonalPriceList(companyName, false);
  engine::Handle<PriceLoaderController> self(this);
  auto onSuccess = [self](const std::string& reply) {
    if (self.Exists()) self->OnSuccessUploadPersonalXlsPrice(reply);
  };
  auto onError = [self](const std::string& error) {
    if (self.Exists()) self->OnErrorUploadPersonalXlsPrice(error);
  };
  if (base64.size() > (kMaxUploadBytes / 3) * 4 + 4) {
    onError("the file is larger than " + std::to_string(kMaxUploadBytes >> 20) + " MB");
    co_return;
  }
  if (LoggedIn())
    co_await api->UploadExcelPriceToServer(std::move(base64), companyName, routerName, fileName, onSuccess, onError);
  else
    co_await api->UploadUnauthorizeExcelPriceToServer(std::move(base64), companyName, routerName, fileName, onSuccess,
                                                      onError);
  base64.clear();
  base64.shrink_to_fit();
  UtilsUrls::ClearUnusedMemory();
  HideLoader();
}

void PriceLoaderController::OnSuccessUploadPersonalXlsPrice(const std::string& reply) {
  Alert(std::string("Файл с ценами обрабатывается. Это займет некоторое время. Если цены не обновятся в течение 10 "
                    "минут, попробуйте нажать кнопку ") +
            "\"Обновить цены из личного кабинета\"",
        "Обработка файла с ценами");
  HideLoader();
  // The reply names the company the server took the file for; only the current company is polled.
  if (!reply.empty() && reply != CompanyName())
    engine::Log::Warning("[PriceLoaderController] The upload's reply does not name the current company");
  LaunchAutoUpdatePrice(CompanyName());
}

void PriceLoaderController::OnErrorUploadPersonalXlsPrice(const std::string& error) {
  Toast("Ошибка загрузки цен в личный кабинет " + error);
  HideLoader();
}

/* AUTO-UPDATE */

void PriceLoaderController::LaunchAutoUpdatePrice(const std::string& companyName) {
  StopAutoUpdate();
  needAutoUpdate = true;
  listFailures_ = 0;
  autoUpdateToldFailure_ = false;
  autoUpdateTask = StartTask(AutoUpdatePrice(companyName, ++autoUpdateGeneration_));
}

// A stopped polling task (StopAutoUpdate may be called from inside it, by a routed answer) ends at
// its next resume: each wait is followed by a check of its generation.
engine::Task PriceLoaderController::AutoUpdatePrice(std::string companyName, int generation) {
  const float started = engine::Time::RealtimeSinceStartup();
  auto current = [this, generation] { return needAutoUpdate && autoUpdateGeneration_ == generation; };
  while (current()) {
    co_await engine::WaitForSeconds(autoUpdatePersonalPriceRate);
    if (!current()) co_return;
    if (engine::Time::RealtimeSinceStartup() - started > kAutoUpdateLimitSeconds) {
      Toast("Цены из личного кабинета не обновились за 10 минут");
      break;
    }
    co_await GetPersonalPriceList(companyName, true);
    if (!current()) co_return;
    if (listFailures_ >= kAutoUpdateMaxFailures) break;
    if (currentPersonalPriceList && currentPersonalPriceList->HaveUpdate) co_await UpdatePricesFromPersonalPricesTaskV2();
  }
  if (autoUpdateGeneration_ == generation) {
    needAutoUpdate = false;
    autoUpdateTask = {};
  }
}

void PriceLoaderController::StopAutoUpdate() {
  ++autoUpdateGeneration_;
  autoUpdateTask = {};
  needAutoUpdate = false;
}

}  // namespace DuduverudIzeriv

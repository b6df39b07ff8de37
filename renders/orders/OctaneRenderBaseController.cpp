/*
 * Carries the steps that render orders share: picking a server, working out what the balance buys,
 * and turning the reply status into alerts. ChooseRenderServer fills _currentRenderServer, which
 * AnswerOrderStatus reads later to tell a queued order from one that starts at once, so the list
 * should be read before an order is answered. ChooseFastRender marks a missing offer with quality
 * -1 or an empty resolution, and AutoRenderMayStart tests for those marks. Guests asking for their
 * own lists share one login question held in a static. Dialog callbacks hold handles or weak
 * pointers, because a dialog can outlive the controller that opened it.
 */
#include "renders/orders/OctaneRenderBaseController.h"

#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "core/projects/OpenUrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/lighting/LightsManager.h"
#include "net/AuthorizationController.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "net/UserProfileManager.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/SmallLoader.h"
#include "views/Screenshot.h"

namespace DuduverudIzeriv::OctaneNetwork {

void OctaneRenderBaseController::OnCreate() {
  // A client that is already set is kept; the search of the world is the fallback.
  if (!_octaneClient.Exists()) _octaneClient = engine::World::Current().FindObjectOfType<OctaneClient>(true);
}

void OctaneRenderBaseController::OnStart() {
  if (AuthorizationController* login = AuthorizationController::Instance()) {
    login->OnAuthorized.Add({this, &OctaneRenderBaseController::OnAuthorize});
    // Remembers that the subscription took place, so that OnDestroy removes nothing that was never
    // added, for example when no login controller existed at start.
    subscribed_ = true;
  }
}

void OctaneRenderBaseController::OnDestroy() {
  if (!subscribed_) return;
  if (AuthorizationController* login = AuthorizationController::Instance())
    login->OnAuthorized.Remove({this, &OctaneRenderBaseController::OnAuthorize});
}

void OctaneRenderBaseController::OpenAuthorizationWindow() {
  if (AuthorizationController* login = AuthorizationController::Instance()) login->ShowAuthorizationForm();
}

// Does nothing here, but the subscription in OnStart goes through this virtual method, so a
// derived controller hears of a login by overriding it without subscribing again.
void OctaneRenderBaseController::OnAuthorize(bool /*authorized*/) {}

void OctaneRenderBaseController::OnRecieveRenderServersList(const HttpResult& httpResult) {
  engine::Log::Info(httpResult.text);
  ChooseRenderServer(httpResult.text);
}

void OctaneRenderBaseController::ChooseRenderServer(const std::string& json) {
  std::vector<RenderServer> servers;
  try {
    servers = ReadRenderServers(json);
  } catch (const std::exception& e) {
    // Returning here and on an empty list leaves _currentRenderServer as it was, so a bad reply
    // does not discard a server chosen earlier.
    engine::Log::Error(std::string("The render servers cannot be read: ") + e.what());
    return;
  }
  if (servers.empty()) return;
  const RenderServer* chosen = nullptr;
  // The platform is the outer loop, so a match on the first name wins wherever it stands in the
  // list. With kPlatformName "windows" both passes look for the same name; the second matters once
  // that constant differs. A list of android, windows, windows gives the second entry; android,
  // webgl matches nothing and gives the first.
  for (const char* platform : {kPlatformName, "windows"}) {
    for (const RenderServer& s : servers)
      if (s.platform == platform) {
        chosen = &s;
        break;
      }
    if (chosen) break;
  }
  // chosen points into the local vector, so the server is copied out before that vector is
  // destroyed.
  _currentRenderServer = chosen ? *chosen : servers.front();
}

std::string OctaneRenderBaseController::SetStatus() {
  std::string text = engine::FormatRuGeneral(engine::Clock::LocalNow());
  const std::size_t colon = text.rfind(':');
  // Cuts the last colon and the two digits after it: a time of 14:07:09 becomes 14:07. This relies
  // on the text ending in two-digit seconds; without any colon it stays whole.
  if (colon != std::string::npos) text.erase(colon, 3);
  lastTimeRender = text;
  return "Последний рендер " + text;
}

void OctaneRenderBaseController::OpenAdminPanel() { OpenUrl::Open(HttpConfigController::AdminPanelWallet()); }

void OctaneRenderBaseController::OrderAlert(const std::string& body, const std::string& title, bool cancel,
                                            const std::string& affirmative, std::function<void()> action,
                                            const std::string& dismissive, std::function<void()> onDismiss) {
  // «Отмена» is filled in when a cancel button is wanted and no dismissive text is given. The
  // popup's cancel button is then switched by cancel alone, whatever dismissive holds.
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::ShowAlert(
      body, affirmative, std::move(action), title, "",
      dismissive.empty() && cancel ? std::string("Отмена") : dismissive, std::move(onDismiss));
  if (!alert) return;
  if (auto* popup = alert->GetSceneObject().GetComponent<CustomAlertPopup>()) popup->ShowCancelButton(cancel);
}

namespace {

// The one login question a guest sees for the lists of their own renders and panoramas: a list
// asking while it is up joins it instead of showing a second one, and its «Нет» brings each list's
// templates.
struct GuestQuestion {
  engine::Handle<engine::ui::DialogAlert> alert;
  // askers and onNo grow together, one entry each per list. Askers are handles because a
  // controller may be destroyed while the question is still up.
  std::vector<engine::Handle<OctaneRenderBaseController>> askers;
  std::vector<std::function<void()>> onNo;
  bool Up() const { return alert.Exists() && alert->IsOpen(); }
};

// This static is the owner of the question; the alert's callbacks hold weak pointers to it. An
// answered question stays here until the next one replaces it, which is why callers test Up() and
// not just the pointer.
std::shared_ptr<GuestQuestion>& CurrentGuestQuestion() {
  static std::shared_ptr<GuestQuestion> question;
  return question;
}

}  // namespace

// The order of the tests matters. The refresh is turned away first, then a list already waiting on
// the open question, and only then does an earlier «Нет» count. That refusal is honoured for
// ByPanel alone: after «Нет», reopening the panel gives Templates, while pressing a tab or refresh
// button (ByUser) gives Ask again.
OctaneRenderBaseController::GuestAnswer OctaneRenderBaseController::GuestListRequest(ListRequest by) const {
  if (by == ListRequest::ByRefresh) return GuestAnswer::Nothing;
  if (const std::shared_ptr<GuestQuestion>& question = CurrentGuestQuestion(); question && question->Up())
    for (const auto& asker : question->askers)
      if (asker.Get() == this) return GuestAnswer::Nothing;
  if (by == ListRequest::ByPanel && guestDeclined_) return GuestAnswer::Templates;
  return GuestAnswer::Ask;
}

void OctaneRenderBaseController::AskGuestForList(const std::string& body, std::function<void()> templates) {
  const engine::Handle<OctaneRenderBaseController> self(this);
  auto onNo = [self, templates = std::move(templates)] {
    // The handle guards this controller's flag only. templates runs even when the controller is
    // gone, so the caller has to guard whatever it captures.
    if (self.Exists()) self->guestDeclined_ = true;
    if (templates) templates();
  };
  std::shared_ptr<GuestQuestion>& current = CurrentGuestQuestion();
  // A joining list adds its handle and its «Нет» action and shows nothing; the text on screen
  // remains that of the list that asked first, and this body is dropped.
  if (current && current->Up()) {
    current->askers.push_back(self);
    current->onNo.push_back(std::move(onNo));
    return;
  }
  auto question = std::make_shared<GuestQuestion>();
  question->askers.push_back(self);
  question->onNo.push_back(std::move(onNo));
  const std::weak_ptr<GuestQuestion> weak = question;
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::ShowAlert(
      body, "Авторизация",
      [weak] {
        const std::shared_ptr<GuestQuestion> q = weak.lock();
        if (!q) return;
        OctaneRenderBaseController* first = nullptr;
        // Choosing to log in clears the remembered refusal of each asking controller that still
        // exists, while the login window is opened once, through the first of them.
        for (const auto& asker : q->askers)
          if (OctaneRenderBaseController* c = asker.Get()) {
            c->guestDeclined_ = false;
            if (!first) first = c;
          }
        if (first) first->OpenAuthorizationWindow();
      },
      "Необходима авторизация", "", "Нет",
      [weak] {
        const std::shared_ptr<GuestQuestion> q = weak.lock();
        if (!q) return;
        // The actions are moved out before they run, so one that asks for a list again cannot
        // change the vector being walked, and a repeated call of this callback finds nothing left
        // to run.
        const std::vector<std::function<void()>> calls = std::move(q->onNo);
        q->onNo.clear();
        for (const auto& call : calls) call();
      });
  if (auto* popup = alert ? alert->GetSceneObject().GetComponent<CustomAlertPopup>() : nullptr)
    popup->ShowCancelButton(false);
  question->alert = alert;
  // Stored even when no alert could be shown: Up() is then false, so the next request makes a new
  // question instead of joining this one.
  current = question;
  if (!alert) return;
  if (auto* popup = alert->GetSceneObject().GetComponent<CustomAlertPopup>()) popup->ShowCancelButton(false);
}

void OctaneRenderBaseController::ConnectionAlert() { OrderAlert("Ошибка подключения к серверу", "Ошибка", false); }

void OctaneRenderBaseController::UpdateBalance() {
  if (UserProfileManager* profiles = UserProfileManager::Instance()) profiles->LoadBalance();
}

OctaneRenderBaseController::LoaderShown::LoaderShown() { SmallLoader::Show(); }
OctaneRenderBaseController::LoaderShown::~LoaderShown() { SmallLoader::Hide(); }

void OctaneRenderBaseController::AddUserFields(HttpFormFields& form, std::initializer_list<const char*> keys) {
  const std::optional<std::map<std::string, std::string>> user = UserDataController::GetUserDataForRender();
  for (const char* key : keys) {
    // The default-constructed iterator is a mere placeholder without a user. It must not be
    // compared with end(), so the next line tests user first. A key without a value is still sent,
    // as an empty field.
    const auto value = user ? user->find(key) : std::map<std::string, std::string>::const_iterator();
    SetFormField(form, key, user && value != user->end() ? value->second : std::string());
  }
}

void OctaneRenderBaseController::AddOrderHeaders(HttpFormFields& form) {
  SetFormField(form, "Content-Type", "application/x-www-form-urlencoded");
  SetFormField(form, "Accept", "application/json");
  SetFormField(form, "Authorization ", "Bearer " + UserDataController::GetJwtTokenOrEmpty());
}

void OctaneRenderBaseController::AnswerOrderStatus(int status, const std::string& renderId,
                                                   const OrderStatusTexts& texts) {
  const engine::Handle<OctaneRenderBaseController> self(this);
  switch (status) {
    case 0:
      OrderAlert("Рендер недоступен для данного пользователя", "Ошибка рендера", false);
      break;
    case 1:
      // The id is kept before the branch, so both the queued and the started order leave it for
      // later use.
      if (UserData* holder = UserData::Inst()) holder->RequestRenderId = renderId;
      // Only a known server whose supportOnlineConnection is not 1 counts as queueing. With the
      // value 0 the user gets the queue alert and a new status line; with 1, or with no server
      // read yet, a toast and a balance reload.
      if (_currentRenderServer && _currentRenderServer->supportOnlineConnection != 1) {
        OrderAlert("Рендер поставлен в очередь", "Рендер обрабатывается", false);
        SetStatus();
      } else {
        engine::ui::DialogManager::ShowToast("Начинаем подготовку рендера");
        UpdateBalance();
      }
      break;
    case 2:
      OrderAlert("Рендер поставлен в очередь", "Рендер обрабатывается", false);
      SetStatus();
      ReloadOrderList();
      UpdateBalance();
      break;
    case 3:
      OrderAlert(texts.limitBody, texts.limitTitle, true, "Добавить", [self] {
        if (self.Exists()) self->OpenAdminPanel();
      });
      break;
    case 4:
      OrderAlert(texts.balanceBody, "Недостаточный баланс", false, "Пополнить", [self] {
        if (self.Exists()) self->OpenAdminPanel();
      });
      break;
    default:
      break;
  }
}

bool OctaneRenderBaseController::SavePictureToGallery(engine::Texture2D* picture) {
  if (!picture) return false;
  std::vector<std::uint8_t> bytes;
  const engine::TextureFormat format = picture->GetFormat();
  // ARGB32 and RGB24 go to the encoder directly; other formats pass through the copy, which must
  // be filled and applied before it is encoded.
  if (format != engine::TextureFormat::ARGB32 && format != engine::TextureFormat::RGB24) {
    // The copy keeps the picture's name, so that the gallery file is still named after it.
    engine::Texture2D copy(picture->GetWidth(), picture->GetHeight(), engine::TextureFormat::ARGB32, false);
    copy.SetPixels(picture->GetPixels());
    copy.Apply();
    copy.SetName(picture->GetName());
    bytes = copy.EncodeToPNG();
  } else {
    bytes = picture->EncodeToPNG();
  }
  return ImageSaver::SaveImage(picture->GetName(), bytes);
}

void OctaneRenderBaseController::ShowLoginAlert() {
  const engine::Handle<OctaneRenderBaseController> self(this);
  OrderAlert("Необходимо авторизоваться для того, чтобы сделать рендер. Авторизоваться сейчас?", "Необходима авторизация",
             true, "Авторизация", [self] {
               if (self.Exists()) self->OpenAuthorizationWindow();
             });
}

std::optional<OctaneRenderBaseController::FastRenderChoice> OctaneRenderBaseController::ChooseFastRender(
    ProductSystem::ProductCategory category) {
  const ProductSystem::ProductService* products = ProductSystem::ProductService::Instance();
  const UserProfileManager* profiles = UserProfileManager::Instance();
  if (!products || !profiles) {
    engine::Log::Error("_productService or _userProfileManager is null");
    return std::nullopt;
  }
  FastRenderChoice choice;
  choice.balance = profiles->GetUserTotalBalance();
  bool haveQuality = false, haveResolution = false;
  // The answer may be missing as a whole or in either part. Missing parts are skipped, leaving
  // quality at -1 or resolution empty, and the price sums just what was found: quality at 30 and
  // resolution at 20 give 50, quality alone 30.
  if (const auto pair = products->GetMaxQualityAndResolutionRender(static_cast<float>(choice.balance), category)) {
    for (const auto& p : *pair) {
      if (!p) continue;
      if (p->option == ProductSystem::ProductOption::QUALITY && !haveQuality) {
        haveQuality = true;
        choice.qualityName = p->name;
        choice.quality = 0;
        try {
          std::size_t used = 0;
          choice.quality = std::stoi(p->value, &used);
          // stoi accepts trailing text, so the count of characters read is compared with the
          // length: "2" gives 2, "2x" reads one of two characters and gives 0, and "high" throws
          // and gives 0 as well.
          if (used != p->value.size()) choice.quality = 0;
        } catch (const std::exception&) {
          choice.quality = 0;
        }
        choice.price += p->price;
      } else if (p->option == ProductSystem::ProductOption::RESOLUTION && !haveResolution) {
        haveResolution = true;
        choice.resolution = p->value;
        choice.price += p->price;
      }
    }
  }
  const LightsManager* lights = LightsManager::Instance();
  // Two lights still leave automatic lighting on and three turn it off; without a lights manager
  // it stays on.
  choice.autoLight = !(lights && lights->GetLightsAmount() > 2);
  return choice;
}

bool OctaneRenderBaseController::AutoRenderMayStart(int quality, const std::string& resolution,
                                                    ProductSystem::ProductCategory category) {
  if (!UserDataController::IsInited()) {
    engine::Log::Error("No user for render");
    ShowLoginAlert();
    return false;
  }
  // These are the marks ChooseFastRender leaves when it finds no offer. Quality 0 is a real choice
  // and passes.
  if (quality != -1 && !resolution.empty()) return true;
  const ProductSystem::ProductService* products = ProductSystem::ProductService::Instance();
  const UserProfileManager* profiles = UserProfileManager::Instance();
  const int balance = profiles ? profiles->GetUserTotalBalance() : 0;
  // Tells a lack of money from a lack of offers. With a least price of 50, a balance of 40 leads
  // to the wallet page, while 50 or more gets the general alert, as does a missing product
  // service. Missing profiles count as a balance of 0.
  if (products && balance < products->GetMinRenderPrice(category)) {
    const engine::Handle<OctaneRenderBaseController> self(this);
    OrderAlert("Пополните баланс, чтобы сделать рендер", "Недостаточный баланс", false, "Пополнить", [self] {
      if (self.Exists()) self->OpenAdminPanel();
    });
  } else {
    OrderAlert("Не удалось автоматически подобрать настройки для рендера.", "Ошибка рендера", false);
  }
  return false;
}

}  // namespace DuduverudIzeriv::OctaneNetwork

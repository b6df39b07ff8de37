#pragma once
// OctaneRenderBaseController: what the render and panorama order controllers share: the choice of
// the render server for this platform, the status line's date text, the login window, the wallet
// page, the order's alerts and loader, and the answer to an order's reply status. Lifecycle: OnCreate finds the socket settings; OnStart follows the login
// controller's OnAuthorized (left again in OnDestroy).

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/HttpResult.h"
#include "renders/orders/OctaneComponents.h"
#include "renders/orders/ProductService.h"
#include "renders/orders/RenderRecords.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv::OctaneNetwork {

class OctaneRenderBaseController : public engine::Component {
 public:
  // The platform this build reports to the render service: the desktop rule of the service's
  // platforms ("android" is for the phone builds, "webgl" for the browser one).
  static constexpr const char* kPlatformName = "windows";

  engine::Handle<OctaneClient> _octaneClient;
  std::optional<RenderServer> _currentRenderServer;  // none until a list has been read
  std::string lastTimeRender;

  // Who asks for the user's own list: the user (a tab, a refresh button, a queued order), the
  // panel that shows it when it opens, or the periodic refresh that follows unfinished orders.
  enum class ListRequest { ByUser, ByPanel, ByRefresh };
  // What a guest's request for their own list leads to: the question whether to log in, the
  // company's templates at once (the question was answered «Нет» before and the panel opened
  // again), or nothing (the question is up already, or the refresh asks, which has nothing to
  // follow for a guest and must not bring the question back).
  enum class GuestAnswer { Ask, Templates, Nothing };

  void OpenAuthorizationWindow();
  virtual void OnAuthorize(bool authorized);
  // Logs the reply, then chooses the server from it.
  void OnRecieveRenderServersList(const HttpResult& httpResult);
  // "Последний рендер " and the local date and time without the seconds.
  virtual std::string SetStatus();
  // The wallet page of the user's account in the system browser.
  void OpenAdminPanel();
  // A finished picture saved to the gallery under its name as PNG: a picture in a format the
  // encoder does not take is copied to ARGB32 first, keeping its name. False when nothing is saved.
  static bool SavePictureToGallery(engine::Texture2D* picture);

  // An alert with or without its cancel button («Отмена», which only closes it); `action` runs on
  // the affirmative button. A `dismissive` button, when given, stands in the cancel button's place
  // and runs `onDismiss`.
  static void OrderAlert(const std::string& body, const std::string& title, bool cancel,
                         const std::string& affirmative = "OK", std::function<void()> action = {},
                         const std::string& dismissive = "", std::function<void()> onDismiss = {});
  // «Ошибка подключения к серверу».
  static void ConnectionAlert();
  // Asks the profiles for the user's balance again.
  static void UpdateBalance();
  // «Необходимо авторизоваться для того, чтобы сделать рендер…» with «Авторизация» opening the login
  // window.
  void ShowLoginAlert();

  // What the fast render offers: the best quality and resolution the user's balance buys in its
  // category (the first of each the product service names), their summed price, and automatic
  // lighting unless the room has more than two lights. Quality stays -1 and resolution empty where
  // none is offered; the quality's value that is no whole number counts as 0.
  struct FastRenderChoice {
    int balance = 0;
    int quality = -1;
    int price = 0;
    std::string resolution;
    std::string qualityName;
    bool autoLight = true;
  };
  // None (logged) without the product service or the user profiles.
  static std::optional<FastRenderChoice> ChooseFastRender(ProductSystem::ProductCategory category);
  // Whether an automatic render may go on with these settings: without a user the login question is
  // asked; without a quality or resolution the alert says why (a balance below the category's least
  // price offers the wallet page).
  bool AutoRenderMayStart(int quality, const std::string& resolution, ProductSystem::ProductCategory category);

  // Shows the small loader for a request and hides it again however the request ends (the task may
  // also be stopped with its host).
  struct LoaderShown {
    LoaderShown();
    ~LoaderShown();
    LoaderShown(const LoaderShown&) = delete;
    LoaderShown& operator=(const LoaderShown&) = delete;
  };

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // The server for this platform, else the first "windows" one, else the first; an empty or
  // unreadable list keeps the previous choice (and is logged).
  void ChooseRenderServer(const std::string& json);

  // The logged-in user's values of `keys` as form fields (empty without a user or a value).
  static void AddUserFields(HttpFormFields& form, std::initializer_list<const char*> keys);
  // The content type, accept and bearer fields that close an order form.
  static void AddOrderHeaders(HttpFormFields& form);

  // The words of an order's answers that name what was ordered.
  struct OrderStatusTexts {
    const char* limitBody;    // status 3, the slots used up
    const char* limitTitle;
    const char* balanceBody;  // status 4, the balance too low
  };
  // Answers the status of an order's reply: 0 refused; 1 started (its id kept for the status
  // line; queued instead on a server without online connection); 2 queued, the user's list asked
  // again; 3 the slots used up, 4 the balance too low, each offering the wallet page. Any other
  // status changes nothing.
  void AnswerOrderStatus(int status, const std::string& renderId, const OrderStatusTexts& texts);
  // The user's list of what this controller orders, asked again after a queued order.
  virtual void ReloadOrderList() {}

  // The answer to a guest's request for their own list.
  GuestAnswer GuestListRequest(ListRequest by) const;
  // The login question for the user's own list, `body` its text: «Авторизация» opens the login
  // window, «Нет» runs `templates` and is remembered for the panel's next opening. While another
  // list's question is up, this list joins it: one question answers both.
  void AskGuestForList(const std::string& body, std::function<void()> templates);

 private:
  bool subscribed_ = false;
  bool guestDeclined_ = false;  // the login question for the own list answered «Нет»
};

}  // namespace DuduverudIzeriv::OctaneNetwork

#pragma once
// OctaneRenderBaseController: what the render and panorama order controllers share: the choice of
// the render server for this platform, the status line's date text, the login window and the
// wallet page. Lifecycle: OnCreate finds the socket settings; OnStart follows the login
// controller's OnAuthorized (left again in OnDestroy).

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "net/HttpResult.h"
#include "renders/orders/OctaneComponents.h"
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

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // The server for this platform, else the first "windows" one, else the first; an empty or
  // unreadable list keeps the previous choice (and is logged).
  void ChooseRenderServer(const std::string& json);

 private:
  bool subscribed_ = false;
};

}  // namespace DuduverudIzeriv::OctaneNetwork

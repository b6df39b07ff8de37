#include "renders/orders/OctaneRenderBaseController.h"

#include <exception>
#include <vector>

#include "core/projects/OpenUrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "net/AuthorizationController.h"
#include "net/HttpConfigController.h"
#include "views/Screenshot.h"

namespace DuduverudIzeriv::OctaneNetwork {

void OctaneRenderBaseController::OnCreate() {
  if (!_octaneClient.Exists()) _octaneClient = engine::World::Current().FindObjectOfType<OctaneClient>(true);
}

void OctaneRenderBaseController::OnStart() {
  if (AuthorizationController* login = AuthorizationController::Instance()) {
    login->OnAuthorized.Add({this, &OctaneRenderBaseController::OnAuthorize});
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
    engine::Log::Error(std::string("The render servers cannot be read: ") + e.what());
    return;
  }
  if (servers.empty()) return;
  const RenderServer* chosen = nullptr;
  for (const char* platform : {kPlatformName, "windows"}) {
    for (const RenderServer& s : servers)
      if (s.platform == platform) {
        chosen = &s;
        break;
      }
    if (chosen) break;
  }
  _currentRenderServer = chosen ? *chosen : servers.front();
}

std::string OctaneRenderBaseController::SetStatus() {
  std::string text = engine::FormatRuGeneral(engine::Clock::LocalNow());
  const std::size_t colon = text.rfind(':');
  if (colon != std::string::npos) text.erase(colon, 3);
  lastTimeRender = text;
  return "Последний рендер " + text;
}

void OctaneRenderBaseController::OpenAdminPanel() { OpenUrl::Open(HttpConfigController::AdminPanelWallet()); }

bool OctaneRenderBaseController::SavePictureToGallery(engine::Texture2D* picture) {
  if (!picture) return false;
  std::vector<std::uint8_t> bytes;
  const engine::TextureFormat format = picture->GetFormat();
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

}  // namespace DuduverudIzeriv::OctaneNetwork

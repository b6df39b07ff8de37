#include "net/NetInstaller.h"

#include "engine/scene/SceneObject.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"
#include "net/HttpWWWController.h"
#include "net/ServerErrorsHandler.h"

namespace DuduverudIzeriv {

void InstallNet(StartScene& scene) {
  // Made inactive so that the asset is in place when the creation step runs the protocol step.
  engine::SceneObject* config = engine::SceneObject::Create("HttpConfigController");
  config->SetActive(false);
  config->AddComponent<HttpConfigController>()->httpConfig = HttpConfigController::LoadConfigAsset();
  config->SetActive(true);

  engine::SceneObject* http = engine::SceneObject::Create("HttpManager");
  HttpWWWController* transport = http->AddComponent<HttpWWWController>();
  http->AddComponent<HttpManager>()->httpController = transport;

  scene.Managers().AddComponent<ServerErrorsHandler>();
}

}  // namespace DuduverudIzeriv

#include "net/NetInstaller.h"

#include "engine/scene/SceneObject.h"
#include "net/ApiProjectsController.h"
#include "net/ApiUserController.h"
#include "net/AuthorizationController.h"
#include "net/AvtorizationForm.h"
#include "net/BugReportController.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"
#include "net/HttpWWWController.h"
#include "net/RegistrationController.h"
#include "net/ServerErrorsHandler.h"
#include "net/StatisticsController.h"
#include "net/UserDataController.h"
#include "net/UserProfileController.h"
#include "net/UserProfileManager.h"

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

  engine::SceneObject& managers = scene.Managers();
  managers.AddComponent<ServerErrorsHandler>();

  // The accounts: the held user, the account client and the login controller (its login at start
  // is started by the content's company, see the application's accounts).
  managers.AddComponent<UserData>();
  auto* api = managers.AddComponent<ApiUserController>();
  auto* login = managers.AddComponent<AuthorizationController>();
  login->apiUserController = api;
  login->httpController = transport;
  managers.AddComponent<AuthorizationFormController>();
  auto* registration = managers.AddComponent<RegistrationController>();
  registration->apiUserController = api;
  registration->authorizationController = login;
  registration->httpController = transport;
  // The profile and balance; the side panel and its view are handed by the application.
  managers.AddComponent<UserProfileApiController>();
  managers.AddComponent<UserProfileManager>();
  managers.AddComponent<UserProfileController>()->authorizationController = login;
  managers.AddComponent<ApiProjectsController>();
  managers.AddComponent<StatisticsController>()->httpController = transport;
  managers.AddComponent<BugReportController>()->httpController = transport;
}

}  // namespace DuduverudIzeriv

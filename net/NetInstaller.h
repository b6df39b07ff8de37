#pragma once
// The server API client in the start scene: the address builder (HttpConfigController, with the
// read-only data folder's "Configs/HttpConfig.json"), the request facade HttpManager with its
// transport HttpWWWController, the server error messages (ServerErrorsHandler), the accounts
// (UserData, ApiUserController, AuthorizationController, AuthorizationFormController, the
// registration, the profile and balance managers), the cloud projects client, the usage statistics
// and the bug reports.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallNet(StartScene& scene);

}  // namespace DuduverudIzeriv

#pragma once
// The server API client in the start scene: the address builder (HttpConfigController, with the
// read-only data folder's "Configs/HttpConfig.json"), the request facade HttpManager with its
// transport HttpWWWController, and the server error messages (ServerErrorsHandler).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallNet(StartScene& scene);

}  // namespace DuduverudIzeriv

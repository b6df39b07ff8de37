#pragma once
// The main server's older JSON endpoints (bug reports, the older order sender): the body is a
// JSON text posted with the JSON headers those endpoints expect. A failure is logged under the
// sender's name and its reply shown by the server error handler; nothing is kept or retried.

#include <string>

#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class HttpWWWController;

// Without a transport (none given and none in the scene) the failure is logged and nothing sent.
engine::Task PostJsonToMainServer(HttpWWWController* transport, std::string url, std::string body, std::string who);

}  // namespace DuduverudIzeriv

#pragma once
// What the render and panorama order tests share against their recording server: a user logged in
// with a token, the requests recorded with one method, the title of the alert on top.

#include <mutex>
#include <string>
#include <vector>

#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv::render_testing {

// The user `id` logged in with `token`, as a login leaves it: the token saved, the user's data set.
inline void LogInAs(int id, const std::string& token) {
  User user;
  user.id = id;
  user.token = token;
  TokenUtils::SaveToken(token);
  UserDataController::SetUserData(user);
}

// The recorded requests (each with its `method`) made with `method`, read under `mutex`.
template <class Seen>
std::vector<Seen> RequestsOf(std::mutex& mutex, const std::vector<Seen>& seen, const std::string& method) {
  std::lock_guard<std::mutex> lock(mutex);
  std::vector<Seen> out;
  for (const Seen& s : seen)
    if (s.method == method) out.push_back(s);
  return out;
}

// The title of the alert on top, "(none)" when none is open.
inline std::string TopAlertTitle() {
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  engine::ui::DialogAlert* top = dialogs ? dialogs->TopDialog() : nullptr;
  return top ? top->GetTitle() : "(none)";
}

}  // namespace DuduverudIzeriv::render_testing

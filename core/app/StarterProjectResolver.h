#pragma once
// StarterProjectResolver: opens the project named by the web page address's parameters.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace DuduverudIzeriv {

class RoomManager;

class StarterProjectResolver {
 public:
  using Callback = engine::Delegate<void()>;
  using ErrorCallback = engine::Delegate<void(const std::string&)>;

  static bool HasParams(std::string_view url);
  // The text between the first "?" and the next "?" (or the end), split at "&".
  static std::vector<std::string> GetParams(std::string_view url);
  // Tries "project=", "panorama_id=", "render_id=", "baked_plan_id=" in this order; on the first
  // match calls `onResolved` and returns true.
  static bool ResolveProject(std::string_view url, RoomManager* manager, Callback onResolved, ErrorCallback errorCallback);

  static bool ResolveLinkProject(const std::vector<std::string>& params, RoomManager* manager);
  static bool ResolvePanoramaProject(const std::vector<std::string>& params, RoomManager* manager);
  static bool ResolveRenderProject(const std::vector<std::string>& params, RoomManager* manager);
  static bool ResolveBakedProject(const std::vector<std::string>& params, ErrorCallback errorCallback);
};

}  // namespace DuduverudIzeriv

/*
 * Turns the query part of a page address into a request to load a project. ResolveProject splits
 * the address into raw parameters and offers them to four resolvers in turn; each looks for its
 * own prefix, and the first that finds it ends the search. A resolver's true means that its
 * parameter was present, not that a load began or succeeded. Values are handed on as written,
 * without percent-decoding.
 */
#include "core/app/StarterProjectResolver.h"

#include <optional>

#include "core/projects/ProjectsManager.h"
#include "engine/core/Log.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

namespace {

// The value of the first parameter that starts with `prefix`.
std::optional<std::string> ValueOf(const std::vector<std::string>& params, std::string_view prefix) {
  // The prefix has to stand at position 0, so "project=" does not match "myproject=5". A parameter
  // that is only the prefix gives an empty string, which still counts as found.
  for (const std::string& p : params)
    if (p.rfind(prefix, 0) == 0) return p.substr(prefix.size());
  return std::nullopt;
}

}  // namespace

bool StarterProjectResolver::HasParams(std::string_view url) { return url.find('?') != std::string_view::npos; }

std::vector<std::string> StarterProjectResolver::GetParams(std::string_view url) {
  std::vector<std::string> params;
  const std::size_t start = url.find('?');
  if (start == std::string_view::npos) return params;
  std::string_view query = url.substr(start + 1);
  query = query.substr(0, query.find('?'));
  std::size_t from = 0;
  while (true) {
    // Empty pieces are kept: "a=1&&b=2" gives "a=1", "" and "b=2", and an address ending in "?"
    // gives one empty string.
    const std::size_t amp = query.find('&', from);
    params.emplace_back(query.substr(from, amp == std::string_view::npos ? std::string_view::npos : amp - from));
    if (amp == std::string_view::npos) break;
    from = amp + 1;
  }
  return params;
}

bool StarterProjectResolver::ResolveProject(std::string_view url, RoomManager* manager, Callback onResolved,
                                            ErrorCallback errorCallback) {
  if (!HasParams(url)) return false;
  const std::vector<std::string> params = GetParams(url);
  // The resolver order decides, not the order in the address: for "?render_id=7&project=x" only
  // the project link is opened. The error callback goes to the last resolver alone; the other
  // three have no use of it.
  const bool matched = ResolveLinkProject(params, manager) || ResolvePanoramaProject(params, manager) ||
                       ResolveRenderProject(params, manager) || ResolveBakedProject(params, std::move(errorCallback));
  // This also runs when a resolver found its parameter but had no manager and only wrote to the
  // log.
  if (matched && onResolved) onResolved();
  return matched;
}

bool StarterProjectResolver::ResolveLinkProject(const std::vector<std::string>& params, RoomManager* manager) {
  std::optional<std::string> value = ValueOf(params, "project=");
  if (!value) return false;
  if (manager)
    manager->LoadRoomFromPlayersPrefsByLink(*value);
  else
    engine::Log::Error("StarterProjectResolver: no room manager to open the shared project");
  return true;
}

bool StarterProjectResolver::ResolvePanoramaProject(const std::vector<std::string>& params, RoomManager* manager) {
  std::optional<std::string> value = ValueOf(params, "panorama_id=");
  if (!value) return false;
  if (manager)
    manager->LoadRoomByPanoramaId(*value);
  else
    engine::Log::Error("StarterProjectResolver: no room manager to open the panorama's project");
  return true;
}

bool StarterProjectResolver::ResolveRenderProject(const std::vector<std::string>& params, RoomManager* manager) {
  std::optional<std::string> value = ValueOf(params, "render_id=");
  if (!value) return false;
  if (manager)
    manager->LoadRoomByRenderId(*value);
  else
    engine::Log::Error("StarterProjectResolver: no room manager to open the render's project");
  return true;
}

bool StarterProjectResolver::ResolveBakedProject(const std::vector<std::string>& params, ErrorCallback errorCallback) {
  std::optional<std::string> value = ValueOf(params, "baked_plan_id=");
  if (!value) return false;
  if (ProjectsManager* projects = ProjectsManager::inst()) {
    projects->LoadBakedProjectById(*value, std::move(errorCallback));
  } else {
    engine::Log::Error("StarterProjectResolver: no projects front to open the baked plan");
    if (errorCallback) errorCallback("no projects front");
  }
  return true;
}

}  // namespace DuduverudIzeriv

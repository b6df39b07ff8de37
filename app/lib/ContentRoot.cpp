/*
 * Points the program at one source of content, either a web address or a local folder. A root
 * containing "://" is treated as an address, anything else as a folder that must exist.
 */
#include "app/lib/ContentRoot.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "net/HttpConfigController.h"

namespace interior {

bool ApplyContentRoot(const std::string& root, std::string& error) {
  if (root.find("://") != std::string::npos) {
    if (root.rfind("http://", 0) != 0 && root.rfind("https://", 0) != 0) {
      error = "the content root " + root + " is neither a folder nor an http or https address";
      return false;
    }
    std::string address = root;
    while (!address.empty() && address.back() == '/') address.pop_back();
    DuduverudIzeriv::HttpConfigController::SetContentRoot(address);
    engine::Log::Info("[Content] Content root " + address);
    return true;
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(root, ec), ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    error = "the content root " + root + " is no folder";
    return false;
  }
  engine::Paths::SetStreamingAssetsPath(folder);
  DuduverudIzeriv::HttpConfigController::SetContentRoot("file://" + folder.string());
  engine::Log::Info("[Content] Content root folder " + folder.string());
  return true;
}

void ResetContentRoot() {
  DuduverudIzeriv::HttpConfigController::SetContentRoot({});
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace interior

#include "core/projects/OpenUrl.h"

#include "core/utils/Utils.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

void OpenUrl::Open(const std::string& url) {
  if (url.empty()) {
    engine::Log::Error("[OpenUrl] url to open is empty");
    return;
  }
  Utils::OpenUrl(url);
}

}  // namespace DuduverudIzeriv

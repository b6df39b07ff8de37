#include "core/projects/LinkHelper.h"

#include "content/CatalogLoader.h"
#include "engine/core/Log.h"
#include "projects/RoomManagerNetController.h"

namespace DuduverudIzeriv {

void LinkHelper::OnStart() {
  if (!roomManagerNetController.Exists()) roomManagerNetController = RoomManagerNetController::Instance();
}

void LinkHelper::GetLink(const std::string& link) {
  engine::Log::Info(link);
  if (text.Exists()) text->SetText(link);
  if (!url.Exists()) return;
  engine::Log::Info(pageUrl + " " + (pageUrl.empty() ? "True" : "False"));
  std::string base;
  if (pageUrl.empty()) {
    const CatalogLoader* loader = CatalogLoader::Instance();
    base = loader ? loader->AppUrl() : std::string();
    engine::Log::Info(base);
  } else {
    base = pageUrl.substr(0, pageUrl.find('?'));
  }
  url->SetText(base + "?project=" + link);
}

}  // namespace DuduverudIzeriv

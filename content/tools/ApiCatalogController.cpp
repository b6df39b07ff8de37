/*
 * Fetches catalog documents over HTTP in coroutines that suspend until the reply arrives.
 * LoadJsonCatalogsFromServer turns a reply into text or nullopt, and UpdateCatalogsFormServer
 * passes that text to a WebCatalogHandler and reports success as a bool. ApiCatalogUpdater is
 * separate: it only logs what its own server answers.
 */
#include "content/tools/ApiCatalogController.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "content/tools/WebCatalogHandler.h"
#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

// The token and callback are taken by value so that they live in the coroutine across the
// suspension.
engine::Task ApiCatalogController::LoadJsonCatalogsFromServer(std::string companyToken,
                                                              std::function<void(std::optional<std::string>)> onResult) {
  auto request = engine::WebRequest::Get(HttpConfigController::CatalogsUrl(companyToken));
  request->SetMaxBodySize(kMaxReplyBytes);
  co_await request->SendWebRequest();
  std::optional<std::string> result;
  if (request->HasError()) {
    // No connection is a failure as much as an error status.
    engine::Log::Error(request->Error());
    if (!request->Text().empty()) engine::Log::Error(request->Text());
  } else {
    // An empty body of a successful reply is still a result, an empty string and not nullopt.
    result = request->Text();
  }
  request.reset();
  if (onResult) onResult(std::move(result));
}

engine::Task ApiCatalogController::UpdateCatalogsFormServer(std::string apiKey, FurnitureData* furnitureData,
                                                            std::function<void(bool)> onDone) {
  // Shared between the callback and this coroutine, which reads it after the load has finished.
  // furnitureData is a raw pointer and must stay valid until then.
  auto json = std::make_shared<std::optional<std::string>>();
  std::function<void(std::optional<std::string>)> keep = [json](std::optional<std::string> text) {
    *json = std::move(text);
  };
  engine::Task load = LoadJsonCatalogsFromServer(std::move(apiKey), keep);
  co_await load;
  bool ok = false;
  try {
    // Turning a missing document into an exception sends failed loads and failed imports through
    // the same catch, so onDone gets false for both.
    if (!*json) throw std::runtime_error("json catalogs == null");
    WebCatalogHandler handler;
    handler.UpdateFurnitureData(*json, furnitureData);
    ok = true;
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
  if (onDone) onDone(ok);
}

engine::Task ApiCatalogUpdater::UpdateCatalogs() {
  if (catalogApiServer.empty() || catalogApiKey.empty()) {
    engine::Log::Error("[ApiCatalogUpdater] no catalog API server or key is set");
    co_return;
  }
  // The key is encoded because it is one segment of the URL path.
  auto request = engine::WebRequest::Get(catalogApiServer + "//api/v1/" + engine::PercentEncode(catalogApiKey) + "/catalogs");
  request->SetMaxBodySize(ApiCatalogController::kMaxReplyBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) engine::Log::Error(request->Error());
  engine::Log::Info(request->Text());
}

}  // namespace DuduverudIzeriv

#pragma once
// ApiCatalogController: fills the catalog registry from the company's web catalog on the REST
// server (GET CatalogsUrl(token)). Nothing in the program starts it; it is an entry point for the
// authoring tools and for a caller that keeps its catalog in the web editor. One scene component.
//
// ApiCatalogUpdater: fetches the catalog list of the catalog API and logs it. Its server address
// and key are settings of the object, empty by default: no key is built into the program.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class FurnitureData;

class ApiCatalogController : public MonoSingleton<ApiCatalogController> {
 public:
  static constexpr std::size_t kMaxReplyBytes = 64u << 20;

  // Fetches the web catalog with the key and imports it into the registry; `onDone` (when given)
  // gets true when the import ran to its end. Any failure (no answer, an HTTP error, a document
  // that does not read or does not fit) is logged as an error, answers false and leaves the
  // registry as it was.
  static engine::Task UpdateCatalogsFormServer(std::string apiKey, FurnitureData* furnitureData,
                                               std::function<void(bool)> onDone);
  // The document's text, or nullopt after a failed request (the error and the body logged).
  static engine::Task LoadJsonCatalogsFromServer(std::string companyToken,
                                                 std::function<void(std::optional<std::string>)> onResult);
};

class ApiCatalogUpdater {
 public:
  // The catalog API server, e.g. "https://catalog.example"; the key of the company on it.
  std::string catalogApiServer;
  std::string catalogApiKey;

  // GET <server>//api/v1/<key>/catalogs; logs an HTTP error, then the body in every case.
  // Without a server or a key it logs an error and sends nothing.
  engine::Task UpdateCatalogs();
};

}  // namespace DuduverudIzeriv

#pragma once

// A factory's catalog document for the content benches: one catalog, one subcatalog and `items`
// pieces named `<prefix>_<i>`, each naming the folder "Fab<i % folders>" under `folderField`.

#include <string>

namespace bench {

inline std::string CatalogJson(int items, const std::string& prefix, const std::string& folderField, int folders) {
  std::string text = R"({"id":1,"catalogName":"Fab","catalogs":[{"name":"K","id":3,"subCatatlogs":[{"name":"S","id":4,"furnitures":[)";
  for (int i = 0; i < items; ++i) {
    if (i) text += ",";
    text += R"({"name":")" + prefix + "_" + std::to_string(i) + R"(","id":)" + std::to_string(i + 1) + R"(,")" + folderField +
            R"(":"Fab)" + std::to_string(i % folders) + R"("})";
  }
  return text + "]}]}]}";
}

}  // namespace bench

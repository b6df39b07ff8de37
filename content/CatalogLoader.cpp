#include "content/CatalogLoader.h"

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"

namespace DuduverudIzeriv {

engine::Task CatalogLoader::LoadConfigFile(std::string configName, std::function<void(const std::string&)> onLoad) {
  const std::optional<std::string> text = engine::ReadTextFile(engine::Paths::StreamingAssetsPath() / configName);
  if (text && !text->empty() && onLoad) onLoad(*text);
  co_return;
}

}  // namespace DuduverudIzeriv

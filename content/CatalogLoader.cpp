#include "content/CatalogLoader.h"

#include "content/IConstructorConfigsFile.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"

namespace DuduverudIzeriv {

engine::Task CatalogLoader::LoadConfigFile(std::string configName, std::function<void(const std::string&)> onLoad) {
  const std::optional<std::string> text = engine::ReadTextFile(engine::Paths::StreamingAssetsPath() / configName);
  if (text && !text->empty() && onLoad) onLoad(*text);
  co_return;
}

void CatalogLoader::OnCreate() {
  MonoSingleton<CatalogLoader>::OnCreate();
  onMainConfigLoaded.Add({this, &CatalogLoader::LoadConstructorConfigs});
}

void CatalogLoader::OnDestroy() { onMainConfigLoaded.Remove({this, &CatalogLoader::LoadConstructorConfigs}); }

void CatalogLoader::LoadConstructorConfigs() {
  const IConstructorConfigsFile* configs = Provider<IConstructorConfigsFile>::Get();
  if (!configs) return;
  std::string name = configs->ConfigName();
  if (name.empty()) return;
  // The manager is asked for again when the text arrives: it may be gone by then.
  StartTask(LoadConfigFile(std::move(name), [](const std::string& text) {
    if (IConstructorConfigsFile* target = Provider<IConstructorConfigsFile>::Get()) target->ParceFromJson(text);
  }));
}

}  // namespace DuduverudIzeriv

/*
 * Matches factories and price texts to router entries. FillFactoryArray gives the entries their
 * factories, FindAvailableRouterJson marks the entry whose reader accepts a text as Working, and
 * RouterChoice then prefers Working entries when asked for a factory. The choice holds pointers
 * into exelRouters, so adding or removing entries invalidates it. Factory names are compared in
 * lower case throughout.
 */
#include "prices/model/ExelCatalog.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"
#include "prices/model/IExelReader.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

namespace {

std::string LowerName(std::string_view text) { return engine::TextCase::ToLower(text); }
std::string Trim(std::string_view text) { return std::string(engine::TextCase::Trim(text)); }

// The second argument must already be lower-cased; only the listed names are converted here.
bool ListsFactory(const std::vector<std::string>& factories, const std::string& lowered) {
  for (const std::string& f : factories)
    if (LowerName(f) == lowered) return true;
  return false;
}

}  // namespace

std::string ExelCatalog::ExelRouter::RouterName() const {
  const engine::SceneObject* object = router.Get();
  return object ? object->GetName() : std::string();
}

IExelReader* ExelCatalog::ExelRouter::Reader() const {
  const engine::SceneObject* object = router.Get();
  return object ? object->GetComponent<IExelReader>() : nullptr;
}

IFurnitureCalculator* ExelCatalog::ExelRouter::Calculator() const {
  const engine::SceneObject* object = router.Get();
  return object ? object->GetComponent<IFurnitureCalculator>() : nullptr;
}

void ExelCatalog::SetActiveRouter(const ExelRouter& entry) {
  // The entry is recognised by address, so a copy, or an entry outside exelRouters, leaves the
  // active index as it was.
  for (std::size_t i = 0; i < exelRouters.size(); ++i)
    if (&exelRouters[i] == &entry) {
      activeRouter = i;
      return;
    }
}

ExelCatalog::RouterChoice::RouterChoice(ExelCatalog& catalog) {
  ordered_.reserve(catalog.exelRouters.size());
  for (ExelRouter& r : catalog.exelRouters) {
    std::vector<std::string> lowered;
    lowered.reserve(r.factory.size());
    for (const std::string& f : r.factory) lowered.push_back(LowerName(f));
    ordered_.emplace_back(&r, std::move(lowered));
  }
  // The sort must be stable to keep catalog order among equal priorities.
  std::stable_sort(ordered_.begin(), ordered_.end(),
                   [](const auto& a, const auto& b) { return a.first->priority < b.first->priority; });
}

ExelCatalog::ExelRouter* ExelCatalog::RouterChoice::For(const std::string& factory) {
  if (factory.empty()) return nullptr;
  // Answers are kept by the exact spelling asked for, and a null answer is remembered too, so an
  // unlisted factory is searched for only once.
  if (auto known = answers_.find(factory); known != answers_.end()) return known->second;
  const std::string lowered = LowerName(factory);
  auto lists = [&](const std::vector<std::string>& factories) {
    return std::find(factories.begin(), factories.end(), lowered) != factories.end();
  };
  ExelRouter* chosen = nullptr;
  // With priority 1 not working and priority 2 working, both listing the factory, this pass picks
  // priority 2; if neither works, the second pass below picks priority 1.
  for (const auto& [router, factories] : ordered_)
    if (router->Working && lists(factories)) {
      chosen = router;
      break;
    }
  if (!chosen)
    for (const auto& [router, factories] : ordered_)
      if (lists(factories)) {
        chosen = router;
        break;
      }
  answers_.emplace(factory, chosen);
  return chosen;
}

ExelCatalog::ExelRouter* ExelCatalog::GetExelRouterByFactory(const std::string& factory) {
  // The temporary choice may go away here, since the returned pointer refers to the catalog's own
  // entry.
  return RouterChoice(*this).For(factory);
}

bool ExelCatalog::CheckCatalog(const std::string& contentCatalog, const std::string& factory) const {
  // In this mode the content catalog is ignored, and an item without a factory is accepted.
  if (useOnlyFactory) {
    if (factory.empty()) return true;
    return ListsFactory(factoryName, LowerName(factory));
  }
  const std::string wanted = LowerName(Trim(contentCatalog));
  if (LowerName(Trim(catalogName)) == wanted) return true;
  const std::string loweredArgument = LowerName(contentCatalog);
  for (const std::string& other : catalogNames)
    if (LowerName(Trim(other)) == loweredArgument) return true;
  return false;
}

void ExelCatalog::FindAvailableRouterJson(const std::string& json, const std::function<void(ExelRouter&)>& onFinded) {
  for (ExelRouter& entry : exelRouters) {
    IExelReader* reader = entry.Reader();
    if (!reader) continue;
    bool read = false;
    try {
      read = reader->Read(json);
    } catch (const std::exception& e) {
      engine::Log::Error("[ExelCatalog] The router " + entry.RouterName() + " failed to read the prices: " + e.what());
      continue;
    }
    if (!read) continue;
    // The old flag is cleared before the new one is set because both may belong to the same entry;
    // in the reverse order a re-read by the active router would end up not working.
    if (ExelRouter* previous = ActiveRouter()) previous->Working = false;
    SetActiveRouter(entry);
    entry.Working = true;
    // The callback runs after the switch, so it already sees this entry as active and working.
    if (onFinded) onFinded(entry);
    engine::Log::Info("Rounter founded " + entry.RouterName());
    return;
  }
}

void ExelCatalog::FindAvailableRouter(const std::string& filepath, const std::function<void(ExelRouter&)>& onFinded) {
  (void)filepath, (void)onFinded;
}

std::vector<std::string> ExelCatalog::LoadFactoryFromJson(const std::string& path) {
  const std::optional<std::string> text = engine::ReadTextFile(path);
  if (!text) throw std::runtime_error("the factory file " + path + " cannot be read");
  FactoryForExelManager file;
  engine::JsonUtility::FromJsonOverwrite(*text, file);
  return file.factory;
}

void ExelCatalog::FillFactoryArray() {
  const std::filesystem::path persistent = engine::Paths::PersistentDataPath() / "Configs" / "Factories.json";
  const std::filesystem::path data = engine::Paths::StreamingAssetsPath() / "Configs" / "Factories.json";
  // With an error code, is_regular_file reports a failed lookup as false instead of throwing, and
  // the next location is tried.
  std::error_code ec;
  std::vector<std::string> factories;
  if (std::filesystem::is_regular_file(persistent, ec))
    factories = LoadFactoryFromJson(persistent.string());
  else if (std::filesystem::is_regular_file(data, ec))
    factories = LoadFactoryFromJson(data.string());
  // Loading is finished by now, so a file that throws leaves the previous lists in place. Each
  // router gets a copy before the list is moved into the catalog.
  for (ExelRouter& r : exelRouters) r.factory = factories;
  factoryName = std::move(factories);
}

}  // namespace DuduverudIzeriv

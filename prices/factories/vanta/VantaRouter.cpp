#include "prices/factories/vanta/VantaRouter.h"

#include <exception>

#include "content/CatalogLoader.h"
#include "content/LocalContent.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::ReadMember;
using router_kit::ReadValue;

void VantaRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<VantaRouter>();
  });
}

/* THE PRICE TEXT */

bool VantaRouter::Read() {
  ReadFromPath(fullpath);
  return false;
}

bool VantaRouter::ReadFromPath(const std::string& filepath) {
  // The router reads no workbook: the path is only noted.
  engine::Log::Info("[" + RouterName() + "] ReadFromPath " + filepath);
  return false;
}

bool VantaRouter::LoadParser(const Json& json) {
  VantaParser read = VantaParser::FromJson(json);
  parser = std::move(read);
  return true;
}

void VantaRouter::FillDictionary(const JsonPriceData& data) {
  if (!data.json) {
    engine::Log::Error("[" + RouterName() + "] The price envelope carries no price list");
    return;
  }
  try {
    const Json json = router_kit::ParseJson(*data.json);
    if (json.is_null()) {
      engine::Log::Error("[" + RouterName() + "] The price envelope's list is null");
      return;
    }
    VantaParser read = VantaParser::FromJson(json);
    if (!parser) {
      parser = std::move(read);
    } else {
      // The rows of the newer list replace the old ones, so that rows it no longer has are gone;
      // the aliases and colours the list carried before stay.
      parser->modules = std::move(read.modules);
      parser->tabletops = std::move(read.tabletops);
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price list does not read: " + e.what());
    return;
  }
  ClearAllModules();
}

void VantaRouter::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  for (const auto& [key, row] : parser->modules) prices[key] = row.price;
  for (const VantaTabletop& row : parser->tabletops) {
    const std::string key = row.name + " " + std::to_string(row.width) + "мм " + row.size + "мм " + row.color + " " +
                            (row.type != "обычная" ? row.type : std::string());
    prices[key] = row.price;
  }
}

/* SETTINGS */

namespace {

void ReadAliasList(const Json& j, const char* name, std::vector<VantaColorAlias>& field) {
  const auto it = j.find(name);
  if (it != j.end()) field = ReadVantaColorAliases(*it);
}

}  // namespace

void VantaRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Vanta router");
  // Read whole before anything is taken, so that bad settings change nothing.
  VantaVocabulary words = vocabulary;
  std::vector<VantaColorAlias> aliases = colorAliases;
  std::string path = testPath;
  ReadMember(settings, "collectionWordA", words.collectionWordA);
  ReadMember(settings, "collectionWordB", words.collectionWordB);
  ReadMember(settings, "collectionWordC", words.collectionWordC);
  ReadMember(settings, "collectionWordD", words.collectionWordD);
  ReadMember(settings, "collectionWordE", words.collectionWordE);
  ReadMember(settings, "collectionWordF", words.collectionWordF);
  ReadMember(settings, "classicGroupWords", words.classicGroupWords);
  ReadMember(settings, "lidDecor38", words.lidDecor38);
  ReadMember(settings, "lidDecor16", words.lidDecor16);
  ReadAliasList(settings, "colorAliases", aliases);
  ReadMember(settings, "testPath", path);
  vocabulary = std::move(words);
  colorAliases = std::move(aliases);
  testPath = std::move(path);
}

/* COLOUR ALIASES */

void VantaRouter::OnStart() {
  exelManager = ExelManager::Instance();
  catalogLoader = CatalogLoader::Instance();
  StartTask(GetColorAliasesFromServer());
}

engine::Task VantaRouter::GetColorAliasesFromServer() {
  // The content server is the chosen company's once its catalogs are loaded.
  co_await engine::WaitUntil([this] {
    if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
    return catalogLoader.Exists() && catalogLoader->CatalogLoaded;
  });
  const std::string url = HttpConfigController::ResourcesServerAddress() + kColorAliasesPath;
  bool read = false;
  if (LocalContent::IsLocal(url)) {
    // A content root that is a local folder: its file read in place of a request.
    std::string error;
    if (const std::optional<std::string> text = LocalContent::Read(url, kMaxAliasFileBytes, error))
      read = ReadColorAliasesFromJson(*text);
    else
      engine::Log::Error("[" + RouterName() + "] The colour aliases could not be read from " + url + ": " + error);
  } else {
    co_await FetchColorAliases(url, read);
  }
  if (!read) co_return;
  // The pieces priced before the aliases came are priced again under the factory's colour names.
  if (RoomTestGUI* editor = RoomTestGUI::inst()) {
    ClearExportModulesData();
    editor->UpdateModulesPrice();
  }
}

engine::Task VantaRouter::FetchColorAliases(std::string url, bool& read) {
  HttpManager* http = HttpManager::inst();
  if (!http) {
    engine::Log::Error("[" + RouterName() + "] No HTTP manager: the colour aliases are not loaded");
    co_return;
  }
  // The callbacks are named before the wait: the compiler destroys some temporaries of an
  // awaited expression twice.
  const HttpCallback onText = [this, &read](const HttpResult& result) { read = ReadColorAliasesFromJson(result.text); };
  const HttpCallback onError = [this, url](const HttpResult& result) {
    engine::Log::Error("[" + RouterName() + "] The colour aliases could not be downloaded from " + url + ": " +
                       (result.error.empty() ? result.text : result.error));
  };
  co_await http->GetRequest(url, onText, onError);
}

bool VantaRouter::ReadColorAliasesFromJson(const std::string& json) {
  try {
    std::string text = router_kit::Trim(json);
    if (text.empty()) throw router_kit::PriceRuleError("the text is empty");
    if (text.front() != '[') {
      // One character before the list: a byte-order mark is three bytes of one character.
      std::size_t length = 1;
      const auto lead = static_cast<unsigned char>(text.front());
      if (lead >= 0xF0) length = 4;
      else if (lead >= 0xE0) length = 3;
      else if (lead >= 0xC0) length = 2;
      text.erase(0, std::min(length, text.size()));
    }
    colorAliases = ReadVantaColorAliases(router_kit::ParseJson(text));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The colour aliases do not read: " + e.what());
  }
  return false;
}

const std::string* VantaRouter::Alias(const std::string& colour) const {
  for (const VantaColorAlias& alias : colorAliases)
    if (alias.programmName == colour) return &alias.name;
  return nullptr;
}

}  // namespace DuduverudIzeriv

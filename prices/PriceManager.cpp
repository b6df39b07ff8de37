/*
 * Keeps a table from an item's full name to the price text typed for it, and holds the catalog
 * items and the settings store in step with it. OnStart reads the table from the store, the
 * loader's OnLoaded event then writes it onto the items through SetPriceToFurniture, and SetPrice
 * changes item, table and store in one go. The empty-name entry is part of the table from OnStart
 * on: Save writes it out and SetPriceToFurniture passes over it.
 */
#include "prices/PriceManager.h"

#include <nlohmann/json.hpp>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "furniture/FurnitureController.h"
#include "prices/model/PriceText.h"

namespace DuduverudIzeriv {

/* LIFECYCLE */

void PriceManager::OnCreate() {
  MonoSingleton<PriceManager>::OnCreate();
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  Subscribe();
  if (!roomGUI.Exists()) roomGUI = RoomTestGUI::inst();
}

void PriceManager::OnStart() {
  if (!roomGUI.Exists()) roomGUI = RoomTestGUI::inst();
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  Subscribe();
  // Set before the store is read, so that each early return below leaves a table holding just the
  // empty-name entry.
  prices = {{"", ""}};
  const std::string stored = engine::Settings::GetString(kPricesKey);
  if (stored.empty()) return;
  // What was written here is one object of texts; anything else is left in the store untouched
  // until the user edits a price, and the run starts without edited prices.
  const nlohmann::json parsed = nlohmann::json::parse(stored, nullptr, false);
  // With exceptions switched off the parser gives a discarded value for malformed text, so this
  // one test catches broken text as well as arrays and bare values.
  if (!parsed.is_object()) {
    engine::Log::Warning("[PriceManager] the stored edited prices do not read; starting without them");
    return;
  }
  // Filled aside so that one bad value rejects the whole text: {"A":"100","B":5} keeps neither A
  // nor B.
  std::map<std::string, std::string> read;
  for (const auto& [name, value] : parsed.items()) {
    if (!value.is_string()) {
      engine::Log::Warning("[PriceManager] the stored edited prices do not read; starting without them");
      return;
    }
    read[name] = value.get<std::string>();
  }
  read.emplace("", "");
  prices = std::move(read);
}

void PriceManager::OnDestroy() {
  // The delegate points at this object, so it has to leave the event before the manager goes. The
  // loader may already be gone, hence the look-up through the handle.
  if (subscribed_)
    if (CatalogLoader* loader = catalogLoader.Get())
      loader->OnLoaded.Remove(engine::Delegate<void()>(this, &PriceManager::SetPriceToFurniture));
  subscribed_ = false;
  MonoSingleton<PriceManager>::OnDestroy();
}

void PriceManager::Subscribe() {
  // Both OnCreate and OnStart come here; the flag keeps the handler from being added twice, and
  // stays false while there is no loader so that the next call tries again.
  if (subscribed_) return;
  if (CatalogLoader* loader = catalogLoader.Get()) {
    loader->OnLoaded.Add(engine::Delegate<void()>(this, &PriceManager::SetPriceToFurniture));
    subscribed_ = true;
  }
}

/* EDITED PRICES */

RoomTestGUI* PriceManager::Editor() {
  if (!roomGUI.Exists()) roomGUI = RoomTestGUI::inst();
  return roomGUI.Get();
}

Furniture* PriceManager::CurrentFurniture() {
  RoomTestGUI* editor = Editor();
  FurnitureController* fc = editor ? editor->currentFurnitureController.Get() : nullptr;
  return fc ? fc->furnitureModel : nullptr;
}

std::string PriceManager::SetPrice(const std::string& price) { return SetPrice(price, CurrentFurniture()); }

// "1500" sets the item to 1500, stores "1500" and returns it. The item is changed before the
// editor reprices and before the current price text is read, so both work from the new value. For
// zero with no stored entry there is nothing to erase and the store is not written.
std::string PriceManager::SetPrice(const std::string& price, Furniture* furniture) {
  if (price.empty() || !furniture) return price;
  const std::optional<int> value = ParseIntText(price);
  if (!value) {
    engine::Log::Warning("[PriceManager] the price \"" + price + "\" is not a whole number");
    return price;
  }
  furniture->editablePrice(*value);
  RoomTestGUI* editor = Editor();
  if (editor) editor->UpdateModulesPrice();
  std::string answer = price;
  const std::string fullName = furniture->GetFullName();
  if (*value != 0) {
    prices[fullName] = price;
  } else {
    if (editor)
      if (FurnitureController* current = editor->currentFurnitureController.Get()) answer = current->CurrentPriceText();
    const auto it = prices.find(fullName);
    if (it == prices.end()) return answer;
    prices.erase(it);
  }
  Save();
  return answer;
}

// Takes the same path as a typed price, so a whole non-zero catalog price is recorded in the
// table, not removed from it. The catalog price is returned even where SetPrice answers another
// text.
std::string PriceManager::ResetPrice() {
  Furniture* furniture = CurrentFurniture();
  if (!furniture) return {};
  const std::string text = std::to_string(furniture->price);
  SetPrice(text, furniture);
  return text;
}

// Being const, it cannot use Editor(), which keeps the handle it finds; here the editor is looked
// up without being remembered.
std::string PriceManager::GetCurrentFurnitureName() const {
  RoomTestGUI* editor = roomGUI.Exists() ? roomGUI.Get() : RoomTestGUI::inst();
  FurnitureController* fc = editor ? editor->currentFurnitureController.Get() : nullptr;
  return fc && fc->furnitureModel ? fc->furnitureModel->name : std::string();
}

void PriceManager::Save() {
  prices.emplace("", "");
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [name, text] : prices) json[name] = text;
  engine::Settings::SetString(kPricesKey, json.dump());
}

void PriceManager::SetPriceToFurniture() {
  FurnitureData* registry = FurnitureData::Instance();
  if (!registry) return;
  for (const auto& [name, text] : prices) {
    if (name.empty()) continue;
    Furniture* item = registry->GetFurnitureByFullName(name);
    // A name the loaded catalog does not have stays in the table, so its price returns when a
    // later catalog brings the item.
    if (!item) continue;
    if (const std::optional<int> value = ParseIntText(text))
      item->editablePrice(*value);
    else
      engine::Log::Warning("[PriceManager] the stored price of " + name + " is not a whole number");
  }
}

void PriceManager::UpdatePrice() { StartTask(UpdatePriceLater(engine::Handle<PriceManager>(this))); }

// Static and given a handle, because the manager may be destroyed during the wait; nothing of it
// may be touched before the Exists test after resuming.
engine::Task PriceManager::UpdatePriceLater(engine::Handle<PriceManager> self) {
  co_await engine::WaitForSeconds(1);
  if (!self.Exists()) co_return;
  if (RoomTestGUI* editor = self->Editor()) editor->UpdateModulesPrice();
}

}  // namespace DuduverudIzeriv

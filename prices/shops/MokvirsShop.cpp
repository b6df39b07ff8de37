#include "prices/shops/MokvirsShop.h"

#include <exception>
#include <memory>

#include "editor/RoomTestGUI.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/HostPage.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/factories/mokvirs/MokvirsRouter.h"
#include "prices/factories/router/RouterKit.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

namespace {

constexpr std::size_t kMaxColorsBytes = 4u << 20;

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

const std::string* PartOf(const PartsDictionary& parts, const std::string& key) {
  const auto it = parts.find(key);
  return it == parts.end() ? nullptr : &it->second;
}

// An additional part chosen (present and not "Отсутствует").
bool Chosen(const PartsDictionary& parts, const std::string& partName) {
  const std::string* value = PartOf(parts, "AdditionalParts_" + partName);
  return value && !Has(*value, "Отсутствует");
}

void AddFirstOffer(std::vector<MokvirsOffer>& offers, const MokvirsProducts& products, const std::string& name) {
  if (const MokvirsProduct* product = mokvirs::FindProductByName(products, name))
    if (const MokvirsOffer* offer = product->GetOffer()) offers.push_back(*offer);
}

void AddOffer(std::vector<MokvirsOffer>& offers, const MokvirsOffer* offer) {
  if (offer) offers.push_back(*offer);
}

std::string Text(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void MokvirsShop::OnCreate() { instance_ = engine::Handle<MokvirsShop>(this); }

void MokvirsShop::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

void MokvirsShop::OnStart() {
  mokvirsRouter = MokvirsRouter::Instance();
  if (MokvirsRouter* router = mokvirsRouter.Get()) {
    const engine::Handle<MokvirsShop> self(this);
    productsLoaded_ = router->OnProductLoaded.Subscribe([self](const MokvirsProducts& list) {
      if (MokvirsShop* shop = self.Get()) shop->SetProducts(list);
    });
    mapperUpdated_ = router->OnMapperUpdated.Subscribe([self](const MokvirColorMapper& value) {
      if (MokvirsShop* shop = self.Get()) shop->SetMapper(value);
    });
  }
}

void MokvirsShop::LoadColorsFromServer() {
  const engine::Handle<MokvirsShop> self(this);
  auto load = [](engine::Handle<MokvirsShop> shop, std::string url) -> engine::Task {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetMaxBodySize(kMaxColorsBytes);
    co_await request->SendWebRequest();
    if (request->HasError()) {
      engine::Log::Warning("[MokvirsShop] The colours cannot be downloaded: " + request->Error());
      co_return;
    }
    if (MokvirsShop* s = shop.Get()) s->OnColorsLoadSuccess(request->Text());
  };
  StartTask(load(self, HttpConfigController::ServerAddressUrl() + kColorsPath));
}

void MokvirsShop::OnColorsLoadSuccess(const std::string& text) {
  OnColorsLoaded.Invoke(text);
  if (!mokvirsRouter.Exists()) mokvirsRouter = MokvirsRouter::Instance();
  if (MokvirsRouter* router = mokvirsRouter.Get()) router->SetColors(text);
}

void MokvirsShop::ShowSendOrderMessage() {
  // An order that waits for the user's word, or that had no page to go to, is not in the cart.
  if (awaitingConfirmation_ || !engine::HostPage::Attached()) return;
  HideAlertCancelButton(engine::ui::DialogManager::ShowAlert("Заказ отправлен в корзину", "OK", {}, "Заказ в корзине"));
}

std::optional<std::string> MokvirsShop::GetColor(const std::optional<std::string>& color, const std::string& ms) const {
  if (!color) return std::nullopt;
  const std::string lowerMs = Lower(ms);
  const std::string lowerColor = Lower(*color);
  for (const MokvirColorMapperItem& item : mapper.colors)
    if (Lower(item.moduleSystem) == lowerMs && Lower(item.color) == lowerColor) return item.colorAlias;
  return color;
}

bool MokvirsShop::SetRewriteRules(const std::string& json) {
  nlohmann::json root;
  std::string why;
  if (!engine::TryJsonParse(json, root, &why) || !root.is_array()) {
    engine::Log::Error("[MokvirsShop] The rewrite table cannot be read: " + (why.empty() ? "not a list" : why));
    return false;
  }
  std::vector<MokvirsRewriteRule> rules;
  for (const nlohmann::json& r : root) {
    if (!r.is_object()) {
      engine::Log::Error("[MokvirsShop] The rewrite table holds a rule that is no object");
      return false;
    }
    MokvirsRewriteRule rule;
    rule.collection = Lower(Text(r, "collection"));
    rule.nameContains = Lower(Text(r, "nameContains"));
    if (const auto it = r.find("nameEquals"); it != r.end() && it->is_array())
      for (const nlohmann::json& n : *it)
        if (n.is_string()) rule.nameEquals.push_back(Lower(n.get<std::string>()));
    rule.colorContains = Lower(Text(r, "colorContains"));
    rule.setColor = Lower(Text(r, "setColor"));
    rule.phrase = Lower(Text(r, "phrase"));
    rule.longerPhrase = Lower(Text(r, "longerPhrase"));
    rule.moduleLeft = Lower(Text(r, "moduleLeft"));
    rule.moduleRight = Lower(Text(r, "moduleRight"));
    rules.push_back(std::move(rule));
  }
  rewriteRules = std::move(rules);
  return true;
}

void MokvirsShop::Rewrite(const std::string& ms, std::string& name, std::optional<std::string>& mapped) const {
  for (const MokvirsRewriteRule& rule : rewriteRules) {
    if (!Has(ms, rule.collection)) continue;
    bool nameFits = true;
    if (!rule.nameContains.empty()) nameFits = Has(name, rule.nameContains);
    if (!rule.nameEquals.empty()) {
      nameFits = false;
      for (const std::string& n : rule.nameEquals) nameFits = nameFits || name == n;
    }
    if (!nameFits) continue;
    if (!rule.colorContains.empty() && (!mapped || !Has(*mapped, rule.colorContains))) continue;
    if (!rule.setColor.empty()) {
      if (mapped) mapped = rule.setColor;
    } else if (!rule.phrase.empty()) {
      name = ReplaceAll(name, rule.phrase, rule.longerPhrase);
      mapped.reset();
    } else if (Has(name, "слева") && !rule.moduleLeft.empty()) {
      name = rule.moduleLeft;
    } else if (Has(name, "справа") && !rule.moduleRight.empty()) {
      name = rule.moduleRight;
    }
  }
}

std::vector<MokvirsOffer> MokvirsShop::GetOffers(const PartsDictionary& parts) const {
  std::vector<MokvirsOffer> offers;
  const std::string* corpus = PartOf(parts, "Корпус");
  const std::string* color = PartOf(parts, "Цвет");
  const std::string* ms = PartOf(parts, "Модульная система");
  const std::string* alias = PartOf(parts, "Corpus Alias");
  const std::string* size = PartOf(parts, "Размер");
  const std::string item = corpus ? *corpus : std::string();

  // 1. Growing table.
  if (Has(item, "Стол растущий") && color) AddFirstOffer(offers, products, Trim(item) + " " + Trim(*color));
  // 2. Growing chair, with its cover when chosen.
  if (Has(item, "Стул растущий") && color) {
    if (Chosen(parts, "Чехол для стула")) AddFirstOffer(offers, products, kChairCoverProduct);
    const std::size_t before = offers.size();
    AddFirstOffer(offers, products, Trim(item) + " " + Trim(*color));
    if (offers.size() == before) AddFirstOffer(offers, products, Trim(item));
  }
  // 3. Desk accessories.
  if (Has(item, "Бумажница") || Has(item, "Карандашница") || Has(item, "Органайзер"))
    AddFirstOffer(offers, products, item);
  // 4. Storage system.
  if (Has(item, "Система хранения") && color) {
    std::string c = Lower(*color);
    if (Has(c, "клен")) c = "клен";
    AddOffer(offers, mokvirs::FindProductOfferByNameAndColor(products, Trim(item), c, false));
  }
  // 5. Textiles.
  if (Has(item, "подушка") || Has(item, "Подушка") || Has(item, "Наматрасник") || Has(item, "Комплект штор") ||
      Has(item, "Покрывало") || Has(item, "Чехол")) {
    std::string name = Lower(Trim(item));
    if (!Has(name, "чехол")) name = ReplaceAll(name, "х", "*");
    if (Has(name, "подушка-спинка")) name = Lower("Подушка-спинка 950*150*300");
    if (Has(name, "чехол") && size) {
      const std::string s = ReplaceAll(ReplaceAll(*size, "х", "*"), "x", "*");
      if (Has(s, "1645*500*835")) name += " МАЛЫЙ 2550*750";
      if (Has(s, "1955*500*835")) name += " 2850*750";
      if (Has(s, "1955*500*935")) name += " 2950*750";
    } else if (color) {
      name = Trim(name) + " " + *color;
    }
    if (Has(name, "наматрасник на резинке") && size) {
      const std::vector<std::string> dims = router_kit::Split(*size, "x");
      if (dims.size() >= 3) {
        name = "наматрасник на резинке " + dims[0] + "*" + dims[2];
        AddOffer(offers, mokvirs::FindProductOffer(products, name));
      }
    }
    AddFirstOffer(offers, products, name);
    if (Chosen(parts, "Съемный чехол на подушку 500х750"))
      AddFirstOffer(offers, products, "Съемный чехол на подушку 500*750");
  }
  // 6. Modules of a collection.
  if (ms && (corpus || alias)) {
    std::string name = alias ? Lower(Trim(*alias)) : Lower(item);
    for (const char* mark : {"«", "»", "\""}) name = ReplaceAll(name, mark, "");
    name = Trim(name);
    const std::string lowerMs = Lower(*ms);
    const std::optional<std::string> colour = color ? std::optional<std::string>(*color) : std::nullopt;
    const bool print = colour && Has(Lower(*colour), "принт");
    std::optional<std::string> mapped = GetColor(colour, lowerMs);
    if (mapped) mapped = ReplaceAll(Lower(*mapped), "ё", "е");
    Rewrite(lowerMs, name, mapped);
    if (!mapped) {
      const MokvirsProduct* product = mokvirs::FindProduct(products, name, lowerMs);
      if (!product) product = mokvirs::FindProductByName(products, name);
      if (product) AddOffer(offers, product->GetOffer());
    } else {
      bool found = false;
      if (const MokvirsOffer* offer = mokvirs::FindProductOffer(products, name, *mapped, lowerMs, print)) {
        offers.push_back(*offer);
        found = true;
      } else if (const MokvirsProduct* product = mokvirs::FindProduct(products, name + " " + *mapped, lowerMs)) {
        AddOffer(offers, product->GetOffer());
        found = true;
      }
      if (!found) AddOffer(offers, mokvirs::FindProductOfferByNameAndColor(products, name, *mapped, false));
    }
  }
  return offers;
}

std::string MokvirsShop::OrderJson(const std::vector<MokvirsOrder>& order) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const MokvirsOrder& line : order) list.push_back({{"PRODUCT_ID", line.PRODUCT_ID}, {"QUANTITY", line.QUANTITY}});
  return engine::JsonDumpOrdered(list);
}

void MokvirsShop::SendOrder(const std::vector<MokvirsOrder>& order) {
  engine::HostPage::Call("sendMokvirsOrder", OrderJson(order));
}

void MokvirsShop::SendOrder(const std::vector<FurnitureExportData>& lines) {
  // The order goes into the cart of the retailer's site, which only its page holds: without the
  // page the user is told, rather than the order vanishing without a word.
  if (!engine::HostPage::Attached()) {
    engine::Log::Warning("[MokvirsShop] No hosting page; the order is not sent");
    engine::ui::DialogManager::ShowAlert(kNoPageText, "OK", {}, kNoPageTitle);
    return;
  }
  std::vector<MokvirsOrder> order;
  std::string missing;
  for (const FurnitureExportData& line : lines) {
    const std::vector<MokvirsOffer> offers = GetOffers(line.partsNames);
    if (offers.empty()) missing += (missing.empty() ? "" : ", ") + line.fullName;
    for (const MokvirsOffer& offer : offers) order.emplace_back(offer.PRODUCT_ID, line.amount);
  }
  if (missing.empty()) {
    SendOrder(order);
    return;
  }
  // Some lines cannot be ordered: the user decides whether the rest goes into the cart.
  engine::Log::Warning("[MokvirsShop] No offer for: " + missing);
  awaitingConfirmation_ = true;
  const engine::Handle<MokvirsShop> self(this);
  engine::ui::DialogManager::ShowAlert(
      "В магазине не найдены: " + missing + ". Отправить заказ без них?", "Отправить",
      [self, order] {
        MokvirsShop* shop = self.Get();
        if (!shop) return;
        shop->awaitingConfirmation_ = false;
        shop->SendOrder(order);
        shop->ShowSendOrderMessage();
      },
      "Заказ в корзине", "", "Отмена",
      [self] {
        if (MokvirsShop* shop = self.Get()) shop->awaitingConfirmation_ = false;
      });
}

engine::Task MokvirsShop::SendOrder(UserDataOrderForm userData, const OrderSettings* orderSettings, Callback onSuccess,
                                    Callback onError) {
  (void)userData;
  (void)orderSettings;
  (void)onSuccess;
  (void)onError;
  std::vector<FurnitureExportData> lines;
  if (RoomTestGUI* editor = RoomTestGUI::Instance())
    lines = editor->GetFurnitureExportData(true, false, SortFurnituresType::None);
  SendOrder(lines);
  co_return;
}

}  // namespace DuduverudIzeriv

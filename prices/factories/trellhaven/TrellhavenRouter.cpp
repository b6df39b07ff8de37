#include "prices/factories/trellhaven/TrellhavenRouter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::Need;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

// The width of a tabletop text: before the first Cyrillic "х", a decimal with a point.
float WidthOf(const std::string& text) {
  const std::size_t x = text.find("х");
  float value = 0.0f;
  if (!router_kit::ParseDecimal(x == std::string::npos ? text : text.substr(0, x), value))
    throw PriceRuleError("the tabletop width " + text + " is no number");
  return value;
}

}  // namespace

/* THE PRICE LIST */

const TrellhavenModule* TrellhavenParser::FindModule(const std::string& corpus, const std::string& facade,
                                                     const std::string& corpusColor,
                                                     const std::string& facadeColor) const {
  const std::string c = Trim(corpus), f = Trim(facade), cc = Trim(corpusColor), fc = Trim(facadeColor);
  for (const TrellhavenModule& row : modules) {
    if (Trim(Lower(row.corpus)) != c || Trim(Lower(row.facade)) != f || Trim(Lower(row.corpusColor)) != cc ||
        Trim(Lower(row.facadeColor)) != fc)
      continue;
    engine::Log::Error("Input: " + corpus + " / " + facade);
    engine::Log::Error("Result: " + row.corpus + " / " + row.facade + " / " + router_kit::DefaultFloatText(row.price));
    return &row;
  }
  return nullptr;
}

const TrellhavenCorpus* TrellhavenParser::FindCorpus(const std::string& corpus, const std::string& corpusColor) const {
  for (const TrellhavenCorpus& row : corpuses)
    if (Lower(row.name) == corpus && Lower(row.color) == corpusColor) return &row;
  return nullptr;
}

const TrellhavenTableTop* TrellhavenParser::FindTabletop(const std::string& width, std::int32_t weight,
                                                         const std::string& color,
                                                         TrellhavenTabletopOrientation orientation) const {
  const TrellhavenTableTop* best = nullptr;
  float bestDistance = 0.0f;
  float wanted = 0.0f;
  for (const TrellhavenTableTop& row : tableTops) {
    if (row.color.value_or("") != color || !row.color || row.weight != weight || row.orientation != orientation) continue;
    if (!best) wanted = WidthOf(width);
    const float distance = std::fabs(WidthOf(row.width.value_or("")) - wanted);
    if (!best || distance < bestDistance) {
      best = &row;
      bestDistance = distance;
    }
  }
  return best;
}

std::string TrellhavenParser::PrepareTabletopWidth(const std::string& text) {
  const std::string before = text.substr(0, text.find('('));
  return Trim(ReplaceAll(RemoveAll(RemoveAll(before, "Столешница"), "м"), ",", "."));
}

std::int32_t TrellhavenParser::PrepareTabletopWeight(const std::string& text) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) throw PriceRuleError("the tabletop text " + text + " has no thickness");
  const std::size_t close = text.find(')', open + 1);
  const std::string inside = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  int value = 0;
  if (!router_kit::ParseInt(RemoveAll(inside, "мм"), value))
    throw PriceRuleError("the tabletop thickness " + inside + " is no number");
  return value;
}

std::string TrellhavenParser::PrepareTableTopColor(const std::string& text) { return Trim(text.substr(0, text.find('('))); }

/* THE ROUTER */

void TrellhavenRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TrellhavenRouter>();
  });
}

bool TrellhavenRouter::Read() {
  engine::Log::Error("READ");
  return false;
}

bool TrellhavenRouter::Read(const std::string& text) {
  (void)text;
  return Read();
}

bool TrellhavenRouter::ReadFromPath(const std::string& filepath) {
  (void)filepath;
  return Read();
}

std::string TrellhavenRouter::ToJson(std::string& routerName) {
  engine::Log::Error("TOJSON");
  routerName = GetSceneObject().GetName();
  return {};
}

float TrellhavenRouter::GetPriceWithMarkup(float price, float markup) {
  return router_kit::AddPercentToValue(price, markup);
}

float TrellhavenRouter::GetModulePrice(const PartsDictionary& parts) {
  return router_kit::GuardPricing(GetSceneObject().GetName(), 0.0f, [&] {
    const auto find = [&parts](const char* key) { return router_kit::Find(parts, key); };
    float corpusPrice = 0.0f;
    if (find("Корпус") && find("Корпус цвет") && find("Цвет") && find("Модульная система")) {
      const std::string corpus = Lower(*find("Корпус"));
      const std::string corpusColour = Trim(Lower(RemoveAll(*find("Корпус цвет"), "Дуб")));
      std::string facade = Trim(Lower(RemoveAll(*find("Модульная система"), "Кухня")));
      std::string facadeColour = find("Цвет")->empty() ? std::string("empty color") : Lower(*find("Цвет"));
      // The finish moves from the kitchen's name to the front of the colour (its blank stays).
      for (const char* finish : {"глянец", "металлик"}) {
        if (!Contains(facade, finish)) continue;
        facadeColour = std::string(finish) + " " + RemoveAll(facadeColour, finish);
        facade = Trim(RemoveAll(facade, finish));
      }
      if (const TrellhavenModule* row = parser.FindModule(corpus, facade, corpusColour, facadeColour))
        corpusPrice = row->price;
      else if (const TrellhavenCorpus* carcass = parser.FindCorpus(corpus, corpusColour))
        corpusPrice = carcass->price;
    }
    float tabletopPrice = 0.0f;
    if (find("Столешница") && find("Столешница3") && find("Корпус") && find("Ориентация")) {
      const std::string width = Contains(*find("Корпус"), "ШНУ 850")
                                    ? std::string("850х850")
                                    : TrellhavenRouter2::PrepareSizeForTabletop(*find("Столешница"));
      const std::string& top3 = Need(parts, "Столешница3");
      const std::string colour = Trim(RemoveAll(Lower(router_kit::NeedPiece(top3, "|", 1)), "бежевая"));
      const std::string pellish = TrellhavenWords().pellish;
      const std::string prepared = Contains(colour, pellish) ? std::string("черный мрамор") : colour;
      const std::string first = router_kit::NeedPiece(top3, "|", 0);
      const std::int32_t thickness = Contains(first, "38") ? 38 : Contains(first, "27") ? 28 : 0;
      const auto orientation = Contains(*find("Ориентация"), "прав") ? TrellhavenTabletopOrientation::RIGHT
                                                                     : TrellhavenTabletopOrientation::LEFT;
      if (const TrellhavenTableTop* row = parser.FindTabletop(width, thickness, prepared, orientation))
        tabletopPrice = row->price;
    }
    return GetPriceWithMarkup(corpusPrice + tabletopPrice, Markup());
  });
}

}  // namespace DuduverudIzeriv

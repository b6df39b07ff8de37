// The pricing rules of the Vevuviv Kelvadrino router: a special module priced as the sum of its
// rows, or one row, with the name rewrites of interior pictures ("картина 600х800", also found
// with the sides swapped), the wall clocks of the decor collection "tamsel" and circular clocks
// ("часы круглые (d300)"). Every row is asked in the colour category "2".

#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReplaceAll;
using router_kit::Trim;

constexpr const char* kColorCategory = "2";
const std::string kNone;

// Every "ё" of a text becomes "е" (both two bytes in UTF-8), in place.
void ReadYoAsYe(std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '\xD1' && text[i + 1] == '\x91') {
      text[i] = '\xD0';
      text[i + 1] = '\xB5';
      ++i;
    }
}
constexpr const char* kCyrillicX = "х";

// A side of a size: a decimal (point or comma) cut toward zero to a whole number, as text.
std::string WholeOf(const std::string& text) {
  float value = 0.0f;
  if (!router_kit::ParseDecimal(text, value, true)) throw PriceRuleError("\"" + text + "\" is no size");
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

float VevuvivKelvadrinoRouter::GetModulePrice(const PartsDictionary& parts) {
  // The rules catch their failures: the pricing then costs 0, with one logged line.
  try {
    BeginPricing();
    float total = 0.0f;
    const std::string* body = router_kit::Find(parts, "Корпус");
    const std::string* system = router_kit::Find(parts, "Модульная система");
    if (body && system) {
      const std::string* colourValue = router_kit::Find(parts, "Цвет");
      const std::string* sizeValue = router_kit::Find(parts, "Размер");
      // Tables of another length have their compared texts made anew (a new tables' version).
      AliasKeys();
      SpecKeys();
      if (const std::uint64_t version = parser_.Version(); version == 0) {
        total = PriceBody(*body, *system, colourValue, sizeValue);
      } else {
        if (pricedTables_ != tablesVersion_) {
          priced_.Clear();
          pricedTables_ = tablesVersion_;
        }
        priced_.Follow(version);
        priced_.BeginKey();
        priced_.AddPart(body);
        priced_.AddPart(system);
        priced_.AddPart(colourValue);
        priced_.AddPart(sizeValue);
        const PricedPiece* piece = priced_.Find();
        total = piece ? Replay(*piece) : PriceAndKeep(*body, *system, colourValue, sizeValue);
      }
    }
    RaiseNotFound();
    return GetPriceWithMarkup(total, Markup());
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
  }
  return 0.0f;
}

float VevuvivKelvadrinoRouter::PriceAndKeep(const std::string& body, const std::string& system,
                                            const std::string* colourValue, const std::string* sizeValue) {
  return priced_.PriceAndKeep<PriceRuleError>(
      recording_, [&](PricedPiece&) { return PriceBody(body, system, colourValue, sizeValue); });
}

float VevuvivKelvadrinoRouter::Replay(const PricedPiece& piece) {
  float total = 0.0f;
  for (const PricingStep& step : piece.steps) {
    if (step.row == PricingStep::kMissed) {
      AddNotFoundModuleData(step.name, step.colour, ExportModuleType::Other, step.moduleSystem, "");
      continue;
    }
    const VevuvivKelvadrinoModule& row = parser_.modules[step.row];
    const float price = piece.special ? row.GetPrice(priceCategory) * static_cast<float>(step.amount)
                                      : row.GetPrice(priceCategory);
    if (piece.special) total += price;
    else total = price;
    AddLine(row, step.amount, price, step.moduleSystem);
  }
  if (piece.failed) throw PriceRuleError(piece.error);
  return total;
}

void VevuvivKelvadrinoRouter::AddLine(const VevuvivKelvadrinoModule& row, int amount, float price,
                                      const std::string& ms) {
  if (recording_) {
    PricingStep& step = recording_->steps.emplace_back();
    step.row = static_cast<std::uint32_t>(&row - parser_.modules.data());
    step.amount = amount;
    step.moduleSystem = ms;
  }
  AddModuleDataByVendorCode(row.fullName ? *row.fullName : kNone, amount, price, kNone, ms, ExportModuleType::Other,
                            0.0f, kNone, row.article ? *row.article : kNone);
}

float VevuvivKelvadrinoRouter::PriceBody(const std::string& bodyText, const std::string& systemText,
                                         const std::string* colourValue, const std::string* sizeValue) {
  float total = 0.0f;
  // `search` lower-cased and trimmed for the look-ups, `ms` as the lines carry it: the same
  // text, or the alias the module system has.
  std::string& search = texts_.search;
  router_kit::NormTo(systemText, search);
  const std::string* msText = &search;
  // Lower case, white space collapsed (which trims it too), "ё" read as "е".
  engine::TextCase::ToLower(bodyText, texts_.lowered);
  std::string& itemName = texts_.itemName;
  router_kit::CollapseWhiteSpaceTo(texts_.lowered, itemName);
  ReadYoAsYe(itemName);
  std::string& colour = texts_.colour;
  if (colourValue && !colourValue->empty()) router_kit::NormTo(*colourValue, colour);
  else colour.clear();
  if (const VevuvivKelvadrinoMSAlias* alias = FindNormalisedMSAlias(search)) {
    if (!alias->alias) throw PriceRuleError("the alias of " + search + " names no module system");
    msText = &*alias->alias;
    router_kit::NormTo(*msText, search);
  }
  const std::string& ms = *msText;
  const auto miss = [&](const std::string& name) {
    const std::string missed = ms + " " + name;
    if (recording_) {
      PricingStep& step = recording_->steps.emplace_back();
      step.moduleSystem = ms;
      step.name = missed;
      step.colour = colour;
    }
    AddNotFoundModuleData(missed, colour, ExportModuleType::Other, ms, "");
  };

  if (const VevuvivKelvadrinoSpecModule* special = FindNormalisedSpecModule(itemName, search)) {
    if (recording_) recording_->special = true;
    for (const VevuvivKelvadrinoSpecElement& e : special->elements) {
      const std::string searchMs = e.searchMS && !e.searchMS->empty() ? Norm(*e.searchMS) : search;
      if (!e.name) throw PriceRuleError("an element of the special module " + itemName + " has no name");
      const VevuvivKelvadrinoModule* row =
          parser_.FindModule(searchMs, *e.name, e.desc.value_or(""), e.isUseColor, kColorCategory);
      if (!row) {
        miss(itemName);
        continue;
      }
      const float price = row->GetPrice(priceCategory) * static_cast<float>(e.amount);
      total += price;
      AddLine(*row, e.amount, price, ms);
    }
    return total;
  }
  std::string& name = texts_.name;
  name.assign(itemName);
  std::string& searchMs = texts_.searchMs;
  searchMs.assign(search);
  const bool hasSize = sizeValue && !sizeValue->empty();
  if (Contains(name, "картина")) {
    searchMs.assign("интерьерные картины");
    if (hasSize)
      name.assign("картина ")
          .append(WholeOf(router_kit::NeedPiece(*sizeValue, "x", 0)))
          .append(kCyrillicX)
          .append(WholeOf(router_kit::NeedPiece(*sizeValue, "x", 1)));
  }
  if (Contains(name, "часы") && Contains(ms, "tamsel")) {
    name.assign("часы настенные tamsel");
    searchMs.assign("часы");
  }
  if (Contains(name, "часы") && !Contains(ms, "tamsel") && hasSize) {
    searchMs.assign("часы");
    name.assign("часы круглые (d").append(WholeOf(router_kit::NeedPiece(*sizeValue, "x", 0))).append(")");
  }
  const VevuvivKelvadrinoModule* row = parser_.FindNormalisedModule(searchMs, name, "", false, kColorCategory);
  if (!row && Contains(name, "картина") && hasSize) {
    // A picture of 600х800 is also found as 800х600.
    const std::string sizeText = Trim(router_kit::RemoveAll(name, "картина"));
    const std::string swapped = WholeOf(router_kit::NeedPiece(sizeText, kCyrillicX, 1)) + kCyrillicX +
                                WholeOf(router_kit::NeedPiece(sizeText, kCyrillicX, 0));
    row = parser_.FindModule(searchMs, ReplaceAll(name, sizeText, swapped), "", false, kColorCategory);
  }
  if (row) {
    total = row->GetPrice(priceCategory);
    AddLine(*row, 1, total, ms);
  } else {
    miss(name);
  }
  return total;
}

}  // namespace DuduverudIzeriv

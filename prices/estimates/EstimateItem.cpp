/*
 * Fills a plain estimate row from the given values, passing over labels that are not set.
 */
#include "prices/estimates/EstimateItem.h"

#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv {

void EstimateItem::Set(const std::string& keyText, const std::string& name, int amountValue, float priceForOneValue) {
  const auto write = [](const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
  };
  write(key, keyText);
  write(title, name);
  write(amount, std::to_string(amountValue));
  write(priceForOne, engine::NumberFormat::ToText(priceForOneValue));
  // Three pieces at 250 show 750; the product is a float, so very large sums lose their last
  // digits.
  write(priceForAll, engine::NumberFormat::ToText(priceForOneValue * static_cast<float>(amountValue)));
}

}  // namespace DuduverudIzeriv

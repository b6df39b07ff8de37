#pragma once
// EstimateItem: a simple estimate row: key, title, amount, price of one and price of all.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class EstimateItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> key, title, amount, priceForOne, priceForAll;

  void Set(const std::string& keyText, const std::string& name, int amountValue, float priceForOneValue);
};

}  // namespace DuduverudIzeriv

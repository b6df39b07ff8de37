#include "prices/factories/router/PlainCalculator.h"

#include "engine/scene/SceneObject.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

float PlainCalculator::GetPriceWithMarkup(float price, float markup) {
  return router_kit::AddPercentToValue(price, markup);
}

std::string PlainCalculator::RouterName() const {
  return GetSceneObject().GetName();
}

}  // namespace DuduverudIzeriv

#pragma once
// EstimateConstructorView: the constructors tab of the estimate window, holding one placeholder
// item; EstimateConstructorItem: one item with its texts.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class EstimateConstructorItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _title, _description, _amount, _number, _totalPrice, _price, _dimensions;
  engine::Handle<engine::ui::RawImage> _icon;

  // The price and the icon are not written.
  void InitItem(const std::string& number, const std::string& title, const std::string& description,
                const std::string& amount, const std::string& totalPrice, const std::string& dimensions);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class EstimateConstructorView : public engine::Component {
 public:
  engine::Handle<EstimateConstructorItem> constructorItem;  // template
  engine::Handle<engine::Transform> transform;
  std::vector<engine::Handle<EstimateConstructorItem>> items;

  void Show();
  void Hide();
  void FillConstructorItems();
  void ClearItems();
};

}  // namespace DuduverudIzeriv

#pragma once
// PlusMinusButtonConfiguration: gives a step button of a size field its plus or minus look
// (size, sign, border, where it hangs off its parent). Run while the screens are built; the
// application's own code does not call it afterwards.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

class PlusMinusButtonConfiguration : public engine::Component {
 public:
  engine::Vector2 buttonSize{55, 55};
  engine::Vector2 minusSize{24, 4};
  engine::Vector2 plusSize{24, 24};
  engine::Vector2 borderOffset{10, 10};
  std::shared_ptr<engine::ui::Sprite> borderSprite;
  std::shared_ptr<engine::ui::Sprite> minusSprite;
  std::shared_ptr<engine::ui::Sprite> plusSprite;
  bool bigSizeSignIcon = true;
  engine::Vector2 minusAnchorPosition{0, 0};
  engine::Vector2 minusOffsetMin{0, 0.5f};
  engine::Vector2 minusOffsetMax{0, 0.5f};
  engine::Vector2 minusPivot{1, 0.5f};
  engine::Vector2 plusAnchorPosition{0, 0};
  engine::Vector2 plusOffsetMin{1, 0.5f};
  engine::Vector2 plusOffsetMax{1, 0.5f};
  engine::Vector2 plusPivot{0, 0.5f};
  engine::Color backgroundColor{1, 1, 1, 0.01f};
  engine::Color borderColor{0.7f, 0.7f, 0.7f, 1};
  engine::Color iconColor{0.7f, 0.7f, 0.7f, 1};
  std::string plusButtonName = "Add(Plus)";
  std::string minusButtonName = "Remove(Minus)";
  std::string borderName = "Border";
  std::string plusName = "PlusIcon";
  std::string minusName = "MinusIcon";

  // By the object's name: "minus"/"remove" a minus button, else "plus"/"add" a plus button.
  void AutoInitButton();
  void SetPlusButton() { SetButton(false); }
  void SetMinusButton() { SetButton(true); }
  void SetButton(bool minusButton);
  void InitSignRect(engine::ui::Image& sign);
  void InitBorder(engine::ui::Image& border);
  bool CheckIfPlusButton() const;
  bool CheckIfMinusButton() const;

  // The sign image of the last configured button (empty before).
  engine::ui::Image* Sign() const { return sign_; }

 private:
  bool minus_ = false;
  engine::ui::Image* sign_ = nullptr;
};

}  // namespace DuduverudIzeriv

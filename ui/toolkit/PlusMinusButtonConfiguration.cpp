/*
 * Dresses an existing object as a step button, reusing the images found under it and creating the
 * missing ones, so a button can be configured again. SetButton styles the object itself, then
 * passes the sign to InitSignRect and the border to InitBorder. The variant goes through minus_,
 * which has to be set before the sign is styled. Child images are told apart by name and order.
 */
#include "ui/toolkit/PlusMinusButtonConfiguration.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {
namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char above 127 may become.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Stretched over the parent, inset by `inset` on each side.
void StretchInset(engine::ui::RectTransform& rect, engine::Vector2 inset) {
  // The lower offset counts from the parent's bottom-left corner and the upper one from its
  // top-right, hence the negated inset. An inset of 10 by 10 in a 55 by 55 button leaves 35 by 35.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetOffsetMin(inset);
  rect.SetOffsetMax({-inset.x, -inset.y});
}

}  // namespace

bool PlusMinusButtonConfiguration::CheckIfMinusButton() const {
  const std::string name = Lower(GetSceneObject().GetName());
  return Contains(name, "minus") || Contains(name, "remove");
}

// Matches any part of the name, so "Padding" counts as a plus button through its "add".
bool PlusMinusButtonConfiguration::CheckIfPlusButton() const {
  const std::string name = Lower(GetSceneObject().GetName());
  return Contains(name, "plus") || Contains(name, "add");
}

void PlusMinusButtonConfiguration::AutoInitButton() {
  // Minus is tested first, so a name holding words of both kinds becomes a minus button; a name
  // with neither leaves the object untouched.
  if (CheckIfMinusButton())
    SetMinusButton();
  else if (CheckIfPlusButton())
    SetPlusButton();
}

void PlusMinusButtonConfiguration::SetButton(bool minusButton) {
  minus_ = minusButton;
  engine::SceneObject& object = GetSceneObject();
  // Renamed before the sign is made, since the sign takes its name from here. The default names
  // contain the words AutoInitButton looks for, so a later run picks the same variant.
  object.SetName(minusButton ? minusButtonName : plusButtonName);
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(object);
  if (!rect) return;
  object.GetTransform().SetLocalRotation(engine::Quaternion::Identity());

  std::vector<engine::ui::Image*> images = object.GetComponentsInChildren<engine::ui::Image>(true);
  engine::ui::Image* own = object.GetComponent<engine::ui::Image>();
  if (!own) own = object.AddComponent<engine::ui::Image>();
  // Only images other than the button's own may serve as sign or border.
  std::erase(images, own);
  own->SetSprite(nullptr);
  own->SetColor(backgroundColor);
  // The background has no sprite and is almost transparent by default, but it takes the pointer
  // over the button's whole area; the sign and the border do not.
  own->SetRaycastTarget(true);

  // The sign: a new child when the button has only its own image; else the second image, or the
  // third when the second is the border.
  engine::ui::Image* border = nullptr;
  engine::ui::Image* sign = nullptr;
  // Children "Border", "Add(Plus)" give a border and a sign; a lone "PlusIcon" gives a sign and no
  // border. Images after the second are left alone.
  if (!images.empty() && Contains(Lower(images[0]->GetSceneObject().GetName()), "border")) {
    border = images[0];
    if (images.size() > 1) sign = images[1];
  } else if (!images.empty()) {
    sign = images[0];
    if (images.size() > 1 && Contains(Lower(images[1]->GetSceneObject().GetName()), "border")) border = images[1];
  }
  if (!sign) {
    engine::SceneObject& child = engine::ui::CreateUIObject(object.GetName(), &object.GetTransform());
    sign = child.AddComponent<engine::ui::Image>();
  } else {
    sign->GetSceneObject().SetName(object.GetName());
  }
  InitSignRect(*sign);

  // The offset fields serve as anchors here. By default a minus button has its anchor at the
  // parent's left edge and its pivot at its own right edge, so it hangs outside on the left; a
  // plus button mirrors this on the right.
  rect->SetAnchorMin(minusButton ? minusOffsetMin : plusOffsetMin);
  rect->SetAnchorMax(minusButton ? minusOffsetMax : plusOffsetMax);
  rect->SetPivot(minusButton ? minusPivot : plusPivot);
  rect->SetSizeDelta(buttonSize);
  rect->SetAnchoredPosition(minusButton ? minusAnchorPosition : plusAnchorPosition);

  // The border follows the sprite: with one it is made or restyled, without one a border left from
  // before is destroyed.
  if (borderSprite) {
    if (!border) {
      engine::SceneObject& child = engine::ui::CreateUIObject(borderName, &object.GetTransform());
      border = child.AddComponent<engine::ui::Image>();
    }
    InitBorder(*border);
  } else if (border) {
    engine::Object::Destroy(&border->GetSceneObject());
  }
}

void PlusMinusButtonConfiguration::InitSignRect(engine::ui::Image& sign) {
  // Kept for Sign(). The look follows minus_, so a direct call uses the variant of the last
  // SetButton, or plus before the first.
  sign_ = &sign;
  sign.SetSprite(minus_ ? minusSprite : plusSprite);
  sign.SetColor(iconColor);
  sign.SetRaycastTarget(false);
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(sign.GetSceneObject());
  if (!rect) return;
  sign.GetSceneObject().GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  // A big sign fills the button within borderOffset and ignores minusSize and plusSize, which
  // apply only to the centred sign below.
  if (bigSizeSignIcon) {
    StretchInset(*rect, borderOffset);
    return;
  }
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(minus_ ? minusSize : plusSize);
  rect->SetAnchoredPosition({0, 0});
}

void PlusMinusButtonConfiguration::InitBorder(engine::ui::Image& border) {
  border.SetSprite(borderSprite);
  border.SetColor(borderColor);
  border.SetRaycastTarget(false);
  border.type = engine::ui::ImageType::Sliced;
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(border.GetSceneObject()))
    StretchInset(*rect, borderOffset);
  // A border may be created after the sign, so it is moved ahead of it among the children.
  border.GetSceneObject().GetTransform().SetAsFirstSibling();
}

}  // namespace DuduverudIzeriv

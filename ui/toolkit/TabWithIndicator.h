#pragma once
// TabWithIndicator: one tab of a row or column; the current tab's icon fades to the active
// colour, the others to the inactive one. Lifecycle: OnStart (start task: select or paint),
// OnDisable (completes a running fade); copies point at their own icon and label.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace DuduverudIzeriv {

class TabWithIndicatorManager;

class TabWithIndicator : public engine::Component {
 public:
  engine::Handle<TabWithIndicatorManager> manager;
  engine::Handle<engine::ui::Graphic> image;
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor = engine::Color::White();
  float duration = 2;
  engine::ui::UIEvent<> onClick;
  engine::ui::UIEvent<> onDeactivate;
  engine::Handle<engine::ui::Text> description;
  bool applyColorToDescriotion = false;
  bool activeOnStart = false;

  // Becomes the manager's current tab and raises onClick; a failure is logged as
  // "<object name>::<description>".
  void Select();
  // Current without onClick, unless it already is.
  void SetActive();
  void SetInactive();
  void SetInactiveColor();
  void OnActivate();
  void OnDeactivate();
  void SelectAtStart();
  void ResetActiveAtStart() { activeOnStart = false; }
  void InitManager();

  /* LAYOUT */
  void SetSprite(std::shared_ptr<engine::ui::Sprite> sprite);
  void SetActiveDescritpion(bool active);
  void SetLeftDescription();
  void SetRightDescription();
  void SetBottomCenterDescription();
  void SetImagePosition(const engine::Vector2& pos);
  void SetTooltipAnchor(const engine::Vector2& anchor, const engine::Vector2& offset);

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void FadeTo(const engine::Color& color);
  void PaintNow(const engine::Color& color);
  engine::tween::TweenPtr fade_;
};

}  // namespace DuduverudIzeriv

#pragma once
// Tooltip: the one shared tooltip box that TooltipItems fill after a delay while the pointer rests
// on them, kept inside its area; ITooltip supplies a text computed when shown.
// Tooltip lifecycle: OnCreate (registers inst), OnUpdate (fits the box to the text), OnDestroy.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class ITooltip {
 public:
  virtual ~ITooltip() = default;
  virtual std::string GetTooltip() = 0;
};

class Tooltip : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> back;
  engine::Handle<engine::ui::Text> text;
  engine::Vector2 backPadding;
  static inline engine::Handle<Tooltip> inst;
  engine::Handle<engine::ui::RectTransform> ParentRT;
  engine::Handle<engine::ui::RectTransform> MyRect;
  engine::Handle<engine::ui::Canvas> canvas;
  float myWidth = 0, myHeight = 0;
  bool sizeUpdated = false;

  // In `parent`, at the anchored position.
  void SetText(const std::string& value, float delay, const engine::Vector2& position, engine::Transform* parent);
  // At the pointer (divided by the canvas scale) plus `offset`.
  void SetText(const std::string& value, float delay, const engine::Vector2& offset);
  // At the world position, keeping the pivot (or setting `pivot` first).
  void SetText(const std::string& value, const engine::Vector3& position, float delay);
  void SetText(const std::string& value, const engine::Vector3& position, float delay, const engine::Vector2& pivot);
  void HideTooltip();
  void SetPosition(const engine::Vector3& position, bool useAnchoredPosition);
  void ClampPosition();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Begin(const std::string& value, float delay, const engine::Vector3& position, bool anchored, bool centrePivot);
  engine::Vector2 TextSize() const;
  engine::Handle<engine::Transform> defaultParent;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  engine::TaskHandle pending_;
};

}  // namespace DuduverudIzeriv

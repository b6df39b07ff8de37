/*
 * Sums content heights into a layout element's minHeight in two ways. OnUpdate adds up the size
 * deltas of the active contents; ApplyPreferred, run on request, adds up preferred heights and
 * sets preferredHeight as well. Both store the result in currentSize, and OnUpdate writes again
 * only when its own sum differs from that.
 */
#include "ui/toolkit/layout/LayoutElementSizeFitter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace DuduverudIzeriv {

namespace {

// The layout the element takes part in lays it out again at its new height.
void MarkElementsLayout(engine::ui::LayoutElement& element) {
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(element.GetSceneObject()))
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

void LayoutElementSizeFitter::OnUpdate() {
  engine::ui::LayoutElement* element = layoutElement.Get();
  if (!element) return;
  float h = 0;
  int active = 0;
  for (const auto& content : contents) {
    engine::ui::RectTransform* rect = content.Get();
    if (!rect || !rect->GetSceneObject().ActiveSelf()) continue;
    h += rect->GetSizeDelta().y;
    ++active;
  }
  // The offset is added once, and only when several contents are active: heights 100 and 50 with
  // offset 8 give 158, while 100 alone stays 100.
  if (active > 1) h += offset;
  // An unchanged sum ends here, so the layout is not marked for rebuild at every update.
  if (h == currentSize) return;
  element->minHeight = h;
  currentSize = element->minHeight;
  MarkElementsLayout(*element);
}

void LayoutElementSizeFitter::ApplyPreferred(bool includeInactive) {
  // Unlike in OnUpdate, the offset counts even with a single content or none: one preferred height
  // of 100 with offset 8 gives 108.
  float h = offset;
  for (const auto& content : contents) {
    engine::ui::RectTransform* rect = content.Get();
    if (!rect || (!includeInactive && !rect->GetSceneObject().ActiveSelf())) continue;
    const float preferred = engine::ui::LayoutUtility::GetPreferredHeight(*rect);
    if (includeInactive) engine::Log::Info(rect->GetSceneObject().GetName() + " " + std::to_string(preferred));
    h += preferred;
  }
  if (includeInactive) engine::Log::Info(std::to_string(h));
  if (engine::ui::LayoutElement* element = layoutElement.Get()) {
    element->minHeight = h;
    element->preferredHeight = h;
    currentSize = element->minHeight;
    MarkElementsLayout(*element);
  }
}

void LayoutElementSizeFitter::OnCloned(const engine::CloneMap& map) {
  for (auto& content : contents) content = map.Remap(content);
  layoutElement = map.Remap(layoutElement);
}

void LayoutElementSizeFitter::Recalculate() { ApplyPreferred(false); }

void LayoutElementSizeFitter::RecalculateIncludeInactive() { ApplyPreferred(true); }

}  // namespace DuduverudIzeriv

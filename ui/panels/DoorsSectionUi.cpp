/*
 * Builds the doors tab of the side panel in code and leaves it hidden. The section object is at
 * once the scroll view, its mask and the host of the controller, while the door panel inside it is
 * the scrolled content. A fitting component on the same object sizes the view against the side
 * panel's rectangle on enabling and on each late update. The section and its controller are stored
 * in the menu, which shows them for a set.
 */
#include "ui/panels/DoorsSectionUi.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/panels/DescriptionMenu.h"

namespace DuduverudIzeriv {

namespace {

// Keeps the section's view reaching from its top down to the side panel's foot, whatever the
// window's height and the tabs above it: the door editors scroll inside it, none below the panel.
class DoorsSectionFit : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> panel;

 protected:
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

 private:
  // Corner 0 is the bottom left and corner 1 the top left, in world units, so distances are
  // converted to the rectangle's own units. The section's pivot at the top keeps its upper edge
  // still while the height changes.
  void Fit() {
    engine::ui::RectTransform* own = engine::ui::RectTransform::Of(GetSceneObject());
    engine::ui::RectTransform* outer = panel.Get();
    if (!own || !outer) return;
    engine::Vector3 mine[4], theirs[4];
    own->GetWorldCorners(mine);
    outer->GetWorldCorners(theirs);
    const float localHeight = own->GetSizeDelta().y;
    const float worldHeight = mine[1].y - mine[0].y;
    if (localHeight <= 0 || worldHeight == 0) return;
    const float perUnit = worldHeight / localHeight;
    // For example, 900 local units spanning 450 in the world give 0.5 per unit; with the section's
    // top at 1000 and the panel's foot at 100 the height becomes 900 / 0.5 - 8 = 1792. The lower
    // bound of 120 applies when little room is left.
    const float wanted = std::max(120.0f, (mine[1].y - theirs[0].y) / perUnit - 8);
    // Differences of up to half a unit are ignored, so rounding does not resize the section every
    // frame.
    if (std::abs(wanted - localHeight) > 0.5f) own->SetSizeDelta({own->GetSizeDelta().x, wanted});
  }
};

}  // namespace

void BuildDoorsSection(DescriptionMenu& menu, engine::SceneObject& content) {
  engine::SceneObject& section = engine::ui::CreateUIObject("DoorsSection", &content.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(section);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({340, 900});
  Cupboard::Doors::CupboardDoorsPanel& panel =
      Cupboard::Doors::CreateCupboardDoorsPanel(section, TexturesItemsPanel::inst(), ColorPickerPanel::inst());
  // A view the rows and door editors scroll in (the wheel or a drag), cut at its edges.
  section.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  section.AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  auto* scroll = section.AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::ui::RectTransform::Of(panel.GetSceneObject());
  scroll->horizontal = false;
  auto* fit = section.AddComponent<DoorsSectionFit>();
  fit->panel = engine::ui::RectTransform::Of(menu.GetSceneObject());
  auto* controller = section.AddComponent<Cupboard::Doors::CupboardDoorsController>();
  controller->cupboardDoorsPanel = &panel;
  menu.doorsSection = &section;
  menu.doorsController = controller;
  if (PanelObjectsGroups* groups = menu.panelObjectsGroups.Get()) {
    PanelGroup doors;
    doors.groupName = "Двери";
    doors.gameobjects.emplace_back(&section);
    groups->panelGroups.push_back(std::move(doors));
  }
  section.SetActive(false);
}

}  // namespace DuduverudIzeriv

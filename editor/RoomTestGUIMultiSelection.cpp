// The multi-selection of the room editor: Ctrl-clicks that add and remove objects, the
// rubber-band frame and what it selects.

#include <algorithm>
#include <cmath>

#include "editor/IRoomEditorHost.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/SelectionComplexObject.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

namespace {

// Used for the selection container when no layer named SelectionObject is defined.
constexpr int kIgnoreRaycastLayer = 2;

}  // namespace

/* THE FRAME */

std::vector<engine::Vector2> RoomTestGUI::SelectionFrame::GetScreenPointsArray() const {
  // Sorting the two points makes the corners the same whichever way the frame was dragged.
  const float x0 = std::min(m_vStartPoint.x, m_vEndPoint.x), x1 = std::max(m_vStartPoint.x, m_vEndPoint.x);
  const float y0 = std::min(m_vStartPoint.y, m_vEndPoint.y), y1 = std::max(m_vStartPoint.y, m_vEndPoint.y);
  const engine::Vector3 diagonal(x1 - x0, y0 - y1, 0);
  // A click without a drag has no area and gives an empty list, not a frame of one point.
  if (engine::Mathf::Approximately(diagonal.Magnitude(), 0)) return {};
  // Five points, as the first is repeated to close the outline. A drag from (30, 20) to (10, 40)
  // gives (10, 40), (30, 40), (30, 20), (10, 20), (10, 40).
  return {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}, {x0, y1}};
}

std::vector<RoomObject*> RoomTestGUI::SelectionFrame::SelectObjects(RoomArea& area) const {
  return area.GetInFrameObjects(GetScreenPointsArray());
}

/* THE CONTAINER */

SelectionComplexObject* RoomTestGUI::SelectionCO() {
  // Made on first need and then reused while it exists; the null result, which callers must check,
  // means that there is no current area.
  if (SelectionComplexObject* co = CurrentSelectionCO.Get()) return co;
  BoxArea* area = CurrentArea();
  if (!area) return nullptr;
  auto* co = area->CreateNewRoomObject<SelectionComplexObject>();
  co->GetSceneObject().SetName("SelectionComplexObject");
  // Its box is never picked instead of its members.
  const int layer = engine::LayerMask::NameToLayer("SelectionObject");
  co->SetMainLayer(layer >= 0 ? layer : kIgnoreRaycastLayer);
  co->GetSceneObject().SetActive(false);
  CurrentSelectionCO = co;
  return co;
}

bool RoomTestGUI::InsideMultiselection(const RoomObject* ro) const {
  const SelectionComplexObject* co = CurrentSelectionCO.Get();
  return co && ro && co->ContainsRoomObject(ro);
}

// Handles the click when the button is released, and ignores it if something was being moved.
void RoomTestGUI::ProcessMultiSelectionRoomObjectEvent() {
  SelectionComplexObject* co = SelectionCO();
  if (!co || !CustomInput::GetMouseButtonUp(0) || moving) return;
  RoomObject* selection = CurrentRoomObject.Get();
  // The piece selected so far joins first, so a Ctrl-click on a second piece selects both. Without
  // this the first would drop out of the selection.
  if (selection && selection != co) co->AttachRoomObject(selection);
  RoomObjectsPositioningController* input = roomObjectsPositioningController.Get();
  if (RoomObject* picked = input ? input->GetRoomObjectByRaycast(true) : nullptr) {
    if (co->ContainsRoomObject(picked))
      co->RemoveRoomObjectFromSelection(picked);
    else
      co->AttachRoomObject(picked);
    picked->ShowMetrics(false);
  }
  // The container becomes the current selection while it holds something; when the last member is
  // taken out, this call does not select it.
  if (co->HaveObjects()) {
    OnChangeCurrentSelection(co, false);
    HideContextManu(false);
  }
}

// Grows the frame while the button is held and selects on release. The start point is set once,
// when there is no frame yet, and the end point follows the pointer.
void RoomTestGUI::ProcessMultiSelectionFrame() {
  if (!roomManager.Exists() || !CurrentArea()) return;
  SelectionComplexObject* co = SelectionCO();
  if (!co) return;
  const engine::Vector3 pointer = engine::Input::MousePosition();
  if (engine::Input::GetMouseButton(0)) {
    if (!m_selectionFrame) m_selectionFrame = std::make_unique<SelectionFrame>(pointer);
    m_selectionFrame->m_vEndPoint = pointer;
  }
  if (!CustomInput::GetMouseButtonUp(0) || moving || !m_selectionFrame) return;
  auto* area = dynamic_cast<RoomArea*>(CurrentArea());
  if (!area) return;
  std::vector<RoomObject*> framed = m_selectionFrame->SelectObjects(*area);
  // Kits and groups are not taken into the selection as whole objects, and the container must not
  // be attached to itself.
  std::erase_if(framed, [co](RoomObject* ro) { return !ro || ro == co || dynamic_cast<ComplexObject*>(ro); });
  if (framed.empty()) return;
  RoomObject* selection = CurrentRoomObject.Get();
  // The piece selected before the frame was drawn is kept and comes first in the list.
  if (selection && selection != co) framed.insert(framed.begin(), selection);
  co->AttachRoomObjects(framed);
  // Read back from the container and not from the framed list, since it may hold members from
  // earlier clicks.
  const std::vector<RoomObject*> members = co->AllObjects();
  if (members.size() == 1) {
    // A single piece is selected as itself, without the container around it. The list above was
    // copied, so its front is still there after the container is emptied.
    co->RemoveAllObjects();
    OnChangeCurrentSelection(members.front(), true);
  } else if (members.size() > 1) {
    OnChangeCurrentSelection(co, true);
    HideContextManu(false);
  }
  onSelectObjectsByFrame.Invoke();
}

}  // namespace DuduverudIzeriv

/*
 * Carries the selected object's state to the small side panels and their input back to the object.
 * Showing a panel stores a handle to its target or fills its widgets; a later click, slider move
 * or finished edit goes through that handle and does nothing when the target is absent. Distances
 * flow both ways: wall segments from the room object fill six inputs, and a typed number goes to
 * the furniture controller as a relative position. Widget handles are tested before use, so a
 * panel works with parts of its layout left out.
 */
#include "ui/panels/SelectedObjectPanels.h"

#include <algorithm>
#include <cstdio>

#include "core/utils/UIExtensions.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/LayoutRebuilder.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/room/RoomObject.h"
#include "ui/panels/DummySelectedObjetPanel.h"

namespace DuduverudIzeriv {

// Rounding a small negative leaves a sign on zero: -0.004 prints as "-0.00" and is returned as
// "0.00", while -0.006 stays "-0.01". The longest finite float needs 43 characters and the
// terminator, which fits the buffer.
std::string DistanceText(float metres) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(metres));
  std::string text = buffer;
  if (text == "-0.00") text = "0.00";
  return text;
}

/* FLIP */

void FlipPanel::SetActiveButtonX(bool active) {
  if (engine::SceneObject* b = flipX.Get()) b->SetActive(active);
  SetActivePanel();
}

void FlipPanel::SetActiveButtonY(bool active) {
  if (engine::SceneObject* b = flipY.Get()) b->SetActive(active);
  SetActivePanel();
}

// Reads each button's own flag, not its state in the hierarchy: under a hidden row both buttons
// would count as inactive and the row could never come back. The layout is rebuilt last so that it
// sees the row's new state.
void FlipPanel::SetActivePanel() {
  const bool any = (flipX.Exists() && flipX->ActiveSelf()) || (flipY.Exists() && flipY->ActiveSelf());
  if (engine::SceneObject* row = flipPanel.Get()) row->SetActive(any);
  if (engine::ui::RectTransform* rect = panel.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

/* FACADE SIDE */

void FacadeSidePanel::SetCurrentSide(Side side) {
  GetSceneObject().SetActive(true);
  if (side == Side::Right) {
    if (TabWithIndicator* r = rightSideButton.Get()) r->SetActive();
    if (TabWithIndicator* l = leftSideButton.Get()) l->SetInactive();
  } else if (side == Side::Left) {
    if (TabWithIndicator* l = leftSideButton.Get()) l->SetActive();
    if (TabWithIndicator* r = rightSideButton.Get()) r->SetInactive();
  } else {
    // The tabs keep their earlier look here; the next left or right call sets both of them again.
    GetSceneObject().SetActive(false);
  }
}

/* PRIMITIVE */

void PrimitivePanel::Show(PartitionRoomObject* primitive) {
  // Null is accepted: the panel still opens, the hole section is hidden, and the layer and hole
  // operations find no target.
  _primitive = primitive;
  GetSceneObject().SetActive(true);
  bool holes = false;
  if (primitive) {
    // The partition's shape number is read as an ExtendedPrimitiveType, so both numberings must
    // agree.
    const auto shape = static_cast<ExtendedPrimitiveType>(primitive->PrimitiveShapeType());
    holes = std::find(supportedHoleTypes.begin(), supportedHoleTypes.end(), shape) != supportedHoleTypes.end();
  }
  if (engine::SceneObject* section = holePanel.Get()) section->SetActive(holes);
}

void PrimitivePanel::SelectPrimitiveLayer(int index) {
  PartitionRoomObject* primitive = _primitive.Get();
  if (!primitive) return;
  // The index is the position of the layer button in BuildPrimitive, so the captions there and
  // these cases must keep one order.
  switch (index) {
    case 0: primitive->SetLikeWall(); break;
    case 1: primitive->SetLikeFloor(); break;
    case 2: primitive->SetLikeRoof(); break;
    case 3: primitive->SetUntagged(); break;
    default: break;
  }
}

void PrimitivePanel::SetPrimitiveHole(float value) {
  if (PartitionRoomObject* primitive = _primitive.Get()) primitive->ApplyBooleanOperator(value, engine::Quaternion::Identity());
}

/* DISTANCES */

void RelativeTransformPanel::Bind() {
  // Runs once, because repeated listeners would apply one edit several times. An input whose
  // handle is empty now is skipped and not retried.
  if (bound_) return;
  bound_ = true;
  const engine::Handle<RelativeTransformPanel> self(this);
  auto bind = [self](const engine::Handle<engine::ui::InputField>& field, void (RelativeTransformPanel::*op)(const std::string&)) {
    if (engine::ui::InputField* f = field.Get())
      f->onEndEdit.AddListener([self, op](const std::string& text) {
        if (self.Exists()) (self.Get()->*op)(text);
      });
  };
  bind(top, &RelativeTransformPanel::UpdateTopPosition);
  bind(bottom, &RelativeTransformPanel::UpdateBottomPosition);
  bind(right, &RelativeTransformPanel::UpdateRightPosition);
  bind(left, &RelativeTransformPanel::UpdateLeftPosition);
  bind(forward, &RelativeTransformPanel::UpdateForwardPosition);
  bind(backward, &RelativeTransformPanel::UpdateBackwardPosition);
  // The event belongs to the RoomObject class, not to one object; metrics_ holds the subscription
  // until the panel is destroyed.
  metrics_ = RoomObject::onUpdateWallsMetrics.Subscribe([self](BoxArea::WallSegments segments) {
    if (self.Exists()) self->UpdatePositions(segments);
  });
}

void RelativeTransformPanel::SetFurnitureController(FurnitureController* fc) {
  RoomObject* ro = fc ? fc->roomObject.Get() : nullptr;
  if (!ro) {
    Hide();
    return;
  }
  _furnitureController = fc;
  Show();
  // Fills the inputs from the segments the object already holds, without waiting for the next
  // metrics event.
  UpdatePositions(ro->segms);
}

void RelativeTransformPanel::UpdatePositions(const BoxArea::WallSegments& segments) {
  auto show = [](const engine::Handle<engine::ui::InputField>& field, const BoxArea::Segment& segment) {
    // A focused input is passed over so that a metrics update does not overwrite what the user is
    // typing. Setting the text without notification keeps a refresh from passing for user input.
    if (engine::ui::InputField* f = field.Get(); f && !f->IsFocused()) f->SetTextWithoutNotify(DistanceText(segment.Distance()));
  };
  show(left, segments.left);
  show(right, segments.right);
  show(bottom, segments.bottom);
  show(top, segments.top);
  show(forward, segments.forward);
  show(backward, segments.back);
}

// The direction names the side and the text gives the distance: "0.80" in the left input arrives
// as 0.8 with (1, 0, 0) and local true. Top and bottom pass local false.
void RelativeTransformPanel::Move(const std::string& text, const engine::Vector3& direction, bool local) {
  FurnitureController* fc = _furnitureController.Get();
  double value = 0;
  if (!fc || !UIExtensions::TryParseDecimal(text, value)) return;
  fc->SetRelativePosition(static_cast<float>(value), direction, local);
}

/* ALIGNMENT */

void AlignmentPanel::SetEnable(bool enable) {
  SetEnabled(enable);
  // Enabling does not show the panel; a later SetActive(true) does.
  if (!enable) GetSceneObject().SetActive(false);
}

/* PLACEHOLDER */

void DummySelectedObjetPanel::SetCallbacks(Action selectComplex, Action selectSimpleObject, Action showList) {
  onSelectComplex = std::move(selectComplex);
  onSelectSimpleObject = std::move(selectSimpleObject);
  onShowList = std::move(showList);
  const engine::Handle<DummySelectedObjetPanel> self(this);
  if (engine::ui::Button* b = selectComplexButton.Get())
    b->onClick.AddListener([self] {
      // The callback is looked up at click time, and an empty one makes the button do nothing.
      if (self.Exists() && self->onSelectComplex) self->onSelectComplex();
    });
  if (engine::ui::Button* b = selectSimpleButton.Get())
    b->onClick.AddListener([self] {
      if (self.Exists() && self->onSelectSimpleObject) self->onSelectSimpleObject();
    });
  if (engine::ui::Button* b = showFurnituresButton.Get())
    b->onClick.AddListener([self] {
      if (self.Exists() && self->onShowList) self->onShowList();
    });
}

void DummySelectedObjetPanel::Show(const std::string& complexObjectName, const std::string& simpeObjectName) {
  if (engine::SceneObject* buttons = dummyButtonsPanel.Get()) buttons->SetActive(true);
  if (engine::SceneObject* t = title.Get()) t->SetActive(true);
  if (engine::SceneObject* list = showObjectsLitsPanel.Get()) list->SetActive(true);
  // An empty name hides its row: Show("", "Chair") leaves the complex row off and the simple one
  // on, with the title and list shown either way.
  if (engine::SceneObject* complex = selectComplexObjectPanel.Get()) complex->SetActive(!complexObjectName.empty());
  if (engine::SceneObject* simple = selectObjectPanel.Get()) simple->SetActive(!simpeObjectName.empty());
  if (engine::ui::Text* label = complexObjectTitle.Get()) label->SetText(complexObjectName);
  if (engine::ui::Text* label = simpleObjectTitle.Get()) label->SetText(simpeObjectName);
}

// Switches off the same five parts that Show controls, not the component's own object.
void DummySelectedObjetPanel::Hide() {
  for (const auto* o : {&title, &showObjectsLitsPanel, &selectComplexObjectPanel, &selectObjectPanel, &dummyButtonsPanel})
    if (engine::SceneObject* object = o->Get()) object->SetActive(false);
}

}  // namespace DuduverudIzeriv

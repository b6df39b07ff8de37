#pragma once
// CursorManager: pointer images drawn at the pointer on the cursor canvas, and the current cursor
// visual state (cross, eye, hand or default) that CursorSetter components set.
// Lifecycle: OnCreate registers the manager, OnUpdate draws the state (mode 0), OnDisable resets it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

enum class CursorVisualType { Cross = 0, Eye = 1, Hand = 2, Default = 3 };

struct CursorVisualState {
  std::shared_ptr<engine::ui::Sprite> icon;
  CursorVisualType stateType = CursorVisualType::Default;
  engine::Color color = engine::Color(1, 1, 1, 1);
  engine::Handle<engine::Texture2D> cursorTexture;  // optional
};

class CursorManager : public engine::Component {
 public:
  // Drawing of the visual states: 0 on the cursor canvas, 1 as the system cursor, 2 none.
  static constexpr int kModeCanvas = 0, kModeSystemCursor = 1, kModeNone = 2;

  // The image is anchored at the lower left of the cursor canvas.
  engine::Handle<engine::ui::Image> cursorImage;
  engine::Handle<engine::ui::Canvas> canvas;
  CursorVisualState cross, eye, hand;
  int cursorMode = kModeNone;
  std::vector<std::shared_ptr<engine::ui::Sprite>> pointerImages;
  // None after a type that is not configured was asked for.
  std::optional<CursorVisualState> currentState;
  std::vector<CursorVisualState> states;
  CursorVisualState defaultState;

  static CursorManager* Inst() { return inst.Get(); }

  // -1 or an index past the pointer images hides the image; otherwise it shows that image at the pointer.
  void DrawCursorIcon(int imageIndex);
  static void SetVisualType(CursorVisualType type);
  static void ResetVisulaTYpe();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void PlaceAtPointer();
  void SetType(CursorVisualType type);
  void Reset();

  static inline engine::Handle<CursorManager> inst;
};

// CursorSetter: sets its visual type while the pointer is over its UI element.
// Lifecycle: OnDisable resets the visual type.
class CursorSetter : public engine::Component,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler {
 public:
  CursorVisualType type = CursorVisualType::Default;

  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnDisable() override;
};

}  // namespace DuduverudIzeriv

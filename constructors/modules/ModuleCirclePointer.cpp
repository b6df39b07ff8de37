/*
 * Builds a row of four buttons and keeps it beside a point of the scene. CreateModuleCirclePointer
 * leaves the row hidden; ShowCircle must come before SetPosition, which ignores calls while the
 * row is hidden. A press looks up the bound action at that moment, so actions may be bound or
 * replaced after the row is built.
 */
#include "constructors/modules/ModuleCirclePointer.h"

#include <algorithm>

#include "constructors/cupboard/CupboardUi.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv::Module {

namespace {

constexpr float kButtonWidth = 110, kRingWidth = 4 * kButtonWidth;

void Activate(const engine::Handle<engine::SceneObject>& button, bool active) {
  if (engine::SceneObject* b = button.Get()) b->SetActive(active);
}

}  // namespace

void ModuleCirclePointer::ShowCircle(CircleButtons buttons) {
  shown_ = buttons;
  Activate(deleteButton, HasButton(buttons, CircleButtons::Delete));
  Activate(settingsButton, HasButton(buttons, CircleButtons::Settings));
  Activate(animationButton, HasButton(buttons, CircleButtons::Animation));
  Activate(materialButton, HasButton(buttons, CircleButtons::MaterialButton));
  GetSceneObject().SetActive(true);
}

void ModuleCirclePointer::Hide() {
  shown_ = CircleButtons::None;
  GetSceneObject().SetActive(false);
}

bool ModuleCirclePointer::IsShown() const { return GetSceneObject().ActiveSelf(); }

void ModuleCirclePointer::SetPosition(const engine::Vector3& worldPoint) {
  if (!IsShown()) return;
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  // Centres the 440 wide ring on the point and keeps it inside the screen: at width 1920, a point
  // at x = 100 gives -120, clamped to 0. The inner max keeps the upper bound from going below the
  // lower one on a narrow screen, which std::clamp does not allow.
  const float x = std::clamp(screen.x - kRingWidth / 2, 0.0f, std::max(0.0f, w - kRingWidth));
  const float y =
      std::clamp(h - screen.y - 2 * Cupboard::Ui::kRowHeight, 0.0f, std::max(0.0f, h - Cupboard::Ui::kRowHeight));
  // The height was flipped by h - screen.y to count downwards from the top, hence the minus sign
  // here.
  engine::ui::RectTransform::Of(GetSceneObject())->SetAnchoredPosition({x, -y});
}

ModuleCirclePointer& CreateModuleCirclePointer(engine::SceneObject& canvas) {
  namespace Ui = Cupboard::Ui;
  engine::SceneObject& root = Ui::Block(canvas, "ModuleCirclePointer", 0, kRingWidth, Ui::kRowHeight);
  auto* ring = root.AddComponent<ModuleCirclePointer>();
  // The buttons hold a handle, not the raw pointer, so a press after the ring is destroyed does
  // nothing.
  const engine::Handle<ModuleCirclePointer> self(ring);
  auto button = [&](const char* label, int index, std::function<void()> ModuleCirclePointer::*action) {
    engine::SceneObject& b = Ui::ButtonRow(root, label, 0, kButtonWidth + 2 * Ui::kPad, [self, action] {
      if (ModuleCirclePointer* r = self.Get(); r && r->*action) (r->*action)();
    });
    // Slots are 110 apart: index 2 starts at 220.
    engine::ui::RectTransform::Of(b)->SetAnchoredPosition({kButtonWidth * static_cast<float>(index), 0});
    engine::ui::RectTransform::Of(b)->SetSizeDelta({kButtonWidth - Ui::kGap, Ui::kRowHeight});
    return &b;
  };
  ring->deleteButton = button("Удалить", 0, &ModuleCirclePointer::onDelete);
  ring->settingsButton = button("Настройки", 1, &ModuleCirclePointer::onSettings);
  ring->animationButton = button("Анимация", 2, &ModuleCirclePointer::onAnimation);
  ring->materialButton = button("Материалы", 3, &ModuleCirclePointer::onMaterial);
  root.SetActive(false);
  return *ring;
}

}  // namespace DuduverudIzeriv::Module

/*
 * Fades by setting the start alpha at once and tweening to the same colour with targetAlpha.
 */
#include "ui/toolkit/UIAlphaTween.h"

namespace DuduverudIzeriv {

void UIAlphaTween::StartTween() {
  if (!target.Exists()) return;
  engine::Color c = target->GetColor();
  c.a = startAlpha;
  target->SetColor(c);
  c.a = targetAlpha;
  tween = engine::tween::ColorTo(*target, c, duration);
}

void UIAlphaTween::StopTween() {
  // The member is emptied first, so it no longer holds the tween while Kill completes it.
  engine::tween::TweenPtr running = std::move(tween);
  tween.reset();
  if (running) running->Kill(true);
}

void UIAlphaTween::OnEnable() {
  if (playOnEnable) StartTween();
}

void UIAlphaTween::OnDisable() { StopTween(); }

}  // namespace DuduverudIzeriv

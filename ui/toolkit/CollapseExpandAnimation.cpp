/*
 * Both directions share ResizeTo, which drops the tween under way and starts one from the current
 * size; the matching event follows on completion. The state is read from the target's size, so
 * midway both queries are normally false.
 */
#include "ui/toolkit/CollapseExpandAnimation.h"

namespace DuduverudIzeriv {

namespace {
bool SameSize(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}
}  // namespace

void CollapseExpandAnimation::OnStart() {
  if (SameSize(expandeSize, engine::Vector2()) && target.Exists()) expandeSize = target->GetSizeDelta();
}

void CollapseExpandAnimation::ResizeTo(engine::Vector2 size, engine::Event<>* done) {
  if (tween) tween->Kill(false);
  tween.reset();
  if (!target.Exists()) return;
  // done points into this component, so the handle must be checked before it is used: the tween
  // may outlive it.
  engine::Handle<CollapseExpandAnimation> self(this);
  tween = engine::tween::SizeDelta(*target, size, duration);
  tween->OnComplete([self, done] {
    if (self.Exists()) done->InvokeGuarded("CollapseExpandAnimation");
  });
}

void CollapseExpandAnimation::Expand() { ResizeTo(expandeSize, &onExpanded); }
void CollapseExpandAnimation::Collapse() { ResizeTo(collapseSize, &onCollapsed); }

bool CollapseExpandAnimation::IsExpanded() const {
  return target.Exists() && SameSize(target->GetSizeDelta(), expandeSize);
}
bool CollapseExpandAnimation::IsCollapsed() const {
  return target.Exists() && SameSize(target->GetSizeDelta(), collapseSize);
}

}  // namespace DuduverudIzeriv

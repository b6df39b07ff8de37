/*
 * Shows one shared box after a delay. Each SetText overload picks a parent and a position and ends
 * in Begin, which activates the object, hides its graphics and replaces the pending task. When the
 * delay is over, ShowAfter enables the box, sizes it to the text and places it inside the area.
 * The label itself stays off until the next OnUpdate has fitted the box once more.
 */
#include <algorithm>

#include "core/utils/UIExtensions.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/Tooltip.h"
#include "ui/toolkit/UIAlphaTween.h"

namespace DuduverudIzeriv {
namespace {

// Declared ahead because Begin starts it. The arguments are taken by value, since the coroutine
// runs on after the caller has returned and a reference to the caller's string could dangle.
engine::Task ShowAfter(engine::Handle<Tooltip> tooltip, std::string value, float delay, engine::Vector3 position,
                       bool anchored);

// Moves the rectangle so that its local x and y become the given ones.
void SetLocalXY(engine::ui::RectTransform& rect, float x, float y) {
  // Applies the wanted move to the anchored position, so the anchors need not be known: for a
  // local x of 300, a target of 250 and an anchored x of 10, the new anchored x is -40.
  const engine::Vector3 local = rect.GetTransform().GetLocalPosition();
  const engine::Vector2 anchored = rect.GetAnchoredPosition();
  rect.SetAnchoredPosition({anchored.x + (x - local.x), anchored.y + (y - local.y)});
}

}  // namespace

void Tooltip::OnCreate() {
  inst = this;
  defaultParent = GetTransform().GetParent();
  rectTransform = GetComponent<engine::ui::RectTransform>();
}

void Tooltip::OnDestroy() {
  // Clears the shared handle only if it names this tooltip or a dead one, so a tooltip registered
  // later stays reachable.
  if (inst.Get() == this || !inst.Exists()) inst.Reset();
}

engine::Vector2 Tooltip::TextSize() const {
  const engine::ui::Text* label = text.Get();
  return label ? engine::Vector2{label->PreferredWidth(), label->PreferredHeight()} : engine::Vector2{};
}

void Tooltip::Begin(const std::string& value, float delay, const engine::Vector3& position, bool anchored,
                    bool centrePivot) {
  // HideTooltip leaves the object inactive, so it has to be activated for each text. The two
  // graphics are switched off below, which keeps the old text from showing during the delay.
  GetSceneObject().SetActive(true);
  if (centrePivot)
    if (engine::ui::RectTransform* rt = rectTransform.Get()) rt->SetPivot({0.5f, 0.5f});
  if (engine::ui::Image* box = back.Get()) box->SetEnabled(false);
  if (engine::ui::Text* label = text.Get()) label->SetEnabled(false);
  // Without this, an earlier text still waiting out its delay could replace the newer one.
  StopTask(pending_);
  pending_ = StartTask(ShowAfter(this, value, delay, position, anchored));
}

void Tooltip::SetText(const std::string& value, float delay, const engine::Vector2& position, engine::Transform* parent) {
  // A null parent leaves the tooltip where the previous call put it; the overloads without a
  // parent argument go back to the default one.
  if (parent) GetTransform().SetParent(parent, false);
  Begin(value, delay, {position.x, position.y, 0}, true, true);
}

void Tooltip::SetText(const std::string& value, float delay, const engine::Vector2& offset) {
  GetTransform().SetParent(defaultParent.Get(), false);
  const engine::Vector3 mouse = engine::Input::MousePosition();
  const float scale = canvas.Exists() ? canvas->GetScaleFactor() : 1.0f;
  Begin(value, delay, {mouse.x / scale + offset.x, mouse.y / scale + offset.y, 0}, true, true);
}

void Tooltip::SetText(const std::string& value, const engine::Vector3& position, float delay) {
  GetTransform().SetParent(defaultParent.Get(), false);
  Begin(value, delay, position, false, false);
}

void Tooltip::SetText(const std::string& value, const engine::Vector3& position, float delay,
                      const engine::Vector2& pivot) {
  // The pivot survives because the overload called next passes centrePivot as false to Begin.
  if (engine::ui::RectTransform* rt = rectTransform.Get()) rt->SetPivot(pivot);
  SetText(value, position, delay);
}

void Tooltip::HideTooltip() {
  // Drops a text that is still waiting, so that it does not run on against a hidden tooltip.
  StopTask(pending_);
  GetSceneObject().SetActive(false);
}

void Tooltip::SetPosition(const engine::Vector3& position, bool useAnchoredPosition) {
  const engine::Rect mine = MyRect.Exists() ? MyRect->GetRect() : engine::Rect{};
  // Half the space to keep free around the position. With a rectangle 100 wide and a padding of 16
  // this is (100 + 16 + 5) * 0.5 = 60.5, which is 10.5 more than the half width.
  myWidth = (mine.width + backPadding.x + 5) * 0.5f;
  myHeight = (mine.height + backPadding.y + 5) * 0.5f;
  engine::ui::RectTransform* rt = rectTransform.Get();
  if (!rt) return;
  if (useAnchoredPosition)
    rt->SetAnchoredPosition({position.x, position.y});
  else
    UIExtensions::SetWorldPosition(*rt, position);
  // Comes last, as it needs both the new position and the half sizes computed above.
  ClampPosition();
}

void Tooltip::ClampPosition() {
  engine::ui::RectTransform* rt = rectTransform.Get();
  engine::ui::RectTransform* area = ParentRT.Get();
  if (!rt || !area) return;
  const engine::Vector3 local = rt->GetTransform().GetLocalPosition();
  float x = local.x, y = local.y;
  const float w = area->GetRect().width, h = area->GetRect().height;
  // The limits count from the middle of the area. For a width of 800 and myWidth 60.5, x may run
  // from -339.5 to 339.5, so 380 is pulled back to 339.5.
  const bool xOut = x < myWidth - w / 2 || x > w / 2 - myWidth;
  const bool yOut = y < myHeight - h / 2 || y > h / 2 - myHeight;
  if (xOut) {
    x = x < 0 ? myWidth - w / 2 : w / 2 - myWidth;
    SetLocalXY(*rt, x, y);
  }
  if (yOut) {
    y = y < 0 ? myHeight - h / 2 : h / 2 - myHeight;
    // Passes the x already corrected above; the original one would undo the horizontal clamp.
    SetLocalXY(*rt, x, y);
  }
}

void Tooltip::OnUpdate() {
  engine::ui::Image* box = back.Get();
  // Works only while the box is enabled and not yet settled, so nothing is measured during the
  // delay.
  if (!box || !box->IsEnabled() || sizeUpdated) return;
  engine::ui::RectTransform& boxRect = box->GetRectTransform();
  const engine::Vector2 before = boxRect.GetSizeDelta();
  const engine::Vector2 size = TextSize() + backPadding;
  boxRect.SetSizeDelta(size);
  if (engine::ui::Text* label = text.Get()) label->SetEnabled(true);
  // Settles once a measurement changes the size. While the size stays the same, measuring goes on
  // in later frames, which catches a preferred size that changes late.
  if (size != before) sizeUpdated = true;
}

namespace {

engine::Task ShowAfter(engine::Handle<Tooltip> tooltip, std::string value, float delay, engine::Vector3 position,
                       bool anchored) {
  co_await engine::WaitForSeconds(delay);
  Tooltip* t = tooltip.Get();
  // The tooltip may have been destroyed during the wait, hence the handle instead of a plain
  // pointer.
  if (!t) co_return;
  if (engine::ui::Image* box = t->back.Get()) {
    box->SetEnabled(true);
    // A box that carries a fade fades in.
    if (auto* fade = box->GetComponent<UIAlphaTween>()) fade->StartTween();
  }
  if (engine::ui::Text* label = t->text.Get()) {
    // Hidden until OnUpdate has fitted the box, so the text is not drawn over a box of the wrong
    // size.
    label->SetEnabled(false);
    label->SetText(value);
    if (engine::ui::Image* box = t->back.Get())
      box->GetRectTransform().SetSizeDelta(engine::Vector2{label->PreferredWidth(), label->PreferredHeight()} +
                                           t->backPadding);
  }
  // Must follow the sizing above, because SetPosition reads the size of MyRect for its clamp.
  t->SetPosition(position, anchored);
  // Lets OnUpdate measure again for the new text.
  t->sizeUpdated = false;
}

}  // namespace

}  // namespace DuduverudIzeriv

/*
 * Gives the edit modes their shared snapping: a query finds the nearest node on each axis,
 * remembers both for the guide lines, and falls back to the grid on an axis where no node is close
 * enough.
 */
#include "editor/plan/Mode.h"

#include <cmath>
#include <limits>

#include "editor/plan/PlanUIManager.h"
#include "engine/math/Color.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"

namespace DuduverudIzeriv {

using engine::Vector2;

PlanArea* Mode::Area() const { return uiManager ? uiManager->Area() : nullptr; }

void Mode::DrawNodeBindings(const Vector2& from) {
  PlanManager* manager = uiManager ? uiManager->Manager() : nullptr;
  if (!manager) return;
  const engine::Color grey(0.5f, 0.5f, 0.5f, 1);
  if (xNode) manager->DrawGLLineLocalSwapYZ(from, xNode->position, grey, 4);
  if (yNode) manager->DrawGLLineLocalSwapYZ(from, yNode->position, grey, 4);
}

void Mode::ResetBindings() {
  xNode.reset();
  yNode.reset();
}

Vector2 Mode::GetPositionByBundings(const Vector2& p, const std::vector<const PlanArea::Node*>& excluded) {
  return GetPositionByBundings(p, excluded, uiManager ? uiManager->bindingDistance : 0);
}

Vector2 Mode::GetPositionByBundings(const Vector2& p, const std::vector<const PlanArea::Node*>& excluded,
                                    float distance) {
  if (!uiManager || !uiManager->enableBindings) return p;
  float dX = std::numeric_limits<float>::max(), dY = std::numeric_limits<float>::max();
  NodePtr xn, yn;
  if (PlanArea::PlanFloor* floor = uiManager->CurrentFloor()) floor->GetClosestNodesByAxisExclude(p, xn, yn, dX, dY, excluded);
  xNode = xn;
  yNode = yn;
  const float d = std::abs(distance);
  // Each axis decides alone. With a distance of 0.1, a node 0.05 away in x sets x, while y goes to
  // the grid if its nearest node is 0.3 away.
  const float x = xNode && dX < d ? xNode->position.x : GetBindingByGridInterval(p.x, d);
  const float y = yNode && dY < d ? yNode->position.y : GetBindingByGridInterval(p.y, d);
  return {x, y};
}

float Mode::GetBindingByGridInterval(float v, float distance) const {
  float interval = uiManager ? uiManager->gridBindingInterval : 0;
  if (interval == 0) return v;
  // Works on the magnitude and restores the sign, so negative values mirror positive ones. For v =
  // -1.3, interval 0.5 and distance 0.25, a is 1.0 and misses by 0.3, then 1.5 is 0.2 away, giving
  // -1.5.
  const float sign = v >= 0 ? 1.0f : -1.0f;
  const float m = std::abs(v);
  interval = std::abs(interval);
  const float a = interval * std::floor(m / interval);
  if (std::abs(a - m) < distance) return sign * a;
  if (std::abs(a + interval - m) < distance) return sign * (a + interval);
  return v;
}

}  // namespace DuduverudIzeriv

/*
 * Keeps the registered pipes and turns a click into a selection. SelectNewPipeByRaycast passes the
 * pointer ray and the live pipes to GetPipeByRaycast, which asks HasRaycast about each; that runs
 * RayCylinderIntersection over the pipe's segments and keeps the nearest hit. The winner, or null,
 * goes to SwitchSelectedPipe. Pipes are held by handle, so one destroyed elsewhere drops out of
 * Pipes() and of picking.
 */
#include "plan/pipes/PipesManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/pipes/PolyPipe.h"
#include "scene/GizmoDragState.h"
#include "scene/handles/HandlesManager.h"

namespace DuduverudIzeriv::PipesConstructor {

using engine::Ray;
using engine::Vector3;

namespace {

void LogFailure(const PipesManager& manager, const char* step, const std::exception& e) {
  engine::Log::Error("PipesManager \"" + manager.GetSceneObject().GetName() + "\": " + step + ": " + e.what());
}

}  // namespace

bool PipesManager::AddPipe(PolyPipe* pipe) {
  if (!pipe) return false;
  for (const auto& h : m_pipesSet)
    if (h.Get() == pipe) return false;
  m_pipesSet.emplace_back(pipe);
  pipe->GetTransform().SetParent(&GetTransform(), true);
  return true;
}

bool PipesManager::RemovePipe(PolyPipe* pipe) {
  if (!pipe) return false;
  // By identity: a pipe being destroyed no longer counts as existing.
  const engine::ObjectId id = pipe->GetId();
  const auto it = std::find_if(m_pipesSet.begin(), m_pipesSet.end(), [id](const auto& h) { return h.Id() == id; });
  // Remembered before the erase, which invalidates the iterator.
  const bool registered = it != m_pipesSet.end();
  if (registered) m_pipesSet.erase(it);
  // Drop handles of pipes already gone too.
  std::erase_if(m_pipesSet, [](const auto& h) { return !h.Exists(); });
  if (m_selectedPipe.Id() == id)
    if (HandlesManager* handles = HandlesManager::Instance()) handles->HideAllHandles();
  return registered;
}

bool PipesManager::SwitchSelectedPipe(PolyPipe* pipe) {
  if (pipe == m_selectedPipe.Get()) return false;
  if (PolyPipe* old = m_selectedPipe.Get()) {
    try {
      old->OnDeselectPipe();
    } catch (const std::exception& e) {
      LogFailure(*this, "deselecting a pipe failed", e);
    }
  }
  // Stored between the two callbacks: OnDeselectPipe still sees the old pipe as selected, and
  // OnSelectPipe already sees the new one.
  m_selectedPipe = pipe;
  if (pipe) {
    try {
      pipe->OnSelectPipe();
    } catch (const std::exception& e) {
      LogFailure(*this, "selecting a pipe failed", e);
    }
  }
  return true;
}

void PipesManager::DestroySelectedPipe() {
  if (PolyPipe* pipe = m_selectedPipe.Get()) engine::Object::Destroy(&pipe->GetSceneObject());
}

void PipesManager::SelectNewPipeByRaycast() {
  if (GizmoDragState::IsDragging()) return;
  Vector3 point;
  // A ray that meets no pipe yields null, so clicking empty space clears the selection.
  SwitchSelectedPipe(GetPipeByRaycast(GetMouseRay(), Pipes(), point));
}

std::vector<PolyPipe*> PipesManager::Pipes() const {
  std::vector<PolyPipe*> out;
  for (const auto& h : m_pipesSet)
    if (PolyPipe* p = h.Get()) out.push_back(p);
  return out;
}

Ray PipesManager::GetMouseRay() {
  const engine::Camera* cam = engine::Camera::GetMain();
  if (!cam) return {};
  return cam->ScreenPointToRay(engine::Input::MousePosition());
}

PolyPipe* PipesManager::GetPipeByRaycast(const Ray& ray, const std::vector<PolyPipe*>& pipes, Vector3& point) {
  point = Vector3::Zero();
  PolyPipe* best = nullptr;
  float bestSqr = engine::Mathf::kInfinity;
  for (PolyPipe* pipe : pipes) {
    Vector3 hit;
    if (!HasRaycast(pipe, ray, hit)) continue;
    const float sqr = (hit - ray.origin).SqrMagnitude();
    if (sqr < bestSqr) {
      bestSqr = sqr;
      best = pipe;
      point = hit;
    }
  }
  return best;
}

bool PipesManager::HasRaycast(const PolyPipe* pipe, const Ray& ray, Vector3& hitPt) {
  hitPt = Vector3::Zero();
  if (!pipe || pipe->m_basePolyline.PointsCount() < 2) return false;
  const std::vector<Vector3> points = pipe->GetPoints();
  float nearest = engine::Mathf::kInfinity;
  bool any = false;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    float d = 0.0f;
    if (RayCylinderIntersection(ray, points[i], points[i + 1], pipe->m_fPipeRadius, d) && d < nearest) {
      nearest = d;
      any = true;
    }
  }
  if (any) hitPt = ray.GetPoint(nearest);
  return any;
}

bool PipesManager::RayCylinderIntersection(const Ray& ray, const Vector3& a, const Vector3& b, float radius,
                                           float& distance) {
  distance = 0.0f;
  const Vector3 axisVec = b - a;
  const float len = axisVec.Magnitude();
  // Also rejects the zero ray that GetMouseRay returns without a main camera, so such a click hits
  // nothing.
  if (len < 1e-6f || radius <= 0.0f || ray.direction.SqrMagnitude() < 1e-12f) return false;
  const Vector3 u = axisVec / len;
  const Vector3 w = ray.origin - a;
  float best = engine::Mathf::kInfinity;
  // Hits behind the origin are dropped and the nearest of the rest is kept; from inside the
  // cylinder that is the point where the ray leaves.
  const auto take = [&best](float t) {
    if (t >= 0.0f && t < best) best = t;
  };
  // Side: |(w + t·d) − ((w + t·d)·u)u|² = r².
  const Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
  // dp and wp are the parts of the direction and of the offset square to the axis, which reduces
  // the side test to a line against a circle.
  const Vector3 wp = w - u * Vector3::Dot(w, u);
  const float qa = dp.SqrMagnitude();
  // A ray along the axis never crosses the side and would divide by zero below; only the discs can
  // stop it.
  if (qa > 1e-12f) {
    const float qb = 2.0f * Vector3::Dot(dp, wp);
    const float qc = wp.SqrMagnitude() - radius * radius;
    // Worked case: axis from x = 0 to x = 4, radius 1, ray from (2, 5, 0) pointing down. Then qa =
    // 1, qb = -10 and qc = 24, so disc = 4 and the roots are 4 and 6; the ray enters at 4.
    const float disc = qb * qb - 4.0f * qa * qc;
    if (disc >= 0.0f) {
      const float root = std::sqrt(disc);
      for (const float t : {(-qb - root) / (2.0f * qa), (-qb + root) / (2.0f * qa)}) {
        // The quadratic describes an endless cylinder, so each root must also fall between the two
        // ends.
        const float along = Vector3::Dot(w + ray.direction * t, u);
        if (along >= 0.0f && along <= len) take(t);
      }
    }
  }
  // End discs.
  const float du = Vector3::Dot(ray.direction, u);
  // A ray square to the axis runs parallel to the discs and would divide by almost zero.
  if (std::fabs(du) > 1e-9f) {
    for (const float cap : {0.0f, len}) {
      // t is where the ray meets the plane of the disc at a (cap 0) or at b (cap len). With the
      // same axis, a ray from (-3, 0.5, 0) along x gets 3 and 7; both points lie 0.5 from the
      // axis, within radius 1, and 3 wins.
      const float t = (cap - Vector3::Dot(w, u)) / du;
      const Vector3 p = w + ray.direction * t - u * cap;
      if (p.SqrMagnitude() <= radius * radius) take(t);
    }
  }
  if (best == engine::Mathf::kInfinity) return false;
  distance = best;
  return true;
}

}  // namespace DuduverudIzeriv::PipesConstructor

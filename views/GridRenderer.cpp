/*
 * Rebuilds the grid's segments for each render callback of the main camera and draws them as
 * immediate lines. BuildSegments picks colour and strength by line index, AddLine splits a line at
 * its middle, and Clip trims each half to the frustum while keeping the colours in step. The
 * material is made at start and destroyed with the component; the callback lasts from enabling to
 * disabling.
 */
#include "views/GridRenderer.h"

#include <cmath>
#include <cstdlib>

#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

using engine::Vector3;

// The caller owns the result and has to destroy it, as OnDestroy does here.
engine::Material* GridRenderer::CreateLineMaterial() {
  engine::Shader* shader = engine::Shader::Find("Hidden/Internal-Colored");
  if (!shader) return nullptr;
  engine::Material* m = engine::Material::Create(shader);
  m->SetHideFlags(engine::HideFlags::HideAndDontSave);
  m->SetInt("_SrcBlend", 5);
  m->SetInt("_DstBlend", 10);
  m->SetInt("_Cull", 0);
  m->SetInt("_ZWrite", 0);
  return m;
}

void GridRenderer::OnStart() {
  if (engine::Material* m = CreateLineMaterial()) material_ = m;
}

void GridRenderer::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  // The callback holds a handle, not a bare pointer, so it can find the grid gone and return.
  const engine::Handle<GridRenderer> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    GridRenderer* grid = self.Get();
    if (!grid || !camera || camera != engine::Camera::GetMain()) return;
    const std::vector<Segment> segments = grid->BuildSegments(engine::GeometryUtility::CalculateFrustumPlanes(*camera));
    engine::GL::SetPass(grid->material_.Get());
    engine::GL::Begin(engine::GL::LINES);
    for (const Segment& s : segments) {
      engine::GL::Color(s.colorA);
      engine::GL::Vertex(s.a);
      engine::GL::Color(s.colorB);
      engine::GL::Vertex(s.b);
    }
    engine::GL::End();
  });
}

void GridRenderer::OnDisable() { render_.Reset(); }

void GridRenderer::OnDestroy() {
  if (engine::Material* m = material_.Get()) engine::Object::Destroy(m);
}

bool GridRenderer::Clip(const std::array<engine::Plane, 6>& frustum, Segment& half) {
  // From the start toward the end, then back: the nearest plane left gives the new end.
  auto cut = [&frustum](const Vector3& from, const Vector3& to, float& kept) {
    const Vector3 d = to - from;
    const float len = d.Magnitude();
    kept = 1;
    if (len <= 0) return;
    const Vector3 dir = d / len;
    float nearest = len;
    for (const engine::Plane& p : frustum) {
      const float along = Vector3::Dot(dir, p.normal);
      if (along >= 0) continue;  // not leaving this plane
      // Travel needed to reach the plane: 2 inside and heading out at -0.5 gives 4. A start
      // already outside gives a negative t, which is skipped.
      const float t = -p.GetDistanceToPoint(from) / along;
      if (t >= 0 && t < nearest) nearest = t;
    }
    kept = nearest / len;
  };
  float forward = 1;
  cut(half.a, half.b, forward);
  const Vector3 end = half.a + (half.b - half.a) * forward;
  // The end has moved, so its colour moves along: alpha running from 1 to 0 and cut halfway ends
  // at 0.5.
  const engine::Color endColor = engine::Color::Lerp(half.colorA, half.colorB, forward);
  float backward = 1;
  cut(end, half.a, backward);
  const Vector3 start = end + (half.a - end) * backward;
  const engine::Color startColor = engine::Color::Lerp(endColor, half.colorA, backward);
  half = {start, end, startColor, endColor};
  // The cuts alone cannot reject a half that misses the frustum, so its midpoint is tested, with a
  // small tolerance for segments lying on a plane.
  for (const engine::Plane& p : frustum)
    if (p.GetDistanceToPoint((start + end) * 0.5f) < -1e-4f) return false;
  return (end - start).SqrMagnitude() > 1e-12f;
}

void GridRenderer::AddLine(std::vector<Segment>& out, const std::array<engine::Plane, 6>& frustum, const Vector3& middle,
                           const Vector3& axis, float halfLength, const engine::Color& color) const {
  engine::Color clear = color;
  clear.a = 0;
  // Two halves are needed for a fade toward both ends, as colour runs linearly between two
  // vertices.
  for (float side : {1.0f, -1.0f}) {
    Segment half{middle, middle + axis * (side * halfLength), color, clear};
    if (Clip(frustum, half)) out.push_back(half);
  }
}

std::vector<GridRenderer::Segment> GridRenderer::BuildSegments(const std::array<engine::Plane, 6>& frustum) const {
  std::vector<Segment> out;
  const Vector3 origin = GetTransform().GetPosition();
  const float halfLength = NumberOfLinesOnEitherSide * LineSpacing / 2;  // 6.25
  const Vector3 families[2][2] = {{Vector3::Forward(), Vector3::Right()}, {Vector3::Right(), Vector3::Forward()}};
  for (const auto& [along, offset] : families) {
    for (int i = -NumberOfLinesOnEitherSide; i <= NumberOfLinesOnEitherSide; ++i) {
      engine::Color c = i == 0 ? GridColor : (i % IntervalBetweenMainLines == 0 ? MainLineColor : UnitLineColor);
      c.a = (1 - std::abs(2.0f * static_cast<float>(i)) / NumberOfLinesOnEitherSide) * c.a;
      if (c.a <= 0.01f) continue;
      AddLine(out, frustum, origin + offset * (static_cast<float>(i) * LineSpacing), along, halfLength, c);
    }
  }
  // Added last, so the cross is drawn over the grid lines.
  AddLine(out, frustum, origin, Vector3::Forward(), TargetSize, TargetColor);
  AddLine(out, frustum, origin, Vector3::Right(), TargetSize, TargetColor);
  return out;
}

}  // namespace DuduverudIzeriv

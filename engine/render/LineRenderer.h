#pragma once
// LineRenderer: a polyline through points, in world or local space, with widths and colours.
// No lifecycle steps.

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  int GetPositionCount() const { return static_cast<int>(positions_.size()); }
  bool GetUseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  float GetStartWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float GetEndWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color GetStartColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  Color GetEndColor() const { return endColor_; }
  void SetEndColor(const Color& c) { endColor_ = c; }
  bool GetLoop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Every two points form one segment instead of one polyline through all points.
  bool GetSegments() const { return segments_; }
  void SetSegments(bool segments) { segments_ = segments; }

  // Box of the points (grown by half the widest width), in local space.
  bool GetLocalBounds(Bounds& bounds) const override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  bool segments_ = false;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
};

}  // namespace engine

/*
 * Holds the arithmetic and lookup tables of the handle and legs presets. A handle preset stores
 * its top and left overhangs with the facade size; the opposite two are derived from these on
 * demand, and GetOverhangByAnchor picks the pair that fits the anchor.
 */
#include "furniture/resize/ResizePresets.h"

#include <algorithm>

namespace DuduverudIzeriv {

// The result is also written to the field, so the stored value is current only after a call. Size
// 0.72 with top 0.65 gives 0.07; a top overhang larger than the size gives 0.
float HandleConfigPreset::BottomOverhang() {
  bottomOverhang = std::max(boundSizeY - topOverhang, 0.0f);
  return bottomOverhang;
}

float HandleConfigPreset::RightOverhang() {
  rightOverhang = std::max(boundSizeX - leftOverhang, 0.0f);
  return rightOverhang;
}

// Not const, because the bottom and right cases recompute and store their field. An anchor outside
// the four values gives (0, 0).
engine::Vector2 HandleConfigPreset::GetOverhangByAnchor() {
  switch (anchor) {
    case HandleConfigAnchor::Topleft:
      return {leftOverhang, topOverhang};
    case HandleConfigAnchor::BottomLeft:
      return {leftOverhang, BottomOverhang()};
    case HandleConfigAnchor::TopRight:
      return {RightOverhang(), topOverhang};
    case HandleConfigAnchor::BottomRight: {
      const float right = RightOverhang();
      return {right, BottomOverhang()};
    }
  }
  return {};
}

engine::Vector2 HandleConfigPreset::GetScaleVector() const {
  switch (handleConfigPresetName) {
    case HandleConfigPresetName::TopCenter:
    case HandleConfigPresetName::BottomCenter:
      return {1, 0};
    case HandleConfigPresetName::MiddleCenter:
    case HandleConfigPresetName::MiddleRight:
    case HandleConfigPresetName::MiddleLeft:
      return {1, 1};
    // Corner positions land here: neither overhang grows, so the handle keeps its distance from
    // the corner.
    default:
      return {};
  }
}

engine::Vector2 HandleConfigPreset::GetHandleOffsetDirection() const {
  switch (handleConfigPresetName) {
    case HandleConfigPresetName::TopCenter:
    case HandleConfigPresetName::BottomCenter:
      return {0, 1};
    case HandleConfigPresetName::TopRight:
    case HandleConfigPresetName::BottomRight:
      return {-1, 1};
    case HandleConfigPresetName::TopLeft:
    case HandleConfigPresetName::BottomLeft:
      return {1, 1};
    case HandleConfigPresetName::MiddleRight:
    case HandleConfigPresetName::MiddleLeft:
      return {-1, 0};
    // MiddleCenter and None have no direction, so the size of the handle does not move the pivot.
    default:
      return {};
  }
}

// The rows give overhangs from the top left, also for presets named after another corner.
// BottomRight has left 0.38 on a width of 0.3999994, which leaves about 0.02 on the right. The
// bottom and right fields stay 0 until their getters run.
std::vector<HandleConfigPreset> HandleConfigPreset::CreateHandlesConfigPressets() {
  struct Row {
    HandleConfigPresetName name;
    float top, left, boundX, boundY;
  };
  static constexpr Row kRows[] = {
      {HandleConfigPresetName::BottomRight, 0.65f, 0.38f, 0.3999994f, 0.7199998f},
      {HandleConfigPresetName::BottomLeft, 0.65f, 0.02f, 0.3999994f, 0.7199998f},
      {HandleConfigPresetName::BottomCenter, 0.7f, 0.15f, 0.3f, 0.7199998f},
      {HandleConfigPresetName::TopCenter, 0.034f, 0.15f, 0.2995227f, 0.5846223f},
      {HandleConfigPresetName::TopRight, 0.07f, 0.385f, 0.3995108f, 0.5836419f},
      {HandleConfigPresetName::TopLeft, 0.07f, 0.0155f, 0.3995108f, 0.5836419f},
      {HandleConfigPresetName::MiddleCenter, 0.07f, 0.195f, 0.3995108f, 0.1393765f},
      {HandleConfigPresetName::MiddleLeft, 0.18f, 0.195f, 0.7990234f, 0.3625123f},
      {HandleConfigPresetName::MiddleRight, 0.18f, 0.595f, 0.7990234f, 0.3625123f},
  };
  std::vector<HandleConfigPreset> out;
  out.reserve(std::size(kRows));
  for (const Row& r : kRows) {
    HandleConfigPreset& p = out.emplace_back();
    p.handleConfigPresetName = r.name;
    p.anchor = HandleConfigAnchor::Topleft;
    p.topOverhang = r.top;
    p.leftOverhang = r.left;
    p.boundSizeX = r.boundX;
    p.boundSizeY = r.boundY;
    p.textsMissing = true;
  }
  return out;
}

engine::Vector2 LegsConfigPreset::GetOffset(LegsConfigAnchor anchor) const {
  switch (anchor) {
    case LegsConfigAnchor::Backleft:
      return {leftOffset, backOffset};
    case LegsConfigAnchor::ForwardLeft:
      return {leftOffset, forwardOffset};
    case LegsConfigAnchor::BackRight:
      return {rightOffset, backOffset};
    case LegsConfigAnchor::ForwardRight:
      return {rightOffset, forwardOffset};
    // The centred anchors have no pair of offsets. The zero result cannot be told from a corner
    // whose offsets are both 0.
    default:
      return {};
  }
}

}  // namespace DuduverudIzeriv

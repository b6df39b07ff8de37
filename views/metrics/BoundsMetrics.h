#pragma once
// BoundsMetrics: the height, width and length lines of an object's box, on fixed edges or on the
// edges the camera sees best; which of the three may show is one switch for all objects.
// WallDistancesMetrics: the six lines from an object's box to the walls, floor and ceiling. Both
// follow the camera-move event until their owner calls OnDestroy.

#include <array>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "scene/placement/IObjectMetrics.h"
#include "scene/room/RoomObjectFwd.h"
#include "views/metrics/ArrowMeter.h"

namespace DuduverudIzeriv {

class BoundsMetrics : public IBoundsMetrics {
 public:
  static inline bool s_bEnableHeight = true;
  static inline bool s_bEnableWidth = true;
  static inline bool s_bEnableLength = true;

  engine::Handle<ArrowMeter> heightMeter, widthMeter, lengthMeter;
  bool alignToCamera = false;

  // Throws std::runtime_error "Metrics Manager Not Found In Scene" without a manager.
  BoundsMetrics(engine::Transform* parent, const engine::Bounds& b, RoomObject* ro = nullptr);
  ~BoundsMetrics() override;

  void RecalculateMetrics();
  void RecalculateMetrics(const engine::Bounds& b);
  void RecalculateMetrics(const engine::Bounds& b, const engine::Matrix4x4& tfmMat) override;
  void RecalculateTextOnCamera() override;
  void RecalculateTextOnCamera(engine::Transform* camTrs);
  void SetVisible(bool visible) override;
  void SetVisibleHMetricks(bool visible) override;
  void SetVisibleWMetricks(bool visible);
  void SetVisibleLMetricks(bool visible) override;
  void DestroyMetrics() override;
  void OnDestroy();

  static void EnableAll() { Set(true, true, true); }
  static void EnableOnlyHeight() { Set(true, false, false); }
  static void EnableOnlyWidth() { Set(false, true, false); }
  static void EnableOnlyLength() { Set(false, false, true); }
  static void EnableOnlyWidthAndLength() { Set(false, true, true); }
  static void EnableHeight(bool enable) { s_bEnableHeight = enable; }
  static void EnableWidth(bool enable) { s_bEnableWidth = enable; }
  static void EnableLength(bool enable) { s_bEnableLength = enable; }
  // 0 all, 1 width, 2 length, 3 height, 4 width and length; other indices change nothing.
  static void SetBoundsMetricsType(int index);

 private:
  static void Set(bool h, bool w, bool l) { s_bEnableHeight = h, s_bEnableWidth = w, s_bEnableLength = l; }

  engine::Handle<engine::Transform> trs_;
  engine::Handle<RoomObject> ro_;
  engine::Subscription camMove_;
};

class WallDistancesMetrics : public IWallDistancesMetrics {
 public:
  static inline const engine::Color DefaultColor{0, 0, 1, 1};

  engine::Handle<ArrowMeter> topMeter, botMeter, rightMeter, leftMeter, fvdMeter, backMeter;

  // Throws std::runtime_error "Metrics Manager Not Found In Scene" without a manager.
  WallDistancesMetrics(engine::Transform* parent, const engine::Color& color);
  ~WallDistancesMetrics() override;

  bool IsActive() const { return isActive_; }
  // Top, bottom, right, left, forward, back.
  std::array<ArrowMeter*, 6> Meters() const;
  void SetActive(bool active) override;
  void RecalculateMetrics(const BoxArea::WallSegments& segms, engine::Transform* roomTrs) override;
  void RecalculateTextOnCamera() override;
  void DestroyMetrics() override;
  void OnDestroy();

 private:
  engine::Handle<engine::Transform> trs_;
  bool isActive_ = true;
  engine::Subscription camMove_, modeChange_;
};

}  // namespace DuduverudIzeriv

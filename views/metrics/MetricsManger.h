#pragma once
// MetricsManger: the scene's one maker of dimension lines and their labels, with the shared look
// (arrow-head texture and size, label font and scales, the lines camera); it raises CamMoveEvent in
// frames where the main camera moved or zoomed, and UpdateModeEvent when the plan switches between
// its 2D and 3D views. Lifecycle: OnCreate (the Singleton step, then the line texture, the main
// and lines cameras), OnStart follows the plan's view switch, OnLateUpdate watches the camera,
// OnDestroy frees the textures it made.

#include <memory>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "plan/PlanViewMode.h"
#include "scene/box/BoxArea.h"
#include "views/metrics/ArrowMeter.h"

namespace DuduverudIzeriv {

class ArrowContainer;
class WallDistancesMetrics;

class MetricsManger : public Singleton<MetricsManger> {
 public:
  using ViewMode = PlanViewMode;

  // A box edge with the side its line is offset to.
  struct SegmentWithNormal {
    engine::Vector3 p1, p2, center, upNormal;
    SegmentWithNormal(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& up)
        : p1(a), p2(b), center((a + b) * 0.5f), upNormal(up) {}
  };

  engine::Handle<engine::Camera> mainCam;
  engine::Handle<engine::Texture2D> arrowCapTextrure;
  engine::Handle<engine::Texture2D> lineTexture;
  float arrowCapScale = 3;
  float textScale = 0.1f;
  float orthoTextScale = 0.3f;
  std::shared_ptr<engine::ui::Font> textFont;
  float m_fBoundInnerOffset = 0;
  engine::Event<engine::Transform*> CamMoveEvent;
  engine::Event<MetricsManger*, ViewMode> UpdateModeEvent;
  engine::Vector3 camPrevPos;
  float camPrevOrthoSize = -1;
  engine::Handle<engine::Camera> linesCamera;

  MetricsManger();

  engine::Camera* LinesCamera() const { return linesCamera.Get(); }
  engine::Transform* LinesCameraTrs() const;

  void UpdateMode(ViewMode mode) { UpdateModeEvent.Invoke(this, mode); }
  void RiseMoveEvent();

  ArrowMeter* CreateNewArrowMeter(const engine::Color& lineColor, float lineWidth, engine::Transform* parentTrs,
                                  bool createCapLine, bool createText);
  static engine::ui::Text* CreateText(float scale, const std::shared_ptr<engine::ui::Font>& font);
  // Label size of the current camera kind for each meter.
  void UpdateTextSizes(const std::vector<ArrowMeter*>& meters) const;
  static void SetTextSizes(const std::vector<ArrowMeter*>& meters, float size);
  // Draws the containers whose points were assigned since their last drawing.
  void UpdateArrowMetersPool(const std::vector<ArrowContainer*>& containers) const;
  // Height on the vertical edge at the box minimum, width and length on the top edges through it.
  void UpdateArrowMetersForBounds(ArrowMeter* lengthMeter, ArrowMeter* widthMeter, ArrowMeter* heightMeter,
                                  const engine::Bounds& bounds, const engine::Matrix4x4& localToWorldMat,
                                  float offset) const;
  // The same on the edges second nearest to the main camera.
  void UpdateArrowMetersForBounds_WithCameraDist(ArrowMeter* lengthMeter, ArrowMeter* widthMeter,
                                                 ArrowMeter* heightMeter, const engine::Bounds& bounds,
                                                 const engine::Matrix4x4& localToWorldMat, float offset) const;
  // Places the lines of the active segments, then sizes all six labels for the camera kind.
  void UpdateArrowMetersForWallSegments(const BoxArea::WallSegments& segments, engine::Transform* roomTrs,
                                        WallDistancesMetrics& wallMetrics) const;
  static engine::Texture2D* CreateTexture(int width, int height, const engine::Color& color);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Texture2D> madeLineTexture_;
  engine::Delegate<void(ViewMode)> planModeHandler_;
  engine::Handle<engine::Component> planManager_;
};

}  // namespace DuduverudIzeriv

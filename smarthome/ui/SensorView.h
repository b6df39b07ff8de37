#pragma once
// SensorView: the round badge of a placed device or of a shown parameter — an icon on a coloured
// background with the parameter values as labels beside it — living on a world-space canvas of
// its own. It is anchored to a scene object; the view manager places it once per frame after the
// frame's updates (in front of the camera on the line of sight to the anchor, or lying on a
// surface in full 3D mode) through the Mgr* hooks. The sensor controllers own what it shows.
// A device attached to a piece (a switch given to a lamp) rests over the top of that piece and, in
// the projected mode, lifted by half its own height: it never hides the piece it drives, whose
// clicks stay the piece's.
// Uses OnStart (first activation: rest placement at once) and OnDestroy (drag subscription).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventData.h"

namespace engine {
class BoxCollider;
class Camera;
class Texture2D;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureController;
class ItemSpriteLoader;
class SensorValueParamView;
class SensorsViewManager;
struct CollisionData;
namespace SensorModel {
class SensorParam;
}

// One slot of a badge's static panel: its text element and the parameter it shows.
struct ParamDataView {
  engine::Handle<engine::ui::Text> text;
  std::string name;
};

// The alarm rings of a badge, found on the badge's own object.
class ISensorViewAnimation {
 public:
  virtual ~ISensorViewAnimation() = default;
  virtual void Play(int count) = 0;
  virtual void Play(bool loop) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void SetColor(const engine::Color& color) = 0;
};

// Where a badge rests for a camera: world position and local scale.
struct SensorPlacement {
  engine::Vector3 position;
  engine::Vector3 scale;
};

class SensorView : public engine::Component, public engine::ui::IPointerClickHandler, public engine::ui::IDragHandler {
 public:
  /* TEMPLATE PARTS (any may be missing: the step that needs it is skipped) */
  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<engine::ui::Image> background;
  engine::Handle<ItemSpriteLoader> iconLoader;
  engine::Handle<SensorValueParamView> SensorValuePrefab;
  engine::Handle<engine::ui::RectTransform> Container;           // the first five labels
  engine::Handle<engine::ui::RectTransform> GridContainerRight;  // labels 6 to 8 (all of 1 to 8 once there)
  engine::Handle<engine::ui::RectTransform> GridContainerLeft;   // labels from the 9th on
  engine::Handle<engine::SceneObject> StaticTextPanel;
  std::vector<ParamDataView> StaticTexts;  // filled on first use
  engine::Handle<engine::ui::RectTransform> StaticTextBigImage;
  engine::Handle<engine::ui::RectTransform> StaticTextSmallImage;
  engine::Vector2 minMaxBigWidth{125, 185};
  engine::Vector2 minMaxSmallWidth{100, 160};
  engine::Handle<engine::ui::Text> StaticText;
  bool m_bIsFull3D = false;
  bool m_bRotateIn3d = false;
  std::string iconUrl;
  float m_fCamProjectDist = 4;  // beyond the near clip plane, world units
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::Transform> m_trsAttach;
  float m_collisionRadius = 2;
  engine::Vector3 m_v2dOffset;  // camera axes
  engine::Vector3 m_v3dOffset;  // world axes
  engine::Vector3 m_v3dNormal;  // zero: not chosen yet
  bool m_showParamsText = true;
  engine::Vector3 _scale{1, 1, 1};
  engine::Vector3 m_vPosition3d;
  engine::Color m_backgroundColor{1, 1, 1, 1};
  engine::Handle<engine::ui::RectTransform> Trs;
  engine::Handle<engine::Camera> m_cam;
  bool m_editPositionMode = false;
  engine::Handle<FurnitureController> m_attachedController;
  std::vector<engine::Handle<SensorValueParamView>> sensorValueParamViews;
  engine::Handle<engine::ui::RectTransform> _currentContainerForParams;
  engine::Handle<engine::ui::RectTransform> _currentTextPanelImage;
  int _paramsAmount = 0;
  bool _hideAttachedGO = false;
  std::string _parentAttachedId;
  static constexpr float TRANSITION_SPEED = 10;
  engine::TaskHandle activateTask;

  SensorsViewManager* GetManager() const;
  void SetManager(SensorsViewManager* manager);
  const std::string& ParentAttachedId() const { return _parentAttachedId; }
  bool HideAttachedGO() const { return _hideAttachedGO; }
  const engine::Vector3& Position3D() const { return m_vPosition3d; }
  void Position3D(const engine::Vector3& value) { m_vPosition3d = value; }
  // The anchor's world position, or Position3D without an anchor. A device attached to a piece
  // (AttachAttachedGO) is anchored over the middle of the top of that piece's box instead.
  engine::Vector3 AnchoredPosition3D() const;
  // The piece the device is attached to (its room object), or null.
  engine::Component* Carrier() const { return carrier_.Get(); }

  /* OPERATIONS */
  virtual void Init();
  void SetLookId(const std::string& lookId);
  void SetIcon(engine::Texture2D* texture);
  virtual void SetBackgroundColor(const engine::Color& color);
  engine::Color GetBackgroundColor() const;
  // The on/off look: off shows the stored colour at half alpha (the stored colour is kept).
  void SetActive(bool active);
  void SetActiveGO(bool active);
  void SetInteractable(bool interactable);
  // While a catalog card is dragged over the view the badge lets the pointer through, so the card
  // can be dropped (and its piece moved) where a badge stands; the view manager switches it.
  void LetPointerThrough(bool through);
  bool LetsPointerThrough() const { return pointerThrough_; }
  void SetParamsAmount(int amount);
  void UpdateParam(SensorModel::SensorParam* param);
  virtual void SetActivePlusMinusButtons(bool active) { (void)active; }
  // 0: position editing off; 1: projected mode, editing on; 2: full 3D mode, editing on.
  void SetViewMode(int mode);
  void Set3dMode(bool full3d) { m_bIsFull3D = full3d; }
  void SetActivePrarmsText(bool active);
  void SetParamsText(const std::string& text);
  void AttachAttachedGO(FurnitureController* furniture);
  void SetActiveAttachedGO(bool active);
  // True without furniture; else whether a renderer of it is visible, switching the badge's
  // object to match.
  bool IsRenderVisible();
  void RotateToCamera(engine::Camera* camera);

  /* PLACEMENT (the view manager's pass) */
  SensorPlacement GetInitialPositionAndScale(const engine::Camera& camera);
  // The badge's rectangle at its rest placement, in the frame `camMatrix` maps world points to:
  // lower-left and upper-right corners.
  void GetInitialMinMax(const engine::Matrix4x4& camMatrix, const engine::Camera& camera, engine::Vector2 minMax[2]);
  void MgrBeforeOverlapUpdate(const engine::Camera& camera);
  void MgrNotVisibleUpdate();
  void MgrNotOverlapUpdate(const engine::Camera& camera);
  void MgrOverlapUpdate(const CollisionData& record, const engine::Camera& camera);

  /* POINTER */
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
  // The first activation step: the rest placement at once.
  virtual void OnFirstActivation();
  virtual void OnCreateParam(SensorModel::SensorParam* param) { (void)param; }
  virtual void OnUpdateParam(SensorModel::SensorParam* param) { (void)param; }
  // The badge-moving drag (position editing only); kinds call it first.
  void MoveByDrag(engine::ui::PointerEventData& data);
  // The right button selects the carrier's room object.
  void SelectCarrier(const engine::ui::PointerEventData& data);
  engine::Camera* ViewCamera() const;
  // An attached device's badge rests this far above its line of sight (camera axes); zero for
  // the others.
  engine::Vector3 CarrierLift() const;
  // The box of the piece the device is attached to while the anchor hangs under it, or null.
  const engine::BoxCollider* CarrierBox() const;

 private:
  void CreateSensorValue(const std::string& name);
  void SetLabelText(SensorModel::SensorParam* param, const std::string& text);
  void SetStaticText(SensorModel::SensorParam* param, const std::string& text);
  void OnAnchorDragging();
  void StartBlocking();
  // Whether the badge catches the pointer: interactable, its anchor not dragged, no card dragged.
  void ApplyRaycastBlocking();
  bool anchorDragged_ = false;
  bool pointerThrough_ = false;
  friend class SensorsViewManager;
  std::uint64_t passStamp_ = 0;  // the last placement pass that took the badge
  // A copy of a badge starts unsubscribed.
  struct FreshSubscription {
    engine::Subscription value;
    FreshSubscription() = default;
    FreshSubscription(const FreshSubscription&) {}
    FreshSubscription& operator=(const FreshSubscription&) { return *this; }
  };
  FreshSubscription draggingSubscription_;
  engine::Handle<engine::Component> manager_;
  engine::Handle<engine::Component> carrier_;  // the room object of AttachAttachedGO
};

// The data badge: a plain badge.
class DataSensorView : public SensorView {};

}  // namespace DuduverudIzeriv

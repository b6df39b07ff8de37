/*
 * Keeps a badge at its place relative to an anchor and camera, and fills it with parameter values.
 * GetInitialPositionAndScale works out the rest placement. MgrBeforeOverlapUpdate fades and turns
 * the badge, and the other Mgr hooks move and scale it through helpers that skip unchanged writes.
 * Pointer drags store offsets and a surface normal, which the next placement reads. Init needs the
 * anchor set beforehand, and SetParamsAmount should precede UpdateParam, since the panel's state
 * decides whether a value goes to a static slot or a label.
 */
#include "smarthome/ui/SensorView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureRoomObject.h"
#include "editor/RoomTestGUI.h"
#include "scene/box/BoxObject.h"
#include "scene/room/RoomObject.h"
#include "smarthome/model/sensors/SensorParam.h"
#include "smarthome/ui/SensorValueParamView.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kRightButtonPointer = -2;
constexpr float kDragRayLength = 1000;
// In two's complement -5 has every bit set except bit 2, so the mask leaves out a single layer.
constexpr int kAllButIgnoreRaycast = -5;
constexpr float kWidePlateText = 60;  // a value text this wide or wider widens the plate
constexpr float kPointerBackAfter = 1;  // seconds after the last drag of the anchor
constexpr float kCarrierLift = 1.15f;   // an attached device's badge: its half height and a margin

bool IsZero(const engine::Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

engine::Vector3 Scaled(const engine::Vector3& a, const engine::Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

void SetWidth(engine::ui::RectTransform& plate, float width) {
  plate.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
}

// The placement pass writes only what changed: a badge that stays where it stood (the camera and
// its anchor still) keeps its transform and its labels' clean, so nothing under it is worked out
// again. The values are compared exactly, as the transform would store them.
bool Same(const engine::Vector3& a, const engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// A quaternion and its negation describe the same rotation but compare as different here; the cost
// is one redundant write, not a wrong pose.
bool Same(const engine::Quaternion& a, const engine::Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// The comparison is made in local space because that is what the transform stores. Under a moving
// parent a badge with a fixed world position gets a new local one, and so is written again.
void PlaceAt(engine::Transform& t, const engine::Vector3& position) {
  const engine::Transform* parent = t.GetParent();
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(position) : position;
  if (!Same(local, t.GetLocalPosition())) t.SetLocalPosition(local);
}

// World rotation is parent times local, so the inverse of the parent goes on the left; quaternion
// products don't commute, and swapping the factors would tilt the badge under a rotated parent.
void TurnTo(engine::Transform& t, const engine::Quaternion& rotation) {
  const engine::Transform* parent = t.GetParent();
  const engine::Quaternion local = parent ? engine::Quaternion::Inverse(parent->GetRotation()) * rotation : rotation;
  // The transform keeps its local rotation normalised.
  if (!Same(engine::Quaternion::Normalize(local), t.GetLocalRotation())) t.SetLocalRotation(local);
}

// Takes a local scale as it is, unlike PlaceAt and TurnTo, which convert from world space.
void ScaleTo(engine::Transform& t, const engine::Vector3& scale) {
  if (!Same(scale, t.GetLocalScale())) t.SetLocalScale(scale);
}

}  // namespace

/* MANAGER AND ANCHOR */

SensorsViewManager* SensorView::GetManager() const { return dynamic_cast<SensorsViewManager*>(manager_.Get()); }

void SensorView::SetManager(SensorsViewManager* manager) { manager_ = manager; }

// Being attached is not enough: the anchor must still hang under the carrier. If it is moved to
// another parent, carrier_ stays set but this returns null, and AnchoredPosition3D and CarrierLift
// both fall back together to the plain anchor.
const engine::BoxCollider* SensorView::CarrierBox() const {
  const engine::Transform* anchor = m_trsAttach.Get();
  const auto* carrier = dynamic_cast<const BoxObject*>(carrier_.Get());
  if (!anchor || !carrier || !anchor->IsChildOf(carrier->GetTransform())) return nullptr;
  return carrier->GetBoxCollider();
}

engine::Vector3 SensorView::AnchoredPosition3D() const {
  const engine::Transform* anchor = m_trsAttach.Get();
  if (!anchor) return m_vPosition3d;
  if (const engine::BoxCollider* box = CarrierBox()) {
    // Worked out in the box's own space, then transformed, so the piece's scale and tilt count.
    // With centre y 0.5 and height 1 the local top is at y 1; on an upright piece scaled by 2 that
    // is 2 units above its origin.
    const engine::Vector3 top = box->GetCenter() + engine::Vector3(0, box->GetSize().y * 0.5f, 0);
    return box->GetTransform().TransformPoint(top);
  }
  return anchor->GetPosition();
}

engine::Vector3 SensorView::CarrierLift() const {
  if (!Trs.Exists() || !CarrierBox()) return engine::Vector3::Zero();
  // Rect height is in canvas units, so _scale.y brings it to the badge's size: height 100 at scale
  // 0.01 gives 100 * 0.5 * 1.15 * 0.01 = 0.575.
  return {0, Trs->GetRect().height * 0.5f * kCarrierLift * _scale.y, 0};
}

// Prefers the camera stored by Init while it is active and enabled, then the main camera. The
// result can be null, so callers check it.
engine::Camera* SensorView::ViewCamera() const {
  if (engine::Camera* c = m_cam.Get(); c && c->IsActiveAndEnabled()) return c;
  return engine::Camera::GetMain();
}

/* LIFECYCLE */

void SensorView::Init() {
  m_cam = engine::Camera::GetMain();
  Trs = engine::ui::RectTransform::Of(GetSceneObject());
  if (engine::ui::Image* b = background.Get()) m_backgroundColor = b->GetColor();
  // The furniture lookup and the drag subscription depend on the anchor, so it has to be set
  // before Init; without it both are skipped and a drag of the furniture won't release the
  // pointer.
  if (engine::Transform* anchor = m_trsAttach.Get()) {
    FurnitureController* fc = anchor->GetSceneObject().GetComponent<FurnitureController>();
    if (!fc) fc = anchor->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
    m_attachedController = fc;
    if (fc) {
      // The callback holds a handle rather than this, so an event arriving after the badge is gone
      // finds null and does nothing.
      const engine::Handle<SensorView> self(this);
      draggingSubscription_.value = fc->onDragging.Subscribe([self] {
        if (SensorView* v = self.Get()) v->OnAnchorDragging();
      });
    }
  }
  if (StaticTextPanel.Exists())
    for (ParamDataView& slot : StaticTexts)
      if (engine::ui::Text* t = slot.text.Get()) t->SetEnabled(false);
}

void SensorView::OnStart() { OnFirstActivation(); }

// Applies the rest scale directly. Left to the placement hooks, the badge would visibly grow or
// shrink towards it, as they limit the scale change per frame.
void SensorView::OnFirstActivation() {
  if (engine::Camera* camera = ViewCamera()) {
    const SensorPlacement rest = GetInitialPositionAndScale(*camera);
    GetTransform().SetPosition(rest.position);
    GetTransform().SetLocalScale(rest.scale);
  }
  m_v3dOffset = m_v2dOffset;
}

void SensorView::OnDestroy() {
  // Assigning an empty subscription releases the one made in Init; stopping the task then ends a
  // pending pointer wait.
  draggingSubscription_.value = engine::Subscription();
  activateTask.Stop();
}

// Points the copy's part handles at its own parts. A new handle to a part inside the badge must be
// added here, or the copy would go on driving the original's part. The anchor, camera, furniture
// controller, manager and carrier lie outside the badge and are not remapped.
void SensorView::OnCloned(const engine::CloneMap& map) {
  icon = map.Remap(icon);
  background = map.Remap(background);
  iconLoader = map.Remap(iconLoader);
  SensorValuePrefab = map.Remap(SensorValuePrefab);
  Container = map.Remap(Container);
  GridContainerRight = map.Remap(GridContainerRight);
  GridContainerLeft = map.Remap(GridContainerLeft);
  StaticTextPanel = map.Remap(StaticTextPanel);
  for (ParamDataView& slot : StaticTexts) slot.text = map.Remap(slot.text);
  StaticTextBigImage = map.Remap(StaticTextBigImage);
  StaticTextSmallImage = map.Remap(StaticTextSmallImage);
  StaticText = map.Remap(StaticText);
  canvasGroup = map.Remap(canvasGroup);
  Trs = map.Remap(Trs);
  _currentContainerForParams = map.Remap(_currentContainerForParams);
  _currentTextPanelImage = map.Remap(_currentTextPanelImage);
  for (auto& label : sensorValueParamViews) label = map.Remap(label);
}

/* LOOK */

void SensorView::SetLookId(const std::string& lookId) {
  iconUrl = lookId;
  ItemSpriteLoader* loader = iconLoader.Get();
  // An empty id clears iconUrl but leaves the picture already shown.
  if (!loader || lookId.empty()) return;
  loader->Init(nullptr, lookId + ".png", icon.Get());  // no scroll area: it loads at once
  loader->LoadTexture();
}

void SensorView::SetIcon(engine::Texture2D* texture) {
  if (engine::ui::RawImage* i = icon.Get(); i && texture)
    i->SetTexture(engine::Handle<engine::Object>(texture),
                  {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
}

void SensorView::SetBackgroundColor(const engine::Color& color) {
  if (engine::ui::Image* b = background.Get()) b->SetColor(color);
  // Stored even without a background image, so GetBackgroundColor still answers. Setting a colour
  // also ends the dimmed look of SetActive(false), as the new colour is drawn with its own alpha.
  m_backgroundColor = color;
}

engine::Color SensorView::GetBackgroundColor() const {
  engine::Color c = m_backgroundColor;
  c.a = 1;
  return c;
}

void SensorView::SetActive(bool active) {
  engine::ui::Image* b = background.Get();
  if (!b) return;
  engine::Color c = m_backgroundColor;
  if (!active) c.a = 0.5f;
  b->SetColor(c);
}

void SensorView::SetActiveGO(bool active) { GetSceneObject().SetActive(active); }

void SensorView::SetInteractable(bool interactable) {
  if (engine::ui::CanvasGroup* g = canvasGroup.Get()) g->interactable = interactable;
  ApplyRaycastBlocking();
}

void SensorView::LetPointerThrough(bool through) {
  if (pointerThrough_ == through) return;
  pointerThrough_ = through;
  ApplyRaycastBlocking();
}

// The one place that combines the three conditions; code changing any of them calls this instead
// of writing blocksRaycasts. If a card drag ends while the anchor still counts as dragged, the
// badge therefore stays transparent to the pointer.
void SensorView::ApplyRaycastBlocking() {
  if (engine::ui::CanvasGroup* g = canvasGroup.Get())
    g->blocksRaycasts = g->interactable && !anchorDragged_ && !pointerThrough_;
}

void SensorView::SetViewMode(int mode) {
  switch (mode) {
    // Leaves m_bIsFull3D as it was, so a badge edited on a surface stays there once editing ends.
    case 0: m_editPositionMode = false; break;
    case 1: m_editPositionMode = true, m_bIsFull3D = false; break;
    case 2: m_editPositionMode = true, m_bIsFull3D = true; break;
    default: break;
  }
}

void SensorView::SetActivePrarmsText(bool active) {
  m_showParamsText = active;
  if (engine::ui::RectTransform* holder = _currentContainerForParams.Get()) holder->GetSceneObject().SetActive(active);
}

// The caption takes the place of labels and slots alike. As the panel is now active, later
// UpdateParam calls go to the slots rather than the labels. Without a caption element nothing is
// changed.
void SensorView::SetParamsText(const std::string& text) {
  engine::ui::Text* caption = StaticText.Get();
  if (!caption) return;
  if (engine::ui::RectTransform* holder = _currentContainerForParams.Get()) holder->GetSceneObject().SetActive(false);
  if (engine::SceneObject* panel = StaticTextPanel.Get()) panel->SetActive(true);
  for (ParamDataView& slot : StaticTexts)
    if (engine::ui::Text* t = slot.text.Get()) t->SetEnabled(false);
  caption->SetText(text);
}

void SensorView::AttachAttachedGO(FurnitureController* furniture) {
  if (!furniture) return;
  // Recorded before the checks below, so the id is known even when there is no anchor or room
  // object to attach.
  _parentAttachedId = furniture->GUID();
  engine::Transform* anchor = m_trsAttach.Get();
  engine::Component* room = furniture->GetRoomObjectComponent();
  if (!anchor || !room) return;
  // Goes together with the reparenting below: CarrierBox needs both the carrier and the anchor
  // under it.
  carrier_ = room;
  anchor->SetParent(&room->GetTransform(), true);
  anchor->SetLocalPosition(engine::Vector3::Zero());
}

void SensorView::SetActiveAttachedGO(bool active) {
  // Marks the anchor as hidden on request. MgrBeforeOverlapUpdate then keeps the badge visible,
  // whereas an anchor inactive for another reason makes it fully transparent.
  _hideAttachedGO = !active;
  if (engine::Transform* anchor = m_trsAttach.Get()) anchor->GetSceneObject().SetActive(active);
}

bool SensorView::IsRenderVisible() {
  FurnitureController* fc = m_attachedController.Get();
  if (!fc) return true;
  const bool visible = fc->IsRendererVisible();
  GetSceneObject().SetActive(visible);
  return visible;
}

void SensorView::RotateToCamera(engine::Camera* camera) {
  if (camera) GetTransform().SetRotation(camera->GetTransform().GetRotation());
}

/* VALUES */

void SensorView::SetParamsAmount(int amount) {
  engine::SceneObject* panel = StaticTextPanel.Get();
  if (!panel) return;
  _paramsAmount = amount;
  // Outside 1 to 3 the panel is hidden, which sends later values to labels instead. One value uses
  // the small plate, two or three the big one.
  if (amount < 1 || amount > 3) {
    panel->SetActive(false);
    return;
  }
  panel->SetActive(true);
  // Slots are gathered once; later calls keep them along with the parameter names they have been
  // given.
  if (StaticTexts.empty())
    for (engine::ui::Text* t : panel->GetComponentsInChildren<engine::ui::Text>(true)) {
      if (t == StaticText.Get()) continue;  // the caption is not a slot
      t->SetEnabled(false);
      StaticTexts.push_back(ParamDataView{t, ""});
    }
  engine::ui::RectTransform* big = StaticTextBigImage.Get();
  engine::ui::RectTransform* small = StaticTextSmallImage.Get();
  if (big) big->GetSceneObject().SetActive(amount > 1);
  if (small) small->GetSceneObject().SetActive(amount < 2);
  // With both plates present the amount picks one; a template with a single plate uses it for
  // every amount.
  if (big && small) _currentTextPanelImage = amount > 1 ? big : small;
  else _currentTextPanelImage = big ? big : small;
}

void SensorView::UpdateParam(SensorModel::SensorParam* param) {
  if (!param || !param->visibleView) return;
  using SensorModel::SensorValueType;
  const SensorValueType type = param->GetValueType();
  if (type == SensorValueType::Color) return;
  if (type == SensorValueType::Float && _paramsAmount == 1) {
    const auto* f = static_cast<SensorModel::SensorFloatParam*>(param);
    // With minimum 0, maximum 1 and step 1 the test holds and the panel is hidden, as there is no
    // value in between to show. With maximum 100 and step 1 the text is shown. The early return
    // also skips OnUpdateParam.
    if (f->step == f->maxValue - f->minValue) {  // exact: such a float has only its two ends
      if (engine::SceneObject* panel = StaticTextPanel.Get()) panel->SetActive(false);
      return;
    }
  }
  const std::string text = param->GetValueText();
  const engine::SceneObject* panel = StaticTextPanel.Get();
  if (!panel || !panel->ActiveSelf()) SetLabelText(param, text);
  else SetStaticText(param, text);
  OnUpdateParam(param);
}

// Labels are found by their scene object's name, which CreateSensorValue sets to the parameter's
// name; renaming such an object would lead to a second label for the same parameter.
void SensorView::SetLabelText(SensorModel::SensorParam* param, const std::string& text) {
  for (const auto& h : sensorValueParamViews)
    if (SensorValueParamView* label = h.Get(); label && label->GetSceneObject().GetName() == param->name) {
      label->SetText(text);
      return;
    }
  CreateSensorValue(param->name);
  OnCreateParam(param);
  // Creation can fail, for example without a prefab, and the last label then belongs to another
  // parameter. The name check keeps this text out of it.
  if (!sensorValueParamViews.empty())
    if (SensorValueParamView* label = sensorValueParamViews.back().Get(); label && label->GetSceneObject().GetName() == param->name)
      label->SetText(text);
}

void SensorView::SetStaticText(SensorModel::SensorParam* param, const std::string& text) {
  ParamDataView* slot = nullptr;
  for (ParamDataView& s : StaticTexts)
    if (s.name == param->name) {
      slot = &s;
      break;
    }
  // An unnamed slot is claimed only after the whole list was searched by name; otherwise a
  // parameter could take a second slot. Once the slots are used up, a further parameter's value is
  // dropped.
  if (!slot)
    for (ParamDataView& s : StaticTexts)
      if (s.name.empty()) {
        slot = &s;
        break;
      }
  if (!slot) return;
  slot->name = param->name;
  engine::ui::Text* t = slot->text.Get();
  if (!t) return;
  t->SetText(text);
  t->SetEnabled(true);
  engine::ui::RectTransform* plate = _currentTextPanelImage.Get();
  if (!plate) return;
  const engine::Vector2 widths = plate == StaticTextBigImage.Get() ? minMaxBigWidth : minMaxSmallWidth;
  // The plate is shared by the slots, so a short text must not narrow it under a long one. On the
  // big plate a text 72 wide sets 185; a later text 30 wide finds 185 and leaves it. A plate not
  // at its wide width gets the narrow one, 125.
  if (t->PreferredWidth() >= kWidePlateText) SetWidth(*plate, widths.y);
  else if (plate->GetRect().width != widths.y) SetWidth(*plate, widths.x);
}

void SensorView::CreateSensorValue(const std::string& name) {
  // Counted before the new label is added: 0 to 4 means labels one to five. At 5 the existing
  // labels move to the right grid and the sixth joins them; 8 starts the left grid. A missing
  // container falls through to a later branch or keeps the current holder.
  const std::size_t n = sensorValueParamViews.size();
  engine::ui::RectTransform* holder = _currentContainerForParams.Get();
  if (n <= 4 && Container.Exists()) {
    holder = Container.Get();
    // The radius grows with the space the labels take; MgrOverlapUpdate multiplies the other
    // badge's radius by it.
    m_collisionRadius = 3;
  } else if (n >= 5 && n <= 7 && GridContainerRight.Exists()) {
    if (_currentContainerForParams.Get() != GridContainerRight.Get())
      for (const auto& h : sensorValueParamViews)
        if (SensorValueParamView* label = h.Get()) label->GetTransform().SetParent(&GridContainerRight->GetTransform(), false);
    holder = GridContainerRight.Get();
  } else if (n >= 5 && GridContainerLeft.Exists()) {
    holder = GridContainerLeft.Get();
    m_collisionRadius = 4;
  }
  _currentContainerForParams = holder;
  const SensorValueParamView* prefab = SensorValuePrefab.Get();
  if (!prefab || !holder) return;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(prefab->GetSceneObject(), &holder->GetTransform());
  copy->SetActive(true);
  // This name is the key by which SetLabelText finds the label again.
  copy->SetName(name);
  SensorValueParamView* label = copy->GetComponent<SensorValueParamView>();
  if (!label) return;
  label->SetActive(true);
  sensorValueParamViews.emplace_back(label);
  // The column places the new label under the others at the next layout pass.
  engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*holder);
}

/* PLACEMENT */

SensorPlacement SensorView::GetInitialPositionAndScale(const engine::Camera& camera) {
  const engine::Vector3 a = AnchoredPosition3D();
  // An orthographic view shows more world as its size grows, so scaling with it keeps the badge's
  // share of the screen: size 4 doubles _scale. The offsets are not applied in this mode.
  if (camera.GetOrthographic()) return {a, _scale * (camera.GetOrthographicSize() * 0.5f)};
  if (m_bIsFull3D) return {a + m_v3dOffset, _scale};
  // Written back as a positive value, so a negative distance can't pull the badge behind the near
  // plane.
  m_fCamProjectDist = std::fabs(m_fCamProjectDist);
  const engine::Transform& eye = camera.GetTransform();
  const engine::Vector3 c = eye.GetPosition();
  const float d = camera.GetNearClipPlane() + m_fCamProjectDist;
  // A fixed distance from the eye keeps the apparent size steady however far the anchor is. With
  // near plane 0.3 and distance 4, an anchor 10 units ahead puts the badge at 4.3. The offset and
  // lift are in camera axes and are rotated into the world.
  return {c + engine::Vector3::Normalize(a - c) * d + eye.GetRotation() * (m_v2dOffset + CarrierLift()), _scale};
}

void SensorView::GetInitialMinMax(const engine::Matrix4x4& camMatrix, const engine::Camera& camera,
                                  engine::Vector2 minMax[2]) {
  const engine::Rect r = Trs.Exists() ? Trs->GetRect() : engine::Rect();
  // Measures the rest placement rather than the current one, so last frame's shrinking and pushing
  // don't feed back into the overlap test.
  SensorPlacement rest = GetInitialPositionAndScale(camera);
  // The rest position is already in world space but the scale is local, so the parent's scale is
  // needed before building a world matrix.
  if (const engine::Transform* parent = GetTransform().GetParent()) rest.scale = Scaled(rest.scale, parent->GetLossyScale());
  const engine::Matrix4x4 place = engine::Matrix4x4::TRS(rest.position, GetTransform().GetRotation(), rest.scale);
  const engine::Vector3 corners[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
  // Under rotation any corner can become an extreme, so all four are mapped; the first one seeds
  // both bounds.
  for (int i = 0; i < 4; ++i) {
    const engine::Vector3 p = camMatrix.MultiplyPoint3x4(place.MultiplyPoint3x4(corners[i]));
    if (i == 0) {
      minMax[0] = {p.x, p.y};
      minMax[1] = {p.x, p.y};
      continue;
    }
    minMax[0] = {std::min(minMax[0].x, p.x), std::min(minMax[0].y, p.y)};
    minMax[1] = {std::max(minMax[1].x, p.x), std::max(minMax[1].y, p.y)};
  }
}

void SensorView::MgrBeforeOverlapUpdate(const engine::Camera& camera) {
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  if (const engine::Transform* anchor = m_trsAttach.Get();
      anchor && !anchor->GetSceneObject().ActiveInHierarchy() && !_hideAttachedGO) {
    if (group) group->alpha = 0;
    return;
  }
  if (group) group->alpha = 1;
  if (m_bIsFull3D) {
    // Picked once and kept until a full 3D drag stores the normal of the surface it hit.
    if (IsZero(m_v3dNormal)) {
      FurnitureController* fc = m_attachedController.Get();
      engine::Component* room = fc ? fc->GetRoomObjectComponent() : nullptr;
      if (room) m_v3dNormal = room->GetTransform().GetForward();
      else if (const engine::Transform* anchor = m_trsAttach.Get()) m_v3dNormal = anchor->GetForward();
      else m_v3dNormal = engine::Vector3::Forward();
    }
    if (!m_bRotateIn3d) {
      // The badge's forward axis points into the surface, away from the viewer, just as it does
      // when it copies the camera's rotation. With m_bRotateIn3d set, the code goes on to the
      // camera-facing turn below.
      TurnTo(GetTransform(), engine::Quaternion::LookRotation(m_v3dNormal * -1.0f));
      return;
    }
  }
  TurnTo(GetTransform(), camera.GetTransform().GetRotation());
}

// Goes straight to the anchor at full scale, with no transition and no camera involved.
void SensorView::MgrNotVisibleUpdate() {
  PlaceAt(GetTransform(), AnchoredPosition3D());
  ScaleTo(GetTransform(), _scale);
}

void SensorView::MgrNotOverlapUpdate(const engine::Camera& camera) {
  const SensorPlacement rest = GetInitialPositionAndScale(camera);
  PlaceAt(GetTransform(), rest.position);
  ScaleTo(GetTransform(),
          engine::Vector3::MoveTowards(GetTransform().GetLocalScale(), rest.scale, TRANSITION_SPEED * engine::Time::DeltaTime()));
}

void SensorView::MgrOverlapUpdate(const CollisionData& record, const engine::Camera& camera) {
  const SensorPlacement rest = GetInitialPositionAndScale(camera);
  // Integer division makes the shrinking stepwise: 0 to 3 collisions keep full size, 4 to 7 give
  // half, 8 to 11 a third.
  const int n = record.CollisionsCount() / 4;
  const float k = 1.0f / static_cast<float>(n + 1);
  ScaleTo(GetTransform(), engine::Vector3::MoveTowards(GetTransform().GetLocalScale(), rest.scale * k,
                                                     TRANSITION_SPEED * engine::Time::DeltaTime()));
  engine::Vector3 push;
  const engine::Vector3 up = camera.GetTransform().GetRotation() * engine::Vector3(0, 1, 0);
  for (const CollisionData* o : record.m_collisionsSet) {
    const engine::Vector3 d = record.m_center - o->m_center;
    const float distance = d.Magnitude();
    // Badges on one point (two devices on one spot) have no way apart of their own: the one
    // placed earlier goes up, the later one down (their labels, beside them, stay clear of the
    // other disk), rather than both staying drawn over each other.
    const engine::Vector3 away = distance > 1e-6f ? d * (1.0f / distance) : (&record < o ? up : up * -1.0f);
    // With both radii 1, m_collisionRadius 2 and distance 2, the gap is 1 + 2 - 2 = 1; at k = 1
    // the push is 1 * 0.5 * 0.5 = 0.25.
    const float gap = std::fabs(record.m_radius + o->m_radius * m_collisionRadius - distance);
    push = push + away * (gap * 0.5f * (k * 0.5f));
  }
  // Pushes are added to the rest position, not the current one, so they don't pile up from frame
  // to frame.
  PlaceAt(GetTransform(), rest.position + push);
}

/* POINTER */

void SensorView::OnPointerClick(engine::ui::PointerEventData& data) { SelectCarrier(data); }

void SensorView::SelectCarrier(const engine::ui::PointerEventData& data) {
  if (data.pointerId != kRightButtonPointer) return;
  FurnitureController* fc = m_attachedController.Get();
  if (!fc) return;
  IFurnitureRoomObject* room = fc->GetRoomObject();
  RoomObject* ro = room ? room->RoomHandle().Get() : nullptr;
  if (!ro) return;
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->OnChangeCurrentSelection(ro, true);
}

void SensorView::OnDrag(engine::ui::PointerEventData& data) { MoveByDrag(data); }

void SensorView::MoveByDrag(engine::ui::PointerEventData& data) {
  if (!m_editPositionMode) return;
  engine::Camera* camera = ViewCamera();
  if (!camera) return;
  const SensorPlacement rest = GetInitialPositionAndScale(*camera);
  const engine::Ray ray = camera->ScreenPointToRay({data.position.x, data.position.y, 0});
  // The orthographic placement ignores the offsets, so a drag has nothing to change there.
  if (camera->GetOrthographic()) return;
  if (m_bIsFull3D) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kDragRayLength, kAllButIgnoreRaycast, engine::QueryTriggerInteraction::Collide))
      return;
    // Taking the offset off the rest position gives the anchor back. With the anchor at (1, 0, 0)
    // and a hit at (3, 2, 0) the new offset is (2, 2, 0), and the next placement lands on the hit
    // point.
    const engine::Vector3 a = rest.position - m_v3dOffset;
    m_v3dNormal = hit.normal;
    m_v3dOffset = hit.point - a;
    return;
  }
  const engine::Quaternion rotation = camera->GetTransform().GetRotation();
  // B carries an attached device's lift: the badge's centre follows the pointer.
  const engine::Vector3 b = rest.position - rotation * m_v2dOffset;
  const engine::Plane plane(camera->GetTransform().GetForward(), b);
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return;
  const engine::Vector3 p = ray.GetPoint(enter);
  engine::Vector3 offset = engine::Quaternion::Inverse(rotation) * (p - b);
  // The point lies in a plane facing the camera, so z is just rounding error; kept, it would shift
  // the badge's depth.
  offset.z = 0;
  m_v2dOffset = offset;
}

/* ANCHOR BEING DRAGGED */

void SensorView::OnAnchorDragging() {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  anchorDragged_ = true;
  ApplyRaycastBlocking();
  // Every drag event restarts the wait, so events at 0, 0.5 and 0.9 seconds give the pointer back
  // at about 1.9.
  activateTask.Stop();
  StartBlocking();
}

void SensorView::StartBlocking() {
  // The handle is passed as a parameter because a coroutine copies its parameters into its frame.
  // A capture would live in the temporary lambda, which is gone by the time the wait ends.
  activateTask = StartTask([](engine::Handle<SensorView> self) -> engine::Task {
    co_await engine::WaitForSeconds(kPointerBackAfter);
    SensorView* v = self.Get();
    if (!v) co_return;
    v->anchorDragged_ = false;
    v->ApplyRaycastBlocking();
  }(engine::Handle<SensorView>(this)));
}

/* VALUE LABEL */

void SensorValueParamView::SetActive(bool active) {
  if (engine::SceneObject* p = Panel.Get()) p->SetActive(active);
}

void SensorValueParamView::SetText(const std::string& text) {
  if (engine::ui::Text* t = Text.Get()) t->SetText(text);
}

// CreateSensorValue makes labels by copying a prefab; the remapping lets SetText on a copy reach
// the copy's own text element rather than the prefab's.
void SensorValueParamView::OnCloned(const engine::CloneMap& map) {
  Text = map.Remap(Text);
  Background = map.Remap(Background);
  Panel = map.Remap(Panel);
}

}  // namespace DuduverudIzeriv

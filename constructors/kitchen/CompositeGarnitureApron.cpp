// CompositeGarnitureObject's apron board (or base frame) under the carcass.
#include "constructors/kitchen/CompositeGarnitureObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "constructors/kitchen/CompositeGarnitureKit.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using namespace garniture;

/* APRON */

CompositeGarnitureObject::ApronBase::ApronBase(SceneObject* go, CorniceSide side, CompositeGarnitureObject* owner)
    : BoundedContainerBase(go, owner, ""), m_side(side) {
  // Sizes and places the board at once, so a new board needs no further call before it is shown.
  UpdateSize();
}

// An ignored call leaves both the offset and the placement as they were. SetApron sets the flag on
// corner boards after it has applied the measured offset.
void CompositeGarnitureObject::ApronBase::SetFwdOffset(float v) {
  if (m_bIgnoreOffset) return;
  fwdOffset = v;
  UpdateSize();
}

bool CompositeGarnitureObject::ApronBase::SetSide(CorniceSide value) {
  if (m_side == value) return false;
  m_side = value;
  UpdateSize();
  return true;
}

// Front and back boards can be no thicker than the body is deep, side boards no thicker than it is
// wide: 0.05 on a body 0.03 deep gives 0.03. The inner max keeps the upper limit at 0.01 or more,
// since std::clamp needs its limits in order. Corner boards keep their thickness unclamped.
float CompositeGarnitureObject::ApronBase::GetClampedThickness(float scX, float scZ) const {
  switch (m_side) {
    case CorniceSide::Fwd:
    case CorniceSide::Back:
      return std::clamp(m_thickness, 0.01f, std::max(0.01f, scZ));
    case CorniceSide::Left:
    case CorniceSide::Right:
      return std::clamp(m_thickness, 0.01f, std::max(0.01f, scX));
    default:
      return m_thickness;
  }
}

void CompositeGarnitureObject::ApronBase::SetActive(bool active) {
  if (SceneObject* go = m_go.Get()) go->SetActive(active);
}

// Rebuilds scale, position and rotation from the body's current size, so it can be repeated
// without drift. The board is moved to the root while it is placed and handed back to the skin
// afterwards; the bounds points come last because they depend on the final placement.
void CompositeGarnitureObject::ApronBase::UpdateSize() {
  BoundedScale* bs = m_bs.Get();
  if (!bs || !m_parentRO.Exists()) return;
  AttachToRoot(false);
  Quaternion q;
  Vector3 lx, ly, lz;
  float sx = 0, sy = 0, sz = 0;
  GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz);
  Vector3 a, d;
  int spans = 0;
  SideFrame(m_side, a, d, spans);
  // Turns the board's own z axis to the direction of its side, so thickness is measured along z
  // and length along x whichever side it stands on.
  const Quaternion r = q * Quaternion::LookRotation(d);
  const float t = GetClampedThickness(sx, sz);
  // A corner board cuts the corner at 45 degrees, so its length is twice its distance from the
  // corner: fwdOffset 0.1 gives 0.2. Moving it inwards therefore also lengthens it.
  const float length = spans == 0 ? sx : spans == 2 ? sz : 2 * std::tan(engine::Mathf::kDeg2Rad * 45) * fwdOffset;
  bs->SetScale({length - m_xOverhang, m_height, t});
  // Along its own z the board is drawn back by half its thickness plus fwdOffset, so its outer
  // face ends fwdOffset behind the side. Where a.y is -1, a body 0.7 high and a board 0.1 high
  // give a centre at -0.4 for upOffset 0, just under the body, and at -0.3 for upOffset 0.1, flush
  // with its bottom.
  bs->SetLocalPosition(lx * (a.x * sx / 2) + ly * (a.y * (m_height / 2 + sy / 2 - upOffset)) + lz * (a.z * sz / 2) +
                       (r * Vector3(0, 0, -1)) * (t / 2 + fwdOffset) + (r * Vector3(1, 0, 0)) * m_xOffset);
  bs->Trs().SetLocalRotation(r);
  AttachToSkin();
  RecalculateBoundsPointsRO();
}

CompositeGarnitureObject::ApronContainerBase::ApronContainerBase(CompositeGarnitureObject* owner) : m_parentRO(owner) {}

CompositeGarnitureObject::ApronContainerBase::ApronContainerBase(SceneObject* go, CorniceSide side,
                                                                 CompositeGarnitureObject* owner)
    : m_parentRO(owner), m_arpron(std::make_shared<ApronBase>(go, side, owner)) {}

// A frame as large as the body is handled as a single Leg. Clamping is off, because ClampScale
// would cut it to 5 cm less than the body.
CompositeGarnitureObject::ApronContainerBase::ApronContainerBase(SceneObject* go, CompositeGarnitureObject* owner)
    : m_parentRO(owner), m_leg(std::make_shared<Leg>(go, owner, false)) {}

float CompositeGarnitureObject::ApronContainerBase::Height() const {
  if (m_leg) return m_leg->Height();
  if (m_arpron) return m_arpron->Height();
  return 0;
}

void CompositeGarnitureObject::ApronContainerBase::SetHeight(float value) {
  if (m_leg)
    m_leg->SetHeight(value);
  else if (m_arpron)
    m_arpron->SetHeight(value);
}

SceneObject* CompositeGarnitureObject::ApronContainerBase::ApronGo() const {
  if (m_arpron && m_arpron->GO()) return m_arpron->GO();
  if (m_leg) return m_leg->GO();
  return nullptr;
}

// The side boards come last, since their length follows from the front board.
void CompositeGarnitureObject::ApronContainerBase::UpdateSize() {
  if (m_arpron) m_arpron->UpdateSize();
  if (m_leg) m_leg->UpdateSize();
  UpdateLeftRightArpron();
}

// The side boards give up the depth the front board takes. With a thickness of 0.02 and an offset
// of 0.05, s is 0.07: a side 0.6 deep gets a board of 0.53, shifted by 0.035 so that only its
// front end moves. The signs differ because the two boards face opposite ways. Without a front
// board they run the full depth.
void CompositeGarnitureObject::ApronContainerBase::UpdateLeftRightArpron() {
  const float s = m_arpron ? m_arpron->Thickness() + m_arpron->FwdOffset() : 0;
  for (const auto& [board, sign] : {std::pair{m_leftArpron.get(), 1.0f}, std::pair{m_rightArpron.get(), -1.0f}}) {
    if (!board) continue;
    board->SetXOffset(sign * s / 2);
    board->SetXOverhang(s);
    board->UpdateSize();
  }
}

// Uses up `go`: it is copied for each board that has to be made and then destroyed, so the caller
// must pass a scene object and not touch it afterwards. A frame held as a Leg gives way to the
// boards. An existing front board is kept and at most turned to the front, while the side boards
// are made anew.
void CompositeGarnitureObject::ApronContainerBase::SetLeftRightArpron(SceneObject* go, CompositeGarnitureObject* parent) {
  if (!go || !parent) return;
  if (m_leg) {
    m_leg->Destroy();
    m_leg.reset();
  }
  engine::Transform* root = &parent->GetTransform();
  if (!m_arpron)
    m_arpron = std::make_shared<ApronBase>(SceneObject::Instantiate(*go, root), CorniceSide::Fwd, parent);
  else if (m_arpron->Side() != CorniceSide::Fwd)
    m_arpron->SetSide(CorniceSide::Fwd);
  if (m_leftArpron) m_leftArpron->Destroy();
  if (m_rightArpron) m_rightArpron->Destroy();
  m_leftArpron = std::make_shared<ApronBase>(SceneObject::Instantiate(*go, root), CorniceSide::Left, parent);
  m_rightArpron = std::make_shared<ApronBase>(SceneObject::Instantiate(*go, root), CorniceSide::Right, parent);
  engine::Object::DestroyImmediate(go);
  UpdateLeftRightArpron();
}

void CompositeGarnitureObject::ApronContainerBase::SetActive(bool active) {
  SceneObject* go = m_arpron ? m_arpron->GO() : m_leg ? m_leg->GO() : nullptr;
  if (!go) return;
  go->SetActive(active);
  UpdateSize();
}

// True only if the object and all its descendants are switched on themselves; a single hidden
// descendant makes it false. The state of its ancestors is not looked at, and without an object
// the answer is false.
bool CompositeGarnitureObject::ApronContainerBase::GetActiveRecursively() const {
  SceneObject* go = m_arpron ? m_arpron->GO() : m_leg ? m_leg->GO() : nullptr;
  if (!go) return false;
  if (!go->ActiveSelf()) return false;
  std::vector<engine::Transform*> all;
  UtilsHierarchy::GetAllChildsRecursively(&go->GetTransform(), all);
  return std::all_of(all.begin(), all.end(), [](engine::Transform* t) { return t->GetSceneObject().ActiveSelf(); });
}

// The side boards are fitted again because the front board's offset is part of what they are
// shortened by; the same holds for its thickness below.
void CompositeGarnitureObject::ApronContainerBase::SetFwdOffset(float value) {
  if (m_arpron) m_arpron->SetFwdOffset(value);
  UpdateLeftRightArpron();
}

void CompositeGarnitureObject::ApronContainerBase::SetThickness(float value) {
  if (m_arpron) m_arpron->SetThickness(value);
  UpdateLeftRightArpron();
}

void CompositeGarnitureObject::ApronContainerBase::Destroy() {
  if (m_arpron) m_arpron->Destroy();
  if (m_leg) m_leg->Destroy();
}

// Replaces the current apron by `goInst`, taking height, thickness, offset and side from the
// object if asked to. The result is null if there is no object; otherwise it belongs to m_arpron
// and is valid only until the apron is replaced or destroyed.
CompositeGarnitureObject::ApronContainerBase* CompositeGarnitureObject::SetApron(SceneObject* goInst,
                                                                                bool bSizesFromObject) {
  ScalePreserverConfig* config = SkinConfig();
  const bool measure = bSizesFromObject && goInst;
  std::array<Vector3, 8> worldCorners{};
  bool fullSize = false;
  CorniceSide side = CorniceSide::Fwd;
  SceneObject* go = Instance(goInst, &GetTransform());
  if (measure && go) {
    // Measured before anything else, because building the board rescales the object. The same
    // corners are used again below to recover the original size.
    worldCorners = UtilsObjectBounds::GetWorldCornersOfObject(go);
    const engine::Bounds b = BoundsInFrame(worldCorners, GetTransform().GetPosition(), GetTransform().GetRotation());
    const Vector3 box = Size();
    // A part that comes within 0.2 of the body in both width and depth counts as a whole frame:
    // under a body of 0.6 by 0.55 that is 0.4 by 0.35 or more. The config can force this for
    // smaller parts.
    fullSize = (b.size().x >= box.x - 0.2f && b.size().z >= box.z - 0.2f) || (config && config->m_bFullSizeArpron);
    if (fullSize) {
      // The frame gets an empty parent turned like the body's front. The part keeps its world pose
      // under it, so later scaling runs along the body's axes even if the part itself is rotated.
      SceneObject* frame = SceneObject::Create(go->GetName());
      engine::Transform* parent = go->GetTransform().GetParent();
      frame->GetTransform().SetParent(parent, false);
      frame->GetTransform().SetLocalPosition(go->GetTransform().GetLocalPosition());
      frame->GetTransform().SetRotation(GetWorldRotationByFacialDirection());
      go->SetActive(true);
      go->GetTransform().SetParent(&frame->GetTransform(), true);
      go = frame;
    } else {
      side = PositionToSide(go->GetTransform().GetPosition());
    }
  }
  // Has to be read before the old apron is destroyed; 0.02 stands in when there was no board.
  const float previousThickness = m_arpron && m_arpron->Apron() ? m_arpron->Apron()->Thickness() : 0.02f;
  if (m_arpron) m_arpron->Destroy();
  m_arpron.reset();
  if (!go) return nullptr;
  m_arpron = fullSize ? std::make_shared<ApronContainerBase>(go, this) : std::make_shared<ApronContainerBase>(go, side, this);
  if (measure && m_arpron->Apron()) {
    ApronBase* board = m_arpron->Apron();
    // With the offset at zero the board's position is a known reference, from which the original
    // part's distance can be measured.
    board->SetFwdOffset(0);
    engine::Transform& bt = board->GO()->GetTransform();
    const engine::Bounds c = BoundsInFrame(worldCorners, bt.GetPosition(), bt.GetRotation());
    m_arpron->SetHeight(c.size().y);
    board->SetThickness(c.size().z);
    // A part lying further back has a smaller centre z and so gets a larger offset: with
    // previousThickness 0.02, a depth of 0.016 and a centre at -0.05 the result is 0.002 + 0.05 =
    // 0.052.
    board->SetFwdOffset((previousThickness - c.size().z) / 2 - c.center.z);
    // Set after the measured offset is in place, so that the config's offset, which arrives later,
    // can't move a corner board or change its length.
    if (side == CorniceSide::CornerLeftFwd || side == CorniceSide::CorherRightFwd) board->m_bIgnoreOffset = true;
    StartTask(SetArpronOffsetCoroutine(this, board, config, m_arpron));
  }
  // Needs the final height, so it follows the measuring. With legs the apron hangs below the body;
  // without them a board is raised by its own height and ends level with the body's bottom.
  m_arpron->SetUpOffset(m_legsContainer && !m_legsContainer->Legs().empty() ? 0 : m_arpron->Height());
  if (config) m_arpron->m_bEditable = config->m_bArpronEditable;
  return m_arpron.get();
}

// The module or its apron may be gone or replaced after the wait. `owner` is weak so that the wait
// doesn't keep an old apron alive, and the raw `apb` is used only once the locked container proves
// to be the current one and still holds it.
engine::Task CompositeGarnitureObject::SetArpronOffsetCoroutine(engine::Handle<CompositeGarnitureObject> self,
                                                                ApronBase* apb, engine::Handle<ScalePreserverConfig> spc,
                                                                std::weak_ptr<ApronContainerBase> owner) {
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  const std::shared_ptr<ApronContainerBase> container = owner.lock();
  if (!self.Exists() || !container || container->Apron() != apb || !self->m_arpron || self->m_arpron != container) co_return;
  self->SetArpronOffset(apb, spc.Get());
}

// An offset of practically zero counts as not set and leaves the measured one in place.
void CompositeGarnitureObject::SetArpronOffset(ApronBase* apb, ScalePreserverConfig* spc) {
  if (!apb || !spc) return;
  const float offset = spc->GetArpronOffset();
  if (std::fabs(offset) > 0.00001f) apb->SetFwdOffset(offset);
}

// Picks the nearest of six points on the bottom face: the middles of the four edges and the two
// front corners. On a body 0.6 by 0.6, a part at x 0.28, z 0.27 is about 0.04 from the front left
// corner and 0.27 from the left edge's middle, so it becomes a corner board. On a tie the earlier
// candidate wins.
CompositeGarnitureObject::CorniceSide CompositeGarnitureObject::PositionToSide(const Vector3& worldPos) const {
  const Vector3 local = GetTransform().InverseTransformPoint(worldPos);
  Quaternion q;
  Vector3 lx, ly, lz;
  float sx = 0, sy = 0, sz = 0;
  GetLocalAxisAndSizes(q, lx, ly, lz, sx, sy, sz, false);
  // Adding up the turned axes gives the half sizes along the module's own x, y and z even when its
  // front is turned by 90 degrees; the absolute values drop the signs this brings in.
  const Vector3 half = lx * (sx / 2) + ly * (sy / 2) + lz * (sz / 2);
  const float hx = std::fabs(half.x), hy = std::fabs(half.y), hz = std::fabs(half.z);
  const std::pair<CorniceSide, Vector3> candidates[] = {
      {CorniceSide::Fwd, {0, -hy, hz}},          {CorniceSide::Back, {0, -hy, -hz}},
      {CorniceSide::Left, {hx, -hy, 0}},         {CorniceSide::Right, {-hx, -hy, 0}},
      {CorniceSide::CornerLeftFwd, {hx, -hy, hz}}, {CorniceSide::CorherRightFwd, {-hx, -hy, hz}}};
  CorniceSide best = CorniceSide::Fwd;
  float bestDistance = engine::Mathf::kInfinity;
  for (const auto& [side, point] : candidates) {
    const float distance = Vector3::Distance(point, local);
    if (distance < bestDistance) bestDistance = distance, best = side;
  }
  return best;
}

void CompositeGarnitureObject::DestroyArpron() {
  if (m_arpron) m_arpron->Destroy();
  m_arpron.reset();
}

void CompositeGarnitureObject::SetActiveApron(bool active) {
  if (m_arpron && m_arpron->ApronGo()) m_arpron->SetActive(active);
}

bool CompositeGarnitureObject::IsApronActive() const {
  SceneObject* go = m_arpron ? m_arpron->ApronGo() : nullptr;
  return go && go->ActiveSelf();
}

// The container may start out empty, since SetLeftRightArpron makes the missing front board
// itself. It also destroys the cube passed here.
void CompositeGarnitureObject::CreateAllArprons() {
  if (!m_arpron) m_arpron = std::make_shared<ApronContainerBase>(this);
  m_arpron->SetLeftRightArpron(UnitCube(), this);
}

void CompositeGarnitureObject::UpdateAppron() {
  if (SceneObject* model = m_parentGo.Get(); model && m_arpron)
    if (engine::Transform* part = UtilsHierarchy::FindChildWithTagRecursively(&model->GetTransform(), BUILDIN_ARPRON_TAG))
      SetApron(&part->GetSceneObject(), true);
  UpdateExternalObjects();
}

// Each old height is read before it is overwritten. One part getting lower is enough to set
// `lowered`: an apron going from 0.1 to 0.08 does so even if the legs grow from 0.05 to 0.08.
void CompositeGarnitureObject::SetApronAndLegsHeight(float value) {
  bool lowered = false;
  if (m_arpron) {
    const float old = m_arpron->Height();
    m_arpron->SetHeight(value);
    lowered |= value < old;
  }
  if (m_legsContainer && !m_legsContainer->Legs().empty()) {
    const float old = m_legsContainer->Height();
    m_legsContainer->SetHeight(value);
    lowered |= value < old;
  }
  StickToBounds(lowered ? Vector3(0, 0.5f, 0) : Vector3::Zero());
}

}  // namespace DuduverudIzeriv

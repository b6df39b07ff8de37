/*
 * Rebuilds one side of a wall from the plan's data and answers for its lengths, areas, neighbours
 * and records. OnCreate gathers the engine components, Initialize ties the side to its wall and
 * fixes its sign, and SetShape supplies the mesh; from then on UpdateWallPart passes the face
 * corners to the shape and the plinths before the openings are cut. The stored corners feed the
 * measures, and the sign selects the half of the wall. Plinths and panel may be made late, so
 * their last placement is kept for MakePlinthsAndPanel to replay.
 */
#include "plan/WallPartMono.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "core/geometry/MeshOptimizer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/BezierWallShape.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/IWallHatching.h"
#include "plan/WallPartData.h"
#include "plan/WallPartPrimitives.h"
#include "plan/WallShapeBase.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/materials/IFirstMaterialContainer.h"
#include "scene/records/ProjectRecords.h"
#include "scene/room/IWallObject.h"
#include "scene/room/WallController.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// destroying them needs the complete types.
WallPartMono::WallPartMono() = default;
WallPartMono::~WallPartMono() = default;

void WallPartMono::OnCreate() {
  mf_ = GetComponent<engine::MeshFilter>();
  mr_ = GetComponent<engine::MeshRenderer>();
  bc_ = GetComponent<engine::BoxCollider>();
  auto* mc = GetSceneObject().AddComponent<engine::MeshCollider>();
  // The mesh collider starts off and the box plate answers physics; SetActiveMeshCollider swaps
  // the two.
  mc->SetEnabled(false);
  mc_ = mc;
  auto* surface = GetSceneObject().AddComponent<Boolean::BooleanSurface>();
  // The bottom row's 1 mm shrink parts the box's corners; joined for the cut, the side cuts as a
  // solid and its openings get closing faces.
  surface->weldTolerance = 0.002f;
  booleanSurface_ = surface;
  auto* fc = GetSceneObject().AddComponent<WallController>();
  fc->InitSurfaceItem("Стена");
  fc_ = fc;
}

void WallPartMono::OnDestroy() {
  // The shape's mesh goes at once with it.
  if (engine::MeshFilter* mf = mf_.Get()) mf->SetSharedMesh(nullptr);
  // The filter has let go of the mesh by now, so it is not left pointing at one that dies with the
  // shape.
  currentShape_.reset();
  edgeMetrics_.reset();  // its line goes with it
  // The panel unbinds its handlers; the plinths' meshes go at once.
  primitivesGone_ = true;
  // primitivesGone_ is already set: with additionalPlane_ empty again, a late call to TopPlinth or
  // Panel would otherwise build a new set on a side being destroyed.
  additionalPlane_.reset();
  topPlinth_.reset();
  bottomPlinth_.reset();
}

/* SET-UP */

void WallPartMono::Initialize(PlanWallMono* parent, bool isPositive) {
  if (initialized_) throw std::logic_error("Already initialized");
  parentMono_ = parent;
  initialized_ = true;
  sign_ = isPositive ? 1.0f : -1.0f;
  if (WallController* fc = fc_.Get()) fc->SetWallPartMono(this);
  // Remembered because SetActiveMeshRenderer may move the object to another layer and needs this
  // one to bring it back.
  layerMask_ = GetSceneObject().GetLayer();
  // Under the wall, whose frame keeps scale 1 (the side's own is stretched to the wall's height).
  edgeMetrics_ = IWallMetricsFactory::MakeEdgeMetrics(parent ? &parent->GetTransform() : &GetTransform());
  // A material of the side's own, so painting one side never changes another.
  if (engine::MeshRenderer* mr = mr_.Get()) {
    const auto wall = Wall();
    PlanArea* area = wall ? wall->ParentArea() : nullptr;
    engine::Material* source = area ? area->wallMaterial.Get() : nullptr;  // the plan's wall material
    if (!source) source = mr->GetSharedMaterial();
    if (!source) source = engine::Material::GetDefault();
    if (source) mr->SetMaterial(engine::Material::Create(*source));
    // The plinths will share this material, the panel take a grey copy of it.
    primitivesMaterial_ = source;
    // The flag outlives the handle: if the material is gone when the plinths are made, the flag
    // still tells that there was one, and the default material steps in. Without the flag their
    // renderers are left as they are.
    primitivesMaterialSet_ = source != nullptr;
    if (area) area->KeepPrimitivesMaterial(source);
  }
}

void WallPartMono::MakePlinthsAndPanel() {
  // additionalPlane_ is assigned last of the three, so it doubles as the mark that the whole set
  // exists; HasPlinthsAndPanel reads the same mark.
  if (additionalPlane_ || !initialized_ || primitivesGone_) return;
  topPlinth_ = std::make_unique<Plinth>(this, false, true);
  bottomPlinth_ = std::make_unique<Plinth>(this, false, false);
  additionalPlane_ = std::make_unique<AdditionalPlane>(this, false);
  // The set is complete before the controller hears of it, so a call back into TopPlinth or Panel
  // returns at the guard instead of building again.
  if (WallController* fc = fc_.Get()) {
    fc->SetPlinth(topPlinth_->GO(), bottomPlinth_->GO());
    fc->SetAdditionalPanel(additionalPlane_.get());
  }
  if (primitivesMaterialSet_) {
    engine::Material* source = primitivesMaterial_.Get();
    if (!source) source = engine::Material::GetDefault();
    if (source) {
      // The plinths share the plan's wall material; the panel gets its own grey one.
      for (const Plinth* p : {topPlinth_.get(), bottomPlinth_.get()})
        if (auto* r = p->GO() ? p->GO()->GetComponent<engine::MeshRenderer>() : nullptr) r->SetSharedMaterial(source);
      if (auto* r = additionalPlane_->GO() ? additionalPlane_->GO()->GetComponent<engine::MeshRenderer>() : nullptr) {
        // A copy is tinted, since setting the colour on the source itself would turn the plinths
        // grey as well.
        engine::Material* grey = engine::Material::Create(*source);
        grey->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        r->SetMaterial(grey);
      }
    }
  }
  // Where the wall's renderers are switched off (the substrate view), theirs are too.
  if (const auto wall = Wall(); wall && !wall->RenderersActive())
    for (const PrimitiveContainer* p : {static_cast<const PrimitiveContainer*>(topPlinth_.get()),
                                        static_cast<const PrimitiveContainer*>(bottomPlinth_.get()),
                                        static_cast<const PrimitiveContainer*>(additionalPlane_.get())})
      if (auto* r = p->GO() ? p->GO()->GetComponent<engine::MeshRenderer>() : nullptr) r->SetEnabled(false);
  // Replays the placement of the last rebuild, which found no plinths to move. The arguments refer
  // to the very members UpdatePlinths stores into, so those assignments change nothing.
  if (plinthsPlaced_) UpdatePlinths(plinthsTop_, plinthsBottom_, plinthsWallHeight_, plinthsHalfLength_);
  // Only the margins are filled in; active keeps its default false, so the new panel reads a
  // hidden record.
  Serialization::AdditionalPlaneData margins;
  margins.aTop = panelMargins_[0];
  margins.aBot = panelMargins_[1];
  margins.aLeft = panelMargins_[2];
  margins.aRight = panelMargins_[3];
  additionalPlane_->Deserialize(margins);
}

WallPartMono::Plinth* WallPartMono::TopPlinth() const {
  // Making the set on demand changes the object behind a const getter. The result is still null
  // before Initialize and after OnDestroy, so callers check it.
  const_cast<WallPartMono*>(this)->MakePlinthsAndPanel();
  return topPlinth_.get();
}

WallPartMono::Plinth* WallPartMono::BottomPlinth() const {
  const_cast<WallPartMono*>(this)->MakePlinthsAndPanel();
  return bottomPlinth_.get();
}

WallPartMono::AdditionalPlane* WallPartMono::Panel() const {
  const_cast<WallPartMono*>(this)->MakePlinthsAndPanel();
  return additionalPlane_.get();
}

void WallPartMono::SetShape(std::unique_ptr<WallShapeBase> shape) {
  if (!shape) return;
  // The new mesh reaches the filter and the cut-out surface before the old shape is released, so
  // neither of them holds a destroyed mesh in between.
  engine::Mesh* mesh = shape->Initialize(this);
  if (engine::MeshFilter* mf = mf_.Get()) mf->SetSharedMesh(mesh);
  if (Boolean::BooleanSurface* s = booleanSurface_.Get()) s->SwapOriginalMesh(mesh);
  currentShape_ = std::move(shape);  // the previous shape and its mesh go now
  // Asked only after the move, because IsBezierShape looks at currentShape_. A curved face does
  // not fit the flat box plate, hence the mesh collider.
  if (IsBezierShape()) {
    SetActiveMeshCollider(true);
    SetEnableAO(false);
  }
}

/* REBUILD */

void WallPartMono::UpdateWallPart(PlanArea::Wall& wall) {
  const float h = wall.Height();
  engine::Transform& t = GetTransform();
  // The side's mesh and box use local heights from -0.5 to 0.5. With a height of 2.7 the object
  // sits at 1.35 and is stretched by 2.7, so local -0.5 lands on the floor and local 0.5 at 2.7.
  t.SetLocalPosition(Vector3(0.0f, h * 0.5f, 0.0f));
  t.SetLocalScale(Vector3(1.0f, h, 1.0f));
  UpdateBoxCollider();
  const Segment2D face = wall.SegmentToAxisLocal(IsPositive() ? wall.CachedBottom() : wall.CachedTop());
  // p2 goes in as the top point, which makes the first stored corner the one at the wall's N2 end;
  // WorldCorner1 and GetWorldCornerByNode rely on that.
  UpdateMesh(face.p2, face.p1, wall, wall.CachedAxis().Length() * 0.5f);
  SetEnableAO(IsWallInsideRoom(wall));
  // Follows UpdateMesh, since the cut starts from the uncut mesh that the shape has just rebuilt.
  BooleanUpdate();
  if (additionalPlane_) additionalPlane_->UpdateSize();
  UpdateMetrics();
}

void WallPartMono::UpdateMesh(const Vector2& top, const Vector2& bot, PlanArea::Wall& wall, float hl) {
  // Stored even without a shape, because Length, Square and the world corners are computed from
  // these two points.
  localTopIntersection_ = top;
  localBottomIntersection_ = bot;
  if (currentShape_) currentShape_->UpdateMesh(top, bot, wall, hl);
  UpdatePlinths(top, bot, wall.Height(), hl);
}

void WallPartMono::UpdatePlinths(const Vector2& top, const Vector2& bot, float wallHeight, float hl) {
  // The placement is recorded whether or not the plinths exist, so that ones made later can take
  // it over.
  plinthsPlaced_ = true;
  plinthsTop_ = top;
  plinthsBottom_ = bot;
  plinthsWallHeight_ = wallHeight;
  plinthsHalfLength_ = hl;
  if (topPlinth_) topPlinth_->UpdateSize(wallHeight);
  if (bottomPlinth_) bottomPlinth_->UpdateSize(0.0f);
  // Each ray starts at an axis end and runs through the face corner, so it follows the mitre line
  // of that corner. With hl 2 and top (0.1, 1.9) the direction is (0.1, -0.1); a plinth reaching
  // 0.05 beyond the face then ends at (0.15, 1.85).
  const engine::Ray2D topR(Vector2(0.0f, hl), Vector2(top.x, top.y - hl));
  const engine::Ray2D botR(Vector2(0.0f, -hl), Vector2(bot.x, bot.y + hl));
  if (topPlinth_) topPlinth_->UpdateMeshCorners(topR, botR);
  if (bottomPlinth_) bottomPlinth_->UpdateMeshCorners(topR, botR);
}

void WallPartMono::UpdateBoxCollider() {
  engine::BoxCollider* bc = bc_.Get();
  const auto wall = Wall();
  if (!bc || !wall) return;
  // A plate 1 mm thick in the plane of the straight face, 1 cm longer than the node length.
  const Vector3 c = bc->GetCenter();
  const Vector3 s = bc->GetSize();
  // Only x of the centre and x and z of the size are set here; the y values stay, so a height
  // limit from SetColliderCull survives a rebuild. For a wall 0.2 wide the plate's centre is at x
  // 0.1 on the positive side and -0.1 on the negative one.
  bc->SetCenter(Vector3(wall->Width() * 0.5f * sign_, c.y, c.z));
  bc->SetSize(Vector3(0.001f, s.y, wall->Length() + 0.01f));
}

void WallPartMono::BooleanUpdate() {
  Boolean::BooleanSurface* s = booleanSurface_.Get();
  if (!s) return;
  // Cutters look for the whole side: a mesh collider still holding the last cut would have a hole
  // exactly where each cutter stands, and the cutters would leave it.
  if (engine::MeshCollider* mc = mc_.Get(); mc && mc->IsEnabled()) mc->SetSharedMesh(s->originalMesh.Get());
  // The cutters must find their surfaces before the cut uses them, and the mesh collider takes the
  // cut mesh only after that, replacing the uncut one set above.
  s->UpdateOperatorsIntersections();
  s->BooleanUpdate();
  UpdateMeshCollider();
}

void WallPartMono::UpdateMeshCollider() {
  engine::MeshCollider* mc = mc_.Get();
  const Boolean::BooleanSurface* s = booleanSurface_.Get();
  // A disabled collider is skipped and may hold an outdated mesh, which is why
  // SetActiveMeshCollider calls this after enabling it.
  if (mc && s && mc->IsEnabled()) mc->SetSharedMesh(s->SharedMesh());
}

/* SWITCHES */

void WallPartMono::SetActiveMeshCollider(bool active) {
  // A request to switch a curved side back to the box is overruled here, so callers need not ask
  // for the shape first.
  if (IsBezierShape()) active = true;
  engine::MeshCollider* mc = mc_.Get();
  if (!mc || mc->IsEnabled() == active) return;
  mc->SetEnabled(active);
  // The box takes the opposite state, so that one face is not hit through both colliders.
  if (engine::BoxCollider* bc = bc_.Get()) bc->SetEnabled(!active);
  UpdateMeshCollider();
}

void WallPartMono::SetActiveMeshRenderer(bool active) {
  if (engine::MeshRenderer* mr = mr_.Get()) mr->SetEnabled(active);
  const PlanWallMono* mono = ParentMono();
  // A hidden side whose wall has objects keeps its own layer, so rays on that layer still reach
  // it.
  const bool pickable = active || (mono && mono->WallObjectsCount() > 0);
  GetSceneObject().SetLayer(pickable ? layerMask_ : engine::LayerMask::NameToLayer("Ignore Raycast"));
}

void WallPartMono::SetColliderCull(float value) {
  engine::BoxCollider* bc = bc_.Get();
  if (!bc) return;
  const float v = engine::Mathf::Clamp01(value);
  const Vector3 c = bc->GetCenter();
  const Vector3 s = bc->GetSize();
  // Keeps the lower edge at local -0.5 while the height changes. For 0.4 the size is 0.4 and the
  // centre -(0.5 - 0.2) = -0.3, so the box spans -0.5 to -0.1, the lowest 40 percent of the wall;
  // 1 gives the full height around centre 0.
  bc->SetCenter(Vector3(c.x, -(0.5f - v * 0.5f), c.z));
  bc->SetSize(Vector3(s.x, v, s.z));
}

void WallPartMono::SetEnableAO(bool enable) {
  // Only switching on has conditions; a refused request leaves the material's value as it was.
  // Switching off goes through for every side.
  if (enable) {
    const auto wall = Wall();
    if (!wall || !IsWallInsideRoom(*wall) || IsBezierShape()) return;
  }
  engine::MeshRenderer* mr = mr_.Get();
  engine::Material* m = mr ? mr->GetSharedMaterial() : nullptr;
  if (m && m->HasProperty("_UseAO")) m->SetFloat("_UseAO", enable ? 1.0f : 0.0f);
}

bool WallPartMono::IsWallInsideRoom(const PlanArea::Wall& wall) const {
  for (const auto& room : wall.ParentRooms())
    if (room && room->IsWallInside(this)) return true;
  return false;
}

void WallPartMono::SetPositionForTexture_AO(const Vector3& pos) {
  engine::MeshRenderer* mr = mr_.Get();
  engine::Material* m = mr ? mr->GetSharedMaterial() : nullptr;
  if (!m || !m->GetTexture("_MainTex2")) return;
  const engine::Transform& t = GetTransform();
  // Position and rotation are undone but not the scale, so l.y stays in world units instead of
  // fractions of the wall height. An l of z 0.2 and y -0.1 gives the offset (0.3, 0.6).
  const Vector3 l = engine::Quaternion::Inverse(t.GetRotation()) * (pos - t.GetPosition());
  m->SetTextureOffset("_MainTex2", Vector2(0.5f - l.z, 0.5f - l.y));
}

void WallPartMono::SetTexturePosTest() { SetPositionForTexture_AO(GetTransform().GetPosition() + Vector3(0.5f, 0.5f, 0.5f)); }

void WallPartMono::OnBeforeBakingToAssets() {
  engine::MeshFilter* mf = mf_.Get();
  if (mf && mf->GetSharedMesh()) MeshOptimizer::OptimizeIntersectedVertices(mf->GetSharedMesh(), 0.0001f);
}

/* PROPERTIES */

PlanWallMono* WallPartMono::ParentMono() const { return parentMono_.Get(); }

std::shared_ptr<PlanArea::Wall> WallPartMono::Wall() const {
  const PlanWallMono* mono = parentMono_.Get();
  // Null once the parent is gone or has no wall; the measures then answer zero and the setters do
  // nothing.
  return mono ? mono->ParentWall() : nullptr;
}

// The cast of a null pointer yields null, so a side without a shape counts as straight.
bool WallPartMono::IsBezierShape() const { return dynamic_cast<const BezierWallShape*>(currentShape_.get()) != nullptr; }

Vector2 WallPartMono::LocalNormal() const {
  const auto wall = Wall();
  return wall ? Vector2::Normalize(wall->Normal() * -sign_) : Vector2::Zero();
}

Vector3 WallPartMono::WorldNormal() const { return GetTransform().GetRight() * sign_; }

Vector3 WallPartMono::WorldCorner1() const {
  // Local y 0.5 is the top of the stretched side, and the second plan coordinate of the corner
  // runs along local z.
  return GetTransform().TransformPoint(Vector3(localTopIntersection_.x, 0.5f, localTopIntersection_.y));
}

Vector3 WallPartMono::WorldCorner2() const {
  return GetTransform().TransformPoint(Vector3(localBottomIntersection_.x, 0.5f, localBottomIntersection_.y));
}

float WallPartMono::Square() const {
  const auto wall = Wall();
  return wall ? Length() * wall->Height() : 0.0f;
}

/* MEASURES */

float WallPartMono::GetMaxPlinthsDepth() const {
  float depth = 0.0f;
  // Asking through the getters makes the plinths when there are none, so this measure can create
  // scene objects.
  for (const Plinth* p : {TopPlinth(), BottomPlinth()})
    if (p) depth = std::max(depth, p->Depth());
  return depth;
}

float WallPartMono::GetWallObjectsSquare() const {
  const PlanWallMono* mono = ParentMono();
  float sum = 0.0f;
  if (mono)
    for (IWallObject* wo : mono->WallObjects()) sum += wo->GetSquare();
  return sum;
}

float WallPartMono::GetSquareExcludeWallObjects() const { return std::max(0.0f, Square() - GetWallObjectsSquare()); }

float WallPartMono::GetLengthExcludeWallObjects() const {
  const PlanWallMono* mono = ParentMono();
  float widths = 0.0f;
  if (mono)
    for (IWallObject* wo : mono->WallObjects()) widths += wo->GetWidth();
  return std::max(0.0f, Length() - widths);
}

bool WallPartMono::GetWorldCornerByNode(const PlanArea::Node* node, Vector3& corner) const {
  // Cleared before the checks, so a false result comes with a zero corner and not the caller's old
  // value. Nodes are matched by identity, not by position.
  corner = Vector3::Zero();
  const auto wall = Wall();
  if (!wall || !node) return false;
  if (node == wall->N2().get()) {
    corner = WorldCorner1();
    return true;
  }
  if (node == wall->N1().get()) {
    corner = WorldCorner2();
    return true;
  }
  return false;
}

/* NEIGHBOURING SIDES */

float WallPartMono::GetWallDirection(const PlanArea::Wall& wall, const PlanArea::Node* n) {
  const auto other = wall.GetOtherNode(n);
  if (!other || !n) return 0.0f;
  // Only the sign matters to callers. For a wall from N1 (0, 0) to N2 (3, 0) the product is 9 seen
  // from N1 and -9 seen from N2; zero means there is no node to measure from.
  return Vector2::Dot(wall.LengthVector(), other->position - n->position);
}

WallPartMono* WallPartMono::GetSamePart(const PlanArea::Wall& otherWall, const PlanArea::Node* n, float wDir) const {
  const PlanWallMono* mono = otherWall.wallMono.Get();
  if (!mono) return nullptr;
  // Walls that run on in the same direction keep the side, walls that meet head to head or tail to
  // tail swap it. A positive side leaving through N2 has wDir 1: if the next wall starts there, 9
  // × 1 × 1 picks its positive part; if it ends there, -9 picks its negative part. A zero product
  // also gives the negative part.
  return GetWallDirection(otherWall, n) * wDir * sign_ > 0.0f ? mono->PositivePart() : mono->NegativePart();
}

WallPartMono* WallPartMono::GetClosestPart(const PlanArea::Node* n, bool clockwise, float wDir, float& angle) const {
  angle = 0.0f;
  const auto wall = Wall();
  const auto found = wall ? wall->GetClockwiceWalls(n) : std::nullopt;
  if (!found) return nullptr;
  const PlanArea::AngleWall& pick = clockwise ? (*found)[0] : (*found)[1];
  // The second entry's angle is turned round to be measured from the other hand, so 270 becomes
  // 90. It is reported even when the entry has no wall and the result is null.
  angle = clockwise ? pick.angle : 360.0f - pick.angle;
  return pick.wall ? GetSamePart(*pick.wall, n, wDir) : nullptr;
}

WallPartMono* WallPartMono::GetClosestPart(WallDirection dir, float& angle) const {
  angle = 0.0f;
  const auto wall = Wall();
  if (!wall) return nullptr;
  switch (dir) {
    // The turning sense flips with the side and with the end: looking out from N2 and from N1, the
    // same face lies on opposite hands. The 1 and -1 tell GetSamePart whether this wall arrives at
    // the node or leaves it.
    case WallDirection::N2: return GetClosestPart(wall->N2().get(), !IsPositive(), 1.0f, angle);
    case WallDirection::N1: return GetClosestPart(wall->N1().get(), IsPositive(), -1.0f, angle);
  }
  return nullptr;
}

WallPartMono* WallPartMono::GetClosestPart(WallDirection dir) const {
  float angle = 0.0f;
  return GetClosestPart(dir, angle);
}

WallPartMono* WallPartMono::GetOtherSidePart() const {
  const PlanWallMono* mono = ParentMono();
  if (!mono) return nullptr;
  WallPartMono* positive = mono->PositivePart();
  WallPartMono* negative = mono->NegativePart();
  if (this == positive) return negative;
  if (this == negative) return positive;
  // Reached when the parent holds this side in neither place, for instance before both parts are
  // assigned.
  return nullptr;
}

std::vector<WallPartMono*> WallPartMono::GetAllRelativeParts() const {
  // Depth first, each side entered once: next along N1, then along N2, then (at a free wall end)
  // across to its other side. An explicit stack, so a loop of any length cannot exhaust the
  // thread's stack; the visited set keeps the walk linear in the sides reached.
  std::vector<WallPartMono*> parts;
  std::unordered_set<const WallPartMono*> visited;
  std::vector<WallPartMono*> pending{const_cast<WallPartMono*>(this)};
  while (!pending.empty()) {
    WallPartMono* part = pending.back();
    pending.pop_back();
    // A side can be pushed by several neighbours before it is entered, so the test belongs here at
    // the pop; testing only at the push would let duplicates through.
    if (!visited.insert(part).second) continue;
    parts.push_back(part);
    // A lone wall finds no neighbour at either end, so the walk gives this side and then its other
    // side. Where both neighbours are found, it goes on around the corners without crossing the
    // wall.
    WallPartMono* n1 = part->GetClosestPart(WallDirection::N1);
    WallPartMono* n2 = part->GetClosestPart(WallDirection::N2);
    // Pushed in reverse, so they are entered in the order above.
    if (!n1 || !n2)
      if (WallPartMono* other = part->GetOtherSidePart()) pending.push_back(other);
    if (n2) pending.push_back(n2);
    if (n1) pending.push_back(n1);
  }
  return parts;
}

/* PICKING */

bool WallPartMono::FixWallRaycastHit(engine::RaycastHit& hit) const {
  const engine::Collider* c = hit.GetCollider();
  // Only the box plate is corrected; hits on the mesh collider pass unchanged.
  if (!c || c != bc_.Get()) return false;
  // A normal along the side's own normal means the ray struck the front, and the hit stands.
  // Otherwise, on a wall 0.2 wide, a hit at the back of the plate at x 0.1 moves to the opposite
  // plate near x -0.1.
  if (Vector3::Dot(hit.normal, WorldNormal()) > 0.0f) return false;
  const WallPartMono* other = GetOtherSidePart();
  const engine::BoxCollider* otherBox = other ? other->BC() : nullptr;
  if (!otherBox) return false;
  hit.normal = other->WorldNormal();
  hit.point = otherBox->ClosestPoint(hit.point);
  return true;
}

/* RECORDS */

MaterialContainer* WallPartMono::FirstMaterial() const {
  // Own object only: plinths and panels below the side carry surface components of their own.
  for (engine::Component* c : GetSceneObject().GetComponents<engine::Component>())
    if (auto* holder = dynamic_cast<IFirstMaterialContainer*>(c))
      if (MaterialContainer* mc = holder->GetFirstMaterial()) return mc;
  return nullptr;
}

Serialization::WallPartData WallPartMono::Serialize() const {
  Serialization::WallPartData data;
  // Without a material the record keeps its default container, which Deserialize recognises and
  // does not read back.
  if (const MaterialContainer* mc = FirstMaterial()) data.mc = *mc;
  // The hidden state is written from the kept margins, so saving a plan does not make plinths and
  // panels.
  if (!HasPlinthsAndPanel()) {
    // What new hidden ones write: hidden, no material (a hidden surface lists none), the margins.
    data.topPlinthData = Serialization::PrimitiveContainerData();
    data.bottomPlinthData = Serialization::PrimitiveContainerData();
    data.additionalPlaneData = Serialization::AdditionalPlaneData();
    data.additionalPlaneData.aTop = panelMargins_[0];
    data.additionalPlaneData.aBot = panelMargins_[1];
    data.additionalPlaneData.aLeft = panelMargins_[2];
    data.additionalPlaneData.aRight = panelMargins_[3];
    return data;
  }
  if (topPlinth_) data.topPlinthData = topPlinth_->Serialize();
  if (bottomPlinth_) data.bottomPlinthData = bottomPlinth_->Serialize();
  if (additionalPlane_) data.additionalPlaneData = additionalPlane_->Serialize();
  return data;
}

void WallPartMono::Deserialize(const Serialization::WallPartData* data) {
  if (!data) return;
  // A container left at its defaults was not written by a surface.
  if (!Serialization::IsDefaultRecord(data->mc))
    if (MaterialContainer* mc = FirstMaterial()) mc->Deserialize(&data->mc);
  bool madeNow = false;
  if (!HasPlinthsAndPanel()) {
    if (!data->topPlinthData.active && !data->bottomPlinthData.active && !data->additionalPlaneData.active) {
      // Hidden ones would take nothing from their records but the panel's margins (a hidden
      // surface lists no material to read into): the side keeps those, clamped as the panel does.
      const Serialization::AdditionalPlaneData& apd = data->additionalPlaneData;
      // The order counts: the bottom margin is clamped against the already clamped top, and the
      // right one against the already clamped left.
      panelMargins_[0] = AdditionalPlane::Clamp(apd.aTop, 0.0f);
      panelMargins_[1] = AdditionalPlane::Clamp(apd.aBot, panelMargins_[0]);
      panelMargins_[2] = AdditionalPlane::Clamp(apd.aLeft, 0.0f);
      panelMargins_[3] = AdditionalPlane::Clamp(apd.aRight, panelMargins_[2]);
      return;
    }
    MakePlinthsAndPanel();
    // Stays false when the making was refused, as before Initialize; the three pointers are then
    // null and their records are passed over.
    madeNow = HasPlinthsAndPanel();
  }
  if (topPlinth_) topPlinth_->Deserialize(&data->topPlinthData);
  if (bottomPlinth_) bottomPlinth_->Deserialize(&data->bottomPlinthData);
  if (additionalPlane_) additionalPlane_->Deserialize(data->additionalPlaneData);
  // The wall's windows and doors cut what was made now.
  if (madeNow)
    if (const PlanWallMono* mono = ParentMono(); mono && mono->WallObjectsCount() > 0) UpdateWindows();
}

/* SURFACE SIDE */

bool WallPartMono::IsWallDragStatic() const {
  const auto wall = Wall();
  return wall && wall->DragStatic;
}

void WallPartMono::SetWallDragStatic(bool locked) {
  if (const auto wall = Wall()) wall->DragStatic = locked;
}

void WallPartMono::SetWallShape(int index) {
  // Checked before the cast, so a number outside the two known shapes leaves the wall as it is.
  if (index != static_cast<int>(PlanWallMono::WallShape::Rectangle) && index != static_cast<int>(PlanWallMono::WallShape::Bezier))
    return;
  if (PlanWallMono* mono = ParentMono()) mono->SetShape(static_cast<PlanWallMono::WallShape>(index));
}

void WallPartMono::SelectWallHatching(int index) {
  const auto wall = Wall();
  IWallHatching* hatching = Provider<IWallHatching>::Get();
  if (wall && hatching) hatching->SelectHatching(*wall, index);
}

void WallPartMono::UpdateWindows() {
  // The cut is requested from each window or door, not from this side's surface, so the objects
  // take in the pieces they should cut.
  if (const PlanWallMono* mono = ParentMono())
    for (IWallObject* wo : mono->WallObjects()) wo->BooleanUpdate();
}

std::vector<engine::SceneObject*> WallPartMono::RelativeSideObjects() const {
  std::vector<engine::SceneObject*> out;
  // The walk enters this side first, so its own object leads the list.
  for (WallPartMono* part : GetAllRelativeParts()) out.push_back(&part->GetSceneObject());
  return out;
}

float WallPartMono::SideHeight() const {
  const auto wall = Wall();
  return wall ? wall->Height() : 0.0f;
}

}  // namespace DuduverudIzeriv

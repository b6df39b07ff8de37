/*
 * Builds a wardrobe body with sliding doors and lays it out again when its size, walls or socle
 * change. The parts take their places from bounds and wallsWidth. UpdateAllObjects is the full
 * pass: walls, the door zone between them, planks and pipes, what attaches to those, then side
 * boxes, legs and prices. Parts are hidden during the pass because the layout casts against
 * colliders. Init comes first and takes effect once; until it ends, SetSize lays nothing out. The
 * body and each side box also keep a set of the objects that lie in them.
 */
#include "constructors/cupboard/CupboardArea.h"

#include <algorithm>
#include <exception>

#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsTextures.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/parts/BoundedScale.h"

namespace DuduverudIzeriv::Cupboard {

using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kStartBoxSize = 0.5f;
constexpr float kTopRailHeight = 0.05f;
// Negative on purpose: the bottom rail's box is measured downwards from its top.
constexpr float kBottomRailHeight = -0.025f;

// Matches by the handle's raw pointer, while LiveIn asks Get and drops handles that answer null.
// An object can therefore still count as held though LiveIn no longer lists it.
bool HoldsIn(const std::vector<engine::Handle<CupboardInnerObject>>& set, const CupboardInnerObject* obj) {
  return std::any_of(set.begin(), set.end(), [obj](const auto& h) { return h.Raw() == obj; });
}

std::vector<CupboardInnerObject*> LiveIn(const std::vector<engine::Handle<CupboardInnerObject>>& set) {
  std::vector<CupboardInnerObject*> live;
  for (const auto& h : set)
    if (CupboardInnerObject* o = h.Get()) live.push_back(o);
  return live;
}

// The answer tells whether the set changed: null and an object already held give false. As
// duplicates never get in, RemoveFrom needs to erase only one entry.
bool AddTo(std::vector<engine::Handle<CupboardInnerObject>>& set, CupboardInnerObject* obj) {
  if (!obj || HoldsIn(set, obj)) return false;
  set.emplace_back(obj);
  return true;
}

bool RemoveFrom(std::vector<engine::Handle<CupboardInnerObject>>& set, CupboardInnerObject* obj) {
  const auto it = std::find_if(set.begin(), set.end(), [obj](const auto& h) { return h.Raw() == obj; });
  if (it == set.end()) return false;
  set.erase(it);
  return true;
}

// Callers test the id here before casting it to an unsigned index, so a negative id never reaches
// the cast. They also compare it with walls_.size(), because the walls exist only once Init has
// made them.
bool ValidWall(int wallId) { return wallId >= 0 && wallId < CupboardArea::kWallsCount; }

}  // namespace

CupboardArea::~CupboardArea() = default;

/* CONSTRUCTION */

void CupboardArea::Init(float height, float length, float width, engine::Transform* trsParent, bool createRProbe,
                        float wallsWidthValue, float doorsOffsetValue, float doorsWidth, int wallsLayerValue,
                        engine::Material* wallsMat, engine::Material* doorPanelMaterial, engine::Material* doorMaterial,
                        engine::Material* doorBordersMaterial, const SceneObject* railsPrefab, bool isTemp,
                        const SceneObject* attachmentPlank) {
  // A second call changes nothing. The flag is set at the very end, so SetSize and
  // OnMaterialChanged, if reached while the parts are being made, neither lay out nor price a
  // half-built body.
  if (initialized_) return;
  // The keys are the wall ids, which are also the indexes into walls_: 0 right, 1 left, 2 top, 3
  // bottom, 4 back. UpdateWalls and the wall getters rely on this order.
  wallsNames = {{0, "Правая стенка"}, {1, "Левая стенка"}, {2, "Верхняя стенка"}, {3, "Нижняя стенка"},
                {4, "Задняя стенка"}};
  BoxArea::Init(height, length, width, trsParent, createRProbe, isTemp);
  doorsOffset = doorsOffsetValue;
  wallsWidth = wallsWidthValue;
  // A negative layer, such as a failed name lookup gives, becomes layer 0.
  wallsLayer = std::max(wallsLayerValue, 0);
  // The body works on a material of its own made from the given one, or on a default one when none
  // is given.
  wallsMaterial_ = std::make_unique<MaterialContainer>(
      wallsMat ? engine::Material::Create(*wallsMat) : UtilsTextures::CreateDefaultMaterialInstance());
  engine::Transform* root = Trs();

  CreateAdditionalBoxes(attachmentPlank);
  CreateWalls();

  SceneObject* doorsRoot = SceneObject::Create("DoorsRoot");
  doorsRoot->GetTransform().SetParent(root, false);
  auto* doors = doorsRoot->AddComponent<Doors::CupboardDoorsConstuctor>();
  doors->Init(2, doorPanelMaterial, doorMaterial, doorBordersMaterial);
  // Only the depth is changed; the zone's height and width are passed back as they are until
  // UpdateDoors sets them from the walls.
  doors->SetSize(doors->ZoneHeight(), 2 * doorsWidth, doors->ZoneWidth());
  m_doorsConstructor = doors;
  doorsSizeSub_ = doors->onSizeChanged.Subscribe({this, &CupboardArea::OnDoorsSizeChanged});

  // Comes after the doors, since the rails take the material of the door borders. One template
  // serves both the top and the bottom rail.
  CreateRails(railsPrefab, railsPrefab);
  UpdateDoors();

  SceneObject* legsRoot = SceneObject::Create("LegsRoot");
  legsRoot->GetTransform().SetParent(root, false);
  auto* legs = legsRoot->AddComponent<Legs::CupboardLegsConstructor>();
  // Stored before Init, so BottomSocle already answers while the legs are being initialised with
  // this body as their host.
  m_legsConstructor = legs;
  legs->Init(this);
  legs->FitToBoundBottom(Bounds());
  // Subscribed after Init and the first fit, so the handler hears only of later changes of the
  // socle.
  socleActiveSub_ = legs->onChangeActivity.Subscribe({this, &CupboardArea::OnChangeSocleActive});
  if (auto* apron = legs->Arpron()) apron->SetActive(false);

  // Set once the walls, side boxes and legs all exist, because it is spread over all of them. The
  // subscription follows, so this first assignment does not come back as a change.
  SetWallsMaterial(wallsMaterial_->material.Get());
  wallsMaterialSub_ = wallsMaterial_->onChanged.Subscribe({this, &CupboardArea::OnMaterialChanged});
  // The back walls have material containers of their own, apart from the shared wall material.
  // Each one is watched, the body's and the side boxes', because a change there alters the price
  // too.
  std::vector<BackWall*> backs{Back_Wall()};
  for (const auto& box : additionalBoxes_)
    if (box) backs.push_back(box->Back_Wall());
  for (BackWall* back : backs)
    if (back && back->matContainer)
      backMaterialSubs_.push_back(back->matContainer->onChanged.Subscribe({this, &CupboardArea::OnMaterialChanged}));
  // Laid out once more as a whole: the walls were first laid out while the side boxes'
  // partitions stood beside them, and snapped onto them.
  UpdateAllObjects();
  initialized_ = true;
}

/* PROPERTIES */

Doors::CupboardDoorsConstuctor* CupboardArea::DoorsConstructor() const { return m_doorsConstructor.Get(); }

Legs::CupboardLegsConstructor* CupboardArea::BottomSocle() const { return m_legsConstructor.Get(); }

float CupboardArea::InnerDoorsOffset() const {
  const Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  // The depth kept free for the doors, from the front face inwards: two door thicknesses for the
  // two tracks, the offset before them and a gap of 0.01. With doors 0.02 thick and an offset of
  // 0.05 it is 0.04 + 0.05 + 0.01 = 0.10. UpdateRails uses it as the rail depth.
  return 2 * (doors ? doors->DoorThickness() : 0.0f) + doorsOffset + 0.01f;
}

bool CupboardArea::DoorsActive() const {
  const Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  return doors && doors->IsActive();
}

// The pointers are borrowed; the area keeps the walls.
std::vector<CupboardArea::CupboardWall*> CupboardArea::AllWalls() const {
  std::vector<CupboardWall*> all;
  for (const auto& w : walls_) all.push_back(w.get());
  return all;
}

std::vector<CupboardArea::PlankWall*> CupboardArea::SideWalls() const {
  std::vector<PlankWall*> planks;
  // Chosen by type and not by position, so a top or bottom wall made as a PlankWall is listed as
  // well.
  for (const auto& w : walls_)
    if (auto* p = dynamic_cast<PlankWall*>(w.get())) planks.push_back(p);
  return planks;
}

CupboardArea::PlankWall* CupboardArea::RightWall() const {
  // Null before the walls are made or when the wall at this index is of another type; the other
  // wall getters follow the same rule, so callers check the result.
  return walls_.size() > 0 ? dynamic_cast<PlankWall*>(walls_[0].get()) : nullptr;
}
CupboardArea::PlankWall* CupboardArea::LeftWall() const {
  return walls_.size() > 1 ? dynamic_cast<PlankWall*>(walls_[1].get()) : nullptr;
}
CupboardArea::PlankWall* CupboardArea::TopWall() const {
  return walls_.size() > 2 ? dynamic_cast<PlankWall*>(walls_[2].get()) : nullptr;
}
CupboardArea::PlankWall* CupboardArea::BottomWall() const {
  return walls_.size() > 3 ? dynamic_cast<PlankWall*>(walls_[3].get()) : nullptr;
}
CupboardArea::BackWall* CupboardArea::Back_Wall() const {
  return walls_.size() > 4 ? dynamic_cast<BackWall*>(walls_[4].get()) : nullptr;
}

std::vector<CupboardInnerObject*> CupboardArea::CupboardInnerObjects() {
  std::vector<CupboardInnerObject*> inner;
  // Box objects of other kinds are passed over, and the typed lists below filter this one further.
  for (BoxObject* bo : BoxObjects())
    if (auto* o = dynamic_cast<CupboardInnerObject*>(bo)) inner.push_back(o);
  return inner;
}

std::vector<PlankObject*> CupboardArea::PlankObjects() {
  std::vector<PlankObject*> r;
  for (CupboardInnerObject* o : CupboardInnerObjects())
    if (auto* p = dynamic_cast<PlankObject*>(o)) r.push_back(p);
  return r;
}

std::vector<PipeObject*> CupboardArea::PipeObjects() {
  std::vector<PipeObject*> r;
  for (CupboardInnerObject* o : CupboardInnerObjects())
    if (auto* p = dynamic_cast<PipeObject*>(o)) r.push_back(p);
  return r;
}

std::vector<AttachedToPlankObject*> CupboardArea::AttachedObjects() {
  std::vector<AttachedToPlankObject*> r;
  for (CupboardInnerObject* o : CupboardInnerObjects())
    if (auto* p = dynamic_cast<AttachedToPlankObject*>(o)) r.push_back(p);
  return r;
}

std::vector<CupboardInnerObject*> CupboardArea::PlanksAndPipes() {
  std::vector<CupboardInnerObject*> r;
  // The kinds that others attach to; UpdateInnerObjects places the same two kinds first.
  for (CupboardInnerObject* o : CupboardInnerObjects())
    if (dynamic_cast<PlankObject*>(o) || dynamic_cast<PipeObject*>(o)) r.push_back(o);
  return r;
}

void CupboardArea::SetWallsWidth(float value) {
  wallsWidth = value;
  UpdateAllObjects();
}

/* SIZE AND LAYOUT */

void CupboardArea::SetSize(float height, float length, float width) {
  BoxArea::SetSize(height, length, width);
  // The plane must follow the bounds, or MiddlePlaneRaycast would hit the middle of the old body.
  // It is set even before Init has finished, when the layout below is still skipped.
  middlePlane = engine::Plane(Vector3::Forward(), bounds.center);
  if (!initialized_) return;
  UpdateAllObjects();
  // Raised after the layout, so listeners meet the parts at their new places.
  RaiseBoundChange();
}

void CupboardArea::RaiseBoundChange() { boundChangeEvent.InvokeGuarded("CupboardArea.boundChangeEvent"); }

void CupboardArea::SetActiveDoors(bool active) {
  Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  // Leaves early when the state is already the wanted one, so the scene object is not switched
  // needlessly.
  if (!doors || doors->IsActive() == active) return;
  doors->GetSceneObject().SetActive(active);
}

void CupboardArea::SetActiveWall(int wallId, bool active) {
  if (!ValidWall(wallId) || static_cast<std::size_t>(wallId) >= walls_.size()) {
    engine::Log::Error("CupboardArea: no wall with id " + std::to_string(wallId));
    return;
  }
  // The wall's answer decides whether the costly full pass runs.
  if (walls_[static_cast<std::size_t>(wallId)]->SetActive(active)) UpdateAllObjects();
}

void CupboardArea::SetActiveWalls(bool active, const std::vector<int>& wallIds) {
  // All walls are switched on first, whatever they were before, and then the listed ones take the
  // given state. So false with {4} leaves just the back wall off, and true switches all of them on
  // whatever the list holds.
  for (const auto& w : walls_) w->SetActive(true);
  for (int id : wallIds) {
    if (!ValidWall(id) || static_cast<std::size_t>(id) >= walls_.size()) {
      engine::Log::Error("CupboardArea: no wall with id " + std::to_string(id));
      // A bad id is logged and skipped; the remaining ids still apply.
      continue;
    }
    walls_[static_cast<std::size_t>(id)]->SetActive(active);
  }
  // One pass at the end instead of one per wall.
  UpdateAllObjects();
}

bool CupboardArea::IsWallActive(int wallId) const {
  if (!ValidWall(wallId) || static_cast<std::size_t>(wallId) >= walls_.size()) {
    engine::Log::Error("CupboardArea: no wall with id " + std::to_string(wallId));
    // An id without a wall counts as inactive, so UpdateDoors takes nothing off the zone for it.
    return false;
  }
  return walls_[static_cast<std::size_t>(wallId)]->isActive;
}

void CupboardArea::UpdateAllObjects() {
  // The contents of the side boxes are put out of the way before the body is laid out, so its
  // casts do not meet them.
  for (const auto& box : additionalBoxes_)
    if (box) SetActiveInBoundObjects(*box, false);
  UpdateInner3DObjects();
  for (const auto& box : additionalBoxes_)
    if (box) box->UpdatePosition();
  // The legs come after the walls and are fitted to the bounds afresh, because a new size moves
  // the bottom they stand under.
  if (Legs::CupboardLegsConstructor* legs = BottomSocle()) {
    legs->FitToBoundBottom(Bounds());
    legs->UpdatePosition();
  }
  CalculateOuterObjectsPrice();
}

void CupboardArea::UpdateInner3DObjects() {
  SetActiveBoxObjects(false);
  Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  // ActiveSelf is read and remembered so that doors the user has hidden are not shown again at the
  // end.
  const bool doorsShown = doors && doors->GetSceneObject().ActiveSelf();
  // The doors are hidden meanwhile so that the layout's casts do not hit them.
  if (doorsShown) doors->GetSceneObject().SetActive(false);
  // The order matters: UpdateDoors needs to know which walls are active, and the inner objects are
  // placed between walls that already stand.
  UpdateWalls(wallsWidth);
  UpdateDoors();
  UpdateInnerObjects();
  if (doorsShown) doors->GetSceneObject().SetActive(true);
}

void CupboardArea::UpdateWalls(float w) {
  // All walls are hidden before the first is placed, so none is met at its old place while another
  // is being laid out.
  for (const auto& wall : walls_)
    if (SceneObject* go = wall->GetSceneObject()) go->SetActive(false);
  // The code below indexes up to 4 and needs the complete set.
  if (walls_.size() < kWallsCount) return;
  const Vector3 c = bounds.center, mn = bounds.min(), mx = bounds.max();
  const float depth = bounds.size().z;
  // Each plank's centre lies half a thickness inside its face, which keeps the outer side flush
  // with the bounds. With a maximum x of 1.0 and w of 0.02 the right wall is centred at 0.99 and
  // reaches from 0.98 to 1.0.
  walls_[0]->UpdatePosition(Vector3(mx.x - w / 2, c.y, c.z), depth, w);
  walls_[1]->UpdatePosition(Vector3(mn.x + w / 2, c.y, c.z), depth, w);
  walls_[2]->UpdatePosition(Vector3(c.x, mx.y - w / 2, c.z), depth, w);
  walls_[3]->UpdatePosition(Vector3(c.x, mn.y + w / 2, c.z), depth, w);
  // The back wall gets the whole bounds and works out its own place.
  walls_[4]->UpdatePosition(bounds, w);
}

void CupboardArea::UpdateDoors() {
  Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  if (!doors) return;
  const float w = wallsWidth;
  Vector3 mn = bounds.min(), mx = bounds.max();
  // The opening shrinks only at walls that are shown; where one is off, the zone reaches the face
  // of the body.
  if (IsWallActive(2)) mx.y -= w;
  if (IsWallActive(3)) mn.y += w;
  if (IsWallActive(1)) mn.x += w;
  if (IsWallActive(0)) mx.x -= w;
  engine::Bounds zone;
  zone.SetMinMax(mn, mx);
  const float thickness = doors->DoorThickness();
  // The maximum corner, not the size (so the zone overlaps the walls by a thickness).
  doors->SetSize(mx.y, 2 * thickness, mx.x);
  engine::Transform& t = doors->GetTransform();
  // In depth the doors stand at the offset plus one thickness behind the front face. With an
  // offset of 0.05 and a thickness of 0.02 that is 0.07, the middle of the strip from 0.05 to 0.09
  // that the two tracks fill.
  t.SetLocalPosition(Vector3(zone.center.x, zone.center.y, mn.z + doorsOffset + thickness));
  t.SetLocalRotation(engine::Quaternion::Identity());
}

void CupboardArea::OnDoorsSizeChanged(Vector3 size) {
  (void)size;
  // The rails depend on the door thickness through InnerDoorsOffset, so they follow a door resize;
  // the new size itself is not needed here.
  UpdateRails();
}

void CupboardArea::CreateRails(const SceneObject* top, const SceneObject* bottom) {
  const SceneObject* templates[2] = {top, bottom};
  engine::Handle<BoundedScale>* slots[2] = {&topRails, &botRails};
  Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  // Without doors or a border material this is null, and the rails are given no material.
  engine::Material* railMaterial = doors && doors->DoorBorderMaterial() ? doors->DoorBorderMaterial()->material.Get()
                                                                         : nullptr;
  for (int i = 0; i < 2; ++i) {
    // A missing template leaves its slot empty, and UpdateRails passes over an empty slot.
    if (!templates[i]) continue;
    SceneObject* copy = SceneObject::Instantiate(*templates[i]);
    // The copy is switched on explicitly because the template may be inactive.
    copy->SetActive(true);
    auto* bs = copy->AddComponent<BoundedScale>();
    copy->GetTransform().SetParent(Trs(), false);
    if (auto* r = copy->GetComponentInChildren<engine::Renderer>()) r->SetSharedMaterial(railMaterial);
    *slots[i] = bs;
  }
  UpdateRails();
}

void CupboardArea::UpdateRails() {
  // Before CreateRails has run there is nothing to place, so an early size change of the doors
  // ends here.
  if (!topRails.Exists() && !botRails.Exists()) return;
  PlankWall* top = TopWall();
  PlankWall* bottom = BottomWall();
  PlankWall* left = LeftWall();
  PlankWall* right = RightWall();
  // The rails lie inside the shown walls, so the plank's own height is taken off at each end.
  // Active state and plank are both checked, as either may be missing.
  float topY = bounds.max().y, botY = bounds.min().y;
  if (top && top->isActive && top->Plank()) topY -= top->Plank()->Height();
  if (bottom && bottom->isActive && bottom->Plank()) botY += bottom->Plank()->Height();
  float x = bounds.center.x, length = bounds.size().x;
  if (left && left->isActive && left->Plank()) {
    // Taking a wall off one end shifts the centre by half its thickness and shortens the rail by
    // the whole. For a body 2.0 wide centred at 0, a left wall of 0.02 alone gives centre 0.01 and
    // length 1.98; with an equal right wall they become 0 and 1.96.
    x += left->Plank()->Height() / 2;
    length -= left->Plank()->Height();
  }
  if (right && right->isActive && right->Plank()) {
    x -= right->Plank()->Height() / 2;
    length -= right->Plank()->Height();
  }
  const float d = InnerDoorsOffset();
  const float z = bounds.min().z + d / 2;
  if (BoundedScale* rail = topRails.Get()) {
    // The top rail hangs from topY: with topY at 2.0 its centre is 1.975 and it reaches down to
    // 1.95.
    rail->SetLocalPosition(Vector3(x, topY - kTopRailHeight / 2, z));
    rail->SetScale(Vector3(length, kTopRailHeight, d));
  }
  if (BoundedScale* rail = botRails.Get()) {
    // The negative height turns the subtraction into a rise: with botY at 0.1 the centre is
    // 0.1125, so the rail stands on the bottom from 0.1 to 0.125.
    rail->SetLocalPosition(Vector3(x, botY - kBottomRailHeight / 2, z));
    rail->SetScale(Vector3(length, kBottomRailHeight, d));
  }
}

void CupboardArea::UpdateInnerObjects() {
  // Hidden as well when called apart from the full pass, so an object is not placed against others
  // still at their old places.
  SetActiveBoxObjects(false);
  const std::vector<CupboardInnerObject*> inner = CupboardInnerObjects();
  // Planks and pipes go first because attached objects look for the nearest surface; placed
  // earlier, they would miss the planks they hang from or stand on.
  for (CupboardInnerObject* o : inner)
    if (dynamic_cast<PlankObject*>(o) || dynamic_cast<PipeObject*>(o)) PlaceInnerObject(*o);
  for (CupboardInnerObject* o : inner)
    if (dynamic_cast<AttachedToPlankObject*>(o)) PlaceInnerObject(*o);
  CalculateInnerObjectsPrice();
  // Sent when the objects are placed and their price is counted, so listeners can read both.
  innerUpdateEvent.Invoke();
}

void CupboardArea::PlaceInnerObject(CupboardInnerObject& o) {
  const Vector3 lp = o.LocalPosition();
  const float doorOffset = o.DoorOffset();
  // Height and x, y are kept. The centre moves back by half the object's door offset, which leaves
  // the strip at the front free: an offset of 0.1 moves it by 0.05.
  o.Place(Vector3(lp.x, lp.y, bounds.center.z + doorOffset / 2), bounds.max().z - doorOffset, o.Height());
}

void CupboardArea::SetActiveBoxObjects(bool active) {
  for (BoxObject* bo : BoxObjects()) bo->GetSceneObject().SetActive(active);
}

void CupboardArea::SetActivePlanksAndPipes(bool active) {
  for (CupboardInnerObject* o : PlanksAndPipes()) o->GetSceneObject().SetActive(active);
}

void CupboardArea::OnChangeSocleActive(bool socleActive) {
  // The bottom wall is shown and hidden together with the socle.
  SetActiveWall(static_cast<int>(WallID::Bottom), socleActive);
  // Raised even when the wall was already in that state, because GetAllBounds depends on the socle
  // as well.
  RaiseBoundChange();
}

void CupboardArea::UpdateSocleWalls(const Legs::CupboardLegsConstructor& socle) {
  engine::Bounds b = bounds;
  // Works on a copy of the bounds. While the cross planks are hidden it stays as the body is, so
  // the same code shortens the side walls again.
  if (const auto* planks = socle.Cross_Planks(); planks && planks->IsActive()) socle.ExpandBoundsFromBottom(b);
  for (PlankWall* wall : {RightWall(), LeftWall()}) {
    PlankObject* plank = wall ? wall->Plank() : nullptr;
    if (!plank) continue;
    engine::Transform& t = plank->GetTransform();
    Vector3 lp = t.GetLocalPosition();
    // The side walls reach down past the cross planks. For a body from y 0 to 2 and a socle adding
    // 0.1 below, the centre becomes 0.95 and the length 2.1.
    lp.y = b.center.y;
    t.SetLocalPosition(lp);
    const Vector3 s = plank->Size();
    // A plank's length is its x scale, and the side walls stand upright, so the vertical size goes
    // into x while thickness and depth stay.
    plank->SetScale(Vector3(b.size().y, s.y, s.z));
  }
}

void CupboardArea::OnMaterialChanged(MaterialContainer*, bool) {
  // Changes during Init are not priced, since parts that count towards the total may not exist
  // yet.
  if (initialized_) CalculateTotalPrice();
}

// Neutral factor of 1 until the wall material has been made.
float CupboardArea::SoclePriceFactor() const { return wallsMaterial_ ? wallsMaterial_->Price() : 1.0f; }

/* MATERIALS */

void CupboardArea::SetWallsMaterial(engine::Material* mat) {
  // Null is ignored, so a failed lookup does not strip the body of its material.
  if (!mat) return;
  for (const auto& w : walls_) w->SetMaterial(mat);
  for (const auto& box : additionalBoxes_)
    if (box) box->SetWallMaterial(mat);
  // Inner planks and the socle's cross planks follow the walls, so the body keeps one finish.
  SetInnerObjectsMaterial(mat);
  if (Legs::CupboardLegsConstructor* legs = BottomSocle())
    if (auto* planks = legs->Cross_Planks()) planks->SetPlanksMaterial(mat);
}

void CupboardArea::SetWallsColor(const engine::Color& color) {
  // The walls are coloured one by one and the shared container after them, so that it holds the
  // same colour; SetWallsTexture works the same way.
  for (const auto& w : walls_) w->SetColor(color);
  if (wallsMaterial_) wallsMaterial_->SetColor(color, false);
}

void CupboardArea::SetWallsTexture(engine::Texture* texture) {
  for (const auto& w : walls_) w->SetTexture(texture);
  if (wallsMaterial_) wallsMaterial_->SetTexure(texture, false);
}

void CupboardArea::SetInnerObjectsMaterial(engine::Material* mat) {
  if (!mat) return;
  // Only planks take the wall material; pipes and attached objects keep their own.
  for (PlankObject* p : PlankObjects()) p->SetSkinMaterial(mat);
}

/* BOUNDS AND QUERIES */

engine::Bounds CupboardArea::GetAllBounds() const {
  // A copy is widened, so the body's own bounds stay untouched. Hidden legs and inactive side
  // boxes add nothing.
  engine::Bounds b = bounds;
  if (const Legs::CupboardLegsConstructor* legs = BottomSocle(); legs && legs->IsActive()) legs->ExpandBoundsFromBottom(b);
  for (const auto& box : additionalBoxes_)
    if (box && box->isActive) b.Encapsulate(box->bounds);
  return b;
}

bool CupboardArea::IsOutOfBound(const BoxObject& bo) const {
  const engine::Bounds all = GetAllBounds(), own = bo.RoomLocalBounds();
  // Only the height is checked. With the body from 0 to 2 and legs adding 0.1 below, the range is
  // -0.1 to 2, so an object reaching 2.05 is out while one that sticks out sideways is not.
  return own.max().y > all.max().y || own.min().y < all.min().y;
}

ICupboardBoundContainer* CupboardArea::SearchParentContainer(const Vector3& localPosition) {
  // The body is asked first, so a point on a face it shares with a side box belongs to the body.
  // Null means the point lies in neither the body nor an active side box.
  if (bounds.Contains(localPosition)) return this;
  for (const auto& box : additionalBoxes_)
    if (box && box->isActive && box->bounds.Contains(localPosition)) return box.get();
  return nullptr;
}

bool CupboardArea::MiddlePlaneRaycast(const engine::Ray& worldRay, Vector3& locaPos) const {
  engine::Ray ray = worldRay;
  // The plane is kept in the body's local space, so the ray is brought there and the hit point is
  // local too. Without a transform the ray is used as given.
  if (engine::Transform* t = Trs()) ray = UtilsBounds::InverseTransformRay(t, worldRay);
  float enter = 0;
  if (middlePlane.Raycast(ray, enter)) {
    locaPos = ray.GetPoint(enter);
    return true;
  }
  // On a miss the output is zeroed, so the caller must go by the return value and not by the
  // point.
  locaPos = Vector3::Zero();
  return false;
}

std::vector<CupboardInnerObject*> CupboardArea::CalculateDoorsIntersections() {
  std::vector<CupboardInnerObject*> result;
  Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  if (!doors || !DoorsActive()) return result;
  std::vector<CupboardInnerObject*> candidates;
  for (CupboardInnerObject* o : CupboardInnerObjects())
    if (o->FurnAnim()) candidates.push_back(o);
  const std::vector<Doors::CDCDoorObject*> doorObjects = doors->Doors();
  if (candidates.empty() || doorObjects.empty()) return result;
  std::vector<engine::Bounds> doorBoxes;
  for (Doors::CDCDoorObject* door : doorObjects)
    if (engine::BoxCollider* box = door->BoxColl())
      doorBoxes.push_back(UtilsBounds::TransformBounds(engine::Bounds(box->GetCenter(), box->GetSize()), &box->GetTransform(), Trs()));
  for (CupboardInnerObject* o : candidates) {
    // The skin bounds are refreshed first, so the test uses the object's present shape.
    o->RecalculateLocalSkinBounds();
    const engine::Bounds ob = UtilsBounds::TransformBounds(o->LocalSkinBounds(), &o->GetTransform(), Trs());
    if (std::any_of(doorBoxes.begin(), doorBoxes.end(), [&ob](const engine::Bounds& db) { return db.Intersects(ob); }))
      result.push_back(o);
  }
  return result;
}

/* THE BODY AS CONTAINER */

std::vector<CupboardInnerObject*> CupboardArea::InBoundObjects() const { return LiveIn(inBoundObjects_); }

BoxArea::WallDistances CupboardArea::GetWallDistances(const Vector3& localPoint) const {
  // Gives the container interface the answer BoxArea already has.
  return BoxArea::GetWallDistances(localPoint);
}

bool CupboardArea::AddInBoundObject(CupboardInnerObject* obj) { return AddTo(inBoundObjects_, obj); }
bool CupboardArea::RemoveInBoundObject(CupboardInnerObject* obj) { return RemoveFrom(inBoundObjects_, obj); }
bool CupboardArea::HoldsInBoundObject(const CupboardInnerObject* obj) const { return HoldsIn(inBoundObjects_, obj); }

// A side box keeps its set apart from the body's but uses the same helpers, so both kinds of
// container follow the same rules for null and duplicates.
std::vector<CupboardInnerObject*> CupboardArea::AdditionalBox::InBoundObjects() const { return LiveIn(inBoundObjects); }
bool CupboardArea::AdditionalBox::AddInBoundObject(CupboardInnerObject* obj) { return AddTo(inBoundObjects, obj); }
bool CupboardArea::AdditionalBox::RemoveInBoundObject(CupboardInnerObject* obj) {
  return RemoveFrom(inBoundObjects, obj);
}
bool CupboardArea::AdditionalBox::HoldsInBoundObject(const CupboardInnerObject* obj) const {
  return HoldsIn(inBoundObjects, obj);
}

/* INNER OBJECTS */

template <class T>
T* CupboardArea::NewInnerObject(float height, float length, float width, SceneObject* skinGO, ObjectAligment aligment,
                                int layer) {
  // The single path behind the CreateNew methods: make the object, then its alignment, then its
  // layer, where a negative layer becomes 0.
  T* o = CreateNewBoxObject<T>(height, length, width, skinGO);
  o->SetAligment(aligment);
  o->SetMainLayer(std::max(layer, 0));
  return o;
}

PlankObject* CupboardArea::CreateNewPlankObject(float height, float width, SceneObject* skinGO,
                                                ObjectAligment aligment, int layer) {
  // The plank's width is passed as the length and the depth starts at 1; PlaceInnerObject later
  // passes a depth taken from the body.
  return NewInnerObject<PlankObject>(height, width, 1, skinGO, aligment, layer);
}

PlankObject* CupboardArea::CreateNewPlankObject(SceneObject* skinGO, ObjectAligment aligment, int layer) {
  PlankObject* o = NewInnerObject<PlankObject>(1, 1, 1, nullptr, aligment, layer);
  // The object is made bare at unit size, and the skin, attached with its mesh scale, comes
  // afterwards.
  o->AttachSkinGOWithMeshScale(skinGO);
  // Set again because NewInnerObject set the layer before there was a skin.
  o->SetMainLayer(std::max(layer, 0));
  return o;
}

CupboardMultiPlanksObject* CupboardArea::CreateNewMultiPlanksObject(SceneObject* skinGO, ObjectAligment aligment,
                                                                    int layer) {
  auto* o = NewInnerObject<CupboardMultiPlanksObject>(1, 1, 1, nullptr, aligment, layer);
  o->AttachSkinGOWithMeshScale(skinGO);
  o->SetMainLayer(std::max(layer, 0));
  return o;
}

PipeObject* CupboardArea::CreateNewPipeObject(float diameter, SceneObject* skinGO, ObjectAligment aligment,
                                              int layer) {
  // The diameter serves as both height and length, which gives a round section.
  return NewInnerObject<PipeObject>(diameter, diameter, 1, skinGO, aligment, layer);
}

AttachedToPlankObject* CupboardArea::CreateNewAttachedObject(float height, float width, float length,
                                                             SceneObject* skinGO, ObjectAligment aligment, int layer) {
  auto* o = NewInnerObject<AttachedToPlankObject>(height, width, 1, skinGO, aligment, layer);
  // The length is set on its own after creation because an attached object measures it along its
  // collider's x.
  o->SetLength(length);
  return o;
}

PlankObject* CupboardArea::InstantiatePlankObject(float height, float width, SceneObject* skinGO,
                                                  ObjectAligment aligment, int layer) {
  // Goes through InstantiateNewBoxObject and so bypasses NewInnerObject, which is why alignment
  // and layer are set here as well.
  auto* o = InstantiateNewBoxObject<PlankObject>(height, width, 1, skinGO);
  o->SetAligment(aligment);
  o->SetMainLayer(std::max(layer, 0));
  return o;
}

PlankObject* CupboardArea::CreateNewPlankObject(float height, float width, SceneObject* skinGO, int aligment,
                                                int layer) {
  // The cast selects the typed overload, so this call does not recurse; the other int versions
  // below do the same.
  return CreateNewPlankObject(height, width, skinGO, static_cast<ObjectAligment>(aligment), layer);
}

CupboardMultiPlanksObject* CupboardArea::CreateNewMultiPlanksObject(SceneObject* skinGO, int aligment, int layer) {
  return CreateNewMultiPlanksObject(skinGO, static_cast<ObjectAligment>(aligment), layer);
}

PipeObject* CupboardArea::CreateNewPipeObject(float diameter, SceneObject* skinGO, int aligment, int layer) {
  return CreateNewPipeObject(diameter, skinGO, static_cast<ObjectAligment>(aligment), layer);
}

AttachedToPlankObject* CupboardArea::CreateNewAttachedObject(float height, float width, float length,
                                                             SceneObject* skinGO, int aligment, int layer) {
  return CreateNewAttachedObject(height, width, length, skinGO, static_cast<ObjectAligment>(aligment), layer);
}

HangerObject* CupboardArea::CreateHangerObject(SceneObject* skinGO, int layer) {
  auto* o = NewInnerObject<HangerObject>(1, 1, 1, nullptr, ObjectAligment::Vertical, layer);
  o->AttachSkinGOWithMeshScale(skinGO);
  o->SetMainLayer(std::max(layer, 0));
  // Starts in the middle of the body, so it lies inside the bounds before it is first moved under
  // a surface.
  o->GetTransform().SetLocalPosition(bounds.center);
  return o;
}

}  // namespace DuduverudIzeriv::Cupboard

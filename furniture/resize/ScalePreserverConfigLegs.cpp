// Legs placement of the module resize configuration: each leg keeps its distance from an edge or
// corner of its bound object's bottom face, by the factory's legs preset for the number of legs.

#include <algorithm>
#include <cmath>

#include "core/base/Provider.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "furniture/resize/ScalePreserverConfig.h"

namespace DuduverudIzeriv {

namespace {

using Anchor = LegsConfigAnchor;

// The corner of the bottom face an anchor names (cx, cz, in units of the half sizes) and the
// signs that turn the offsets into moves towards the inside.
struct AnchorRule {
  float cx, cz, sx, sz;
};

AnchorRule RuleOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::Center: return {0, 0, 1, 1};
    case Anchor::Backleft: return {1, -1, -1, 1};
    case Anchor::ForwardLeft: return {1, 1, -1, -1};
    case Anchor::BackRight: return {-1, -1, 1, 1};
    case Anchor::ForwardRight: return {-1, 1, 1, -1};
    case Anchor::CenterBack: return {0, -1, 1, 1};
    case Anchor::CenterForward: return {0, 1, 1, -1};
    case Anchor::CenterLeft: return {1, 0, -1, 1};
    case Anchor::CenterRight: return {-1, 0, 1, 1};
  }
  return {0, 0, 1, 1};
}

}  // namespace

// Picks the anchor from the signs of a position in the bound object's local frame; positive x
// counts as left, in step with RuleOf. For instance (-0.3, 0.005) gives CenterRight, because the
// small z is first taken as zero.
ScalePreserverConfig::LegsConfig::Anchor ScalePreserverConfig::LegsConfig::DefineAnchor(float x, float z) {
  if (std::fabs(x) < 0.01f) x = 0;
  if (std::fabs(z) < 0.01f) z = 0;
  if (x < 0 && z < 0) return Anchor::BackRight;
  if (x < 0 && z > 0) return Anchor::ForwardRight;
  if (x > 0 && z < 0) return Anchor::Backleft;
  if (x > 0 && z > 0) return Anchor::ForwardLeft;
  if (x == 0 && z < 0) return Anchor::CenterBack;
  if (x == 0 && z > 0) return Anchor::CenterForward;
  if (x < 0) return Anchor::CenterRight;
  if (x > 0) return Anchor::CenterLeft;
  return Anchor::Center;
}

// The first call settles the anchor and the offsets; later calls reuse them against the current
// bounds, so a preset assigned afterwards no longer changes them. A leg 0.1 inside ForwardLeft
// moves from 0.4 to 0.6 along right when the half width goes from 0.5 to 0.7 about the same
// centre. Does nothing while either object is gone.
void ScalePreserverConfig::LegsConfig::ApplyConfig() {
  engine::SceneObject* bound = m_boundObject.Get();
  engine::SceneObject* legObject = m_legObject.Get();
  if (!bound || !legObject) return;
  engine::Transform& bt = bound->GetTransform();
  engine::Transform& lt = legObject->GetTransform();
  const engine::Bounds b = UtilsObjectBounds::GetLocalBoundsOfObject(bound, false, "NotSkin");
  const engine::Vector3 center = bt.TransformPoint(b.center);
  const engine::Vector3 e = b.extents;
  const engine::Quaternion rot = bt.GetRotation();
  const engine::Vector3 right = rot * engine::Vector3::Right();
  const engine::Vector3 up = rot * engine::Vector3::Up();
  const engine::Vector3 forward = rot * engine::Vector3::Forward();

  bool measure = false;
  // Nonzero offsets are used with m_anchor as it stands. m_inited covers offsets that are really
  // zero, which would otherwise be settled anew at each call.
  if (m_fXOffset != 0 || m_fZOffset != 0) {
    m_inited = true;
  } else if (!m_inited) {
    // The side is judged about the bound object's own origin, while the corner below is built from
    // the centre of its bounds.
    const engine::Vector3 local = bt.InverseTransformPoint(lt.GetPosition());
    m_anchor = DefineAnchor(local.x, local.z);
    if (!m_disablePreset && legsConfigPreset) {
      // Leaves the leg where it stands and m_inited false, so the next call asks the preset again.
      if (legsConfigPreset->useDefaultPosition) return;
      const engine::Vector2 offset = legsConfigPreset->GetOffset(m_anchor);
      m_fXOffset = offset.x;
      m_fZOffset = offset.y;
      m_inited = true;
    } else {
      measure = true;
    }
  }

  const AnchorRule rule = RuleOf(m_anchor);
  const engine::Vector3 corner = center - up * e.y + forward * (rule.cz * e.z) + right * (rule.cx * e.x);
  if (measure) {
    // No offsets and no preset: the leg's present place becomes its offsets.
    const engine::Vector3 d = lt.GetPosition() - corner;
    // Each sign is 1, -1 or its own inverse, so multiplying by it here and again in the target
    // cancels out: the call that measures leaves the leg in place.
    m_fXOffset = engine::Vector3::Dot(d, right) * rule.sx;
    m_fZOffset = engine::Vector3::Dot(d, forward) * rule.sz;
    m_inited = true;
  }
  const engine::Vector3 target = corner + right * (rule.sx * m_fXOffset) + forward * (rule.sz * m_fZOffset);
  // The leg keeps its world height: only the moves along the bound's right and forward count.
  const engine::Vector3 now = lt.GetPosition();
  const engine::Vector3 delta = target - now;
  lt.SetPosition(now + right * engine::Vector3::Dot(delta, right) + forward * engine::Vector3::Dot(delta, forward));
}

// Appends copies of the parent factory's list when it has entries, else of the list for
// CompanyName(). The early return keeps the two from mixing, since GetLegsPreset takes the first
// match.
void ScalePreserverConfig::InitLegsConfigPresets() {
  IConstructorConfigs* configs = Provider<IConstructorConfigs>::Get();
  if (!configs) return;
  if (!CurrentParentFurnitureFactory.empty()) {
    const std::vector<LegsConfigPreset>* list = configs->GetCompositeGarnitureLegsCongif(CurrentParentFurnitureFactory);
    if (list && !list->empty()) {
      m_legsConfigsPresets.insert(m_legsConfigsPresets.end(), list->begin(), list->end());
      return;
    }
  }
  if (const std::vector<LegsConfigPreset>* list = configs->GetCompositeGarnitureLegsCongif(CompanyName()))
    m_legsConfigsPresets.insert(m_legsConfigsPresets.end(), list->begin(), list->end());
}

// The flag goes up before the lookup, so a lookup that finds nothing is not repeated. Presets
// already in the list are kept and nothing is added to them.
void ScalePreserverConfig::InitLegsConfigIfNeeded() {
  if (m_legsConfigInited) return;
  m_legsConfigInited = true;
  InitParentFurnitureName();
  if (m_legsConfigsPresets.empty()) InitLegsConfigPresets();
}

// A preset for this very module wins over one that only fits the number of legs, hence two passes.
// The result points into m_legsConfigsPresets and holds only until that list changes; the callers
// copy it.
const LegsConfigPreset* ScalePreserverConfig::GetLegsPreset(int legsCount) const {
  for (const LegsConfigPreset& p : m_legsConfigsPresets)
    if (p.legsCount == legsCount && p.moduleName == CurrentModuleName) return &p;
  for (const LegsConfigPreset& p : m_legsConfigsPresets)
    if (p.legsCount == legsCount) return &p;
  return nullptr;
}

// Legs of an enclosing kitchen set take precedence; m_legs is used only when there is no set or it
// has no legs. Configs already present keep their settled offsets.
void ScalePreserverConfig::AddCurrentLegsToLegsConfig() {
  IFurnitureKitchenSet* set = GetSceneObject().GetComponentInParent<IFurnitureKitchenSet>(true);
  const std::vector<KitchenSetLeg> legs = set ? set->KitchenLegs() : std::vector<KitchenSetLeg>();
  if (!legs.empty()) {
    auto* setComponent = dynamic_cast<engine::Component*>(set);
    for (const KitchenSetLeg& leg : legs) {
      // A match by the leg pointer lets a leg whose object was replaced keep its config; the new
      // object is then written into it.
      auto it = std::find_if(m_legsConfigs.begin(), m_legsConfigs.end(), [&](const LegsConfig& c) {
        return (leg.go && c.m_legObject.Get() == leg.go.Get()) || (leg.leg && c.leg == leg.leg);
      });
      LegsConfig& config = it != m_legsConfigs.end() ? *it : m_legsConfigs.emplace_back();
      config.m_legObject = leg.go;
      config.m_boundObject = setComponent ? &setComponent->GetSceneObject() : nullptr;
      config.leg = leg.leg;
    }
    return;
  }
  for (const SceneObjectRef& object : m_legs) {
    if (!object) continue;
    // The check runs against the growing list, so an object named twice in m_legs gets one config.
    const bool named = std::any_of(m_legsConfigs.begin(), m_legsConfigs.end(),
                                   [&](const LegsConfig& c) { return c.m_legObject.Get() == object.Get(); });
    if (named) continue;
    LegsConfig& config = m_legsConfigs.emplace_back();
    config.m_legObject = object;
    config.m_boundObject = &GetSceneObject();
  }
}

void ScalePreserverConfig::ApplyLegsConfig() {
  InitLegsConfigIfNeeded();
  if (!m_legsConfigsPresets.empty() && !m_ignoreLegsConfigs) AddCurrentLegsToLegsConfig();
  // The count is taken after the legs are added, as it selects the preset for all of them.
  const LegsConfigPreset* preset = GetLegsPreset(static_cast<int>(m_legsConfigs.size()));
  const std::optional<LegsConfigPreset> chosen = preset ? std::optional(*preset) : std::nullopt;
  for (LegsConfig& config : m_legsConfigs) {
    config.legsConfigPreset = chosen;
    config.ApplyConfig();
  }
}

// Places a single leg, with the count given by the caller instead of the list's size. It does not
// load presets itself: with none loaded, a new leg without offsets keeps its present place, which
// is measured.
void ScalePreserverConfig::ApplyLegConfig(IFurnitureKitchenSet* cgo, const KitchenSetLeg& leg, int legsCount) {
  auto* setComponent = dynamic_cast<engine::Component*>(cgo);
  if (!leg.go || !setComponent) return;
  const LegsConfigPreset* preset = GetLegsPreset(legsCount);
  const std::optional<LegsConfigPreset> chosen = preset ? std::optional(*preset) : std::nullopt;
  auto it = std::find_if(m_legsConfigs.begin(), m_legsConfigs.end(), [&](const LegsConfig& c) {
    return c.m_legObject.Get() == leg.go.Get() || (leg.leg && c.leg == leg.leg);
  });
  if (it == m_legsConfigs.end()) {
    LegsConfig& config = m_legsConfigs.emplace_back();
    config.m_boundObject = &setComponent->GetSceneObject();
    config.leg = leg.leg;
    // emplace_back may move the list's storage and leave the old iterator dangling, so it is taken
    // anew.
    it = m_legsConfigs.end() - 1;
  }
  it->legsConfigPreset = chosen;
  it->m_legObject = leg.go;
  it->ApplyConfig();
}

// A null entry matches nothing, so configs without a leg pointer stay.
void ScalePreserverConfig::RemoveLegsConfigs(const std::vector<const void*>& legs) {
  for (const void* leg : legs)
    std::erase_if(m_legsConfigs, [&](const LegsConfig& c) { return leg && c.leg == leg; });
}

}  // namespace DuduverudIzeriv

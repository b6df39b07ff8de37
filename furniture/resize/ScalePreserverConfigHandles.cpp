// Handle placement of the module resize configuration: the pivot of each loaded handle is put on
// the front face of its facade by an anchor corner and two overhangs taken from the nearest or
// the matching preset.

#include <cmath>
#include <exception>

#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/Transform.h"
#include "furniture/IFacadeAttachment.h"
#include "furniture/resize/ScalePreserverConfig.h"

namespace DuduverudIzeriv {

namespace {

using Text = std::optional<std::string>;

// Two missing texts are equal; a missing text differs from an empty one.
bool Same(const Text& a, const Text& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Missing and empty both count as unset here, although Same tells them apart.
bool IsSet(const Text& t) { return t && !t->empty(); }

IFacadeAttachment* FacadeOf(engine::SceneObject& object) {
  for (engine::Component* c : object.GetComponents<engine::Component>())
    if (auto* f = dynamic_cast<IFacadeAttachment*>(c)) return f;
  return nullptr;
}

// sx and sy from a preset: the bound's size over the preset's, where both are given.
void ScaleFactors(const engine::Vector2& boundSize, const HandleConfigPreset& p, float& sx, float& sy) {
  // An axis with a zero size leaves its factor as the caller passed it, which also avoids a
  // division by zero. A 0.6 wide facade with a preset made for 0.4 gives sx = 1.5.
  if (boundSize.x != 0 && p.boundSizeX != 0) sx = boundSize.x / p.boundSizeX;
  if (boundSize.y != 0 && p.boundSizeY != 0) sy = boundSize.y / p.boundSizeY;
}

}  // namespace

void ScalePreserverConfig::HandleConfig::ApplyConfig() {
  engine::SceneObject* bound = m_boundObject.Get();
  engine::SceneObject* pivot = m_handle.Get();
  if (!bound || !pivot) return;
  engine::Transform& bt = bound->GetTransform();
  engine::Transform& pt = pivot->GetTransform();

  engine::Vector3 half;
  engine::Vector3 center;
  // The facade's own size and position win over measured bounds. Its position is used as a world
  // point as it stands, while a measured centre is local and must be transformed.
  if (IFacadeAttachment* facade = FacadeOf(*bound)) {
    half = facade->GetFacadeSize() * 0.5f;
    center = facade->GetPostionWithOverhang();
  } else {
    const engine::Bounds b = UtilsObjectBounds::GetLocalBoundsOfObject(bound, false);
    center = bt.TransformPoint(b.center);
    half = b.extents;
  }

  // An overhang of a millimetre or more on either axis counts as given, so nothing is measured.
  // m_inited then keeps later calls from measuring again, even if both overhangs become zero.
  if (std::fabs(m_topOverhang) >= 0.001f || std::fabs(m_leftOverhang) >= 0.001f) {
    m_inited = true;
  } else if (!m_inited) {
    // The frame has unit scale so that q comes out in metres. With half.y = 0.36 and the pivot at
    // y = 0.30, the top overhang is 0.06.
    const engine::Matrix4x4 frame = engine::Matrix4x4::TRS(bt.GetPosition(), bt.GetRotation(), engine::Vector3::One());
    const engine::Vector3 q = frame.Inverse().MultiplyPoint3x4(pt.GetPosition());
    m_topOverhang = half.y - q.y;
    m_leftOverhang = half.x - q.x;
    m_inited = true;
  }

  const engine::Quaternion rot = bt.GetRotation();
  const engine::Vector3 up = rot * engine::Vector3::Up();
  const engine::Vector3 forward = rot * engine::Vector3::Forward();
  const engine::Vector3 right = rot * engine::Vector3::Right();
  const float t = m_topOverhang;
  const float l = m_leftOverhang;
  const bool bottom = m_anchor == Anchor::BottomLeft || m_anchor == Anchor::BottomRight;
  const bool rightSide = m_anchor == Anchor::TopRight || m_anchor == Anchor::BottomRight;
  // Overhangs run inwards from the anchor's edges. With half.y = 0.36 and t = 0.06 a top anchor
  // gives 0.30 and a bottom one -0.30; across is likewise positive for a left anchor, as left is
  // +x.
  const float along = bottom ? t - half.y : half.y - t;
  const float across = rightSide ? l - half.x : half.x - l;
  const engine::Vector3 before = pt.GetLocalPosition();
  pt.SetPosition(center + up * along + forward * half.z + right * across);
  // Both x and z of the pivot's local position are put back, so only the local height changes.
  if (preserveZ) {
    engine::Vector3 local = pt.GetLocalPosition();
    local.x = before.x;
    local.z = before.z;
    pt.SetLocalPosition(local);
  }
  // The signs record the anchor's side: a 0.6 by 0.72 facade anchored bottom right gives (-0.6,
  // -0.72). ApplyNearestHandleConfigPreset divides these by the preset's sizes, so ApplyConfig has
  // to run before it.
  m_boundSize = {rightSide ? -2 * half.x : 2 * half.x, bottom ? -2 * half.y : 2 * half.y};
}

void ScalePreserverConfig::HandleConfig::ApplyNearestHandleConfigPreset(const std::optional<std::string>& parentFurnitureName,
                                                                       const std::optional<std::string>& moduleName) {
  if (!m_presets) return;
  const Text handleName = m_handle ? Text(m_handle->GetName()) : std::nullopt;

  // If no preset passes the filters, this still carries the handle's present overhangs.
  HandleConfigPreset chosen;
  chosen.textsMissing = true;
  chosen.topOverhang = m_topOverhang;
  chosen.leftOverhang = m_leftOverhang;
  float best = 100000000.0f;
  float sx = 1, sy = 1;
  const std::vector<HandleConfigPreset>& presets = *m_presets;
  // The first preset of the same position that matches by `match`.
  auto firstOfPosition = [&](const HandleConfigPreset& p, auto match) -> const HandleConfigPreset* {
    for (const HandleConfigPreset& q : presets)
      if (q.handleConfigPresetName == p.handleConfigPresetName && match(q)) return &q;
    return nullptr;
  };
  for (const HandleConfigPreset& p : presets) {
    // A match on furniture and tag together, or on the module alone, ends the search at once,
    // however near another preset may be. List order decides between several such matches.
    if (Same(p.Furniture(), parentFurnitureName) && Same(p.Tag(), handleName)) {
      chosen = p;
      break;
    }
    if (Same(p.Module(), moduleName)) {
      chosen = p;
      break;
    }
    // A text set on a preset is a condition: one that differs rules the preset out, while an unset
    // one lets it through.
    if ((IsSet(p.Furniture()) && !Same(p.Furniture(), parentFurnitureName)) ||
        (IsSet(p.Tag()) && !Same(p.Tag(), handleName)) || (IsSet(p.Module()) && !Same(p.Module(), moduleName)))
      continue;
    // A general preset gives way to one made for this furniture at the same position, unless that
    // one is tagged for another handle. The tag test below does the same with the roles swapped.
    if (!Same(p.Furniture(), parentFurnitureName)) {
      const HandleConfigPreset* q =
          firstOfPosition(p, [&](const HandleConfigPreset& c) { return Same(c.Furniture(), parentFurnitureName); });
      if (q && (!IsSet(q->Tag()) || Same(q->Tag(), handleName))) continue;
    }
    if (!Same(p.Tag(), handleName)) {
      const HandleConfigPreset* q = firstOfPosition(p, [&](const HandleConfigPreset& c) { return Same(c.Tag(), handleName); });
      if (q && (!IsSet(q->Furniture()) || Same(q->Furniture(), parentFurnitureName))) continue;
    }
    ScaleFactors(m_boundSize, p, sx, sy);
    // The preset's overhangs are stretched to this facade before comparing: 0.05 from a preset 0.4
    // wide counts as 0.075 on a 0.6 wide facade. On a tie the earlier preset stays.
    const float d = engine::Vector2::Distance({sx * p.leftOverhang, sy * p.topOverhang}, {m_leftOverhang, m_topOverhang});
    if (d < best) {
      chosen = p;
      best = d;
    }
  }

  m_currentPreset = chosen;
  hasCurrentPreset = true;
  // Only hides the pivot and the model; the placement below still runs.
  if (chosen.disableHandle) {
    if (engine::SceneObject* h = m_handle.Get()) h->SetActive(false);
    if (engine::SceneObject* h = m_handleBound.Get()) h->SetActive(false);
  }
  const engine::Vector2 overhang = chosen.GetOverhangByAnchor();
  m_anchor = chosen.anchor;
  const engine::Vector2 scale = chosen.GetScaleVector();
  // Computed again because the loop may have left the factors of a preset that was compared but
  // not chosen.
  ScaleFactors(m_boundSize, chosen, sx, sy);

  engine::Vector2 correction;
  if (engine::SceneObject* model = m_handleBound.Get(); model && chosen.HaveHandleBound()) {
    const engine::Vector3 size = UtilsObjectBounds::GetLocalBoundsOfObject(model, false).size();
    // Half the size difference between the loaded model and the preset's handle shifts the pivot:
    // 0.160 against 0.128 gives dx = 0.016. For a corner preset or a pivot turned by 90 degrees,
    // width and height trade places, so dy corrects the left overhang and dx the top one.
    const float dx = (size.x - chosen.handleSizeX) / 2;
    const float dy = (size.y - chosen.handleSizeY) / 2;
    const engine::Vector2 dir = chosen.GetHandleOffsetDirection();
    const bool turned = m_handle && std::fabs(m_handle->GetTransform().GetLocalEulerAngles().z) == 90.0f;
    correction = chosen.IsCorner() || turned ? engine::Vector2{dir.x * dy, dir.y * dx} : engine::Vector2{dir.x * dx, dir.y * dy};
  }
  float fx = scale.x * sx;
  float fy = scale.y * sy;
  // A zero factor would wipe out the preset's overhang, so it counts as 1.
  if (fx == 0) fx = 1;
  if (fy == 0) fy = 1;
  m_leftOverhang = overhang.x * fx + correction.x;
  m_topOverhang = overhang.y * fy + correction.y;
  // Also renews m_boundSize with the signs of the new anchor.
  ApplyConfig();
}

void ScalePreserverConfig::AddHandleConfig(engine::SceneObject* handlePivot, engine::SceneObject* bound,
                                           engine::SceneObject* handle) {
  InitParentFurnitureName();
  InitHandlesConfigPresetsIfNeeded();
  if (!handlePivot || !bound) return;
  for (HandleConfig& config : m_handlesConfigs) {
    if (config.m_handle.Get() != handlePivot) continue;
    config.m_handleBound = handle;
    // A non-empty list already on the config is kept; the shared one only fills a gap.
    if (!config.m_presets || config.m_presets->empty()) config.m_presets = m_handlesConfigsPresets;
    // A preset already chosen for a named position stays, so loading another model on this pivot
    // does not choose again.
    if (!config.CurrentPreset() || config.CurrentPreset()->handleConfigPresetName == HandleConfigPresetName::None)
      config.AutoApplyNearestHandleConfigPreset(CurrentParentFurnitureName, CurrentModuleName);
    return;
  }
  HandleConfig config;
  config.m_handleBound = handle;
  config.m_boundObject = bound;
  config.m_handle = handlePivot;
  config.m_presets = m_handlesConfigsPresets;
  // Measures the overhangs from the pivot's present place and fills m_boundSize, the two inputs of
  // the nearest search that follows.
  config.ApplyConfig();
  config.AutoApplyNearestHandleConfigPreset(CurrentParentFurnitureName, CurrentModuleName);
  m_handlesConfigs.push_back(std::move(config));
}

void ScalePreserverConfig::InitHandlesConfigPresets() {
  HandleConfigPresets found;
  try {
    IConstructorConfigs* configs = Provider<IConstructorConfigs>::Get();
    if (!configs) {
      // Without a config provider the built-in presets are used.
      m_handlesConfigsPresets =
          std::make_shared<std::vector<HandleConfigPreset>>(HandleConfigPreset::CreateHandlesConfigPressets());
      return;
    }
    if (!CurrentParentFurnitureFactory.empty()) found = configs->GetCompositeGarnitureHandlesConfig(CurrentParentFurnitureFactory);
    if (!found)
      if (const CatalogLoader* loader = CatalogLoader::Instance())
        found = configs->GetCompositeGarnitureHandlesConfig(loader->CompanyName());
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("[ScalePreserverConfig] Handle presets: ") + e.what());
  }
  // After a failed lookup or an exception the previous list stays.
  if (found) m_handlesConfigsPresets = found;
}

void ScalePreserverConfig::InitHandlesConfigPresetsIfNeeded() {
  if (m_handlesConfigInited) return;
  // Raised before the lookup, so it is tried once here whether or not it finds anything. OnCreate
  // calls InitHandlesConfigPresets directly and leaves the flag down.
  m_handlesConfigInited = true;
  InitParentFurnitureName();
  if (!m_handlesConfigsPresets || m_handlesConfigsPresets->empty()) InitHandlesConfigPresets();
}

// Hands every config the shared list, replacing its own, and places the pivots by their present
// anchors and overhangs; no preset is chosen anew.
void ScalePreserverConfig::ApplyHandlesConfig() {
  for (HandleConfig& config : m_handlesConfigs) {
    config.m_presets = m_handlesConfigsPresets;
    config.ApplyConfig();
  }
}

}  // namespace DuduverudIzeriv

/*
 * Stands in for the scene objects and configuration that the resize and handle code asks about.
 * The facade point works out its geometry from its own transform and two overhangs, the
 * constructor configuration answers from maps that a test fills, and the kitchen set keeps what it
 * is given. The last two also record calls, so a test can check what was asked for as well as the
 * outcome.
 */
#pragma once
// Fakes for the resize-configuration and handle tests: a facade attachment point whose facade is
// its own transform's scale with overhangs, a constructor configuration with fixed answers, a
// kitchen set with legs and cornices, and a cube builder.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Event.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/IFacadeAttachment.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/resize/ResizePresets.h"

namespace DuduverudIzeriv::testing {

// A facade point: width and height are its world scale plus the overhangs; it faces +z.
class FacadePoint : public engine::Component, public IFacadeAttachment {
 public:
  // Overhangs are world lengths added to the scaled height. With a y scale of 0.7, top 0.1 and
  // bottom 0.04 the facade is 0.84 high and its centre moves up by 0.03.
  float top = 0, bottom = 0;
  bool enableOffset = false;
  // This switch is set by hand and is not tied to the facadeObject handle; when false,
  // SetFacadeEnableOffset changes nothing.
  bool hasFacadeObject = true;
  Side side = Side::Unknown;
  engine::Event<engine::Transform*> onUpdate;
  // Nothing in this class fills the handle or raises onUpdate. Whoever builds the facade sets the
  // handle first and then invokes the event, so listeners already find the new object.
  engine::Handle<engine::Transform> facadeObject;

  engine::Transform* FacadeRefTransform() const override { return facadeObject.Get(); }
  engine::Vector3 GetFacadeSize() const override {
    const engine::Vector3 s = GetTransform().GetLossyScale();
    return {s.x, s.y + top + bottom, s.z};
  }
  Side GetSide() const override { return side; }
  engine::Vector3 GetPostionWithOverhang() const override {
    return GetTransform().GetPosition() + GetTransform().GetUp() * ((top - bottom) * 0.5f);
  }
  // The size already contains the world scale, so scaling these bounds by the transform again
  // would count it twice.
  engine::Bounds GetLocalBounds() const override {
    return engine::Bounds(engine::Vector3(0, (top - bottom) * 0.5f, 0), GetFacadeSize());
  }
  engine::Vector3 GetTopPosition() const override {
    // The bottom overhang cancels out: with the numbers above, 0.42 + 0.03 gives 0.45, which is
    // half the scale plus the top overhang.
    return GetTransform().GetPosition() + GetTransform().GetUp() * (GetFacadeSize().y * 0.5f + (top - bottom) * 0.5f);
  }
  float TopOverhang() const override { return top; }
  void TopOverhang(float v) override { top = v; }
  float BottomOverhang() const override { return bottom; }
  void BottomOverhang(float v) override { bottom = v; }
  void SetFacadeEnableOffset(bool e) override {
    if (hasFacadeObject) enableOffset = e;
  }
  engine::Event<engine::Transform*>* OnUpdateFacadeObject() override { return &onUpdate; }
};

class FakeConstructorConfigs : public IConstructorConfigs {
 public:
  std::map<std::string, HandleConfigPresets> handles;
  std::map<std::string, std::vector<LegsConfigPreset>> legs;
  std::map<std::string, ArpronConfigPreset> aprons;
  // Questions are noted in call order and before the lookup, so those about an unknown company
  // appear too.
  std::vector<std::string> asked;

  HandleConfigPresets GetCompositeGarnitureHandlesConfig(const std::string& company) override {
    asked.push_back("handles:" + company);
    auto it = handles.find(company);
    return it == handles.end() ? nullptr : it->second;
  }
  const std::vector<LegsConfigPreset>* GetCompositeGarnitureLegsCongif(const std::string& company) override {
    asked.push_back("legs:" + company);
    auto it = legs.find(company);
    // Points into the map, so the answer holds only while the entry stays; null means no entry,
    // which differs from an empty list.
    return it == legs.end() ? nullptr : &it->second;
  }
  std::optional<ArpronConfigPreset> GetCompositeGarnitureArpronConfig(const std::string& company) override {
    asked.push_back("apron:" + company);
    auto it = aprons.find(company);
    return it == aprons.end() ? std::nullopt : std::optional(it->second);
  }
};

class FakeKitchenSet : public engine::Component, public IFurnitureKitchenSet {
 public:
  std::vector<KitchenSetLeg> legs;
  std::vector<engine::SceneObject*> baguettes;
  std::vector<std::string> downloads;
  float GetBaguettesLength() const override { return 0; }
  void AddTopBaguets(engine::SceneObject* f, engine::SceneObject* l, engine::SceneObject* r) override {
    // Each call replaces the previous three, and null pieces keep their position.
    baguettes = {f, l, r};
  }
  std::vector<KitchenSetLeg> KitchenLegs() const override { return legs; }
  // Only the address is kept; legs stays as the test filled it.
  void DownloadLegsPrefab(const std::string& url, const AdditionalParts*) override { downloads.push_back(url); }
};

// A unit cube with a renderer, scaled to `size`, at `position`.
inline engine::SceneObject* Cube(const std::string& name, const engine::Vector3& size, const engine::Vector3& position = {}) {
  engine::SceneObject* cube = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  cube->SetName(name);
  // The local scale equals the wanted size as long as the cube has no scaled parent.
  cube->GetTransform().SetLocalScale(size);
  cube->GetTransform().SetPosition(position);
  return cube;
}

}  // namespace DuduverudIzeriv::testing

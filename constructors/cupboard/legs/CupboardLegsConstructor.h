#pragma once
// CupboardLegsConstructor: the base under a box-shaped body: two cross planks (a plinth in front
// and at the back), four legs and a front apron, each a switchable, separately priced part. It
// builds everything as child objects of its own transform, whose origin is the bottom centre of
// the body: x across the width, y up, z along the depth; all of it hangs below y = 0. A
// stand-alone base ("CpbLegs" of a constructor room object) has no host; a host that is an
// ISocleHost gives the planks' thickness and price factor and fits its side walls to the planks,
// any other host gets planks 0.05 thick, priced with factor 1, and its walls are left alone.
// Only BottomSocleData (which parts are on) is saved; sizes come from the host.
// No lifecycle steps; the parts are destroyed with the object. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/objects/IConstructorInRoomObject.h"
#include "scene/records/ConstructorRecords.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {
class BoundedScale;
class BoxArea;
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::Cupboard::Legs {

class ISocleHost;

class CupboardLegsConstructor : public engine::Component, public IConstructorInRoomObject {
 public:
  // One switchable part of the base.
  class SComponent {
   public:
    explicit SComponent(CupboardLegsConstructor& parent) : parentSocle(&parent) {}
    virtual ~SComponent() = default;
    SComponent(const SComponent&) = delete;
    SComponent& operator=(const SComponent&) = delete;

    bool IsActive() const { return isActive; }
    void IsActive(bool value) { SetActive(value); }
    // Nothing when the part is in that state already; raises the base's onChangeActivity when
    // the base's own IsActive flips.
    void SetActive(bool active);
    BoxArea* ConnectedArea() const;

    virtual void OnSetActive(bool active) = 0;
    virtual void UpdatePosition() = 0;
    virtual float GetPrice() const = 0;
    virtual void BakeTo(engine::Transform& parent) = 0;

   protected:
    CupboardLegsConstructor* parentSocle;
    bool isActive = true;
  };

  class CrossPlanks final : public SComponent {
   public:
    explicit CrossPlanks(CupboardLegsConstructor& parent);
    // Front plank, then back plank.
    std::vector<engine::Handle<engine::SceneObject>> crossPlanks;

    void OnSetActive(bool active) override;
    // Lays the planks out only while they are on.
    void UpdatePosition() override;
    void ForceUpdate();
    void UpdateCrossPlanks(float thickness);
    void SetPlanksMaterial(engine::Material* material);
    // The host's price factor (else 1) × the planks' front areas (width × height).
    float GetPrice() const override;
    void BakeTo(engine::Transform& parent) override;
    // The plank thickness: the host's, else 0.05.
    float Thickness() const;
  };

  class Legs final : public SComponent {
   public:
    explicit Legs(CupboardLegsConstructor& parent);
    std::vector<engine::Handle<BoundedScale>> m_legs;

    float Diameter() const { return diameter; }
    // At least 0.001; the legs are laid out again.
    void Diameter(float value);
    float SideOffset() const { return sideOffset; }
    void SideOffset(float value);

    void OnSetActive(bool active) override;
    // Lays the legs out whether they are on or not.
    void UpdatePosition() override;
    float GetPrice() const override { return 0; }
    void BakeTo(engine::Transform& parent) override;
    BoundedScale* AddNewBoundedScale();
    // Every leg takes a copy of `model` turned by `rotation`, sized to the leg. False without a
    // model (the legs stay as they are). A scene object passed as model is consumed (destroyed);
    // a stored template stays.
    bool SetModel(engine::SceneObject* model, const engine::Quaternion& rotation);
    static void SetLocalPostitionAndScale(BoundedScale& bs, const engine::Vector3& position,
                                          const engine::Vector3& size);

   private:
    float diameter = 0.025f;
    float sideOffset = 0.05f;
  };

  class ArpronComp final : public SComponent {
   public:
    explicit ArpronComp(CupboardLegsConstructor& parent);
    engine::Handle<engine::SceneObject> m_arpronGO;
    float thickness = 0.02f;
    float fwdOffset = 0.01f;  // behind the body's front face

    void OnSetActive(bool active) override;
    void UpdatePosition() override;
    float GetPrice() const override { return 0; }
    void BakeTo(engine::Transform& parent) override;
    void SetArpronMaterial(engine::Material* material);
    engine::Material* GetArpronMaterial() const;
  };

  CupboardLegsConstructor() = default;
  CupboardLegsConstructor(const CupboardLegsConstructor&) = delete;
  ~CupboardLegsConstructor() override;

  // (width, height, length) after every SetSize.
  engine::Event<engine::Vector3> onSizeChanged;
  // The base's IsActive after it flipped.
  engine::Event<bool> onChangeActivity;

  // Builds the cross planks, legs and apron (in that order) and lays them out. `host` is the body
  // the base is under, or none. Only the first call builds.
  void Init(BoxArea* host = nullptr);

  // Puts the origin at the box's bottom centre (box in the parent's space of the transform) and
  // takes its length and width.
  void FitToBoundBottom(const engine::Bounds& bounds);
  void SetSize(float height, float length, float width) override;
  // Centre (0, -height/2, 0), size (width, height, length).
  engine::Bounds AreaBounds() const override;
  // Grows the box down by the base height.
  void ExpandBoundsFromBottom(engine::Bounds& bounds) const;
  void UpdatePosition();
  // The active parts' prices.
  float GetPrice() const;
  void BakeTo(engine::Transform& parent);
  // At least one part is on / switches every part.
  bool IsActive() const;
  void IsActive(bool value);
  float Heignt() const { return m_height; }
  // At least 0.01; then SetSize.
  void Heignt(float value);
  float Depth() const { return m_depth; }
  // At least 0; the parts are laid out again (no size event).
  void Depth(float value);
  engine::Transform* Trs() const override;
  float Width() const { return m_width; }
  float Length() const { return m_length; }

  CrossPlanks* Cross_Planks() const;
  Legs* legs() const;
  ArpronComp* Arpron() const;
  const std::vector<std::unique_ptr<SComponent>>& Components() const { return components; }
  BoxArea* ConnectedArea() const;
  // The host when it is an ISocleHost.
  ISocleHost* SocleHost() const;

  Serialization::BottomSocleData Serialize() const;
  // Legs, then cross planks; the apron stays as it is.
  void Deserialize(const Serialization::BottomSocleData& data);
  void Clear() override {}

  /* IConstructorInRoomObject */
  engine::Event<engine::Vector3>& OnSizeChanged() override { return onSizeChanged; }
  ConstructorType Kind() const override { return ConstructorType::CupboardLegs; }
  std::shared_ptr<engine::JsonRecord> SerializeConstructor() override;
  // False (nothing changes) for text that is no BottomSocleData.
  bool DeserializeConstructor(const std::string& json) override;

 private:
  float m_height = 0.1f;
  float m_width = 1.0f;
  float m_length = 0.5f;
  float m_depth = 0.05f;
  engine::Handle<engine::Component> m_connectedArea;
  std::vector<std::unique_ptr<SComponent>> components;
  bool built_ = false;
};

}  // namespace DuduverudIzeriv::Cupboard::Legs

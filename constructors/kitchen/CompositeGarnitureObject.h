#pragma once
// CompositeGarnitureObject: a kitchen module standing in a room, alone or as a member of a kitchen
// set. Its skin is the module's model; it owns the parts it generates or takes over from the model:
// a tabletop (one millimetre larger than the module plus four overhangs) with up to four tabletop
// plinths that show only where a plan wall touches that side, an apron board (or a full-size base
// frame) under the carcass, legs anchored at the corners, edges or centre of the bottom face, and
// the three top cornice pieces the model brings along.
// Geometry is computed in the facial frame: +z the front, +x the left side; metres.
// Lifecycle: the room makes it (RoomArea::CreateNewCompositeGarnitureObject through the module
// maker that the constructors hand) and it builds its generated tabletop and apron at once; the
// model's tagged parts replace them when it arrives; a saved record is applied after that.
// Destroying the object destroys every part. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "furniture/resize/ResizePresets.h"
#include "scene/room/RoomObject.h"
#include "scene/room/RoomObjectCornices.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

struct AdditionalParts;
class ScalePreserverConfig;
namespace Boolean {
class BooleanSurface;
}
namespace Serialization {
struct ArpronContainerData;
struct ArpronData;
struct LegData;
struct LegsContainerData;
struct TabletopData;
struct TabletopPlinthData;
struct CorniceData;
}  // namespace Serialization

class CompositeGarnitureObject : public RoomObject, public IFurnitureKitchenSet {
 public:
  static constexpr const char* BUILDIN_TABLETOP_TAG = "Tabletop";
  static constexpr const char* BUILDIN_ARPRON_TAG = "Arpron";
  static constexpr const char* BUILDIN_LEGS_TAG = "LegsCGO";
  static constexpr const char* TABLETOP_MATERIAL = "Столешница";

  class TabletopBase;
  class TabletopPlinthBase;
  class ApronBase;
  class ApronContainerBase;
  class LegsContainerBase;

  // The side's anchor on the unit box, its outward direction and the extent it spans (0 x, 2 z,
  // -1 the diagonal of a corner).
  static void SideFrame(CorniceSide side, engine::Vector3& anchor, engine::Vector3& outward, int& spans);

  std::map<CorniceSide, std::shared_ptr<TabletopPlinthBase>> m_ttPlinths;
  std::shared_ptr<TabletopBase> m_tabletop;
  std::shared_ptr<ApronContainerBase> m_arpron;
  std::shared_ptr<LegsContainerBase> m_legsContainer;
  std::vector<engine::Handle<engine::SceneObject>> m_topBaguettes;  // centre, left, right
  engine::Handle<engine::SceneObject> m_parentGo;
  engine::Event<> onSetCornices;

  CompositeGarnitureObject();
  ~CompositeGarnitureObject() override;

  TabletopBase* Tabletop() const { return m_tabletop.get(); }
  ApronContainerBase* Apron() const { return m_arpron.get(); }
  LegsContainerBase* LegsContainer() const { return m_legsContainer.get(); }
  bool HaveTopBaguets() const { return !m_topBaguettes.empty(); }
  engine::SceneObject* CenterTopBaguet() const { return TopBaguet(0); }
  engine::SceneObject* LeftTopBaguet() const { return TopBaguet(1); }
  engine::SceneObject* RightTopBaguet() const { return TopBaguet(2); }

  /* THE OBJECT */
  void SetPrimitive_Tablelop_Plinth_Apron();
  void UpdateExternalObjects();
  void UpdatePlinthsVisibility();
  using RoomObject::SetScale;
  void SetScale(float height, float length, float width) override;
  void PlaceToFloor(const engine::Vector3& localPos, const engine::Vector3& localNormal) override;
  bool SmartAutoPlacement(const engine::Vector3& camDirection) override;
  bool SetFitIntoCorner(bool value) override;
  // (left + right overhang, tabletop height, -(forward + back overhang)); zero without a tabletop.
  engine::Vector3 GetScaleOffset() const;
  void UpdateBoundsPointsList() override;
  void InitMaterials();
  void InitBaguets();
  void AddTopBaguets(engine::SceneObject* center, engine::SceneObject* left, engine::SceneObject* right) override;
  void SetActiveTopCenterBaguet(bool active) { SetActiveTopBaguet(0, active); }
  void SetActiveTopLeftBaguet(bool active) { SetActiveTopBaguet(1, active); }
  void SetActiveTopRightBaguet(bool active) { SetActiveTopBaguet(2, active); }
  void SetTopCornices(bool topCenter, bool topLeft, bool topRight);
  void OnUpdateBugets();
  float GetBaguettesLength() const override;
  // The name used for the tabletop material group ("Столешница" or the model's own).
  const std::string& TabletopMaterialName() const { return tabletopMaterialName_; }

  /* TABLETOP */
  TabletopBase* SetTabletop(engine::SceneObject* goInst, bool bSizesFromObject, bool bDestroyPrevious);
  bool SetTabletopIfNeeded(engine::SceneObject* previous, engine::SceneObject* newGo) override;
  void DestroyTabletop();
  void SetTabletopDepth(float value);
  void SetTabletopHeight(float value);
  TabletopPlinthBase* GetTTPlinth(CorniceSide side) const;
  TabletopPlinthBase* SetTabletopPlinth(engine::SceneObject* goInst, CorniceSide side);
  void InitPlinths();
  void SetActiveTabletopPlinths(bool active);
  bool IsTabletopPlinthActive() const;

  /* APRON */
  ApronContainerBase* SetApron(engine::SceneObject* goInst, bool bSizesFromObject);
  CorniceSide PositionToSide(const engine::Vector3& worldPos) const;
  void SetArpronOffset(ApronBase* apb, ScalePreserverConfig* spc);
  void DestroyArpron();
  void SetActiveApron(bool active);
  bool IsApronActive() const;
  void CreateAllArprons();
  void UpdateAppron();
  void SetApronAndLegsHeight(float value);

  /* LEGS */
  void SetLegsContainer(const std::vector<engine::SceneObject*>& legsArr);
  void CreateLegsFromSkinTest();
  void ChangeLegsPrefab(engine::SceneObject* legsModel, const AdditionalParts* part);
  void DownloadLegsPrefab(const std::string& url, const AdditionalParts* part) override;
  // The completion of a legs load; a failed bundle logs "SetLegsBundlet error ".
  void SetLegsBundle(const BundleContainer& container, const AdditionalParts* part);
  std::vector<KitchenSetLeg> KitchenLegs() const override;

  /* RECORDS */
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;
  void DeserializeCornices(const Serialization::CorniceData& data);

  // The furniture component the parts are attached to (the model root's), or none.
  FurnitureController* ModuleFurniture() const { return furnitureController.Get(); }
  // The set holding this module takes the module's furniture component as one of its children:
  // the set is priced, listed in the estimate and shown in the kitchen estimate with its modules.
  // Nothing without a set or either component; a module met again is not added twice.
  void JoinSetFurniture();

 protected:
  void OnDestroy() override;
  void OnInstantiateObjectFromBundle(engine::SceneObject* go) override;
  void OnSkinUpdated() override;

 private:
  engine::SceneObject* TopBaguet(std::size_t index) const;
  void SetActiveTopBaguet(std::size_t index, bool active);
  ScalePreserverConfig* SkinConfig() const;
  static engine::Task SetArpronOffsetCoroutine(engine::Handle<CompositeGarnitureObject> self, ApronBase* apb,
                                               engine::Handle<ScalePreserverConfig> spc, std::weak_ptr<ApronContainerBase> owner);
  static engine::Task ShowFullSizeApronLater(engine::Handle<CompositeGarnitureObject> self);
  void RestoreLegsModel(const std::string& url);

  std::string tabletopMaterialName_ = TABLETOP_MATERIAL;
  engine::Subscription corniceRestore_;
  // The legs address asked for last and not yet answered.
  std::string pendingLegsUrl_;
};

/* PARTS */

class CompositeGarnitureObject::TabletopBase : public RoomObject::BoundedContainerBase, public IKitchenTabletop {
 public:
  engine::Handle<engine::BoxCollider> m_boxColl;
  engine::Handle<Boolean::BooleanSurface> m_boolSurf;
  float m_leftOverhang = 0;
  float m_rightOverhang = 0;
  float m_fwdOverhang = 0.02f;
  float m_backOverhang = 0.02f;
  float height = 0.025f;

  TabletopBase(engine::SceneObject* go, CompositeGarnitureObject* owner);

  float LeftOverhang() const { return m_leftOverhang; }
  float RightOverhang() const { return m_rightOverhang; }
  float ForwardOverhang() const { return m_fwdOverhang; }
  float BackOverhang() const { return m_backOverhang; }
  float Height() const { return height; }
  void SetLeftOverhang(float v) { m_leftOverhang = v, UpdateSize(); }
  void SetRightOverhang(float v) { m_rightOverhang = v, UpdateSize(); }
  void SetForwardOverhang(float v) { m_fwdOverhang = v, UpdateSize(); }
  void SetBackOverhang(float v) { m_backOverhang = v, UpdateSize(); }
  void SetHeight(float v) { height = v, UpdateSize(); }
  /* IKitchenTabletop: the module configuration's overhangs */
  void ForwardOverhang(float v) override { SetForwardOverhang(v); }
  void BackOverhang(float v) override { SetBackOverhang(v); }
  void LeftOverhang(float v) override { SetLeftOverhang(v); }
  void RightOverhang(float v) override { SetRightOverhang(v); }

  // The depth and length of the tabletop's transform scale (metres for a generated tabletop).
  float Width() const;
  float Length() const;
  float Square() const { return Width() * Length(); }
  void Set(const TabletopBase* other);
  void ResetOverhangs();
  // Forward and back overhang (depth - module depth) / 2: the total depth becomes depth + 1 mm.
  void SetDepth(float depth);
  void UpdateSize();
  Serialization::TabletopData Serialize() const;
  void Deserialize(const Serialization::TabletopData& data);
  bool IsShown() const;
};

class CompositeGarnitureObject::TabletopPlinthBase : public RoomObject::BoundedContainerBase {
 public:
  CorniceSide m_side;
  float height = 0.05f;
  float thickness = 0.02f;
  bool m_bActive = false;

  TabletopPlinthBase(engine::SceneObject* go, CompositeGarnitureObject* owner, CorniceSide side);

  CorniceSide Side() const { return m_side; }
  bool Active() const { return m_bActive; }
  float Height() const { return height; }
  float Thickness() const { return thickness; }
  void SetHeight(float v) { height = v, TabletopUpdate(); }
  void SetThickness(float v) { thickness = v, TabletopUpdate(); }
  TabletopBase* ParentTabletop() const;
  void TabletopUpdate();
  void SetActive(bool bValue);
  void UpdateSize();
  // The 1 cm box cast on the plan's bound layer (only while switched on).
  void UpdateVisibility();
  Serialization::TabletopPlinthData Serialize() const;
  void Deserialize(const Serialization::TabletopPlinthData& data);
};

class CompositeGarnitureObject::ApronBase : public RoomObject::BoundedContainerBase {
 public:
  bool m_bIgnoreOffset = false;
  float m_height = 0.1f;
  float m_thickness = 0.02f;
  float fwdOffset = 0.01f;
  float upOffset = 0;
  float m_xOffset = 0;
  float m_xOverhang = 0;
  CorniceSide m_side;

  ApronBase(engine::SceneObject* go, CorniceSide side, CompositeGarnitureObject* owner);

  engine::SceneObject* ApronGo() const { return m_go.Get(); }
  float Height() const { return m_height; }
  float Thickness() const { return m_thickness; }
  float UpOffset() const { return upOffset; }
  float FwdOffset() const { return fwdOffset; }
  float XOffset() const { return m_xOffset; }
  float XOverhang() const { return m_xOverhang; }
  CorniceSide Side() const { return m_side; }
  void SetHeight(float v) { m_height = v, UpdateSize(); }
  void SetThickness(float v) { m_thickness = v, UpdateSize(); }
  void SetUpOffset(float v) { upOffset = v, UpdateSize(); }
  void SetXOffset(float v) { m_xOffset = v, UpdateSize(); }
  void SetXOverhang(float v) { m_xOverhang = v, UpdateSize(); }
  void SetFwdOffset(float v);
  bool SetSide(CorniceSide value);
  float GetClampedThickness(float scX, float scZ) const;
  void SetActive(bool active);
  void UpdateSize();
  Serialization::ArpronData Serialize() const;
  void Deserialize(const Serialization::ArpronData& data);
};

class CompositeGarnitureObject::LegsContainerBase {
 public:
  enum class LegSide : int { Unknown = 0, Center = 1, BackLeft = 2, BackRight = 3, FwdLeft = 4, FwdRight = 5 };

  class Leg : public RoomObject::BoundedContainerBase {
   public:
    engine::Vector3 m_vAnchorOffset;
    engine::Vector3 m_vAnchor;
    engine::Vector3 m_startSize{1, 1, 1};
    bool m_bClampScale;

    Leg(engine::SceneObject* go, CompositeGarnitureObject* owner, bool clampScale);

    float Height() const { return m_startSize.y; }
    float OffsetX() const { return m_vAnchorOffset.x; }
    float OffsetZ() const { return m_vAnchorOffset.z; }
    const engine::Vector3& StartSize() const { return m_startSize; }
    void SetOffsetX(float v) { m_vAnchorOffset.x = v, UpdateSize(); }
    void SetOffsetZ(float v) { m_vAnchorOffset.z = v, UpdateSize(); }
    void RecalculateConfig();
    void UpdateSize();
    engine::Vector3 GetAnchorPosition() const;
    engine::Vector3 ClampScale(const engine::Vector3& scale) const;
    static engine::Vector3 GetBottomCenterAnchor() { return {0, -1, 0}; }
    static float RoundedSigh(float value);
    void Set(const Leg* other);
    void SetHeight(float value);
    void SetSize(float x, float z);
    LegSide GetLegSide() const;
    void SetActive(bool active);
    Serialization::LegData Serialize() const;
    void Deserialize(const Serialization::LegData& data);
  };

  std::string LegPrefabURL;
  std::vector<std::shared_ptr<Leg>> m_legs;

  const std::vector<std::shared_ptr<Leg>>& Legs() const { return m_legs; }
  std::vector<engine::Vector3> LocalBoundsPointsRO() const;
  Leg* GetLeg(LegSide side) const;
  float Height() const;
  void SetHeight(float value);
  void SetLegs(const std::vector<engine::SceneObject*>& objs, CompositeGarnitureObject* parent);
  void DestroyLegs();
  void SetFwdLegsOffset(float value);
  void SetBackLegsOffset(float value);
  void SetLeftRightLegsOffset(float value);
  void ChangeLegsPrefab(engine::SceneObject* legsModel, CompositeGarnitureObject* parent);
  void UpdateSize();
  void RecalculateConfig();
  Serialization::LegsContainerData Serialize() const;
  void Deserialize(const Serialization::LegsContainerData& data);
};

class CompositeGarnitureObject::ApronContainerBase {
 public:
  using Leg = LegsContainerBase::Leg;
  bool m_bEditable = true;
  engine::Handle<RoomObject> m_parentRO;
  std::shared_ptr<Leg> m_leg;
  std::shared_ptr<ApronBase> m_arpron;
  std::shared_ptr<ApronBase> m_leftArpron;
  std::shared_ptr<ApronBase> m_rightArpron;

  explicit ApronContainerBase(CompositeGarnitureObject* owner);
  ApronContainerBase(engine::SceneObject* go, CorniceSide side, CompositeGarnitureObject* owner);
  ApronContainerBase(engine::SceneObject* go, CompositeGarnitureObject* owner);

  ApronBase* Apron() const { return m_arpron.get(); }
  Leg* GetLeg() const { return m_leg.get(); }
  ApronBase* LeftArpron() const { return m_leftArpron.get(); }
  ApronBase* RightArpron() const { return m_rightArpron.get(); }
  float Height() const;
  void SetHeight(float value);
  float UpOffset() const { return m_arpron ? m_arpron->UpOffset() : 0; }
  void SetUpOffset(float value) {
    if (m_arpron) m_arpron->SetUpOffset(value);
  }
  engine::SceneObject* ApronGo() const;
  void UpdateSize();
  void UpdateLeftRightArpron();
  void SetLeftRightArpron(engine::SceneObject* go, CompositeGarnitureObject* parent);
  void SetActive(bool active);
  bool GetActiveRecursively() const;
  void SetFwdOffset(float value);
  void SetThickness(float value);
  void Destroy();
  Serialization::ArpronContainerData Serialize() const;
  void Deserialize(const Serialization::ArpronContainerData& data, CompositeGarnitureObject& owner);
};

}  // namespace DuduverudIzeriv

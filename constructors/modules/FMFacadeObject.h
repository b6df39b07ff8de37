#pragma once
// FMFacadeObject: a facade (door, flap or drawer front) of a furniture module, standing 1 mm in
// front of the module's front face and turned to face out. Its skin is a parametric facade
// (Facade::FacadeObject) or a cube; its size comes from a linked drawer box, from shares of the
// container (WidthPercent, HeightPercent) or from expanding into the free gap. It may carry one
// handle. FMHandleObject: the handle, kept on the facade's front face within its outline at the
// place it was last put, following the facade. Both are made by the module area. Main thread only.

#include <limits>

#include "constructors/modules/FMInnerObject.h"
#include "scene/records/ConstructorRecords.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv::Facade {
class FacadeObject;
}

namespace DuduverudIzeriv::Module {

class FMHandleObject;
class FMMultiPlanksObject;

using FacadeType = Serialization::FacadeType;
using HanleTypeEnum = Serialization::HanleTypeEnum;

class FMFacadeObject : public FMInnerObject {
 public:
  float m_fWidthPercent = 0;
  float m_fHeightPercent = 0;
  engine::Handle<FMHandleObject> m_handle;
  engine::Handle<Facade::FacadeObject> m_facade;
  engine::Handle<FMMultiPlanksObject> m_linkedBox;
  bool m_visible = true;
  FacadeType facadeType = FacadeType::Custom;

  int AreaUpdatePriority() const override { return 100; }
  void SetWidth(float value) override { SetScale(Height(), Length(), value); }
  void SetHeight(float value) override { SetScale(value, Length(), Width()); }
  // The depth is the facade's thickness: nothing.
  void SetLength(float value) override { (void)value; }

  /* SHARES (0..1; 0 = none) */
  float WidthPercent() const { return m_fWidthPercent; }
  float HeightPercent() const { return m_fHeightPercent; }
  // Clamped to [0, 1]; false when about equal to the stored share, else the facade is placed again.
  bool SetWidthPercent(float value);
  bool SetHeightPercent(float value);
  float WidthPercentInPercent() const { return m_fWidthPercent * 100; }
  float HeightPercentInPercent() const { return m_fHeightPercent * 100; }
  bool SetWidthPercentInPercent(float value) { return SetWidthPercent(value / 100); }
  bool SetHeightPercentInPercent(float value) { return SetHeightPercent(value / 100); }

  bool IsHorizontal() const { return Width() > Height(); }
  FacadeType GetFacadeType() const { return facadeType; }
  void SetFacadeType(FacadeType value) { facadeType = value; }
  Facade::FacadeObject* GetFacade() const { return m_facade.Get(); }
  FMHandleObject* Handle() const { return m_handle.Get(); }
  FMMultiPlanksObject* LinkedBox() const { return m_linkedBox.Get(); }
  bool SetLinkedBox(FMMultiPlanksObject* value);

  // The parametric facade becomes the skin (a template is instantiated), sized to the object and
  // baked; false for none.
  bool SetFacade(Facade::FacadeObject* facade);

  /* HANDLE */
  void SetActiveHandle(bool active);
  // The template "Handle", or a cylinder scaled (0.05, 0.1, 0.05).
  void CreateDefaultHandle();
  // Keeps the old handle's size and place; false for none.
  bool ChangeHandle(engine::SceneObject* go);
  // False without a module area.
  bool CreateNewHandle(engine::SceneObject* handleGo);
  void LinkHandle(FMHandleObject* handle);
  bool IsHandleActive() const;

  /* EXPANSION */
  void ExpandByX();
  void ExpandByY();
  void TryExpandByXY();
  void GetExpandByDirection(ObjectAligment direction, engine::Vector3& localPos, float& size, float fMaxSize);

  // Signs (+1 from 0 up) of the offset from the carcass centre in x and y.
  engine::Vector3 GetApproxRelativePosition() const;
  void SetVisible(bool visible);
  // 1 mm in front of the container's front face.
  engine::Vector3 CorrectPos(const engine::Vector3& localPos) const;

  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;
  void SearchParentContainer(const engine::Vector3& localPos) override;
  void UserPlace(const engine::Vector3& localPos) override;
  void InternalPlace(const engine::Vector3& localPos, bool bPostprocess) override;

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;
};

class FMHandleObject : public FMInnerObject {
 public:
  engine::Vector3 m_posLocalToFacade;
  engine::Handle<FMFacadeObject> m_facade;
  HanleTypeEnum HandleType = HanleTypeEnum::OnFacade;

  int AreaUpdatePriority() const override { return 101; }
  void SetWidth(float value) override { SetScale(Height(), Length(), value); }
  void SetHeight(float value) override { SetScale(value, Length(), Width()); }
  // Keeps the automatic depth as it is.
  void SetLength(float value) override { SetScale(Height(), value, Width()); }

  FMFacadeObject* Facade() const { return m_facade.Get(); }
  bool SetFacade(FMFacadeObject* facade);
  // The new model keeps the turn of the old model's first child.
  void ChangeHandleSkin(engine::SceneObject* go);
  // The handle's identity as a piece of furniture of its own: a new catalog record "Ручка" of a
  // custom size, the handle's size.
  void InitHandleFurniture();

  // On the facade's front face, clamped to its outline; unchanged without a facade.
  engine::Vector3 CorrectPos(const engine::Vector3& localPos) const;
  void CorrectPositionLocalToFacade(engine::Vector3& localPos) const;
  void SetPositionLocalToFacade(const engine::Vector3& localPos);

  void SearchParentContainer(const engine::Vector3& localPos) override;
  void UserPlace(const engine::Vector3& localPos) override;
  void InternalPlace(const engine::Vector3& localPos, bool bPostprocess) override;

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv::Module

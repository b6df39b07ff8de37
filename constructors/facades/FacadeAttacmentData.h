#pragma once
// FacadeAttacmentData: one facade place of a furniture model, drawn with a parametric facade
// instead of the model's own mesh. The place is a child object of the model: its world position is
// the centre of the place, its world scale the place's size (x width, y height, z thickness) and
// its rotation the facade's. Four overhangs let the facade reach beyond the place; they count in
// the facade's size and position only when the facade's enableOffset is set. The attachment sizes,
// places, turns and bakes its facade, tells on which side of the furniture it lies and can mirror
// the facade towards a side. Operations that need the held facade do nothing without one.
// Lengths are metres. Main thread only.

#include "constructors/facades/IFacadeLayoutElement.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "furniture/IFacadeAttachment.h"
#include "scene/room/FacadeInterface.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv::Facade {

class FacadeAttacmentData : public FacadeInterface, public IFacadeLayoutElement, public IFacadeAttachment {
 public:
  using Side = IFacadeAttachment::Side;

  // Rebake the facade after an update.
  bool bakeMesh = true;
  // A plain model to turn into a facade (MakeFacadeFromRefMesh).
  engine::Handle<engine::SceneObject> skinRef;
  float m_fTopOverhang = 0;
  float m_fBottomOverhang = 0;
  float m_fLeftOverhang = 0;   // on the place's -x side
  float m_fRightOverhang = 0;  // on the place's +x side
  // Place the facade by the centre of its own bounds (its attachment offset is then not used).
  bool m_bCenterByBound = true;
  // Every update bakes (and sets bakeMesh).
  bool forceBakeMesh = true;

  /* OVERHANGS: setting one updates the facade */
  float TopOverhang() const override { return m_fTopOverhang; }
  void TopOverhang(float value) override;
  float BottomOverhang() const override { return m_fBottomOverhang; }
  void BottomOverhang(float value) override;
  float LeftOverhang() const { return m_fLeftOverhang; }
  void LeftOverhang(float value);
  float RightOverhang() const { return m_fRightOverhang; }
  void RightOverhang(float value);
  // Stores the four values, switches the facade's offset on and updates it.
  void SetOverhangs(float left, float right, float top, float bottom);

  /* FITTING */
  bool IsAttachmentData() const override { return true; }
  // Shows the facade's parts, sizes it to the place (with the overhangs when they apply), places
  // and turns it, then bakes it. `ro` is not used.
  void UpdateFacade(RoomObject* ro) override;
  // The position and size the facade takes.
  void GetTransformWithOverhang(engine::Vector3& position, engine::Vector3& size) const;
  void TestOverhang() { UpdateFacade(nullptr); }
  void RebakeFacade();
  // Local pose from a position, Euler angles (degrees) and a scale, then moved by `offset`.
  void SetFacadeTransform(const engine::Vector3& pos, const engine::Vector3& rotation, const engine::Vector3& scale,
                          const engine::Vector3& offset);
  // The place takes the world box of the meshes of `go`, in its own axes.
  void SetSizeByMeshBounds(engine::SceneObject* go);
  // Moves skinRef's mesh to a child and makes skinRef a facade; nothing when a facade is held.
  void MakeFacadeFromRefMesh();

  /* SIDES */
  // Left or Right of the furniture's facial centre line, Center on it, Unknown outside a room
  // object.
  Side GetSide() const override;
  // Mirrors the facade (its local x scale) so that it opens towards `side`; true when it did.
  bool SetScaleSide(Side side);
  bool SetLeftSide() { return SetScaleSide(Side::Left); }
  bool SetRightSide() { return SetScaleSide(Side::Right); }

  /* POINTS (world; the overhangs always count) */
  engine::Vector3 GetPostionWithOverhang() const override;
  engine::Vector3 GetSize() const;
  engine::Vector3 GetTopPosition() const override;
  engine::Vector3 GetBottomPosition() const;
  engine::Vector3 GetLeftPosition() const;
  engine::Vector3 GetRightPosition() const;

  /* LAYOUT ELEMENT: a unit box around the position with overhang, in the place's frame */
  engine::Bounds GetLocalBounds() const override;
  engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }

  /* WHAT THE FURNITURE COMPONENT USES */
  engine::Transform* FacadeRefTransform() const override;
  engine::Vector3 GetFacadeSize() const override { return GetSize(); }
  void SetFacadeEnableOffset(bool enable) override;
  engine::Event<engine::Transform*>* OnUpdateFacadeObject() override { return &onUpdateFacadeTransform_; }

 protected:
  void OnFacadeRefChanged(FacadeObject* value) override;

 private:
  engine::Event<engine::Transform*> onUpdateFacadeTransform_;
};

}  // namespace DuduverudIzeriv::Facade

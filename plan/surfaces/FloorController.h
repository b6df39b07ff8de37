#pragma once
// FloorController, CeilController: the surface components of a plan room's floor and ceiling
// planes. Both outline their own plane, take a texture dragged from the catalog and give the
// repair estimate of the room's area; the floor also gives its material to the texture copier
// and edits the room itself (its size, name, wall thickness and skirting). Lifecycle: OnEnable
// registers the plane's object with the materials manager one frame later.

#include <string>

#include "engine/scene/Handle.h"
#include "plan/boolean/CutSurfaceOnDemand.h"
#include "prices/model/RoomRepair.h"
#include "scene/materials/IMaterialSurface.h"
#include "scene/room/SurfaceController.h"

namespace DuduverudIzeriv {

class PlanRoom;
class PlanRoomMono;

// What the two planes share. A cutter that first reaches the plane gets the plane's cut-out
// surface made through it.
class RoomPlaneController : public SurfaceController, public IMaterailApplyer, public Boolean::CutSurfaceOnDemand {
 public:
  // Called once when the plane is built; `plane` is the PlanRoomMono's floor or ceiling.
  void SetPlane(engine::SceneObject* plane, PlanRoomMono* planRoomMono);
  PlanRoomMono* RoomMono() const { return planRoomMono_.Get(); }
  // The room being edited; null before SetPlane or once it is gone.
  PlanRoom* Room() const;

  void OnChangeSelection(bool isSelected) override;
  void HiglightWithOutline(bool highlight) override { OutlineOwnObject(highlight); }
  void ApplyMaterialContainer(TextureContainer* material) override { ApplyTextureToFirst(material); }
  // The cut-out surface of the plane this controller is on; null once the room object is gone.
  Boolean::BooleanSurface* CutSurface() override;

 protected:
  void OnEnable() override { RegisterWithMaterialsNextFrame(); }
  // A copy of the texture's repair specification estimated for the room's area as a floor or a
  // ceiling; without a catalog texture an empty one priced 0 (logged).
  RoomRepair Estimate(bool floor, float* finalPrice);

  engine::Handle<engine::SceneObject> plane_;
  engine::Handle<PlanRoomMono> planRoomMono_;
};

class FloorController final : public RoomPlaneController, public IMaterialExtractor {
 public:
  bool IsDragStatic() override { return false; }
  bool IsEstimate() const override { return false; }

  MaterialContainer* ExtractMaterialContainer() override { return GetFirstMaterial(); }
  engine::Texture* ExtractTexture() override { return FirstTexture(); }
  engine::Color ExtractColor() override { return FirstColor(); }
  TextureContainer* ExtractTextureContainer() override { return FirstTextureContainer(); }

  RoomRepair EstimateFloor(float* finalPrice = nullptr) { return Estimate(true, finalPrice); }

  /* ROOM EDITING: each does nothing (or answers 0, "", true) without a room */
  float GetRoomWidth() const;
  float GetRoomLength() const;
  void SetRoomInnerWidth(float value);
  void SetRoomInnerLength(float value);
  void SetRoomWidth(float value);
  void SetRoomLength(float value);
  std::string GetRoomName() const;
  void SetRoomName(const std::string& text);
  float GetRoomSquare() const;
  float GetRoomWallsWidth() const;
  // The default width of new walls becomes `value`; the room's walls take it at once when they
  // all have one width, otherwise the user is asked whether to change them too.
  void SetRoomWallsWidth(float value);
  void SetActiveBottomPlinths(bool active);
  void SetActiveTopPlinths(bool active);
  // False as soon as one inner side hides that skirting; true for a room without inner sides.
  bool IsBottomPlinthsActive() const;
  bool IsTopPlinthsActive() const;
};

class CeilController final : public RoomPlaneController {
 public:
  RoomRepair EstimateCeil(float* finalPrice = nullptr) { return Estimate(false, finalPrice); }
};

}  // namespace DuduverudIzeriv

#pragma once
// WallController: the surface component of a wall side or a plinth. On a plan wall side it also
// switches the side's plinths and wall panel, links the materials of the sides that continue one
// another around the corners, gives the side's repair estimate, locks the wall against dragging
// and bends it or chooses its hatching; the side and its panel are reached through
// IWallSurfaceSide and IWallPanel (the walls of the single-room mode have neither, and those
// operations do nothing there). Lifecycle: OnEnable registers the object with the materials
// manager one frame later.

#include "engine/math/Quaternion.h"
#include "engine/scene/Handle.h"
#include "prices/model/RoomRepair.h"
#include "scene/materials/IMaterialSurface.h"
#include "scene/room/IPlinthMeshSource.h"
#include "scene/room/IWallSurfaceSide.h"
#include "scene/room/SurfaceController.h"

namespace engine {
class Mesh;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class WallController : public SurfaceController, public IMaterialExtractor, public IMaterailApplyer {
 public:
  /* LINKS, set once by the side */
  void SetPlinth(engine::SceneObject* topPlinth, engine::SceneObject* bottomPlinth);
  void SetAdditionalPanel(IWallPanel* panel) { additionalPlane_ = panel; }
  // A component that implements IWallSurfaceSide (the plan's WallPartMono); null forgets it.
  void SetWallPartMono(engine::Component* side);
  // A plan side makes its plinths and panel on first need: these ask it to when they are missing.
  engine::SceneObject* TopPlinth() const;
  engine::SceneObject* BottomPlinth() const;
  IWallPanel* AdditionalPanel() const;
  // The side; null on the walls of the single-room mode.
  IWallSurfaceSide* Side() const;
  engine::Component* SideComponent() const { return wpm_.Get(); }

  /* FurnitureController */
  // Always the active parts only.
  std::vector<MaterialContainer*> GetMaterials(bool includeInactive) override;
  // The base, then the outline of this object whatever the outline option says.
  void OnChangeSelection(bool isSelected) override;
  void HiglightWithOutline(bool highlight) override { OutlineOwnObject(highlight); }
  void LockMovement(bool locked) override;
  bool IsDragStatic() override;
  // Wall surfaces never appear in the furniture estimate.
  bool IsEstimate() const override { return false; }

  /* MATERIALS */
  MaterialContainer* ExtractMaterialContainer() override { return GetFirstMaterial(); }
  engine::Texture* ExtractTexture() override { return FirstTexture(); }
  engine::Color ExtractColor() override { return FirstColor(); }
  TextureContainer* ExtractTextureContainer() override { return FirstTextureContainer(); }
  void ApplyMaterialContainer(TextureContainer* material) override { ApplyTextureToFirst(material); }
  // Every container of every side of the run lists the containers of all other sides as related.
  void InitRelatedMateials();

  /* PLINTHS AND PANEL: nothing for a part that is not set */
  // Switching a plinth on lets the wall's windows and doors cut it at once.
  void ShowTopPlinth(bool show);
  void ShowBottomPlinth(bool show);
  // Also shows or hides the panel's scale handle.
  void ShowAdditionalPanel(bool show);
  void ShowPanelHandles();
  void HidePanelHandles();
  // A plan side has them (made on first need); the queries below make nothing.
  bool IsPlinthsSetted() const { return topPlinth_.Exists() || bottomPlinth_.Exists() || Side() != nullptr; }
  bool IsTopPlinthShown() const;
  bool IsBottomPlinthShown() const;
  bool IsPanelSetted() const { return additionalPlane_ != nullptr || Side() != nullptr; }
  bool IsPanelActive() const;
  // Null without a plan manager or without its default profile.
  static engine::Mesh* GetPlinthMesh();
  static engine::Quaternion GetPlinthMeshRotation();

  /* WALL: nothing without a side */
  // A copy of the texture's repair specification with the side's amounts and price. A surface
  // without a catalog texture gives an empty specification priced 0 (a warning is logged).
  // `finalPrice` receives the price when given.
  RoomRepair EstimateWall(float* finalPrice = nullptr);
  void SetWallShape(int index);
  // Curved when true, straight when false.
  void BendWall(bool bend) { SetWallShape(bend ? 1 : 0); }
  void SelectWallHatching(int index);

 protected:
  void OnEnable() override { RegisterWithMaterialsNextFrame(); }

 private:
  void UpdateWindows();
  // Asks the side for its plinths and panel when they are not there yet.
  void MakeSidePrimitives() const;

  engine::Handle<engine::SceneObject> topPlinth_, bottomPlinth_;
  IWallPanel* additionalPlane_ = nullptr;  // owned by the side, which outlives this component's use
  engine::Handle<engine::Component> wpm_;
};

}  // namespace DuduverudIzeriv

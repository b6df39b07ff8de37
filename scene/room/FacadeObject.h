#pragma once
// FacadeObject: the component on a facade model (a door or drawer front made from a template)
// that resizes it without distorting its frame. The model is up to nine parts on a three-by-three
// grid (corners keep their size, the top and bottom edges stretch in width, the left and right
// edges in height, the centre in both) or one single piece. After a resize the facade bakes its
// visible meshes into one mesh ("mesh_<name>", one submesh per material) and hides the parts.
//
// Frame: origin at the centre of the centre cell, x across, y up, z through the facade; the left
// column lies on +x, the top row on +y. Lengths are metres. The parts register once, on the
// first frame or on the first resize, whichever comes first. Main thread only.

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/parts/IPartModelServices.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Renderer;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class BoundedScale;
class HandleObject;

namespace Facade {

class FacadeInterface;

class FacadeObject : public engine::Component, public IFacadeObject {
 public:
  // Slot numbers of the registered parts.
  enum Slot : int {
    kLTopCorner = 0,
    kTopLine = 1,
    kRTopCorner = 2,
    kRightLine = 3,
    kRBotCorner = 4,
    kBotLine = 5,
    kLBotCorner = 6,
    kLeftLine = 7,
    kCenter = 8,
    kSingle = 9,
    kSlotCount = 10,
  };
  static constexpr float kLowestFloat = std::numeric_limits<float>::lowest();
  static constexpr float kWeldTolerance = 0.0001f;

  // One material group of a bake.
  struct CombineContainer {
    std::vector<engine::CombineInstance> m_combs;
    engine::Handle<engine::Material> m_mat;
  };

  engine::Handle<engine::MeshFilter> _mf;
  engine::Handle<engine::MeshRenderer> _mr;
  // The attachment's overhangs apply to this facade.
  bool enableOffset = false;
  // Extra offset from the attachment point, in the attachment's rotation.
  engine::Vector3 m_vAttachmentOffset;
  // Largest baked vertex count whose holes are welded.
  int m_iMaxVerticesForOptimize = 6000;
  // Template parts.
  engine::Handle<engine::SceneObject> singleObject;
  engine::Handle<engine::SceneObject> lTopCorner, rTopCorner, lBotCorner, rBotCorner, center, topLine, botLine,
      leftLine, rightLine;
  // [0] top, [1] middle, [2] bottom row height; [0] left, [1] middle, [2] right column width.
  std::array<float, 3> rowWidths{0, 0, 0};
  std::array<float, 3> colWidths{0, 0, 0};
  // Depth given to the single piece.
  float m_thickness = 1;
  std::array<engine::Handle<BoundedScale>, kSlotCount> m_elements;
  engine::Handle<engine::Renderer> m_middlePlank;
  bool inited = false;
  engine::Handle<HandleObject> HandleObjectRef;
  engine::Handle<FacadeInterface> FacadeADRef;

  /* SIZES */
  float TopHeight() const { return rowWidths[0]; }
  void TopHeight(float v) { rowWidths[0] = v; }
  float MidHeight() const { return rowWidths[1]; }
  void MidHeight(float v) { rowWidths[1] = v; }
  float BotHeight() const { return rowWidths[2]; }
  void BotHeight(float v) { rowWidths[2] = v; }
  float LeftWidth() const { return colWidths[0]; }
  void LeftWidth(float v) { colWidths[0] = v; }
  float MidWidth() const { return colWidths[1]; }
  void MidWidth(float v) { colWidths[1] = v; }
  float RightWidth() const { return colWidths[2]; }
  void RightWidth(float v) { colWidths[2] = v; }
  float Width() const { return LeftWidth() + MidWidth() + RightWidth(); }
  float Height() const { return TopHeight() + MidHeight() + BotHeight(); }
  float MinWidth() const { return LeftWidth() + RightWidth(); }
  float MinHeight() const { return TopHeight() + BotHeight(); }
  // Only the middle column (row) stretches; never below 0.
  void Width(float value);
  void Height(float value);
  // The largest stored depth of the present parts; kLowestFloat without parts.
  float Thickness();
  // The single piece's depth.
  void Thickness(float value) { SetThickness(value); }
  void SetThickness(float value);

  /* PARTS */
  BoundedScale* LTopCorner() const { return Part(kLTopCorner); }
  BoundedScale* TopLine() const { return Part(kTopLine); }
  BoundedScale* RTopCorner() const { return Part(kRTopCorner); }
  BoundedScale* RightLine() const { return Part(kRightLine); }
  BoundedScale* RBotCorner() const { return Part(kRBotCorner); }
  BoundedScale* BotLine() const { return Part(kBotLine); }
  BoundedScale* LBotCorner() const { return Part(kLBotCorner); }
  BoundedScale* LeftLine() const { return Part(kLeftLine); }
  BoundedScale* Center() const { return Part(kCenter); }
  BoundedScale* SingleBS() const { return Part(kSingle); }
  BoundedScale* Part(int slot) const;
  // Put `go` into the slot (the old part is destroyed at once); false and an empty slot for none.
  // With keepSkinSize the part's measured size sets its row and column.
  bool SetLTopCorner(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kLTopCorner, go, keepSkinSize); }
  bool SetRTopCorner(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kRTopCorner, go, keepSkinSize); }
  bool SetRBotCorner(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kRBotCorner, go, keepSkinSize); }
  bool SetLBotCorner(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kLBotCorner, go, keepSkinSize); }
  bool SetTopLine(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kTopLine, go, keepSkinSize); }
  bool SetRightLine(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kRightLine, go, keepSkinSize); }
  bool SetBotLine(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kBotLine, go, keepSkinSize); }
  bool SetLeftLine(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kLeftLine, go, keepSkinSize); }
  bool SetCenter(engine::SceneObject* go, bool keepSkinSize) { return SetElement(kCenter, go, keepSkinSize); }
  // The single piece goes under a proxy "SO_Proxy" at the root's origin.
  bool SetSingleObject(engine::SceneObject* go, bool keepSkinSize);
  bool SetElement(int slot, engine::SceneObject* go, bool keepSkinSize);
  static const char* SlotSuffix(int slot);
  // Registers the template's parts once.
  void InitElements();
  // Lays out every present part and the middle plate.
  void UpdateAll();
  void SetActiveElements(bool active);

  /* PLACEMENT */
  // World centre of the outer rectangle.
  engine::Vector3 GetPosition() const;
  void SetPosition(const engine::Vector3& pos);
  // Puts the centre of the facade's own bounds on `pos` (for a root at unit scale).
  void SetPositionByBounds(const engine::Vector3& pos);
  // Centres the parts' boxes on the root (lastingly in depth only).
  void FixRootPivot();

  /* BAKE */
  // One mesh of every visible part mesh, one submesh per material; null when the engine refuses
  // the combine (logged). `materials` matches the submeshes.
  engine::Mesh* Bake(std::vector<engine::Material*>& materials);
  // Bakes, welds small bakes, hides the parts and swaps the mesh in. A refused bake leaves the
  // parts shown and drops the outdated baked mesh.
  void Rebake();
  void OnBeforeBakingToAssets();
  engine::MeshFilter* MF() const;
  engine::MeshRenderer* MR() const;

  /* MIDDLE PLATE */
  void SetMiddlePlankMaterial(engine::Material* mat);
  engine::Renderer* MiddlePlankRenderer() const { return m_middlePlank.Get(); }

  /* HANDLE */
  void AttachHandleObject(HandleObject* handleObject);

 protected:
  void OnStart() override { InitElements(); }
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void CreateMiddlePlank();
  void PlaceMiddlePlank();
  void SizeMiddlePlank(float sx, float sy);
  void LearnSizes(int slot, const engine::Vector3& size);
  void DropOwnBake();
  bool ownsBake_ = false;
};

// Puts `go` into a piece slot of a facade or cornice: the piece held before is destroyed (unless it
// is `go` itself, which is only registered again), `go` gets a bounded scale if it has none, the
// slot's name suffix and `parent` as its parent. Null when `go` is null (the slot is then empty).
BoundedScale* HoldPiece(engine::Handle<BoundedScale>& held, engine::SceneObject* go, const std::string& suffix,
                        engine::Transform& parent);

}  // namespace Facade
}  // namespace DuduverudIzeriv

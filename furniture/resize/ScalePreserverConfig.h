#pragma once
// ScalePreserverConfig: the module resize configuration on a module model. It turns the module's
// walls, partitions and facades into anchored scale preservers, tags the tabletop, apron and
// legs for the kitchen set, places the legs and the handle pivots by their presets, and offers
// shelf sets and door hinges. Frames: forward +z, up +y, left +x, right -x. Lengths are metres.
// Handle placement: ScalePreserverConfigHandles.cpp; legs: ScalePreserverConfigLegs.cpp.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/resize/ResizePresets.h"

namespace DuduverudIzeriv {

class FurnitureController;
class ScalePreserver;

class ScalePreserverConfig : public engine::Component {
 public:
  using SceneObjectRef = engine::Handle<engine::SceneObject>;

  struct PlinthsData {
    SceneObjectRef m_forward, m_back, m_left, m_right;
  };
  struct PreserverData {
    SceneObjectRef m_object;
    bool preserveX = true, preserveY = true, preserveZ = true;
  };
  struct BoxData {
    PreserverData m_facade;
    SceneObjectRef m_handle, m_backWall, m_forwardWall, m_leftWall, m_rightWall, m_bottomWall;
  };
  struct TabletopConfig {
    float m_fFwdOverhang = 0.05f;
    float m_fBackOverhang = 0.13f;
    float m_fLeftOverhang = 0;
    float m_fRightOverhang = 0;
    bool HaveOverhang() const {
      return m_fFwdOverhang != 0 || m_fBackOverhang != 0 || m_fLeftOverhang != 0 || m_fRightOverhang != 0;
    }
    // Sets each overhang that is not (approximately) zero; nothing for a null tabletop.
    void SetupTabletop(IKitchenTabletop* tabletop) const;
  };
  struct ShelfConfig {
    std::string m_sConfigName;
    std::vector<SceneObjectRef> m_shelfsList;
  };

  using HandleConfigPreset = DuduverudIzeriv::HandleConfigPreset;
  using HandleConfigPresetName = DuduverudIzeriv::HandleConfigPresetName;
  using LegsConfigPreset = DuduverudIzeriv::LegsConfigPreset;

  // One handle pivot placed on the front of its facade by an anchor corner and two overhangs.
  struct HandleConfig {
    using Anchor = HandleConfigAnchor;
    Anchor m_anchor = Anchor::Topleft;
    float m_topOverhang = 0;
    float m_leftOverhang = 0;
    SceneObjectRef m_boundObject;  // the facade
    SceneObjectRef m_handle;       // the pivot that is moved; its name is matched against tags
    SceneObjectRef m_handleBound;  // the handle model
    HandleConfigPresets m_presets;
    bool disablePresets = false;
    bool preserveZ = false;
    bool m_inited = false;
    HandleConfigPreset m_currentPreset;
    bool hasCurrentPreset = false;
    engine::Vector2 m_boundSize;

    // The preset last chosen; null before the first choice.
    const HandleConfigPreset* CurrentPreset() const { return hasCurrentPreset ? &m_currentPreset : nullptr; }
    // Places the pivot by the anchor and overhangs (measures them once when none are given).
    void ApplyConfig();
    void AutoApplyNearestHandleConfigPreset(const std::optional<std::string>& parentFurnitureName,
                                            const std::optional<std::string>& moduleName) {
      if (!disablePresets) ApplyNearestHandleConfigPreset(parentFurnitureName, moduleName);
    }
    // Chooses the preset of the furniture, module or handle, else the nearest, derives the
    // overhangs for the facade's and the handle's actual size and places the pivot.
    void ApplyNearestHandleConfigPreset(const std::optional<std::string>& parentFurnitureName,
                                        const std::optional<std::string>& moduleName);
  };

  // One leg placed on the bottom face of its bound object by an anchor and two offsets.
  struct LegsConfig {
    using Anchor = LegsConfigAnchor;
    SceneObjectRef m_legObject;
    SceneObjectRef m_boundObject;
    Anchor m_anchor = Anchor::Center;
    float m_fXOffset = 0;
    float m_fZOffset = 0;
    bool m_disablePreset = false;
    bool m_inited = false;
    std::optional<LegsConfigPreset> legsConfigPreset;
    const void* leg = nullptr;  // the kitchen set's leg, when the leg is one

    void ApplyConfig();
    // The anchor of a leg at (x, z) in the bound object's frame; |v| < 0.01 counts as 0.
    static Anchor DefineAnchor(float x, float z);
  };

  /* FIELDS (set with the model unless said) */
  SceneObjectRef m_topWall, m_bottomWall, m_leftWall, m_rightWall, m_backWall;
  bool m_bTabletopEditable = false;
  bool m_bDefaultTabletop = true;
  SceneObjectRef m_tabletop;
  TabletopConfig m_tabletopConfig;
  bool m_bArpronEditable = false;
  bool m_bDefaultArpron = true;
  bool m_bFullSizeArpron = false;
  float m_fArpronFwdOffset = 0;
  SceneObjectRef m_arpron;
  std::vector<SceneObjectRef> m_legs;
  std::vector<SceneObjectRef> m_handles;  // not read
  PlinthsData m_plinths;                  // not read
  std::vector<HandleConfig> m_handlesConfigs;
  HandleConfigPresets m_handlesConfigsPresets;  // no list until looked up
  bool m_ignoreLegsConfigs = false;
  std::vector<LegsConfig> m_legsConfigs;
  std::vector<LegsConfigPreset> m_legsConfigsPresets;
  PlinthsData m_topBaguettes;
  PlinthsData m_bottomBaguettes;  // not read
  std::vector<PreserverData> m_facades;
  std::vector<BoxData> m_verticalBoxes, m_horizontalBoxes;
  std::vector<SceneObjectRef> m_verticalPartitions, m_horizontalPartitions;
  std::vector<SceneObjectRef> m_otherObjects;  // not read
  std::vector<ShelfConfig> m_shelfConfigs;
  bool m_legsConfigInited = false, m_handlesConfigInited = false, m_apronConfigInited = false;
  std::optional<ArpronConfigPreset> m_arpronConfig;

  // The anchored preservers made at creation (walls, partitions, facades).
  std::vector<engine::Handle<ScalePreserver>> m_preserversList;

  std::string CurrentParentFurnitureName;
  std::string CurrentParentFurnitureFactory;
  std::string CurrentModuleName;

  /* CALLED BY THE ROOM OBJECT AND THE KITCHEN SET */
  // Records the anchors of every anchored preserver against the box object `bo`.
  void InitAnchors(IFurnitureBox* bo);
  bool ContainsPreserver(const ScalePreserver* p) const;
  // `go` keeps its size on the axes x, y, z and its distances from the box object's faces.
  void AttachPreserverAndSetAxis(engine::SceneObject* go, bool x, bool y, bool z);
  // No top, bottom, left or right wall (the back wall does not count).
  bool NoPartitions() const { return !m_topWall && !m_bottomWall && !m_leftWall && !m_rightWall; }
  // Hands the top cornices to the kitchen set (on or above this object when null).
  void InitTopBaguets(IFurnitureKitchenSet* cgo);
  void ApplyLegsConfig();
  void RemoveLegsConfigs(const std::vector<const void*>& legs);
  float GetArpronOffset();
  // Registers a loaded handle: its pivot, the facade it sits on and the model.
  void AddHandleConfig(engine::SceneObject* handlePivot, engine::SceneObject* bound, engine::SceneObject* handle);

  /* PRESETS */
  void InitParentFurnitureName();
  void InitHandlesConfigPresets();
  void InitHandlesConfigPresetsIfNeeded();
  void ApplyHandlesConfig();
  void InitArpronConfigPresets();
  void InitArpronConfigPresetsIfNeeded();
  void InitLegsConfigPresets();
  void InitLegsConfigIfNeeded();
  const LegsConfigPreset* GetLegsPreset(int legsCount) const;
  void AddCurrentLegsToLegsConfig();
  void ApplyLegConfig(IFurnitureKitchenSet* cgo, const KitchenSetLeg& leg, int legsCount);

  /* AUTHORING TOOLS */
  // False for null; shows the shelves of `config` and hides those of every other set.
  bool SwitchShelfConfig(const ShelfConfig* config);
  void SetActiveShelfs(bool bValue);

 protected:
  void OnCreate() override;
  // A copy of a model points at its own parts, not at the original's.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The room object on or above this object and the furniture the names come from.
  FurnitureController* ParentFurnitureForNames(FurnitureController*& own);
  // The content loader's company name; empty without a loader.
  static std::string CompanyName();
};

}  // namespace DuduverudIzeriv

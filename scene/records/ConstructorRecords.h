#pragma once
// The records of the furniture constructors: the sliding-door wardrobe (CupboardAreaData with its
// walls, side boxes, socle, doors and inner objects), the furniture module (FurnitureModuleAreaData
// with its tabletop, shell planks and inner objects) and the kitchen set
// (CompositeGarnitureObjectData's parts). The constructors write them and read them back; the
// scene makes the inner objects through the constructor's area (IConstructorAreas).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"
#include "scene/records/BoxAreaData.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/FurnitureControllerData.h"
#include "scene/records/MaterialContainerData.h"

namespace DuduverudIzeriv::Serialization {

/* WARDROBE */

enum class WallsConfiguration : std::int32_t { Common = 0, BuiltIn = 1, LeftCorner = 2, RightCorner = 3 };
enum class ObjectAligment : std::int32_t { Horizontal = 0, Vertical = 1 };

struct CupboardWallData : engine::JsonRecord {
  bool isActive = false;
  void Fields(engine::JsonFields& f) override { f("isActive", isActive); }
};

struct AdditionalBoxData : engine::JsonRecord {
  static constexpr float kMinSize = 0.01f;  // the narrowest box a reader takes
  float size = 0.5f;  // the box's width
  bool isActive = false;
  void Fields(engine::JsonFields& f) override;
  // `size`, at least kMinSize.
  float ReadSize() const { return size < kMinSize ? kMinSize : size; }
};

struct BottomSocleData : engine::JsonRecord {
  bool planksActive = false;
  bool legsActive = false;
  void Fields(engine::JsonFields& f) override;
};

struct CupboardDoorSegmentData : engine::JsonRecord {
  float proportion = 0;  // the panel's share of the door
  MaterialContainerData material;
  void Fields(engine::JsonFields& f) override;
};

struct CupboardDoorData : engine::JsonRecord {
  std::vector<CupboardDoorSegmentData> segments;  // from one end to the other
  void Fields(engine::JsonFields& f) override { f("segments", segments); }
};

struct CupboardDoorsConstuctorData : engine::JsonRecord {
  float zoneWidth = 0, zoneHeight = 0;
  float doorThicc = 0.1f;
  MaterialContainerData doorMaterial;  // the doors' frame
  std::vector<CupboardDoorData> doors;
  void Fields(engine::JsonFields& f) override;
};

struct CupboardAreaData : BoxAreaData {
  float wallsWidth = 0;
  float doorsOffset = 0;
  std::int32_t wallsConfig = 0;  // WallsConfiguration
  CupboardDoorsConstuctorData cdcData;
  std::vector<CupboardWallData> walls;     // right, left, top, bottom, back
  std::vector<AdditionalBoxData> boxes;    // left, right
  BottomSocleData bottomSocle;
  MaterialContainerData wallsMaterial;
  MaterialContainerData backWallMaterial;
  std::int32_t catalogId = 0, subcatalogId = 0, furnitureId = 0;
  std::string estimateData;  // JSON of the estimate model

  void Fields(engine::JsonFields& f) override;
};

struct CupboardInnerObjectData : BoxObjectData {
  std::int32_t aligment = 0;  // ObjectAligment
  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<CupboardInnerObjectData>(*this); }
};

struct CupboardMultiPlanksObjectData : CupboardInnerObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<CupboardMultiPlanksObjectData>(*this); }
};

struct PipeObjectData : CupboardInnerObjectData {
  float diameter = 0;
  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<PipeObjectData>(*this); }
};

struct AttachedToPlankObjectData : CupboardInnerObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<AttachedToPlankObjectData>(*this); }
};

struct HangerObjectData : AttachedToPlankObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<HangerObjectData>(*this); }
};

/* FURNITURE MODULE */

enum class FacadeType : std::int32_t { Custom = 0, Top = 1, Bottom = 2, BoxHight = 3, BoxLow = 4 };
enum class HanleTypeEnum : std::int32_t { OnFacade = 0, OnBox = 1 };

struct FMTabletopData : engine::JsonRecord {
  float leftOverh = 0, rightOverh = 0, fwdOverh = 0, backOverh = 0;
  float height = 0;  // thickness
  void Fields(engine::JsonFields& f) override;
};

struct FMShellPlankData : engine::JsonRecord {
  float thickness = 0;
  bool bActive = false;
  void Fields(engine::JsonFields& f) override;
};

struct FurnitureModuleAreaData : BoxAreaData {
  // The shell writes top, bottom, left, right, back.
  static constexpr std::size_t kShellPlanks = 4, kBackPlankIndex = 4;

  FMTabletopData tabletop;
  std::vector<FMShellPlankData> shellPlanks;
  BottomSocleData bottomSocle;

  void Fields(engine::JsonFields& f) override;
  // The back plank's entry, when the record has a fifth one.
  const FMShellPlankData* BackPlank() const {
    return shellPlanks.size() > kBackPlankIndex ? &shellPlanks[kBackPlankIndex] : nullptr;
  }
};

struct FMInnerObjectData : BoxObjectData {
  std::int32_t aligment = 0;  // ObjectAligment
  std::vector<MaterialContainerData> materialsArr;  // one per material of the skin's renderers
  bool depthAutoScale = false;
  bool active = false;
  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FMInnerObjectData>(*this); }
};

struct FMMultiPlanksObjectData : FMInnerObjectData {
  std::int32_t boxType = 0;      // Module::BoxType; absent in older records
  std::string linkedFacadeID;    // the front facade's object id, or empty
  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FMMultiPlanksObjectData>(*this); }
};

struct FMAttachedToPlankObjectData : FMInnerObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FMAttachedToPlankObjectData>(*this); }
};

struct FMBackPlankObjectData : FMInnerObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FMBackPlankObjectData>(*this); }
};

struct FMDoorPlankObjectData : FMInnerObjectData {
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FMDoorPlankObjectData>(*this); }
};

struct FMFacadeObjectData : FMInnerObjectData {
  std::int32_t facadeType = 0;  // FacadeType
  FurnitureControllerData fcData;
  std::string handleID;  // 32 hexadecimal digits, or empty
  // Shares of the container (0 = none) and the drawer box whose front this is; absent in older
  // records, which read as no shares and no box.
  float widthPercent = 0, heightPercent = 0;
  std::string linkedBoxID;
  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FMFacadeObjectData>(*this); }
};

struct FMHandleObjectData : FMInnerObjectData {
  std::int32_t handleType = 0;  // HanleTypeEnum
  FurnitureControllerData fcData;
  std::string facadeId;
  void Fields(engine::JsonFields& f) override;
  std::shared_ptr<BoxObjectData> Clone() const override { return std::make_shared<FMHandleObjectData>(*this); }
};

/* KITCHEN SET PARTS */

struct TabletopData : engine::JsonRecord {
  bool isNull = false;      // there is no tabletop
  bool isInactive = false;  // its scene object is missing or inactive
  float leftOverhang = 0, rightOverhang = 0, fwdOverhang = 0, backOverhang = 0;
  float height = 0;
  void Fields(engine::JsonFields& f) override;
};

struct TabletopPlinthData : engine::JsonRecord {
  bool isNull = false, isInactive = false;
  float height = 0, thickness = 0;
  void Fields(engine::JsonFields& f) override;
};

struct ArpronData : engine::JsonRecord {
  bool isNull = false, isInactive = false;
  float height = 0, thickness = 0, fwdOffset = 0, upOffset = 0;
  std::int32_t cornSide = 0;
  void Fields(engine::JsonFields& f) override;
};

struct LegData : engine::JsonRecord {
  bool isNull = false;
  engine::Vector3 startSize, anchor, anchorOffset;
  void Fields(engine::JsonFields& f) override;
  // A zero vector read from a record keeps the current value.
  static engine::Vector3 ReadOr(const engine::Vector3& stored, const engine::Vector3& current) {
    return stored == engine::Vector3::Zero() ? current : stored;
  }
};

struct ArpronContainerData : engine::JsonRecord {
  bool active = false;  // a leg's container only: the leg is active
  ArpronData aprData;
  LegData legData;
  void Fields(engine::JsonFields& f) override;
};

struct LegsContainerData : engine::JsonRecord {
  std::string legsURL;  // the leg model's address
  std::vector<LegData> legs;
  void Fields(engine::JsonFields& f) override;
};

struct CorniceData : engine::JsonRecord {
  bool topCenter = false, topRight = false, topLeft = false;
  void Fields(engine::JsonFields& f) override;
};

}  // namespace DuduverudIzeriv::Serialization

/*
 * Names the stored JSON keys of the cupboard, furniture module and garniture records. Each Fields
 * method hands its members to the visitor one by one, and nested records and lists are passed
 * whole under a single key. Records that extend another call the base Fields first, so inherited
 * and own keys end up side by side in one object. The methods hold no state and check no values.
 */
#include "scene/records/ConstructorRecords.h"

namespace DuduverudIzeriv::Serialization {

void AdditionalBoxData::Fields(engine::JsonFields& f) {
  f("size", size);
  f("isActive", isActive);
}

void BottomSocleData::Fields(engine::JsonFields& f) {
  f("planksActive", planksActive);
  f("legsActive", legsActive);
}

void CupboardDoorSegmentData::Fields(engine::JsonFields& f) {
  f("proportion", proportion);
  f("material", material);
}

void CupboardDoorsConstuctorData::Fields(engine::JsonFields& f) {
  f("zoneWidth", zoneWidth);
  f("zoneHeight", zoneHeight);
  f("doorThicc", doorThicc);
  f("doorMaterial", doorMaterial);
  f("doors", doors);
}

// Extends the area record, so the objects and the size of the area are stored beside the
// cupboard's own settings.
void CupboardAreaData::Fields(engine::JsonFields& f) {
  BoxAreaData::Fields(f);
  f("wallsWidth", wallsWidth);
  f("doorsOffset", doorsOffset);
  f("wallsConfig", wallsConfig);
  f("cdcData", cdcData);
  f("walls", walls);
  f("boxes", boxes);
  f("bottomSocle", bottomSocle);
  f("wallsMaterial", wallsMaterial);
  f("backWallMaterial", backWallMaterial);
  f("catalogId", catalogId);
  f("subcatalogId", subcatalogId);
  f("furnitureId", furnitureId);
  f("estimateData", estimateData);
}

// Builds on the plain box record, not the room record, so keys such as "placement" or "parentCoId"
// are not stored for inner parts.
void CupboardInnerObjectData::Fields(engine::JsonFields& f) {
  BoxObjectData::Fields(f);
  f("aligment", aligment);
}

// Third level of the chain: 8 box keys, then "aligment", then "diameter", 10 in all.
void PipeObjectData::Fields(engine::JsonFields& f) {
  CupboardInnerObjectData::Fields(f);
  f("diameter", diameter);
}

// The overhang keys are shortened here, unlike "leftOverhang" and the others in TabletopData, so
// the JSON of the two records is not interchangeable.
void FMTabletopData::Fields(engine::JsonFields& f) {
  f("leftOverh", leftOverh);
  f("rightOverh", rightOverh);
  f("fwdOverh", fwdOverh);
  f("backOverh", backOverh);
  f("height", height);
}

void FMShellPlankData::Fields(engine::JsonFields& f) {
  f("thickness", thickness);
  f("bActive", bActive);
}

void FurnitureModuleAreaData::Fields(engine::JsonFields& f) {
  BoxAreaData::Fields(f);
  f("tabletop", tabletop);
  f("shellPlanks", shellPlanks);
  f("bottomSocle", bottomSocle);
}

// Shared base of the three module records below; a key added here appears in all of them and must
// not clash with theirs.
void FMInnerObjectData::Fields(engine::JsonFields& f) {
  BoxObjectData::Fields(f);
  f("aligment", aligment);
  f("materialsArr", materialsArr);
  f("depthAutoScale", depthAutoScale);
  f("active", active);
}

void FMMultiPlanksObjectData::Fields(engine::JsonFields& f) {
  FMInnerObjectData::Fields(f);
  f("boxType", boxType);
  f("linkedFacadeID", linkedFacadeID);
}

// The link keys differ in their endings, "handleID" here and "facadeId" in the handle record. Keys
// are matched as text, so the capitals matter.
void FMFacadeObjectData::Fields(engine::JsonFields& f) {
  FMInnerObjectData::Fields(f);
  f("facadeType", facadeType);
  f("fcData", fcData);
  f("handleID", handleID);
  f("widthPercent", widthPercent);
  f("heightPercent", heightPercent);
  f("linkedBoxID", linkedBoxID);
}

void FMHandleObjectData::Fields(engine::JsonFields& f) {
  FMInnerObjectData::Fields(f);
  f("handleType", handleType);
  f("fcData", fcData);
  f("facadeId", facadeId);
}

void TabletopData::Fields(engine::JsonFields& f) {
  f("isNull", isNull);
  f("isInactive", isInactive);
  f("leftOverhang", leftOverhang);
  f("rightOverhang", rightOverhang);
  f("fwdOverhang", fwdOverhang);
  f("backOverhang", backOverhang);
  f("height", height);
}

void TabletopPlinthData::Fields(engine::JsonFields& f) {
  f("isNull", isNull);
  f("isInactive", isInactive);
  f("height", height);
  f("thickness", thickness);
}

void ArpronData::Fields(engine::JsonFields& f) {
  f("isNull", isNull);
  f("isInactive", isInactive);
  f("height", height);
  f("thickness", thickness);
  f("fwdOffset", fwdOffset);
  f("upOffset", upOffset);
  f("cornSide", cornSide);
}

void LegData::Fields(engine::JsonFields& f) {
  f("isNull", isNull);
  f("startSize", startSize);
  f("anchor", anchor);
  f("anchorOffset", anchorOffset);
}

void ArpronContainerData::Fields(engine::JsonFields& f) {
  f("active", active);
  f("aprData", aprData);
  f("legData", legData);
}

void LegsContainerData::Fields(engine::JsonFields& f) {
  f("legsURL", legsURL);
  f("legs", legs);
}

void CorniceData::Fields(engine::JsonFields& f) {
  f("topCenter", topCenter);
  f("topRight", topRight);
  f("topLeft", topLeft);
}

}  // namespace DuduverudIzeriv::Serialization

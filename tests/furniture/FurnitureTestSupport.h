/*
 * Stands in for the collaborators of a FurnitureController, so that its logic can be tested on
 * plain scene objects. A test sets the public fields to choose what the controller is told, runs
 * it, and then reads the recorded calls, commands and price requests. Setters write the same
 * fields that the getters read, so a size or rotation given by the controller comes back on its
 * next query. Position and mirroring live in the real engine transform instead, while rotation is
 * only a field. Some setters leave no record, so a missing entry in a log does not always mean the
 * method was not called.
 */
#pragma once
// Fakes for the furniture tests: a room object that records what it is asked, a calculator that
// prices by rule and records its requests, and a facade attachment point of a given size.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFacadeAttachment.h"
#include "furniture/IFurnitureRoomObject.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv::testing {

// Being a component as well as the room interface, one instance can sit on a scene object and
// return itself from RoomComponent.
class FakeRoomObject : public engine::Component, public IFurnitureRoomObject {
 public:
  engine::Vector3 size{1, 1, 1};
  engine::Vector3 scaleOffset;
  bool facial = false;
  ModuleOrientaion orientation = ModuleOrientaion::None;
  bool dragStatic = false;
  bool complex = false;
  bool activeComposition = false;
  bool inEstimatedComposition = false;
  bool attached = false;
  std::vector<const IFurnitureRoomObject*> compositionModules;
  engine::Handle<FurnitureController> own;
  engine::Handle<FurnitureController> parentComplex;
  engine::Vector3 rotation;
  // Holds the names in call order, so tests can check sequence as well as presence. The facial
  // setters, UpdateRoomRotation and SetDragStatic change fields without adding an entry.
  std::vector<std::string> calls;
  struct Command {
    std::string kind;
    engine::Vector3 from, to;
  };
  std::vector<Command> commands;
  std::string composition;

  engine::Component& RoomComponent() override { return *this; }
  FurnitureController* RoomFurnitureController() const override { return own.Get(); }
  void AdoptFurnitureController(FurnitureController* fc) override { own = fc; }
  engine::Vector3 RoomLocalSize() const override { return size; }
  bool HasFacialDirection() const override { return facial; }
  void SetFacialWidth(float v) override { size.x = v; }
  void SetFacialHeight(float v) override { size.y = v; }
  void SetFacialDepth(float v) override { size.z = v; }
  // The arguments come as height, length, width but are stored as x = width, y = height, z =
  // length. SetRoomScale(0.7, 0.5, 0.6) therefore leaves size at {0.6, 0.7, 0.5}.
  void SetRoomScale(float height, float length, float width) override {
    size = {width, height, length};
    calls.push_back("SetScale");
  }
  engine::Vector3 RoomScaleOffset() const override { return scaleOffset; }
  void SetRoomNormalOffset(float) override {}
  engine::Vector3 RoomWorldPosition() const override { return GetTransform().GetPosition(); }
  engine::Vector3 RoomTransformPosition() const override { return GetTransform().GetPosition(); }
  // The align flag changes only the recorded name. The position is taken exactly as given and
  // nothing is snapped.
  void SetRoomWorldPosition(const engine::Vector3& p, bool align) override {
    GetTransform().SetPosition(p);
    calls.push_back(align ? "Move+Stick" : "Move");
  }
  // Both rotation getters read the field and not the transform, so UpdateRoomRotation does not
  // turn the scene object.
  engine::Vector3 RoomCurrentRotation() const override { return rotation; }
  engine::Vector3 RoomTransformEuler() const override { return rotation; }
  void UpdateRoomRotation(const engine::Vector3& e) override { rotation = e; }
  ModuleOrientaion RoomOrientation() const override { return orientation; }
  // Mirrors by negating the local x scale, so a second flip restores the first state.
  // RoomRelativeSide reads this sign.
  void RoomFlipX() override {
    engine::Vector3 s = GetTransform().GetLocalScale();
    s.x = -s.x;
    GetTransform().SetLocalScale(s);
    calls.push_back("FlipX");
  }
  // Takes the point's x in the space of the given transform and negates it when exactly one of
  // this object's x and z scales is negative. With local scale {-1, 1, 1} a point at x = 0.1
  // becomes -0.1 and counts as Right. Values from -0.005 to 0.005 are Center.
  IFacadeAttachment::Side RoomRelativeSide(const engine::Vector3& point, const engine::Transform& relative) const override {
    const engine::Vector3 ls = GetTransform().GetLocalScale();
    const float x = (ls.x * ls.z < 0 ? -1.0f : 1.0f) * relative.InverseTransformPoint(point).x;
    return x > 0.005f ? IFacadeAttachment::Side::Left : x < -0.005f ? IFacadeAttachment::Side::Right
                                                                  : IFacadeAttachment::Side::Center;
  }
  bool IsDragStatic() const override { return dragStatic; }
  void SetDragStatic(bool locked) override { dragStatic = locked; }
  // The three Record methods only log the pair of values; they neither move, rotate nor scale the
  // object.
  void RecordMoveCommand(const engine::Vector3& a, const engine::Vector3& b) override { commands.push_back({"Move", a, b}); }
  void RecordRotateCommand(const engine::Vector3& a, const engine::Vector3& b) override { commands.push_back({"Rotate", a, b}); }
  void RecordScaleCommand(const engine::Vector3& a, const engine::Vector3& b) override { commands.push_back({"Scale", a, b}); }
  bool IsAttachedRoomObject() const override { return attached; }
  void SetBooleanOperatorComponent(engine::Component* op) override {
    calls.push_back("SetBooleanOperator");
    booleanOperator = op;
  }
  engine::Handle<engine::Component> booleanOperator;
  void InitBoxBooleanOperator() override { calls.push_back("InitBoxBooleanOperator"); }
  void SetBooleanSize(const engine::Vector3&) override { calls.push_back("SetBooleanSize"); }
  void RoomBooleanUpdate() override { calls.push_back("BooleanUpdate"); }
  void BuildMeshColliders() override { calls.push_back("SetMeshColliders"); }
  // std::to_string writes six decimals, so an offset of 0.01 is recorded as "FitToSkin 0.010000".
  void RoomFitToSkin(float stickOffset) override { calls.push_back("FitToSkin " + std::to_string(stickOffset)); }
  FurnitureController* ParentComplexFurniture() const override { return parentComplex.Get(); }
  bool IsComplexObject() const override { return complex; }
  bool HaveActiveComposition() const override { return activeComposition; }
  // Membership is decided by address, so an equal but separate room object is not in the
  // composition.
  bool IsObjectInComposition(const IFurnitureRoomObject& m) const override {
    for (const IFurnitureRoomObject* c : compositionModules)
      if (c == &m) return true;
    return false;
  }
  bool InEstimatedComposition() const override { return inEstimatedComposition; }
  // The output string is overwritten even when the composition is empty and the result is false.
  bool CurrentCompositionName(std::string& name) const override {
    name = composition;
    return !composition.empty();
  }
};

// Prices every request by `rule` (default 100) and records the requests.
class FakeCalculator : public IFurnitureCalculator {
 public:
  // A test may replace the rule, but must not leave it empty, because calling an empty
  // std::function throws.
  std::function<float(const PartsDictionary&)> rule = [](const PartsDictionary&) { return 100.0f; };
  std::vector<PartsDictionary> requests;
  bool square = false;
  std::vector<AdditionalPartForEstimate> estimateParts;

  bool UseVendorCode() const override { return false; }
  bool UseVenderCodeAndDescription() const override { return false; }
  bool UseSquareCalculator() const override { return square; }
  void CurrentCalculatedModule(FurnitureController*) override {}
  // The request is stored before the rule runs, so a rule that looks at the request count already
  // sees the current one.
  float GetModulePrice(const PartsDictionary& parts) override {
    requests.push_back(parts);
    return rule(parts);
  }
  // The two overloads taking a string return 0 and bypass both the rule and the request log.
  float GetModulePrice(const std::string&) override { return 0.0f; }
  float GetModulePrice(const std::string&, const PartsDictionary&) override { return 0.0f; }
  // The parts are ignored and not logged; the caller gets a copy of the list the test prepared.
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary&) override {
    return estimateParts;
  }
};

class FakeFacade : public engine::Component, public IFacadeAttachment {
 public:
  engine::Vector3 size{0.6f, 0.7f, 0.02f};
  engine::Handle<engine::Transform> facadeRef;
  engine::Transform* FacadeRefTransform() const override { return facadeRef.Get(); }
  engine::Vector3 GetFacadeSize() const override { return size; }
};

}  // namespace DuduverudIzeriv::testing

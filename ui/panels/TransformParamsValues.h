#pragma once
// TransformParamsValues: three length inputs (x width, y height, z length) that show and edit one
// vector, or a catalog item's size by its size type: fixed text, free fields (locked axes as
// fixed text), numbered variants, per-axis lists, or per-axis lists with free input. The units
// form shows every value in the given units; the unit-less form leaves the inputs' units alone.
// The variant list reads "600x720x560" in the unit-less form and "x1", "x2", … in the units form.

#include <functional>
#include <vector>

#include "catalog/model/Size.h"
#include "core/base/MetricsUnits.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

class TransformParamsValues : public ITransformParamsInput {
 public:
  engine::Handle<SizeValueInput> xInput, yInput, zInput;  // zInput may be absent
  engine::Handle<engine::ui::Dropdown> paramsVariants;     // optional
  engine::Handle<engine::SceneObject> topDivider, bottomDivider;
  int roundTo = 4;
  SizeType sizeType = SizeType::FixedSize;
  std::vector<BaseSize> sizeVariants;
  std::function<void(const BaseSize&)> onChangeSizeVariant;
  std::function<void(const engine::Vector3&)> onChangeVector;
  std::vector<float> sizesX, sizesY, sizesZ;
  engine::Vector3 currentValue;
  Units currentUnits = Units::Meter;

  void SetSize(const Size& size, Units units);
  void SetSize(const Size& size) override;
  void SetCallbacks(std::function<void(float)> x, std::function<void(float)> y, std::function<void(float)> z,
                    std::function<void(const BaseSize&)> sizeCallback);
  void SetCallback(std::function<void(const engine::Vector3&)> callback) override;
  void SetChangeVariantCallback(std::function<void(const BaseSize&)> callback) override {
    onChangeSizeVariant = std::move(callback);
  }
  void SetVector(float x, float y, float z, Units units);
  void SetVector(float x, float y, float z);
  // Refreshes the shown values without rebuilding; true when the vector differs from the last.
  bool SetVectorIfActive(float x, float y, float z, Units units);
  bool SetVectorIfActive(float x, float y, float z);
  void SetUnits(Units units);
  void SetContraintsFlags(int flags) override;
  void SetActiveTopDivider(bool active);
  void SetActiveBottomDivider(bool active) override;
  bool IsFocused() const;
  void SetCustom(const BaseSize& size);
  void SetCustom(const BaseSize& size, Units units);
  void OnSelectFromVariantsSize(int index);
  void OnChangeAnyInput();
  // Whether the axis (0 x, 1 y, 2 z) has a value callback.
  bool HasAxisCallback(int axis) const { return axis >= 0 && axis < 3 && hasCallback_[axis]; }

 private:
  SizeValueInput* Axis(int axis) const;
  float Rounded(float value) const;
  void ShowAxes(const BaseSize& size, bool editable, const int* constraints, const Units* units);
  void FillVariants(const Size& size, const Units* units);
  void ShowLists(const Size& size, const Units* units, bool withInput);
  void SetSizeImpl(const Size& size, const Units* units);
  bool Refresh(float x, float y, float z, const Units* units);

  bool hasCallback_[3] = {false, false, false};
  bool pushed_ = false;
  engine::Vector3 pushedValue_;
};

}  // namespace DuduverudIzeriv

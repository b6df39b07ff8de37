#pragma once
// AdditionalParts: one alternative of an additional-part group (a tabletop, a sink, a handle...):
// its price, model and icon paths, size variants, related parts and the conditions under which it
// may be chosen.

#include <optional>
#include <string>
#include <vector>

#include "catalog/model/AdditionalPartsSizeVariants.h"
#include "catalog/model/ConditionAdditionalParts.h"
#include "catalog/model/CustomTransform.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

struct AditionalPartsGroup;

struct AdditionalParts : engine::JsonRecord {
  int id = 0;
  int bd_id = 0;
  std::string name;  // also the default model and icon file name
  float price = 0.0f;
  std::string iconUrl;   // folder of the icon
  std::string modelUrl;  // empty: derived from group and name
  std::string description;
  int defaultAnchor = 0;  // -1 sets none
  std::string groupName;  // overwritten with the group's name at initialisation
  int amount = 0;
  bool enableRoomObject = false;
  float sizeX = 0.0f;
  float sizeY = 0.0f;
  bool updateModelBoundSize = false;
  bool estimate = false;
  std::vector<AdditionalPartsSizeVariants> sizeVariants;
  CustomTransform customTransform;
  std::vector<RelatedAdditionalParts> relatedAdditionParts;
  std::vector<ConditionAdditionalParts> conditionAdditionalParts;

  // Run-time state, never written.
  bool Empty = false;  // the group's empty choice
  // Cache of GetAdditionalPartsToChange; entries may be null.
  std::optional<std::vector<AdditionalParts*>> ConditionRelatedAdditionalParts;
  AditionalPartsGroup* Group = nullptr;  // the owning group, set at its initialisation
  bool IgnoreConditions = false;

  void Fields(engine::JsonFields& f) override;

  bool IsSelected() const;
  bool Disabled() const;
  bool HaveCustomTransform() const { return customTransform.IsOverrided(); }
  // True when there are no conditions or nothing to test them against, else when all hold.
  bool CheckCondintion() const;
  // The first part of each group named by this part's conditions whose own conditions name this
  // part's group; computed once. Empty without a group or placed item.
  std::vector<AdditionalParts*> GetAdditionalPartsToChange();

  std::string GetModelUrl() const;
  std::string GetIconUrl() const;
  // Only x and y of the size take part.
  std::string GetModelUrlBySize(const engine::Vector3& size);
  std::string GetModelUrlBySize(const engine::Vector3& size, int index, bool horizontal);
  // Pointers into sizeVariants, valid until the list changes; null when none fits.
  AdditionalPartsSizeVariants* GetNearestSizeVariant(const engine::Vector3& size);
  AdditionalPartsSizeVariants* GetNearestSizeVariant(const engine::Vector3& size, int index, bool horizontal);

  // Takes price, icon and model paths, description, anchor, group name and amount of `from`.
  void Copy(const AdditionalParts& from);

 private:
  void InitDefaultSize();
  std::string VariantFileName(const AdditionalPartsSizeVariants& variant) const;

  bool defaultSizeMade_ = false;
};

}  // namespace DuduverudIzeriv

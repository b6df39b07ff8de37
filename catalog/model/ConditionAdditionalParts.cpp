/*
 * Decides whether a condition on other groups holds by comparing their choices with the named
 * parts, stopping at the first entry that settles the answer.
 */
#include "catalog/model/ConditionAdditionalParts.h"

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/IPlacedFurniture.h"

namespace DuduverudIzeriv {

bool ConditionAdditionalParts::Check(std::vector<AditionalPartsGroup>& groups) const {
  // Entries are judged in list order, so an empty part chosen in the second group cannot rescue a
  // mismatch in the first. With no entries the condition holds, whatever exclude says.
  for (const RelatedAdditionalParts& entry : relatedAdditionalParts) {
    AditionalPartsGroup* group = nullptr;
    for (AditionalPartsGroup& g : groups) {
      if (g.name == entry.groupName) {
        group = &g;
        break;
      }
    }
    if (!group) return false;
    const auto* root = dynamic_cast<const IPlacedFurniture*>(group->rootController.Get());
    const std::string choice = root ? root->GetSelectedAdditionalPart(group->name) : group->SelectedPart();
    for (const AdditionalParts& part : group->Parts()) {
      if (part.name == choice) {
        if (part.Empty) return true;
        break;
      }
    }
    if (!exclude && choice != entry.partName) return false;
    if (exclude && choice == entry.partName) return false;
  }
  return true;
}

}  // namespace DuduverudIzeriv

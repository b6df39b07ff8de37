// The scene's estimate rows: the placed furniture with their children in estimate order, one row
// per kind of object (merged by full name, description and parent), additional-part and
// project-wide rows, and the price refreshes.

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/Provider.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/room/ComplexObject.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kUnits = "шт.";
constexpr const char* kNoPrice = "Нет цены для: ";

IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

void EraseAll(std::string& text, const std::string& what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

float Axis(const FurnitureController* fc, int axis) {
  const RoomObject* ro = fc->roomObject.Get();
  return ro ? ro->GetTransform().GetPosition()[axis] : 0.0f;
}

void Sort(std::vector<FurnitureController*>& list, SortFurnituresType sort) {
  using S = SortFurnituresType;
  auto byAxis = [](int axis, bool descending) {
    return [axis, descending](const FurnitureController* a, const FurnitureController* b) {
      return descending ? Axis(a, axis) > Axis(b, axis) : Axis(a, axis) < Axis(b, axis);
    };
  };
  switch (sort) {
    case S::None: return;
    case S::Name:
      std::stable_sort(list.begin(), list.end(), [](const FurnitureController* a, const FurnitureController* b) {
        const std::string na = a->furnitureModel ? a->furnitureModel->name : std::string();
        const std::string nb = b->furnitureModel ? b->furnitureModel->name : std::string();
        return na < nb;
      });
      return;
    case S::PositionX: std::stable_sort(list.begin(), list.end(), byAxis(0, false)); return;
    case S::PositionDecendingX: std::stable_sort(list.begin(), list.end(), byAxis(0, true)); return;
    case S::PositionZ: std::stable_sort(list.begin(), list.end(), byAxis(2, false)); return;
    case S::PositionDecendingZ: std::stable_sort(list.begin(), list.end(), byAxis(2, true)); return;
    case S::PositionY: std::stable_sort(list.begin(), list.end(), byAxis(1, false)); return;
    case S::PositionDecendingY: std::stable_sort(list.begin(), list.end(), byAxis(1, true)); return;
  }
}

// The key rows are merged by: full name, description and parent name.
std::string RowKey(const std::string& fullName, const std::string& description, const std::string& parent) {
  std::string key;
  key.reserve(fullName.size() + description.size() + parent.size() + 2);
  key.append(fullName).push_back('\x1f');
  key.append(description).push_back('\x1f');
  key.append(parent);
  return key;
}

}  // namespace

std::vector<FurnitureController*> RoomTestGUI::Furnitures() const {
  std::vector<FurnitureController*> placed;
  placed.reserve(furnitures.size());
  for (const auto& [name, h] : furnitures)
    if (FurnitureController* fc = h.Get()) placed.push_back(fc);
  const engine::World& world = engine::World::Current();
  std::stable_sort(placed.begin(), placed.end(), [&world](const FurnitureController* a, const FurnitureController* b) {
    return world.PrecedesInSceneOrder(a->GetSceneObject(), b->GetSceneObject());
  });
  return placed;
}

std::vector<FurnitureController*> RoomTestGUI::GetFurnituresWithChilds(bool takeAll, SortFurnituresType sort) {
  ClearEmptyFurnitures();
  std::vector<FurnitureController*> placed = Furnitures();
  Sort(placed, sort);
  std::vector<FurnitureController*> result;
  result.reserve(placed.size());
  for (FurnitureController* fc : placed) {
    if (takeAll || (fc->furnitureModel && fc->furnitureModel->Estimate())) result.push_back(fc);
    std::vector<FurnitureController*> childs = fc->Childs();
    Sort(childs, sort);
    for (FurnitureController* child : childs)
      if (child && (takeAll || (child->furnitureModel && child->furnitureModel->Estimate() && child->Attached())))
        result.push_back(child);
  }
  return result;
}

std::vector<FurnitureExportData> RoomTestGUI::GetFurnitureExportData(bool takeAll, bool isNeedSensors,
                                                                     SortFurnituresType sort) {
  IRoomEditorHost* host = Host();
  float n = 0;
  int sub = 1;  // the hundredths of the next child row's number
  std::vector<FurnitureExportData> result;
  std::vector<AdditionalPartForEstimate> additionalParts;
  // The pieces whose additional parts (their children's too) are taken: a top-level piece, and a
  // child whose parent's were not (a kitchen set left out of the estimate, its modules in it).
  std::unordered_set<const FurnitureController*> partsTaken;
  // Row index by merge key: one look-up per object instead of a scan of the rows.
  std::unordered_map<std::string, std::size_t> rowOf;
  // The pieces that have a row, their own or one they merged into. A child is numbered under its
  // parent only when the parent has one: the modules of a set without a row of its own (a set
  // that costs nothing itself) are lines of their own, not parts of the piece listed before them.
  std::unordered_set<const FurnitureController*> listed;
  const std::vector<FurnitureController*> pieces = GetFurnituresWithChilds(takeAll, sort);
  // Room for a row per piece, made once.
  result.reserve(pieces.size());
  rowOf.reserve(pieces.size());
  partsTaken.reserve(pieces.size());
  listed.reserve(pieces.size());
  for (FurnitureController* f : pieces) {
    Furniture* m = f->furnitureModel;
    if (!m) continue;
    if (!isNeedSensors && f->ownSensorController.Exists()) continue;
    if (!f->IncludedInEstimate() || !m->VisibleAndActive()) continue;
    FurnitureExportData row;
    if (m->IsCustomCalculator()) {
      // The row names the size its price is read at: a kitchen module's own box, without the
      // worktop and legs that widen its bounds.
      BaseSize size;
      if (m->IsComplex() && complexSizeByChilds) {
        size = f->GetMaxSizeByChilds("");
      } else {
        f->GetSize();  // a size not yet taken is read from the room object
        size = f->OwnSizeForPrice();
      }
      const PartsDictionary descriptions = f->GetEstimateDescriptions();
      row.SetFullDescription(size.GetMMStringIfNotZero(), m->description, &descriptions);
    } else {
      row.SetFullDescription(m->size.GetMMStringIfNotZero(), m->description, &f->currentUsedMaterials, &f->additionalParts);
    }
    EraseAll(row.fullDescription, "(Clone)");
    FurnitureController* parent = f->Parent();
    const std::string parentName = parent && parent->furnitureModel ? parent->furnitureModel->name : std::string();
    const float p = f->GetModulePriceForEstimate();
    if (host) {
      for (const std::string& title : host->GetNomenclatureTitles(m->name, f->GUID())) row.fullDescription += "; " + title;
      const std::string missing = host->GetNotFoundedItem(f->GUID());
      if (!missing.empty()) {
        row.fullDescription += std::string("; ") + kNoPrice + missing;
        row.SetNotFoundedPriceElementsNotification(kNoPrice + missing);
      }
    }
    // Also for a piece whose row merges into an equal one: each piece brings its own parts.
    if (!parent || !partsTaken.count(parent)) {
      const std::vector<AdditionalPartForEstimate> parts = f->GetAdditionalPartsForEstimate();
      additionalParts.insert(additionalParts.end(), parts.begin(), parts.end());
      partsTaken.insert(f);
    }
    const std::string fullName = m->FullName();
    std::string key = RowKey(fullName, row.fullDescription, parentName);
    m->FullDescription(row.fullDescription);
    if (const auto found = rowOf.find(key); found != rowOf.end()) {
      FurnitureExportData& merged = result[found->second];
      merged.amount += 1;
      // The total is the sum of every merged object's price.
      merged.totalPrice += p;
      listed.insert(f);
      continue;
    }
    if (host) {
      const engine::Handle<FurnitureController> h(f);
      if (std::function<void()> action = host->EstimateRowAction(f)) row.SetOnSelectCallback(std::move(action));
    }
    row.id = f->GUID();
    row.vendorCode = m->vendorCode;
    row.fullName = fullName;
    row.units = kUnits;
    row.price = row.totalPrice = p;
    row.amount = 1;
    row.iconUrl = m->GetIconPath();
    row.factory = "";
    row.partsNames = f->GetCarcassFacadeAndCountertopFullName();
    row.parentName = parentName;
    row.type = static_cast<FurnitureExportDataType>(static_cast<int>(m->estimateGroup));
    row.SetFurnitureLink(m);
    if (parentName.empty() || !listed.count(parent)) {
      n += 1;
      row.number = n;
      sub = 1;
    } else {
      // Counted in whole hundredths: adding 0.01 again and again drifts (0.05999 for 0.06).
      row.number = n + static_cast<float>(sub) / 100.0f;
      sub += 1;
    }
    listed.insert(f);
    const std::size_t index = result.size();
    rowOf.emplace(std::move(key), index);
    result.push_back(std::move(row));
    std::vector<FurnitureExportData> tabletops;
    if (f->GetComplexTabletop(n, tabletops)) {
      for (FurnitureExportData& t : tabletops) {
        result[index].price += t.price;
        result.push_back(std::move(t));
      }
    }
  }
  for (FurnitureExportData& row : GetFurnitureExportDataForAdditionalParts(additionalParts, n)) result.push_back(std::move(row));
  if (host) {
    std::vector<FurnitureExportData> projectWide;
    if (host->GetEstimatedAdditionalParts(n, projectWide)) {
      for (FurnitureExportData& row : result) {
        const auto same = std::find_if(projectWide.begin(), projectWide.end(), [&](const FurnitureExportData& w) {
          return w.fullName == row.fullName && w.fullDescription == row.fullDescription;
        });
        if (same == projectWide.end()) continue;
        row.amount += same->amount;
        row.totalPrice += same->totalPrice;
        projectWide.erase(same);
      }
      for (FurnitureExportData& row : projectWide) result.push_back(std::move(row));
    }
  }
  return result;
}

std::vector<FurnitureExportData> RoomTestGUI::GetFurnitureExportDataForAdditionalParts(
    const std::vector<AdditionalPartForEstimate>& additionalParts, float& lastNumber) {
  lastNumber = std::trunc(lastNumber);
  std::vector<AdditionalPartForEstimate> merged;
  for (const AdditionalPartForEstimate& part : additionalParts) {
    const auto same = std::find_if(merged.begin(), merged.end(), [&](const AdditionalPartForEstimate& m) {
      return m.groupName == part.groupName && m.name == part.name;
    });
    if (same == merged.end()) {
      merged.push_back(part);
    } else {
      same->amount += part.amount;
      same->fullPrice += part.fullPrice;
    }
  }
  std::vector<FurnitureExportData> rows;
  rows.reserve(merged.size());
  for (const AdditionalPartForEstimate& part : merged) {
    lastNumber += 1;
    FurnitureExportData row;
    row.fullName = part.groupName;
    row.fullDescription = part.name;
    row.amount = part.amount;
    row.totalPrice = part.fullPrice;
    row.price = part.amount != 0 ? part.fullPrice / static_cast<float>(part.amount) : 0.0f;
    row.number = lastNumber;
    row.type = FurnitureExportDataType::AdditionalPart;
    row.units = kUnits;
    row.currency = "руб.";
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> RoomTestGUI::GetFurnituresCatalogsNames() const {
  std::vector<std::string> names;
  for (const FurnitureController* fc : Furnitures()) {
    if (!fc->furnitureModel) continue;
    const std::string factory = fc->furnitureModel->Factory();
    if (std::find(names.begin(), names.end(), factory) == names.end()) names.push_back(factory);
  }
  return names;
}

void RoomTestGUI::UpdateModulesPrice() {
  for (FurnitureController* fc : GetFurnituresWithChilds(true, SortFurnituresType::None)) {
    RoomObject* ro = fc->roomObject.Get();
    auto* kit = dynamic_cast<ComplexObject*>(ro);
    if (!kit) {
      ComplexObject* parentKit = ro ? ro->parentComplexObj.Get() : nullptr;
      if (parentKit && parentKit->IsObjectInComposition(ro)) continue;
      fc->GetPrice();
    } else if (fc->furnitureModel && fc->furnitureModel->IsComplex()) {
      if (fc->furnitureModel->estimate)
        fc->GetPrice(false);
      else
        fc->UpdateComplexTabletopPrice();
    }
  }
  if (IRoomEditorHost* host = Host()) host->UpdatePricecForAdditionalParts();
}

void RoomTestGUI::UpdatePrice() {
  if (IRoomEditorHost* host = Host()) host->UpdateRoomFurnituresPrices();
}

void RoomTestGUI::UpdatePrices() {
  if (IRoomEditorHost* host = Host()) host->UpdateRoomFurnituresTotal();
}

void RoomTestGUI::UpdateFurniturePrice(FurnitureController* fc) {
  while (fc) {
    RoomObject* ro = fc->roomObject.Get();
    if (!ro) return;
    if (ComplexObject* kit = ro->parentComplexObj.Get()) {
      fc = kit->furnitureController.Get();
      continue;
    }
    if (IRoomEditorHost* host = Host()) host->UpdateRoomFurniturePrice(ro->UniqueName());
    return;
  }
}

}  // namespace DuduverudIzeriv

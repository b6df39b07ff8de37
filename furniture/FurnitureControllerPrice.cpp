// FurnitureController: the price of a placed piece, its composite tabletop in pieces of at most
// 3 m, the parts priced by length, the price queue road and the estimate figures.

#include <exception>

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "core/utils/UIExtensions.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureServices.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

namespace {

// Row key of the price, kept as text. PartsForPrice and AddTabletop write it only when the item
// has a calculator, and ReadPrice takes a row without it as 0.
constexpr const char* kPriceKey = "Цена";
// In metres. The cut in AddComplexTabletop is strict, so a tabletop of exactly 3 m stays one
// piece.
constexpr float kMaxTabletopPiece = 3.0f;
// GetTabletopName returns this for a choice that means no tabletop, and GetTabletopNameInChilds
// looks past it for a real name.
constexpr const char* kNoTabletop = "Столешница 0 мм";
// The object a module's tabletop stands on is named after it, in any case.
constexpr const char* kTabletopObject = "Столешница";

// Prices go to text and back with the application's number format.
std::string PriceText(float price) { return engine::NumberFormat::ToText(price); }

// A missing price and a text that does not parse both read as 0, so one bad row does not stop a
// sum.
float ReadPrice(const PartsDictionary& map) {
  auto it = map.find(kPriceKey);
  double value = 0;
  if (it == map.end() || !UIExtensions::TryParseDecimal(it->second, value)) return 0.0f;
  return static_cast<float>(value);
}

// The width in millimetres: metres rounded to 3 decimals, times 1000.
std::string WidthTextInMM(float width) { return engine::NumberFormat::ToText(engine::Mathf::Round(width, 3) * 1000.0f); }

// FindTabletopInModel puts both the wanted word and the object names through this, so the two
// sides compare in the same form.
std::string Lower(const std::string& text) { return UIExtensions::MaterialName(text); }

// The first shown object below `holder` (its direct children included) whose name holds
// "Столешница" in any case; hidden objects and the objects of another piece inside `piece` are
// not searched.
const engine::Transform* FindTabletopInModel(const engine::Transform& holder, const FurnitureController* piece) {
  // Converted once, on the first call, and shared by the whole recursion.
  static const std::string wanted = Lower(kTabletopObject);
  for (engine::Transform* child : holder.Children()) {
    const engine::SceneObject& o = child->GetSceneObject();
    // Skipping here also skips everything below the hidden object, because the recursion comes
    // later in the loop.
    if (!o.ActiveSelf()) continue;
    // Another piece inside this one keeps its own tabletop.
    if (const auto* other = o.GetComponent<FurnitureController>(); other && other != piece && other->furnitureModel) continue;
    // The object's own name is tested before its descendants, and a match deep under the first
    // child wins over a later sibling.
    if (Lower(o.GetName()).find(wanted) != std::string::npos) return child;
    if (const engine::Transform* found = FindTabletopInModel(*child, piece)) return found;
  }
  return nullptr;
}

}  // namespace

/* PRICE */

float FurnitureController::GetPrice(bool includeChilds) {
  // Has to run before GetFullPrice below, which receives these records with their part names and
  // amounts.
  UpdateAdditionalPartsForPrice();
  bool activeComposition = false;
  bool complexEstimated = false;
  IFurnitureRoomObject* ro = GetRoomObject();
  // activeComposition can become true only inside this branch, so the child loop may use ro
  // without a null check once the flag is set.
  if (ro && ro->IsComplexObject()) {
    activeComposition = ro->HaveActiveComposition();
    const FurnitureController* own = ro->RoomFurnitureController();
    complexEstimated = own && own->furnitureModel && own->furnitureModel->estimate;
  }
  // The two sums are added in separate statements: if the second call throws, the tabletop price
  // already added is kept.
  currentPrice = 0.0f;
  try {
    currentPrice += CalculateCompexTabletop();
    currentPrice += CalculateSingleSizeParts();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[FurnitureController] ") + e.what());
  }
  const float partial = currentPrice;
  float childsSum = 0.0f;
  if (includeChilds) {
    for (FurnitureController* child : Childs()) {
      // Without this check a piece listed among its own children would recurse without end.
      if (child == this) continue;
      IFurnitureRoomObject* childRo = child->GetRoomObject();
      // A child of the active composition is left out when the room object's own item is estimated
      // as a whole; the other children still count.
      if (activeComposition && complexEstimated && childRo && ro->IsObjectInComposition(*childRo)) continue;
      // Each child is priced with its own children, and this call also refreshes the child's
      // currentPrice.
      childsSum += child->GetPrice(true);
    }
  }
  if (!furnitureModel) {
    currentPrice = childsSum + partial;
    return currentPrice;
  }
  // Defaults are filled in only while no choice at all is stored; a single stored choice keeps the
  // other groups from being added here.
  if (additionalParts.empty())
    for (const AditionalPartsGroup& group : furnitureModel->additionalParts) additionalParts[group.name] = group.currentPart;
  GetCarcassFacadeAndCountertopFullName();
  furnitureModel->SetCurrentCalculatedFurniture(this);
  // A router whose rules do not catch their failures ends here: the piece costs nothing.
  float own = 0.0f;
  try {
    own = furnitureModel->GetFullPrice(this, &additionalParts, &carcassFacadeAndCountertop, &additionalPartsForPrice,
                                       furnitureModel->vendorCode);
  } catch (const std::exception& e) {
    // own stays 0 after a failure, so the constructor's price below can still stand in for it.
    engine::Log::Error("[FurnitureController] No price for " + furnitureModel->name + ": " + e.what());
  }
  // A piece its catalog prices at nothing costs what its constructor made it for.
  if (own == 0.0f && ro) own = ro->MadePrice();
  // With children at 100, tabletop and length parts at 20 and the piece itself at 50, the result
  // is 170.
  currentPrice = childsSum + partial + own;
  return currentPrice;
}

// A total of 0 shows the item's own price text instead, which also covers a piece that has not
// been priced yet.
std::string FurnitureController::CurrentPriceText() const {
  if (currentPrice == 0.0f && furnitureModel) return furnitureModel->GetPrice();
  return PriceText(currentPrice);
}

// Computes nothing: it only tells the listeners that this piece needs a new price.
void FurnitureController::UpdatePrice() {
  if (onUpdatePrice.Count() > 0) onUpdatePrice.Invoke(this);
}

// Takes one of two roads: a queue that accepts entries delivers the price later through
// OnPriceUpdated, otherwise the callback gets it before this method returns.
void FurnitureController::UpdatePrice(const engine::Delegate<void(float)>& callback) {
  IPriceCalculateQueue* queue = Provider<IPriceCalculateQueue>::Get();
  if (queue && !queue->DisableAddToQueue()) {
    if (callback) {
      // Removing first keeps a callback that is passed repeatedly from being registered, and so
      // called, more than once per update.
      onPriceUpdated.Remove(callback);
      onPriceUpdated.Add(callback);
    }
    queue->AddFurnitureToPriceQueue(this);
    return;
  }
  // Without a callback GetPrice is not run on this road, and currentPrice keeps its old value.
  if (callback) callback(GetPrice(true));
}

// The other end of the queue road: the price is recalculated with children first, so the
// subscribers receive the fresh currentPrice.
void FurnitureController::OnPriceUpdated() {
  GetPrice(true);
  onPriceUpdated.Invoke(currentPrice);
}

/* PRICE RECORDS */

void FurnitureController::UpdateAdditionalPartsForPrice() {
  if (!furnitureModel) return;
  for (const AditionalPartsGroup& group : furnitureModel->additionalParts) {
    auto it = additionalPartsForPrice.find(group.name);
    // An existing record follows the group's current part but keeps the amount set through
    // SetAdditionalPartsForPriceAmount.
    if (it != additionalPartsForPrice.end()) {
      it->second.name = group.currentPart;
    } else {
      // Only groups with a custom amount get a new record; a record that already exists is updated
      // whatever this flag says.
      if (!group.useCustomAmount) continue;
      AdditionalPartForPrice record;
      record.groupName = group.name;
      record.name = group.currentPart;
      it = additionalPartsForPrice.emplace(group.name, record).first;
    }
    // If the group has no changeable part on the model, the last known onModelAmount stays.
    if (const FurnitureChangeblePart* part = GetChangebleParts(group.name)) it->second.onModelAmount = part->GetPartsAmount();
  }
}

// Null for a group without a record. The pointer leads into the map itself, so a change made
// through it reaches the next price calculation.
AdditionalPartForPrice* FurnitureController::GetAdditionalPartsForPrice(const std::string& groupName) {
  auto it = additionalPartsForPrice.find(groupName);
  return it == additionalPartsForPrice.end() ? nullptr : &it->second;
}

void FurnitureController::SetAdditionalPartsForPriceAmount(const std::string& groupName, int amount) {
  AdditionalPartForPrice* record = GetAdditionalPartsForPrice(groupName);
  // An unchanged amount returns early, which spares the listeners a needless repricing.
  if (!record || record->amount == amount) return;
  record->amount = amount;
  UpdatePrice();
}

/* PARTS PRICED BY LENGTH */

float FurnitureController::CalculateSingleSizeParts() {
  // Items that are complex themselves add nothing here.
  if (!furnitureModel || furnitureModel->IsComplex()) return 0.0f;
  float sum = 0.0f;
  for (const AditionalPartsGroup& group : furnitureModel->additionalParts)
    if (group.estimateAsSingleSize && !group.currentPart.empty())
      sum += GetPartPrice(furnitureModel->name, group.name, group.currentPart, group.maxEstiamateSize);
  return sum;
}

// Adds up the lengths of the named part over the direct children; this piece's own width is not
// included. A part without a sizeX counts with its child's width: a sizeX of 0.5 in one child and
// a 0.6 wide child without one give 1.1.
float FurnitureController::GetTotalAdditionalPartsWidth(const std::string& groupName, const std::string& partName,
                                                       float maxSize) {
  (void)maxSize;
  float total = 0.0f;
  for (const auto& h : childs) {
    FurnitureController* child = h.Get();
    // A handle may no longer lead to a child, and a child without an item has no part groups to
    // look through.
    if (!child || !child->furnitureModel) continue;
    for (const AditionalPartsGroup& group : child->furnitureModel->additionalParts) {
      if (group.name != groupName) continue;
      for (const AdditionalParts& part : group.parts)
        if (part.name == partName) total += part.sizeX != 0.0f ? part.sizeX : child->GetSize().width;
    }
  }
  return total;
}

float FurnitureController::GetPartPrice(const std::string& furnitureName, const std::string& groupName,
                                        const std::string& partName, float maxSize) {
  // One request for the whole length; a group without a largest size is not priced.
  if (maxSize == 0.0f || !furnitureModel || !furnitureModel->furnitureCalculator) return 0.0f;
  // The length is not cut to maxSize: 7 m with a maxSize of 3 is still asked for as a single 7 m
  // row.
  const float total = GetTotalAdditionalPartsWidth(groupName, partName, maxSize);
  return ReadPrice(PartsForPrice(furnitureName, groupName, partName, total));
}

// Returns a reference to a name held by the catalog item or by the set, so the set passed in must
// outlive its use. Without a registry the set's own name serves.
const std::string& FurnitureController::ModuleSystemOf(const Furniture& set) {
  FurnitureData* data = FurnitureData::inst();
  return data ? data->CatalogItemOf(set).name : set.name;
}

PartsDictionary FurnitureController::PartsForPrice(const std::string& furnitureName, const std::string& groupName,
                                                   const std::string& partName, float size) {
  PartsDictionary map;
  map["Размер"] = engine::NumberFormat::ToText(size);
  map["Комплексный"] = furnitureName;
  map["Модульная система"] = furnitureModel ? ModuleSystemOf(*furnitureModel) : furnitureName;
  // Written after the fixed keys, so a group that bears one of their names replaces that value.
  map[groupName] = partName;
  // The right side is evaluated first, so the calculator sees the finished row without a price
  // entry. Keys that take part in the pricing must therefore be set above this line.
  if (furnitureModel && furnitureModel->furnitureCalculator)
    map[kPriceKey] = PriceText(furnitureModel->furnitureCalculator->GetModulePrice(map));
  return map;
}

/* COMPOSITE TABLETOP */

float FurnitureController::CalculateCompexTabletop() {
  // Leaves before touching singleTabletopFounded, so this piece and its children keep their
  // earlier flags.
  if (!useSingleTabletopInPrice) return 0.0f;
  const std::vector<PartsDictionary> rows = AddComplexTabletop();
  // Only a complex item that is not estimated as a whole decides the flag; for others empty rows
  // say nothing about a tabletop.
  if (furnitureModel && furnitureModel->IsComplex() && !furnitureModel->estimate) singleTabletopFounded = !rows.empty();
  float sum = 0.0f;
  for (const PartsDictionary& row : rows) sum += ReadPrice(row);
  // Direct children take over the flag whether or not it was changed just above.
  for (const auto& h : childs)
    if (FurnitureController* child = h.Get()) child->singleTabletopFounded = singleTabletopFounded;
  return sum;
}

// Adds to whatever currentPrice holds, without resetting it; a failure is logged and leaves the
// price unchanged.
void FurnitureController::UpdateComplexTabletopPrice() {
  try {
    currentPrice += CalculateCompexTabletop();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[FurnitureController] ") + e.what());
  }
}

std::vector<PartsDictionary> FurnitureController::AddComplexTabletop() {
  std::vector<PartsDictionary> rows;
  if (!furnitureModel || !furnitureModel->IsComplex() || furnitureModel->estimate) return rows;
  const Size measured = GetSizeByChildsWithTabletop();
  // Zero width means there is nothing to cut, and useTabletopInPrice then stays as it was.
  if (measured.width == 0.0f) return rows;
  useTabletopInPrice = false;
  const std::string tabletopName = GetTabletopNameInChilds();
  const std::string countertop = FindSelectedMaterialInChilds("столешница");
  engine::Log::Info(tabletopName);
  const std::string& itemName = furnitureModel->name;
  float w = measured.width;
  // A width of 7.2 m gives pieces of 3, 3 and 1.2 m. The strict comparison leaves 6 m as 3 and 3,
  // with no empty piece at the end.
  while (w > kMaxTabletopPiece) {
    BaseSize piece = measured;
    // Only the width is replaced; each piece keeps the height and length of the whole tabletop.
    piece.width = kMaxTabletopPiece;
    rows.push_back(AddTabletop(itemName, tabletopName, countertop, WidthTextInMM(kMaxTabletopPiece), kMaxTabletopPiece,
                               piece.GetMMString()));
    w -= kMaxTabletopPiece;
  }
  // The remainder always gets a row, so a tabletop of 3 m or less comes out as exactly one.
  BaseSize last = measured;
  last.width = w;
  rows.push_back(AddTabletop(itemName, tabletopName, countertop, WidthTextInMM(w), w, last.GetMMString()));
  return rows;
}

PartsDictionary FurnitureController::AddTabletop(const std::string& furnitureName, const std::string& tabletopName,
                                                 const std::string& contertop, const std::string& sizeText, float size,
                                                 const std::string& fullSize) {
  PartsDictionary map;
  map["Корпус"] = tabletopName;
  // In metres with 2 decimals, while sizeText is in millimetres: 1.234 m gives 1.23 here and 1234
  // in the joined text.
  map["Столешница"] = engine::NumberFormat::ToText(engine::Mathf::Round(size, 2));
  // GetComplexTabletop later turns the bars into spaces for the estimate line, so the text serves
  // as both a pricing value and a description.
  const std::string joined = tabletopName + "|" + contertop + "|" + sizeText;
  map["Столешница2"] = joined;
  map["Столешница3"] = joined;
  map["Размер"] = fullSize;
  map["Комплексный"] = furnitureName;
  map["Модульная система"] = furnitureModel ? ModuleSystemOf(*furnitureModel) : furnitureName;
  // As in PartsForPrice, the row has to be complete before the calculator reads it.
  if (furnitureModel && furnitureModel->furnitureCalculator)
    map[kPriceKey] = PriceText(furnitureModel->furnitureCalculator->GetModulePrice(map));
  return map;
}

Size FurnitureController::GetSizeByChildsWithTabletop() {
  // Comes first because the height and length of the result are taken from currentSize.
  UpdateCurrentSizeFromRoomObject();
  // A piece without children is measured whole, with no check that it has a tabletop.
  if (childs.empty()) return currentSize;
  Size result;
  for (const auto& h : childs) {
    FurnitureController* child = h.Get();
    // Only floor modules carry the common tabletop's width; wall modules above them would count
    // the same stretch again.
    if (!child || !child->furnitureModel || child->furnitureModel->layer != FurniturePlacementLayer::Floor) continue;
    if (!child->HaveTabletop()) continue;
    // Three floor modules with tabletops, 0.6, 0.8 and 0.6 wide, make a tabletop of 2.0.
    result.width += child->currentSize.width;
    result.height = currentSize.height;
    result.length = currentSize.length;
  }
  return result;
}

// currentSize serves unless the room object has parts beyond its own box; then the size comes from
// FacialOwnSize, passed on in the order y, x, z.
BaseSize FurnitureController::OwnSizeForPrice() {
  const IFurnitureRoomObject* ro = GetRoomObject();
  if (!ro || !ro->HasPartsBeyondOwnBox()) return currentSize;
  const engine::Vector3 own = ro->FacialOwnSize();
  return BaseSize(own.y, own.x, own.z);
}

bool FurnitureController::HaveTabletop() {
  // A piece that carries its tabletop on its own object or on one of its direct children (a piece
  // placed whole, a stored one) answers by that object alone.
  if (const engine::Transform* t = UtilsHierarchy::GetChildWithName(&GetSceneObject(), kTabletopObject, true))
    return t->GetSceneObject().ActiveSelf();
  // A module assembled in the kitchen mode holds its model under its own object, the tabletop among
  // the model's parts: it counts while it and every object above it are shown.
  return FindTabletopInModel(GetTransform(), this) != nullptr;
}

std::string FurnitureController::GetTabletopName() {
  // A tabletop object on the model takes precedence over any choice stored in the part groups.
  if (const engine::Transform* t = FindTabletopObject()) return t->GetSceneObject().GetName();
  if (!furnitureModel) return "";
  for (const AditionalPartsGroup& group : furnitureModel->additionalParts) {
    // The word is matched without its ending, so its different grammatical forms are found, but
    // the capital letter is required.
    if (group.name.find("Столешниц") == std::string::npos) continue;
    auto it = additionalParts.find(group.name);
    // No stored choice for this group means the item's current part applies.
    if (it == additionalParts.end()) return group.currentPart;
    const std::string lowered = Lower(it->second);
    // Both spellings of an absent part become one name, so callers have a single value to compare
    // with.
    if (lowered == "отсутствует" || lowered == "empty") return kNoTabletop;
    return it->second;
  }
  return "";
}

// Returns the first real tabletop name among the children. If there is none, the answer of the
// last child asked comes back, which may be empty or kNoTabletop.
std::string FurnitureController::GetTabletopNameInChilds() {
  std::string last;
  for (const auto& h : childs) {
    FurnitureController* child = h.Get();
    if (!child) continue;
    last = child->GetTabletopName();
    if (!last.empty() && last != kNoTabletop) return last;
  }
  return last;
}

// Builds estimate lines from the same rows that CalculateCompexTabletop sums. True means the piece
// is of the right kind, not that lines were found: out may still be empty. It is cleared even when
// the result is false.
bool FurnitureController::GetComplexTabletop(float number, std::vector<FurnitureExportData>& out) {
  out.clear();
  if (!useSingleTabletopInPrice || !furnitureModel || !furnitureModel->IsComplex()) return false;
  const std::vector<PartsDictionary> rows = AddComplexTabletop();
  singleTabletopFounded = !rows.empty();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PartsDictionary& row = rows[i];
    FurnitureExportData line;
    line.fullName = row.contains("Корпус") ? row.at("Корпус") : "";
    std::string description = row.contains("Столешница2") ? row.at("Столешница2") : "";
    for (char& c : description)
      if (c == '|') c = ' ';
    line.fullDescription = description;
    line.factory = furnitureModel->Factory();
    line.price = ReadPrice(row);
    line.totalPrice = line.price;
    line.amount = 1;
    // Pieces are numbered under the parent line: for number 2 the first two get 2.001 and 2.002.
    line.number = number + 0.001f * static_cast<float>(i + 1);
    line.units = "шт.";
    line.iconUrl = "NRX/Декор/Столешницы/Столешница_icon.png";
    line.type = static_cast<FurnitureExportDataType>(furnitureModel->estimateGroup);
    out.push_back(std::move(line));
  }
  return true;
}

/* ESTIMATES */

float FurnitureController::GetModulePriceForEstimate() {
  IFurnitureRoomObject* ro = GetRoomObject();
  // A piece inside an estimated composition contributes nothing, and neither do its children.
  if (ro && ro->InEstimatedComposition()) return 0.0f;
  float sum = 0.0f;
  for (const auto& h : childs) {
    FurnitureController* child = h.Get();
    if (!child || child == this) continue;
    IFurnitureRoomObject* childRo = child->GetRoomObject();
    if (!childRo || !childRo->InEstimatedComposition()) sum += child->GetModulePriceForEstimate();
  }
  if (!furnitureModel) return sum;
  GetCarcassFacadeAndCountertopFullName();
  // The router stamps its not-found report with the piece it prices: this one, not the last priced.
  furnitureModel->SetCurrentCalculatedFurniture(this);
  // Unlike in GetPrice, a failure is not caught here and passes to the caller.
  float own = furnitureModel->GetFullPrice(this, &additionalParts, &carcassFacadeAndCountertop, &additionalPartsForPrice,
                                           furnitureModel->vendorCode);
  if (own == 0.0f && ro) own = ro->MadePrice();
  sum += own;
  // These parts are listed separately by GetAdditionalPartsForEstimate, so their prices are taken
  // out of the module: 500 with parts at 120 and 30 leaves 350.
  for (const AdditionalPartForEstimate& part : furnitureModel->GetAdditionalPartsForEstimate(
           this, &additionalParts, &carcassFacadeAndCountertop, &additionalPartsForPrice))
    sum -= part.fullPrice;
  return sum;
}

std::vector<AdditionalPartForEstimate> FurnitureController::GetAdditionalPartsForEstimate() {
  // Refreshed first so that the listed parts carry the current names and model amounts; each child
  // does the same in its own call.
  UpdateAdditionalPartsForPrice();
  std::vector<AdditionalPartForEstimate> out;
  if (furnitureModel) {
    out = furnitureModel->GetAdditionalPartsForEstimate(this, &additionalParts, &carcassFacadeAndCountertop,
                                                        &additionalPartsForPrice);
  }
  // Own parts come first, then those of each child with its descendants, in the order of childs.
  for (const auto& h : childs)
    if (FurnitureController* child = h.Get(); child && child != this)
      for (AdditionalPartForEstimate& part : child->GetAdditionalPartsForEstimate()) out.push_back(std::move(part));
  return out;
}

// The global switch wins even for a piece without an item. Otherwise a calculator, the estimate
// flag or either nonzero price is enough.
bool FurnitureController::IncludedInEstimate() const {
  if (FurnitureData::estimateAll) return true;
  if (!furnitureModel) return false;
  return furnitureModel->furnitureCalculator || furnitureModel->estimate || furnitureModel->price != 0 ||
         furnitureModel->editablePrice() != 0;
}

// Wider than the item's own IsComplex, which the tabletop methods test: here having children is
// enough.
bool FurnitureController::IsComplex() {
  return (furnitureModel && furnitureModel->IsComplex()) || !Childs().empty();
}

}  // namespace DuduverudIzeriv

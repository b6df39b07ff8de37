// FurnitureController: the description map handed to price calculators (set, square and module
// forms and the closing steps), the estimate lines, door and drawer counts and cornice lengths.
// The keys are shared with every factory calculator and are written letter for letter.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "catalog/model/MaterialSquare.h"
#include "core/utils/UIExtensions.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

namespace {

// The kit among the object and its parents, inactive ones included. A search of the whole tree
// from its root through the world's type index answers at once when the tree holds no kit, the
// usual case, so the parents' components are not cast one by one.
IFurnitureKitchenSet* KitInParents(const engine::SceneObject& o) {
  // The cast only opens the way to the transform and its root; this function changes nothing on
  // the object.
  engine::SceneObject& root = const_cast<engine::SceneObject&>(o).GetTransform().GetRoot().GetSceneObject();
  if (!root.GetComponentInChildren<IFurnitureKitchenSet>(true)) return nullptr;
  // A kit somewhere in the tree may sit in another branch, so this climb can still end with null.
  return o.GetComponentInParent<IFurnitureKitchenSet>(true);
}

// Material names and the fragments searched for both pass through this one folding, so the two
// sides of a substring test are comparable.
std::string Lower(const std::string& text) { return UIExtensions::MaterialName(text); }

// The lower-cased form of a looked-up name. The names asked for are mostly the same few dozen on
// every description build, so their forms are kept (per thread, a bounded number).
const std::string& LowerWanted(const std::string& text) {
  // The returned reference points into this map. It survives later insertions, but the clear at
  // 4096 entries invalidates it, so a caller must not hold one across another call that may add a
  // name.
  thread_local std::unordered_map<std::string, std::string> lowered;
  if (auto it = lowered.find(text); it != lowered.end()) return it->second;
  if (lowered.size() >= 4096) lowered.clear();
  return lowered.emplace(text, Lower(text)).first->second;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A missing key is accepted and leaves the map as it is.
void Erase(PartsDictionary& map, const std::string& key) {
  if (auto it = map.find(key); it != map.end()) map.erase(it);
}

// Writes the value, or drops the key when the value is empty: a key whose source is gone must
// not reach the calculator with an earlier build's value.
void SetOrErase(PartsDictionary& map, const std::string& key, const std::string& value) {
  if (value.empty())
    Erase(map, key);
  else
    map[key] = value;
}

// Removes the extensions wherever they stand in the text, not just at its end: "oak.png 2.jpg"
// becomes "oak 2". The fixed count of 4 fits both entries, so a longer extension added to the list
// would need its own length. Matching is case-sensitive.
std::string RemoveImageExtensions(std::string text) {
  for (const char* ext : {".png", ".jpg"})
    for (auto at = text.find(ext); at != std::string::npos; at = text.find(ext)) text.erase(at, 4);
  return text;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text
// does not loop. The searched text must not be empty, since an empty one matches at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  return text;
}

// Gives one piece more than there are separators and keeps empty ones: "a__b" split at '_' yields
// "a", "" and "b", and an empty text yields one empty piece. Callers may therefore read the first
// piece without a check, but no further one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == separator)
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

// "левый" or "правый" from the facade side, else from the orientation; empty otherwise.
std::string OrientationName(IFurnitureRoomObject::ModuleOrientaion orientation, IFacadeAttachment::Side side) {
  using S = IFacadeAttachment::Side;
  using O = IFurnitureRoomObject::ModuleOrientaion;
  if (side == S::Left) return "левый";
  if (side == S::Right) return "правый";
  if (orientation == O::Left) return "левый";
  if (orientation == O::Right) return "правый";
  return "";
}

// The retailer with the photo-printed facade collection, and its print materials.
constexpr const char* kPrintCollection = "фотопринт";
constexpr const char* kUpperPrint16 = "принт верхний 1,6";
constexpr const char* kLowerPrint16 = "принт нижний 1,6";
constexpr const char* kUpperPrint18 = "принт верхний 1,8";
constexpr const char* kLowerPrint18 = "принт нижний 1,8";

// The door-to-drawer ratio: taller than 0.962 of the width is a door.
constexpr float kDoorRatio = 0.962f;

// The tabletop name of a piece whose tabletop part is chosen as none: a name without a measure.
constexpr const char* kNoTabletopName = "Столешница 0 мм";
constexpr const char* kTabletopCaption = "Столешница";

// The caption of a piece's tabletop line in the estimate, from its tabletop name; empty: no line.
// A piece whose own tabletop part is chosen as none but which wears a tabletop in its model (a
// ready set's module under the set's tabletop) is captioned by its set's tabletop, or without a
// measure when the set names none; without any tabletop it has no line.
std::string TabletopCaption(FurnitureController& piece, const std::string& name) {
  // Any name but the "none" one goes back unchanged, an empty name included, which the caller
  // takes as no line.
  if (name != kNoTabletopName) return name;
  if (!piece.HaveTabletop()) return {};
  if (FurnitureController* set = piece.Parent()) {
    const std::string own = set->GetTabletopName();
    if (!own.empty() && own != kNoTabletopName) return own;
  }
  return kTabletopCaption;
}

}  // namespace

/* MATERIAL LOOKUPS */

const std::vector<std::string>& FurnitureController::LoweredMaterialNames() const {
  // The i-th lowered name belongs to the i-th entry of currentUsedMaterials, and callers walk both
  // in step. The memo is redone when the number, order or spelling of the names changes; a changed
  // texture alone keeps it, because only names are folded.
  Seldom& seldom = seldom_.Get();
  std::vector<std::string>& from = seldom.loweredFrom;
  bool same = from.size() == currentUsedMaterials.size();
  std::size_t i = 0;
  for (auto it = currentUsedMaterials.begin(); same && it != currentUsedMaterials.end(); ++it, ++i)
    same = from[i] == it->first;
  if (!same) {
    from.clear();
    seldom.loweredNames.clear();
    for (const auto& [material, tex] : currentUsedMaterials) {
      from.push_back(material);
      seldom.loweredNames.push_back(Lower(material));
    }
  }
  return seldom.loweredNames;
}

// Matches by substring, and the first material in map order wins: "фасад" also finds "фасад верх".
// The result tells whether a material matched, not whether it has a texture, so true can come with
// an empty texture. Without a match the output is cleared, so no older value stays in it.
bool FurnitureController::FindSelectedMaterial(const std::string& name, std::string& texture) const {
  if (currentUsedMaterials.empty()) {
    texture.clear();
    return false;
  }
  const std::string& wanted = LowerWanted(name);
  const std::vector<std::string>& lowered = LoweredMaterialNames();
  std::size_t i = 0;
  for (const auto& [material, tex] : currentUsedMaterials)
    if (Contains(lowered[i++], wanted)) {
      texture = tex;
      return true;
    }
  texture.clear();
  return false;
}

// Stricter than FindSelectedMaterial: the matching material must also be worn by a renderer that
// the search without inactive objects returns. This keeps out a material that is selected but not
// shown on the model.
std::string FurnitureController::FindSelectedMaterialWithName(const std::string& name) const {
  if (currentUsedMaterials.empty()) return "";
  const std::string wanted = LowerWanted(name);
  const std::vector<std::string>& lowered = LoweredMaterialNames();
  std::size_t i = 0;
  for (const auto& [material, tex] : currentUsedMaterials) {
    const std::string& plain = lowered[i++];
    if (!Contains(plain, wanted)) continue;
    for (engine::Renderer* r : GetSceneObject().GetComponentsInChildren<engine::Renderer>(false))
      for (const engine::Material* m : r->GetSharedMaterials())
        if (m && Lower(m->GetName()) == plain) return tex;
    // Only the first matching name is tried. When no renderer wears it the search ends here, even
    // if a later name would match too; BuildSetForm therefore asks again with a longer name.
    return "";
  }
  return "";
}

// Asks the direct children in order and passes over those whose match has an empty texture, so one
// piece without a texture does not hide the next one's. Handles whose object is gone are skipped.
std::string FurnitureController::FindSelectedMaterialInChilds(const std::string& name) {
  for (const auto& h : childs)
    if (const FurnitureController* child = h.Get()) {
      std::string tex;
      if (child->FindSelectedMaterial(name, tex) && !tex.empty()) return tex;
    }
  return "";
}

std::string FurnitureController::FindSelectedMaterialInChildsWithName(const std::string& name) {
  for (const auto& h : childs)
    if (const FurnitureController* child = h.Get())
      if (std::string tex = child->FindSelectedMaterialWithName(name); !tex.empty()) return tex;
  return "";
}

/* THE DESCRIPTION MAP */

struct FurnitureController::ModuleFormInputs {
  // The item's address is kept along with copies of its fields, so both a swapped item and one
  // edited in place count as a change.
  const Furniture* item = nullptr;
  std::string fullName, nameWithoutSubcatalog, subCatalogName, catalogName, rootObjectName;
  bool corner = false;
  bool flipZ = false;
  // Sizes are held as bit patterns, which makes the comparison exact, with no tolerance.
  std::array<std::uint32_t, 3> itemSize{};
  std::array<std::uint32_t, 3> size{}, ownSize{};
  PartsDictionary usedMaterials;
  PartsDictionary parts;
  std::string presetName;
  FacadeSide facadeSide = FacadeSide::Unknown;
  // The untyped pointers here serve as identities only: they are compared with the live ones and
  // not dereferenced, so a stale one does no harm by itself.
  const void* roomObject = nullptr;
  ModuleOrientaion roomOrientation = ModuleOrientaion::None;
  const void* kit = nullptr;
  // Lengths as bit patterns, both 0 without a kit; the kit pointer above tells that case from a
  // kit of zero length.
  std::uint32_t baguettes = 0, totalBaguettes = 0;
  bool useTabletop = false, useSingleTabletop = false, singleTabletopFound = false;
  std::string tabletopName;
  std::array<std::uint32_t, 3> facial{};
  const void* complex = nullptr;
  const void* complexItem = nullptr;
  std::string complexName;
  bool hasComposition = false;
  std::string composition;
  std::pair<int, int> facades{};
  int paletteSource = 0;  // 0: no preset applied, 1: none shown, 2: a texture, 3: a texture preset
  std::string paletteName, paletteTexture;
};

struct FurnitureController::ModuleFormCache {
  // The names in order (the object's, then its direct children's) and the children's active
  // states a tabletop search was made from, and where it found one (-1 nowhere, 0 the object, i
  // the i-th child counted from 1).
  struct TabletopSearch {
    std::vector<std::string> names;
    std::vector<bool> active;
    int found = -1;
  };
  TabletopSearch tabletop;
  bool valid = false;
  ModuleFormInputs inputs;  // as the last build found them
  // The map as the build received it and as it left it. The starting map is part of the cache key
  // because the module form edits the map in place, and entries it does not write carry over.
  PartsDictionary before, after;
  bool unchangedByBuild = false;  // before == after: a kept build leaves an equal map as it is
  // The colour the closing steps looked up in the material presets, and the set they found.
  std::string colour;
  bool colourSetFound = false;
  std::string colourSet;
};

FurnitureController::ModuleFormCacheBox::ModuleFormCacheBox() = default;
// A copied controller starts with an empty cache, since the kept inputs and maps describe the
// controller copied from.
FurnitureController::ModuleFormCacheBox::ModuleFormCacheBox(const ModuleFormCacheBox&) {}
FurnitureController::ModuleFormCacheBox& FurnitureController::ModuleFormCacheBox::operator=(const ModuleFormCacheBox& other) {
  // Assignment gives this controller other data, so its kept build is dropped; self-assignment
  // changes nothing and may keep it.
  if (this != &other) cache_.reset();
  return *this;
}
// Defined in this source because ModuleFormCache is a complete type here, which destroying the
// cache it owns requires.
FurnitureController::ModuleFormCacheBox::~ModuleFormCacheBox() = default;
FurnitureController::ModuleFormCache& FurnitureController::ModuleFormCacheBox::Get() {
  // Created on first use, so controllers that never build a module form or look for a tabletop
  // carry no cache.
  if (!cache_) cache_ = std::make_unique<ModuleFormCache>();
  return *cache_;
}

namespace {

// Equal patterns mean equal inputs, even for NaN, which would differ from itself as a float and
// force a rebuild each time. Zero and minus zero count as different, which costs no more than a
// rebuild.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
std::array<std::uint32_t, 3> Bits(const BaseSize& s) { return {Bits(s.width), Bits(s.height), Bits(s.length)}; }

// The texture set of the first material preset that offers a texture of that name.
bool ColourSetOf(std::vector<Presets::MaterialPreset>& presets, const std::string& colour, std::string& set) {
  // Walks the presets in the same order as BuildClosingSteps and stops at the same first match.
  // The kept build relies on that: if one search changes, the other has to follow.
  for (Presets::MaterialPreset& preset : presets)
    if (const Presets::TexturePreset* named = preset.TryGetTexturePreset(colour)) {
      set = named->TexturesCatalogName();
      return true;
    }
  set.clear();
  return false;
}

}  // namespace

// Hands each input of the module form and its closing steps, but the map itself and the material
// presets' texture sets, to `visit(stored, live)`: one list for reading and for comparing them.
template <class Visit>
void FurnitureController::VisitModuleFormInputs(ModuleFormInputs& in, Visit&& visit) {
  // Needs a furniture model. Whatever BuildModuleForm or BuildClosingSteps reads has to be visited
  // here, or a change to it would go unnoticed and the old map would be returned.
  const Furniture& item = *furnitureModel;
  visit(in.item, &item);
  visit(in.fullName, item.fullName);
  visit(in.nameWithoutSubcatalog, item.NameWithoutSubcatatlogName());
  visit(in.subCatalogName, item.subCatalogName);
  visit(in.catalogName, item.catalogName);
  visit(in.rootObjectName, item.GetRootObjectName());
  visit(in.corner, item.corner);
  visit(in.flipZ, item.size.enableFlipZ);
  visit(in.itemSize, Bits(item.size));
  visit(in.size, Bits(currentSize));
  visit(in.ownSize, Bits(OwnSizeForPrice()));
  visit(in.usedMaterials, currentUsedMaterials);
  visit(in.parts, additionalParts);
  visit(in.presetName, currentPreset->presetName);
  visit(in.facadeSide, facadeSide_);
  IFurnitureRoomObject* ro = GetRoomObject();
  visit(in.roomObject, static_cast<const void*>(ro));
  visit(in.roomOrientation, ro ? ro->RoomOrientation() : ModuleOrientaion::None);
  IFurnitureKitchenSet* kit = KitInParents(GetSceneObject());
  visit(in.kit, static_cast<const void*>(kit));
  visit(in.baguettes, kit ? Bits(kit->GetBaguettesLength()) : 0u);
  visit(in.totalBaguettes, kit ? Bits(GetTotalBaguettsLength(kit)) : 0u);
  visit(in.useTabletop, useTabletopInPrice);
  visit(in.useSingleTabletop, useSingleTabletopInPrice);
  visit(in.singleTabletopFound, singleTabletopFounded);
  std::string tabletop;
  std::array<std::uint32_t, 3> facial{};
  // The same condition as the tabletop branch of BuildModuleForm. The room object's measures count
  // only when that branch would refresh the size from them; otherwise they stay zero, and a change
  // in them causes no rebuild.
  if (useTabletopInPrice || (useSingleTabletopInPrice && !singleTabletopFounded)) {
    tabletop = GetTabletopName();
    if (!tabletop.empty() && ro) facial = {Bits(ro->FacialHeight()), Bits(ro->FacialWidth()), Bits(ro->FacialDepth())};
  }
  visit(in.tabletopName, tabletop);
  visit(in.facial, facial);
  const FurnitureController* complex = ro ? ro->ParentComplexFurniture() : nullptr;
  visit(in.complex, static_cast<const void*>(complex));
  visit(in.complexItem, static_cast<const void*>(complex ? complex->furnitureModel : nullptr));
  // A named empty string lets the conditionals below pick between two existing strings, so the
  // live name is compared without a copy.
  static const std::string kNone;
  visit(in.complexName, complex && complex->furnitureModel ? complex->furnitureModel->name : kNone);
  std::string composition;
  // This call also fills the composition text, so it has to come before the visit that hands the
  // text over.
  visit(in.hasComposition, ro && ro->CurrentCompositionName(composition));
  visit(in.composition, composition);
  visit(in.facades, CountFacades());
  int source = 0;
  std::string texture;
  if (currentMaterialPresset) {
    source = 1;
    // A current texture wins over a texture preset, in the order BuildClosingSteps uses when it
    // writes the palette key.
    if (const engine::Texture* t = currentMaterialPresset->GetCurrentTexture()) {
      source = 2;
      texture = t->GetName();
    } else if (const Presets::TexturePreset* preset = currentMaterialPresset->TryGetCurrentTexturePreset()) {
      source = 3;
      texture = preset->textureName;
    }
  }
  visit(in.paletteSource, source);
  visit(in.paletteName, currentMaterialPresset ? currentMaterialPresset->presetName : kNone);
  visit(in.paletteTexture, texture);
}

void FurnitureController::ReadModuleFormInputs(ModuleFormInputs& in) {
  VisitModuleFormInputs(in, [](auto& stored, const auto& live) { stored = live; });
}

bool FurnitureController::SameModuleFormInputs(ModuleFormInputs& in) {
  bool same = true;
  // After the first difference the remaining comparisons are skipped, but the live values are
  // still gathered, so a mismatch costs the full walk.
  VisitModuleFormInputs(in, [&](auto& stored, const auto& live) { same = same && stored == live; });
  return same;
}

// Picks one of three forms: the set form for a complex item, the square form when the calculator
// prices by area, the module form otherwise. Without a model, or for a set without an estimate,
// the map goes back as it stands. The reference is to a member that the next call may rewrite, so
// a caller that needs to keep the values copies them.
PartsDictionary& FurnitureController::GetCarcassFacadeAndCountertopFullName() {
  PartsDictionary& map = carcassFacadeAndCountertop;
  if (!furnitureModel) return map;
  if (furnitureModel->IsComplex()) {
    if (!furnitureModel->estimate) return map;
    BuildSetForm(map);
  } else if (auto* square = dynamic_cast<IMaterialsSquareCalculator*>(squareCalculator.Get());
             square && furnitureModel->furnitureCalculator && furnitureModel->furnitureCalculator->UseSquareCalculator()) {
    BuildSquareForm(map, *square);
  } else {
    // The module form is a function of its inputs and of the map it starts from: the same
    // inputs and the same map give the map the last build gave.
    ModuleFormCache& cache = moduleForm_.Get();
    // From an empty map a first build stores before = {} and after = M. The second call starts
    // from M, so it rebuilds and stores M on both sides if nothing moved. From the third call on
    // this test succeeds and the map is returned untouched.
    if (cache.valid && map == cache.before && SameModuleFormInputs(cache.inputs)) {
      std::string set;
      // The presets' texture sets are not among the visited inputs, so the one lookup that depends
      // on them is repeated and compared before the kept map is trusted.
      const bool found = ColourSetOf(materialPresets, cache.colour, set);
      if (found == cache.colourSetFound && set == cache.colourSet) {
        if (!cache.unchangedByBuild) map = cache.after;
        return map;
      }
    }
    // Invalid while inputs and maps are being replaced, so a build that is cut short leaves no
    // half-filled cache in use.
    cache.valid = false;
    ReadModuleFormInputs(cache.inputs);
    // Has to be copied before the build, which edits the map in place.
    cache.before = map;
    BuildModuleForm(map);
    // Taken between the two steps, because this is the value BuildClosingSteps is about to look up
    // in the presets.
    auto colour = map.find("Цвет");
    cache.colour = colour != map.end() ? colour->second : std::string();
    cache.colourSetFound = ColourSetOf(materialPresets, cache.colour, cache.colourSet);
    BuildClosingSteps(map);
    cache.after = map;
    cache.unchangedByBuild = cache.after == cache.before;
    // A build that changed its own inputs (the facade side found, the size taken from the room
    // object) is kept only once a build leaves them as it found them.
    cache.valid = SameModuleFormInputs(cache.inputs);
    return map;
  }
  BuildClosingSteps(map);
  return map;
}

const engine::Transform* FurnitureController::FindTabletopObject() {
  // The search depends only on the names in order and the children's active states; letter case
  // is folded, which costs far more than comparing the names with the ones it last saw.
  engine::SceneObject& self = GetSceneObject();
  ModuleFormCache::TabletopSearch& memo = moduleForm_.Get().tabletop;
  // Index 0 stands for the object itself, so the children's names and states start at 1. On the
  // first call the list is empty and the search runs.
  bool same = !memo.names.empty() && memo.names[0] == self.GetName();
  std::size_t i = 1;
  for (engine::Transform* child : self.GetTransform().Children()) {
    if (!same) break;
    const engine::SceneObject& o = child->GetSceneObject();
    same = i < memo.names.size() && memo.names[i] == o.GetName() && memo.active[i] == o.ActiveSelf();
    ++i;
  }
  // The index test catches removed children: with the object and three children remembered and two
  // children left, i ends at 3 while 4 names are stored. An added child fails the bounds check in
  // the loop instead.
  if (!same || i != memo.names.size()) {
    memo.names.assign(1, self.GetName());
    memo.active.assign(1, self.ActiveSelf());
    for (engine::Transform* child : self.GetTransform().Children()) {
      memo.names.push_back(child->GetSceneObject().GetName());
      memo.active.push_back(child->GetSceneObject().ActiveSelf());
    }
    const engine::Transform* found = UtilsHierarchy::GetChildWithName(&self, "Столешница", true);
    memo.found = -1;
    // A hit that is neither the object nor one of its direct children leaves -1, and the method
    // then returns null.
    if (found == &self.GetTransform()) memo.found = 0;
    int at = 1;
    for (engine::Transform* child : self.GetTransform().Children()) {
      if (found && child == found) memo.found = at;
      ++at;
    }
  }
  // A position is remembered rather than a pointer and is resolved against today's children, so a
  // child replaced by one of the same name, state and place gives the new object.
  if (memo.found == 0) return &self.GetTransform();
  int at = 1;
  for (engine::Transform* child : self.GetTransform().Children())
    if (at++ == memo.found) return child;
  return nullptr;
}

// Describes a ready set. Materials are mostly looked up in the child pieces, and the values end up
// in the same map the other forms use, which survives from build to build; that is why several
// keys are erased explicitly.
void FurnitureController::BuildSetForm(PartsDictionary& map) {
  const std::string& itemName = furnitureModel->name;
  std::string variant = HasCurrentPreset() ? currentPreset->presetName : "";
  // The second piece of the item name joins the variant after a space: preset "A" and name
  // "Set_220" give "A 220", and without a preset the text is " 220".
  if (const std::vector<std::string> pieces = Split(itemName, '_'); pieces.size() >= 2) variant += " " + pieces[1];
  const std::string lowered = Lower(itemName);
  map[Contains(lowered, "фотопечать") ? "Фотопечать" : "Комплексный объект"] = variant;
  map["Модульная система2"] = itemName;
  map["Цвет"] = FindSelectedMaterialInChilds("Корпус");
  map["Размер"] = GetMaxSizeByChilds("столешница").GetWidthText(1);
  std::string upper = FindSelectedMaterialInChildsWithName("Фасад верх");
  // Not a repeat, although the longer name contains the shorter: a lookup stops at its first match
  // even when no renderer wears it, so the longer name can reach a material the first call did not
  // get to.
  if (upper.empty()) upper = FindSelectedMaterialInChildsWithName("Фасад верхний");
  map["Фасад верх"] = upper;
  map["Фасад нижний"] = FindSelectedMaterialInChildsWithName("Фасад нижний");
  SetOrErase(map, "Принт", FindSelectedMaterialInChildsWithName("принт"));

  const std::string& factory = furnitureModel->Factory();
  // Both spellings of the factory name lead to the same print rules.
  if (factory == "Trellhaven" || factory == "Треллхейвен") {
    bool ofCollection = Contains(lowered, kPrintCollection);
    bool upperFound = false;
    bool lowerFound = false;
    if (std::string p = FindSelectedMaterialInChildsWithName(kUpperPrint16); !p.empty()) {
      map["Принт верхний"] = p;
      // Finding this upper print marks the set as one of the print collection even when its name
      // does not say so; the 1,8 prints do not.
      upperFound = ofCollection = true;
    }
    if (std::string p = FindSelectedMaterialInChildsWithName(kLowerPrint16); !p.empty()) {
      map["Принт нижний"] = p;
      lowerFound = true;
    }
    // Checked after the 1,6 prints, so when a set wears both, the 1,8 texture is the one that
    // stays.
    if (std::string p = FindSelectedMaterialInChildsWithName(kUpperPrint18); !p.empty()) {
      map["Принт верхний"] = p;
      upperFound = true;
    }
    if (std::string p = FindSelectedMaterialInChildsWithName(kLowerPrint18); !p.empty()) {
      map["Принт нижний"] = p;
      lowerFound = true;
    }
    // The map may still hold prints from an earlier build. Those not found this time are dropped,
    // and a lost upper print takes the general "Принт" entry with it.
    if (map.contains("Принт нижний") && !lowerFound) Erase(map, "Принт нижний");
    if (map.contains("Принт верхний") && !upperFound) {
      Erase(map, "Принт");
      Erase(map, "Принт верхний");
    }
    // In the collection the general print counts only together with an upper one. With just "принт
    // нижний 1,8" worn, the broad search for "принт" has filled "Принт" from it; this removes that
    // entry and leaves "Принт нижний".
    if (ofCollection && map.contains("Принт") && !upperFound) Erase(map, "Принт");
  }

  if (useTabletopInPrice) {
    const std::string texture = FindSelectedMaterialInChilds("столешница");
    std::string width = GetSizeByChildsWithTabletop().GetWidthText(1);
    if (width == "0") width.clear();
    // Texture "oak" and width text "2.4" give "oak 2.4". Without a texture the width stands alone,
    // and without a width the value is empty, whatever the texture.
    map["СтолешницаНаКомплектЦвет"] = !texture.empty() && !width.empty() ? texture + " " + width : width;
    map["СтолешницаНаКомплект"] = width;
  } else {
    Erase(map, "СтолешницаНаКомплектЦвет");
    Erase(map, "СтолешницаНаКомплект");
  }
  std::string facade;
  FindSelectedMaterial("фасад", facade);
  if (facade.empty())
    for (Presets::MaterialPreset& preset : materialPresets) {
      // Only the first facade preset is considered: its current texture, else its first one, else
      // the entry stays empty.
      if (!Contains(Lower(preset.materialName), "фасад")) continue;
      facade = preset.CurrentTextureName();
      if (facade.empty())
        if (const Presets::TexturePreset* first = preset.TryGetTexturePreset(0)) facade = first->textureName;
      break;
    }
  map["Палитра_Фасад"] = facade;
  Erase(map, "Палитра_Корпус");
}

// The orientation word brings its own leading space: "A", "oak", "B" and " левый" give "A oak B
// левый". An empty texture leaves two spaces in a row.
std::string FurnitureController::ModuleFacadeText(const std::string& texture, const std::string& orientationWord) const {
  return furnitureModel->subCatalogName + " " + texture + " " + furnitureModel->NameWithoutSubcatatlogName() +
         orientationWord;
}

void FurnitureController::BuildModuleForm(PartsDictionary& map) {
  const Furniture& item = *furnitureModel;
  auto tex = [this](const std::string& name) {
    std::string t;
    FindSelectedMaterial(name, t);
    return t;
  };
  // Differs from tex: it is true for a selected material without a texture as well, a case the
  // colour chain below treats as an answer.
  auto found = [this](const std::string& name) {
    std::string t;
    return FindSelectedMaterial(name, t);
  };
  auto firstOf = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (std::string t = tex(n); !t.empty()) return t;
    return std::string();
  };

  SetOrErase(map, "Corpus Alias", item.fullName);
  map["Корпус"] = item.NameWithoutSubcatatlogName();
  std::string orientation = OrientationName(Orientation(), ResolvedFacadeSide());
  if (!orientation.empty()) orientation = " " + orientation;
  map["Фасад"] = ModuleFacadeText(tex("фасад"), orientation);

  IFurnitureKitchenSet* kit = KitInParents(GetSceneObject());
  if (kit) {
    map["Карниз длина"] = engine::NumberFormat::ToText(kit->GetBaguettesLength());
    map["Карниз общая длина"] = engine::NumberFormat::ToText(GetTotalBaguettsLength(kit));
  } else {
    Erase(map, "Карниз длина");
    Erase(map, "Карниз общая длина");
  }

  // Order is priority. The lookups match substrings, so "фасад верх" would also catch "фасад
  // верхний пенала"; the narrower names have to be asked for first.
  const std::string upper = firstOf({"фасад стеклостворка", "фасад верхний пенала", "фасад верхний 920", "фасад верх", "фасад верхний"});
  const std::string lower = firstOf({"фасад нижний пенала", "фасад нижний", "фасад низ"});
  const bool twoFacades = !upper.empty() && !lower.empty();
  if (twoFacades) {
    map["Фасад"] = ModuleFacadeText(tex("фасад верх"), orientation);
    map["Фасад2"] = ModuleFacadeText(tex("фасад низ"), orientation);
  } else {
    Erase(map, "Фасад2");
  }

  const std::string countertop = tex("столешница");
  map["Комплексный"] = item.GetRootObjectName();
  if (useTabletopInPrice || (useSingleTabletopInPrice && !singleTabletopFounded)) {
    // The module's own width: the kitchen set's worktop may run past the module, which widens the
    // room object's bounds but not the worktop the module is priced with.
    const BaseSize own = OwnSizeForPrice();
    const Size ownWidth(own.height, own.width, own.length);
    map["Столешница"] = countertop.empty() ? "" : " " + ownWidth.GetWidthText(3);
    const std::string name = GetTabletopName();
    if (!name.empty()) {
      // Brings the current size up to date from the room object, so the own size is read again
      // afterwards; the earlier value may be out of date by then.
      UpdateCurrentSizeFromRoomObject();
      const BaseSize refreshed = OwnSizeForPrice();
      const std::string mm = Size(refreshed.height, refreshed.width, refreshed.length).GetwidthTextInMM(3);
      // Name, texture and width in millimetres, joined by '|'. GetEstimateDescriptions splits
      // "Столешница3" at the same sign and relies on this order.
      map["Столешница2"] = name + "|" + countertop + "|" + mm;
      std::string own = tex(name);
      // This entry prefers the texture of a material named like the tabletop itself and falls back
      // to the general countertop texture, which "Столешница2" uses in any case.
      map["Столешница3"] = name + "|" + (own.empty() ? countertop : own) + "|" + mm;
    } else {
      Erase(map, "Столешница2");
      Erase(map, "Столешница3");
    }
  } else {
    Erase(map, "Столешница");
    Erase(map, "Столешница2");
    Erase(map, "Столешница3");
  }

  SetOrErase(map, "Корпус цвет", tex("Корпус"));
  // Beds have their frame colour under another material name, so that one is tried when no
  // "каркас" texture is found.
  std::string frame = tex("каркас");
  if (frame.empty()) frame = tex("Кровать");
  SetOrErase(map, "Цвет каркаса", frame);

  // Facade colours come first, then furniture, carcass and plinth, then the frame. The later steps
  // ask whether a material is selected, not whether it has a texture, so one with an empty texture
  // ends the chain with an empty colour.
  std::string facadeColour = tex("Фасад стеклянный");
  if (facadeColour.empty()) facadeColour = firstOf({"фасад стеклостворка", "фасад верхний 920", "фасад нижний пенала", "фасад"});
  if (!facadeColour.empty())
    map["Цвет"] = facadeColour;
  else if (found("Цвет мебели"))
    map["Цвет"] = tex("Цвет мебели");
  else if (found("Корпус"))
    map["Цвет"] = tex("Корпус");
  else if (found("цоколь"))
    map["Цвет"] = tex("цоколь");
  else
    map["Цвет"] = frame;
  std::string second = tex("Фасад 2");
  if (second.empty()) second = tex("Текстиль");
  SetOrErase(map, "Цвет2", second);
  // Fills the colour from the wall panel when the chain ended empty.
  if (map["Цвет"].empty()) map["Цвет"] = tex("Стеновая панель");
  // Has to follow the chain, as it overrides both colours: an upper facade in white and a lower
  // one in oak give "Цвет" white and "Цвет2" oak, whatever was chosen above.
  if (twoFacades) {
    map["Цвет"] = upper;
    map["Цвет2"] = lower;
  }

  const FacadeSide side = ResolvedFacadeSide();
  std::string orientationText;
  if (side == FacadeSide::NotDefined) {
    IFurnitureRoomObject* ro = GetRoomObject();
    // An orientation not worked out yet is requested once and read again below. This may change
    // one of the build's own inputs, which the cache checks for after the build.
    if (ro && ro->RoomOrientation() == ModuleOrientaion::None) ro->RoomUpdateOrientation();
    const ModuleOrientaion o = ro ? ro->RoomOrientation() : ModuleOrientaion::None;
    orientationText = o == ModuleOrientaion::Left ? "лев." : o == ModuleOrientaion::Right ? "прав." : "";
  } else {
    orientationText = side == FacadeSide::Left ? "лев." : side == FacadeSide::Right ? "прав." : "";
  }
  map["Ориентация"] = orientationText;
  SetOrErase(map, "Угловой", item.corner ? "yes" : "");

  std::string extras;
  for (const auto& [group, part] : additionalParts) {
    // Empty parts are skipped only until the first named one; after that they still add a comma.
    // Parts "", "a", "", "b" give "a,,b".
    if (part.empty() && extras.empty()) continue;
    if (!extras.empty()) extras += ",";
    extras += part;
  }
  map["Добавочные элементы"] = extras;
  SetOrErase(map, "Вариант исполнения", HasCurrentPreset() ? currentPreset->presetName : "");

  IFurnitureRoomObject* ro = GetRoomObject();
  const FurnitureController* complex = ro ? ro->ParentComplexFurniture() : nullptr;
  SetOrErase(map, "Модульная система", complex && complex->furnitureModel ? ModuleSystemOf(*complex->furnitureModel) : "");
  // The piece's own size: a kitchen module's worktop and legs widen its room object's bounds, and
  // so its current size, while the price lists size the module's carcass.
  map["Размер"] = OwnSizeForPrice().GetMMString();
  // The catalogue item's size, next to the piece's own size above, so the two can be compared.
  map["СтандартныйРазмер"] = item.size.CloneSize().GetMMString();
  std::string composition;
  if (ro && ro->CurrentCompositionName(composition))
    map["Композиция"] = composition;
  else
    Erase(map, "Композиция");

  // Counts are written on every build so they follow the facades.
  for (const auto& [name, count] : GetFacadesAmount()) map["PARTS_" + name] = std::to_string(count);
}

// Writes each entry as JSON holding a name and its measured area, where the module form writes
// plain text under the same keys.
void FurnitureController::BuildSquareForm(PartsDictionary& map, IMaterialsSquareCalculator& calculator) {
  MaterialSquare record;  // one record reused for all measurements
  auto measure = [&](const std::string& materialName) {
    calculator.CalculateMaterialsSquare(materialName, record.name, record.square);
    return engine::JsonUtility::ToJson(record);
  };
  auto tex = [this](const std::string& name) {
    std::string t;
    FindSelectedMaterial(name, t);
    return t;
  };
  map["Корпус"] = measure(furnitureModel->NameWithoutSubcatatlogName());
  std::string orientation = OrientationName(Orientation(), ResolvedFacadeSide());
  if (!orientation.empty()) orientation = " " + orientation;
  const std::string facadeText = ModuleFacadeText(tex("фасад"), orientation);
  map["Фасад"] = measure(facadeText);
  if (std::string t = tex("Корпус"); !t.empty()) map["Корпус цвет"] = measure(t);
  if (std::string t = tex("столешница"); !t.empty()) map["Столешница"] = measure(t);
  const std::string frame = tex("каркас");
  if (!frame.empty()) map["Цвет каркаса"] = measure(frame);
  map["Цвет"] = measure(facadeText.empty() ? frame : facadeText);
}

void FurnitureController::BuildClosingSteps(PartsDictionary& map) {
  if (currentMaterialPresset) {
    const std::string key = "Палитра_" + currentMaterialPresset->presetName;
    // Erased first, so a preset that now shows neither a texture nor a texture preset leaves no
    // older value. For a set this runs after BuildSetForm, so a current preset named "Фасад"
    // replaces the palette entry written there.
    Erase(map, key);
    if (const engine::Texture* texture = currentMaterialPresset->GetCurrentTexture())
      map[key] = texture->GetName();
    else if (const Presets::TexturePreset* preset = currentMaterialPresset->TryGetCurrentTexturePreset())
      map[key] = preset->textureName;
  }
  if (auto colour = map.find("Цвет"); colour != map.end()) {
    const std::string value = colour->second;
    for (Presets::MaterialPreset& preset : materialPresets)
      if (const Presets::TexturePreset* named = preset.TryGetTexturePreset(value)) {
        map["НаборЦветов"] = named->TexturesCatalogName();
        break;
      }
  }
  auto empty = [&](const char* key) {
    auto it = map.find(key);
    return it == map.end() || it->second.empty();
  };
  // When no colour key has a value, the selected materials are handed over under their own names,
  // so the calculator still gets something to work with: a material "стекло" with texture "clear"
  // becomes the entry "стекло" = "clear".
  if (empty("Цвет") && empty("Цвет2") && empty("Цвет каркаса") && empty("Корпус цвет"))
    for (const auto& [material, texture] : currentUsedMaterials) map[material] = texture;
  // Written last, so a material copied in by the step above cannot replace the catalogue names.
  map["НазваниеКаталога"] = furnitureModel->catalogName;
  map["НазваниеПодкаталога"] = furnitureModel->subCatalogName;
}

// Brings the map up to date and returns copies of the requested entries, which a later build does
// not touch. Keys the map lacks are simply absent from the result, and a key asked for twice
// appears once.
PartsDictionary FurnitureController::GetFullDescriptionsWithKeys(const std::vector<std::string>& keys) {
  const PartsDictionary& map = GetCarcassFacadeAndCountertopFullName();
  PartsDictionary out;
  for (const auto& [key, value] : map)
    for (const std::string& k : keys)
      if (k == key) {
        out[key] = value;
        break;
      }
  return out;
}

/* ESTIMATE LINES */

PartsDictionary FurnitureController::GetEstimateDescriptions() {
  std::vector<std::string> keys{"Столешница3", "Цвет каркаса", "Цвет", "Цвет2", "Ориентация",
                                "AdditionalParts_Фасады верхние", "AdditionalParts_Фасады нижние", "Корпус цвет"};
  // A set that takes the set form fills other keys than a module, so its list replaces the
  // module's.
  if (furnitureModel && furnitureModel->IsComplex() && furnitureModel->estimate)
    keys = {"Фотопечать", "Фасад верх", "Фасад нижний", "Принт", "Принт верхний", "Принт нижний", "СтолешницаНаКомплектЦвет"};
  const PartsDictionary entries = GetFullDescriptionsWithKeys(keys);
  // The additional parts come first, so a line written below under the same caption replaces
  // theirs.
  PartsDictionary lines = GetEstimateDescriptionsForAdditionalParts();
  for (const auto& [key, value] : entries) {
    if (key == "Столешница3") {
      const std::vector<std::string> pieces = Split(value, '|');
      const std::string caption = pieces.size() >= 3 ? TabletopCaption(*this, pieces[0]) : std::string();
      // "Столешница 27 мм|oak|600" gives the caption "Столешница 26 мм" with the text "oak, ширина
      // 600". The replacement affects every "27" in the caption; the texture and the width keep
      // theirs.
      if (!caption.empty()) lines[ReplaceAll(caption, "27", "26")] = pieces[1] + ", ширина " + pieces[2];
    } else if (key == "Цвет каркаса" || key == "Корпус цвет") {
      lines["Цвет корпуса"] = RemoveImageExtensions(value);
    } else if (key == "Цвет") {
      // "Цвет" may have fallen back to a carcass or frame colour, so it is called the facade's
      // colour only when the piece has a facade.
      if (HaveFacade()) lines["Цвет фасада"] = RemoveImageExtensions(value);
    } else if (key == "Цвет2") {
      lines["Цвет нижнего фасада"] = RemoveImageExtensions(value);
    } else if (key == "AdditionalParts_Фасады верхние" || key == "AdditionalParts_Фасады нижние") {
      // Only the absence of facades makes a line; other values of these two keys are left out.
      if (Contains(value, "Отсутствует"))
        lines[key == "AdditionalParts_Фасады верхние" ? "Фасады верхние" : "Фасады нижние"] = "Отсутствуют";
    } else if (key == "СтолешницаНаКомплектЦвет") {
      if (value != "0" && !value.empty()) lines["Столешница"] = value + "м";
    } else {
      lines[key] = value;
    }
  }
  // The loop adds the orientation under its own key, so it is taken out afterwards for items that
  // cannot be flipped along X.
  if (!furnitureModel || !furnitureModel->size.enableFlipX) Erase(lines, "Ориентация");
  return lines;
}

PartsDictionary FurnitureController::GetEstimateDescriptionsForAdditionalParts() {
  std::vector<AdditionalPartForEstimate> merged;
  for (const AdditionalPartForEstimate& part : GetAdditionalPartsForEstimate()) {
    bool joined = false;
    // Entries with the same group and name become one line: amounts 2 and 3 give "Кол-во: 5".
    // Without this the later entry would overwrite the earlier one, as both produce the same key.
    for (AdditionalPartForEstimate& m : merged)
      if (m.groupName == part.groupName && m.name == part.name) {
        m.amount += part.amount;
        m.fullPrice += part.fullPrice;
        joined = true;
        break;
      }
    if (!joined) merged.push_back(part);
  }
  PartsDictionary lines;
  for (const AdditionalPartForEstimate& part : merged)
    lines[part.groupName + ": " + part.name] = "Кол-во: " + std::to_string(part.amount);
  return lines;
}

std::map<std::string, int> FurnitureController::GetFacadesAmount() {
  const auto [doors, drawers] = CountFacades();
  // The names become the "PARTS_" keys of the module form, so changing one changes a key the
  // calculators read.
  return {{"Дверки", doors}, {"Ящики", drawers}};
}

// Judges each facade by its proportions, then corrects the result for a column of drawers, whose
// fronts may be tall enough to look like doors.
std::pair<int, int> FurnitureController::CountFacades() {
  struct Facade {
    engine::Vector3 size;
    float x;
  };
  std::vector<Facade> facades;
  for (IFacadeAttachment* f : GetSceneObject().GetComponentsInChildren<IFacadeAttachment>(false)) {
    auto* c = dynamic_cast<engine::Component*>(f);
    // The position comes from the component behind the attachment; an attachment that is not a
    // component counts as standing at x = 0.
    facades.push_back({f->GetFacadeSize(), c ? c->GetTransform().GetLocalPosition().x : 0.0f});
  }
  int doors = 0;
  int drawers = 0;
  float refWidth = 0.0f;
  float refX = 0.0f;
  for (const Facade& f : facades) {
    // Zero means "not set yet", so the references come from the first non-zero width and position.
    // With positions 0 and 0.4 the reference is 0.4, and the first facade then fails the column
    // test.
    if (refWidth == 0.0f) refWidth = f.size.x;
    if (refX == 0.0f) refX = f.x;
    // A zero width counts as infinitely tall.
    const bool door = f.size.x != 0.0f ? f.size.y / f.size.x > kDoorRatio : f.size.y > 0.0f;
    if (door)
      ++doors;
    else
      ++drawers;
  }
  bool column = !facades.empty();
  for (const Facade& f : facades)
    if (f.size.x != refWidth || f.x != refX) column = false;
  // Three or more fronts of exactly equal width and position count as drawers. Three of 0.4 by 0.4
  // are first taken for 3 doors and end as 0 doors and 3 drawers; two such fronts keep their 2
  // doors.
  if (column && facades.size() >= 3) {
    doors = 0;
    drawers = static_cast<int>(facades.size());
  }
  return {doors, drawers};
}

// A running total up to and including the given kit. A piece without children passes the question
// up to its parent, which adds its children's kits in order: lengths 1.0, 0.5 and 2.0 with the
// second as current give 1.5. Without children or a parent the result is 0.
float FurnitureController::GetTotalBaguettsLength(const IFurnitureKitchenSet* current) {
  if (childs.empty()) {
    FurnitureController* p = parent.Get();
    return p ? p->GetTotalBaguettsLength(current) : 0.0f;
  }
  float total = 0.0f;
  for (const auto& h : childs) {
    FurnitureController* child = h.Get();
    if (!child) continue;
    const IFurnitureKitchenSet* kit = KitInParents(child->GetSceneObject());
    if (kit) total += kit->GetBaguettesLength();
    // Checked after adding, so the current kit's own length is included. If no child belongs to
    // it, all the kits found are summed.
    if (kit == current) break;
  }
  return total;
}

}  // namespace DuduverudIzeriv

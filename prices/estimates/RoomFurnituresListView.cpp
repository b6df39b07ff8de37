/*
 * Keeps one line per furniture piece in a panel, opens the lines of a piece's children below it,
 * and totals the prices. Top lines live in itemsDesc and child lines in childsDesc under the name
 * of their parent line's object, so object names serve as keys. A line whose price changes calls
 * back into UpdatePrice, which sums the top lines and passes the result to the label and the
 * footer. Its children button calls OnShowItemChilds, which builds or clears the child lines.
 * Handles are used throughout, as lines can be destroyed before the list lets go of them.
 */
#include "prices/estimates/RoomFurnituresListView.h"

#include <algorithm>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "furniture/FurnitureController.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/estimates/EstimatePlanFurnitures.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

// Copies the template into the panel; null without a template or panel, so callers must check. The
// name given here is what FindItem and the child lists look up later; an empty one leaves the
// copy's own name.
FurnitureItemDescription* RoomFurnituresListView::NewLine(const std::string& name) {
  const engine::SceneObject* original = furnitureDescriptionItem.Get();
  engine::ui::RectTransform* panel = furnituresPanel.Get();
  if (!original || !panel) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*original, &panel->GetTransform());
  copy->GetTransform().SetLocalScale({1, 1, 1});
  // Activated before the caller runs Init, because a line asks for its icon only while it is
  // active.
  copy->SetActive(true);
  if (!name.empty()) copy->SetName(name);
  engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*panel);
  return copy->GetComponent<FurnitureItemDescription>();
}

// Wires a top line to the list. Only a removable line gets a destroyed callback, and without it
// the line's OnDelete leaves the line standing. The line should already be in itemsDesc, as Init
// may deliver a price at once.
void RoomFurnituresListView::InitTopLine(FurnitureItemDescription& line, FurnitureController* fc, bool removable) {
  const engine::Handle<RoomFurnituresListView> self(this);
  std::function<void(FurnitureItemDescription*)> destroyed;
  if (removable)
    destroyed = [self](FurnitureItemDescription* l) {
      if (self.Exists()) self->OnRemoveItem(l);
    };
  line.Init(
      fc, furnituresPanel.Get(), fc && fc->HasChilds(), false, std::move(destroyed),
      [self] {
        if (self.Exists()) self->UpdatePrice();
      },
      [self](FurnitureItemDescription* l, bool show) {
        if (self.Exists()) self->OnShowItemChilds(l, show);
      });
  // Init has set the button's visibility; this also binds its click.
  line.SetActiveChildsButton(fc && fc->HasChilds());
  // A click on the line's face selects its piece in the room.
  const engine::Handle<FurnitureItemDescription> clicked(&line);
  // The action is stored inside the line it acts on, so it holds a handle and not a plain pointer.
  line.onSelect = [clicked] {
    if (FurnitureItemDescription* l = clicked.Get()) l->OnSelect();
  };
}

// A linear search that returns the first live line whose object has this name; destroyed lines are
// passed over.
FurnitureItemDescription* RoomFurnituresListView::FindItem(const std::string& id) const {
  for (const auto& h : itemsDesc)
    if (FurnitureItemDescription* line = h.Get(); line && line->GetSceneObject().GetName() == id) return line;
  return nullptr;
}

void RoomFurnituresListView::OnEnable() {
  // Lines added while the list was hidden were not laid out.
  if (engine::ui::RectTransform* panel = furnituresPanel.Get()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*panel);
}

void RoomFurnituresListView::AddOrUpdateRoomFurniture(const std::string& id, FurnitureController* furnitureController) {
  // An id already listed keeps its line and place; Init then moves the line from its old piece to
  // the new one.
  FurnitureItemDescription* line = FindItem(id);
  if (!line) {
    line = NewLine(id);
    if (!line) return;
    // Added before InitTopLine, so that a price answered at once is already counted in the total.
    itemsDesc.emplace_back(line);
  }
  InitTopLine(*line, furnitureController, false);
}

void RoomFurnituresListView::SetRoomsFurnitures(const std::map<std::string, FurnitureController*>& furnitures) {
  ClearItems();
  // A map goes through its keys in order, so the lines are made sorted by name.
  for (const auto& [name, fc] : furnitures) AddOrUpdateRoomFurniture(name, fc);
}

void RoomFurnituresListView::SetRoomsFurnitures(const std::vector<FurnitureController*>& furnitures) {
  ClearItems();
  for (FurnitureController* fc : furnitures) {
    // Null pieces and those switched off in the scene get no line and so add nothing to the total.
    if (!fc || !fc->GetSceneObject().ActiveInHierarchy()) continue;
    FurnitureItemDescription* line = NewLine("");
    // Without a template or panel the remaining pieces would fail the same way.
    if (!line) return;
    itemsDesc.emplace_back(line);
    InitTopLine(*line, fc, true);
  }
}

void RoomFurnituresListView::RemoveRoomFurniture(const std::string& id) {
  if (FurnitureItemDescription* line = FindItem(id)) {
    // Child lines are found by the parent's name, so they go while that parent is being removed.
    ClearChildList(id);
    // Also drops handles of lines already destroyed elsewhere. The handle goes before the total is
    // summed below, so the removed piece no longer counts.
    std::erase_if(itemsDesc, [line](const auto& h) { return h.Get() == line || !h.Exists(); });
    engine::Object::Destroy(&line->GetSceneObject());
  }
  UpdatePrice();
}

// The price may be answered later. The sum taken here uses the value the line has now, and the
// line's callback sums again when the answer arrives.
void RoomFurnituresListView::UpdateRoomFurniturePrice(const std::string& id) {
  if (FurnitureItemDescription* line = FindItem(id)) line->UpdatePrice();
  UpdatePrice();
}

void RoomFurnituresListView::UpdateRoomFurnituresPrices() {
  // Goes through a copy, so the loop stays valid even if a price callback changes the list.
  for (const auto& h : std::vector(itemsDesc))
    if (FurnitureItemDescription* line = h.Get()) line->UpdatePrice();
  UpdatePrice();
}

void RoomFurnituresListView::ClearItems() {
  // Must run before itemsDesc is emptied, since the child lists are found through the names of its
  // lines.
  ClearChildList();
  for (const auto& h : itemsDesc)
    if (FurnitureItemDescription* line = h.Get()) engine::Object::Destroy(&line->GetSceneObject());
  itemsDesc.clear();
}

// Sums the top lines and the additional parts; child lines are left out although their price
// changes also call this. Lines at 1000 and 250 with parts at 100 give 1350. A new line still
// waiting for its price counts as 0.
void RoomFurnituresListView::UpdatePrice() {
  Money total;
  const FurnitureItemDescription* last = nullptr;
  for (const auto& h : itemsDesc) {
    const FurnitureItemDescription* line = h.Get();
    if (!line) continue;
    total += Money::FromRubles(line->GetPrice());
    last = line;
  }
  // The currency of the last line's item.
  const std::string currency = last ? last->GetCurrency() : FurnitureData::defaultCurrnecy;
  if (const AdditionalPartsCatalogManager* parts = AdditionalPartsCatalogManager::Instance())
    total += Money::FromRubles(parts->GetTotalPrice());
  total_ = total;
  // With its currency, as the footer; the order takes the amount itself, not this text.
  if (engine::ui::Text* label = totalPrice.Get()) label->SetText(SumText(total, currency));
  if (EstimatePlanFurnitures* footer = estimate.Get()) footer->SetPrice(total, currency);
}

// Sums the pieces' own prices without going through the lines, and leaves the additional parts
// out. Null pieces are skipped.
void RoomFurnituresListView::UpdatePrice(const std::vector<FurnitureController*>& furnitures) {
  Money total;
  for (FurnitureController* fc : furnitures)
    if (fc) total += Money::FromRubles(fc->GetPrice());
  total_ = total;
  // The first piece decides the currency here, where the other overload takes the last line's. An
  // empty list, or a first piece without a model, falls back to the default.
  const FurnitureController* first = furnitures.empty() ? nullptr : furnitures.front();
  const std::string currency =
      first && first->furnitureModel ? first->furnitureModel->Currency() : FurnitureData::defaultCurrnecy;
  if (engine::ui::Text* label = totalPrice.Get()) label->SetText(SumText(total, currency));
  EstimatePlanFurnitures* footer = estimate.Get();
  if (!footer) return;
  footer->SetPrice(first ? total : Money(), currency);
}

// The index is the parent's place in the panel. With the parent at 3, child A is put at 4; child B
// is then put at 4 as well and pushes A to 5.
FurnitureItemDescription* RoomFurnituresListView::CreateChildItem(FurnitureController* furnitureController,
                                                                   std::size_t index) {
  RoomObject* ro = furnitureController ? furnitureController->roomObject.Get() : nullptr;
  FurnitureItemDescription* line = NewLine(ro ? ro->GetSceneObject().GetName() : std::string());
  if (!line) return nullptr;
  // Directly below the parent: the last child made ends up first.
  line->GetTransform().SetSiblingIndex(index + 1);
  const engine::Handle<RoomFurnituresListView> self(this);
  // The empty destroyed callback means that OnDelete on a child line leaves the line in place;
  // ClearChildList removes it.
  line->Init(
      furnitureController, furnituresPanel.Get(), furnitureController && furnitureController->HasChilds(), true, {},
      [self] {
        if (self.Exists()) self->UpdatePrice();
      },
      [self](FurnitureItemDescription* l, bool show) {
        if (self.Exists()) self->OnShowItemChilds(l, show);
      });
  return line;
}

void RoomFurnituresListView::AddToChildList(const std::string& rootName, FurnitureItemDescription* child) {
  // A null child is turned away before the map is touched, as the index operator would create an
  // empty entry.
  if (child) childsDesc[rootName].emplace_back(child);
}

FurnitureItemDescription* RoomFurnituresListView::GetChildItem(const std::string& rootName, const std::string& childName) {
  const auto it = childsDesc.find(rootName);
  if (it == childsDesc.end()) return nullptr;
  for (const auto& h : it->second)
    if (FurnitureItemDescription* line = h.Get(); line && line->GetSceneObject().GetName() == childName) return line;
  return nullptr;
}

void RoomFurnituresListView::ClearChildList(const std::string& rootName) {
  const auto it = childsDesc.find(rootName);
  if (it == childsDesc.end()) return;
  // Lines already destroyed give null here and are skipped; the entry is erased either way.
  for (const auto& h : it->second)
    if (FurnitureItemDescription* line = h.Get()) engine::Object::Destroy(&line->GetSceneObject());
  childsDesc.erase(it);
}

void RoomFurnituresListView::ClearChildList() {
  for (const auto& h : itemsDesc)
    if (const FurnitureItemDescription* line = h.Get()) ClearChildList(line->GetSceneObject().GetName());
}

// Only forgets the handle: OnDelete calls this and then destroys the line itself.
void RoomFurnituresListView::OnRemoveItem(FurnitureItemDescription* line) {
  std::erase_if(itemsDesc, [line](const auto& h) { return h.Get() == line; });
}

void RoomFurnituresListView::OnShowItemChilds(FurnitureItemDescription* line, bool show) {
  if (!line) return;
  const std::string name = line->GetSceneObject().GetName();
  // Cleared even when showing, because a line with open children calls this again after a price
  // change and would otherwise get a second set.
  ClearChildList(name);
  if (!show) return;
  FurnitureController* fc = line->AttachedFurnitureController();
  if (!fc) return;
  const std::size_t index = line->GetTransform().GetSiblingIndex();
  // Child lines are inserted directly below the parent one after another, so they stand in the
  // reverse of the order in which Childs() gives them.
  for (FurnitureController* child : fc->Childs()) AddToChildList(name, CreateChildItem(child, index));
}

}  // namespace DuduverudIzeriv

#include "prices/estimates/EstimateFurnituresView.h"

#include <cmath>
#include <unordered_set>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "furniture/FurnitureController.h"
#include "prices/estimates/FurnitureItemDescription.h"

namespace DuduverudIzeriv {

void EstimateFurnituresView::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  root = map.Remap(root);
}

FurnitureItemDescription* EstimateFurnituresView::Line(const engine::SceneObject* lineTemplate) {
  engine::ui::RectTransform* parent = root.Get();
  if (!lineTemplate || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*lineTemplate, &parent->GetTransform());
  copy->SetActive(true);
  auto* line = copy->GetComponent<FurnitureItemDescription>();
  if (!line) {
    engine::Object::Destroy(copy);
    return nullptr;
  }
  items.emplace_back(line);
  return line;
}

FurnitureItemDescription* EstimateFurnituresView::AddRow(const FurnitureExportData& row) {
  const bool pooled = pool.Exists();
  FurnitureItemDescription* line =
      Line(pooled ? furnitureExportDescriptionPoolTemplate.Get() : furnitureExportDescriptionTemplate.Get());
  if (!line) return nullptr;
  if (pooled) line->AttachPool(pool.Get(), poolRootTransform.Get());
  line->Init(row.number, row.fullName, "", row.fullDescription, row.factory, row.price, row.units, row.amount,
             row.totalPrice, row.GetNotFoundedPriceNotificationText(), row.GetFurnitureLink(), row.GetOnSelectCallback());
  return line;
}

void EstimateFurnituresView::FillItemsWithExportData(const std::vector<FurnitureExportData>& rows) {
  ClearItems();
  // The whole numbers of the top rows in this table: a composite piece's row counts its parts, so
  // a part counts only in a table without its piece (a set's modules of another estimate group).
  std::unordered_set<long long> pieces;
  for (const FurnitureExportData& row : rows)
    if (row.parentName.empty()) pieces.insert(std::llround(row.number));
  Money total;
  std::string currency;
  for (const FurnitureExportData& row : rows) {
    FurnitureItemDescription* line = AddRow(row);
    const bool pieceHere = !row.parentName.empty() && pieces.contains(static_cast<long long>(std::floor(row.number + 1e-3f)));
    if (row.parentName.empty() || !pieceHere) total += Money::FromRubles(row.totalPrice);
    currency = row.currency;
    if (line && row.GetOnSelectCallback()) line->SetActiveChildsButton(true);
  }
  Addresult(total, currency, furnitureExportDescriptionTemplate.Get());
  RelayOut();
}

void EstimateFurnituresView::FillItemsWithExportData() {
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) return;
  FillItemsWithExportData(editor->GetFurnitureExportData(false, true, SortFurnituresType::None));
}

void EstimateFurnituresView::FillCatatlogItemsWithExportData(const std::vector<FurnitureExportData>& rows) {
  ClearItems();
  for (const FurnitureExportData& row : rows) {
    FurnitureItemDescription* line = AddRow(row);
    if (!line) continue;
    line->InitAmountButtons(row.GetAddAmountCallback(), row.GetReduceAmountCallback());
    if (row.HaveNotFoundedPriceNotification()) line->SetNotificationText(row.GetNotFoundedPriceNotificationText());
  }
  RelayOut();
}

void EstimateFurnituresView::FillItemsWithFurnitureControllers() {
  ClearItems();
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) return;
  int number = 0;
  Money total;
  std::string currency;
  for (FurnitureController* fc : editor->Furnitures()) {
    ++number;
    FurnitureItemDescription* line = Line(furnitureExportDescriptionTemplate.Get());
    if (!line) return;
    line->Init(number, fc->furnitureModel);
    if (fc->furnitureModel) {
      total += Money::FromRubles(fc->furnitureModel->price);
      currency = fc->furnitureModel->Currency();
    }
    if (!fc->HasChilds()) continue;
    line->SetActiveChildsButton(true);
    for (FurnitureController* child : fc->Childs())
      if (FurnitureItemDescription* childLine = child ? Line(furnitureExportDescriptionTemplate.Get()) : nullptr)
        childLine->Init(number, child->furnitureModel);
  }
  Addresult(total, currency, furnitureDescriptionTemplate.Get());
  RelayOut();
}

void EstimateFurnituresView::RelayOut() {
  if (engine::ui::RectTransform* lines = root.Get()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*lines);
}

void EstimateFurnituresView::Addresult(Money totalPrice, const std::string& currency,
                                       const engine::SceneObject* lineTemplate) {
  engine::ui::RectTransform* parent = root.Get();
  if (!lineTemplate || !parent) return;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*lineTemplate, &parent->GetTransform());
  copy->SetName("Итого");
  copy->SetActive(true);
  auto* line = copy->GetComponent<FurnitureItemDescription>();
  if (!line) return;
  line->Init(0, nullptr);
  if (engine::ui::Text* t = line->title.Get()) t->SetText("Итого");
  if (engine::ui::Text* p = line->price.Get()) p->SetText(totalPrice.ToText() + currency);
  if (engine::ui::Image* image = line->icon.Get()) image->SetEnabled(false);
  if (engine::ui::RawImage* image = line->rawIcon.Get()) image->SetEnabled(false);
  if (auto* layout = copy->GetComponent<engine::ui::LayoutElement>()) {
    layout->minHeight /= 2;
    layout->preferredHeight /= 2;
  }
  items.emplace_back(line);
}

FurnitureItemDescription* EstimateFurnituresView::GetByNumber(float number) const {
  const std::string text = engine::NumberFormat::ToText(number);
  for (const auto& h : items) {
    FurnitureItemDescription* line = h.Get();
    if (!line) continue;
    // A pooled line without a view keeps its number in its values.
    const std::string shown = line->number.Exists() ? line->number->GetText()
                              : line->furnitureDescriptionEntity
                                  ? engine::NumberFormat::ToText(line->furnitureDescriptionEntity->number)
                                  : std::string();
    if (shown == text) return line;
  }
  return nullptr;
}

void EstimateFurnituresView::UpdateItem(const FurnitureExportData& row) {
  if (FurnitureItemDescription* line = GetByNumber(row.number)) line->UpdateItem(row);
}

void EstimateFurnituresView::SetTitle(const std::string& text) {
  if (engine::ui::Text* t = title.Get()) t->SetText(text);
}

void EstimateFurnituresView::SetPool(FurnitureItemDescriptionPool* viewPool, engine::ui::RectTransform* rootTransform) {
  pool = viewPool;
  poolRootTransform = rootTransform;
}

void EstimateFurnituresView::TakeViewsInSight() {
  // This is each shown line's visibility test: the next one comes after the line's own interval,
  // not again in the next frame with the lines where they stand now.
  const float now = engine::Time::GetTime();
  for (const auto& h : items)
    if (FurnitureItemDescription* line = h.Get(); line && line->pool.Exists() && line->GetSceneObject().ActiveInHierarchy())
      line->lastUpdate = now;
  // The lines stand one under another in their order: once one in view is followed by one out of
  // view, none after it is in view. A table wholly out of view has no line to show.
  const engine::ui::RectTransform* area = poolRootTransform.Get();
  const engine::ui::RectTransform* lines = root.Get();
  if (area && lines && !area->GetScreenRect().Overlaps(lines->GetScreenRect())) return;
  bool seen = false;
  for (const auto& h : items) {
    FurnitureItemDescription* line = h.Get();
    if (!line || !line->pool.Exists()) continue;
    if (line->WithinRect()) {
      line->InitItemFromPool();
      seen = true;
    } else if (seen) {
      return;
    }
  }
}

void EstimateFurnituresView::ClearItems() {
  for (const auto& h : items) {
    FurnitureItemDescription* line = h.Get();
    if (!line) continue;
    line->DeleteItemPool();
    engine::Object::Destroy(&line->GetSceneObject());
  }
  items.clear();
}

void EstimateFurnituresView::Show() {
  FillItemsWithExportData();
  GetSceneObject().SetActive(true);
}

void EstimateFurnituresView::Hide() { GetSceneObject().SetActive(false); }

}  // namespace DuduverudIzeriv

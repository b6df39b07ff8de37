/*
 * Builds the lines of one estimate table under `root` and tracks them in `items`, which refills,
 * lookups and measuring walk. A row goes through AddRow, which recycles a line or copies a
 * template, attaches the pool when the table has one and then writes the values. The pool's
 * presence picks the row template, so SetPool has to come before the fill. Fills only mark the
 * layout as outdated; FitLinesToDescriptions and TakeViewsInSight read real rectangles, so they
 * belong after the layout pass.
 */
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
#include "prices/model/Money.h"

namespace DuduverudIzeriv {

// Handles copied from the template still name its objects, so without the remap lines would be
// added under the template's root. The copy has made no pooled lines of its own, hence the cleared
// row template: its first refill recycles nothing.
void EstimateFurnituresView::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  root = map.Remap(root);
  rowLinesTemplate_.Reset();
}

// Null when the template or `root` is missing, or when the copy has no FurnitureItemDescription.
// In the last case the copy is destroyed, so that no untracked object stays under `root`. A good
// line is entered in `items` before its values are written.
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

// Puts one row at the end of `items`. A recycled line has to be entered again because TakeRowLines
// emptied the list; a new one is entered by Line.
FurnitureItemDescription* EstimateFurnituresView::AddRow(const FurnitureExportData& row, FurnitureItemDescription* reuse) {
  const bool pooled = pool.Exists();
  FurnitureItemDescription* line = reuse;
  if (line) {
    items.emplace_back(line);
    // A line grown for its last row's long description starts again at the template's height.
    const engine::SceneObject* shape = rowLinesTemplate_.Get();
    const auto* from = shape ? shape->GetComponent<engine::ui::LayoutElement>() : nullptr;
    if (auto* to = line->GetComponent<engine::ui::LayoutElement>(); from && to) {
      to->minHeight = from->minHeight;
      to->preferredHeight = from->preferredHeight;
    }
  } else {
    line = Line(pooled ? furnitureExportDescriptionPoolTemplate.Get() : furnitureExportDescriptionTemplate.Get());
    if (!line) return nullptr;
    // Remembered so that the next refill can tell whether the template was exchanged in between;
    // lines of another template are not recycled.
    if (pooled) rowLinesTemplate_ = furnitureExportDescriptionPoolTemplate;
  }
  // Done for recycled lines too, so that a pool root set since the last fill reaches them.
  if (pooled) line->AttachPool(pool.Get(), poolRootTransform.Get());
  line->Init(row.number, row.fullName, "", row.fullDescription, row.factory, row.price, row.units, row.amount,
             row.totalPrice, row.GetNotFoundedPriceNotificationText(), row.GetFurnitureLink(), row.GetOnSelectCallback());
  return line;
}

// Recovered lines are dealt out to the rows by position: with 5 lines and 3 rows, three are
// refilled and two removed; with 3 lines and 5 rows, two more are copied. An empty list still gets
// its total line, with a zero sum.
void EstimateFurnituresView::FillItemsWithExportData(const std::vector<FurnitureExportData>& rows) {
  const std::vector<FurnitureItemDescription*> lines = TakeRowLines();
  std::size_t reused = 0;
  // The whole numbers of the top rows in this table: a composite piece's row counts its parts, so
  // a part counts only in a table without its piece (a set's modules of another estimate group).
  std::unordered_set<long long> pieces;
  for (const FurnitureExportData& row : rows)
    if (row.parentName.empty()) pieces.insert(std::llround(row.number));
  Money total;
  std::string currency;
  for (const FurnitureExportData& row : rows) {
    FurnitureItemDescription* line = AddRow(row, reused < lines.size() ? lines[reused++] : nullptr);
    // A part carries its piece's number before the point: 3.2 gives 3. The small addition keeps a
    // float stored just under a whole number, such as 2.9999, from falling to 2.
    const bool pieceHere = !row.parentName.empty() && pieces.contains(static_cast<long long>(std::floor(row.number + 1e-3f)));
    // With piece 3 at 1000 and its part 3.1 at 400 in this table the sum grows by 1000; in a table
    // without row 3 the part brings its own 400.
    if (row.parentName.empty() || !pieceHere) total += Money::FromRubles(row.totalPrice);
    currency = row.currency;
    if (line && row.GetOnSelectCallback()) line->SetActiveChildsButton(true);
  }
  // Surplus lines are no longer in `items`, so this is the last place that can reach them; skipped
  // here they would stay under `root`.
  for (; reused < lines.size(); ++reused) RemoveLine(*lines[reused]);
  // Made anew by each fill and last, so that it stands below the rows.
  Addresult(total, currency, furnitureExportDescriptionTemplate.Get());
  RelayOut();
}

std::vector<FurnitureItemDescription*> EstimateFurnituresView::TakeRowLines() {
  std::vector<FurnitureItemDescription*> lines;
  const engine::ui::RectTransform* parent = root.Get();
  // Recycling needs a pool, a living root and the same template as at the last fill. If one of
  // them fails, all old lines are removed and AddRow makes new ones.
  const bool reusable = pool.Exists() && parent && rowLinesTemplate_.Exists() &&
                        rowLinesTemplate_.Get() == furnitureExportDescriptionPoolTemplate.Get();
  lines.reserve(reusable ? items.size() : 0);
  for (const auto& h : items) {
    FurnitureItemDescription* line = h.Get();
    if (!line) continue;
    // The line must hold this table's pool, sit directly under `root` and be active itself.
    // ActiveSelf ignores the parents, so the lines of a table that is hidden as a whole can still
    // be recycled.
    if (reusable && line->pool.Get() == pool.Get() && line->GetTransform().GetParent() == &parent->GetTransform() &&
        line->GetSceneObject().ActiveSelf()) {
      line->Recycle();
      lines.push_back(line);
    } else {
      RemoveLine(*line);
    }
  }
  items.clear();
  // With nothing recovered the record has no lines to describe; AddRow sets it again with the
  // first pooled copy.
  if (lines.empty()) rowLinesTemplate_.Reset();
  return lines;
}

// Leaves `items` alone: the caller clears the list or has already taken the line out of it.
void EstimateFurnituresView::RemoveLine(FurnitureItemDescription& line) {
  line.DeleteItemPool();
  line.GetSceneObject().SetActive(false);
  engine::Object::Destroy(&line.GetSceneObject());
}

// Without an editor the lines shown so far stay as they are, unlike in
// FillItemsWithFurnitureControllers, which clears first.
void EstimateFurnituresView::FillItemsWithExportData() {
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) return;
  FillItemsWithExportData(editor->GetFurnitureExportData(false, true, SortFurnituresType::None));
}

// Starts from an empty table and recycles nothing. A row whose line can't be made is passed over
// and the next ones are still tried.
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

// Lists the scene's pieces straight from their controllers, without export rows. Each piece takes
// the next number and its children repeat it: a second piece with two children gives three lines
// numbered 2. Only the pieces' own prices are summed; one without a model is numbered but adds
// nothing.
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
  // Comes before the texts below, which replace whatever it writes into title and price.
  line->Init(0, nullptr);
  if (engine::ui::Text* t = line->title.Get()) t->SetText("Итого");
  if (engine::ui::Text* p = line->price.Get()) p->SetText(SumText(totalPrice, currency));
  if (engine::ui::Image* image = line->icon.Get()) image->SetEnabled(false);
  if (engine::ui::RawImage* image = line->rawIcon.Get()) image->SetEnabled(false);
  if (auto* layout = copy->GetComponent<engine::ui::LayoutElement>()) {
    // Changes the copy alone: from a template 60 high the total line gets 30, and the template
    // keeps its 60.
    layout->minHeight /= 2;
    layout->preferredHeight /= 2;
  }
  // Tracked like a row, so that ClearItems and TakeRowLines take the total away too.
  items.emplace_back(line);
}

// Compares formatted texts, not floats, so a match means the number reads the same. With repeated
// numbers the first line wins, which for a piece and its children is the piece.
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

// Only the one line is refreshed; the total line is not recomputed here.
void EstimateFurnituresView::UpdateItem(const FurnitureExportData& row) {
  if (FurnitureItemDescription* line = GetByNumber(row.number)) line->UpdateItem(row);
}

void EstimateFurnituresView::SetTitle(const std::string& text) {
  if (engine::ui::Text* t = title.Get()) t->SetText(text);
}

// Counts for rows made from now on. Lines already attached to another pool are not moved over: the
// next refill removes them instead of recycling them.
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
  // If either rectangle is missing this shortcut is left out and the lines are tested one by one.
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

// Created at the first call and kept under the table; the style is copied again each time, so a
// different column can be measured with the same object.
engine::ui::Text& EstimateFurnituresView::DescriptionMeasure(const engine::ui::Text& column) {
  engine::ui::Text* measure = descriptionMeasure_.Get();
  if (!measure) {
    engine::SceneObject& o = engine::ui::CreateUIObject("DescriptionMeasure", &GetTransform());
    o.SetActive(false);
    auto* rect = engine::ui::RectTransform::Of(o);
    // Both anchors on one point make the size delta the actual size, which FitLinesToDescriptions
    // relies on when it sets the width.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    measure = o.AddComponent<engine::ui::Text>();
    descriptionMeasure_ = measure;
  }
  measure->font = column.font;
  measure->boldFont = column.boldFont;
  measure->fontSize = column.fontSize;
  measure->fontStyle = column.fontStyle;
  measure->lineSpacing = column.lineSpacing;
  measure->supportRichText = column.supportRichText;
  // Set whatever the column uses, because the height sought is that of the text broken at the
  // given width.
  measure->horizontalOverflow = engine::ui::HorizontalWrapMode::Wrap;
  return *measure;
}

bool EstimateFurnituresView::FitLinesToDescriptions(const engine::ui::Text& column) {
  // The room above and below the lines, as a line of the template's height leaves it.
  constexpr float kMargin = 6;
  const engine::ui::RectTransform* shape = engine::ui::RectTransform::Of(column.GetSceneObject());
  if (!shape) return false;
  const float share = shape->GetAnchorMax().x - shape->GetAnchorMin().x;
  const float inset = shape->GetOffsetMax().x - shape->GetOffsetMin().x;
  engine::ui::Text& measure = DescriptionMeasure(column);
  engine::ui::RectTransform* measureRect = engine::ui::RectTransform::Of(measure.GetSceneObject());
  bool grew = false;
  for (const auto& h : items) {
    FurnitureItemDescription* line = h.Get();
    if (!line) continue;
    const std::string text = line->DescriptionText();
    if (text.find_first_not_of(" \n") == std::string::npos) continue;
    auto* layout = line->GetComponent<engine::ui::LayoutElement>();
    const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(line->GetSceneObject());
    if (!layout || !rect) continue;
    const float width = rect->GetRect().width * share + inset;
    // A line not laid out yet, or narrower than the insets, has no width to wrap at and keeps its
    // height.
    if (width <= 0) continue;
    measureRect->SetSizeDelta({width, 0});
    measure.SetText(text);
    const float needed = measure.PreferredHeight() + kMargin;
    if (needed <= layout->preferredHeight) continue;
    // A text 90 high needs 96 and raises a line of 60; one needing 50 changes nothing. The minimum
    // is raised as well, so that the layout can't squeeze the line below its text. AddRow undoes
    // this when the line is recycled.
    layout->minHeight = layout->preferredHeight = needed;
    grew = true;
  }
  if (grew) RelayOut();
  // After true the lines' positions are outdated until the next layout pass.
  return grew;
}

void EstimateFurnituresView::ClearItems() {
  for (const auto& h : items)
    if (FurnitureItemDescription* line = h.Get()) RemoveLine(*line);
  items.clear();
  rowLinesTemplate_.Reset();
}

// Filled while possibly still hidden, so the table appears with its new rows.
void EstimateFurnituresView::Show() {
  FillItemsWithExportData();
  GetSceneObject().SetActive(true);
}

void EstimateFurnituresView::Hide() { GetSceneObject().SetActive(false); }

}  // namespace DuduverudIzeriv

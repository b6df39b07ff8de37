/*
 * Builds a complete UI scene in the constructor: a window carrying the table manager, a viewport,
 * a content object used as the manager's container, a scroll bar and a switched-off table
 * template. A test then fills tables through the manager with rows from the builders, moves the
 * bar to ask for more rows and steps the world to let time pass, since nothing advances by itself.
 * The pointers held by the fixture are plain handles that it never deletes. The small helpers at
 * the end turn a table's state into values that are easy to compare.
 */
#pragma once
// The scene of the table tests: a viewport window, its tables and row builders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/tables/TableManager.h"

namespace tables_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

// Texts are matched to columns by position, so Row({"a", "1"}) gives a Name cell and a Price cell
// and no Markup cell. A fourth text and later ones get an empty name.
inline std::shared_ptr<TableRowDescription> Row(std::vector<std::string> texts) {
  auto row = std::make_shared<TableRowDescription>();
  const char* names[] = {"Name", "Price", "Markup"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    TableCellDescription cell;
    cell.name = i < 3 ? names[i] : "";
    cell.text = texts[i];
    row->tableCellDescriptions.push_back(cell);
  }
  return row;
}

// Row i holds the prefix followed by i and a price of ten times i, so Rows(45) runs from "item 0"
// at 0 to "item 44" at 440. A count of zero gives an empty list.
inline TableRows Rows(int count, const std::string& prefix = "item ") {
  TableRows rows;
  for (int i = 0; i < count; ++i) rows.push_back(Row({prefix + std::to_string(i), std::to_string(i * 10)}));
  return rows;
}

// The window of the scene: a 400 × 300 viewport whose content holds the tables; a table is a
// column of 30-high rows; a cell has a label, an image, a raw image, an input field, a
// background and a button.
class Tables : public ::testing::Test {
 protected:
  Tables() {
    drive.SetScreen(1280, 720);
    SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    SceneObject& window = engine::ui::CreateUIObject("window", &canvas.GetTransform());
    manager = window.AddComponent<TableManager>();
    SceneObject& viewportObject = engine::ui::CreateUIObject("viewport", &window.GetTransform());
    viewport = &engine::ui::EnsureRectTransform(viewportObject);
    viewport->SetSizeDelta({400, 300});
    SceneObject& contentObject = engine::ui::CreateUIObject("content", &viewportObject.GetTransform());
    content = &engine::ui::EnsureRectTransform(contentObject);
    // Anchors and pivot at the top centre make the content hang from the top edge, so height it
    // gains extends downward.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({400, 0});
    manager->container = &contentObject.GetTransform();
    SceneObject& titleObject = engine::ui::CreateUIObject("title", &window.GetTransform());
    manager->titleText = titleObject.AddComponent<engine::ui::Text>();
    SceneObject& buttonsObject = engine::ui::CreateUIObject("buttons", &window.GetTransform());
    manager->buttons = &buttonsObject;
    SceneObject& barObject = engine::ui::CreateUIObject("scroll", &window.GetTransform());
    bar = barObject.AddComponent<engine::ui::Scrollbar>();
    // 1 is the end opposite the bottom at 0. The silent setter is used so that placing the bar
    // does not count as a scroll.
    bar->SetValueWithoutNotify(1);
    manager->scroll = bar;
    manager->_tableViewTemplate = MakeViewTemplate(window);
    world.StepFrames(30, 0.02f);  // past the first half second
  }

  // Works from the outside in: table, then one row, then one cell, each handed to the component
  // above it as a template. The viewport must already be set when this runs, because the view
  // keeps that pointer.
  TableView* MakeViewTemplate(SceneObject& window) {
    SceneObject& viewObject = engine::ui::CreateUIObject("table template", &window.GetTransform());
    RectTransform& viewRect = engine::ui::EnsureRectTransform(viewObject);
    viewRect.SetAnchorMin({0.5f, 1});
    viewRect.SetAnchorMax({0.5f, 1});
    viewRect.SetPivot({0.5f, 1});
    viewRect.SetSizeDelta({400, 0});
    auto* column = viewObject.AddComponent<engine::ui::VerticalLayoutGroup>();
    // With both switched off the column leaves each row its own height of 30, and the fitter below
    // sizes the table from its rows.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    viewObject.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* view = viewObject.AddComponent<TableView>();
    view->_container = &viewObject.GetTransform();
    view->_viewportRect = viewport;
    // The title gets no parent, which keeps it out of the column that lays out the rows.
    SceneObject& titleObject = engine::ui::CreateUIObject("table title", nullptr);
    view->_title = titleObject.AddComponent<engine::ui::Text>();

    SceneObject& rowObject = engine::ui::CreateUIObject("row", &viewObject.GetTransform());
    engine::ui::EnsureRectTransform(rowObject).SetSizeDelta({400, 30});
    auto* row = rowObject.AddComponent<TableRow>();
    row->_container = &rowObject.GetTransform();
    SceneObject& cellObject = engine::ui::CreateUIObject("cell", &rowObject.GetTransform());
    auto* cell = cellObject.AddComponent<TableCell>();
    auto part = [&](const char* name) -> SceneObject& { return engine::ui::CreateUIObject(name, &cellObject.GetTransform()); };
    SceneObject& label = part("label");
    engine::ui::EnsureRectTransform(label).SetSizeDelta({100, 20});
    cell->_text = label.AddComponent<engine::ui::Text>();
    cell->_image = part("image").AddComponent<engine::ui::Image>();
    cell->_rawImage = part("raw").AddComponent<engine::ui::RawImage>();
    cell->_input = part("input").AddComponent<engine::ui::InputField>();
    cell->_background = part("background").AddComponent<engine::ui::RawImage>();
    SceneObject& button = part("button");
    cell->_button = button.AddComponent<engine::ui::Button>();
    engine::ui::CreateUIObject("caption", &button.GetTransform()).AddComponent<engine::ui::Text>();
    row->_cellTemplate = cell;
    // Each level is switched off only after its parts are wired, so the templates do not show up
    // as a real cell, row or table.
    cellObject.SetActive(false);
    view->_rowTemplate = row;
    rowObject.SetActive(false);
    viewObject.SetActive(false);
    return view;
  }

  // at() throws on a bad index, so a missing table fails the test instead of reading past the end.
  TableView* View(std::size_t i = 0) { return manager->_tableViews.at(i).Get(); }
  static std::vector<std::string> Names(TableView* view) { return view->GetValuesInCells("Name"); }
  // Uses the notifying setter, unlike the constructor, so this acts as a scroll by the user.
  void ScrollTo(float value) { bar->SetValue(value); }
  // The added half rounds to the nearest frame: 0.3 s gives 15 frames even if the division comes
  // out slightly below 15.
  void Wait(float seconds) { world.StepFrames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
  // Looks at the row's own active flag, so rows of a hidden table still count as shown.
  static int ShownRows(TableView* view) {
    int n = 0;
    for (const auto& r : view->Rows())
      if (r->GetSceneObject().ActiveSelf()) ++n;
    return n;
  }

  // Declared first, so the world is constructed before the input driver and destroyed after it.
  engine::World world;
  engine::InputDriver drive;
  TableManager* manager = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  engine::ui::Scrollbar* bar = nullptr;
};

}  // namespace tables_test

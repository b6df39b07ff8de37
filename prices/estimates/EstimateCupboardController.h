#pragma once
// The wardrobe estimate: EstimateCupboardController reads a stored estimate (the JSON text kept in
// the wardrobe's record) and builds its five tables; EstimateCupboardView builds each table and
// shows the summary panel (total price, sliding system, materials, size). A text that gives no
// record is logged ("Cupboard estimation DeserializeFromJson ") and shows nothing. Main thread only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "constructors/cupboard/ICupboardEstimate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "prices/estimates/EstimateCupboardModel.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace DuduverudIzeriv {

// A table that has nothing to show is none.
using OptionalTable = std::optional<TableRows>;

class EstimateCupboardView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> additionalPanel;
  engine::Handle<engine::ui::Text> totalPrice, size, slidingSystem, backWallMaterial, mainMateirial, doors;

  static OptionalTable CreatePartsTable(const std::vector<FurniturePartsEstimate>& parts, std::string& title);
  static OptionalTable CreateSideElementsTabele(const std::vector<FurnitureElementsEstimate>& sideElements, std::string& title);
  static OptionalTable CreateSidePartsTable(const std::vector<FurniturePartsEstimate>& sideParts, std::string& title);
  static OptionalTable CreateDoorsPartsTable(const DoorsEstimate& doorsEstimate, std::string& title);
  static OptionalTable CreateElementsTable(const std::vector<FurnitureElementsEstimate>& elements, std::string& title);
  void ShowAdditionalPanel(float price, const std::string& sliding, const std::string& backWall, const std::string& material,
                           const FurnitureSize& cupboardSize);
  void Show(const EstimateCupboardModel& model);
  void Hide();

 protected:
  // The window that holds the summary closes: the summary goes with it.
  void OnDisable() override { Hide(); }
};

class EstimateCupboardController : public engine::Component, public ICupboardEstimate {
 public:
  engine::Handle<EstimateCupboardView> view;
  engine::Handle<CupboardTestGUI> cupboard;  // the wardrobe editor; the scene's one when unset

  // The record of the wardrobe open in the editor: name, total price, size, sliding system,
  // materials, its doors with their sections, inner furniture, walls with planks and pipes, side
  // boxes and socle.
  static EstimateCupboardModel EstimateCupboard(CupboardTestGUI& editor);
  std::string EstimateCupboardJson(CupboardTestGUI& editor) override { return SerializeToJson(EstimateCupboard(editor)); }
  // The table window with the five tables of the wardrobe open in `editor`.
  void ShowCupboardEstimate(CupboardTestGUI& editor) override;
  void HideCupboardEstimate() override;

  static std::string SerializeToJson(const EstimateCupboardModel& model);
  static std::optional<EstimateCupboardModel> DeserializeFromJson(const std::string& json);
  std::optional<EstimateCupboardModel> GetCupboardEstimation(const std::string& name) const;
  // Five tables (parts, side elements, side parts, doors, inner elements) and their five titles;
  // empty when the text gives no record.
  std::vector<OptionalTable> ShowCupboardEstimation(const std::string& estimation, std::vector<std::string>& titles);
  // The same of the wardrobe open in the editor; empty without one.
  std::vector<OptionalTable> ShowCupboardEstimation(std::vector<std::string>& titles);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::map<std::string, std::string> _estimatedCupboards;
};

}  // namespace DuduverudIzeriv

#pragma once
// The repair tab of the estimate window: one block per floor of the plan (EstimateFloorViewItem)
// and in it one block per room (EstimateRoomItemView) with the room's areas, a line per wall,
// floor and ceiling (EstimateRepairItemView), the room's materials summed (EstimateMaterialItem),
// the room's total "Итого" and the two tables of additional materials and works. Each enabling
// rebuilds everything from a fresh EstimateHouse of the current plan. A plan of one floor shows its
// plan picture (FloorImage), taken by the screenshot service and opened enlarged on a click
// (ZoomImage); rooms show the stored camera pictures, their own picture and, once the wall
// picture store has photographed them, their walls. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "prices/model/EstimateBase.h"
#include "prices/model/EstimateRoomData.h"

namespace DuduverudIzeriv {

class EstimateTableController;

// A picture made from image bytes: the texture it keeps alive and the sprite showing it whole.
struct EstimatePicture {
  std::shared_ptr<engine::Texture2D> texture;
  std::shared_ptr<engine::ui::Sprite> sprite;
};

// Loads image bytes (PNG or JPEG) into a picture; none for bytes that are no image.
std::optional<EstimatePicture> CreateEstimatePicture(const std::vector<std::uint8_t>& bytes);

// The enlarged view of a picture.
class ZoomImage : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Button> closeButton;  // hides this view

  void Init(const EstimatePicture& picture, const std::string& titleText);
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  void ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }
  static std::string GetPanelName() { return "ZoomImagePanel"; }
  const EstimatePicture& Picture() const { return picture_; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  EstimatePicture picture_;
};

// A picture that opens enlarged when clicked: the nearest canvas above it holds the enlarged view
// (made from `zoomImage` the first time).
class FloorImage : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<ZoomImage> zoomImage;  // template of the enlarged view

  void Init(const EstimatePicture& picture, const std::string& titleText);
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  // The enlarged view shown, or null without a canvas or template.
  ZoomImage* OpenZoom();
  const EstimatePicture& Picture() const { return picture_; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  EstimatePicture picture_;
  std::string title_;
};

class EstimateRepairItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> type, textureName, amount, price, description;

  void ViewRepairItem(const std::string& wallName, const RoomRepair& roomRepair);
  void SetInTotalItem(const std::string& totalPrice, const std::string& currency);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class EstimateMaterialItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> description, unitPrice, amount, fullPrice;

  void Set(const RoomRepair& rr);
  void Set(const std::string& descriptionText, const std::string& unitPriceText, const std::string& amountText,
           const std::string& fullPriceText);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

namespace Plan {

class EstimateRoomItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> roomName, square, wallsSquare, perimeter, height;
  engine::Handle<EstimateRepairItemView> wallViewItem;     // template of a surface line
  engine::Handle<EstimateMaterialItem> estiamteMaterialItem;  // template of a material line
  engine::Handle<engine::ui::RectTransform> wallsTable, materialsTable;
  engine::Handle<EstimateTableController> customTable;  // template of an additional table
  engine::Handle<engine::ui::RectTransform> rootTransform;
  engine::Handle<EstimateTableController> customMaterialsTable, customWorksTable;
  engine::Handle<engine::ui::RectTransform> imagesPlace, imagesFromCamera;  // parents of pictures
  engine::Handle<engine::ui::Image> roomImage;
  bool enableScreenshotsFromWalls = false;
  bool enableScreenshotsFromCamera = true;

  void AddRoomItems(const EstimateRoomData& estimateRoomData);
  // The room's own picture from the screenshot service.
  void FillScreenshotsFromWalls(const std::string& name);
  // The stored camera pictures (none while fewer than two are stored), one image each.
  void FillScreenshotsFromCamera();
  static std::optional<EstimatePicture> CreateSprite(const std::vector<std::uint8_t>& bytes) {
    return CreateEstimatePicture(bytes);
  }
  std::size_t PicturesCount() const { return pictures_.size(); }
  void ViewWallItem(const EstimateRepairItemView* templ, const EstimateWallData& data);
  void CreateMaterialItem(const RoomRepair& rr);
  void InTotatlItem(const EstimateRepairItemView* templ, float totalPrice, const std::string& currency);
  void CreateCustomMaterialsTable();
  void CreateCustomWorksTbale();
  const EstimateRoomData& RoomData() const { return _estimateRoomData; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  EstimateTableController* CreateTable(const std::string& title, EstimateType type);
  void AddPicture(const EstimatePicture& picture, engine::ui::RectTransform* parent);
  EstimateRoomData _estimateRoomData;
  std::vector<EstimatePicture> pictures_;  // kept alive while shown
};

// A surface block of another layout: its title and a surface line from its template.
class EstimateWallViewItem : public engine::Component {
 public:
  engine::Handle<EstimateRepairItemView> estimateRepairItemView;  // template of a surface line
  engine::Handle<engine::ui::Text> typeName;

  void ViewWallItem(const EstimateWallData& data);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class EstimateFloorViewItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> floorNumber, roomsAmaunt, totalSquare;
  engine::Handle<EstimateRoomItemView> roomItemView;  // template of a room block
  engine::Handle<engine::SceneObject> floorImageParent;
  engine::Handle<FloorImage> floorImage;

  void AddFloorItems(const EstimateFloorData& estimateFloorData, bool isNeedFloorScreenshot);
  // The plan picture stored by the screenshot service (its first one) into the floor picture.
  void AddFloorImage();
  const std::vector<engine::Handle<EstimateRoomItemView>>& Rooms() const { return rooms_; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Handle<EstimateRoomItemView>> rooms_;
  std::string header_;
};

}  // namespace Plan

// A decoration of the room blocks; it does nothing by itself.
class EstimateRoomDecor : public engine::Component {};

class EstimateRepairView : public engine::Component {
 public:
  engine::Handle<Plan::EstimateFloorViewItem> floorViewItem;  // template of a floor block
  engine::Handle<engine::ui::RectTransform> panel;
  engine::Handle<PlanManager> manager;
  std::vector<engine::Handle<engine::SceneObject>> floors;
  engine::Handle<engine::ui::Button> wallPicturesButton;  // starts the run of the wall pictures

  // Photographs every wall of the plan through the wall picture store, then fills the tab again
  // (when it is still open); nothing without the store.
  void TakeWallPictures();
  void CloseEstimateForm() { GetSceneObject().SetActive(false); }
  // The estimate of the manager's plan; empty without a plan.
  EstimateHouse GetEstimateHouse() const;
  void Fill(const EstimateHouse& house);
  void ClearItems();
  void CreateItem(const EstimateFloorData& data, bool isNeedScreenshot);

 protected:
  void OnStart() override;
  void OnEnable() override;
};

}  // namespace DuduverudIzeriv

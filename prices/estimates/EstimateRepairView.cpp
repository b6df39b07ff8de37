/*
 * Turns an estimate house into nested blocks: floors hold rooms, and a room fills its walls table,
 * materials table, pictures and two custom tables. Blocks and lines are copies of templates, and
 * OnCloned points a copy's handles at its own children. Fill rebuilds the whole tab; it runs one
 * frame after the tab is enabled and again once new wall pictures are taken. Encoded picture bytes
 * pass through CreateEstimatePicture, and the views keep its result because the sprite alone
 * doesn't own the texture.
 */
#include "prices/estimates/EstimateRepairView.h"

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "views/ScreenshotManager.h"
#include "core/base/Provider.h"
#include "prices/model/IRoomWallPictures.h"
#include "prices/model/Money.h"
#include "plan/PlanArea.h"
#include "prices/estimates/EstimateTableController.h"
#include "ui/toolkit/layout/LayoutUpdater.h"

namespace DuduverudIzeriv {

namespace {

using engine::NumberFormat;

void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& text) {
  if (engine::ui::Text* t = field.Get()) t->SetText(text);
}

// A copy of the template's object under `parent`, shown; its component of type T.
template <class T>
T* Copy(const T* templ, engine::ui::RectTransform* parent) {
  // A missing template or parent gives null, as does a copy without a T, which is destroyed so
  // that no empty object stays under the parent. Callers test the result, so a template that isn't
  // set just leaves its lines out.
  if (!templ || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), &parent->GetTransform());
  copy->SetActive(true);
  T* component = copy->template GetComponent<T>();
  if (!component) engine::Object::Destroy(copy);
  return component;
}

}  // namespace

/* PICTURES */

std::optional<EstimatePicture> CreateEstimatePicture(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  // The size is provisional: the sprite's real size is read from the texture once the bytes are
  // loaded.
  auto texture = std::make_shared<engine::Texture2D>(256, 256);
  if (!texture->LoadImage(bytes)) return std::nullopt;
  // Shown smaller than it was taken: the lines are averaged down, not dropped.
  texture->SetFilterMode(engine::FilterMode::Trilinear);
  const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  EstimatePicture picture;
  picture.sprite = engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture.get()), size,
                                              engine::Rect({0, 0}, size), {0.5f, 0.5f});
  // Moved only after the sprite took its handle from the pointer. The sprite refers to the texture
  // by that handle, so whoever shows it has to keep the whole EstimatePicture.
  picture.texture = std::move(texture);
  return picture;
}

void ZoomImage::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  title = map.Remap(title);
  closeButton = map.Remap(closeButton);
  // The template's picture is let go, so that the copy doesn't keep a texture alive that it
  // doesn't show.
  picture_ = {};
}

void ZoomImage::Init(const EstimatePicture& picture, const std::string& titleText) {
  // A copy's button still calls its template's listeners: it is bound to this view here.
  if (engine::ui::Button* close = closeButton.Get()) {
    close->onClick.RemoveAllListeners();
    // The listener holds a handle, not the bare pointer, so a click arriving after the view is
    // destroyed does nothing.
    const engine::Handle<ZoomImage> self(this);
    close->onClick.AddListener([self] {
      if (self.Exists()) self->Hide();
    });
  }
  // Holds the texture for as long as this picture is shown; the next Init replaces it.
  picture_ = picture;
  if (engine::ui::Image* shown = image.Get()) shown->SetSprite(picture.sprite);
  SetText(title, titleText);
  Show();
}

void FloorImage::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  title = map.Remap(title);
  zoomImage = map.Remap(zoomImage);
  picture_ = {};
  title_.clear();
}

// Picture and title are kept for OpenZoom, which hands them to the large view when the picture is
// clicked.
void FloorImage::Init(const EstimatePicture& picture, const std::string& titleText) {
  picture_ = picture;
  title_ = titleText;
  if (engine::ui::Image* shown = image.Get()) shown->SetSprite(picture.sprite);
  SetText(title, titleText);
}

void FloorImage::OnPointerClick(engine::ui::PointerEventData& data) {
  (void)data;
  OpenZoom();
}

// Opens this picture in the canvas's zoom view. Inactive views are searched too, so one closed
// earlier is filled again and repeated clicks don't pile up copies. Null when there is no canvas
// above, or no existing view and no template to copy.
ZoomImage* FloorImage::OpenZoom() {
  engine::ui::Canvas* canvas = GetSceneObject().GetComponentInParent<engine::ui::Canvas>(true);
  if (!canvas) return nullptr;
  std::vector<ZoomImage*> views = canvas->GetSceneObject().GetComponentsInChildren<ZoomImage>(true);
  ZoomImage* view = nullptr;
  for (ZoomImage* candidate : views)
    if (candidate != zoomImage.Get()) {
      view = candidate;
      break;
    }
  if (!view) {
    const ZoomImage* templ = zoomImage.Get();
    if (!templ) return nullptr;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), &canvas->GetTransform());
    copy->SetName(ZoomImage::GetPanelName());
    view = copy->GetComponent<ZoomImage>();
    if (!view) return nullptr;
  }
  view->Init(picture_, title_);
  return view;
}

/* LINES */

void EstimateRepairItemView::OnCloned(const engine::CloneMap& map) {
  type = map.Remap(type);
  textureName = map.Remap(textureName);
  amount = map.Remap(amount);
  price = map.Remap(price);
  description = map.Remap(description);
}

void EstimateRepairItemView::ViewRepairItem(const std::string& wallName, const RoomRepair& rr) {
  SetText(type, wallName);
  SetText(textureName, rr.TypeName() + "\n" + rr.name);
  SetText(amount, rr.AmountText());
  SetText(price, SumText(NumberFormat::ToText(rr.finalPrice), rr.currency));
}

// The total borrows the layout of a wall line, so the columns it has no value for are blanked;
// otherwise the template's own texts would show there.
void EstimateRepairItemView::SetInTotalItem(const std::string& totalPrice, const std::string& currency) {
  SetText(type, "Итого");
  SetText(textureName, "");
  SetText(amount, "");
  SetText(price, SumText(totalPrice, currency));
}

void EstimateMaterialItem::OnCloned(const engine::CloneMap& map) {
  description = map.Remap(description);
  unitPrice = map.Remap(unitPrice);
  amount = map.Remap(amount);
  fullPrice = map.Remap(fullPrice);
}

void EstimateMaterialItem::Set(const RoomRepair& rr) {
  Set(rr.name, rr.PricePerUnitText(), rr.AmountText(), rr.FinalPriceText());
}

void EstimateMaterialItem::Set(const std::string& descriptionText, const std::string& unitPriceText,
                               const std::string& amountText, const std::string& fullPriceText) {
  SetText(description, descriptionText);
  SetText(unitPrice, unitPriceText);
  SetText(amount, amountText);
  SetText(fullPrice, fullPriceText);
}

/* ROOM */

namespace Plan {

void EstimateRoomItemView::OnCloned(const engine::CloneMap& map) {
  roomName = map.Remap(roomName);
  square = map.Remap(square);
  wallsSquare = map.Remap(wallsSquare);
  perimeter = map.Remap(perimeter);
  height = map.Remap(height);
  wallViewItem = map.Remap(wallViewItem);
  estiamteMaterialItem = map.Remap(estiamteMaterialItem);
  wallsTable = map.Remap(wallsTable);
  materialsTable = map.Remap(materialsTable);
  customTable = map.Remap(customTable);
  rootTransform = map.Remap(rootTransform);
  // The copy starts without custom tables; AddRoomItems makes its own.
  customMaterialsTable = nullptr;
  customWorksTable = nullptr;
  imagesPlace = map.Remap(imagesPlace);
  imagesFromCamera = map.Remap(imagesFromCamera);
  roomImage = map.Remap(roomImage);
  pictures_.clear();
}

// Meant for a freshly copied view: lines, pictures and tables are appended and nothing old is
// cleared, so a second call would show everything twice.
void EstimateRoomItemView::AddRoomItems(const EstimateRoomData& room) {
  // Stored first because CreateTable reads it when the custom tables are made at the end.
  _estimateRoomData = room;
  if (enableScreenshotsFromWalls) {
    // Both are switched on before filling; FillScreenshotsFromWalls switches them off again when
    // no picture turns up.
    if (engine::ui::RectTransform* place = imagesPlace.Get()) place->GetSceneObject().SetActive(true);
    if (engine::ui::Image* image = roomImage.Get()) image->GetSceneObject().SetActive(true);
    FillScreenshotsFromWalls(room.roomName);
  }
  if (enableScreenshotsFromCamera) FillScreenshotsFromCamera();
  SetText(roomName, room.roomName);
  SetText(square, "Площадь " + NumberFormat::ToText(room.roomSquare) + " м2");
  SetText(wallsSquare, "Площадь стен " + NumberFormat::ToText(room.wallsSquare) + " м2");
  SetText(perimeter, "Периметр " + NumberFormat::ToText(room.perimeter) + " м");
  SetText(height, "Высота стен " + NumberFormat::ToText(room.height) + " м");
  std::string currency;
  for (const EstimateWallData& row : room.roomRepair) {
    ViewWallItem(wallViewItem.Get(), row);
    // The last row's currency serves the total; a room without rows shows its total with an empty
    // currency.
    currency = row.data.currency;
  }
  for (const RoomRepair& line : room.GetMaterials()) CreateMaterialItem(line);
  // Follows the wall rows, so it closes their table. The sum is the room's own total, not one
  // added up from the lines here.
  InTotatlItem(wallViewItem.Get(), room.totalPrice, currency);
  CreateCustomMaterialsTable();
  CreateCustomWorksTbale();
}

void EstimateRoomItemView::AddPicture(const EstimatePicture& picture, engine::ui::RectTransform* parent) {
  if (!parent) return;
  engine::SceneObject& o = engine::ui::CreateUIObject("Picture", &parent->GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  // Without a sprite a 160 by 90 frame is assumed.
  const engine::Vector2 size = picture.sprite ? picture.sprite->GetRect().size() : engine::Vector2(160, 90);
  // Fitted into the row height of the pictures' place, keeping the picture's proportions.
  const float height = 90;
  // A picture of 1920 by 1080 becomes 160 by 90. A height of zero would divide by zero, so it
  // gives a 90 by 90 square instead.
  rect->SetSizeDelta({size.y > 0 ? size.x * height / size.y : height, height});
  auto* layout = o.AddComponent<engine::ui::LayoutElement>();
  layout->preferredWidth = rect->GetSizeDelta().x;
  layout->preferredHeight = height;
  o.AddComponent<engine::ui::Image>()->SetSprite(picture.sprite);
  // Keeps the texture alive while the row shows its sprite.
  pictures_.push_back(picture);
}

void EstimateRoomItemView::FillScreenshotsFromWalls(const std::string& name) {
  bool shown = false;
  if (const ScreenshotManager* screenshots = ScreenshotManager::Instance())
    if (const std::optional<ScreenshotManager::Bytes> bytes = screenshots->GetRoomScreenshotByName(name))
      if (const std::optional<EstimatePicture> picture = CreateSprite(*bytes)) {
        // Held by the view as well, since the image below gets only the sprite.
        pictures_.push_back(*picture);
        if (engine::ui::Image* image = roomImage.Get()) image->SetSprite(picture->sprite);
        shown = true;
      }
  // An image without a picture would show as a blank square.
  if (engine::ui::Image* image = roomImage.Get(); image && !shown) image->GetSceneObject().SetActive(false);
  std::size_t walls = 0;
  if (const IRoomWallPictures* store = Provider<IRoomWallPictures>::Get())
    for (const IRoomWallPictures::Bytes& bytes : store->GetWallPictures(name))
      if (const std::optional<EstimatePicture> picture = CreateSprite(bytes)) {
        AddPicture(*picture, imagesPlace.Get());
        ++walls;
      }
  // The place goes only when there is neither a room picture nor a wall picture; one wall picture
  // is enough to keep it.
  if (engine::ui::RectTransform* place = imagesPlace.Get(); place && !shown && walls == 0)
    place->GetSceneObject().SetActive(false);
}

// The place shows only when there are shots. Bytes that don't decode are passed over and the
// others still appear.
void EstimateRoomItemView::FillScreenshotsFromCamera() {
  const ScreenshotManager* screenshots = ScreenshotManager::Instance();
  engine::ui::RectTransform* parent = imagesFromCamera.Get();
  if (!screenshots || !parent) return;
  const std::vector<ScreenshotManager::Bytes> shots = screenshots->GetScreenshotsFromCamera();
  parent->GetSceneObject().SetActive(!shots.empty());
  for (const ScreenshotManager::Bytes& bytes : shots)
    if (const std::optional<EstimatePicture> picture = CreateSprite(bytes)) AddPicture(*picture, parent);
}

void EstimateRoomItemView::ViewWallItem(const EstimateRepairItemView* templ, const EstimateWallData& data) {
  if (EstimateRepairItemView* line = Copy(templ, wallsTable.Get()))
    line->ViewRepairItem(data.name + "\n" + data.SizeDescription(), data.data);
}

void EstimateRoomItemView::CreateMaterialItem(const RoomRepair& rr) {
  if (EstimateMaterialItem* line = Copy(estiamteMaterialItem.Get(), materialsTable.Get())) line->Set(rr);
}

void EstimateRoomItemView::InTotatlItem(const EstimateRepairItemView* templ, float totalPrice, const std::string& currency) {
  if (EstimateRepairItemView* line = Copy(templ, wallsTable.Get()))
    line->SetInTotalItem(NumberFormat::ToText(totalPrice), currency);
}

// Relies on the room data stored by AddRoomItems. Null when the template or the root is missing,
// and the matching table member then stays null.
EstimateTableController* EstimateRoomItemView::CreateTable(const std::string& title, EstimateType type) {
  EstimateTableController* table = Copy(customTable.Get(), rootTransform.Get());
  if (!table) return nullptr;
  table->Init(EstimateCustomGroup::Walls, EstimateLocation{});
  table->Init(_estimateRoomData);
  table->Init(type);
  table->SetTitle(title);
  return table;
}

void EstimateRoomItemView::CreateCustomMaterialsTable() {
  customMaterialsTable = CreateTable("Дополнительные материалы", EstimateType::Materials);
}

void EstimateRoomItemView::CreateCustomWorksTbale() {
  customWorksTable = CreateTable("Дополнительные работы", EstimateType::Works);
}

/* ANOTHER LAYOUT'S SURFACE BLOCK */

void EstimateWallViewItem::OnCloned(const engine::CloneMap& map) {
  estimateRepairItemView = map.Remap(estimateRepairItemView);
  typeName = map.Remap(typeName);
}

// The same text heads the block and fills the first column of its line. The copy is moved into
// place before it is switched on.
void EstimateWallViewItem::ViewWallItem(const EstimateWallData& data) {
  const std::string text = data.name + "\n" + data.SizeDescription();
  SetText(typeName, text);
  const EstimateRepairItemView* templ = estimateRepairItemView.Get();
  if (!templ) return;
  // Under this block, keeping the template's world placement.
  engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), &GetTransform());
  copy->GetTransform().SetPosition(templ->GetTransform().GetPosition());
  copy->SetActive(true);
  if (auto* line = copy->GetComponent<EstimateRepairItemView>()) line->ViewRepairItem(text, data.data);
}

/* FLOOR */

void EstimateFloorViewItem::OnCloned(const engine::CloneMap& map) {
  floorNumber = map.Remap(floorNumber);
  roomsAmaunt = map.Remap(roomsAmaunt);
  totalSquare = map.Remap(totalSquare);
  roomItemView = map.Remap(roomItemView);
  floorImageParent = map.Remap(floorImageParent);
  floorImage = map.Remap(floorImage);
  // These describe the template's rooms; the copy collects its own in AddFloorItems.
  rooms_.clear();
  header_.clear();
}

void EstimateFloorViewItem::AddFloorItems(const EstimateFloorData& floor, bool isNeedFloorScreenshot) {
  // Kept in a member because AddFloorImage uses it later as the picture's title. The room count is
  // the number of room entries.
  header_ = "Этаж " + std::to_string(floor.floorNumber) + "\nКоличество комнат " + std::to_string(floor.roomData.size()) +
            " Общая площадь " + NumberFormat::ToText(floor.totalSquare) + " м2";
  SetText(floorNumber, header_);
  // The floor picture waits for the plan's screenshot service; its place shows for one floor.
  if (engine::SceneObject* picture = floorImageParent.Get()) picture->SetActive(isNeedFloorScreenshot);
  if (isNeedFloorScreenshot)
    if (ScreenshotManager* screenshots = ScreenshotManager::Instance()) {
      // The screenshot comes later, and Fill may have destroyed this block by then; the handle
      // lets the callback notice that.
      const engine::Handle<EstimateFloorViewItem> self(this);
      screenshots->GetScreenshot2DStartCoroutine([self] {
        if (self.Exists()) self->AddFloorImage();
      });
    }
  auto* self = engine::ui::RectTransform::Of(GetSceneObject());
  // Rooms are added under the block itself, below its header. Without a room template the floor
  // shows its header alone.
  for (const EstimateRoomData& room : floor.roomData)
    if (EstimateRoomItemView* view = Copy(roomItemView.Get(), self)) {
      view->AddRoomItems(room);
      rooms_.emplace_back(view);
    }
}

// Runs when the screenshot is ready and takes the one at index 0. If it is missing or can't be
// decoded, the floor image keeps what it had.
void EstimateFloorViewItem::AddFloorImage() {
  const ScreenshotManager* screenshots = ScreenshotManager::Instance();
  const std::optional<ScreenshotManager::Bytes> bytes = screenshots ? screenshots->GetScreenshotAtIndex(0) : std::nullopt;
  if (!bytes) return;
  const std::optional<EstimatePicture> picture = CreateEstimatePicture(*bytes);
  if (!picture) return;
  if (FloorImage* shown = floorImage.Get()) shown->Init(*picture, header_);
}

}  // namespace Plan

/* TAB */

void EstimateRepairView::OnStart() {
  if (!manager.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) manager = world->FindObjectOfType<PlanManager>();
}

namespace {

// The tab's lists are enabled after the tab itself: the blocks are made once they are.
engine::Task FillNextFrame(engine::Handle<EstimateRepairView> self) {
  // The handle is a by-value parameter, so it lives in the coroutine across the wait. It is tested
  // afterwards because the tab may be destroyed during that frame.
  co_await engine::NextFrame();
  if (self.Exists()) self->Fill(self->GetEstimateHouse());
}

}  // namespace

void EstimateRepairView::OnEnable() {
  // Looked up here as well, so that the fill started below doesn't depend on OnStart having run.
  if (!manager.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) manager = world->FindObjectOfType<PlanManager>();
  // Old blocks go at once, so that outdated numbers don't show during the frame of waiting.
  ClearItems();
  StartTask(FillNextFrame(engine::Handle<EstimateRepairView>(this)));
}

void EstimateRepairView::TakeWallPictures() {
  IRoomWallPictures* store = Provider<IRoomWallPictures>::Get();
  if (!store) {
    engine::Log::Error("No wall picture store for the repair estimate");
    return;
  }
  // Stays off until the callback turns it on again, so a second round can't be started from the
  // button meanwhile.
  if (engine::ui::Button* button = wallPicturesButton.Get()) button->SetInteractable(false);
  const engine::Handle<EstimateRepairView> self(this);
  // The tab may change before the pictures are done. If it is destroyed, nothing happens; if it is
  // only hidden, the button comes back but the refill is left to OnEnable at the next opening.
  store->TakeWallPictures([self] {
    EstimateRepairView* view = self.Get();
    if (!view) return;
    if (engine::ui::Button* button = view->wallPicturesButton.Get()) button->SetInteractable(true);
    if (view->GetSceneObject().ActiveInHierarchy()) view->Fill(view->GetEstimateHouse());
  });
}

// With no plan manager or plan area the house is empty, and Fill then just leaves the list
// cleared.
EstimateHouse EstimateRepairView::GetEstimateHouse() const {
  const PlanManager* plan = manager.Get();
  const PlanArea* area = plan ? plan->Area() : nullptr;
  return area ? area->EstimateHouse() : EstimateHouse{};
}

void EstimateRepairView::ClearItems() {
  // Destroyed immediately because Fill lays the list out in the same call: blocks waiting for the
  // end of the frame would still take up room in it.
  for (const auto& floor : floors)
    if (engine::SceneObject* o = floor.Get()) engine::Object::DestroyImmediate(o);
  floors.clear();
}

void EstimateRepairView::Fill(const EstimateHouse& house) {
  ClearItems();
  // Only a house of exactly one floor asks for the plan screenshot; with two floors neither block
  // shows a picture.
  if (house.estimateFloorsData.size() == 1)
    CreateItem(house.estimateFloorsData.front(), true);
  else
    for (const EstimateFloorData& floor : house.estimateFloorsData) CreateItem(floor, false);
  // The blocks nest lists in lists: laid out at once, so that they can be seen and clicked.
  engine::ui::RectTransform* list = panel.Get();
  if (!list) return;
  // Comes after all blocks are in. The list's own updater, when it has one, runs on the rebuilt
  // layout.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  if (auto* updater = list->GetSceneObject().GetComponent<LayoutUpdater>()) updater->UpdateLayout();
}

void EstimateRepairView::CreateItem(const EstimateFloorData& data, bool isNeedScreenshot) {
  Plan::EstimateFloorViewItem* block = Copy(floorViewItem.Get(), panel.Get());
  if (!block) return;
  block->AddFloorItems(data, isNeedScreenshot);
  // Recorded so that the next ClearItems can find the block; one left out would stay in the list
  // beside its successors.
  floors.emplace_back(&block->GetSceneObject());
}

}  // namespace DuduverudIzeriv

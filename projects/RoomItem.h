#pragma once
// RoomItem: one project tile of the projects browser: the name, the icon, the cloud, local and
// template marks, the delete and save-to-disk buttons. A tile keeps only its own data and borrows
// its widgets from a pool of prepared views (RoomItemPool) while it lies inside the list's visible
// viewport; it asks for its icon the first time it is seen there.
// Lifecycle: OnUpdate (the visibility check, at most every updateRate seconds), OnDestroy (gives
// its view back).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ViewPool.h"

namespace DuduverudIzeriv {

enum class RoomItemType { Local = 0, Cloud = 1, LocalFromDisk = 2, Backup = 3 };
// Where a listed project lives (the room saver's values).
enum class ProjectLocationType { None = 0, Local = 1, Cloud = 2, LocalFromDisk = 3, Backup = 4 };

class RoomItem;

// The pooled view of a tile: its widgets, in their order.
class RoomItemPool : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::ui::Text> roomName;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::RawImage> rawIcon;
  engine::Handle<engine::SceneObject> cloud, cloudOff, template_;
  engine::Handle<engine::SceneObject> delete_, saveToDiskButton;
  bool fromServer = false;
  engine::Handle<engine::ui::RectTransform> rootRect;
  // The click actions of the two buttons (one each, replaced by the tile that holds the view).
  std::function<void()> onDelete, onSaveToDisk, onSelect;
  // The view's own button: a click runs this view's onSelect.
  engine::Handle<engine::ui::Button> selectButton;

  // Binds the select button to this view (a copy would otherwise call its template's action).
  void BindSelectButton();

  // A pool's copy points at its own widgets.
  void OnCloned(const engine::CloneMap& map) override {
    background = map.Remap(background);
    roomName = map.Remap(roomName);
    icon = map.Remap(icon);
    rawIcon = map.Remap(rawIcon);
    cloud = map.Remap(cloud);
    cloudOff = map.Remap(cloudOff);
    template_ = map.Remap(template_);
    delete_ = map.Remap(delete_);
    saveToDiskButton = map.Remap(saveToDiskButton);
    rootRect = map.Remap(rootRect);
    selectButton = map.Remap(selectButton);
    BindSelectButton();
  }
};

// The list's views: copies of one RoomItemPool view, lent to the tiles on screen.
using RoomViewsPool = ViewPool;

class RoomItem : public engine::Component {
 public:
  using NameAction = std::function<void(const std::string&)>;

  bool bestFitRoomName = true;
  float bestFitMaxSymbols = 20;
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::ui::Text> roomName;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::RawImage> rawIcon;
  engine::Handle<engine::SceneObject> cloud, cloudOff, template_;
  engine::Handle<engine::SceneObject> delete_, saveToDiskButton;
  bool fromServer = false;
  engine::Handle<engine::ui::RectTransform> rootRect;
  RoomItemType roomItemType = RoomItemType::Local;
  float updateRate = 1;
  float lastUpdate = -1000;
  RoomViewsPool* pool = nullptr;
  engine::Handle<RoomItemPool> roomPoolItem;
  std::string roomTitle;
  engine::Handle<engine::Texture2D> tex;
  engine::Handle<engine::Texture2D> defaultTexture;
  bool isTemplate = false;

  bool HaveTexture() const { return haveTexture_; }
  bool BakedRoom() const { return bakedRoom_; }
  void BakedRoom(bool baked) { bakedRoom_ = baked; }
  const std::map<std::string, std::vector<std::string>>& PlanAttributes() const { return planAttributes_; }
  bool HasPlanAttributes() const { return !planAttributes_.empty(); }
  void SetPlanAttributes(std::map<std::string, std::vector<std::string>> attributes) {
    planAttributes_ = std::move(attributes);
  }
  int SortId = 0;
  int ProjectId = 0;
  std::string CompanyName = "Компания не указана";
  ProjectLocationType LocationType = ProjectLocationType::None;
  bool TextureSetted() const { return haveTexture_ && fromServer; }

  NameAction onSelectItem, onSaveToDisk;
  std::function<void(int, RoomItem*)> onLoadTexture;
  std::function<void(const std::string&, RoomItem*)> onLoadLocatTexture;
  // The delete button asks the project front (set by the browser; ProjectsManager::DeleteProjects).
  NameAction onDeleteProject;

  void SetRoomItem(const std::string& name, engine::Texture2D* texture, NameAction onSelect, bool loadFromServer,
                   bool isTemplateItem, NameAction onSave);
  void InitItem();
  void SetIcon(engine::Texture2D* texture);
  void SetDefaultTexture();
  void InitDefaultTexture();
  std::string GetName() const;
  void OnLoad();
  void OnDelete();
  void OnSaveToDisk();
  void SetRootRect(engine::ui::RectTransform* rect, std::function<void(int, RoomItem*)> loadTexture);
  void SetLoadLocalTextureCallback(std::function<void(const std::string&, RoomItem*)> callback) {
    onLoadLocatTexture = std::move(callback);
  }
  void SetPool(RoomViewsPool* viewPool, engine::ui::RectTransform* rect);
  void SetActive(bool active);
  void SetActiveByFilter(bool active);
  bool WithinRect() const;
  void InitItemFromPool();
  void DeleteItemPool(bool resetParent);
  void CreatePoolItem() { InitItemFromPool(); }
  void ReleaseTexture();
  void TestFillAttributes();
  // Whether the name shrinks to fit now.
  bool NameShrinks() const { return roomName.Exists() && roomName->resizeTextForBestFit; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Check();
  bool checkEnabled_ = false;
  bool haveTexture_ = false;
  bool bakedRoom_ = false;
  std::map<std::string, std::vector<std::string>> planAttributes_;
};

}  // namespace DuduverudIzeriv

#pragma once
// The bake window's view: BakedPlanView (the order and cancel controls, the four platform toggles
// and the tiles of the user's bakes) and BakedPlanViewItem (one tile: icon, title, open and delete).
// The view raises events for its controls; BakedPlanController does the work. BakedPlanView's
// OnEnable raises onShow; the tile's picture loads in a task of the tile.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "projects/BakedPlanRecords.h"

namespace engine::ui {
class RawImage;
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class BakedPlanViewItem : public engine::Component {
 public:
  using TileAction = std::function<void(BakedPlanViewItem*)>;

  engine::Handle<engine::ui::RawImage> icon;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Text> status;  // not filled
  engine::Handle<engine::ui::Button> selectButton, deleteButton;  // bound to OnSelect and OnDelete
  engine::Event<BakedPlanViewItem*> onSelect;
  engine::Event<BakedPlanViewItem*> onDelete;

  const std::string& Id() const { return id_; }
  std::string Title() const;

  void OnSelect() { onSelect.Invoke(this); }
  void OnDelete() { onDelete.Invoke(this); }
  // Fills the tile from a list entry; the two handlers replace the earlier ones.
  void SetItem(const BakedPlanInfo& info, TileAction select, TileAction remove);
  // Shows and loads the picture at `url` (http or https) and moves the tile first; empty does nothing.
  void LoadIcon(const std::string& url);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Task LoadPicture(std::string url);
  std::string id_;
  engine::TaskHandle picture_;
};

class BakedPlanView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> bakedPlanViewItem;  // the template tile
  engine::Handle<engine::Transform> container;
  std::vector<engine::Handle<BakedPlanViewItem>> items;
  engine::Handle<engine::SceneObject> bakePlanButton, cancelBakePlanButton;
  engine::Handle<engine::ui::Toggle> windowsPlatform, androidPlatform, webPlatform, iosPlatform;

  engine::Event<> onShow, onStartBaking, onUpdateBakedPlansList, onCancelBaking, onUpdatePlatformList;
  engine::Event<BakedPlanViewItem*> onDeleteBakingPlan;

  bool IsWindowsPlatformOn() const;
  bool IsAndroidPlatformOn() const;
  bool IsiOsPlatformOn() const;
  bool IsWebPlatformOn() const;

  void OnStartBaking() { onStartBaking.Invoke(); }
  void OnUpdateBakedPlans() { onUpdateBakedPlansList.Invoke(); }
  void OnCancelBaking() { onCancelBaking.Invoke(); }
  void OnUpdatePlatformList() { onUpdatePlatformList.Invoke(); }
  void OnDeleteBakingPlan(BakedPlanViewItem* tile);
  void SetActiveBakePlanButton();
  void RemoveBakedPlanItem(BakedPlanViewItem* tile);
  // A tile per entry, keyed by its id (its name when the id is empty): new ones are made from the
  // template, known ones filled again; tiles of entries no longer listed stay.
  void FillBakedItems(const std::vector<BakedPlanInfo>& infos, const BakedPlanViewItem::TileAction& onSelect);
  // The shown tiles, in their order on screen.
  std::vector<BakedPlanViewItem*> ShownItems() const;

 protected:
  void OnEnable() override { onShow.Invoke(); }
};

}  // namespace DuduverudIzeriv

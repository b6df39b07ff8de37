/*
 * Lets the user pick furniture or hubs from a list and links the choice to a device. The finder
 * collects and filters the pieces, the list clones one cell per entry and ties its events to
 * callbacks, and the manager supplies callbacks that apply the choice through SensorsManager. The
 * manager keeps the current device between opening the list and the choice, so it is set before
 * the list is shown for a device. Callbacks hold scene objects through handles, since these may be
 * destroyed while the list is open. BuildObjectsFinder creates it all with the panel hidden.
 */
#include "smarthome/ui/ObjectsFinder.h"

#include <algorithm>
#include <utility>

#include "content/TextureContainer.h"
#include "content/TextureSettings.h"
#include "content/TexturesLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "smarthome/devices/ComponentCast.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/SensorListeners.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "views/RoomCamera.h"
#include "ui/toolkit/FormControls.h"

namespace DuduverudIzeriv {

namespace {

// The component and its scene object can be destroyed separately, so both are asked.
bool LiveFurniture(const FurnitureController* f) { return f && !f->IsDestroyed() && !f->GetSceneObject().IsDestroyed(); }

// Null for a piece that is not a device itself; callers use this to tell the two kinds of piece
// apart.
SensorController* FurnitureOwnSensor(const FurnitureController& f) {
  return ComponentCast<SensorController>(f.ownSensorController.Get());
}

IObjectToSensorListener* FurnitureListener(FurnitureController& f) {
  // The listener may sit on a child of the piece.
  return f.GetSceneObject().GetComponentInChildren<IObjectToSensorListener>(true);
}

}  // namespace

/* FINDER */

std::vector<FurnitureController*> ObjectsFinderController::Furniture() const {
  std::vector<FurnitureController*> list = EditorFurniture();
  // EditorFurniture may hand over destroyed pieces; this is the filtered list for callers that
  // dereference the entries.
  std::erase_if(list, [](FurnitureController* f) { return !LiveFurniture(f); });
  return list;
}

std::vector<FurnitureController*> ObjectsFinderController::EditorFurniture() const {
  std::vector<FurnitureController*> list;
  // The sources are tried in a fixed order: the supplied function, the editor, then a search of
  // the world. The first one present decides, even when its list is empty; with none the result is
  // empty.
  if (sceneFurniture) {
    list = sceneFurniture();
  } else if (DuduverudIzeriv::RoomTestGUI* editor = RoomTestGUI.Get() ? RoomTestGUI.Get() : DuduverudIzeriv::RoomTestGUI::Instance()) {
    list = editor->GetFurnituresWithChilds(true, SortFurnituresType::None);
  } else if (engine::World* world = engine::World::CurrentOrNull()) {
    list = world->FindObjectsOfType<FurnitureController>(true);
  }
  return list;
}

// Pieces that a device can drive, plus pieces that are devices. Having a device attached is not
// required, which is the difference from GetObjectsWithControlSensors.
std::vector<FurnitureController*> ObjectsFinderController::GetObjects() const {
  std::vector<FurnitureController*> out;
  for (FurnitureController* f : Furniture())
    if (FurnitureListener(*f) || FurnitureOwnSensor(*f)) out.push_back(f);
  return out;
}

// Pieces that already have a device attached, plus pieces that are devices. One with a listener
// but no attached device is left out here and kept by GetObjects.
std::vector<FurnitureController*> ObjectsFinderController::GetObjectsWithControlSensors() const {
  std::vector<FurnitureController*> out;
  for (FurnitureController* f : Furniture())
    if (!f->AttachedSensorController().empty() || FurnitureOwnSensor(*f)) out.push_back(f);
  return out;
}

RoomObject* ObjectsFinderController::FindObjectById(const std::string& id) const {
  const std::vector<FurnitureController*> list = Furniture();
  for (FurnitureController* f : list)
    if (RoomObject* ro = f->roomObject.Get(); ro && ro->UniqueName() == id) return ro;
  // Inner objects are searched in a second pass, so a match on a piece's own object wins over one
  // inside a complex object, even if the complex object comes earlier in the list.
  for (FurnitureController* f : list)
    if (auto* complex = dynamic_cast<ComplexObject*>(f->roomObject.Get()))
      for (RoomObject* inner : complex->AllObjects())
        if (inner && !inner->IsDestroyed() && inner->UniqueName() == id) return inner;
  return nullptr;
}

std::vector<HubSensorController*> ObjectsFinderController::SortHubsByDistance(
    const std::vector<FurnitureController*>& furniture, const engine::Vector3& from) {
  // Keeping only the hubs before a stable sort gives the hubs in the order a sort of every device
  // would give them.
  struct Entry {
    float distance;
    HubSensorController* hub;
  };
  std::vector<Entry> entries;
  for (FurnitureController* f : furniture) {
    if (!f) continue;
    engine::Component* own = f->ownSensorController.Get();
    if (!own) continue;
    auto* hub = ComponentCast<HubSensorController>(own);
    // The list may contain destroyed pieces, so liveness has to be settled before the position is
    // read below.
    if (!hub || !LiveFurniture(f)) continue;
    entries.push_back({engine::Vector3::Distance(f->GetTransform().GetPosition(), from), hub});
  }
  // Hubs at 5, 2 and 5 come out as 2, then the two at 5 in their original order. Equal distances
  // thus do not swap places between openings of the list.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
  std::vector<HubSensorController*> hubs;
  hubs.reserve(entries.size());
  for (const Entry& e : entries) hubs.push_back(e.hub);
  return hubs;
}

std::vector<HubSensorController*> ObjectsFinderController::FindHubsForSensors(const engine::Transform* transform,
                                                                              const SensorController* sensor) const {
  (void)sensor;
  if (!transform) return {};
  return SortHubsByDistance(EditorFurniture(), transform->GetPosition());  // it skips destroyed ones
}

/* CELL */

void ObjectsFinderCellItem::Init(const std::shared_ptr<engine::ui::Sprite>& sprite, const std::string& name) {
  if (engine::ui::Image* icon = objectIcon.Get()) icon->SetSprite(sprite);
  if (engine::ui::Text* text = textForName.Get()) text->SetText(name);
}

void ObjectsFinderCellItem::SetAsSelected(bool value) {
  // Sets the tick without raising the toggle's event, so showing a state is not reported as a
  // choice.
  if (engine::ui::Toggle* toggle = selected.Get()) toggle->SetIsOnWithoutNotify(value);
}

void ObjectsFinderCellItem::OnSwitchSelected() {
  if (engine::ui::Toggle* toggle = selected.Get()) OnSelect(toggle->GetIsOn());
}

void ObjectsFinderCellItem::OnSwitchSelectedByButton() {
  // Uses the notifying setter, unlike SetAsSelected, so the choice reaches OnSelect through the
  // toggle's listener.
  if (engine::ui::Toggle* toggle = selected.Get()) toggle->SetIsOn(true);
}

// Reports a choice and, for cells marked OnlyOneCanBeSelected, makes them act as radio buttons
// through the shared currentSelected. Going from A to B, A reports false before B reports true, so
// a hub is detached before the new one is attached.
void ObjectsFinderCellItem::OnSelect(bool value) {
  ObjectsFinderCellItem* last = currentSelected.Get();
  if (OnlyOneCanBeSelected && value && last && last != this) last->Deselect();
  if (value) currentSelected = this;
  onSelect(value);
}

void ObjectsFinderCellItem::Deselect() {
  // Forgotten first, so the handlers run by OnSelect no longer find this cell as the current one.
  if (currentSelected.Get() == this) currentSelected.Reset();
  OnSelect(false);
  // The tick is removed without notification because OnSelect has already reported the change; a
  // second report would detach twice.
  SetAsSelected(false);
}

void ObjectsFinderCellItem::OnCloned(const engine::CloneMap& map) {
  // Cells are clones of a template; without the remap, filling one would write to the template's
  // icon, label and toggle.
  objectIcon = map.Remap(objectIcon);
  textForName = map.Remap(textForName);
  selected = map.Remap(selected);
}

void ObjectsFinderCellItem::OnPointerClick(engine::ui::PointerEventData&) { onClick(); }
void ObjectsFinderCellItem::OnPointerEnter(engine::ui::PointerEventData&) { onHover(true); }
void ObjectsFinderCellItem::OnPointerExit(engine::ui::PointerEventData&) { onHover(false); }

/* LIST */

engine::ui::RectTransform* ObjectsFinderListView::GetRectTransform() { return PanelRect(*this); }

void ObjectsFinderListView::Clear() {
  // Destroyed at once rather than later, so old cells are gone before InitItems adds new ones in
  // the same call.
  for (const auto& item : _items)
    if (engine::SceneObject* o = item.Get()) engine::Object::DestroyImmediate(o);
  // MakeCell derives a row's position from this count, so it has to restart at zero.
  _items.clear();
  currentItem.Reset();
}

std::vector<ObjectsFinderCellItem*> ObjectsFinderListView::Cells() const {
  std::vector<DuduverudIzeriv::ObjectsFinderCellItem*> out;
  for (const auto& item : _items)
    if (engine::SceneObject* o = item.Get())
      if (auto* cell = o->GetComponent<DuduverudIzeriv::ObjectsFinderCellItem>()) out.push_back(cell);
  return out;
}

// Clones the template into the container, places it under the rows already there and requests its
// icon. Returns null when the template or the container is missing. The caller attaches its own
// callbacks to the result.
DuduverudIzeriv::ObjectsFinderCellItem* ObjectsFinderListView::MakeCell(FurnitureController* furniture,
                                                                        const std::string& objectName,
                                                                        const std::string& iconPath) {
  const DuduverudIzeriv::ObjectsFinderCellItem* prefab = ObjectsFinderCellItem.Get();
  engine::Transform* parent = Container.Get();
  if (!prefab || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(prefab->GetSceneObject(), parent);
  // The template is kept inactive, and the copy starts out the same way.
  copy->SetActive(true);
  auto* cell = copy->GetComponent<DuduverudIzeriv::ObjectsFinderCellItem>();
  if (auto* rect = engine::ui::RectTransform::Of(*copy))
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -56.0f * static_cast<float>(_items.size())});
  _items.emplace_back(copy);
  currentItem = cell;
  currentObjectName = objectName;
  const engine::Handle<DuduverudIzeriv::ObjectsFinderCellItem> held(cell);
  if (engine::ui::Toggle* toggle = cell->selected.Get())
    toggle->onValueChanged.AddListener([held](bool) {
      if (auto* c = held.Get()) c->OnSwitchSelected();
    });
  // The name shows at once; the icon when the loader hands it over (possibly at once, from its
  // cache), to the cell it was asked for.
  const std::string name = furniture ? furniture->GetSceneObject().GetName() : objectName;
  // The catalog name is preferred and the object's name is the fallback.
  cell->Init(nullptr, furniture && furniture->furnitureModel ? furniture->furnitureModel->name : name);
  TexturesLoader* loader = TexturesLoader::Instance();
  if (loader && !iconPath.empty()) {
    TextureSettings settings;
    settings.enableMipMaps = false;
    settings.markNonReadable = false;
    settings.overrideTextureFormat = true;
    const std::string shown = cell->textForName.Exists() ? cell->textForName->GetText() : name;
    loader->LoadTexture(
        iconPath,
        [held, shown](TextureContainer* entry) {
          DuduverudIzeriv::ObjectsFinderCellItem* c = held.Get();
          // The cell may have been cleared while the icon was loading.
          if (!c) return;
          // A failed load leaves the texture null, which gives a null sprite and a cell with its
          // name but no icon.
          engine::Texture2D* texture = entry ? entry->texture.As<engine::Texture2D>().Get() : nullptr;
          std::shared_ptr<engine::ui::Sprite> sprite;
          if (texture) {
            const float w = static_cast<float>(texture->GetWidth()), h = static_cast<float>(texture->GetHeight());
            sprite = engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), {w, h}, engine::Rect(0, 0, w, h),
                                                {0.5f, 0.5f});
          }
          c->Init(sprite, shown);
        },
        false, true, &settings);
  }
  return cell;
}

void ObjectsFinderListView::InitItems(const std::vector<FurnitureController*>& furniture, FurnitureAction onClick,
                                      FurnitureSwitch onSelect, FurnitureSwitch onHover, FurnitureTest isSelected) {
  Clear();
  for (FurnitureController* f : furniture) {
    if (!LiveFurniture(f)) continue;
    DuduverudIzeriv::ObjectsFinderCellItem* cell =
        MakeCell(f, f->GetSceneObject().GetName(), f->furnitureModel ? f->furnitureModel->GetIconPath() : std::string());
    // A null cell means the template or the container is missing, which would hold for the
    // remaining pieces too, so the filling ends.
    if (!cell) return;
    // Done before the callbacks are attached and without notification, so opening the list does
    // not link anything again.
    if (isSelected) cell->SetAsSelected(isSelected(f));
    const engine::Handle<FurnitureController> piece(f);
    cell->onHover += [onHover, piece](bool on) {
      // If the piece is destroyed while listed, the hover and select callbacks receive null and
      // must allow for it. The click callback is skipped instead.
      if (onHover) onHover(piece.Get(), on);
    };
    cell->onSelect += [onSelect, piece](bool on) {
      if (onSelect) onSelect(piece.Get(), on);
    };
    cell->onClick += [onClick, piece] {
      if (onClick && piece.Exists()) onClick(piece.Get());
    };
  }
}

void ObjectsFinderListView::InitHubItems(const std::vector<HubSensorController*>& hubs, FurnitureAction onClick,
                                         HubSwitch onSelect, FurnitureSwitch onHover, HubTest isSelected) {
  Clear();
  for (HubSensorController* hub : hubs) {
    if (!hub || hub->IsDestroyed()) continue;
    engine::SceneObject* carrier = hub->AttachedGo();
    // A hub need not be carried by furniture. The piece is then null: its cell still selects the
    // hub, but a click does nothing.
    FurnitureController* f = carrier ? carrier->GetComponent<FurnitureController>() : nullptr;
    const SensorModel::BaseSensor* model = hub->sensorModel();
    DuduverudIzeriv::ObjectsFinderCellItem* cell =
        MakeCell(f, hub->GetSceneObject().GetName(),
                 model ? model->IconUrl() : std::string());
    if (!cell) return;
    // A device belongs to one hub at a time, so ticking a cell unticks the previous one.
    cell->OnlyOneCanBeSelected = true;
    if (!f && model && cell->textForName.Exists()) cell->textForName->SetText(model->name);
    if (isSelected) cell->SetAsSelected(isSelected(hub));
    const engine::Handle<FurnitureController> piece(f);
    const engine::Handle<engine::Component> held(hub);
    cell->onHover += [onHover, piece](bool on) {
      if (onHover) onHover(piece.Get(), on);
    };
    cell->onSelect += [onSelect, held](bool on) {
      // The handle holds a component, so the hub is cast back and arrives as null once destroyed.
      if (onSelect) onSelect(dynamic_cast<HubSensorController*>(held.Get()), on);
    };
    cell->onClick += [onClick, piece] {
      if (onClick && piece.Exists()) onClick(piece.Get());
    };
    // SetAsSelected does not go through OnSelect, so the hub in use is recorded by hand. Without
    // this, picking another would not untick and detach the old one.
    if (isSelected && isSelected(hub)) DuduverudIzeriv::ObjectsFinderCellItem::currentSelected = cell;
  }
}

void ObjectsFinderListView::Close() {
  // The callbacks are moved out before they run, so they fire once, and a handler that opens the
  // list again can add its own onClose without losing it.
  engine::Event<> callbacks = std::move(onClose);
  onClose = engine::Event<>();
  callbacks();
  // The slot is shared, so closing returns it to the panel shown before; without a slot manager
  // the list just hides itself.
  if (RightPanelManager* slot = RightPanelManager::inst())
    slot->ShowPreviousPanel();
  else
    Hide();
}

void ObjectsFinderListView::Show() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    GetSceneObject().SetActive(true);
    animation->Show();
  } else {
    GetSceneObject().SetActive(true);
  }
}

void ObjectsFinderListView::Hide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get())
    animation->Hide();
  else
    GetSceneObject().SetActive(false);
}

void ObjectsFinderListView::ShowHide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    // The animation's own state decides here, because the active flag is not changed on this path.
    if (animation->IsShown())
      animation->Hide();
    else
      animation->Show();
  } else {
    GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
  }
}

/* MANAGER */

SensorController* ObjectsFinderManager::CurrentSensorController() const {
  return dynamic_cast<SensorController*>(_currentSensorController.Get());
}
void ObjectsFinderManager::CurrentSensorController(SensorController* sensor) { _currentSensorController = sensor; }

ObjectsFinderListView* ObjectsFinderManager::List() const {
  // The assigned object goes first and the shared instance is the fallback; Finder and Manager
  // resolve theirs the same way. The result can be null, so callers check it.
  return objectsFinderListView.Get() ? objectsFinderListView.Get() : ObjectsFinderListView::inst();
}
ObjectsFinderController* ObjectsFinderManager::Finder() const {
  return objectsFinderController.Get() ? objectsFinderController.Get() : ObjectsFinderController::inst();
}
SensorsManager* ObjectsFinderManager::Manager() const {
  return sensorsManager.Get() ? sensorsManager.Get() : SensorsManager::inst();
}

void ObjectsFinderManager::ShowList(ObjectsFinderListView& list) {
  // Going through the slot manager lets Close bring back the panel this one replaces.
  if (RightPanelManager* slot = RightPanelManager::inst())
    slot->ShowCurrentPanel(&list);
  else
    list.Show();
}

namespace {

// Every handler of the manager goes through a handle: the list may outlive a choice.
template <class F>
auto Bound(engine::Handle<ObjectsFinderManager> self, F f) {
  // The generic lambda forwards whatever arguments it gets, so one helper serves handlers with
  // different parameter lists. After the manager is destroyed the call does nothing.
  return [self, f](auto... args) {
    if (ObjectsFinderManager* m = self.Get()) (m->*f)(args...);
  };
}

}  // namespace

// Opens the list without naming a device. The current device and the callback from an earlier
// opening stay in force, and no cell starts ticked.
void ObjectsFinderManager::ShowObjectsFinder() {
  ObjectsFinderListView* list = List();
  ObjectsFinderController* finder = Finder();
  if (!list || !finder) return;
  const engine::Handle<ObjectsFinderManager> self(this);
  list->InitItems(finder->GetObjects(), Bound(self, &ObjectsFinderManager::OnItemClicked),
                  Bound(self, &ObjectsFinderManager::OnItemSelected), Bound(self, &ObjectsFinderManager::OnItemHover),
                  nullptr);
  ShowList(*list);
}

void ObjectsFinderManager::ShowObjectsFinder(SensorController* sensor, std::function<void()> itemSelected) {
  ObjectsFinderListView* list = List();
  ObjectsFinderController* finder = Finder();
  if (!list || !finder) return;
  // OnItemSelected reads this when a cell is ticked, so it must be in place before the list shows.
  CurrentSensorController(sensor);
  // An empty function keeps the callback that was set before.
  if (itemSelected) onItemSelected = std::move(itemSelected);
  std::vector<FurnitureController*> objects =
      sensor && sensor->IsControlSensor() ? finder->GetObjects() : finder->GetObjectsWithControlSensors();
  // A device is no listener of its own: its piece is left out of its own choice.
  objects.erase(std::remove_if(objects.begin(), objects.end(),
                               [sensor](FurnitureController* f) { return sensor && FurnitureOwnSensor(*f) == sensor; }),
                objects.end());
  const engine::Handle<engine::Component> held(sensor);
  const engine::Handle<ObjectsFinderManager> self(this);
  list->InitItems(objects, Bound(self, &ObjectsFinderManager::OnItemClicked),
                  Bound(self, &ObjectsFinderManager::OnItemSelected), Bound(self, &ObjectsFinderManager::OnItemHover),
                  [held](FurnitureController* f) {
                    auto* s = dynamic_cast<SensorController*>(held.Get());
                    if (!s || !f) return false;
                    // With no current parameter, a link to whichever parameter of the device ticks
                    // the cell. With one set, a piece linked to another parameter stays unticked.
                    SensorModel::SensorParam* current = SensorMenuSelection::CurrentParam;
                    if (SensorController* own = FurnitureOwnSensor(*f)) {
                      // A piece that is a device is ticked by its device's link, without looking
                      // at the listener on its furniture.
                      SensorModel::SensorParam* linked = s->GetSensorParamBySensorListener(own);
                      return linked && (!current || linked == current);
                    }
                    IObjectToSensorListener* l = FurnitureListener(*f);
                    SensorModel::SensorParam* param = l ? s->GetSensorParamByListener(l) : nullptr;
                    // The piece must name this device as its own and also be listed under one of
                    // its parameters; one of the two is not enough.
                    return f->AttachedSensorController() == s->GetId() && param && (!current || param == current);
                  });
  ShowList(*list);
}

// One-shot choice: the first toggle hands the piece to `selected` and closes the list. It links
// nothing and leaves the current device alone.
void ObjectsFinderManager::ShowAllSensors(std::function<void(FurnitureController*)> selected,
                                          std::function<void()> closed) {
  ObjectsFinderListView* list = List();
  ObjectsFinderController* finder = Finder();
  if (!list || !finder) return;
  // Added to the callbacks already waiting; Close runs them together and then empties the event.
  if (closed) list->onClose += std::move(closed);
  const engine::Handle<ObjectsFinderManager> self(this);
  const engine::Handle<ObjectsFinderListView> view(list);
  list->InitItems(finder->GetObjectsWithControlSensors(), Bound(self, &ObjectsFinderManager::OnItemClicked),
                  [selected, view](FurnitureController* f, bool) {
                    // The choice is delivered before Close runs the `closed` callback. The
                    // toggle's value is ignored, so unticking counts as a choice as well.
                    if (selected) selected(f);
                    if (ObjectsFinderListView* l = view.Get()) l->Close();
                  },
                  Bound(self, &ObjectsFinderManager::OnItemHover), nullptr);
  ShowList(*list);
}

void ObjectsFinderManager::ShowAvailableHubs(SensorController* sensor) {
  ObjectsFinderListView* list = List();
  ObjectsFinderController* finder = Finder();
  if (!list || !finder) return;
  // OnHubSelected attaches this device, so it is set before a cell can be ticked.
  CurrentSensorController(sensor);
  const engine::Handle<ObjectsFinderManager> self(this);
  const engine::Handle<engine::Component> held(sensor);
  // Without a device there is nothing to measure from, and the list opens empty.
  list->InitHubItems(sensor ? finder->FindHubsForSensors(&sensor->GetTransform(), sensor) : std::vector<HubSensorController*>{},
                     Bound(self, &ObjectsFinderManager::OnItemClicked), Bound(self, &ObjectsFinderManager::OnHubSelected),
                     Bound(self, &ObjectsFinderManager::OnItemHover), [held](HubSensorController* hub) {
                       auto* s = dynamic_cast<SensorController*>(held.Get());
                       return s && s->Hub == hub;
                     });
  ShowList(*list);
}

void ObjectsFinderManager::OnItemSelected(FurnitureController* furniture, bool selected) {
  SensorController* current = CurrentSensorController();
  SensorsManager* manager = Manager();
  if (furniture && current && manager) {
    if (!selected) {
      // Both kinds of link are removed, because a piece can carry a listener and be a device at
      // once.
      if (IObjectToSensorListener* l = FurnitureListener(*furniture)) current->RemoveFurnitureOrSensorListener(l);
      if (SensorController* own = FurnitureOwnSensor(*furniture)) current->RemoveFurnitureOrSensorListener(own);
    } else if (SensorController* own = FurnitureOwnSensor(*furniture)) {
      // A piece that is a device is linked as a device, even if it has a listener too.
      manager->AttachSensorToSensor(current, own);
    } else if (furniture->AttachedSensorController().empty() || furniture->AttachedSensorController() == current->GetId()) {
      // The room object is attached where there is one; otherwise the furniture's own object takes
      // its place.
      if (RoomObject* ro = furniture->roomObject.Get())
        manager->AttachRoomObjectToSensor(&ro->GetSceneObject(), current);
      else
        manager->AttachRoomObjectToSensor(&furniture->GetSceneObject(), current);
    } else {
      // The piece is driven by another device and keeps it. If A drives the piece and B is
      // current, B is linked to A's parameter for this listener instead of taking the piece over.
      manager->AttachSensorToSensorParam(current, furniture->AttachedSensorController(), FurnitureListener(*furniture));
    }
  }
  // Runs even when nothing was linked, so a menu waiting on the choice hears of each toggle.
  if (onItemSelected) onItemSelected();
}

void ObjectsFinderManager::OnHubSelected(HubSensorController* hub, bool selected) {
  SensorsManager* manager = Manager();
  // The hub may be destroyed while the list is open, in which case its cell passes null.
  if (!hub || !manager) return;
  if (selected)
    manager->AttachSensorToHub(CurrentSensorController(), hub);
  else
    manager->RemoveSensorFromHub(CurrentSensorController(), hub);
}

void ObjectsFinderManager::OnItemHover(FurnitureController* furniture, bool on) {
  // The cell passes null for a destroyed piece and for a hub without furniture.
  if (furniture) furniture->HiglightWithOutline(on);
}

void ObjectsFinderManager::OnItemClicked(FurnitureController* furniture) {
  if (!furniture) return;
  if (RoomCamera* camera = RoomCamera::Instance()) camera->LookAtObjectFromaCameraPosition(&furniture->GetSceneObject());
}

}  // namespace DuduverudIzeriv

/* BUILDING */

namespace DuduverudIzeriv {

namespace {

const engine::Color kFinderPanel(1, 1, 1, 0.97f), kFinderCell(0.95f, 0.96f, 0.98f, 1), kFinderText(0.12f, 0.12f, 0.14f, 1);

engine::ui::Text& FinderLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        engine::Vector2 at, engine::Vector2 size, int fontSize) {
  auto* label = form::Block(parent, name, at, size).AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kFinderText);
  // Labels lie over the cell and would otherwise take the hover and clicks meant for it.
  label->SetRaycastTarget(false);
  return *label;
}

}  // namespace

// Builds the finder, the manager and the list with its cell template, and links them by handles.
// Each call creates a new set of objects, so call it once per scene.
ObjectsFinderManager& BuildObjectsFinder() {
  engine::SceneObject& managers = *engine::SceneObject::Create("ObjectsFinder");
  auto* finder = managers.AddComponent<ObjectsFinderController>();
  auto* manager = managers.AddComponent<ObjectsFinderManager>();
  manager->objectsFinderController = finder;

  // The list: a right-slot panel on a canvas of its own over the side panel.
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("ObjectsFinderCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(2);
  auto* canvasRect = engine::ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  engine::SceneObject& panel = engine::ui::CreateUIObject("ObjectsFinderListView", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panel);
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 0.5f});
  // The panel stretches with the canvas, less 160, and its middle sits 40 lower. On a canvas 1080
  // high it is 920 high and runs from 40 to 960, leaving 40 below and 120 above.
  rect->SetSizeDelta({340, -160});
  rect->SetAnchoredPosition({-8, -40});
  // 120 under the top edge and 40 over the bottom one; under the company's logo while it shows.
  auto* placement = panel.AddComponent<RightSlotPlacement>();
  placement->minimumTop = 120;
  placement->bottomMargin = 40;
  panel.AddComponent<engine::ui::Image>()->SetColor(kFinderPanel);
  auto* list = panel.AddComponent<ObjectsFinderListView>();
  FinderLabel(panel, "Title", "Выбор объекта", {16, 12}, {220, 32}, 20);
  const engine::Handle<ObjectsFinderListView> view(list);
  engine::SceneObject& close = CreateLabelledButton(panel, "Закрыть", {250, -12}, {0, 1});
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([view] {
    if (ObjectsFinderListView* l = view.Get()) l->Close();
  });
  // The width of 316 is the panel's 340 less a margin of 12 on either side; the cells use the same
  // width.
  engine::SceneObject& container = form::Block(panel, "Container", {12, 60}, {316, 600});
  list->Container = &container.GetTransform();
  // The cell template, kept inactive.
  engine::SceneObject& cellObject = form::Block(panel, "ObjectsFinderCellItem", {0, 0}, {316, 52});
  cellObject.AddComponent<engine::ui::Image>()->SetColor(kFinderCell);
  auto* cell = cellObject.AddComponent<ObjectsFinderCellItem>();
  engine::SceneObject& icon = form::Block(cellObject, "ObjectIcon", {6, 6}, {40, 40});
  cell->objectIcon = icon.AddComponent<engine::ui::Image>();
  // Lets the pointer through to the cell, which handles clicks and hover.
  cell->objectIcon->SetRaycastTarget(false);
  cell->textForName = &FinderLabel(cellObject, "TextForName", "", {54, 0}, {216, 52}, 15);
  engine::SceneObject& box = form::Block(cellObject, "Selected", {280, 14}, {24, 24});
  box.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.82f, 0.85f, 0.9f, 1));
  auto* toggle = box.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& mark = form::Block(box, "Checkmark", {4, 4}, {16, 16});
  auto* check = mark.AddComponent<engine::ui::Image>();
  check->SetColor(engine::Color(0.2f, 0.55f, 0.95f, 1));
  // Keeps presses on the mark going to the toggle's box beneath it.
  check->SetRaycastTarget(false);
  // Gives the toggle the mark it shows and hides as its value changes.
  toggle->graphic = check;
  cell->selected = toggle;
  cellObject.SetActive(false);
  // MakeCell clones from this handle; while it is empty the list stays without cells.
  list->ObjectsFinderCellItem = cell;
  manager->objectsFinderListView = list;
  ObjectsFinderListView::inst();
  panel.SetActive(false);
  return *manager;
}

}  // namespace DuduverudIzeriv

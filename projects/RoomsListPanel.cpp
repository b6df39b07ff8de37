/*
 * Shows the user's projects as one list of tiles, merging names from a local settings-store saver
 * with the cloud list of the room manager. ShowRooms starts a pass: it either asks the cloud and
 * waits for OnGetAll or merges at once, and without a cloud controller it lists local names alone.
 * A pass reuses tiles by name, creates missing ones, then destroys those whose names are gone. The
 * tile handles in rooms_ are the shared state that sorting, filtering and searching work on, so
 * code that changes rooms_ hands the new list to the search. Clicks on tiles go out through the
 * IProjectsBrowserHost provider.
 */
#include "projects/RoomsListPanel.h"

#include <algorithm>
#include <set>
#include <unicode/coll.h>
#include <unicode/unistr.h>

#include "content/CatalogLoader.h"
#include "content/TexturesLoader.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "net/ApiProjectsController.h"
#include "projects/IProjectsBrowserHost.h"
#include "projects/RoomManagerNetController.h"
#include "projects/SearchController.h"
#include "projects/SortingView.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "scene/records/PlanAttributes.h"

namespace DuduverudIzeriv {

namespace {

IProjectsBrowserHost* Host() { return Provider<IProjectsBrowserHost>::Get(); }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The culture-aware order of the program's language.
const icu::Collator* NameCollator() {
  // Built once, on first use. A failed creation is remembered too, as null, and SortByName then
  // falls back to plain byte order.
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("ru"), status));
    if (U_FAILURE(status)) c.reset();
    return c;
  }();
  return collator.get();
}

}  // namespace

// Returns the remembered panel while it lives, otherwise searches the world and remembers the
// first one found. Null when there is no current world or no panel in it.
RoomsListPanel* RoomsListPanel::Instance() {
  if (RoomsListPanel* panel = instance_.Get()) return panel;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  for (RoomsListPanel* panel : world->FindObjectsOfType<RoomsListPanel>(true)) {
    instance_ = panel;
    return panel;
  }
  return nullptr;
}

void RoomsListPanel::OnCreate() {
  // The first live panel keeps the role; a second one created beside it does not replace it.
  if (!instance_.Exists()) instance_ = this;
}

void RoomsListPanel::OnStart() {
  // The dropdown callbacks hold a handle instead of a bare this, so a choice arriving after the
  // panel is destroyed does nothing. The same pattern is used for the tile callbacks below.
  engine::Handle<RoomsListPanel> self(this);
  if (sortingView.Exists())
    sortingView->InitDropdown({"По имени", "По дате"}, [self](int id) {
      if (self.Exists()) self->SetSorting(id);
    });
  if (filterView.Exists())
    filterView->InitDropdown({"Все проекты", "Локальные", "Облачные", "Открытые с диска", "Бэкапы"}, [self](int id) {
      if (self.Exists()) self->SetFilter(id);
    });
  PreparePool();
}

void RoomsListPanel::OnEnable() {
  SetSearchItems();
  if (filterView.Exists()) filterView->ResetDropdown();
}

void RoomsListPanel::OnDestroy() {
  // The controller can outlive the panel, and OnGetAll would otherwise still call ShowAllRooms on
  // a destroyed object.
  UnsubscribeCloud();
  // Cleared only by the panel that holds the role, so destroying another panel leaves Instance()
  // intact.
  if (instance_.Get() == this) instance_ = {};
}

void RoomsListPanel::PreparePool() {
  // Runs at most once successfully. The showing methods call it as well as OnStart, because tiles
  // receive pool_.get() when they are created and a list may be shown before OnStart.
  if (pool_ || !roomItemPool.Exists()) return;
  pool_ = std::make_unique<RoomViewsPool>(*roomItemPool, &GetSceneObject().GetTransform(), kPoolSize);
}

void RoomsListPanel::SetSearchItems() {
  if (!searchController.Exists()) return;
  searchController->SetItems(rooms_);
}

std::vector<RoomItem*> RoomsListPanel::Rooms() const {
  std::vector<RoomItem*> out;
  for (const auto& room : rooms_)
    if (RoomItem* r = room.Get()) out.push_back(r);
  return out;
}

// Reads the order from the children of root, since rooms_ keeps creation order and sorting moves
// only the scene objects. Children that are not tracked in rooms_ are skipped; tiles hidden by a
// filter still count.
std::vector<RoomItem*> RoomsListPanel::ShownOrder() const {
  std::vector<RoomItem*> out;
  if (!root.Exists()) return out;
  for (std::size_t i = 0; i < root->GetChildCount(); ++i)
    if (RoomItem* r = root->GetChild(i)->GetSceneObject().GetComponent<RoomItem>())
      if (std::any_of(rooms_.begin(), rooms_.end(), [r](const auto& h) { return h.Get() == r; })) out.push_back(r);
  return out;
}

// Names are the identity of a tile here: with two tiles of one name, the one created first is
// returned.
RoomItem* RoomsListPanel::FindRoom(const std::string& name) const {
  for (const auto& room : rooms_)
    if (room.Exists() && room->GetName() == name) return room.Get();
  return nullptr;
}

/* SHOWING */

void RoomsListPanel::ShowRooms(const std::vector<std::string>& roomsNames, PlayersPrefsJSONSaver& saver) {
  if (!roomManagerNetController.Exists()) {
    ShowRoomsFromPlayerPrefs(roomsNames, saver);
    return;
  }
  roomsFromPlayerPrefs = roomsNames;
  // Only the address is kept. UpdateRooms, FillRooms and LoadLocalTexture use it later, so the
  // saver must stay alive as long as the panel can call them.
  currentSaver_ = &saver;
  // Within 5 s of the last request (or without a login) no request goes out: merge at once.
  if (!roomManagerNetController->GetProjectsRequest()) {
    ShowAllRooms(true);
    return;
  }
  // The flag keeps repeated calls during one outstanding request from adding the handler twice,
  // which would run the merge twice for one answer.
  if (!cloudSubscribed_) {
    roomManagerNetController->OnGetAll.Add({this, &RoomsListPanel::ShowAllRooms});
    cloudSubscribed_ = true;
  }
}

void RoomsListPanel::UpdateRooms() {
  // Does nothing before the first show. ShowRooms then assigns roomsFromPlayerPrefs to itself,
  // which std::vector permits.
  if (currentSaver_) ShowRooms(roomsFromPlayerPrefs, *currentSaver_);
}

void RoomsListPanel::UnsubscribeCloud() {
  if (cloudSubscribed_ && roomManagerNetController.Exists())
    roomManagerNetController->OnGetAll.Remove({this, &RoomsListPanel::ShowAllRooms});
  cloudSubscribed_ = false;
}

// Merges the cloud and local lists into tiles. The flag from OnGetAll is ignored, so whatever the
// outcome, the merge uses what MyProjects() holds at that moment.
void RoomsListPanel::ShowAllRooms(bool isShow) {
  (void)isShow;
  PreparePool();
  // Makes the subscription one-shot: later list answers do not rebuild the tiles until ShowRooms
  // subscribes again.
  UnsubscribeCloud();
  std::vector<ProjectData> cloud;
  if (roomManagerNetController.Exists()) cloud = roomManagerNetController->MyProjects();
  // A project present in both places is shown once, as the cloud one. Local {A, B, C} with cloud
  // {B, D} leaves {A, C}, and allRoomsNames becomes A, C, B, D.
  for (const ProjectData& project : cloud) {
    const auto at = std::find(roomsFromPlayerPrefs.begin(), roomsFromPlayerPrefs.end(), project.name);
    if (at != roomsFromPlayerPrefs.end()) roomsFromPlayerPrefs.erase(at);
  }
  allRoomsNames = roomsFromPlayerPrefs;
  for (const ProjectData& project : cloud) allRoomsNames.push_back(project.name);

  const int n = static_cast<int>(cloud.size());
  engine::Handle<RoomsListPanel> self(this);
  auto open = [self](const std::string& name) {
    if (self.Exists()) self->OnSelectItem(name);
  };
  auto save = [self](const std::string& name) {
    if (self.Exists()) self->OnSaveItemOnDisk(name);
  };
  for (int i = 0; i < n; ++i) {
    const ProjectData& project = cloud[static_cast<std::size_t>(i)];
    RoomItem* tile = FindRoom(project.name);
    if (tile) {
      tile->SetRoomItem(project.name, nullptr, open, true, project.isTemplate, save);
    } else {
      tile = NewTile(project.name);
      if (!tile) continue;
      tile->SetRoomItem(project.name, nullptr, open, true, project.isTemplate, save);
      // A cloud tile starts with no icon; it gets this callback to fetch the picture by project id
      // through LoadTexture.
      tile->SetRootRect(rootConteiner.Get(), [self](int id, RoomItem* item) {
        if (self.Exists()) self->LoadTexture(id, item);
      });
      tile->ProjectId = project.id;
      if (!project.companyName.empty()) tile->CompanyName = project.companyName;
      tile->LocationType = ProjectLocationType::Cloud;
      tile->GetSceneObject().SetActive(true);
      tile->SetPool(pool_.get(), rootConteiner.Get());
    }
    // Sort ids fall along the cloud list: three projects get 3, 2, 1. SortById is ascending, so
    // the last project of the answer comes first.
    tile->SortId = n - i;
  }
  FillRooms(roomsFromPlayerPrefs);
  // Must follow both filling steps and use the combined names; with the local names alone it would
  // destroy the cloud tiles just made.
  RemoveTilesNotIn(allRoomsNames);
  Show();
  RaiseShown();
  if (defaultSortByDate) {
    ResetSort();
    SortById();
  }
  // Comes last because it collects companies from the tiles, which must already be complete and
  // rid of stale entries.
  InitCompanyFilter();
}

void RoomsListPanel::ShowRoomsFromPlayerPrefs(const std::vector<std::string>& roomsNames,
                                              PlayersPrefsJSONSaver& saver) {
  PreparePool();
  roomsFromPlayerPrefs = roomsNames;
  // Tiles are matched by name only, so without this a tile of the former saver with the same name
  // would be reused along with its old LocationType.
  if (currentSaver_ && currentSaver_ != &saver) Clear();
  currentSaver_ = &saver;
  FillRooms(roomsNames);
  RemoveTilesNotIn(roomsNames);
  Show();
  RaiseShown();
}

// Creates a tile under root and tracks it in rooms_. Returns null, after logging, when the
// template is missing or lacks a RoomItem; in the latter case the fresh copy is destroyed so no
// stray object stays in the list.
RoomItem* RoomsListPanel::NewTile(const std::string& name) {
  if (!roomItemPrefab.Exists()) {
    engine::Log::Error("RoomsListPanel: no tile template");
    return nullptr;
  }
  engine::SceneObject* object = engine::SceneObject::Instantiate(*roomItemPrefab, root.Get());
  object->SetName(name);
  object->GetTransform().SetLocalScale({1, 1, 1});
  RoomItem* tile = object->GetComponent<RoomItem>();
  if (!tile) {
    engine::Object::Destroy(object);
    engine::Log::Error("RoomsListPanel: the tile template has no RoomItem");
    return nullptr;
  }
  engine::Handle<RoomsListPanel> self(this);
  tile->onDeleteProject = [](const std::string& project) {
    if (IProjectsBrowserHost* host = Host()) host->DeleteProject(project);
  };
  rooms_.emplace_back(tile);
  SetSearchItems();
  MarkLayout();
  return tile;
}

void RoomsListPanel::FillRooms(const std::vector<std::string>& roomsNames) {
  if (roomsNames.empty()) return;
  // Counting down from live tiles plus names keeps local ids above the cloud ones. With 3 cloud
  // tiles (ids 3 to 1) and 2 new local names, k starts at 5 and the locals get 5 and 4, so
  // SortById puts them after the cloud projects.
  int k = static_cast<int>(Rooms().size() + roomsNames.size());
  engine::Handle<RoomsListPanel> self(this);
  auto open = [self](const std::string& name) {
    if (self.Exists()) self->OnSelectItem(name);
  };
  auto save = [self](const std::string& name) {
    if (self.Exists()) self->OnSaveItemOnDisk(name);
  };
  for (const std::string& name : roomsNames) {
    RoomItem* tile = FindRoom(name);
    engine::Texture2D* icon = currentSaver_ ? currentSaver_->LoadTextureOrGetFromCache(name) : nullptr;
    if (!tile) {
      tile = NewTile(name);
      if (!tile) continue;
      tile->SetRoomItem(name, icon, open, false, false, save);
      tile->SetLoadLocalTextureCallback([self](const std::string& n, RoomItem* item) {
        if (self.Exists()) self->LoadLocalTexture(n, item);
      });
      const IProjectsBrowserHost* host = Host();
      tile->LocationType = host ? host->LocationOf(name) : ProjectLocationType::None;
      // New backup tiles start hidden, matching FilterByType(None), which also leaves backups out.
      tile->GetSceneObject().SetActive(tile->LocationType != ProjectLocationType::Backup);
      // The tile borrows the pool, which the panel owns; the pointer is null if no roomItemPool is
      // set.
      tile->SetPool(pool_.get(), rootConteiner.Get());
    } else if (tile->LocationType != ProjectLocationType::Cloud) {
      // A cloud tile of the same name keeps its cloud setup; only its SortId is renewed below.
      tile->SetRoomItem(name, icon, open, false, false, save);
    }
    tile->SortId = k--;
  }
}

// Adds tiles for baked plans without touching the name lists. RemoveTilesNotIn looks only at
// names, so the next pass removes these tiles unless a listed project has the same name; call this
// after a pass.
void RoomsListPanel::FillBakedPlansRooms(const std::vector<std::string>& roomsNames) {
  engine::Handle<RoomsListPanel> self(this);
  for (const std::string& name : roomsNames) {
    // Only baked tiles count as known, so a baked plan still gets its own tile when an ordinary
    // project has its name.
    const bool known = std::any_of(rooms_.begin(), rooms_.end(), [&](const auto& r) {
      return r.Exists() && r->BakedRoom() && r->GetName() == name;
    });
    if (known) continue;
    RoomItem* tile = NewTile(name);
    if (!tile) continue;
    engine::Texture2D* icon = currentSaver_ ? currentSaver_->LoadTextureOrGetFromCache(name) : nullptr;
    tile->SetRoomItem(name, icon, [self](const std::string& n) {
      if (self.Exists()) self->OnSelectBakedItem(n);
    }, false, false, nullptr);
    tile->BakedRoom(true);
    tile->GetSceneObject().SetActive(true);
    tile->SetPool(pool_.get(), rootConteiner.Get());
  }
}

void RoomsListPanel::RemoveTilesNotIn(const std::vector<std::string>& names) {
  for (auto it = rooms_.begin(); it != rooms_.end();) {
    // Drops handles whose tile was destroyed elsewhere; this must precede the name check, which
    // dereferences the handle.
    if (!it->Exists()) {
      it = rooms_.erase(it);
      continue;
    }
    if (!Contains(names, (*it)->GetName())) {
      engine::Object::Destroy(&(*it)->GetSceneObject());
      it = rooms_.erase(it);
    } else {
      ++it;
    }
  }
  SetSearchItems();
}

// Destroys the tiles but leaves the name lists and the saver as they are, so UpdateRooms can build
// the list again.
void RoomsListPanel::Clear() {
  for (auto& room : rooms_)
    if (room.Exists()) engine::Object::Destroy(&room->GetSceneObject());
  rooms_.clear();
  SetSearchItems();
}

void RoomsListPanel::RemoveProject(const std::string& projectName) {
  for (auto it = rooms_.begin(); it != rooms_.end(); ++it) {
    if (it->Exists() && (*it)->GetName() == projectName) {
      engine::Object::Destroy(&(*it)->GetSceneObject());
      rooms_.erase(it);
      // The erase invalidates the iterator, so the loop has to stop here. Only the first tile of
      // that name goes.
      break;
    }
  }
  if (const auto at = std::find(allRoomsNames.begin(), allRoomsNames.end(), projectName); at != allRoomsNames.end())
    allRoomsNames.erase(at);
  // A repeat of the last request (a login change) does not bring the deleted name back.
  if (const auto at = std::find(roomsFromPlayerPrefs.begin(), roomsFromPlayerPrefs.end(), projectName);
      at != roomsFromPlayerPrefs.end())
    roomsFromPlayerPrefs.erase(at);
  SetSearchItems();
}

// Reports the number of live tiles, including those hidden by a filter.
void RoomsListPanel::RaiseShown() { onProjectsShowen.Invoke(static_cast<int>(Rooms().size())); }

/* SORTING */

void RoomsListPanel::PlaceInOrder(const std::vector<RoomItem*>& order) {
  // Ascending order matters: placing tile i moves only the children from position i on, so tiles
  // already placed stay put. Children of root that are not in the order end up behind the tiles.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->GetSceneObject().GetTransform().SetSiblingIndex(i);
  MarkLayout();
}

void RoomsListPanel::MarkLayout() {
  if (!root.Exists()) return;
  if (auto* rect = engine::ui::RectTransform::Of(root->GetSceneObject()))
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void RoomsListPanel::SetSorting(int id) {
  // An id of -1 means no choice and keeps the present order. 0 sorts by name, and the remaining
  // ids sort by SortId.
  if (id == -1) return;
  if (id == 0)
    SortByName();
  else
    SortById();
}

void RoomsListPanel::SortByName() {
  std::vector<RoomItem*> order = Rooms();
  const icu::Collator* collator = NameCollator();
  // The stable sort leaves tiles with equal names in creation order, so repeated sorting does not
  // shuffle them.
  std::stable_sort(order.begin(), order.end(), [collator](RoomItem* a, RoomItem* b) {
    const std::string x = a->GetName(), y = b->GetName();
    if (!collator) return x < y;
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(x, y, status) == UCOL_LESS;
  });
  PlaceInOrder(order);
}

void RoomsListPanel::SortById() {
  std::vector<RoomItem*> order = Rooms();
  std::stable_sort(order.begin(), order.end(), [](RoomItem* a, RoomItem* b) { return a->SortId < b->SortId; });
  PlaceInOrder(order);
}

// Returns the tiles to creation order, which is the order rooms_ keeps.
void RoomsListPanel::ResetSort() { PlaceInOrder(Rooms()); }

/* FILTERS */

void RoomsListPanel::SetFilter(int id) {
  if (id == -1) return;
  // The option index is cast directly to the enum, so the texts given to filterView in OnStart
  // must stay in the order of the ProjectLocationType values.
  FilterByType(static_cast<ProjectLocationType>(id));
}

// None stands for the whole list without backups. Like the other filters here, it sets the state
// of every live tile anew, so filters do not combine: the last one applied decides.
void RoomsListPanel::FilterByType(ProjectLocationType type) {
  for (RoomItem* room : Rooms()) {
    const bool show = type == ProjectLocationType::None ? room->LocationType != ProjectLocationType::Backup
                                                        : room->LocationType == type;
    room->SetActiveByFilter(show);
  }
}

void RoomsListPanel::InitCompanyFilter() {
  if (!companyFilterView.Exists()) return;
  std::vector<std::string> companies;
  for (RoomItem* room : Rooms()) {
    // Tiles that are not from the cloud are grouped under kNoCompany, whatever their CompanyName
    // says. FilterByCompany uses the same rule, and the two must agree for an option to find its
    // tiles.
    const std::string company = room->LocationType == ProjectLocationType::Cloud ? room->CompanyName : kNoCompany;
    if (!Contains(companies, company)) companies.push_back(company);
  }
  const CatalogLoader* loader = CatalogLoader::Instance();
  const std::string current = loader ? loader->CompanyName() : std::string();
  // The filter is offered only when some tile belongs to the company the catalogue is loaded for;
  // without a loader the comparison uses an empty name.
  if (!Contains(companies, current)) {
    companyFilterView->GetSceneObject().SetActive(false);
    return;
  }
  companyFilterView->GetSceneObject().SetActive(true);
  std::vector<std::string> options{"Все компании"};
  options.insert(options.end(), companies.begin(), companies.end());
  engine::Handle<RoomsListPanel> self(this);
  // This method runs after each merge, so the listeners of the previous run are removed before the
  // dropdown is filled again.
  if (companyFilterView->materialDropdown.Exists()) companyFilterView->materialDropdown->onValueChanged.RemoveAllListeners();
  companyFilterView->InitDropdown(options, [self](int id) {
    if (self.Exists()) self->SetFilterByCompanyName(id);
  });
}

void RoomsListPanel::SetFilterByCompanyName(int id) {
  if (id == -1) return;
  const std::optional<std::string> company = companyFilterView.Exists() ? companyFilterView->GetOption(id) : std::nullopt;
  // An id for which the view gives no option text lifts the company filter and lets all tiles
  // through.
  if (!company) {
    for (RoomItem* room : Rooms()) room->SetActiveByFilter(true);
    return;
  }
  FilterByCompany(*company);
}

void RoomsListPanel::FilterByCompany(const std::string& company) {
  for (RoomItem* room : Rooms()) {
    const std::string own = room->LocationType == ProjectLocationType::Cloud ? room->CompanyName : kNoCompany;
    room->SetActiveByFilter(own == company);
  }
}

void RoomsListPanel::Filter(const AttributesMap* attributes) {
  // A missing or empty map leaves the current filter state as it is; ResetFilter is the call that
  // shows all tiles.
  if (!attributes || attributes->empty()) return;
  const Serialization::PlanAttributes::Filter filter(attributes->begin(), attributes->end());
  IProjectsBrowserHost* host = Host();
  for (RoomItem* room : Rooms()) {
    // A project of this device is tagged with what it was stored with.
    if (host && !room->HasPlanAttributes() && room->LocationType != ProjectLocationType::Cloud)
      room->SetPlanAttributes(host->StoredPlanAttributes(room->GetName()));
    // A tile still without attributes, such as an untagged cloud project, is hidden by any
    // attribute filter.
    bool show = false;
    if (room->HasPlanAttributes()) {
      Serialization::PlanAttributes own;
      std::vector<Serialization::PlanAttribute> list;
      for (const auto& [name, values] : room->PlanAttributes()) list.emplace_back(name, values);
      own.Replace(list);
      show = own.HaveAttributes(filter);
    }
    room->SetActiveByFilter(show);
  }
}

void RoomsListPanel::ResetFilter() {
  for (RoomItem* room : Rooms()) room->SetActiveByFilter(true);
}

// Plain byte search inside the name, so case matters: "ухн" finds "Кухня", while "кухня" does not.
// An empty text shows all tiles.
void RoomsListPanel::FilterByName(const std::string& name) {
  for (RoomItem* room : Rooms())
    room->SetActiveByFilter(name.empty() || room->GetName().find(name) != std::string::npos);
}

/* ICONS AND ACTIONS */

void RoomsListPanel::LoadLocalTexture(const std::string& name, RoomItem* item) {
  if (!item || !currentSaver_) return;
  if (engine::Texture2D* icon = currentSaver_->LoadTextureOrGetFromCache(name)) item->SetIcon(icon);
}

void RoomsListPanel::LoadTexture(int id, RoomItem* item, bool skipCache) {
  // A tile that already has its picture is left alone, even with skipCache, which only bypasses
  // the texture cache.
  if (!item || item->TextureSetted()) return;
  const std::string key = std::to_string(id);
  TexturesLoader* textures = TexturesLoader::Instance();
  if (!skipCache && textures)
    if (auto* cached = dynamic_cast<engine::Texture2D*>(textures->GetAdditionalTexture(key))) {
      item->SetIcon(cached);
      return;
    }
  if (!roomManagerNetController.Exists()) return;
  // The answer comes later, when the tile may have been destroyed by a new pass. The bytes still
  // go into the cache under the project id, so the next tile for that project needs no request.
  engine::Handle<RoomItem> tile(item);
  roomManagerNetController->GetIconByProjectId(
      id,
      [tile, key](const std::vector<std::uint8_t>& bytes) {
        TexturesLoader* loader = TexturesLoader::Instance();
        engine::Object* texture = loader ? loader->AddAdditionalTexture(key, bytes) : nullptr;
        if (tile.Exists()) tile->SetIcon(dynamic_cast<engine::Texture2D*>(texture));
      },
      [key](const std::string& error) { engine::Log::Error(key + "::" + error); });
}

void RoomsListPanel::LoadTexture(const ProjectData& project, RoomItem* item, bool skipCache) {
  LoadTexture(project.id, item, skipCache);
}

void RoomsListPanel::OnSelectItem(const std::string& name) {
  if (IProjectsBrowserHost* host = Host()) host->LoadProject(name);
}

void RoomsListPanel::OnSelectBakedItem(const std::string& name) {
  if (IProjectsBrowserHost* host = Host()) host->LoadBakedProject(name);
}

void RoomsListPanel::OnSaveItemOnDisk(const std::string& name) {
  if (IProjectsBrowserHost* host = Host()) host->SaveProjectToFile(name);
}

/* THE PANEL */

void RoomsListPanel::Show() {
  // With a rootPanel set, Show and Hide leave visibility alone, so the showing methods can call
  // Show on every pass.
  if (rootPanel.Exists()) return;
  if (closeButton.Exists()) closeButton->SetActive(true);
  PopupPanel::Show();
}

// Unlike Show, this does not look at rootPanel and opens the panel in either case.
void RoomsListPanel::ShowWhioutCloseButton() {
  if (closeButton.Exists()) closeButton->SetActive(false);
  PopupPanel::Show();
}

void RoomsListPanel::Hide() {
  if (rootPanel.Exists()) return;
  PopupPanel::Hide();
}

void RoomsListPanel::HideAndCheckPreviousPanel() {
  // The previous panel is recognised by its scene object name, so renaming "StartPanel" in the
  // scene makes this take the plain Hide path.
  if (previousPanel.Exists() && previousPanel->GetSceneObject().GetName() == "StartPanel")
    ShowPreviousPanel();
  else
    Hide();
}

}  // namespace DuduverudIzeriv

#include "engine/render/Assets.h"

#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

// Key of the by-type-and-name index: the asset's own type and its name when adopted.
struct NamedKey {
  std::type_index type;
  std::string_view name;  // views the key string stored in the map's node
  bool operator==(const NamedKey&) const = default;
};

struct NamedKeyHash {
  std::size_t operator()(const NamedKey& k) const noexcept {
    return k.type.hash_code() ^ (std::hash<std::string_view>{}(k.name) * 0x9e3779b97f4a7c15ull);
  }
};

// One name's assets of one type, in creation order; null where one was released.
struct NamedList {
  explicit NamedList(std::type_index t) : type(t) {}
  std::type_index type;
  std::string name;  // owns the characters the map key views
  std::vector<Asset*> items;
  std::size_t holes = 0;
};

// The assets of one world (or of no world). The end-of-frame subscription doubles as a
// liveness token: it stops being active when the world is gone.
struct AssetSlot {
  World* world = nullptr;
  Subscription frameEnd;
  std::vector<std::unique_ptr<Asset>> live;  // null where an asset was released
  std::vector<std::unique_ptr<Asset>> graveyard;
  std::size_t holes = 0;
  std::unordered_map<NamedKey, std::unique_ptr<NamedList>, NamedKeyHash> named;
  std::vector<NamedList*> namedWithHoles;
  // The lists found last: assets are mostly made and asked for by runs of a few types and names
  // (a plan's rooms each find the planes' shader and make their materials and mesh), and the
  // key's hash reads the whole type name. Forgotten when their list leaves the index.
  static constexpr std::size_t kLastNamed = 4;
  mutable NamedList* lastNamed[kLastNamed] = {};
  mutable std::size_t nextLastNamed = 0;

  bool WorldGone() const { return world != nullptr && !frameEnd.Active(); }

  NamedList* FindNamed(const std::type_info& type, std::string_view name) const {
    for (NamedList* last : lastNamed)
      if (last && last->name == name && last->type == std::type_index(type)) return last;
    auto it = named.find(NamedKey{std::type_index(type), name});
    if (it == named.end()) return nullptr;
    NamedList* found = it->second.get();
    lastNamed[nextLastNamed] = found;
    nextLastNamed = (nextLastNamed + 1) % kLastNamed;
    return found;
  }

  void AddNamed(Asset& asset) {
    const std::type_index type(typeid(asset));
    NamedList* list = FindNamed(typeid(asset), asset.GetName());
    if (!list) {
      auto made = std::make_unique<NamedList>(type);
      made->name = asset.GetName();
      list = made.get();
      named.emplace(NamedKey{type, list->name}, std::move(made));
    }
    asset.namedList_ = list;
    asset.namedIndex_ = list->items.size();
    list->items.push_back(&asset);
  }

  void RemoveNamed(Asset& asset) {
    NamedList* list = asset.namedList_;
    asset.namedList_ = nullptr;
    if (!list || asset.namedIndex_ >= list->items.size() || list->items[asset.namedIndex_] != &asset) return;
    list->items[asset.namedIndex_] = nullptr;
    if (list->holes++ == 0) namedWithHoles.push_back(list);
  }

  // Closes the holes of the lists that have some; a list left empty leaves the index.
  void CompactNamed() {
    for (NamedList* list : namedWithHoles) {
      std::size_t w = 0;
      for (Asset* a : list->items) {
        if (!a) continue;
        a->namedIndex_ = w;
        list->items[w++] = a;
      }
      list->items.resize(w);
      list->holes = 0;
    }
    for (NamedList* list : namedWithHoles) {
      if (!list->items.empty()) continue;
      // Found first, erased by position: the key views the list's own name.
      for (NamedList*& last : lastNamed)
        if (last == list) last = nullptr;
      if (auto it = named.find(NamedKey{list->type, list->name}); it != named.end()) named.erase(it);
    }
    namedWithHoles.clear();
  }

  void FreeGraveyard() {
    CompactNamed();
    graveyard.clear();
    if (holes == 0) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < live.size(); ++r) {
      if (!live[r]) continue;
      live[r]->slotIndex_ = w;
      if (w != r) live[w] = std::move(live[r]);
      ++w;
    }
    live.resize(w);
    holes = 0;
  }
};

}  // namespace detail

namespace {

using detail::AssetSlot;

std::vector<std::unique_ptr<AssetSlot>>& Slots() {
  static auto* slots = new std::vector<std::unique_ptr<AssetSlot>>();
  return *slots;
}

void DropDeadWorlds() {
  auto& slots = Slots();
  for (auto it = slots.begin(); it != slots.end();) {
    if (!(*it)->WorldGone()) {
      ++it;
      continue;
    }
    // Nobody can hold a valid reference into a world that is gone; free everything it owned.
    it = slots.erase(it);
  }
}

// Frees a world's assets when destroyed. It lives in a never-ending task of the world's
// always-alive host, whose frame the world destroys with its objects at teardown.
struct WorldWatch {
  AssetSlot* slot;
  explicit WorldWatch(AssetSlot* s) : slot(s) {}
  WorldWatch(const WorldWatch&) = delete;
  WorldWatch& operator=(const WorldWatch&) = delete;
  ~WorldWatch() {
    auto& slots = Slots();
    for (auto it = slots.begin(); it != slots.end(); ++it)
      if (it->get() == slot) {
        slots.erase(it);
        return;
      }
  }
};

Task Watch(AssetSlot* slot) {
  WorldWatch watch{slot};
  co_await WaitUntil([] { return false; });
}

AssetSlot& SlotFor(World* world) {
  DropDeadWorlds();
  for (auto& s : Slots())
    if (s->world == world) return *s;
  auto slot = std::make_unique<AssetSlot>();
  slot->world = world;
  AssetSlot* raw = slot.get();
  if (world) {
    raw->frameEnd = world->AddPhaseHook(FramePhase::EndOfFrame, [raw] { raw->FreeGraveyard(); });
    world->AlwaysAliveHost().StartTask(Watch(raw));
  }
  Slots().push_back(std::move(slot));
  return *raw;
}

}  // namespace

Asset::Asset() = default;
Asset::Asset(std::string name) : Object(std::move(name)) {}
Asset::Asset(const Asset& other) : Object(other) {}
Asset::~Asset() = default;

void Asset::DestroyNow() {
  if (IsDestroyed()) return;
  ReleaseData();
  MarkDestroyed();
  Assets::Release(*this);
}

void Assets::Adopt(std::unique_ptr<Asset> asset) {
  if (!asset) return;
  AssetSlot& slot = SlotFor(World::CurrentOrNull());
  asset->slot_ = &slot;
  asset->slotIndex_ = slot.live.size();
  slot.AddNamed(*asset);
  slot.live.push_back(std::move(asset));
}

void Assets::Release(Asset& asset) {
  AssetSlot* slot = asset.slot_;
  if (!slot || asset.slotIndex_ >= slot->live.size() || slot->live[asset.slotIndex_].get() != &asset) return;
  slot->RemoveNamed(asset);
  slot->graveyard.push_back(std::move(slot->live[asset.slotIndex_]));
  ++slot->holes;
}

std::vector<Asset*> Assets::All() {
  DropDeadWorlds();
  std::vector<Asset*> out;
  World* current = World::CurrentOrNull();
  for (auto& s : Slots()) {
    if (s->world != nullptr && s->world != current) continue;
    for (auto& a : s->live)
      if (a && !a->IsDestroyed()) out.push_back(a.get());
  }
  return out;
}

std::vector<Asset*> Assets::Named(const std::type_info& type, std::string_view name) {
  DropDeadWorlds();
  std::vector<Asset*> out;
  World* current = World::CurrentOrNull();
  for (auto& s : Slots()) {
    if (s->world != nullptr && s->world != current) continue;
    if (const detail::NamedList* list = s->FindNamed(type, name))
      for (Asset* a : list->items)
        if (a && !a->IsDestroyed() && a->GetName() == name) out.push_back(a);
  }
  return out;
}

Asset* Assets::FirstNamed(const std::type_info& type, std::string_view name) {
  DropDeadWorlds();
  World* current = World::CurrentOrNull();
  for (auto& s : Slots()) {
    if (s->world != nullptr && s->world != current) continue;
    if (const detail::NamedList* list = s->FindNamed(type, name))
      for (Asset* a : list->items)
        if (a && !a->IsDestroyed() && a->GetName() == name) return a;
  }
  return nullptr;
}

std::size_t Assets::Count() {
  DropDeadWorlds();
  std::size_t n = 0;
  for (auto& s : Slots()) n += s->live.size() - s->holes;
  return n;
}

void Assets::CollectGarbage() {
  DropDeadWorlds();
  for (auto& s : Slots()) s->FreeGraveyard();
}

}  // namespace engine

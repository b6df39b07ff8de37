/*
 * Runs the id table side by side with a std::map that gets the same inserts and erases, then
 * compares size, lookups and misses. The map is the reference, so any difference points at the
 * table. The fixture creates the entities and does the comparing. Separate tests cover the empty
 * id, a large reserve and an entity destroyed while the table still holds its handle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "core/undo/EntityIdTable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using DuduverudIzeriv::EntityIdTable;
using engine::Guid;
using engine::Handle;
using engine::Object;

// Ids as a project may hold them: random ones, and ones counted up in one byte or in the last bytes
// (near neighbours, which a weak hash would pile onto the same slots).
Guid CountedId(std::uint32_t n, int at) {
  Guid id;
  id.bytes[15] = 1;
  // Low byte first: n = 258 at offset 11 puts 2 in byte 11 and 1 in byte 12. The offset must not
  // pass 11, or the counter would overwrite the fixed last byte.
  for (int b = 0; b < 4; ++b) id.bytes[static_cast<std::size_t>(at + b)] = static_cast<std::uint8_t>(n >> (8 * b));
  return id;
}

class EntityIdTableTest : public ::testing::Test {
 protected:
  Object* NewEntity() {
    entities_.push_back(engine::SceneObject::Create("Entity"));
    return entities_.back();
  }

  // Every id of the model is found with its entity; ids outside it are not.
  void ExpectSameAs(const EntityIdTable& table, const std::map<Guid, Object*>& model, const std::vector<Guid>& gone) {
    ASSERT_EQ(table.Size(), model.size());
    for (const auto& [id, entity] : model) {
      const Handle<Object>* found = table.Find(id);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->Get(), entity);
    }
    for (const Guid& id : gone) {
      // The list may name ids that are still held, so those in the model are skipped.
      if (!model.count(id)) {
        EXPECT_FALSE(table.Contains(id));
      }
    }
  }

  engine::World world;
  std::vector<Object*> entities_;
};

TEST_F(EntityIdTableTest, MixedInsertsAndErasesMatchAnOrderedMap) {
  struct Case {
    const char* name;
    int countedAt;  // -1: random ids
  } cases[] = {{"random ids", -1}, {"counted in the first bytes", 0}, {"counted in the last bytes", 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(7);
    EntityIdTable table;
    std::map<Guid, Object*> model;
    std::vector<Guid> used;
    std::uint32_t counter = 1;
    auto nextId = [&] { return c.countedAt < 0 ? Guid::NewGuid() : CountedId(counter++, c.countedAt); };
    for (int round = 0; round < 6; ++round) {
      // Grow past several doublings, then erase most of it in a random order, as a project's open
      // registers one room and removes the one before.
      for (int i = 0; i < 3000; ++i) {
        const Guid id = nextId();
        Object* entity = NewEntity();
        ASSERT_TRUE(table.TryInsert(id, Handle<Object>(entity)));
        // A refused insert must also leave the first entity in place, which the later comparison
        // with the model checks.
        EXPECT_FALSE(table.TryInsert(id, Handle<Object>(NewEntity())));
        model[id] = entity;
        used.push_back(id);
      }
      std::vector<Guid> order(used);
      std::shuffle(order.begin(), order.end(), random);
      // The order spans earlier rounds too: round one erases 2250 of 3000 ids, round two picks
      // 4500 of 6000. Some of those are already gone, so Erase is tried on missing ids as well.
      for (std::size_t i = 0; i < order.size() * 3 / 4; ++i) {
        Handle<Object> taken;
        const bool present = model.count(order[i]) != 0;
        ASSERT_EQ(table.Erase(order[i], taken), present);
        if (present) {
          // The model is read before its entry is erased, since operator[] would add a null entry
          // for a missing id.
          EXPECT_EQ(taken.Get(), model[order[i]]);
          model.erase(order[i]);
        }
      }
      ExpectSameAs(table, model, used);
    }
    for (const Guid& id : used) {
      Handle<Object> taken;
      EXPECT_EQ(table.Erase(id, taken), model.erase(id) == 1);
    }
    EXPECT_EQ(table.Size(), 0u);
  }
}

TEST_F(EntityIdTableTest, TheEmptyIdIsNeverHeldAndReserveKeepsEntries) {
  EntityIdTable table;
  Handle<Object> taken;
  EXPECT_FALSE(table.Contains(Guid::Empty()));
  EXPECT_FALSE(table.TryInsert(Guid::Empty(), Handle<Object>(NewEntity())));
  EXPECT_FALSE(table.Erase(Guid::Empty(), taken));
  EXPECT_FALSE(table.Erase(Guid::NewGuid(), taken));
  EXPECT_TRUE(taken.IsNull());

  std::map<Guid, Object*> model;
  for (int i = 0; i < 100; ++i) {
    const Guid id = Guid::NewGuid();
    model[id] = NewEntity();
    ASSERT_TRUE(table.TryInsert(id, Handle<Object>(model[id])));
  }
  table.Reserve(50000);
  ExpectSameAs(table, model, {});
  EXPECT_FALSE(table.Contains(Guid::Empty()));
}

TEST_F(EntityIdTableTest, AnEntityDestroyedWhileHeldIsFoundAsAStaleHandle) {
  EntityIdTable table;
  Object* entity = NewEntity();
  const Guid id = Guid::NewGuid();
  ASSERT_TRUE(table.TryInsert(id, Handle<Object>(entity)));
  // The temporary handle given to TryInsert is gone by now, so the one counted is the table's.
  EXPECT_EQ(engine::detail::HandleCount(entity->GetId()), 1u);
  Object::DestroyImmediate(entity);
  const Handle<Object>* found = table.Find(id);
  ASSERT_NE(found, nullptr);
  // Destroying the entity does not make the handle null; the entry stays under its id until it is
  // erased.
  EXPECT_FALSE(found->IsNull());
  EXPECT_FALSE(found->Exists());
  Handle<Object> taken;
  EXPECT_TRUE(table.Erase(id, taken));
  EXPECT_FALSE(taken.Exists());
}

}  // namespace

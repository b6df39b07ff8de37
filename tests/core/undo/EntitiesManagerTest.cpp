/*
 * Tests the static registry that maps guids to engine objects, the events it raises and its
 * per-frame bookkeeping. The fixture subscribes to the registered and removed events and records
 * what they deliver, so a test compares a call's return value and output id with the recorded
 * events and the captured log. Registration comes first, since lookups, removal and modification
 * marks work on the id it hands out. The last tests step the world, because modification marks and
 * unload requests are settled once per frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/undo/EntitiesManager.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace {

using DuduverudIzeriv::EntitiesExtensions;
using DuduverudIzeriv::EntitiesManager;
using engine::Guid;
using engine::LogType;
using engine::Object;
using engine::SceneObject;
using testing_support::LogCapture;

class Entity : public engine::Component {};
class OtherEntity : public engine::Component {};

// One registered event as delivered; isRegen is true when the entity kept the id parsed from its
// text and false when it got a fresh one.
struct Registration {
  Guid id;
  Object* entity;
  bool isRegen;
};

class EntitiesManagerTest : public ::testing::Test {
 protected:
  EntitiesManagerTest() {
    registered_ = EntitiesManager::onEntityRegistered.Subscribe(
        [this](const Guid& id, Object* e, bool regen) { registrations.push_back({id, e, regen}); });
    removed_ = EntitiesManager::onEntityRemoved.Subscribe([this](const Guid& id, Object* e) {
      // The removed event must be raised while the entity is still alive, so handlers may use the
      // pointer they get.
      EXPECT_TRUE(engine::Handle<Object>(e).Exists());
      removals.push_back(id);
    });
  }

  Entity* NewEntity() { return SceneObject::Create("Entity")->AddComponent<Entity>(); }

  engine::World world;
  LogCapture log;
  std::vector<Registration> registrations;
  std::vector<Guid> removals;

 private:
  // Declared after the vectors and the log, so they are destroyed before the containers that their
  // handlers write to.
  engine::Subscription registered_, removed_;
};

// Text that is unusable or already taken doesn't make registration fail: the entity gets a fresh
// id instead. Empty text does so silently, while malformed or taken text also logs one error.
TEST_F(EntitiesManagerTest, RegistersUnderTheRecordIdOrAFreshOne) {
  Entity* holder = NewEntity();
  Guid taken;
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(holder, taken));
  const Guid freeId = Guid::NewGuid();

  struct Case {
    const char* name;
    std::string text;
    bool keepsId;
    const char* errorLog;
  } cases[] = {
      {"free id, N form", freeId.ToStringN(), true, nullptr},
      {"id already registered", taken.ToStringN(), false, "Parsed Guid already exist, try to register new Guid"},
      {"empty text", "", false, nullptr},
      {"malformed text", "not-a-guid", false, "not-a-guid"},
      {"empty guid text", Guid::Empty().ToStringN(), false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Also drops the event left from registering the holder, so the size check below counts just
    // this case's registration.
    registrations.clear();
    Entity* entity = NewEntity();
    Guid id;
    ASSERT_TRUE(EntitiesManager::TryParseGuidAndRegisterObject(c.text, entity, id));
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_EQ(id == freeId, c.keepsId);
    EXPECT_NE(id, taken);
    EXPECT_EQ(EntitiesManager::GetObject<Entity>(id), entity);
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].id, id);
    EXPECT_EQ(registrations[0].entity, entity);
    EXPECT_EQ(registrations[0].isRegen, c.keepsId);
    EXPECT_EQ(log.Count(LogType::Error), c.errorLog ? 1 : 0);
    if (c.errorLog) {
      EXPECT_TRUE(log.Has(LogType::Error, c.errorLog));
    }
  }
}

TEST_F(EntitiesManagerTest, RefusesMissingOrDestroyedEntities) {
  Entity* entity = NewEntity();
  Object::DestroyImmediate(entity);
  // Starts as a non-empty guid, so finding it empty afterwards shows that the refused call cleared
  // the output.
  Guid id = Guid::NewGuid();
  EXPECT_FALSE(EntitiesManager::TryRegisterObject(nullptr, id));
  EXPECT_TRUE(id.IsEmpty());
  id = Guid::NewGuid();
  EXPECT_FALSE(EntitiesManager::TryParseGuidAndRegisterObject(Guid::NewGuid().ToStringN(), entity, id));
  EXPECT_TRUE(id.IsEmpty());
  EXPECT_TRUE(registrations.empty());
}

TEST_F(EntitiesManagerTest, IdTextRoundTripsThroughTheRecordForm) {
  Guid id;
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(NewEntity(), id));
  const std::string text = EntitiesExtensions::ToStringN(id);
  EXPECT_EQ(text.size(), 32u);
  EXPECT_EQ(text.find('-'), std::string::npos);
  Guid parsed;
  ASSERT_TRUE(EntitiesManager::TryParseGuid(text, parsed));
  EXPECT_EQ(parsed, id);
  EXPECT_TRUE(EntitiesManager::ContainsID(text));
  // Lookup by text accepts the hyphenated form as well as the 32-character one used for records.
  EXPECT_TRUE(EntitiesManager::ContainsID(id.ToStringD()));
  EXPECT_FALSE(EntitiesManager::IsCorrectAndFreeID(text));
  EXPECT_TRUE(EntitiesManager::IsCorrectAndFreeID(Guid::NewGuid().ToStringN()));

  EXPECT_EQ(EntitiesExtensions::ToStringN(Guid::Empty()), "");
  EXPECT_TRUE(EntitiesExtensions::IsEmpty(Guid::Empty()));
  EXPECT_FALSE(EntitiesManager::TryParseGuid("", parsed));
  // Must come before the "zz" lookup: empty text is refused without a log entry, but malformed
  // text logs an error.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(EntitiesManager::ContainsID("zz"));
  EXPECT_TRUE(log.Has(LogType::Error, "zz"));
}

TEST_F(EntitiesManagerTest, LookupsReturnLiveEntitiesAndDestroyedOnesAsEmptyHandles) {
  Entity* entity = NewEntity();
  Guid id;
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(entity, id));
  EXPECT_EQ(EntitiesManager::GetObject(id).Get(), entity);
  EXPECT_EQ(EntitiesManager::GetObject(id.ToStringN()).Get(), entity);
  // The id is registered, but its entity is of another type, so the typed lookup gives null
  // instead of a wrong cast.
  EXPECT_EQ(EntitiesManager::GetObject<OtherEntity>(id), nullptr);
  EXPECT_TRUE(EntitiesManager::GetObject(Guid::NewGuid()).IsNull());

  // Destroyed without removal: still referenced, but the handle tests as gone.
  Object::DestroyImmediate(&entity->GetSceneObject());
  const engine::Handle<Object> stale = EntitiesManager::GetObject(id);
  // IsNull tells an id that was never registered from one whose entity has died; Exists is false
  // for the latter, and the typed lookup turns it into null.
  EXPECT_FALSE(stale.IsNull());
  EXPECT_FALSE(stale.Exists());
  EXPECT_EQ(EntitiesManager::GetObject<Entity>(id), nullptr);
  EXPECT_TRUE(EntitiesManager::ContainsID(id));

  world.Step(0.02f);  // frees the destroyed object
  // Removal succeeds because the id was still registered, but with no live entity to pass on it
  // logs an error and raises no event.
  EXPECT_TRUE(EntitiesManager::RemoveObject(id));
  EXPECT_TRUE(log.Has(LogType::Error, "Remove null Entity"));
  EXPECT_TRUE(removals.empty());
  EXPECT_FALSE(EntitiesManager::ContainsID(id));
}

TEST_F(EntitiesManagerTest, RemoveRaisesOnlyForRegisteredIdsAndSurvivesHandlerFailure) {
  Entity* entity = NewEntity();
  Guid id;
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(entity, id));
  EXPECT_FALSE(EntitiesManager::RemoveObject(Guid::NewGuid()));
  EXPECT_TRUE(removals.empty());

  engine::Subscription failing =
      EntitiesManager::onEntityRemoved.Subscribe([](const Guid&, Object*) { throw std::runtime_error("listener broke"); });
  EXPECT_TRUE(EntitiesManager::RemoveObject(id));
  // The fixture's handler got its single event although another listener threw; the entry is gone
  // too, so the second removal returns false.
  EXPECT_EQ(removals, std::vector<Guid>{id});
  EXPECT_TRUE(log.Has(LogType::Exception, "listener broke"));
  EXPECT_FALSE(EntitiesManager::RemoveObject(id));
}

TEST_F(EntitiesManagerTest, RegistrationHandlerFailureIsLoggedAndRegistrationStands) {
  engine::Subscription failing = EntitiesManager::onEntityRegistered.Subscribe(
      [](const Guid&, Object*, bool) { throw std::runtime_error("registration listener broke"); });
  Guid id;
  EXPECT_TRUE(EntitiesManager::TryRegisterObject(NewEntity(), id));
  EXPECT_TRUE(EntitiesManager::ContainsID(id));
  EXPECT_TRUE(log.Has(LogType::Exception, "registration listener broke"));
}

// The first TryStartModify for an id in a frame raises the start event and returns true; repeats
// return false until a world step raises the end event and clears the mark.
TEST_F(EntitiesManagerTest, AnEntityStartsModifyingOncePerFrameAndEndsInThePerFrameStep) {
  Entity* a = NewEntity();
  Entity* b = NewEntity();
  Guid idA, idB;
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(a, idA));
  ASSERT_TRUE(EntitiesManager::TryRegisterObject(b, idB));
  std::vector<Guid> started, ended;
  engine::Subscription s1 =
      EntitiesManager::onEntityStartModifyInFrame.Subscribe([&](const Guid& id, Object*) { started.push_back(id); });
  engine::Subscription s2 =
      EntitiesManager::onEntityEndModifyInFrame.Subscribe([&](const Guid& id, Object*) { ended.push_back(id); });

  EXPECT_TRUE(EntitiesManager::TryStartModify(idA, a));  // creates the registry
  EXPECT_FALSE(EntitiesManager::TryStartModify(idA, a));
  EXPECT_TRUE(EntitiesManager::TryStartModify(idB, b));
  EXPECT_FALSE(EntitiesManager::TryStartModify(Guid::Empty(), a));
  // Four calls gave two events: the repeat for a and the empty id raised none.
  EXPECT_EQ(started, (std::vector<Guid>{idA, idB}));
  ASSERT_NE(EntitiesManager::Instance(), nullptr);
  EXPECT_EQ(EntitiesManager::Instance()->GetSceneObject().GetName(), "DuduverudIzeriv.EntitiesManager");

  Object::DestroyImmediate(&b->GetSceneObject());  // gone before the frame ends: no end event
  world.Step(0.02f);
  EXPECT_EQ(ended, std::vector<Guid>{idA});
  // A further step adds nothing, since the previous one already cleared the marks.
  world.Step(0.02f);
  EXPECT_EQ(ended, std::vector<Guid>{idA});

  EXPECT_TRUE(EntitiesManager::TryStartModify(idA, a));  // a new frame
  // While disabled, the registry doesn't run its per-frame step, so the mark on a outlives the
  // world step and the next call is refused.
  EntitiesManager::Instance()->SetEnabled(false);
  world.Step(0.02f);
  EXPECT_FALSE(EntitiesManager::TryStartModify(idA, a));
}

// The first request sets a static flag and returns true; later ones return false while it is set.
// A world step clears it, so the next request is accepted again.
TEST_F(EntitiesManagerTest, SeveralUnloadRequestsInAFrameAreAnsweredOnce) {
  EntitiesManager::Instance();
  world.Step(0.02f);
  EXPECT_TRUE(EntitiesManager::UnloadAssetsInNextFrame());
  EXPECT_FALSE(EntitiesManager::UnloadAssetsInNextFrame());
  EXPECT_FALSE(EntitiesManager::UnloadAssetsInNextFrame());
  EXPECT_TRUE(EntitiesManager::s_bUnloadAssets);
  world.Step(0.02f);
  EXPECT_FALSE(EntitiesManager::s_bUnloadAssets);
  EXPECT_TRUE(EntitiesManager::UnloadAssetsInNextFrame());
  // Answers the last request, so the static flag isn't left set when the test ends.
  world.Step(0.02f);
}

}  // namespace

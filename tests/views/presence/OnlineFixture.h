/*
 * Lets online tests run without a connection. Receive passes a message code, packed content and a
 * sender number straight to the listener, and the managers act on it. The fakes are handed out
 * through Provider and write down what they were asked to do, so a test reads their vectors
 * afterwards. The providers point into the fixture, so they are installed before the components
 * are added and cleared when the fixture ends.
 */
#pragma once
// A scene with the online listener, the avatar and furniture managers, fakes of the avatars'
// manager, the animation controller and the logged-in user, and room members 1 (the own user,
// "7"), 2 (a viewer, "8") and 3 (an editor, "9").

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Provider.h"
#include "engine/core/Guid.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/animation/AnimationSync.h"
#include "scene/ProjectRecordServices.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "views/NetworkManager.h"
#include "views/presence/CharactersOnlineManager.h"
#include "views/presence/IOnlineCharacters.h"
#include "views/presence/NetworkListener.h"

namespace online_testing {

using namespace DuduverudIzeriv;
using Network::UserOnlinePremissions;

struct FakeUser : IProjectUser {
  // Optional and open to change, so a test can give the user another id or none.
  std::optional<std::string> id = "7";
  std::optional<std::string> UserID() const override { return id; }
  std::optional<std::string> CompanyName() const override { return std::nullopt; }
  std::string DeviceUniqueIdentifier() const override { return "device"; }
};

struct FakeCharacters : IOnlineCharacters {
  // The two flags let a test have this avatar refuse to walk or to animate.
  struct Avatar {
    engine::Handle<RoomObject> ro;
    bool walks = true;
    bool animates = true;
  };
  std::vector<Avatar> avatars;
  std::vector<std::pair<std::string, engine::Vector3>> walked;   // object name, point
  std::vector<std::pair<std::string, std::string>> animated;      // object name, animation

  std::vector<RoomObject*> RegisteredCharacters() override {
    // An avatar whose object has been destroyed stays in the vector but is left out here, because
    // its handle no longer exists.
    std::vector<RoomObject*> out;
    for (const Avatar& a : avatars)
      if (a.ro.Exists()) out.push_back(a.ro.Get());
    return out;
  }
  // Matches by object identity, not by name. An object that was never registered throws, so the
  // test fails there; the returned reference is valid only until the vector changes.
  const Avatar& Of(const RoomObject& ro) const {
    for (const Avatar& a : avatars)
      if (a.ro.Get() == &ro) return a;
    throw std::runtime_error("not an avatar");
  }
  bool SetCharacterTargetPosition(RoomObject& character, const engine::Vector3& position) override {
    // A refusal returns false and records nothing, so walked holds only accepted targets.
    if (!Of(character).walks) return false;
    walked.emplace_back(character.GetSceneObject().GetName(), position);
    return true;
  }
  bool PlayReceivedAnimation(RoomObject& character, const std::string& animationId) override {
    if (!Of(character).animates) return false;
    animated.emplace_back(character.GetSceneObject().GetName(), animationId);
    return true;
  }
};

struct FakeAnimations : IAnimationSyncController {
  std::vector<AnimationSync> played;
  void SyncAnimation(const AnimationSync& sync) override { played.push_back(sync); }
};

class OnlineTest : public ::testing::Test {
 protected:
  OnlineTest() {
    // Each provider returns the address of a member of this fixture, so it must not be used once
    // the fixture is gone.
    Provider<IProjectUser>::Set([this] { return &user; });
    Provider<IOnlineCharacters>::Set([this] { return &characters; });
    Provider<IAnimationSyncController>::Set([this] { return &animations; });
    NetworkManager::onLineMode = true;
    engine::SceneObject* network = engine::SceneObject::Create("Network");
    listener = network->AddComponent<NetworkListener>();
    network->AddComponent<NetworkInvoker>();
    charactersOnline = network->AddComponent<CharactersOnlineManager>();
    furnitureOnline = network->AddComponent<FurnitureAnimationOnlineManager>();
    // The sender number given to Receive selects one of these members, and with it the user id and
    // editing rights.
    listener->SetRoomMember(1, "7", UserOnlinePremissions::AllEditEnabled);
    listener->SetRoomMember(2, "8", UserOnlinePremissions::None);
    listener->SetRoomMember(3, "9", UserOnlinePremissions::EditFurniture);
  }
  // Providers and the online flag are static and outlive the fixture. Clearing them here, before
  // the members are destroyed, keeps the next test from reaching dead fakes or an offline mode set
  // by this one.
  ~OnlineTest() override {
    Provider<IProjectUser>::Set(nullptr);
    Provider<IOnlineCharacters>::Set(nullptr);
    Provider<IAnimationSyncController>::Set(nullptr);
    NetworkManager::onLineMode = true;
  }

  void Step() { world.Step(0.02f); }
  // A registered avatar of user `owner` with the entity id `id`.
  RoomObject* AddAvatar(const std::string& name, const engine::Guid& id, const std::string& owner, bool walks = true,
                        bool animates = true) {
    RoomObject* ro = engine::SceneObject::Create(name)->AddComponent<RoomObject>();
    ro->m_objectId = id;
    ro->SetUserID(owner);
    // Registers the object with the fake as well; without this entry Of would throw for it.
    characters.avatars.push_back({ro, walks, animates});
    return ro;
  }
  // Runs the listener at once, so effects that need no frame can be checked right after the call.
  void Receive(std::uint8_t code, const std::vector<std::uint8_t>& content, int sender) {
    listener->EventReceived(code, content, sender);
  }

  // Declared first, so it exists before the constructor creates objects and is destroyed after the
  // fakes.
  engine::World world;
  testing_support::LogCapture log;
  FakeUser user;
  FakeCharacters characters;
  FakeAnimations animations;
  // Owned by their scene object, not by the fixture.
  NetworkListener* listener = nullptr;
  CharactersOnlineManager* charactersOnline = nullptr;
  FurnitureAnimationOnlineManager* furnitureOnline = nullptr;
};

}  // namespace online_testing

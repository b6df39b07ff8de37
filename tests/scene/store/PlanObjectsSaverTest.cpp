/*
 * Saves room objects with their icons through the saver and checks both what it answers and the
 * raw settings entries it writes: one entry with the list of names, and a data and an icon entry
 * per name. The fixture gives each test a reset settings store, a world with one room and a log
 * capture. A saved object travels from the room to JSON text in the settings and back through a
 * callback as a new room object. The later tests cover repeated names, missing parts and stored
 * text that does not read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/UtilsFiles.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "scene/store/PlanObjectsSaver.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Settings;
using Saver = PlanObjectsPlayerPrefsSaver;

// Equal sizes are expected to encode to equal bytes, which the icon comparison below relies on.
// Tests also use the size as a marker: the width of a loaded icon tells which save it came from.
std::vector<std::uint8_t> Png(int size) {
  engine::Texture2D* t = engine::Texture2D::Create(size, size, engine::TextureFormat::RGB24, false);
  std::vector<std::uint8_t> png = t->EncodeToPNG();
  engine::Object::DestroyImmediate(t);
  return png;
}

// The settings store is static, so it is reset before and after each test; entries left by one
// test would otherwise show up in the empty checks of another.
class PlanObjectsSaverTest : public ::testing::Test {
 protected:
  PlanObjectsSaverTest() { Settings::SetStore(nullptr); }
  ~PlanObjectsSaverTest() override { Settings::SetStore(nullptr); }
  void SetUp() override {
    room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 6, 6, nullptr, false, 0.15f);
  }
  // The x position is the mark that survives serialization: tests find it again in the stored JSON
  // or on the rebuilt object.
  RoomObject* Kitchen(float x) {
    ComplexObject* co = room->CreateNewComplexObject(20);
    co->GetTransform().SetLocalPosition({x, 0, 1});
    return co;
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
};

TEST_F(PlanObjectsSaverTest, ASavedObjectIsListedStoredAndRebuilt) {
  Saver saver;
  saver.SaveObject("Кухня 1", SavedObjectCategory::Kitchen, Kitchen(2), Png(4));
  EXPECT_TRUE(saver.ContainsName("Кухня 1"));
  const auto names = nlohmann::json::parse(Settings::GetString("PObjsSaver_names"));
  ASSERT_EQ(names["m_namesList"].size(), 1u);
  EXPECT_EQ(names["m_namesList"][0]["m_name"], "Кухня 1");
  // Category and constructor are stored as numbers, so renumbering the enumerators would change
  // the meaning of lists already saved.
  EXPECT_EQ(names["m_namesList"][0]["m_category"], 3);
  EXPECT_EQ(names["m_namesList"][0]["m_constructor"], 1);
  EXPECT_NE(Settings::GetString("PObjsSaver_data_Кухня 1").find("ComplexObjectData"), std::string::npos);
  EXPECT_EQ(UtilsFiles::FromBase64(Settings::GetString("PObjsSaver_icon_Кухня 1")).value(), Png(4));

  // A second saver shares nothing with the first but the settings, so what it finds must have been
  // written there.
  Saver later;
  later.LoadNames();
  ASSERT_EQ(later.Names().size(), 1u);
  RoomObject* placed = nullptr;
  int calls = 0;
  later.LoadObjectRequest("Кухня 1", room, [&](RoomObject* ro) {
    placed = ro;
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  // The cast gives null for a null pointer as well as for another type, so one check covers both.
  ASSERT_NE(dynamic_cast<ComplexObject*>(placed), nullptr);
  EXPECT_FLOAT_EQ(placed->GetTransform().GetLocalPosition().x, 2);

  engine::Texture2D* icon = nullptr;
  later.OnLoadIconRequest("Кухня 1", [&](engine::Texture2D* t) { icon = t; });
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetWidth(), 4);
  engine::Texture2D* cached = nullptr;
  later.GetTextureFromCacheOrLoadRequest("Кухня 1", [&](engine::Texture2D* t) { cached = t; });
  // The same pointer shows that the texture decoded by the icon request was cached and not decoded
  // again.
  EXPECT_EQ(cached, icon);
}

TEST_F(PlanObjectsSaverTest, SavingTheSameNameTwiceKeepsOneEntryWithTheSecondJsonAndIcon) {
  Saver saver;
  saver.SaveObject("Кухня", SavedObjectCategory::Kitchen, Kitchen(1), Png(2));
  saver.SaveObject("Угол", SavedObjectCategory::ComplexObject, Kitchen(0.5f), Png(2));
  saver.SaveObject("Кухня", SavedObjectCategory::Kitchen, Kitchen(3), Png(8));
  ASSERT_EQ(saver.Names().size(), 2u);
  EXPECT_EQ(saver.Names()[0].m_name, "Кухня");  // replaced in place
  // The object's JSON sits as a string inside the outer JSON, so its quotes are escaped once: the
  // text searched for is \"x\":3.
  EXPECT_NE(Settings::GetString("PObjsSaver_data_Кухня").find("\\\"x\\\":3"), std::string::npos);
  engine::Texture2D* cached = nullptr;
  saver.GetTextureFromCacheOrLoadRequest("Кухня", [&](engine::Texture2D* t) { cached = t; });
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->GetWidth(), 8);
}

TEST_F(PlanObjectsSaverTest, NothingIsStoredOrCalledBackForMissingParts) {
  Saver saver;
  saver.SaveObject("", SavedObjectCategory::Kitchen, Kitchen(1), Png(2));
  saver.SaveObject("Пусто", SavedObjectCategory::Kitchen, nullptr, Png(2));
  saver.SaveObject(std::string(300, 'a'), SavedObjectCategory::Kitchen, Kitchen(1), Png(2));
  EXPECT_TRUE(saver.Names().empty());
  EXPECT_TRUE(Settings::GetString("PObjsSaver_names").empty());
  saver.OnSaveObject(PlanObjectsSaver::SerializedName("x", SavedObjectCategory::Kitchen,
                                                      PlanObjectsSaver::ConstructorType::PlanConstructor),
                     "", "");
  EXPECT_TRUE(Settings::GetString("PObjsSaver_data_x").empty());

  // Names without an entry give no callback at all, unlike the unreadable entries of the next
  // test, which call back once with null.
  int calls = 0;
  saver.LoadObjectRequest("never saved", room, [&](RoomObject*) { ++calls; });
  saver.OnLoadIconRequest("never saved", [&](engine::Texture2D*) { ++calls; });
  saver.GetTextureFromCacheOrLoadRequest("never loaded", [&](engine::Texture2D*) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST_F(PlanObjectsSaverTest, StoredTextThatIsNotARoomObjectGivesNull) {
  Saver saver;
  // The cases fail at different points: a known type that is no room object, JSON cut off in the
  // middle, and a type name that is not known.
  const struct {
    const char* name;
    std::string json;
  } cases[] = {
      {"box only", "{\"dataType\":\"DuduverudIzeriv.Serialization.BoxObjectData\",\"jsonData\":\"{}\"}"},
      {"truncated", "{\"dataType\":\"DuduverudIzeriv.Serialization.ComplexObjectData\",\"jsonD"},
      {"unknown type", "{\"dataType\":\"System.IO.File\",\"jsonData\":\"{}\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::SetString(Saver::DataKey(c.name), c.json);
    int calls = 0;
    // A non-null marker that is not dereferenced; finding null afterwards proves that the callback
    // passed null.
    RoomObject* got = reinterpret_cast<RoomObject*>(1);
    saver.LoadObjectRequest(c.name, room, [&](RoomObject* ro) {
      got = ro;
      ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
  }
  Settings::SetString("PObjsSaver_names", "{\"m_namesList\":");
  saver.LoadNames();  // logged, list kept
  EXPECT_TRUE(log.Has(engine::LogType::Error, "PObjsSaver_names"));
}

}  // namespace

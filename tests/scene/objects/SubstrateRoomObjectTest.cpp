/*
 * Checks the substrate, a flat picture of which a room area has one: its size, its visibility, its
 * scaling by a reference segment and the two ways a picture reaches it. A picture comes either as
 * base64 text in a record, decoded on the spot, or by a path handed to the ITextureUrlReader from
 * the Provider. The fixture installs a reader that notes the path and answers at once, so tests
 * can tell which way was taken by looking at its list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/RecordCreation.h"
#include "scene/objects/ITextureUrlReader.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"
#include "scene/room/SubstrateRoomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;

// Calls back before it returns, so the texture is in place as soon as ReadTexture comes back and
// no frame has to pass. Its picture is 4 x 2, a size that the stored pictures here do not use.
class RecordingReader : public ITextureUrlReader {
 public:
  std::vector<std::string> urls;
  void ReadTextureFromUrl(const std::string& url, std::function<void(Texture2D*)> callback) override {
    urls.push_back(url);
    callback(Texture2D::Create(4, 2));
  }
};

class SubstrateTest : public ::testing::Test {
 protected:
  SubstrateTest() {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 20, 20, nullptr, false, 0.1f);
    Provider<ITextureUrlReader>::Set([this] { return &reader; });
  }
  // The provider's function points into this fixture, so it is removed before the reader goes
  // away.
  ~SubstrateTest() override { Provider<ITextureUrlReader>::Set(nullptr); }

  // Encodes a real PNG, so the whole way from text to bytes to picture runs when the record is
  // read.
  static std::string PngBase64(int w, int h) {
    Texture2D* tex = Texture2D::Create(w, h);
    const std::vector<std::uint8_t> png = tex->EncodeToPNG();
    return UtilsFiles::ToBase64(png);
  }

  // The record asks for an active object, so when a test finds the substrate hidden, that comes
  // from the picture and not from this flag. The segment runs from (1, 1) to (-1, -1).
  Serialization::SubstrateRoomObjectData Record(const std::string& base64) {
    Serialization::SubstrateRoomObjectData d;
    d.textureData = base64;
    d.localPosition = Vector3(1, 0.05f, 2);
    d.boxScale = Vector3(8, 0.1f, 4);
    d.sp1 = Vector2(1, 1);
    d.sp2 = Vector2(-1, -1);
    d.active = true;
    return d;
  }

  engine::World world;
  testing_support::LogCapture log;
  RecordingReader reader;
  RoomArea* room = nullptr;
};

TEST_F(SubstrateTest, APictureSetsTheAspectAndNoPictureHidesIt) {
  Texture2D* pic = Texture2D::Create(2000, 1000);
  SubstrateRoomObject* s = room->CreateNewSubstrateRoomObject(pic, 5, 2);
  EXPECT_TRUE(s->GetSceneObject().ActiveSelf());
  // The 5 is the depth, and the width follows from the picture: 5 x 2000 / 1000 = 10.
  ExpectNear(s->Size(), Vector3(10, 0.1f, 5));
  ExpectNear(s->SkinTrs()->GetLocalScale(), Vector3(10, 0.1f, 5));
  EXPECT_EQ(s->CurrentTexture(), pic);
  // The middle of the 20 x 20 room, raised by half the thickness of 0.1 so that the underside lies
  // at height 0.
  ExpectNear(s->GetTransform().GetLocalPosition(), Vector3(10, 0.05f, 10));
  // Without a picture the object is switched off but not destroyed, so it can take another one
  // later.
  s->SetTexturePreserveAspect(nullptr, 5);
  EXPECT_FALSE(s->GetSceneObject().ActiveSelf());
}

TEST_F(SubstrateTest, TheSubstrateStaysOutOfTheRegistryAndTheRecords) {
  SubstrateRoomObject* s = room->CreateNewSubstrateRoomObject(nullptr, 1, 2);
  EXPECT_FALSE(EntitiesManager::ContainsID(s->ObjectID()));
  // A null record is the way the substrate keeps itself out of the room's list of objects, which
  // stays empty below.
  EXPECT_EQ(s->Serialize(), nullptr);
  const auto record = room->Serialize();
  EXPECT_TRUE(record->objects.empty());
  // Asking twice gives the same object, so callers may ask for the substrate freely without piling
  // up copies.
  EXPECT_EQ(room->CreateSubstrateMainObject(), room->CreateSubstrateMainObject());
}

TEST_F(SubstrateTest, TheReferenceSegmentScalesTheDrawing) {
  SubstrateRoomObject* s = room->CreateNewSubstrateRoomObject(nullptr, 1, 2);
  s->SetScale(Vector3(3, 0.1f, 2));
  s->AdaptSizeBySegment(2);  // the default segment is 2 long already
  ExpectNear(s->Size(), Vector3(3, 0.1f, 2));
  // The segment goes from 2 to 4, a factor of 2. It applies to all three sides, thickness
  // included, and to the end points, so the segment stays on the same spot of the drawing.
  s->AdaptSizeBySegment(4);
  ExpectNear(s->Size(), Vector3(6, 0.2f, 4));
  ExpectNear(Vector3(s->segmentPoint1.x, s->segmentPoint1.y, 0), Vector3(0, 2, 0));
  ExpectNear(Vector3(s->segmentPoint2.x, s->segmentPoint2.y, 0), Vector3(0, -2, 0));
  EXPECT_FLOAT_EQ(s->SegmentSize(), 4);
  // A length of 0 is ignored; taken as a factor it would shrink the drawing to nothing.
  s->AdaptSizeBySegment(0);
  EXPECT_FLOAT_EQ(s->SegmentSize(), 4);
}

TEST_F(SubstrateTest, AStoredPictureIsDecodedOntoTheAreasOneSubstrate) {
  Serialization::ObjectData od = Serialization::SubstrateRoomObjectData(Record(PngBase64(6, 3))).ToObjectData();
  EXPECT_EQ(od.dataType, "DuduverudIzeriv.Serialization.SubstrateRoomObjectData");
  auto record = od.ToBoxObjectData();
  ASSERT_NE(record, nullptr);
  auto* s = dynamic_cast<SubstrateRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room));
  ASSERT_NE(s, nullptr);
  // Reading the record fills the substrate that the area hands out and does not add a second one.
  EXPECT_EQ(s, room->CreateSubstrateMainObject());
  ASSERT_NE(s->CurrentTexture(), nullptr);
  // The width of 6 belongs to the stored picture; the reader would have given 4.
  EXPECT_EQ(s->CurrentTexture()->GetWidth(), 6);
  EXPECT_TRUE(s->GetSceneObject().ActiveSelf());
  ExpectNear(s->Size(), Vector3(8, 0.1f, 4));
  ExpectNear(s->GetTransform().GetLocalPosition(), Vector3(1, 0.05f, 2));
  // The end points are 2 apart on both axes, so the length is the root of 4 + 4.
  EXPECT_FLOAT_EQ(s->SegmentSize(), 2 * std::sqrt(2.0f));
  EXPECT_TRUE(reader.urls.empty());
}

TEST_F(SubstrateTest, BadStoredPicturesLeaveTheSubstrateHiddenWithAClearError) {
  // Each case stops at another step: "@" is not a base64 character, the four bytes decode but are
  // no image, and the last text is over the length limit.
  struct Case {
    const char* name;
    std::string data;
  } cases[] = {
      {"not base64", "@@@@"},
      {"not an image", UtilsFiles::ToBase64(std::vector<std::uint8_t>{1, 2, 3, 4})},
      {"too long", std::string(SubstrateRoomObject::kMaxTextureDataLength + 4, 'A')},
  };
  SubstrateRoomObject* s = room->CreateSubstrateMainObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shows the object again and empties the log, or a later case would pass on the hidden state
    // and the error left by the one before.
    s->GetSceneObject().SetActive(true);
    log.Clear();
    s->Deserialize(Record(c.data));
    EXPECT_FALSE(s->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(log.Has(engine::LogType::Error));
  }
}

TEST_F(SubstrateTest, AnAddressIsReadOnlyWhenItIsARelativeContentPath) {
  SubstrateRoomObject* s = room->CreateSubstrateMainObject();
  // An empty address, one with a scheme and one that climbs out with ".." are dropped before the
  // reader is asked, so its list stays empty.
  s->ReadTexture("");
  s->ReadTexture("file:///etc/passwd");
  s->ReadTexture("../../secret.png");
  s->ReadTexture("https://elsewhere.example/x.png");
  EXPECT_TRUE(reader.urls.empty());
  s->ReadTexture("plans/drawing.png");
  EXPECT_EQ(reader.urls, (std::vector<std::string>{"plans/drawing.png"}));
  EXPECT_TRUE(s->IsTextureSeted());
  // Deleting clears the address together with the texture, and hides the object as a missing
  // picture does.
  s->DeleteTexture();
  EXPECT_FALSE(s->IsTextureSeted());
  EXPECT_TRUE(s->CurrentTextureUrl().empty());
  EXPECT_FALSE(s->GetSceneObject().ActiveSelf());
}

TEST_F(SubstrateTest, AnImageFileClaimingAHugePictureIsRefusedBeforeDecoding) {
  // A PNG header that claims 100000 x 100000 pixels.
  std::vector<std::uint8_t> png = Texture2D::Create(1, 1)->EncodeToPNG();
  // PNG stores numbers with the highest byte first: 100000 is 0x000186A0 and is written as 00 01
  // 86 A0.
  auto put32 = [&png](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  // The width is at byte 16, after the signature of 8 bytes and the length and type of the header
  // chunk with 4 each; the height follows at 20.
  put32(16, 100000);
  put32(20, 100000);
  Texture2D* tex = Texture2D::Create(1, 1);
  EXPECT_FALSE(tex->LoadImage(png));
  // A refused image leaves the texture at the size it had.
  EXPECT_EQ(tex->GetWidth(), 1);
}

}  // namespace

// The estimate's picture set: fixed slots for the plan, the current view and the edge-line
// picture, saved views apart by id, room pictures by name, the export walk and the emptying.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/ScreenshotManager.h"

namespace {

using namespace DuduverudIzeriv;
using Bytes = ScreenshotManager::Bytes;

// The wall pictures come through a callback that reads the walls member each time it is asked. A
// test can thus change walls at any point, and the next export walk sees the new content.
class EstimateScreenshots : public ::testing::Test {
 protected:
  EstimateScreenshots() {
    shots = engine::SceneObject::Create("Screenshots")->AddComponent<ScreenshotManager>();
    shots->wallPictures = [this] { return walls; };
  }
  // The bytes begin like a PNG signature but are no real picture; the mark is what tells one from
  // another in the expected lists.
  static Bytes Png(std::uint8_t mark) { return Bytes{0x89, 'P', 'N', 'G', mark}; }

  engine::World world;
  ScreenshotManager* shots = nullptr;
  std::vector<Bytes> walls;
};

TEST_F(EstimateScreenshots, TheExportWalkTakesTheSlotsThenTheViewsThenTheWalls) {
  shots->SaveTexture(ScreenshotManager::kCurrentViewSlot, Png(1));
  shots->SaveTexture(ScreenshotManager::kEdgeLineSlot, Png(2));
  shots->SetScreenshot2D(Png(0));  // ordered by key afterwards
  shots->SaveViewTexture(2, Png(20));
  shots->SaveViewTexture(1, Png(10));
  walls = {Png(100), Bytes{}, Png(101)};
  // The fixed slots come out by key, so the plan is first although it was saved last. Views follow
  // in the order they were saved, 2 before 1, and the empty wall entry is skipped.
  EXPECT_EQ(shots->GetAllScreenshots(), (std::vector<Bytes>{Png(0), Png(1), Png(2), Png(20), Png(10), Png(100), Png(101)}));
  // A view with id 2 keeps its own picture beside the edge-line slot.
  EXPECT_EQ(shots->GetViewScreenshot(2), Png(20));
  EXPECT_EQ(shots->GetScreenshotAtIndex(2), Png(2));
  EXPECT_EQ(shots->GetAllScreenshots(false, true, false), (std::vector<Bytes>{Png(1), Png(2), Png(20), Png(10)}));
  EXPECT_EQ(shots->GetAllScreenshots(true, false, true), (std::vector<Bytes>{Png(0), Png(100), Png(101)}));
  // Switching slot 1 off removes it from the export walk, but GetScreenshotsFromCamera does not
  // look at the flag and still returns it.
  shots->SetTextureActive(1, false);
  EXPECT_EQ(shots->GetAllScreenshots(false, true, false), (std::vector<Bytes>{Png(2), Png(20), Png(10)}));
  EXPECT_EQ(shots->GetScreenshotsFromCamera(), (std::vector<Bytes>{Png(1), Png(2), Png(20), Png(10)}));
  // New bytes keep the flag.
  shots->SaveTexture(1, Png(3));
  // Slot 1 is still off after its bytes were replaced, which leaves slot 2 and the two views.
  EXPECT_EQ(shots->GetAllScreenshots(false, true, false).size(), 3u);
}

TEST_F(EstimateScreenshots, EmptyingKeepsKeysAndLeavesCopiesHandedOutIntact) {
  shots->SetScreenshot2D(Png(0));
  shots->SaveTexture(1, Png(1));
  shots->SaveViewTexture(3, Png(30));
  const Bytes kept = *shots->GetScreenshotAtIndex(0);
  shots->ClearAllscreenshots();
  EXPECT_EQ(kept, Png(0));
  EXPECT_EQ(shots->GetScreenshotAtIndex(0), std::nullopt);
  // Emptying removes the bytes but keeps the keys, so Count still gives 3 while a read gives
  // nothing.
  EXPECT_EQ(shots->Count(), 3u);
  walls = {Png(100)};
  EXPECT_EQ(shots->GetAllScreenshots(), (std::vector<Bytes>{Png(100)}));
  EXPECT_TRUE(shots->IsNoCameraScreenshot());
  // Saved views counted by this callback are enough to say that camera pictures exist, even though
  // every stored picture is empty.
  shots->savedViewsInEstimate = [] { return 1; };
  EXPECT_FALSE(shots->IsNoCameraScreenshot());
  EXPECT_EQ(shots->GetScreenshotsAmount(), 1);

  // Deleting a view drops its key; the fixed slots are untouched.
  shots->DeleteTexture(3);
  // Here the key itself goes, so 3 becomes 2. Deleting the unknown id 9 changes nothing, and
  // clearing the plan picture empties its slot without dropping the key.
  EXPECT_EQ(shots->Count(), 2u);
  shots->DeleteTexture(9);
  shots->ClearPlanScreenshot();
  EXPECT_EQ(shots->Count(), 2u);
}

TEST_F(EstimateScreenshots, CameraPicturesNeedTwoEntriesAndRoomPicturesAreFoundIgnoringCase) {
  shots->SetScreenshot2D(Png(0));
  EXPECT_TRUE(shots->GetScreenshotsFromCamera().empty());
  shots->SaveTexture(1, Png(1));
  EXPECT_EQ(shots->GetScreenshotsFromCamera(), (std::vector<Bytes>{Png(1)}));
  EXPECT_FALSE(shots->IsNoCameraScreenshot());

  shots->SaveRoomScreenshot(Png(5), "Гостиная");
  // Saving under the same name again replaces the picture, so the second one is found. The lookup
  // ignores case for Cyrillic letters too.
  shots->SaveRoomScreenshot(Png(6), "Гостиная");
  EXPECT_EQ(shots->GetRoomScreenshotByName("гостиная"), Png(6));
  EXPECT_EQ(shots->GetRoomScreenshotByName("Кухня"), std::nullopt);

  int asked = 0;
  // Raising the event with no subscriber must do no harm; only the second call is counted.
  shots->OnUpdateScreenshotsPositions();
  auto sub = shots->onUpdateScreenshots.Subscribe([&] { ++asked; });
  shots->OnUpdateScreenshotsPositions();
  EXPECT_EQ(asked, 1);
}

}  // namespace

// Saved views in the project file: written by the plan's record only when there are any, read
// back under their ids when the project is opened, and gone when another project without views
// is opened or the plan is cleared.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonUtility.h"
#include "plan/PlanManager.h"
#include "scene/records/RoomAreaData.h"
#include "tests/views/SavedViewsFixture.h"

namespace room_camera_test {
namespace {

class SavedViewsInProjects : public SavedViews {
 protected:
  SavedViewsInProjects() {
    plan = SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    // A controller that starts with the plan manager in the scene follows its opening and clearing.
    views = SceneObject::Create("ProjectViews")->AddComponent<SaveCameraPositionController>();
    Step();
    plan->CreateRoom();
    Step();
  }
  std::string Save() {
    const auto written = std::dynamic_pointer_cast<Serialization::RoomAreaData>(plan->Serialize());
    EXPECT_NE(written, nullptr);
    return written ? engine::JsonUtility::ToJson(*written) : std::string();
  }
  static Serialization::CameraPositionsData ViewsIn(const std::string& json) {
    return engine::JsonUtility::FromJson<Serialization::RoomAreaData>(json).cameraPositionsData;
  }

  PlanManager* plan = nullptr;
};

TEST_F(SavedViewsInProjects, TheProjectKeepsTheViewsAndOpeningItBringsThemBack) {
  EXPECT_TRUE(ViewsIn(Save()).positions.empty());  // none written without views

  MoveRig({1, 3, -2}, 40);
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  views->OnDeleteCameraPosition(2);
  views->OnSetActiveCameraPosition(3, false);
  const CameraPosition first = views->cameraPositionDictionary.at(1);
  const std::string json = Save();
  const Serialization::CameraPositionsData written = ViewsIn(json);
  ASSERT_EQ(written.positions.size(), 2u);
  EXPECT_EQ(written.positions[0].id, 1);
  EXPECT_EQ(written.positions[1].id, 3);

  // Another project without views: none are left over.
  views->OnAddCameraPosition();
  plan->ClearRoom();
  EXPECT_TRUE(views->cameraPositionDictionary.empty());
  plan->CreateRoom();
  Step();
  const std::string bare = Save();
  views->OnAddCameraPosition();
  plan->DeserializeFromJson(bare);
  EXPECT_TRUE(views->cameraPositionDictionary.empty());

  // The saved project again: views 1 and 3, and a new one takes 4.
  plan->DeserializeFromJson(json);
  ASSERT_EQ(views->cameraPositionDictionary.size(), 2u);
  ExpectSamePose(views->cameraPositionDictionary.at(1), first);
  EXPECT_FALSE(views->cameraPositionDictionary.at(3).showInEstimate);
  EXPECT_EQ(views->OnAddCameraPosition(), 4);
}

}  // namespace
}  // namespace room_camera_test

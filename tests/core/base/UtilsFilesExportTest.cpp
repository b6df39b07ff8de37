// The object export entry of the file helpers, over a recording scene file exporter.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/ISceneFileExport.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

class Recorder : public ISceneFileExport {
 public:
  struct Call {
    std::vector<engine::SceneObject*> objects;
    fs::path file;
    engine::Vector3 placeWhileWriting;
  };
  std::vector<Call> calls;
  bool succeed = true;
  bool raise = false;
  bool ExportOBJ(const std::vector<engine::SceneObject*>& objects, const fs::path& file, std::string& error) override {
    calls.push_back({objects, file, objects.empty() ? engine::Vector3() : objects[0]->GetTransform().GetPosition()});
    if (raise) throw std::runtime_error("broken");
    if (!succeed) error = "no space";
    return succeed;
  }
  bool ExportFBX(const std::vector<engine::SceneObject*>&, const fs::path&, std::string&) override { return false; }
};

class ObjectExport : public ::testing::Test {
 protected:
  ObjectExport() {
    engine::Paths::SetPersistentDataPath(dir.Path());
    Provider<ISceneFileExport>::Set([this]() -> ISceneFileExport* { return &recorder; });
  }
  ~ObjectExport() override {
    Provider<ISceneFileExport>::Set({});
    engine::Paths::SetPersistentDataPath({});
  }
  testing_support::TempDir dir;
  engine::World world;
  Recorder recorder;
};

TEST_F(ObjectExport, TheObjectGoesToTheExportsFolderUnderItsName) {
  engine::SceneObject* chair = engine::SceneObject::Create("Стул/на кухню");
  chair->GetTransform().SetPosition({1, 2, 3});
  struct Case {
    bool zeroPivot;
    engine::Vector3 whileWriting;
  };
  for (const Case& c : {Case{false, {1, 2, 3}}, Case{true, {0, 0, 0}}}) {
    SCOPED_TRACE(c.zeroPivot);
    recorder.calls.clear();
    ASSERT_TRUE(UtilsFiles::ExportToOBJ(chair, c.zeroPivot));
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].objects, std::vector<engine::SceneObject*>{chair});
    // The name becomes one safe file name inside the folder.
    EXPECT_EQ(recorder.calls[0].file.parent_path(), dir.Path() / "Exports");
    EXPECT_EQ(recorder.calls[0].file.extension(), ".obj");
    EXPECT_EQ(recorder.calls[0].file.filename().string().find('/'), std::string::npos);
    EXPECT_EQ(recorder.calls[0].placeWhileWriting, c.whileWriting);
    EXPECT_EQ(chair->GetTransform().GetPosition(), engine::Vector3(1, 2, 3));
  }
  EXPECT_EQ(UtilsFiles::ExportFilePath("", ".obj"), dir.Path() / "Exports" / "Export.obj");
}

TEST_F(ObjectExport, FailuresAnswerFalseAndKeepThePlace) {
  testing_support::LogCapture log;
  engine::SceneObject* chair = engine::SceneObject::Create("Стул");
  chair->GetTransform().SetPosition({1, 2, 3});
  EXPECT_FALSE(UtilsFiles::ExportToOBJ(nullptr, false));
  recorder.succeed = false;
  EXPECT_FALSE(UtilsFiles::ExportToOBJ(chair, true));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no space"));
  EXPECT_EQ(chair->GetTransform().GetPosition(), engine::Vector3(1, 2, 3));
  recorder.raise = true;
  EXPECT_THROW(UtilsFiles::ExportToOBJ(chair, true), std::runtime_error);
  EXPECT_EQ(chair->GetTransform().GetPosition(), engine::Vector3(1, 2, 3));
  // Without an exporter in the program nothing is claimed.
  Provider<ISceneFileExport>::Set({});
  EXPECT_FALSE(UtilsFiles::ExportToOBJ(chair, false));
}

}  // namespace

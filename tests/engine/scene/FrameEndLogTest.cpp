// The frame's end writes the log's waiting lines: while the log batches, a line logged in a
// frame is in the file once that frame's step returns, not before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

namespace fs = std::filesystem;

std::string WholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Logs in its update; its late update looks whether that line has reached the file yet.
class FrameLogger : public engine::Component {
 public:
  fs::path file;
  bool lineInFileDuringFrame = false;
  void OnUpdate() override { engine::Log::Info("logged in the update"); }
  void OnLateUpdate() override {
    lineInFileDuringFrame = WholeFile(file).find("logged in the update") != std::string::npos;
  }
};

TEST(FrameEndLog, TheFramesLinesAreWrittenWhenItsStepEnds) {
  const fs::path dir = fs::temp_directory_path() / "frame-end-log-test";
  fs::remove_all(dir);
  engine::Log::SetStderr(false);
  ASSERT_TRUE(engine::Log::SetFile(dir / "log.txt"));
  {
    engine::World world;
    auto* logger = engine::SceneObject::Create("logger")->AddComponent<FrameLogger>();
    logger->file = dir / "log.txt";
    engine::Log::SetBatching(true);
    engine::Log::Info("logged between frames");
    EXPECT_EQ(WholeFile(dir / "log.txt"), "");
    world.Step(0.02f);
    EXPECT_FALSE(logger->lineInFileDuringFrame);
    const std::string text = WholeFile(dir / "log.txt");
    const std::size_t between = text.find("[info] logged between frames\n");
    const std::size_t update = text.find("[info] logged in the update\n");
    EXPECT_NE(between, std::string::npos);
    EXPECT_NE(update, std::string::npos);
    EXPECT_LT(between, update);
    engine::Log::SetBatching(false);
  }
  engine::Log::SetFile({});
  engine::Log::SetStderr(true);
  fs::remove_all(dir);
}

}  // namespace

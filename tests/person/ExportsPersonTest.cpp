// The file menu's 3D exports as a person reaches them: the plan as OBJ and FBX, the scene as glTF.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"

namespace {

namespace fs = std::filesystem;

std::string Head(const fs::path& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::string text(bytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(bytes));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::string Whole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens the file menu and clicks one of its rows.
void FromFileMenu(person::PersonSession& session, const std::string& row) {
  ASSERT_TRUE(session.ClickText("Файл")) << "no file menu button";
  ASSERT_TRUE(session.WaitForText(row, std::chrono::seconds(20))) << "the file menu has no row " << row;
  ASSERT_TRUE(session.ClickText(row)) << row;
}

TEST(ExportsPersonTest, TheFileMenuWritesThePlanAndTheSceneAsThreeDFiles) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  const fs::path exports = session.DataDir() / "Exports";

  struct Case {
    const char* row;
    const char* log;
    const char* extension;
  };
  const Case cases[] = {
      {"Экспорт в OBJ", "PlanManager: wrote", ".obj"},
      {"Экспорт в FBX", "PlanManager: wrote", ".fbx"},
      {"Экспорт сцены в glTF", "GLTFExporter: wrote", ".glb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    FromFileMenu(session, c.row);
    ASSERT_TRUE(session.WaitForText("Экспорт сохранён", std::chrono::seconds(60))) << session.Log();
    session.Screenshot(session.WorkDir() / (std::string("export") + c.extension + ".png"));
    fs::path written;
    for (const auto& entry : fs::directory_iterator(exports))
      if (entry.path().extension() == c.extension) written = entry.path();
    ASSERT_FALSE(written.empty()) << "nothing written for " << c.row;
    EXPECT_GT(fs::file_size(written), 1000u) << written;
    EXPECT_TRUE(session.LogContains(c.log));
    session.WaitFrames(60);  // the toast goes
  }
  // What was written is the room: vertices and faces in the OBJ (its materials beside it), the
  // binary markers of the others. The plan is named after the open project.
  for (const auto& entry : fs::directory_iterator(exports)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".obj") {
      const std::string obj = Whole(file);
      EXPECT_NE(obj.find("\nv "), std::string::npos);
      EXPECT_NE(obj.find("\nf "), std::string::npos);
      EXPECT_TRUE(fs::exists(fs::path(file).replace_extension(".mtl")));
    }
    if (file.extension() == ".fbx") {
      EXPECT_EQ(Head(file, 18), "Kaydara FBX Binary");
    }
    if (file.extension() == ".glb") {
      EXPECT_EQ(Head(file, 4), "glTF");
    }
  }
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

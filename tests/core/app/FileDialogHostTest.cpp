// The program's file dialog host: it hands the dialog seam while it lives, and a run without a
// window answers every request "unavailable" at once (nobody would see a dialog).
#include <gtest/gtest.h>

#include <vector>

#include "core/app/FileDialogHost.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;

TEST(FileDialogHost, WithoutAWindowEveryRequestIsAnsweredUnavailableAndTheSeamLeavesWithTheHost) {
  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Managers");
  auto* host = object->AddComponent<FileDialogHost>();
  EXPECT_EQ(Provider<IFileDialogs>::Get(), host);
  std::vector<FileDialogAnswer> answers;
  UtilsFiles::OpenFileDialog("Сохранить в файл", "Quenvale3d File|*.qzx", true,
                             [&](const FileDialogAnswer& a) { answers.push_back(a); });
  UtilsFiles::OpenFolderDialog("Локальные текстуры", [&](const FileDialogAnswer& a) { answers.push_back(a); });
  ASSERT_EQ(answers.size(), 2u);
  for (const FileDialogAnswer& a : answers) EXPECT_EQ(a.result, FileDialogResult::Unavailable);
  EXPECT_FALSE(host->IsOpen());
  world.Step(1.0f / 60.0f);  // its frame runs nothing
  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(Provider<IFileDialogs>::Get(), nullptr);
}

}  // namespace

/*
 * Holds small helpers for authoring scenes. ParseSharpFiles joins the .h and .cpp files of a
 * folder tree into one text file, and can delete the tree's files of a given extension after a
 * confirmation. Both jobs walk the tree through List, which sorts entries and skips links.
 * BoxCastTest repeats a box cast on each physics step, and OnEnableLog logs its lifecycle calls.
 */
#include "content/tools/AuthoringTools.h"

#include <algorithm>
#include <system_error>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

// 16 MiB (16 * 1048576 = 16777216 bytes), the limit for one source file, not for the joined text.
constexpr std::size_t kMaxSourceBytes = 16u << 20;

bool IsSource(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".h" || ext == ".cpp";
}

// The folder's own entries by name: files and subfolders (links are not followed).
void List(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
  std::error_code ec;
  // A folder that cannot be opened gives no entries, and an error while stepping ends the walk
  // with what was found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec)) continue;
    if (it->is_directory(ec)) folders.push_back(it->path());
    else if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Directory order is unspecified, so sorting keeps the joined text in the same order from run to
  // run.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
}

void Gather(const fs::path& folder, std::string& out) {
  std::vector<fs::path> files, folders;
  List(folder, files, folders);
  // Files of a folder come before those of its subfolders, joined with nothing between them.
  for (const fs::path& file : files) {
    if (!IsSource(file)) continue;
    if (std::optional<std::string> text = engine::ReadRegularFile(file, kMaxSourceBytes)) out += *text;
    else engine::Log::Warning("Cannot read " + file.string());
  }
  for (const fs::path& sub : folders) Gather(sub, out);
}

void Matching(const fs::path& folder, const std::string& extension, std::vector<fs::path>& out) {
  std::vector<fs::path> files, folders;
  List(folder, files, folders);
  for (const fs::path& file : files)
    if (file.extension() == "." + extension) out.push_back(file);
  for (const fs::path& sub : folders) Matching(sub, extension, out);
}

}  // namespace

void ParseSharpFiles::StartParse() {
  text.clear();
  Gather(fs::path(dirPath), text);
  const fs::path target(savePath);
  std::error_code ec;
  // A failure here is not reported by itself; it shows up when the write below fails.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  engine::Log::Info(std::to_string(text.size()));
  std::string error;
  if (!engine::WriteFileAtomic(target, text, &error)) engine::Log::Error("Cannot write " + savePath + " " + error);
}

std::string ParseSharpFiles::Extension() const {
  // Matching adds the dot itself, so leading dots are dropped: ".meta" and "meta" both give
  // "meta", and "..." gives an empty string, which deletes nothing.
  std::string ext = deleteFileWithExtension;
  while (!ext.empty() && ext.front() == '.') ext.erase(ext.begin());
  return ext;
}

bool ParseSharpFiles::CheckedFolder(fs::path& folder) const {
  if (dirPath.empty()) {
    engine::Log::Error("No folder to delete files in");
    return false;
  }
  std::error_code ec;
  // Resolves "..", links and relative parts first, so that a path such as "/tmp/.." is recognised
  // as the root below. A path that does not exist can pass this step, hence the directory test.
  folder = fs::weakly_canonical(fs::path(dirPath), ec);
  if (ec || !fs::is_directory(folder, ec)) {
    engine::Log::Error("No folder " + dirPath);
    return false;
  }
  if (folder == folder.root_path()) {
    engine::Log::Error("Refused to delete files in a root folder: " + dirPath);
    return false;
  }
  return true;
}

std::vector<fs::path> ParseSharpFiles::FilesToDelete() const {
  std::vector<fs::path> out;
  fs::path folder;
  const std::string ext = Extension();
  // CheckedFolder comes last, so an unusable extension returns early without touching the disk.
  // Matching compares only the part after the last dot: "tar.gz" matches no file, as "a.tar.gz"
  // has the extension ".gz".
  if (ext.empty() || ext.find_first_of("/\\*?") != std::string::npos || !CheckedFolder(folder)) return out;
  Matching(folder, ext, out);
  return out;
}

std::size_t ParseSharpFiles::DeleteFilesNow() {
  std::size_t deleted = 0;
  std::error_code ec;
  // The list is built again here, so it reflects the folder at this moment and may differ from the
  // count shown in the alert. A file that cannot be removed is not counted and does not stop the
  // rest.
  for (const fs::path& file : FilesToDelete())
    if (fs::remove(file, ec)) ++deleted;
  engine::Log::Info("Deleted " + std::to_string(deleted) + " files");
  return deleted;
}

void ParseSharpFiles::DeleteFiles() {
  const std::size_t count = FilesToDelete().size();
  if (count == 0) {
    engine::Log::Info("No files *." + Extension() + " to delete in " + dirPath);
    return;
  }
  // The alert can outlive this component, so the button holds a handle and does nothing once the
  // component is gone.
  const engine::Handle<ParseSharpFiles> self(this);
  engine::ui::DialogManager::ShowAlert(
      "Удалить файлы *." + Extension() + " (" + std::to_string(count) + ") в " + dirPath + "?", "Да",
      [self] {
        if (self.Exists()) self->DeleteFilesNow();
      },
      "Удаление файлов", "", "Нет");
}

void BoxCastTest::OnCreate() { m_Collider = GetSceneObject().GetComponent<engine::BoxCollider>(); }

void BoxCastTest::OnFixedUpdate() {
  engine::BoxCollider* collider = m_Collider.Get();
  if (!collider) return;
  // Switched off during the cast so that the box does not hit its own collider, then switched on
  // again.
  collider->SetEnabled(false);
  const engine::Transform& t = GetTransform();
  // The cast gets half the size: a collider of 2 x 4 x 6 is cast as 1 x 2 x 3, measured from its
  // centre.
  m_HitDetect = engine::Physics::BoxCast(t.TransformPoint(collider->GetCenter()), collider->GetSize() * 0.5f,
                                         t.GetForward(), m_Hit, t.GetRotation(), m_MaxDistance);
  collider->SetEnabled(true);
}

void OnEnableLog::OnEnable() { engine::Log::Info("OnEnable"); }
void OnEnableLog::OnDisable() { engine::Log::Info("OnDisable"); }
void OnEnableLog::OnDestroy() { engine::Log::Info("OnDestroy"); }

}  // namespace DuduverudIzeriv

#pragma once
// SceneFileExport: the scene file exporter of the program. OBJ goes through OBJExporter; FBX is
// built as an assimp scene (one mesh per sub-mesh of every enabled mesh, in world space, in the
// file's right-handed frame) and written with assimp's binary FBX exporter, the main textures as
// PNG files beside it. Both write into a temporary file first, so a failure keeps what was there.
// HandSceneFileExport hands it as ISceneFileExport.

#include "core/base/ISceneFileExport.h"

namespace DuduverudIzeriv {

class SceneFileExport final : public ISceneFileExport {
 public:
  // assimp's format id of the FBX written: binary "fbx", or the text form "fbxa".
  std::string fbxFormat = "fbx";

  bool ExportOBJ(const std::vector<engine::SceneObject*>& objects, const std::filesystem::path& file,
                 std::string& error) override;
  bool ExportFBX(const std::vector<engine::SceneObject*>& objects, const std::filesystem::path& file,
                 std::string& error) override;
};

// Hands the program's one SceneFileExport.
void HandSceneFileExport();

}  // namespace DuduverudIzeriv

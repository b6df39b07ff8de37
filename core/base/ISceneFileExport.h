#pragma once
// ISceneFileExport: writes scene objects, with their active children, as a 3D file: Wavefront OBJ
// (with its MTL file and PNG textures beside it) or binary FBX (textures as PNG beside it). The
// file exporters live above the core; they hand this in the start scene.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ISceneFileExport {
 public:
  virtual ~ISceneFileExport() = default;
  // False, with the reason in `error`, when nothing could be written; no half-written file stays.
  virtual bool ExportOBJ(const std::vector<engine::SceneObject*>& objects, const std::filesystem::path& file,
                         std::string& error) = 0;
  virtual bool ExportFBX(const std::vector<engine::SceneObject*>& objects, const std::filesystem::path& file,
                         std::string& error) = 0;
};

}  // namespace DuduverudIzeriv

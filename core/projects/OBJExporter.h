#pragma once
// OBJExporter: writes a scene object with its active children as a Wavefront OBJ file (x negated
// and faces turned around for the right-handed file), a companion MTL file and PNG textures.
// One exporter serves one export; Dispose destroys the readable texture copies it made.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class SceneObject;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

class OBJExporter {
 public:
  bool generateMaterials = true;
  bool exportTextures = true;
  bool objNameAddIdNum = false;
  std::string lastExportFolder;
  std::string versionString = "v3.0";
  // Texture id to the file name given to it.
  std::unordered_map<engine::ObjectId, std::string> TextureToNameMap;
  // Texture id to the readable copy made for it.
  std::unordered_map<engine::ObjectId, engine::Handle<engine::Texture2D>> TextureToReadableMap;

  OBJExporter() = default;
  OBJExporter(const OBJExporter&) = delete;
  OBJExporter& operator=(const OBJExporter&) = delete;
  ~OBJExporter() { Dispose(); }

  // False without an object; otherwise a default exporter runs Export and is disposed in every
  // case (a write failure propagates), and the result is true.
  static bool ExportObject(const std::string& exportPath, engine::SceneObject* objToExport);

  // Writes the OBJ file and, with generateMaterials, "<folder>/<name>.mtl" next to it. Each file is
  // built in memory and written with one write; a failed write throws std::runtime_error.
  void Export(const std::string& exportPath, engine::SceneObject* objToExport);
  // The same for several objects, one after the other into one file; an object reached twice
  // (under another one of the list) is written once. An empty list writes empty files.
  void Export(const std::string& exportPath, const std::vector<engine::SceneObject*>& objects);

  std::string MaterialToString(engine::Material* material);
  // One face corner: "5/5/5" for 5.
  static std::string ConstructOBJString(int index);
  // The written file's full path, or "false" when the property holds no texture that was written.
  std::string TryExportTexture(const std::string& propertyName, engine::Material* material);
  // Writes "<lastExportFolder>/<unique name>" and returns its full path; throws on failure.
  std::string ExportTexture(engine::Texture2D* texture);
  engine::Texture2D* GetReadableTexture(engine::Texture2D* texture);
  engine::Texture2D* DuplicateTexture(engine::Texture2D* texture);
  std::string GetTextureUniqueName(engine::Texture2D* texture);
  void Dispose();
};

}  // namespace DuduverudIzeriv

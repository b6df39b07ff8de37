/*
 * Serves the entries of a zip archive to assimp as if they were files, then copies the scene it
 * builds into a Model that owns all its data. ReadObjModel goes in stages: check the entry, count
 * its material groups, import, convert the materials, then the meshes, which refer to materials by
 * index. Entry names pass through NormalizeEntry on each way into the archive, so the paths assimp
 * puts together and the ones taken from materials meet the same spelling. Failures come back as an
 * empty result with the reason in `error`.
 */
#include "tools/demo_factory/lib/ModelReader.h"

#include <assimp/IOStream.hpp>
#include <assimp/IOSystem.hpp>
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace demo_factory {

// Splits at slashes, after turning backslashes into them, and keeps a stack of segments that ".."
// pops. "lib\models/../tex/./a.png" gives "lib/tex/a.png". A ".." with nothing left to pop is
// dropped, so "../a.png" becomes "a.png" and the result never climbs above the root.
std::string NormalizeEntry(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The bound is inclusive so that an empty tail is still taken as a segment and skipped; after
  // the last segment `start` is size + 1, which ends the loop.
  while (start <= p.size()) {
    const std::size_t end = std::min(p.find('/', start), p.size());
    const std::string part = p.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return out;
}

namespace {

// One archive entry held whole in memory, so assimp can seek in it freely. `at_` never passes the
// end of `bytes_`, which keeps the subtraction in Read from wrapping.
class MemoryStream : public Assimp::IOStream {
 public:
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t Read(void* buffer, size_t size, size_t count) override {
    if (size == 0) return 0;
    // Only whole items are handed out, as with fread: with 10 bytes left, size 4 and count 3, two
    // items are copied, the position moves by 8 and the last 2 bytes stay unread.
    const size_t left = bytes_.size() - at_;
    const size_t n = std::min(count, left / size);
    std::memcpy(buffer, bytes_.data() + at_, n * size);
    at_ += n * size;
    return n;
  }
  size_t Write(const void*, size_t, size_t) override { return 0; }
  aiReturn Seek(size_t offset, aiOrigin origin) override {
    size_t to = origin == aiOrigin_SET ? offset : origin == aiOrigin_CUR ? at_ + offset : bytes_.size() + offset;
    // The position just after the last byte is allowed; a failed seek leaves the old position in
    // place.
    if (to > bytes_.size()) return aiReturn_FAILURE;
    at_ = to;
    return aiReturn_SUCCESS;
  }
  size_t Tell() const override { return at_; }
  size_t FileSize() const override { return bytes_.size(); }
  void Flush() override {}

 private:
  std::string bytes_;
  size_t at_ = 0;
};

// The archive as assimp's file system: read-only, entries by normalized name.
class ZipIOSystem : public Assimp::IOSystem {
 public:
  explicit ZipIOSystem(const ZipArchive& zip) : zip_(zip) {}
  bool Exists(const char* file) const override { return zip_.Contains(NormalizeEntry(file)); }
  char getOsSeparator() const override { return '/'; }
  // Modes that write or append are refused. The stream is allocated here and handed to the caller,
  // who gives it back through Close, where it is deleted.
  Assimp::IOStream* Open(const char* file, const char* mode) override {
    if (std::strchr(mode, 'w') || std::strchr(mode, 'a')) return nullptr;
    std::string error;
    std::optional<std::string> bytes = zip_.Read(NormalizeEntry(file), error);
    if (!bytes) return nullptr;
    return new MemoryStream(std::move(*bytes));
  }
  void Close(Assimp::IOStream* stream) override { delete stream; }

 private:
  // Held by reference: the archive has to outlive this object, and so the importer that owns it.
  const ZipArchive& zip_;
};

// "lib/chair.obj" gives "lib"; an entry at the archive's root gives an empty string.
std::string Folder(const std::string& entry) {
  const auto slash = entry.rfind('/');
  return slash == std::string::npos ? std::string() : entry.substr(0, slash);
}

}  // namespace

// Positions hold three floats per vertex, so 12 floats count as 4. A vertex present in two meshes
// counts twice.
std::size_t Model::VertexCount() const {
  std::size_t n = 0;
  for (const ModelMesh& m : meshes) n += m.positions.size() / 3;
  return n;
}

std::optional<Model> ReadObjModel(const ZipArchive& zip, const std::string& objEntry, std::string& error) {
  const std::string entry = NormalizeEntry(objEntry);
  if (!zip.Contains(entry)) {
    error = "no model file " + entry;
    return std::nullopt;
  }
  // The reader slows to a crawl on files of very many material groups: such a file is refused
  // from a count of its lines before it is read.
  {
    std::string readError;
    const std::optional<std::string> text = zip.Read(entry, readError);
    if (!text) {
      error = "the model file cannot be read (" + readError + ")";
      return std::nullopt;
    }
    std::size_t groups = 0;
    // Steps from line to line and looks past leading blanks and tabs, so an indented "usemtl"
    // counts too. A last line without a newline is still examined before the loop breaks off.
    for (std::size_t at = 0; at < text->size();) {
      const std::size_t first = text->find_first_not_of(" \t", at);
      if (first != std::string::npos && text->compare(first, 6, "usemtl") == 0) ++groups;
      const std::size_t end = text->find('\n', at);
      if (end == std::string::npos) break;
      at = end + 1;
    }
    // Exactly kMaxMaterialGroups groups still pass; one more is refused.
    if (groups > kMaxMaterialGroups) {
      error = "it has " + std::to_string(groups) + " material groups, more than " + std::to_string(kMaxMaterialGroups);
      return std::nullopt;
    }
  }
  Assimp::Importer importer;
  importer.SetIOHandler(new ZipIOSystem(zip));  // owned by the importer
  // Together with aiProcess_SortByPType this makes assimp drop points and lines, so that the
  // meshes left are triangles. It has to be set before ReadFile, which runs the processing.
  importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
  // PreTransformVertices bakes the node transforms into the vertices, which is why the code below
  // reads the flat mesh list and never walks the node tree. JoinIdenticalVertices makes the index
  // lists worthwhile by sharing equal vertices.
  const aiScene* scene = importer.ReadFile(entry, aiProcess_Triangulate | aiProcess_JoinIdenticalVertices |
                                                      aiProcess_GenSmoothNormals | aiProcess_PreTransformVertices |
                                                      aiProcess_SortByPType | aiProcess_FindInvalidData);
  // An incomplete scene is refused even though a pointer came back. The scene belongs to the
  // importer and dies with it, so everything needed is copied into `model` before returning.
  if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->HasMeshes()) {
    error = std::string("assimp cannot read it: ") + (importer.GetErrorString()[0] ? importer.GetErrorString() : "no meshes");
    return std::nullopt;
  }
  Model model;
  const std::string folder = Folder(entry);
  // One output material per scene material, in the same order and without skipping, because the
  // meshes keep assimp's material index.
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    const aiMaterial* m = scene->mMaterials[i];
    ModelMaterial out;
    aiString name;
    out.name = m->Get(AI_MATKEY_NAME, name) == AI_SUCCESS ? name.C_Str() : "material";
    aiColor4D diffuse(1, 1, 1, 1);
    // A colour or an opacity that is no number ("d nan") keeps the default.
    if (m->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS && std::isfinite(diffuse.r) && std::isfinite(diffuse.g) &&
        std::isfinite(diffuse.b))
      out.color = {std::clamp(diffuse.r, 0.0f, 1.0f), std::clamp(diffuse.g, 0.0f, 1.0f), std::clamp(diffuse.b, 0.0f, 1.0f), 1};
    // Opacity goes into the fourth component, set to 1 by the colour step or by default; a value
    // of 1.5 is clamped to 1.
    float opacity = 1;
    if (m->Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && std::isfinite(opacity))
      out.color[3] = std::clamp(opacity, 0.0f, 1.0f);
    aiString texture;
    if (m->GetTextureCount(aiTextureType_DIFFUSE) > 0 && m->GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS &&
        texture.length > 0) {
      // Names in MTL files may carry trailing blanks or tabs.
      std::string name = texture.C_Str();
      const auto first = name.find_first_not_of(" \t\r\n"), last = name.find_last_not_of(" \t\r\n");
      name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
      // The picture's path is relative to the model's folder: for "models/chair.obj" the name
      // "..\tex\oak.png" becomes "tex/oak.png". For a model at the root the joined path starts
      // with a slash, which NormalizeEntry drops.
      if (!name.empty()) out.texture = NormalizeEntry(folder + "/" + name);
    }
    model.materials.push_back(std::move(out));
  }
  // Guarantees that index 0 exists, since meshes with an index out of range fall back to it.
  if (model.materials.empty()) model.materials.push_back({"material", {0.8f, 0.8f, 0.8f, 1}, {}});
  // The bounds start inverted, so the first vertex replaces both. lowest() is needed for the upper
  // one because min() of a float is the smallest positive value, which would hide negative
  // coordinates.
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  model.min = {lo, lo, lo};
  model.max = {hi, hi, hi};
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    const aiMesh* m = scene->mMeshes[i];
    if (!(m->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || m->mNumVertices == 0) continue;
    ModelMesh mesh;
    mesh.material = m->mMaterialIndex < model.materials.size() ? static_cast<int>(m->mMaterialIndex) : 0;
    mesh.positions.reserve(m->mNumVertices * 3);
    for (unsigned v = 0; v < m->mNumVertices; ++v) {
      const aiVector3D& p = m->mVertices[v];
      mesh.positions.insert(mesh.positions.end(), {p.x, p.y, p.z});
      const float c[3] = {p.x, p.y, p.z};
      for (int k = 0; k < 3; ++k) {
        model.min[k] = std::min(model.min[k], c[k]);
        model.max[k] = std::max(model.max[k], c[k]);
      }
      // A stand-by normal pointing along +Y keeps `normals` as long as `positions`.
      const aiVector3D n = m->HasNormals() ? m->mNormals[v] : aiVector3D(0, 1, 0);
      mesh.normals.insert(mesh.normals.end(), {n.x, n.y, n.z});
      if (m->HasTextureCoords(0)) mesh.uvs.insert(mesh.uvs.end(), {m->mTextureCoords[0][v].x, m->mTextureCoords[0][v].y});
    }
    for (unsigned f = 0; f < m->mNumFaces; ++f) {
      const aiFace& face = m->mFaces[f];
      if (face.mNumIndices != 3) continue;
      // Indices count from the start of this mesh's own vertex arrays, so no offset is added
      // between meshes.
      mesh.indices.insert(mesh.indices.end(), {face.mIndices[0], face.mIndices[1], face.mIndices[2]});
    }
    if (!mesh.indices.empty()) model.meshes.push_back(std::move(mesh));
  }
  if (model.meshes.empty()) {
    error = "assimp read no triangle";
    return std::nullopt;
  }
  return model;
}

}  // namespace demo_factory

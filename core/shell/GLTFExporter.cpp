/*
 * Turns scene objects into a glTF 2.0 file through tinygltf. The entry points settle what to
 * export and under which name, then meet in Export, which gathers the meshes, builds the whole
 * model in memory and writes it last. Vertex data, indices and, in a GLB, the pictures go through
 * BufferWriter into one shared buffer, while two index maps let parts share materials and
 * textures. BeforeExport and AfterExport bracket the gathering and share two saved flags, so they
 * must run as a pair.
 */
#include "core/shell/GLTFExporter.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <sstream>

#include "core/shell/ExportMeshes.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/room/SelectionComplexObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "scene/room/ComplexObject.h"
#include "views/MetricsController.h"

namespace DuduverudIzeriv {
namespace {

// Shows the object's metrics again when the export ends, also by an exception.
class MetricsHidden {
 public:
  explicit MetricsHidden(RoomObject& object) : object_(&object) { object.ShowMetrics(false); }
  // The handle is resolved again here, so an object destroyed during the export is skipped instead
  // of being reached through a stale pointer.
  ~MetricsHidden() {
    if (RoomObject* object = object_.Get()) object->ShowMetrics(true);
  }
  // A copy would show the metrics again at its own end, while the export may still be running.
  MetricsHidden(const MetricsHidden&) = delete;
  MetricsHidden& operator=(const MetricsHidden&) = delete;

 private:
  engine::Handle<RoomObject> object_;
};

// The model's name when the controller has one, else `fallback`.
std::string DefaultName(const FurnitureController* fc, const std::string& fallback) {
  if (fc && fc->furnitureModel) return fc->furnitureModel->name;
  return fallback;
}

// A composite or a selection group: all its objects, under the model's name (else its own).
template <class Group>
void ExportGroup(GLTFExporter& exporter, Group* group, bool binary, const std::string& name) {
  if (!group) {
    engine::Log::Warning("GLTFExporter: no composite object to export");
    return;
  }
  std::vector<engine::Transform*> transforms;
  for (RoomObject* object : group->AllObjects()) transforms.push_back(&object->GetTransform());
  FurnitureController* fc = group->furnitureController.Get();
  const std::string fallback = fc ? fc->GetSceneObject().GetName() : group->GetSceneObject().GetName();
  // An explicit name wins, then the model's name, then that of the controller's object, and
  // without a controller that of the group's own object.
  const std::string sceneName = name.empty() ? DefaultName(fc, fallback) : name;
  // Has to stay a named local: it lives until Export has returned, whereas a temporary would show
  // the metrics again at once.
  MetricsHidden hidden(*group);
  exporter.Export(transforms, binary, sceneName);
}

// The export's one buffer, with a view per accessor or picture, each 4-byte aligned.
struct BufferWriter {
  tinygltf::Model& model;

  // Appends the bytes to the buffer and returns the index of the view that covers them. The
  // padding comes before the offset is taken, because glTF wants float and 32-bit index data at
  // multiples of 4: a buffer of 10 bytes first gets two zeros and the view starts at 12. The
  // view's length leaves the padding out.
  int View(const void* data, std::size_t size, int target) {
    std::vector<unsigned char>& bytes = model.buffers[0].data;
    while (bytes.size() % 4) bytes.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = size;
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), p, p + size);
    model.bufferViews.push_back(view);
    return static_cast<int>(model.bufferViews.size() - 1);
  }

  // Adds an accessor over tightly packed floats and returns its index. The count is in elements,
  // not floats: 12 values with 3 components give 4. Components other than 3 are declared as
  // two-component vectors, so only 2 and 3 fit here.
  int Floats(const std::vector<float>& values, int components, bool bounds) {
    tinygltf::Accessor a;
    a.bufferView = View(values.data(), values.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.count = values.size() / static_cast<std::size_t>(components);
    a.type = components == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC2;
    // glTF requires minimum and maximum for positions, so the caller asks for them there. The
    // modulo sorts values into x, y and z, which holds only for three components: value 4 is the y
    // of the second point.
    if (bounds) {
      a.minValues.assign(3, std::numeric_limits<double>::max());
      a.maxValues.assign(3, std::numeric_limits<double>::lowest());
      for (std::size_t i = 0; i < values.size(); ++i) {
        a.minValues[i % 3] = std::min(a.minValues[i % 3], static_cast<double>(values[i]));
        a.maxValues[i % 3] = std::max(a.maxValues[i % 3], static_cast<double>(values[i]));
      }
    }
    model.accessors.push_back(a);
    return static_cast<int>(model.accessors.size() - 1);
  }

  // The values stay 32 bits wide whatever the mesh size, so the component type is fixed and has to
  // change together with the element type of the vector.
  int Indices(const std::vector<std::uint32_t>& values) {
    tinygltf::Accessor a;
    a.bufferView = View(values.data(), values.size() * sizeof(std::uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    a.count = values.size();
    a.type = TINYGLTF_TYPE_SCALAR;
    model.accessors.push_back(a);
    return static_cast<int>(model.accessors.size() - 1);
  }
};

std::vector<float> Flatten(const std::vector<engine::Vector3>& v) {
  std::vector<float> out;
  out.reserve(v.size() * 3);
  for (const engine::Vector3& p : v) out.insert(out.end(), {p.x, p.y, p.z});
  return out;
}

}  // namespace

std::filesystem::path GLTFExporter::ExportFolder() const {
  return exportFolder.empty() ? engine::Paths::PersistentDataPath() / "Exports" : exportFolder;
}

// The name is remembered by texture id, so asking again for the same texture gives the same file.
// Names last until the next Export clears them.
std::string GLTFExporter::RetrieveTexturePath(const engine::Texture* texture) {
  if (texture == nullptr) return {};
  if (const auto known = textureNames_.find(texture->GetId()); known != textureNames_.end()) return known->second;
  const std::string base = engine::Paths::SafeFileName(texture->GetName().empty() ? "texture" : texture->GetName());
  std::string name = base + ".png";
  for (int n = 1;; ++n) {
    bool taken = false;
    // Looks through the names given so far, since the map is keyed by id. A third texture called
    // "wood" finds "wood.png" and "wood_1.png" taken and gets "wood_2.png".
    for (const auto& [id, given] : textureNames_) taken = taken || given == name;
    if (!taken) break;
    name = base + "_" + std::to_string(n) + ".png";
  }
  textureNames_[texture->GetId()] = name;
  return name;
}

void GLTFExporter::Export(const std::vector<engine::Transform*>& transforms, bool binary, const std::string& sceneName) {
  // Cleared before anything can fail, so a failed export does not leave the path of an earlier
  // one.
  lastExportPath.clear();
  textureNames_.clear();
  // Only the gathering runs with the metrics and the wireframe mode off. Both are put back before
  // the model is built and written, so the early return on a write failure needs no restoring of
  // its own.
  BeforeExport();
  const std::vector<ExportMeshes::Part> parts = ExportMeshes::Gather(transforms);
  AfterExport();

  const std::string title = sceneName.empty() ? std::string("Scene") : sceneName;
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "Interior designer";
  // BufferWriter addresses buffer 0 directly, so it has to exist before the first view is added.
  model.buffers.resize(1);
  BufferWriter writer{model};
  const std::filesystem::path folder = ExportFolder();
  // Pictures written beside a text glTF, by file name.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> pictures;
  std::unordered_map<const engine::Material*, int> materialIndex;
  std::unordered_map<engine::ObjectId, int> textureIndex;

  // Gives the index of the glTF texture for an engine texture, adding it on first use. A result of
  // -1 means no texture, which is also tinygltf's value for an unset index. A texture that yields
  // no PNG is remembered as -1 too, so it is not encoded again for the next material.
  auto textureOf = [&](engine::Texture2D* texture) -> int {
    if (texture == nullptr) return -1;
    if (const auto found = textureIndex.find(texture->GetId()); found != textureIndex.end()) return found->second;
    std::vector<std::uint8_t> png = ExportMeshes::TexturePNG(texture);
    int index = -1;
    if (!png.empty()) {
      tinygltf::Image image;
      image.name = texture->GetName();
      image.mimeType = "image/png";
      if (binary) {
        // Target 0 says the bytes are neither vertex nor index data; tinygltf then leaves the
        // field out of the view.
        image.bufferView = writer.View(png.data(), png.size(), 0);
      } else {
        // The picture is only queued here and written once the folder exists. The name is stored
        // in the image before the bytes are moved away.
        image.uri = RetrieveTexturePath(texture);
        pictures.emplace_back(image.uri, std::move(png));
      }
      model.images.push_back(image);
      tinygltf::Sampler sampler;
      sampler.wrapS = sampler.wrapT = texture->GetWrapMode() == engine::TextureWrapMode::Clamp
                                          ? TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE
                                          : TINYGLTF_TEXTURE_WRAP_REPEAT;
      model.samplers.push_back(sampler);
      tinygltf::Texture t;
      // Image and sampler have just been appended, so the last index of each list is the one this
      // texture needs.
      t.source = static_cast<int>(model.images.size() - 1);
      t.sampler = static_cast<int>(model.samplers.size() - 1);
      model.textures.push_back(t);
      index = static_cast<int>(model.textures.size() - 1);
    }
    textureIndex[texture->GetId()] = index;
    return index;
  };
  // Gives the index of the glTF material, adding it on first use. Null is a valid key: triangle
  // lists without a material share one entry named "Default".
  auto materialOf = [&](const engine::Material* material) -> int {
    if (const auto found = materialIndex.find(material); found != materialIndex.end()) return found->second;
    tinygltf::Material m;
    m.name = material ? material->GetName() : "Default";
    const engine::Color c = ExportMeshes::MaterialColor(material);
    m.pbrMetallicRoughness.baseColorFactor = {c.r, c.g, c.b, c.a};
    m.pbrMetallicRoughness.metallicFactor = 0.0;
    // Roughness is the opposite of glossiness: a glossiness of 0.3 gives 0.7. Without the
    // property, or without a material, it is 0.8.
    m.pbrMetallicRoughness.roughnessFactor =
        material && material->HasProperty("_Glossiness") ? 1.0 - material->GetFloat("_Glossiness") : 0.8;
    // glTF treats a material as opaque unless told otherwise and would ignore the alpha of the
    // base colour.
    if (c.a < 1.0f) m.alphaMode = "BLEND";
    m.pbrMetallicRoughness.baseColorTexture.index = textureOf(ExportMeshes::MainTexture(material));
    model.materials.push_back(m);
    return materialIndex[material] = static_cast<int>(model.materials.size() - 1);
  };

  tinygltf::Node root;
  root.name = title;
  for (const ExportMeshes::Part& part : parts) {
    tinygltf::Mesh mesh;
    mesh.name = part.name;
    // The vertex data is written once per part; the primitives below share these accessors and
    // differ only in indices and material.
    const int position = writer.Floats(Flatten(part.vertices), 3, true);
    // An index of -1 marks a missing attribute, which is then left out of the primitives, as glTF
    // has no empty attributes.
    const int normal = part.normals.empty() ? -1 : writer.Floats(Flatten(part.normals), 3, false);
    int uv = -1;
    if (!part.uv.empty()) {
      std::vector<float> flat;
      // glTF counts v from the picture's top.
      for (const engine::Vector2& t : part.uv) flat.insert(flat.end(), {t.x, 1.0f - t.y});
      // The flip above turns a v of 0.25 into 0.75.
      uv = writer.Floats(flat, 2, false);
    }
    // Each triangle list becomes one primitive with the material at the same position, so a part
    // needs at least as many materials as triangle lists.
    for (std::size_t s = 0; s < part.triangles.size(); ++s) {
      tinygltf::Primitive p;
      p.mode = TINYGLTF_MODE_TRIANGLES;
      p.attributes["POSITION"] = position;
      if (normal >= 0) p.attributes["NORMAL"] = normal;
      if (uv >= 0) p.attributes["TEXCOORD_0"] = uv;
      p.indices = writer.Indices(part.triangles[s]);
      p.material = materialOf(part.materials[s]);
      mesh.primitives.push_back(p);
    }
    model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = part.name;
    node.mesh = static_cast<int>(model.meshes.size() - 1);
    model.nodes.push_back(node);
    // The node has just been appended, so its index is the last one. The parts hang directly under
    // the root and carry no transform, as their vertices are already in world space.
    root.children.push_back(static_cast<int>(model.nodes.size() - 1));
  }
  // The root goes in last, when its children's indices are known. With three parts these are nodes
  // 0 to 2 and the root is node 3, the only one the scene names.
  model.nodes.push_back(root);
  tinygltf::Scene scene;
  scene.name = title;
  scene.nodes = {static_cast<int>(model.nodes.size() - 1)};
  model.scenes.push_back(scene);
  model.defaultScene = 0;
  // glTF does not allow a buffer of zero length, so an export without data has no buffer at all.
  if (model.buffers[0].data.empty()) model.buffers.clear();

  const std::filesystem::path file = folder / (engine::Paths::SafeFileName(title) + (binary ? ".glb" : ".gltf"));
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // From here each step runs only while the earlier ones succeeded, and the error text belongs to
  // the step that failed. The pictures go before the scene file, so a newly written text glTF does
  // not name pictures that are still to come.
  bool written = !ec;
  if (ec) error = ec.message();
  for (const auto& [name, png] : pictures) {
    if (!written) break;
    written = engine::WriteFileAtomic(folder / name, std::string(png.begin(), png.end()), &error);
  }
  if (written) {
    std::ostringstream out;
    tinygltf::TinyGLTF gltf;
    // Pictures are already inside the buffer or written beside the file under their names.
    gltf.SetImageWriter(nullptr, nullptr);
    // The flags ask for indented JSON in the text form and for the GLB container in the binary
    // one. Writing to a stream first means the file is touched only when the whole scene could be
    // serialized.
    written = gltf.WriteGltfSceneToStream(&model, out, !binary, binary);
    if (!written) error = "the glTF writer refused the scene";
    if (written) written = engine::WriteFileAtomic(file, out.str(), &error);
  }
  if (!written) {
    engine::Log::Error("GLTFExporter: could not write " + file.string() + ": " + error);
    engine::ui::DialogManager::ShowAlert("Не удалось сохранить файл " + file.filename().string() + ": " + error, "OK", {},
                                         "Экспорт в glTF");
    return;
  }
  // Set only after the file is written, so a non-empty path means the last export succeeded.
  lastExportPath = file;
  engine::Log::Info("GLTFExporter: wrote " + file.string());
  engine::ui::DialogManager::ShowToast("Экспорт сохранён: " + file.string(), engine::ui::kToastLongSeconds);
}

void GLTFExporter::ExportCurrentSelectedObject() {
  RoomTestGUI* editor = roomTestGUI.Get();
  // The order matters when several selections are set at once, as the widest one wins. A current
  // complex object of another type than ComplexObject fails the cast, and the current room object
  // is tried next.
  if (editor && editor->CurrentSelectionCO.Exists()) {
    ExportCurrentSelectionGroup();
  } else if (editor && dynamic_cast<ComplexObject*>(editor->currentComplexObject.Get())) {
    ExportCurrentComplexObject();
  } else if (editor && editor->CurrentRoomObject.Exists()) {
    ExportCurrentRoomObject();
  } else {
    engine::ui::DialogManager::ShowToast("Выберите объект для экспорта");
  }
}

void GLTFExporter::OnStart() {
  metricsController = MetricsController::inst();
  materialsManager = MaterialsManager::inst();
  roomTestGUI = RoomTestGUI::inst();
  planManager = engine::World::Current().FindObjectOfType<PlanManager>();
}

void GLTFExporter::ExportCurrentRoomObject() {
  RoomTestGUI* editor = roomTestGUI.Get();
  // Without an editor a null object is passed on, and the callee logs the warning. The empty name
  // asks for the default one.
  ExportRoomObject(editor ? editor->CurrentRoomObject.Get() : nullptr, true, {});
}

void GLTFExporter::ExportRoomObject(RoomObject* ro, bool binary, const std::string& name) {
  if (!ro) {
    engine::Log::Warning("GLTFExporter: no room object to export");
    return;
  }
  FurnitureController* fc = ro->furnitureController.Get();
  // With a controller the export starts at its transform, otherwise at the object's own.
  std::vector<engine::Transform*> transforms{fc ? &fc->GetTransform() : &ro->GetTransform()};
  const std::string sceneName = name.empty() ? DefaultName(fc, ro->GetSceneObject().GetName()) : name;
  MetricsHidden hidden(*ro);
  Export(transforms, binary, sceneName);
}

void GLTFExporter::ExportCurrentComplexObject() {
  RoomTestGUI* editor = roomTestGUI.Get();
  ExportComplexObject(editor ? dynamic_cast<ComplexObject*>(editor->currentComplexObject.Get()) : nullptr, true, {});
}

void GLTFExporter::ExportComplexObject(ComplexObject* co, bool binary, const std::string& name) {
  ExportGroup(*this, co, binary, name);
}

void GLTFExporter::ExportCurrentSelectionGroup() {
  RoomTestGUI* editor = roomTestGUI.Get();
  ExportSelectionComplexObject(editor ? editor->CurrentSelectionCO.Get() : nullptr, true, {});
}

void GLTFExporter::ExportSelectionComplexObject(SelectionComplexObject* co, bool binary, const std::string& name) {
  ExportGroup(*this, co, binary, name);
}

// Unlike the room object entry, this one does not look up the model's name or hide the object's
// own metrics; an empty name ends up as "Scene".
void GLTFExporter::ExportFurnitureController(FurnitureController* fc, bool binary, const std::string& name) {
  if (!fc) {
    engine::Log::Warning("GLTFExporter: no furniture to export");
    return;
  }
  Export({&fc->GetTransform()}, binary, name);
}

void GLTFExporter::ExportProjectScene(engine::Transform* scene, bool binary, const std::string& sceneName) {
  if (!scene) {
    engine::Log::Warning("GLTFExporter: no scene to export");
    return;
  }
  Export({scene}, binary, sceneName);
}

void GLTFExporter::ExportSceneGLB() {
  engine::Scene& scene = engine::World::Current().GetActiveScene();
  std::vector<engine::Transform*> transforms;
  for (engine::SceneObject* root : scene.GetRootObjects()) transforms.push_back(&root->GetTransform());
  Export(transforms, true, scene.GetName());
}

void GLTFExporter::BeforeExport() {
  MetricsController* metrics = metricsController.Get();
  MaterialsManager* materials = materialsManager.Get();
  // Both states are saved before anything is switched off; read later, they would be false and
  // AfterExport would bring nothing back. A second call without AfterExport between would lose
  // them in the same way. A missing manager counts as off.
  isMetricksActive = metrics && metrics->showObjectsMetricsPermanent;
  isWireframeActive = materials && materials->_isActive;
  if (metrics) metrics->showObjectsMetricsPermanent = false;
  if (materials) materials->HideWireframeMode();
  if (metrics) metrics->SetActiveWallsAndObjectsMetrics(false);
}

void GLTFExporter::AfterExport() {
  if (MetricsController* metrics = metricsController.Get()) metrics->showObjectsMetricsPermanent = isMetricksActive;
  // The wireframe mode is switched on only if it was on before, while the metrics flag above is
  // written back with either value.
  if (isWireframeActive) {
    if (MaterialsManager* materials = materialsManager.Get()) materials->ShowWireframeMode(true, true);
  }
}

}  // namespace DuduverudIzeriv

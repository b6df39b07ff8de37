/*
 * Connects a box area to its layers, its project store and immediate-mode drawing. Saving turns
 * the record into JSON text, adds a screenshot and hands both to the store; loading runs the other
 * way, through a callback that ends in DeserializeFromJson. The DrawBounds overloads meet in one
 * mode switch, and the instance versions pick the material that the static ones take as an
 * argument. The main camera's transform and the cube mesh sit in static handles shared by the
 * managers and are looked up again once the handle no longer points at a live object. OnCreate has
 * to run before the instance drawing calls, since it fills the material and transform handles they
 * read.
 */
#include "scene/box/BoxAreaManager.h"

#include <array>
#include <stdexcept>

#include "core/geometry/PrimitiveHelper.h"
#include "core/utils/Utils.h"
#include "engine/core/JsonUtility.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/records/BoxAreaData.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

// The twelve edges of a box as corner index pairs: bottom ring, top ring, verticals.
constexpr std::array<std::pair<int, int>, 12> kEdges = {{
    {0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
}};

// Gives null when neither shader is found, so the drawing methods test the material before they
// set its pass. The hide flags keep this runtime material out of the scene's saved content.
engine::Material* MakeHiddenMaterial(const char* shaderName, const char* fallback) {
  engine::Shader* shader = engine::Shader::Find(shaderName);
  if (!shader) shader = engine::Shader::Find(fallback);
  if (!shader) return nullptr;
  engine::Material* m = engine::Material::Create(shader);
  m->SetHideFlags(engine::HideFlags::HideAndDontSave);
  return m;
}

// A null transform stands for bounds already given in world coordinates, hence the identity.
engine::Matrix4x4 MatrixOf(const engine::Transform* trs) {
  return trs ? trs->GetLocalToWorldMatrix() : engine::Matrix4x4::Identity();
}

}  // namespace

// The client handle goes into a static member, so the manager created last decides which client
// the others see.
void BoxAreaManager::OnCreate() {
  roomManagerNetController = roomNetController;
  trs_ = &GetTransform();
  // A name without a layer gives a negative index, and the getters hand that out as it is. The
  // replacement by 0 below applies to the cutters' static field alone.
  objectsLayer_ = engine::LayerMask::NameToLayer("BoxObject");
  areaBoundLayer_ = engine::LayerMask::NameToLayer("AreaBound");
  constructingLayer_ = engine::LayerMask::NameToLayer("ConstructingObject");
  // Cutters search the area-bound layer (layer 0 while no layer has that name, as areas use then).
  Boolean::BooleanSurface::intersectionLayer = areaBoundLayer_ >= 0 ? areaBoundLayer_ : 0;
  // The system's line shader, else the engine's plain coloured one.
  glMaterial_ = MakeHiddenMaterial("Custom/GLShader", "Hidden/Internal-Colored");
  // Both names are the same, so there is no second choice here: without that shader the handle
  // stays empty and CubeMeshBounds draws with the pass already in effect.
  transparentMaterial_ = MakeHiddenMaterial("Transparent", "Transparent");
}

/* PROJECT JSON */

std::shared_ptr<Serialization::BoxAreaData> BoxAreaManager::Serialize() {
  throw std::logic_error("BoxAreaManager.Serialize is not implemented");
}

void BoxAreaManager::DeserializeFromJson(const std::string& json) {
  (void)json;
  throw std::logic_error("BoxAreaManager.DeserializeFromJson is not implemented");
}

// Goes through the virtual Serialize, so a kind that overrides it gets its own record written. A
// null record becomes an empty string, which SaveToPlayersPrefs passes on to the store like other
// text.
std::string BoxAreaManager::SerializeToJson(bool prettyPrint) {
  const std::shared_ptr<Serialization::BoxAreaData> record = Serialize();
  return record ? engine::JsonUtility::ToJson(*record, prettyPrint) : std::string();
}

/* SAVE AND OPEN */

bool BoxAreaManager::SaveToPlayersPrefs(PlayersPrefsJSONSaver& jsonSaver, const std::string& name, bool takeScreenshot,
                                        bool isAutoSave, int scrWidth, int scrHeight, bool forceSaveLocal) {
  return SaveJSONtoPlayersPrefs(SerializeToJson(false), jsonSaver, name, takeScreenshot, isAutoSave, scrWidth,
                                scrHeight, forceSaveLocal);
}

// Static because it needs nothing from a manager: JSON obtained elsewhere can be stored the same
// way.
bool BoxAreaManager::SaveJSONtoPlayersPrefs(const std::string& jsonData, PlayersPrefsJSONSaver& jsonSaver,
                                            const std::string& name, bool takeScreenshot, bool isAutoSave,
                                            int scrWidth, int scrHeight, bool forceSaveLocal) {
  (void)takeScreenshot;  // every save carries an icon
  // Stays empty when there is no main camera, no render system or no positive size. The project is
  // still saved then, just without picture data.
  std::vector<std::uint8_t> image;
  engine::Camera* camera = engine::Camera::GetMain();
  engine::RenderSystem* render = engine::RenderSystem::Current();
  // The project's picture is the room as the view shows it, without the interface over it (the
  // save dialog that asked for this save included).
  if (camera && render && scrWidth > 0 && scrHeight > 0) image = render->Screenshot(*camera, scrWidth, scrHeight, false);
  return jsonSaver.SaveAllData(name, image, jsonData, isAutoSave, forceSaveLocal);
}

// The store may answer after this manager is gone, so the callback holds a handle and not `this`;
// a late answer then finds nothing and is dropped. The four loaders below follow the same pattern
// and differ in the key they ask by.
void BoxAreaManager::LoadFromPlayersPrefs(PlayersPrefsJSONSaver& jsonSaver, const std::string& name) {
  engine::Handle<BoxAreaManager> self(this);
  jsonSaver.GetDataJSON(name, [self](const std::string& json) {
    if (BoxAreaManager* m = self.Get()) m->DeserializeFromJson(json);
  });
}

void BoxAreaManager::LoadFromPlayersPrefs(PlayersPrefsJSONSaver& jsonSaver, std::int64_t id) {
  engine::Handle<BoxAreaManager> self(this);
  jsonSaver.GetDataJSON(id, [self](const std::string& json) {
    if (BoxAreaManager* m = self.Get()) m->DeserializeFromJson(json);
  });
}

void BoxAreaManager::LoadFromPlayersPrefsByLink(PlayersPrefsJSONSaver& jsonSaver, const std::string& link) {
  engine::Handle<BoxAreaManager> self(this);
  jsonSaver.GetDataJSONByLink(link, [self](const std::string& json) {
    if (BoxAreaManager* m = self.Get()) m->DeserializeFromJson(json);
  });
}

void BoxAreaManager::LoadByRenderId(PlayersPrefsJSONSaver& jsonSaver, const std::string& renderId) {
  engine::Handle<BoxAreaManager> self(this);
  jsonSaver.GetProjectByRenderId(renderId, [self](const std::string& json) {
    if (BoxAreaManager* m = self.Get()) m->DeserializeFromJson(json);
  });
}

void BoxAreaManager::LoadByPanoramaId(PlayersPrefsJSONSaver& jsonSaver, const std::string& panoramaId) {
  engine::Handle<BoxAreaManager> self(this);
  jsonSaver.GetProjectByPanoramaId(panoramaId, [self](const std::string& json) {
    if (BoxAreaManager* m = self.Get()) m->DeserializeFromJson(json);
  });
}

/* PRIMITIVES */

engine::SceneObject* BoxAreaManager::ProcessPrimitive(engine::SceneObject* go, const std::string& tag, int layer,
                                                      engine::Transform* parent, bool addCollider) {
  if (!go) return nullptr;
  engine::Collider* collider = go->GetComponent<engine::Collider>();
  // The request works both ways: a missing collider is added, and one that came with the primitive
  // is taken off. A collider that is already there is kept, whatever its shape.
  if (addCollider) {
    if (!collider) go->AddComponent<engine::BoxCollider>();
  } else if (collider) {
    // Removed at once and not at the end of the frame, so physics queries later in the same frame
    // no longer meet it.
    engine::Object::DestroyImmediate(collider);
  }
  go->SetTag(tag);
  go->SetLayer(layer);
  // Keeps the world placement, so the object does not jump when the parent is moved or turned; its
  // local values change instead.
  go->GetTransform().SetParent(parent, true);
  return go;
}

engine::SceneObject* BoxAreaManager::CreateBoxPrimitive(const std::string& tag, int layer, engine::Transform* parent,
                                                        bool addCollider) {
  return ProcessPrimitive(engine::Primitive::Create(engine::PrimitiveType::Cube), tag, layer, parent, addCollider);
}

engine::SceneObject* BoxAreaManager::CreateCylinderPrimitive(const std::string& tag, int layer,
                                                             engine::Transform* parent, bool addCollider) {
  // The tag, the layer and the collider choice go to the cylinder itself. The holder made next
  // gets none of them, so code that filters by tag or layer finds the inner object.
  engine::SceneObject* cylinder =
      ProcessPrimitive(engine::Primitive::Create(engine::PrimitiveType::Cylinder), tag, layer, parent, addCollider);
  engine::SceneObject* holder = engine::SceneObject::Create("Cylinder");
  engine::Transform& ct = cylinder->GetTransform();
  ct.SetParent(&holder->GetTransform(), false);
  ct.SetLocalPosition(Vector3::Zero());
  // A cylinder primitive stands along its y axis; a quarter turn about z lays it along the
  // holder's x. The turn sits on the inner object so that the holder's own rotation stays free for
  // the caller.
  ct.SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  holder->GetTransform().SetParent(parent, true);
  return holder;
}

/* DRAWING */

void BoxAreaManager::DrawBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& col,
                                DrawBoundsMode mode, float alpha) {
  // The separate `alpha` counts for the cube alone. With a colour of alpha 1 and `alpha` 0.3, the
  // cube is drawn at 0.3 while both line modes keep 1.
  if (mode == DrawBoundsMode::_3DCube) {
    engine::Color c = col;
    c.a = alpha;
    DrawBounds(bounds, trs, c, transparentMaterial_.Get(), mode);
  } else {
    DrawBounds(bounds, trs, col, glMaterial_.Get(), mode);
  }
}

void BoxAreaManager::DrawBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& col,
                                engine::Material* mat, DrawBoundsMode mode) {
  switch (mode) {
    case DrawBoundsMode::_3DLines: GLQuadBounds(bounds, trs, col, mat, 0.01f); break;
    case DrawBoundsMode::_3DCube: CubeMeshBounds(bounds, trs, col, mat); break;
    case DrawBoundsMode::GLBounds: GLBounds(bounds, trs, col, mat); break;
    default: break;  // an unknown mode draws nothing
  }
}

void BoxAreaManager::GLBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& color) {
  GLBounds(bounds, trs, color, glMaterial_.Get());
}

void BoxAreaManager::GLBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& color,
                              engine::Material* mat) {
  if (mat) engine::GL::SetPass(mat);
  // kEdges relies on the order of these points: 0 to 3 go round the bottom and 4 to 7 round the
  // top, each above its partner. In another order some lines would run as diagonals.
  const auto corners = Utils::BoundsPoints(bounds);
  engine::GL::PushMatrix();
  // Multiplied onto the matrix in effect, inside the push and pop pair, so the caller's matrix is
  // back afterwards.
  engine::GL::MultMatrix(MatrixOf(trs));
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(color);
  for (const auto& [a, b] : kEdges) {
    engine::GL::Vertex(corners[a]);
    engine::GL::Vertex(corners[b]);
  }
  engine::GL::End();
  engine::GL::PopMatrix();
}

void BoxAreaManager::GLQuadBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& color,
                                  engine::Material* mat, float thick) {
  // The lookup is repeated only while the handle is empty or its camera is gone; a camera found
  // once is used for as long as it lives.
  if (!s_camTrs.Exists())
    if (engine::Camera* main = engine::Camera::GetMain()) s_camTrs = &main->GetTransform();
  const engine::Transform* cam = s_camTrs.Get();
  const Vector3 camWorld = cam ? cam->GetPosition() : Vector3::Zero();
  // The corners are in the bounds' own space, so the camera has to be brought there too:
  // GLQuadSprite takes a cross product of differences between these points.
  const Vector3 camPos = trs ? trs->InverseTransformPoint(camWorld) : camWorld;
  if (mat) engine::GL::SetPass(mat);
  const auto corners = Utils::BoundsPoints(bounds);
  engine::GL::PushMatrix();
  engine::GL::MultMatrix(MatrixOf(trs));
  engine::GL::Begin(engine::GL::QUADS);
  engine::GL::Color(color);
  // GLQuadSprite widens to both sides of the edge, so it gets half: a thickness of 0.01 becomes
  // 0.005 each way.
  for (const auto& [a, b] : kEdges) GLQuadSprite(corners[a], corners[b], camPos, thick / 2);
  engine::GL::End();
  engine::GL::PopMatrix();
}

void BoxAreaManager::GLQuadSprite(const Vector3& p1, const Vector3& p2, const Vector3& camPos, float thick) {
  // Perpendicular to both the edge and the line of sight, so the strip turns its broad side to the
  // camera. For an edge from (0,0,0) to (1,0,0), a camera at (0,0,-5) and `thick` 0.005, the cross
  // product is (0,5,0) and n becomes (0,0.005,0).
  const Vector3 n = Vector3::Normalize(Vector3::Cross(p2 - p1, camPos - p1)) * thick;
  // The four corners go round the strip; swapping two of them would fold the quad over itself.
  engine::GL::Vertex(p1 - n);
  engine::GL::Vertex(p1 + n);
  engine::GL::Vertex(p2 + n);
  engine::GL::Vertex(p2 - n);
}

void BoxAreaManager::CubeMeshBounds(const engine::Bounds& bounds, const engine::Transform* trs,
                                    const engine::Color& col, engine::Material* mat) {
  if (!s_cachedCubeMesh.Exists()) s_cachedCubeMesh = PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Cube);
  engine::Mesh* mesh = s_cachedCubeMesh.Get();
  if (!mesh) return;
  engine::Bounds grown = bounds;
  // Slightly larger than the real box, so that its faces do not flicker against surfaces lying
  // exactly on the bounds.
  grown.Expand(0.001f);
  if (mat) {
    // Written into the material that was passed in, so the colour stays there for whoever uses
    // that material next.
    mat->SetColor(col);
    engine::GL::SetPass(mat);
  }
  // `trs` supplies position and rotation, while the box keeps its own size. GLBounds differs here,
  // as it applies the whole matrix.
  const Vector3 center = trs ? trs->TransformPoint(grown.center) : grown.center;
  const engine::Quaternion rot = trs ? trs->GetRotation() : engine::Quaternion::Identity();
  // The engine has no draw-mesh call, so the cube's triangles go out as one immediate list.
  engine::GL::PushMatrix();
  // Drops the matrix the caller had set, because the centre and rotation above are already in
  // world space.
  engine::GL::LoadIdentity();
  engine::GL::MultMatrix(engine::Matrix4x4::TRS(center, rot, grown.size()));
  engine::GL::Begin(engine::GL::TRIANGLES);
  engine::GL::Color(col);
  const std::vector<Vector3>& vertices = mesh->GetVertices();
  // The index list is unrolled, so a corner shared by several triangles is sent once for each of
  // them.
  for (int index : mesh->GetTriangles()) engine::GL::Vertex(vertices[static_cast<std::size_t>(index)]);
  engine::GL::End();
  engine::GL::PopMatrix();
}

void BoxAreaManager::GLSegments(const engine::Color& color, const std::vector<BoxArea::Segment>& segments) {
  if (engine::Material* m = glMaterial_.Get()) engine::GL::SetPass(m);
  engine::GL::PushMatrix();
  // The segment ends are read as local to the manager's transform, so the lines follow the area
  // when it moves.
  engine::GL::MultMatrix(MatrixOf(trs_.Get()));
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(color);
  for (const BoxArea::Segment& s : segments) {
    engine::GL::Vertex(s.p1);
    engine::GL::Vertex(s.p2);
  }
  engine::GL::End();
  engine::GL::PopMatrix();
}

// Sends vertices only; pass, colour and matrix must be set by the caller. LINES takes vertices in
// pairs, so inner points go out twice: 4 points make 3 segments and 6 vertices.
void BoxAreaManager::GLPolyLine(const std::vector<Vector3>& points) {
  if (points.size() < 2) return;
  engine::GL::Begin(engine::GL::LINES);
  for (std::size_t i = 1; i < points.size(); ++i) {
    engine::GL::Vertex(points[i - 1]);
    engine::GL::Vertex(points[i]);
  }
  engine::GL::End();
}

void BoxAreaManager::GLLine(const Vector3& p1, const Vector3& p2) {
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Vertex(p1);
  engine::GL::Vertex(p2);
  engine::GL::End();
}

}  // namespace DuduverudIzeriv

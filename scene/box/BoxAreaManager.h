#pragma once
// BoxAreaManager: the scene component that owns one box area and stands for it: default size,
// the layers of box objects, area bounds and objects under construction, the area's project JSON,
// save and open through a local project store, primitive models, and immediate-mode drawing of
// bounds, segments and lines for the editors. Kinds override Serialize and DeserializeFromJson.
// Lifecycle: OnCreate publishes the cloud client, caches the transform, resolves the layers and
// makes the two drawing materials. Main thread only; drawing runs in a camera's render callback.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/box/BoxArea.h"

namespace engine {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver;
namespace Serialization {
struct BoxAreaData;
}

enum class DrawBoundsMode : std::int32_t { GLBounds = 0, _3DCube = 1, _3DLines = 2 };

class BoxAreaManager : public engine::Component {
 public:
  // Default area size, metres; may be set on the scene object.
  float height = 4;
  float width = 10;
  float length = 10;
  // The cloud project client set on the scene object (a RoomManagerNetController), published
  // to all managers at creation.
  engine::Handle<engine::Component> roomNetController;
  static inline engine::Handle<engine::Component> roomManagerNetController;
  static inline engine::Handle<engine::Mesh> s_cachedCubeMesh;
  static inline engine::Handle<engine::Transform> s_camTrs;

  engine::Transform* Trs() const { return trs_.Get(); }
  engine::Material* GlMaterial() const { return glMaterial_.Get(); }
  engine::Material* TransparentMaterial() const { return transparentMaterial_.Get(); }
  int ObjectsLayer() const { return objectsLayer_; }
  int AreaBoundLayer() const { return areaBoundLayer_; }
  int ConstructingLayer() const { return constructingLayer_; }

  /* PROJECT JSON */
  // The base raises std::logic_error: a kind that does not override cannot be saved or opened.
  virtual std::shared_ptr<Serialization::BoxAreaData> Serialize();
  virtual void DeserializeFromJson(const std::string& json);
  // The JSON of Serialize(), indented when `prettyPrint`.
  virtual std::string SerializeToJson(bool prettyPrint);

  /* SAVE AND OPEN THROUGH A STORE */
  // False when the store refused the project (see PlayersPrefsJSONSaver::SaveAllData).
  bool SaveToPlayersPrefs(PlayersPrefsJSONSaver& jsonSaver, const std::string& name, bool takeScreenshot,
                          bool isAutoSave, int scrWidth, int scrHeight, bool forceSaveLocal);
  // Takes a screenshot icon of the main camera on every save, whatever `takeScreenshot` says.
  static bool SaveJSONtoPlayersPrefs(const std::string& jsonData, PlayersPrefsJSONSaver& jsonSaver,
                                     const std::string& name, bool takeScreenshot, bool isAutoSave, int scrWidth,
                                     int scrHeight, bool forceSaveLocal);
  // Each asks the store for the JSON and has it delivered to DeserializeFromJson (at once or
  // after a server answer).
  void LoadFromPlayersPrefs(PlayersPrefsJSONSaver& jsonSaver, const std::string& name);
  void LoadFromPlayersPrefs(PlayersPrefsJSONSaver& jsonSaver, std::int64_t id);
  void LoadFromPlayersPrefsByLink(PlayersPrefsJSONSaver& jsonSaver, const std::string& link);
  void LoadByRenderId(PlayersPrefsJSONSaver& jsonSaver, const std::string& renderId);
  void LoadByPanoramaId(PlayersPrefsJSONSaver& jsonSaver, const std::string& panoramaId);

  /* PRIMITIVES */
  static engine::SceneObject* ProcessPrimitive(engine::SceneObject* go, const std::string& tag, int layer,
                                               engine::Transform* parent, bool addCollider);
  static engine::SceneObject* CreateBoxPrimitive(const std::string& tag, int layer, engine::Transform* parent,
                                                 bool addCollider);
  // Returns the holder "Cylinder"; the cylinder inside lies along x and carries tag and layer.
  static engine::SceneObject* CreateCylinderPrimitive(const std::string& tag, int layer, engine::Transform* parent,
                                                      bool addCollider);

  /* DRAWING (call from a camera's render callback) */
  void DrawBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& col,
                  DrawBoundsMode mode, float alpha);
  static void DrawBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& col,
                         engine::Material* mat, DrawBoundsMode mode);
  void GLBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& color);
  static void GLBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& color,
                       engine::Material* mat);
  static void GLQuadBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& color,
                           engine::Material* mat, float thick);
  static void GLQuadSprite(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& camPos,
                           float thick);
  static void CubeMeshBounds(const engine::Bounds& bounds, const engine::Transform* trs, const engine::Color& col,
                             engine::Material* mat);
  void GLSegments(const engine::Color& color, const std::vector<BoxArea::Segment>& segments);
  static void GLPolyLine(const std::vector<engine::Vector3>& points);
  static void GLLine(const engine::Vector3& p1, const engine::Vector3& p2);

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Transform> trs_;
  engine::Handle<engine::Material> glMaterial_;
  engine::Handle<engine::Material> transparentMaterial_;
  int objectsLayer_ = -1;
  int areaBoundLayer_ = -1;
  int constructingLayer_ = -1;
};

}  // namespace DuduverudIzeriv

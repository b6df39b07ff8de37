#pragma once
// SubstrateRoomObject: the background drawing of a floor plan, a textured flat box on the floor
// that the user traces walls over. A reference segment (two points in the object's local x-z
// plane) whose real length the user enters brings the drawing to scale. It never enters the
// entity registry and writes no record into the area's object list; the plan stores it.
// Lifecycle: OnCreate hides its metrics. Main thread only.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

class SubstrateRoomObject : public RoomObject {
 public:
  // How deep a picture the user picks is laid out, metres.
  static constexpr float kPictureLength = 9.0f;
  // The longest Base64 text of a stored drawing that is decoded (64 MB of text).
  static constexpr std::size_t kMaxTextureDataLength = 64u << 20;

  engine::Vector2 segmentPoint1{0, 1};  // 2D x is local x, 2D y is local z
  engine::Vector2 segmentPoint2{0, -1};

  engine::Texture2D* CurrentTexture() const { return m_currentTexture.Get(); }
  const std::string& CurrentTextureUrl() const { return m_currentTextureUrl; }

  // Registers nothing: the substrate never enters the entity registry.
  bool SetOrCreateEntityID(const std::string& sReservedId) override;
  // Always hidden.
  void ShowMetrics(bool show) override;
  // Box collider (width, height, length); the model's local scale the same; no base step.
  void SetScale(float height, float length, float width) override;
  using BoxObject::SetScale;

  // Active exactly when `tex` exists; then a 0.1 thick box `height` deep, as wide as the
  // picture's aspect asks, showing the picture.
  void SetTexturePreserveAspect(engine::Texture2D* tex, float height);
  // The main texture of the first renderer's material; without a texture the object hides.
  void SetTexture(engine::Texture2D* tex);
  void SetTextureUrl(const std::string& url) { m_currentTextureUrl = url; }
  // Reads the picture at a relative content address (ITextureUrlReader); other addresses are
  // refused with a logged error.
  void ReadTexture(const std::string& url);
  void DeleteTexture();
  bool IsTextureSeted() const { return m_currentTexture.Exists(); }

  float SegmentSize() const { return (segmentPoint1 - segmentPoint2).Magnitude(); }
  engine::Vector3 WorldSegmentPoint1() const;
  engine::Vector3 WorldSegmentPoint2() const;
  // Scales the box and the segment ends so that the segment measures `targetSize`.
  void AdaptSizeBySegment(float targetSize);

  // None: the substrate is not written into the area's object list.
  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  // Reads a SubstrateRoomObjectData: the picture (stored Base64 or its address), pose, size,
  // segment and visibility. Stored picture text that is too long or decodes to nothing is an
  // error: the substrate stays hidden.
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Texture2D> m_currentTexture;
  std::string m_currentTextureUrl;
};

}  // namespace DuduverudIzeriv

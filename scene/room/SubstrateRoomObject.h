#pragma once
// SubstrateRoomObject: the plan's underlay picture, a flat box under the plan that walls are
// traced over. It keeps the picture and the address it came from, and two calibration points in
// its own horizontal plane (metres) that mark a known distance on the picture: typing that
// distance's real length rescales the picture about the object's origin.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

class SubstrateRoomObject : public RoomObject {
 public:
  static constexpr float kPictureLength = 9.0f;  // metres along the depth axis
  static constexpr float kThickness = 0.1f;

  engine::Vector2 segmentPoint1{0, 1}, segmentPoint2{0, -1};
  std::string textureUrl;

  engine::Texture2D* Texture() const { return texture_.Get(); }
  bool HasTexture() const { return texture_.Exists(); }
  float SegmentSize() const { return (segmentPoint1 - segmentPoint2).Magnitude(); }
  engine::Vector3 WorldSegmentPoint1() const;
  engine::Vector3 WorldSegmentPoint2() const;
  // The picture `length` metres deep and length × its aspect wide; the substrate is shown.
  void SetTexturePreserveAspect(engine::Texture2D* picture, float length);
  // The picture and its address are cleared and the substrate is hidden.
  void DeleteTexture();
  // Divides the box and both points by SegmentSize ÷ length; nothing for a length of 0, a
  // segment of length 0 or a segment that already measures it.
  void AdaptSizeBySegment(float length);

 private:
  engine::Handle<engine::Texture2D> texture_;
};

}  // namespace DuduverudIzeriv

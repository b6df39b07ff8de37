#pragma once
// LightSerializationData: a snapshot of the sun and ambient light; all zero when created.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

class LightSerializationData {
 public:
  engine::Color ambientColor{0, 0, 0, 0};
  float ambientIntensity = 0;
  engine::Color lightColor{0, 0, 0, 0};
  float intensity = 0;
  float atmosphereThikness = 0;
  engine::Color skyBoxColor{0, 0, 0, 0};
  int ambientMode = 0;
  engine::Vector3 lightRotation;  // degrees
  float phase = 0;
  bool updatePhase = false;
};

}  // namespace DuduverudIzeriv

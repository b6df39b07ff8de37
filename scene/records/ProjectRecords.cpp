/*
 * Binds the members of the camera, saved-view and light records to their JSON keys. Each key is
 * part of the saved format, so a member can be renamed freely but its string cannot.
 */
#include "scene/records/ProjectRecords.h"

namespace DuduverudIzeriv::Serialization {

void CameraData::Fields(engine::JsonFields& f) {
  f("isOrthographic", isOrthographic);
  f("targetPos", targetPos);
  f("rotation", rotation);
  f("desiredDistance", desiredDistance);
  f("position", position);
  f("target2dPos", target2dPos);
  f("orthographicSize", orthographicSize);
}

void CameraPositionData::Fields(engine::JsonFields& f) {
  f("name", name);
  f("id", id);
  f("cameraPosition", cameraPosition);
  f("cameraRotation", cameraRotation);
  f("targetPosition", targetPosition);
  f("mouseRotation", mouseRotation);
  // The key differs from the "orthographicSize" of CameraData; the two records are not
  // interchangeable.
  f("orthoSize", orthoSize);
  f("desiredDistance", desiredDistance);
  f("showInEstimate", showInEstimate);
}

void LightData::Fields(engine::JsonFields& f) {
  f("position", position);
  f("rotation", rotation);
  f("intensity", intensity);
  f("color", color);
  f("range", range);
  f("lightType", lightType);
  // The values of AmbientMode are not consecutive: Flat is 3 and there is no 2.
  f("ambientMode", ambientMode);
  f("skyBoxName", skyBoxName);
  f("ambientColor", ambientColor);
  f("phase", phase);
  f("updatePhase", updatePhase);
  f("ceilShadow", ceilShadow);
  f("postprocessPreset", postprocessPreset);
}

}  // namespace DuduverudIzeriv::Serialization

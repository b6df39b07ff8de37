/*
 * Maps the render jobs to and from JSON and unpacks the two texts nested in them, the encoded
 * project and the panorama's custom parameters. A job is read through Fields first; its nested
 * texts are decoded by separate calls.
 */
#include "renders/orders/RenderWebRequest.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/orders/RenderRecords.h"

namespace DuduverudIzeriv::OctaneNetwork {

// error_ is not listed, so it never becomes part of the JSON.
void RenderWebRequest::Fields(engine::JsonFields& f) {
  f("projectJson", projectJson);
  f("renderId", renderId);
  f("company", company);
  f("userId", userId);
  f("quality", quality);
  f("resolution", resolution);
  f("customParameter", customParameter);
}

// Meant for one call per job: success replaces the text, and a second call would hand plain JSON
// to the decoder.
void RenderWebRequest::ProjectJsonConvertFromBytes() {
  std::string why;
  std::optional<std::string> json = RenderProjectText::ToProjectJson(projectJson, &why);
  if (!json) {
    error_ = true;
    engine::Log::Error("[RenderWebRequest] The project of render " + renderId + " cannot be read: " + why);
    return;
  }
  projectJson = std::move(*json);
}

void PanoramaWebRequest::CustomParameters::Fields(engine::JsonFields& f) {
  f("camPos", camPos);
  f("quality", quality);
  f("resolution", resolution);
  f("renderAutoLighting", renderAutoLighting);
  f("renderDefaultLightIntensity", renderDefaultLightIntensity);
}

std::string PanoramaWebRequest::CustomParameters::GetLightData() const {
  RenderSerializtionData data;
  data.renderAutoLighting = renderAutoLighting;
  data.renderDefaultLightIntensity = renderDefaultLightIntensity;
  return engine::JsonUtility::ToJson(data);
}

void PanoramaWebRequest::Fields(engine::JsonFields& f) {
  // The base call keeps the still-render keys in a panorama job.
  RenderWebRequest::Fields(f);
  f("panoramaId", panoramaId);
}

std::optional<PanoramaWebRequest::CustomParameters> PanoramaWebRequest::GetCustomParameters() const {
  engine::Log::Info("GetCustomParameters " + customParameter);
  if (customParameter.empty()) return std::nullopt;
  // Parsed anew on each call; the caller gets its own copy.
  return engine::JsonUtility::FromJson<CustomParameters>(customParameter);
}

}  // namespace DuduverudIzeriv::OctaneNetwork

#pragma once
// The render service's job records as a render node reads them: a still render (RenderWebRequest)
// and a panorama (PanoramaWebRequest, with its custom parameters). Nothing in the application
// receives them; they fix the job layout and decode the project text the orders send.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv::OctaneNetwork {

class RenderWebRequest : public engine::JsonRecord {
 public:
  // First the project text of the order (RenderProjectText), after ProjectJsonConvertFromBytes the
  // project JSON itself.
  std::string projectJson;
  std::string renderId;
  std::string company;
  std::string userId;
  std::int32_t quality = 0;
  std::string resolution;
  std::string customParameter;

  void Fields(engine::JsonFields& f) override;

  // Decodes projectJson in place. Never throws: an unreadable text is kept as it was, logged and
  // marked by IsError.
  void ProjectJsonConvertFromBytes();
  bool IsError() const { return error_; }

 private:
  bool error_ = false;
};

class PanoramaWebRequest : public RenderWebRequest {
 public:
  // The layout of the panorama order's "custom_parameter".
  struct CustomParameters : engine::JsonRecord {
    engine::Vector3 camPos{};  // world units
    std::string quality;
    std::string resolution;
    std::int32_t renderAutoLighting = 2;
    std::int32_t renderDefaultLightIntensity = 2;

    void Fields(engine::JsonFields& f) override;
    // The lighting flags as a still render's custom parameters (renderResolution left empty).
    std::string GetLightData() const;
  };

  std::string panoramaId;

  void Fields(engine::JsonFields& f) override;
  // None for an empty customParameter; an unreadable one throws engine::JsonError.
  std::optional<CustomParameters> GetCustomParameters() const;
};

}  // namespace DuduverudIzeriv::OctaneNetwork

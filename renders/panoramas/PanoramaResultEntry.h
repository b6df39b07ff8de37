#pragma once
// PanoramaResultEntry: a finished (or unfinished) panorama of the render service, as the service's
// panorama list gives it, with the custom parameters of its order.

#include <optional>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv::PanoramaSystem {

struct PanoramaResultEntry : engine::JsonRecord {
  struct CustomParameters : engine::JsonRecord {
    engine::Vector3 camPos{};  // the order's camera position, scene coordinates
    std::string quality;
    std::string resolution;
    void Fields(engine::JsonFields& f) override;
  };

  std::string name;
  std::string id;
  std::string url;        // the preview picture
  std::string renderUrl;  // the full equirectangular picture; empty while not ready
  std::string viewUrl;
  std::string customParameters;  // JSON text of CustomParameters

  void Fields(engine::JsonFields& f) override;
  // None for an empty or unreadable text (the failure and the text are logged).
  std::optional<CustomParameters> GetCustomParameters() const;
  std::string GetViewUrl() const { return viewUrl + "/vr"; }
  std::string ToString() const;
};

}  // namespace DuduverudIzeriv::PanoramaSystem

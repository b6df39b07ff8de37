#pragma once
// HttpConfigController: the server addresses of the HTTP configuration and the addresses built
// from them. Static; the server configuration sets the values at start-up.

#include <string>

namespace DuduverudIzeriv {

class HttpConfigController {
 public:
  // The configured parts; empty until the server configuration sets them.
  struct Config {
    std::string protocol;                // prefix such as "https://"
    std::string serverAddress;           // the API server, no trailing slash
    std::string resourcesServerAddress;  // the resources server, no trailing slash
    std::string resourcesFolder;
    std::string defaultYoutubeUrl;       // without the protocol prefix
    std::string tutorialPdf;             // the online manual, without the protocol prefix
  };
  static Config& Configuration() { return config_; }

  static const std::string& ServerAddress() { return config_.serverAddress; }
  // The resources server, "/", the resources folder and "/" (it ends in a slash).
  static std::string ResourcesServerAddress() {
    return config_.resourcesServerAddress + "/" + config_.resourcesFolder + "/";
  }
  static std::string DefaulYoutubeUrl() { return config_.protocol + config_.defaultYoutubeUrl; }
  static std::string TutorialPdf() { return config_.protocol + config_.tutorialPdf; }
  // The bug report endpoint: the server address, "/" and "bug-reports".
  static std::string BugReportsUrl() { return config_.serverAddress + "/bug-reports"; }

 private:
  static inline Config config_;
};

}  // namespace DuduverudIzeriv

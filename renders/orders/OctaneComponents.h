#pragma once
// The render service's small scene components: the socket settings of a direct connection
// (OctaneClient; no operation of this build connects with them, the order controllers only find
// it), the render node's capture state (OctaneManager) and the web interface's singleton
// (OctaneWebInterface). None has lifecycle steps of its own.

#include <cstdint>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv::OctaneNetwork {

class OctaneClient : public engine::Component {
 public:
  static constexpr float CONNECT_DELAY = 10;  // seconds between connection attempts
  static constexpr std::int32_t MAX_CONNECTION_ATTEMPT_COUNT = 10;

  std::string webSockAddres = "wss://api.interior-designer.example/my_proxy/";
  std::int32_t webSockPort = 443;
  std::string serverIP = "127.0.0.1";
  std::int32_t serverPort = 4444;
};

class OctaneWebInterface : public MonoSingleton<OctaneWebInterface> {};

}  // namespace DuduverudIzeriv::OctaneNetwork

class OctaneManager : public engine::Component {
 public:
  bool captured = false;
  std::int32_t m_MaxSamplesPerPixel = 0;
};

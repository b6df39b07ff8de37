#pragma once
// EditorP2PClient: the baking host's peer on the same machine over UDP. A datagram is one event
// code byte followed by UTF-8 text. The owner opens the socket and polls EditorUpdate (one datagram
// per poll); events are raised on the polling thread. Only datagrams from 127.0.0.1 and the peer's
// port `m_iPort`, of at most kMaxDatagramBytes, are read; others are logged and dropped.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/net/UdpSocket.h"

namespace DuduverudIzeriv {

class EditorP2PClient {
 public:
  enum class Events : std::uint8_t {
    GetAssetsPathRequest = 1,
    GetAssetsPathResponce = 2,
    StartBakeRequest = 3,
    BakeCompletedResponce = 4,
  };

  struct BakeData : engine::JsonRecord {
    std::string m_sAssetsPath;  // the baked output's folder inside the receiver's assets
    std::string m_sProjectName;
    std::string sUserID;
    std::string sCompanyName;
    std::string sBakeId;
    void Fields(engine::JsonFields& f) override {
      f("m_sAssetsPath", m_sAssetsPath);
      f("m_sProjectName", m_sProjectName);
      f("sUserID", sUserID);
      f("sCompanyName", sCompanyName);
      f("sBakeId", sBakeId);
    }
  };

  static constexpr const char* LOCAL_IP = "127.0.0.1";
  static constexpr std::size_t kMaxDatagramBytes = 16 * 1024;

  std::int32_t m_iPort = 31000;  // the peer's port
  bool m_bIsServer = false;
  engine::Event<const std::string&> onGetPathResponce;
  engine::Event<const BakeData&> onStartBakeRequest;
  engine::Event<const std::string&> onBakeCompletedResponce;
  std::unique_ptr<engine::UdpSocket> m_udpClient;

  // Binds this side's socket on 127.0.0.1 (0: a free port); false, logged, when it cannot.
  bool Open(int localPort = 0);
  int LocalPort() const { return m_udpClient ? m_udpClient->Port() : 0; }

  // The owner's poll: starts the receive when none is pending and hands on a datagram that came.
  void EditorUpdate();
  void SendPathRequest();
  void SendStringMessage(Events id, const std::string& msg);
  void SendStringMessage(Events id, const engine::UdpEndpoint& endPoint, const std::string& msg);
  // One received datagram and its sender.
  void OreceiveMessage(std::span<const std::uint8_t> buffer, const engine::UdpEndpoint& sender);

  // The datagram of an event: the code byte and the UTF-8 text.
  static std::string Datagram(Events id, const std::string& msg);

 private:
  bool FromPeer(const engine::UdpEndpoint& sender) const;
};

}  // namespace DuduverudIzeriv

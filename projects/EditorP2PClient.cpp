#include "projects/EditorP2PClient.h"

#include <exception>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace DuduverudIzeriv {

bool EditorP2PClient::Open(int localPort) {
  std::string error;
  m_udpClient = engine::UdpSocket::Open(localPort, error);
  if (!m_udpClient) engine::Log::Error("[EditorP2PClient] " + error);
  return m_udpClient != nullptr;
}

void EditorP2PClient::EditorUpdate() {
  if (!m_udpClient) return;
  if (!m_udpClient->ReceivePending() && !m_udpClient->BeginReceive(kMaxDatagramBytes)) return;
  std::optional<engine::UdpDatagram> datagram = m_udpClient->PollReceive();
  if (!datagram) {
    if (!m_udpClient->LastError().empty()) engine::Log::Error("[EditorP2PClient] " + m_udpClient->LastError());
    return;
  }
  if (datagram->truncated) {
    engine::Log::Error("[EditorP2PClient] A datagram over " + std::to_string(kMaxDatagramBytes) +
                       " bytes from port " + std::to_string(datagram->sender.port) + " is dropped");
    return;
  }
  if (!FromPeer(datagram->sender)) {
    engine::Log::Warning("[EditorP2PClient] A datagram from " + datagram->sender.address + ":" +
                         std::to_string(datagram->sender.port) + ", not the peer, is dropped");
    return;
  }
  OreceiveMessage(datagram->bytes, datagram->sender);
}

bool EditorP2PClient::FromPeer(const engine::UdpEndpoint& sender) const {
  return sender.address == LOCAL_IP && sender.port == m_iPort;
}

void EditorP2PClient::OreceiveMessage(std::span<const std::uint8_t> buffer, const engine::UdpEndpoint& sender) {
  if (buffer.empty()) {
    engine::Log::Error("Received UDP with zero buffer");
    return;
  }
  const std::string payload(buffer.begin() + 1, buffer.end());
  switch (static_cast<Events>(buffer[0])) {
    case Events::GetAssetsPathRequest:
      engine::Log::Info("GetAssetsPathRequest");
      SendStringMessage(Events::GetAssetsPathResponce, sender, engine::Paths::ApplicationDataPath().string());
      break;
    case Events::GetAssetsPathResponce:
      engine::Log::Info("GetAssetsPathResponce");
      onGetPathResponce.Invoke(payload);
      break;
    case Events::StartBakeRequest: {
      BakeData data;
      try {
        engine::JsonUtility::FromJsonOverwrite(payload, data);
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("[EditorP2PClient] The bake request cannot be read: ") + e.what());
        return;
      }
      onStartBakeRequest.Invoke(data);
      break;
    }
    case Events::BakeCompletedResponce:
      onBakeCompletedResponce.Invoke(payload);
      break;
    default:
      break;  // not ours
  }
}

std::string EditorP2PClient::Datagram(Events id, const std::string& msg) {
  std::string bytes(1, static_cast<char>(id));
  bytes += msg;
  return bytes;
}

void EditorP2PClient::SendPathRequest() { SendStringMessage(Events::GetAssetsPathRequest, ""); }

void EditorP2PClient::SendStringMessage(Events id, const std::string& msg) {
  SendStringMessage(id, engine::UdpEndpoint{LOCAL_IP, m_iPort}, msg);
}

void EditorP2PClient::SendStringMessage(Events id, const engine::UdpEndpoint& endPoint, const std::string& msg) {
  if (!m_udpClient) {
    engine::Log::Error("[EditorP2PClient] No socket: nothing is sent");
    return;
  }
  const std::string bytes = Datagram(id, msg);
  std::string error;
  if (!m_udpClient->SendTo(endPoint,
                           std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error))
    engine::Log::Error("[EditorP2PClient] " + error);
}

}  // namespace DuduverudIzeriv

#pragma once
// UdpSocket: a datagram socket bound to 127.0.0.1 with at most one pending receive, which its owner
// polls (no thread: the system keeps arriving datagrams until the poll takes one).
//
//   std::string error;
//   auto socket = engine::UdpSocket::Open(0, error);   // a free port
//   socket->SendTo({"127.0.0.1", 31000}, bytes);
//   if (!socket->ReceivePending()) socket->BeginReceive();
//   if (auto datagram = socket->PollReceive()) Use(datagram->bytes, datagram->sender);

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct UdpEndpoint {
  std::string address;  // dotted IPv4
  int port = 0;
  bool operator==(const UdpEndpoint&) const = default;
};

struct UdpDatagram {
  std::vector<std::uint8_t> bytes;  // at most the receive's cap
  UdpEndpoint sender;
  bool truncated = false;  // the datagram was longer than the cap; `bytes` holds its start
};

class UdpSocket {
 public:
  static constexpr const char* kLoopback = "127.0.0.1";
  // A receive keeps at most this many bytes of a datagram unless told otherwise.
  static constexpr std::size_t kDefaultMaxDatagramBytes = 64 * 1024;

  // Bound to 127.0.0.1:port (0: a free one); null with `error` when the port cannot be bound.
  static std::unique_ptr<UdpSocket> Open(int port, std::string& error);
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  int Port() const { return port_; }

  // Sends `bytes` whole as one datagram; false with `error` when the system refused it.
  bool SendTo(const UdpEndpoint& to, std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  // Starts the receive; false when one is pending already.
  bool BeginReceive(std::size_t maxBytes = kDefaultMaxDatagramBytes);
  bool ReceivePending() const { return pending_; }
  // The datagram of the pending receive once one has arrived (the receive then ends), else none.
  // A failed receive ends too: none, and LastError() tells why.
  std::optional<UdpDatagram> PollReceive();
  const std::string& LastError() const { return lastError_; }

 private:
  UdpSocket(int fd, int port) : fd_(fd), port_(port) {}
  int fd_ = -1;
  int port_ = 0;
  bool pending_ = false;
  std::size_t maxBytes_ = kDefaultMaxDatagramBytes;
  std::string lastError_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace engine

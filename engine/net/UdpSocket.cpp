/*
 * Opens a non-blocking IPv4 datagram socket on the loopback address, sends whole datagrams and
 * takes arriving ones by polling. Open builds the object once bind and getsockname have both
 * succeeded, so a caller gets either a bound socket or an error text. BeginReceive arms a receive
 * and PollReceive ends it with a datagram or a failure, while an empty queue leaves it armed.
 */
#include "engine/net/UdpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string SystemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

std::unique_ptr<UdpSocket> UdpSocket::Open(int port, std::string& error) {
  if (port < 0 || port > 65535) {
    error = "No such UDP port: " + std::to_string(port);
    return nullptr;
  }
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    error = SystemError("UDP socket");
    return nullptr;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The text is built before close, which may overwrite errno.
    error = SystemError(("UDP bind to 127.0.0.1:" + std::to_string(port)).c_str());
    ::close(fd);
    return nullptr;
  }
  // With port 0 the system chooses, so the bound address is read back to learn the real port.
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error = SystemError("UDP getsockname");
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<UdpSocket>(new UdpSocket(fd, ntohs(address.sin_port)));
}

UdpSocket::~UdpSocket() {
  if (fd_ >= 0) ::close(fd_);
}

bool UdpSocket::SendTo(const UdpEndpoint& to, std::span<const std::uint8_t> bytes, std::string* error) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port 0 is fine for Open but not as a destination. inet_pton takes dotted IPv4 only, so a name
  // such as "localhost" is refused without a lookup.
  if (to.port <= 0 || to.port > 65535 || ::inet_pton(AF_INET, to.address.c_str(), &address.sin_addr) != 1) {
    if (error) *error = "No such UDP address: " + to.address + ":" + std::to_string(to.port);
    return false;
  }
  address.sin_port = htons(static_cast<std::uint16_t>(to.port));
  const ssize_t sent =
      ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (sent < 0 || static_cast<std::size_t>(sent) != bytes.size()) {
    if (error) *error = sent < 0 ? SystemError("UDP send") : "UDP send: the datagram was cut";
    return false;
  }
  return true;
}

bool UdpSocket::BeginReceive(std::size_t maxBytes) {
  if (pending_) return false;
  pending_ = true;
  maxBytes_ = maxBytes;
  // LastError() therefore speaks of the latest receive only.
  lastError_.clear();
  return true;
}

std::optional<UdpDatagram> UdpSocket::PollReceive() {
  if (!pending_) return std::nullopt;
  // One byte more than the cap tells a datagram over it.
  buffer_.resize(maxBytes_ + 1);
  sockaddr_in from{};
  socklen_t length = sizeof from;
  // MSG_TRUNC makes the result the datagram's full length, even past the buffer. With a cap of 4,
  // a datagram of 10 bytes gives 10: truncated is set and min(10, 4) bytes are kept.
  const ssize_t received =
      ::recvfrom(fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT | MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &length);
  if (received < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return std::nullopt;
    // A failed receive ends; the owner may start the next one.
    lastError_ = SystemError("UDP receive");
    pending_ = false;
    return std::nullopt;
  }
  // Zero is a valid result: an empty datagram ends the receive too.
  pending_ = false;
  UdpDatagram datagram;
  const auto size = static_cast<std::size_t>(received);
  datagram.truncated = size > maxBytes_;
  datagram.bytes.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(std::min(size, maxBytes_)));
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
  datagram.sender = {text, ntohs(from.sin_port)};
  return datagram;
}

}  // namespace engine

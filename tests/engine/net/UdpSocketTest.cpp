// Datagram sockets on 127.0.0.1: whole datagrams with their sender, one pending receive that its
// owner polls, a cap that tells an over-long datagram, and bad addresses refused.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/UdpSocket.h"

namespace {

using engine::UdpDatagram;
using engine::UdpSocket;

// The span borrows the string's storage. A temporary argument lasts to the end of the full
// expression, which covers a SendTo call, but the span must not be kept beyond that.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Text(const UdpDatagram& d) { return {d.bytes.begin(), d.bytes.end()}; }

// Polls until a datagram came (the system delivers loopback datagrams at once; bounded anyway).
std::optional<UdpDatagram> Receive(UdpSocket& socket, std::size_t cap = UdpSocket::kDefaultMaxDatagramBytes) {
  // A receive that is already pending keeps the cap it was started with, and the cap passed here
  // is then ignored.
  if (!socket.ReceivePending()) socket.BeginReceive(cap);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    if (auto datagram = socket.PollReceive()) return datagram;
    std::this_thread::yield();
  }
  // After 10 s without a datagram the result is empty, so callers assert it before they read the
  // datagram.
  return std::nullopt;
}

// Port 0 lets the system pick a free port, so sockets opened together do not collide. A failure is
// recorded here but does not stop the test, so callers must still check the pointer before use.
std::unique_ptr<UdpSocket> Open() {
  std::string error;
  auto socket = UdpSocket::Open(0, error);
  EXPECT_TRUE(socket) << error;
  return socket;
}

TEST(UdpSocket, ADatagramArrivesWholeWithItsSender) {
  auto a = Open(), b = Open();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->Port(), 0);
  EXPECT_NE(a->Port(), b->Port());
  // The text starts with a byte of value 2 and goes on with multi-byte UTF-8, so control bytes and
  // bytes above 0x7F must both arrive unchanged.
  ASSERT_TRUE(a->SendTo({"127.0.0.1", b->Port()}, Bytes(std::string(1, 2) + "/путь/к папке")));
  // Both datagrams are sent before b starts a receive. They wait in the system's queue and must
  // come out as two, not joined.
  ASSERT_TRUE(a->SendTo({"127.0.0.1", b->Port()}, Bytes("")));
  const auto first = Receive(*b);
  ASSERT_TRUE(first);
  EXPECT_EQ(Text(*first), std::string(1, 2) + "/путь/к папке");
  EXPECT_EQ(first->sender, (engine::UdpEndpoint{"127.0.0.1", a->Port()}));
  EXPECT_FALSE(first->truncated);
  const auto empty = Receive(*b);
  ASSERT_TRUE(empty) << "an empty datagram is a datagram too";
  EXPECT_TRUE(empty->bytes.empty());
}

TEST(UdpSocket, OneReceiveIsPendingAtATimeAndNothingComesWithoutADatagram) {
  auto socket = Open();
  ASSERT_TRUE(socket);
  EXPECT_FALSE(socket->PollReceive()) << "no receive started";
  ASSERT_TRUE(socket->BeginReceive());
  EXPECT_FALSE(socket->BeginReceive()) << "one is pending";
  EXPECT_TRUE(socket->ReceivePending());
  // A poll that finds nothing must neither end the pending receive nor leave an error behind.
  EXPECT_FALSE(socket->PollReceive());
  EXPECT_TRUE(socket->ReceivePending()) << "still waiting";
  EXPECT_TRUE(socket->LastError().empty());
}

TEST(UdpSocket, ADatagramOverTheCapIsMarkedAndCut) {
  auto a = Open(), b = Open();
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(a->SendTo({"127.0.0.1", b->Port()}, Bytes(std::string(100, 'x'))));
  // The cap of 10 is smaller than the 100 bytes sent, so 10 bytes are kept and the flag tells that
  // the rest was lost.
  const auto datagram = Receive(*b, 10);
  ASSERT_TRUE(datagram);
  EXPECT_TRUE(datagram->truncated);
  EXPECT_EQ(datagram->bytes.size(), 10u);
}

TEST(UdpSocket, BadAddressesAndPortsAreRefused) {
  std::string error;
  // Port numbers have 16 bits, so 70000 is above the highest one, 65535.
  EXPECT_FALSE(UdpSocket::Open(70000, error));
  EXPECT_FALSE(error.empty());
  auto socket = Open();
  ASSERT_TRUE(socket);
  error.clear();
  EXPECT_FALSE(socket->SendTo({"not an address", 1000}, Bytes("a"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(socket->SendTo({"127.0.0.1", 0}, Bytes("a")));
  // A taken port cannot be bound twice.
  error.clear();
  // The first socket is still open here and holds its port. The error text must name that port.
  EXPECT_FALSE(UdpSocket::Open(socket->Port(), error));
  EXPECT_NE(error.find(std::to_string(socket->Port())), std::string::npos) << error;
}

}  // namespace

// The baking host's UDP peer: one datagram per poll, the four codes, the path request answered to
// its sender with the data path, and datagrams that are empty, too long or not from the peer.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/JsonUtility.h"
#include "engine/core/Paths.h"
#include "engine/net/UdpSocket.h"
#include "projects/EditorP2PClient.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using Events = EditorP2PClient::Events;

// The span borrows the string's bytes and copies nothing, so the string must outlive its use. A
// temporary passed to SendFrom lives until that call returns, which is long enough.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Pairs the client under test with a second socket that plays its peer. Messages the client
// accepts end up in the three string lists, and what it logs ends up in the capture, so a test can
// tell an event from a dropped datagram.
class EditorPeer : public ::testing::Test {
 protected:
  // EXPECT is used since gtest's ASSERT macros return from the function and cannot be used in a
  // constructor. The peer is opened on port 0 first, because the client needs the port that it
  // actually got.
  EditorPeer() {
    std::string error;
    other = engine::UdpSocket::Open(0, error);
    EXPECT_TRUE(other) << error;
    client.m_iPort = other->Port();
    EXPECT_TRUE(client.Open());
    client.onGetPathResponce.Add([this](const std::string& p) { paths.push_back(p); });
    // Path and id are joined as "/a/b|bake-7", so one string comparison covers both fields.
    client.onStartBakeRequest.Add([this](const EditorP2PClient::BakeData& d) { bakes.push_back(d.m_sAssetsPath + "|" + d.sBakeId); });
    client.onBakeCompletedResponce.Add([this](const std::string& p) { completed.push_back(p); });
  }
  // ASSERT_TRUE leaves just this helper when a send fails; the calling test goes on and then fails
  // at its own checks.
  void SendFrom(engine::UdpSocket& from, const std::string& datagram) {
    ASSERT_TRUE(from.SendTo({"127.0.0.1", client.LocalPort()}, Bytes(datagram)));
  }
  // Polls until the peer has taken one datagram (a loopback datagram is there at once).
  void PollOne() {
    // The log is counted along with the events because a refused datagram raises no event and
    // shows itself by its message alone. A datagram that causes neither would keep this loop going
    // for its full five seconds.
    const std::size_t before = log.Entries().size() + paths.size() + bakes.size() + completed.size();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      client.EditorUpdate();
      if (log.Entries().size() + paths.size() + bakes.size() + completed.size() > before) return;
      std::this_thread::yield();
    }
  }
  // Arms a single receive and polls for it. Nothing within five seconds gives nullopt, so a
  // missing answer fails the test and does not hang it.
  std::optional<engine::UdpDatagram> ReceiveOther() {
    other->BeginReceive();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until)
      if (auto d = other->PollReceive()) return d;
    return std::nullopt;
  }

  // Members are built in this order and destroyed in reverse, so the capture already stands when
  // the client opens its socket and is still there when the client goes.
  testing_support::LogCapture log;
  std::unique_ptr<engine::UdpSocket> other;
  EditorP2PClient client;
  std::vector<std::string> paths, bakes, completed;
};

TEST_F(EditorPeer, ThePathRequestIsAnsweredToItsSenderWithTheDataPath) {
  // One byte of value 1 is the whole request: a code with no text behind it.
  SendFrom(*other, std::string(1, 1));
  PollOne();
  EXPECT_TRUE(log.Has(engine::LogType::Log, "GetAssetsPathRequest"));
  const auto answer = ReceiveOther();
  ASSERT_TRUE(answer);
  EXPECT_EQ(std::string(answer->bytes.begin(), answer->bytes.end()),
            EditorP2PClient::Datagram(Events::GetAssetsPathResponce, engine::Paths::ApplicationDataPath().string()));
  // The answer has to leave from the very socket that took the request, not from a fresh one.
  EXPECT_EQ(answer->sender.port, client.LocalPort());
}

TEST_F(EditorPeer, EachCodeRaisesItsEventAndAnUnknownCodeChangesNothing) {
  struct Case {
    std::string datagram;
    std::vector<std::string> paths, bakes, completed;
  };
  // The first row is a bare code 2: its event is still raised, with an empty path.
  const Case cases[] = {
      {std::string(1, 2), {""}, {}, {}},
      {EditorP2PClient::Datagram(Events::GetAssetsPathResponce, "/tmp/Проект"), {"/tmp/Проект"}, {}, {}},
      {EditorP2PClient::Datagram(Events::StartBakeRequest, R"({"m_sAssetsPath":"/a/b","sBakeId":"bake-7"})"), {}, {"/a/b|bake-7"}, {}},
      {EditorP2PClient::Datagram(Events::BakeCompletedResponce, "/done"), {}, {}, {"/done"}},
      {std::string(1, 5) + "ignored", {}, {}, {}},
  };
  for (const Case& c : cases) {
    // The code is turned into an int so that a failure prints a number and not a control
    // character.
    SCOPED_TRACE(int(c.datagram[0]));
    paths.clear(), bakes.clear(), completed.clear();
    SendFrom(*other, c.datagram);
    // The unknown code gives no sign: a path request behind it shows it was taken.
    SendFrom(*other, EditorP2PClient::Datagram(Events::BakeCompletedResponce, "marker"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The last entry is tested, not the list's size, because the "/done" case adds an entry of its
    // own before the marker.
    while (completed.empty() || completed.back() != "marker") {
      ASSERT_LT(std::chrono::steady_clock::now(), until);
      client.EditorUpdate();
    }
    // The "/done" row therefore expects {"/done", "marker"}, and the other rows expect {"marker"}.
    std::vector<std::string> expectCompleted = c.completed;
    expectCompleted.push_back("marker");
    EXPECT_EQ(paths, c.paths);
    EXPECT_EQ(bakes, c.bakes);
    EXPECT_EQ(completed, expectCompleted);
  }
}

TEST_F(EditorPeer, EmptyUnreadableLongAndStrangeDatagramsAreDroppedWithAMessage) {
  SendFrom(*other, "");
  PollOne();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Received UDP with zero buffer"));
  SendFrom(*other, EditorP2PClient::Datagram(Events::StartBakeRequest, "not json"));
  PollOne();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "The bake request cannot be read"));
  // The text alone fills the limit, so the code byte in front of it pushes the datagram over.
  SendFrom(*other, EditorP2PClient::Datagram(Events::GetAssetsPathResponce, std::string(EditorP2PClient::kMaxDatagramBytes, 'a')));
  PollOne();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "is dropped"));
  // Another local sender than the peer's port.
  std::string error;
  auto stranger = engine::UdpSocket::Open(0, error);
  ASSERT_TRUE(stranger) << error;
  // The same kind of message is accepted from the peer in the test above, so the sender's port is
  // what gets this one dropped.
  SendFrom(*stranger, EditorP2PClient::Datagram(Events::GetAssetsPathResponce, "/etc"));
  PollOne();
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "not the peer, is dropped"));
  // These two checks cover all four datagrams sent above, since the lists are not cleared between
  // them.
  EXPECT_TRUE(paths.empty());
  EXPECT_TRUE(bakes.empty());
}

TEST(EditorP2PClient, ABakeIsWrittenWithItsKeysInOrderAndSentToThePeersPort) {
  std::string error;
  auto peer = engine::UdpSocket::Open(0, error);
  ASSERT_TRUE(peer) << error;
  EditorP2PClient client;
  client.m_iPort = peer->Port();
  ASSERT_TRUE(client.Open());
  EditorP2PClient::BakeData data;
  data.m_sAssetsPath = "/a";
  data.m_sProjectName = "Дом";
  data.sUserID = "5";
  data.sCompanyName = "Fab";
  data.sBakeId = "b1";
  client.SendStringMessage(Events::StartBakeRequest, engine::JsonUtility::ToJson(data));
  client.SendPathRequest();
  std::vector<std::string> got;
  peer->BeginReceive();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (got.size() < 2 && std::chrono::steady_clock::now() < until)
    if (auto d = peer->PollReceive()) {
      got.emplace_back(d->bytes.begin(), d->bytes.end());
      // One BeginReceive covers one datagram, so it is called again after each one taken.
      peer->BeginReceive();
    }
  ASSERT_EQ(got.size(), 2u);
  // Code byte 3 comes first, then the JSON with the Cyrillic name as plain UTF-8, not as escapes.
  EXPECT_EQ(got[0], std::string(1, 3) +
                        R"({"m_sAssetsPath":"/a","m_sProjectName":"Дом","sUserID":"5","sCompanyName":"Fab","sBakeId":"b1"})");
  EXPECT_EQ(got[1], std::string(1, 1));
}

TEST(EditorP2PClient, WithoutASocketThePollDoesNothing) {
  EditorP2PClient client;
  client.EditorUpdate();
  // The capture starts after the silent poll, so the error found below belongs to the send.
  testing_support::LogCapture log;
  client.SendPathRequest();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No socket"));
}

}  // namespace

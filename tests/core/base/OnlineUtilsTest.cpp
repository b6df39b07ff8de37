/*
 * Checks the container that stores one text: a binary-serialised stream with a single string
 * record, packed as a gzip member. Encoded texts are unpacked with zlib directly, and hand-changed
 * payloads are packed with it, so the code under test is measured against an independent gzip
 * implementation. The tests cover exact bytes, round trips, the text size limit, spare room behind
 * the result and the message for each kind of damage. A short check of the JSON array helper and
 * the pair type closes the set.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/projects/JsonHelper.h"
#include "core/base/OnlineUtils.h"
#include "core/projects/Tuple35.h"

namespace {

using DuduverudIzeriv::Network::ContainerError;
using DuduverudIzeriv::Network::OnlineUtils;
using Bytes = std::vector<std::uint8_t>;

// Inflates a gzip member with zlib's own gzip reader, independent of the code under test.
Bytes Gunzip(const Bytes& in) {
  z_stream z{};
  // Window bits 15 plus 16 make zlib expect a gzip wrapper, so it checks the header, checksum and
  // size itself.
  EXPECT_EQ(inflateInit2(&z, 16 + 15), Z_OK);
  // One mebibyte bounds what this helper can unpack: Z_FINISH has to end in a single call, so a
  // larger payload would fail the check below. The 300000-byte text fits.
  Bytes out(1 << 20);
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(z.avail_in, 0u);
  out.resize(out.size() - z.avail_out);
  inflateEnd(&z);
  return out;
}

// Any payload in a gzip member written by zlib's gzip writer.
Bytes Gzip(const Bytes& payload) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // There is a single deflate call, so the buffer must hold the worst case; incompressible input
  // can grow.
  Bytes out(deflateBound(&z, payload.size()) + 64);
  z.next_in = const_cast<Bytef*>(payload.data());
  z.avail_in = static_cast<uInt>(payload.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

// `value()` throws for an empty text, since StrToGzipArray gives nothing for it, so an empty
// record has to be built by hand.
Bytes Encode(const std::string& text) { return OnlineUtils::StrToGzipArray(text).value(); }

TEST(OnlineUtils, AbcGivesTheExactHeaderAndPayload) {
  const Bytes bytes = Encode("abc");
  const Bytes header(bytes.begin(), bytes.begin() + 10);
  EXPECT_EQ(header, (Bytes{0x1F, 0x8B, 0x08, 0x00, 0, 0, 0, 0, 0x00, 0x03}));
  // 27 bytes: 17 of stream header, the string tag 06, a four-byte id, the length 03, `abc` and the
  // end tag 0B. The offsets 17, 18 and 22 that later tests change are the tag, the id and the
  // length.
  const Bytes payload = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63, 0x0B};
  EXPECT_EQ(Gunzip(bytes), payload);
  // A gzip member ends in eight bytes, the CRC-32 and then the uncompressed size, both taken over
  // the whole payload and not over the text alone.
  const std::uint8_t* trailer = bytes.data() + bytes.size() - 8;
  std::uint32_t crc, size;
  std::memcpy(&crc, trailer, 4);
  std::memcpy(&size, trailer + 4, 4);
  EXPECT_EQ(crc, crc32(0, payload.data(), static_cast<uInt>(payload.size())));
  EXPECT_EQ(size, 27u);
  EXPECT_EQ(OnlineUtils::StrFromGzipArray(bytes), "abc");
}

TEST(OnlineUtils, LengthFieldIsSevenBitGroupsOfTheUtf8Bytes) {
  // The low seven bits go first, with the top bit set while more follow: 200 is 1 * 128 + 72,
  // giving C8 01, and 300000 is 18 * 16384 + 39 * 128 + 96, giving E0 A7 12.
  struct Case {
    std::string text;
    Bytes lengthField;
  } cases[] = {
      {std::string(127, 'a'), {0x7F}},
      {std::string(128, 'a'), {0x80, 0x01}},
      {std::string(200, 'a'), {0xC8, 0x01}},
      {"Кухня", {0x0A}},  // two bytes per Cyrillic letter
      {std::string(300000, 'x'), {0xE0, 0xA7, 0x12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    const Bytes payload = Gunzip(Encode(c.text));
    ASSERT_EQ(payload.size(), 22 + c.lengthField.size() + c.text.size() + 1);
    EXPECT_EQ(Bytes(payload.begin() + 22, payload.begin() + 22 + static_cast<long>(c.lengthField.size())),
              c.lengthField);
    EXPECT_EQ(payload.back(), 0x0B);
    EXPECT_EQ(OnlineUtils::StrFromGzipArray(Encode(c.text)), c.text);
  }
}

TEST(OnlineUtils, EmptyInputsGiveNothing) {
  EXPECT_FALSE(OnlineUtils::StrToGzipArray("").has_value());
  EXPECT_FALSE(OnlineUtils::StrFromGzipArray(Bytes{}).has_value());
}

TEST(OnlineUtils, ReadsAContainerWrittenByAnotherGzipWriter) {
  // zlib's gzip writer puts OS 3 or 10 and its own flags: the reader takes any valid header.
  Bytes payload = Gunzip(Encode("{\"walls\":[1,2]}"));
  EXPECT_EQ(OnlineUtils::StrFromGzipArray(Gzip(payload)), "{\"walls\":[1,2]}");
  // A header with a file name.
  Bytes named = Encode("abc");
  // Flag 08 announces a zero-terminated name behind the ten fixed header bytes, and sizeof counts
  // the terminator too. The trailer stays valid because its checksum covers only the inflated
  // data.
  named[3] = 0x08;
  const char name[] = "plan.qzx";
  named.insert(named.begin() + 10, name, name + sizeof(name));
  EXPECT_EQ(OnlineUtils::StrFromGzipArray(named), "abc");
}

TEST(OnlineUtils, RefusesEverythingButOneStringContainer) {
  const Bytes good = Encode("hello");
  const Bytes goodPayload = Gunzip(good);
  // Packs the changed payload again, so checksum and size fit it and the refusal has to come from
  // the payload checks.
  auto withPayload = [&](auto change) {
    Bytes p = goodPayload;
    change(p);
    return Gzip(p);
  };
  // `error` is a part of the expected message; an empty one is found in any text, so those cases
  // ask just for a ContainerError.
  struct Case {
    const char* name;
    Bytes bytes;
    const char* error;
  } cases[] = {
      {"plain text", Bytes{'{', '"', 'a', '"', ':', '1', '}', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a gzip"},
      {"wrong method", [&] { Bytes b = good; b[2] = 7; return b; }(), "compression method"},
      {"reserved flags", [&] { Bytes b = good; b[3] = 0x80; return b; }(), "reserved"},
      {"cut short", Bytes(good.begin(), good.end() - 12), "ends inside"},
      {"wrong CRC", [&] { Bytes b = good; b[b.size() - 8] ^= 0xFF; return b; }(), "checksum"},
      {"data after the member", [&] { Bytes b = good; b.insert(b.end(), good.begin(), good.end()); return b; }(),
       ""},
      {"damaged deflate data", [&] { Bytes b = good; b[12] ^= 0x5A; b[13] ^= 0xA5; return b; }(), ""},
      {"not a serialised stream", Gzip(Bytes{'n', 'o', 't', ' ', 'n', 'r', 'b', 'f', ' ', 's', 't', 'r', 'e', 'a',
                                             'm', ' ', '.', '.', '.', '.', '.', '.', '.'}),
       "not a binary-serialised"},
      {"integer root", withPayload([](Bytes& p) { p[17] = 0x08; }), "not a string"},
      {"length beyond the data", withPayload([](Bytes& p) { p[22] = 0x7F; }), "length"},
      {"no message end", withPayload([](Bytes& p) { if (!p.empty()) p.back() = 0x0C; }), "does not end"},
      {"bytes after message end", withPayload([](Bytes& p) { p.push_back(0x0B); }), "does not match"},
      {"length of six groups", withPayload([](Bytes& p) { p[22] = 0xFF; p.insert(p.begin() + 23, 5, 0xFF); }),
       "length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      OnlineUtils::StrFromGzipArray(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const ContainerError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST(OnlineUtils, LeavesRoomAfterTheTextForInPlaceParsing) {
  for (const std::string& text : {std::string("{}"), std::string(300000, 'x')}) {
    SCOPED_TRACE(text.size());
    const std::optional<std::string> read = OnlineUtils::StrFromGzipArray(Encode(text));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, text);
    // The room is spare capacity and not part of the text. Moving the string keeps it, while a
    // copy need not.
    EXPECT_GE(read->capacity() - read->size(), 64u);
  }
}

// A text of several megabytes is inflated into memory asked to be backed by large pages: it reads
// back whole, byte for byte, at sizes on and off the 2 MB lines.
TEST(OnlineUtils, ReadsTextsOfSeveralMegabytesWhole) {
  for (const std::size_t size : {std::size_t{4} << 20, (std::size_t{9} << 20) + 12345}) {
    SCOPED_TRACE(size);
    std::string text(size, ' ');
    // A fixed seed gives the same text on each run, and unsigned overflow simply wraps. Unlike a
    // run of one letter, varied text shows a block that landed in the wrong place.
    std::uint32_t x = 12345;
    for (char& c : text) {
      x = x * 1103515245u + 12345u;
      c = static_cast<char>('a' + (x >> 16) % 26);
    }
    const std::optional<std::string> read = OnlineUtils::StrFromGzipArray(Encode(text));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), text.size());
    // Compared as a bool, so a mismatch does not print megabytes of text.
    EXPECT_TRUE(*read == text);
    EXPECT_GE(read->capacity() - read->size(), 64u);
  }
}

TEST(OnlineUtils, RefusesATextOverTheLimitBeforeInflatingIt) {
  const Bytes bytes = Encode(std::string(5000, 'a'));
  // The limit counts text bytes and is inclusive: 5000 bytes fail at 4999 and pass at 5000.
  EXPECT_THROW(OnlineUtils::StrFromGzipArray(bytes, 4999), ContainerError);
  EXPECT_EQ(OnlineUtils::StrFromGzipArray(bytes, 5000)->size(), 5000u);
}

// Every damage, whether the whole-member pass or the streaming pass finds it, gives one message.
TEST(OnlineUtils, NamesEachDamageWithItsOwnMessage) {
  const Bytes good = Encode("hello");
  const Bytes goodPayload = Gunzip(good);
  auto withPayload = [&](auto change) {
    Bytes p = goodPayload;
    change(p);
    return Gzip(p);  // damaged payload, but checksum and size of the trailer fit it
  };
  // Changes just the claimed size; compressed data and checksum stay right.
  auto withTrailerSize = [](Bytes b, std::uint32_t size) {
    std::memcpy(b.data() + b.size() - 4, &size, 4);
    return b;
  };
  const auto size = static_cast<std::uint32_t>(goodPayload.size());
  const Bytes longText = Encode(std::string(5000, 'a'));
  // The order of checks shows in these messages: a trailer claiming 0xFFFFFFF0 bytes under a limit
  // of 100 must give `overStream`, so the claim is held against the compressed size before the
  // text limit.
  const std::string notStream = "the payload is not a binary-serialised stream",
                    notString = "the root object of the payload is not a string",
                    damagedLength = "the string length of the payload is damaged",
                    lengthOff = "the string length of the payload does not match the data",
                    overLimit = "the text of the container is over the size limit",
                    overStream = "gzip: the size of the data is more than its compressed stream can hold";
  // A claimed length of 127 is tried under a limit of 1000, so the limit cannot answer first.
  // Lengths 4 and 127 both fail for `hello`, as the length must account for the payload bytes
  // after it except the end tag. FF FF FF FF 0F is 2^32 - 1, past the largest signed 32-bit value.
  // The 268 MB claim comes with no real limit, which leaves the stream's capacity to refuse it;
  // the 18 taken off in the next case are ten header and eight trailer bytes.
  struct Case {
    const char* name;
    Bytes bytes;
    std::size_t maxTextBytes;
    std::string error;
  } cases[] = {
      {"first record is not a stream header", withPayload([](Bytes& p) { p[0] = 0x01; }), 100, notStream},
      {"major version 2", withPayload([](Bytes& p) { p[9] = 2; }), 100, notStream},
      {"minor version 1", withPayload([](Bytes& p) { p[13] = 1; }), 100, notStream},
      {"integer root", withPayload([](Bytes& p) { p[17] = 0x08; }), 100, notString},
      {"string of another object", withPayload([](Bytes& p) { p[18] = 2; }), 100, notString},
      {"length beyond the data", withPayload([](Bytes& p) { p[22] = 0x7F; }), 1000, lengthOff},
      {"length short of the data", withPayload([](Bytes& p) { p[22] = 4; }), 100, lengthOff},
      {"length of six groups", withPayload([](Bytes& p) { p[22] = 0xFF; p.insert(p.begin() + 23, 5, 0xFF); }), 100,
       damagedLength},
      {"length over 2^31 - 1",
       withPayload([](Bytes& p) { p[22] = 0xFF; p.insert(p.begin() + 23, {0xFF, 0xFF, 0xFF, 0x0F}); }), 100,
       damagedLength},
      {"payload ends inside the length", withPayload([](Bytes& p) { p.resize(24); p[22] = 0x80; p[23] = 0x80; }), 100,
       damagedLength},
      {"no message end", withPayload([](Bytes& p) { p.back() = 0x0C; }), 100,
       "the payload does not end after its string"},
      {"bytes after message end", withPayload([](Bytes& p) { p.push_back(0x0B); }), 100, lengthOff},
      {"wrong CRC", [&] { Bytes b = good; b[b.size() - 8] ^= 0x01; return b; }(), 100,
       "gzip: the checksum of the data is wrong"},
      {"data after the member", [&] { Bytes b = good; b.insert(b.end(), good.begin(), good.end()); return b; }(), 100,
       "gzip: data follows the compressed stream"},
      {"trailer size one more", withTrailerSize(good, size + 1), 100, lengthOff},
      {"trailer size one less", withTrailerSize(good, size - 1), 100, lengthOff},
      {"trailer size far over the limit", withTrailerSize(good, 0xFFFFFFF0u), 100, overStream},
      {"trailer size 268 MB", withTrailerSize(good, 268u << 20), std::numeric_limits<std::size_t>::max(), overStream},
      {"trailer size just beyond what the stream holds",
       withTrailerSize(good, static_cast<std::uint32_t>((good.size() - 18) * 1032 + 1025)),
       std::numeric_limits<std::size_t>::max(), overStream},
      {"text far over the limit", longText, 100, overLimit},
      {"text one byte over the limit", longText, 4999, overLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      OnlineUtils::StrFromGzipArray(c.bytes, c.maxTextBytes);
      ADD_FAILURE() << "no error";
    } catch (const ContainerError& e) {
      // The whole message has to match, so a changed wording breaks this test.
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

// Deflate's own limit of 1032 bytes per stream byte is what bounds a trailer's claim, so the most
// compressible text there is still reads.
TEST(OnlineUtils, ReadsTheMostCompressibleTextWhoseTrailerIsBelievedOnlyUpToTheStream) {
  const std::string text(20u << 20, 'a');
  const Bytes bytes = Encode(text);
  // Makes sure the sample is near the extreme: 20 MiB must shrink below 23301 bytes. A deflate
  // match yields at most 258 bytes and costs at least two bits, which gives 1032 per byte.
  ASSERT_LT(bytes.size(), text.size() / 900);
  const std::optional<std::string> read = OnlineUtils::StrFromGzipArray(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), text.size());
  EXPECT_EQ(*read, text);
}

TEST(OnlineUtils, ReadsTextsAtTheEdgesOfTheLimit) {
  // A string record of no text, as another writer may store it.
  const Bytes emptyPayload = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B};
  // The encoder gives nothing for an empty text, so that 24-byte payload is written by hand; it
  // reads as a present but empty string, unlike an empty input. The last case has the largest
  // size_t as its limit, where adding anything to it would wrap round.
  struct Case {
    Bytes bytes;
    std::size_t maxTextBytes;
    std::string text;
  } cases[] = {
      {Gzip(emptyPayload), 0, ""},
      {Encode("a"), 1, "a"},
      {Encode(std::string(5000, 'a')), 5000, std::string(5000, 'a')},
      {Encode(std::string(200, 'b')), std::numeric_limits<std::size_t>::max(), std::string(200, 'b')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    const std::optional<std::string> read = OnlineUtils::StrFromGzipArray(c.bytes, c.maxTextBytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.text);
    EXPECT_GE(read->capacity() - read->size(), 64u);
  }
}

TEST(JsonHelper, ReadsTopLevelArrays) {
  // A valid value that is not an array gives an empty list, while broken text throws.
  EXPECT_EQ(DuduverudIzeriv::JsonHelper::getJsonArray<int>("[1,2,3]"), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(DuduverudIzeriv::JsonHelper::getJsonArray<int>("7").empty());
  EXPECT_THROW(DuduverudIzeriv::JsonHelper::getJsonArray<int>("[1,2"), engine::JsonError);
  DuduverudIzeriv::Tuple35<int, std::string> pair(3, "side");
  pair.Second = "left";
  EXPECT_EQ(pair.First, 3);
  EXPECT_EQ(pair.Second, "left");
}

}  // namespace

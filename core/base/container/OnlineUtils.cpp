#include "core/base/container/OnlineUtils.h"

#include <libdeflate.h>
#include <sys/mman.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

namespace DuduverudIzeriv::Network {

namespace {

// Gzip member header: deflate, no flags, no time, default level, Unix.
constexpr std::array<std::uint8_t, 10> kGzipHeader = {0x1F, 0x8B, 0x08, 0x00, 0, 0, 0, 0, 0x00, 0x03};
constexpr std::uint8_t kFlagText = 0x01, kFlagHeaderCrc = 0x02, kFlagExtra = 0x04, kFlagName = 0x08,
                       kFlagComment = 0x10;
constexpr std::uint8_t kReservedFlags = 0xE0;

// Stream header record, string record and message end of the serialised stream.
constexpr std::uint8_t kRecordHeader = 0x00, kRecordString = 0x06, kRecordEnd = 0x0B;
constexpr std::size_t kStreamHeaderBytes = 17;  // record type + root id, header id, major, minor
constexpr std::uint32_t kStringObjectId = 1;

void PutInt32(std::uint8_t* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetInt32(const std::uint8_t* in) {
  return std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24;
}

// The bytes before the text: stream header, string record with its id and 7-bit length.
std::size_t WritePrefix(std::uint8_t* out, std::uint32_t length) {
  std::size_t n = 0;
  out[n++] = kRecordHeader;
  PutInt32(out + n, kStringObjectId);  // root id
  n += 4;
  PutInt32(out + n, 0xFFFFFFFFu);  // header id -1
  n += 4;
  PutInt32(out + n, 1);  // major version
  n += 4;
  PutInt32(out + n, 0);  // minor version
  n += 4;
  out[n++] = kRecordString;
  PutInt32(out + n, kStringObjectId);
  n += 4;
  do {
    std::uint8_t b = length & 0x7F;
    length >>= 7;
    if (length) b |= 0x80;
    out[n++] = b;
  } while (length);
  return n;
}

class Deflater {
 public:
  Deflater() {
    if (deflateInit2(&z_, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw ContainerError("gzip: the compressor could not start");
  }
  ~Deflater() { deflateEnd(&z_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  void Write(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size, bool finish) {
    do {
      const std::size_t chunk = std::min<std::size_t>(size, 1u << 30);
      z_.next_in = const_cast<Bytef*>(data);
      z_.avail_in = static_cast<uInt>(chunk);
      data += chunk;
      size -= chunk;
      const int flush = finish && size == 0 ? Z_FINISH : Z_NO_FLUSH;
      int rc;
      do {
        if (out.size() == out.capacity()) out.reserve(out.capacity() * 2);
        const std::size_t used = out.size();
        const std::size_t room = std::min<std::size_t>(out.capacity() - used, 1u << 30);
        out.resize(used + room);
        z_.next_out = out.data() + used;
        z_.avail_out = static_cast<uInt>(room);
        rc = deflate(&z_, flush);
        out.resize(used + room - z_.avail_out);
        if (rc == Z_STREAM_ERROR) throw ContainerError("gzip: compression failed");
      } while (z_.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    } while (size > 0);
  }

 private:
  z_stream z_{};
};

// Inflates the raw deflate stream of one member on demand, keeping the CRC of what it gave out.
class Inflater {
 public:
  explicit Inflater(std::span<const std::uint8_t> input) {
    if (inflateInit2(&z_, -15) != Z_OK) throw ContainerError("gzip: the decompressor could not start");
    z_.next_in = const_cast<Bytef*>(input.data());
    z_.avail_in = static_cast<uInt>(input.size());
  }
  ~Inflater() { inflateEnd(&z_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Up to `size` bytes into `out`; fewer only when the deflate stream ended.
  std::size_t Pull(std::uint8_t* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size && !ended_) {
      const std::size_t room = std::min<std::size_t>(size - got, 1u << 30);
      z_.next_out = out + got;
      z_.avail_out = static_cast<uInt>(room);
      const int rc = inflate(&z_, Z_NO_FLUSH);
      const std::size_t produced = room - z_.avail_out;
      crc_ = libdeflate_crc32(crc_, out + got, produced);
      got += produced;
      total_ += produced;
      if (rc == Z_STREAM_END) {
        ended_ = true;
      } else if (rc == Z_BUF_ERROR && z_.avail_in == 0) {
        throw ContainerError("gzip: the data ends inside the compressed stream");
      } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
        throw ContainerError(std::string("gzip: the compressed stream is damaged (") + (z_.msg ? z_.msg : "error") +
                             ")");
      }
    }
    return got;
  }

  // True when the deflate stream is over, with nothing left to give out.
  bool AtEnd() {
    std::uint8_t probe;
    return Pull(&probe, 1) == 0;
  }
  std::size_t ConsumedInput(std::size_t inputSize) const { return inputSize - z_.avail_in; }
  std::uint32_t Crc() const { return crc_; }
  std::uint64_t Total() const { return total_; }

 private:
  z_stream z_{};
  std::uint32_t crc_ = 0;
  std::uint64_t total_ = 0;
  bool ended_ = false;
};

// Offset of the deflate data after a gzip member header; throws for anything that is not one.
std::size_t SkipGzipHeader(std::span<const std::uint8_t> in) {
  if (in.size() < 18 || in[0] != 0x1F || in[1] != 0x8B) throw ContainerError("the data is not a gzip stream");
  if (in[2] != 0x08) throw ContainerError("gzip: unknown compression method");
  const std::uint8_t flags = in[3];
  if (flags & kReservedFlags) throw ContainerError("gzip: reserved header flags are set");
  std::size_t pos = 10;
  auto need = [&](std::size_t n) {
    if (in.size() < pos + n) throw ContainerError("gzip: the header is cut short");
  };
  if (flags & kFlagExtra) {
    need(2);
    const std::size_t extra = in[pos] | std::size_t{in[pos + 1]} << 8;
    pos += 2;
    need(extra);
    pos += extra;
  }
  for (std::uint8_t zeroEnded : {kFlagName, kFlagComment}) {
    if (!(flags & zeroEnded)) continue;
    while (true) {
      need(1);
      if (in[pos++] == 0) break;
    }
  }
  if (flags & kFlagHeaderCrc) {
    need(2);
    const std::uint16_t expected = static_cast<std::uint16_t>(libdeflate_crc32(0, in.data(), pos) & 0xFFFF);
    if ((in[pos] | in[pos + 1] << 8) != expected) throw ContainerError("gzip: the header checksum is wrong");
    pos += 2;
  }
  (void)kFlagText;
  return pos;
}

void Expect(bool ok, const char* what) {
  if (!ok) throw ContainerError(what);
}

// One gzip member: its deflate data and the trailer's checksum and size of the payload.
struct Member {
  std::span<const std::uint8_t> stream;
  std::uint32_t crc;
  std::uint32_t size;
};

struct PayloadLayout {
  std::size_t prefix;  // bytes before the text
  std::size_t length;  // of the text
  std::size_t Payload() const { return prefix + length + 1; }
};

// The most a deflate stream of `streamBytes` can inflate to: every 258 bytes take at least two
// bits (a length code and a distance code of one bit each), plus room for block headers.
constexpr std::uint64_t MaxInflatedSize(std::size_t streamBytes) { return std::uint64_t{streamBytes} * 1032 + 1024; }

// Reads the stream header and string record up to the text; throws for anything else.
PayloadLayout ReadPayloadHead(Inflater& inflater, const Member& member, std::size_t maxTextBytes) {
  std::uint8_t head[kStreamHeaderBytes + 5];
  Expect(inflater.Pull(head, kStreamHeaderBytes) == kStreamHeaderBytes && head[0] == kRecordHeader,
         "the payload is not a binary-serialised stream");
  const std::uint32_t rootId = GetInt32(head + 1);
  Expect(GetInt32(head + 9) == 1 && GetInt32(head + 13) == 0, "the payload is not a binary-serialised stream");
  Expect(inflater.Pull(head, 5) == 5 && head[0] == kRecordString, "the root object of the payload is not a string");
  Expect(GetInt32(head + 1) == rootId, "the root object of the payload is not a string");

  std::uint64_t length = 0;
  std::size_t lengthBytes = 0;
  for (;; ++lengthBytes) {
    std::uint8_t b;
    Expect(lengthBytes < 5 && inflater.Pull(&b, 1) == 1, "the string length of the payload is damaged");
    length |= std::uint64_t{b & 0x7Fu} << (7 * lengthBytes);
    if (!(b & 0x80)) break;
  }
  ++lengthBytes;
  Expect(length <= static_cast<std::uint64_t>(INT32_MAX), "the string length of the payload is damaged");
  if (length > maxTextBytes) throw ContainerError("the text of the container is over the size limit");
  // The trailer's size tells the whole payload; a length that does not fit it is refused
  // before anything is allocated for it.
  const PayloadLayout layout{kStreamHeaderBytes + 5 + lengthBytes, static_cast<std::size_t>(length)};
  Expect(member.size <= MaxInflatedSize(member.stream.size()),
         "gzip: the size of the data is more than its compressed stream can hold");
  Expect(layout.Payload() == member.size, "the string length of the payload does not match the data");
  return layout;
}

// Room left after the text, so that a JSON reader can parse it where it is.
constexpr std::size_t kSpareAfterText = 64;
// Stream header, string record and the longest length field.
constexpr std::size_t kLongestPrefix = kStreamHeaderBytes + 5 + 5;

// The head ReadPayloadHead accepts, read from an inflated payload; nothing for anything else.
std::optional<PayloadLayout> PayloadHeadOf(const std::uint8_t* payload, std::size_t size, std::size_t maxTextBytes) {
  if (size < kStreamHeaderBytes + 5 || payload[0] != kRecordHeader || GetInt32(payload + 9) != 1 ||
      GetInt32(payload + 13) != 0)
    return std::nullopt;
  const std::uint8_t* record = payload + kStreamHeaderBytes;
  if (record[0] != kRecordString || GetInt32(record + 1) != GetInt32(payload + 1)) return std::nullopt;
  std::uint64_t length = 0;
  std::size_t pos = kStreamHeaderBytes + 5;
  for (std::size_t group = 0;; ++group) {
    if (group == 5 || pos == size) return std::nullopt;
    const std::uint8_t b = payload[pos++];
    length |= std::uint64_t{b & 0x7Fu} << (7 * group);
    if (!(b & 0x80)) break;
  }
  if (length > static_cast<std::uint64_t>(INT32_MAX) || length > maxTextBytes) return std::nullopt;
  return PayloadLayout{pos, static_cast<std::size_t>(length)};
}

// The fast pass: libdeflate inflates the whole member at once into a buffer of the trailer's
// size, the head is checked there, and the checksum is taken while the text moves to the front.
// Nothing when anything is off; the streaming pass then tells what.
// A text of several megabytes is a fresh mapping of its own: asking for huge pages over it (a hint
// the system may ignore) faults it in a few pages instead of one every 4 KB.
void AskHugePagesFor(std::string& text) {
#ifdef MADV_HUGEPAGE
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  if (text.capacity() < 2 * kHugePage) return;
  const auto first = reinterpret_cast<std::uintptr_t>(text.data());
  const std::uintptr_t begin = (first + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (first + text.capacity()) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)text;
#endif
}

std::optional<std::string> InflateWhole(const Member& member, std::size_t maxTextBytes) {
  const std::size_t payload = member.size;
  // A payload shorter than a head and its message end, or too long for the limit, is left to the
  // streaming pass, which refuses it from its head before allocating for it.
  const std::size_t shortestText = payload > kLongestPrefix + 1 ? payload - kLongestPrefix - 1 : 0;
  if (payload < kStreamHeaderBytes + 5 + 2 || shortestText > maxTextBytes) return std::nullopt;
  struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(d); }
  } decompressor;
  if (!decompressor.d) return std::nullopt;
  std::string text;
  text.reserve(payload + kSpareAfterText);
  AskHugePagesFor(text);
  text.resize(payload);
  auto* bytes = reinterpret_cast<std::uint8_t*>(text.data());
  std::size_t used = 0, produced = 0;
  const libdeflate_result rc = libdeflate_deflate_decompress_ex(decompressor.d, member.stream.data(),
                                                                member.stream.size(), bytes, payload, &used, &produced);
  if (rc != LIBDEFLATE_SUCCESS || used != member.stream.size() || produced != payload ||
      bytes[payload - 1] != kRecordEnd)
    return std::nullopt;
  const std::optional<PayloadLayout> layout = PayloadHeadOf(bytes, payload, maxTextBytes);
  if (!layout || layout->Payload() != payload) return std::nullopt;
  std::uint32_t crc = libdeflate_crc32(0, bytes, layout->prefix);
  constexpr std::size_t kChunk = std::size_t{64} << 10;  // checked while still in cache, then moved
  for (std::size_t pos = layout->prefix; pos < payload; pos += kChunk) {
    const std::size_t n = std::min(kChunk, payload - pos);
    crc = libdeflate_crc32(crc, bytes + pos, n);
    std::memmove(bytes + pos - layout->prefix, bytes + pos, n);
  }
  if (crc != member.crc) return std::nullopt;
  text.resize(layout->length);
  return text;
}

// The streaming pass, from where ReadPayloadHead stopped: the text straight into its string.
// The string grows as the text comes, so a length the stream does not hold costs no memory.
std::string InflateStreaming(Inflater& inflater, const Member& member, const PayloadLayout& layout) {
  std::string text;
  std::size_t size = std::min(layout.length, std::max<std::size_t>(std::size_t{1} << 16, member.stream.size() * 4));
  while (true) {
    const std::size_t have = text.size();
    if (size == layout.length) text.reserve(size + kSpareAfterText);
    text.resize(size);
    Expect(inflater.Pull(reinterpret_cast<std::uint8_t*>(text.data()) + have, size - have) == size - have,
           "the string length of the payload is beyond the data");
    if (size == layout.length) break;
    size = std::min(layout.length, size * 2);
  }
  std::uint8_t end = 0;
  Expect(inflater.Pull(&end, 1) == 1 && end == kRecordEnd, "the payload does not end after its string");
  Expect(inflater.AtEnd(), "the payload does not end after its string");
  Expect(inflater.ConsumedInput(member.stream.size()) == member.stream.size(), "gzip: data follows the compressed stream");
  Expect(inflater.Crc() == member.crc, "gzip: the checksum of the data is wrong");
  Expect(static_cast<std::uint32_t>(inflater.Total()) == member.size, "gzip: the size of the data is wrong");
  return text;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> OnlineUtils::StrToGzipArray(std::string_view str) {
  if (str.empty()) return std::nullopt;
  return StrToGzipMember(str);
}

std::vector<std::uint8_t> OnlineUtils::StrToGzipMember(std::string_view str) {
  if (str.size() > static_cast<std::size_t>(INT32_MAX)) throw ContainerError("the text is too long for the container");
  std::array<std::uint8_t, 32> prefix{};
  const std::size_t prefixSize = WritePrefix(prefix.data(), static_cast<std::uint32_t>(str.size()));
  const auto* text = reinterpret_cast<const std::uint8_t*>(str.data());

  std::vector<std::uint8_t> out;
  out.reserve(std::max<std::size_t>(256, str.size() / 4));
  out.insert(out.end(), kGzipHeader.begin(), kGzipHeader.end());
  Deflater deflater;
  deflater.Write(out, prefix.data(), prefixSize, false);
  deflater.Write(out, text, str.size(), false);
  deflater.Write(out, &kRecordEnd, 1, true);

  std::uint32_t crc = libdeflate_crc32(0, prefix.data(), prefixSize);
  crc = libdeflate_crc32(crc, text, str.size());
  crc = libdeflate_crc32(crc, &kRecordEnd, 1);
  const std::uint64_t payloadSize = prefixSize + str.size() + 1;
  std::uint8_t trailer[8];
  PutInt32(trailer, crc);
  PutInt32(trailer + 4, static_cast<std::uint32_t>(payloadSize));
  out.insert(out.end(), trailer, trailer + 8);
  return out;
}

std::optional<std::string> OnlineUtils::StrFromGzipArray(std::span<const std::uint8_t> in, std::size_t maxTextBytes) {
  if (in.empty()) return std::nullopt;
  const std::size_t start = SkipGzipHeader(in);
  if (in.size() - start < 8) throw ContainerError("gzip: the trailer is missing");
  const Member member{in.subspan(start, in.size() - start - 8), GetInt32(in.data() + in.size() - 8),
                      GetInt32(in.data() + in.size() - 4)};
  // Deflate gives at most 1032 bytes per byte of stream: for a trailer claiming more, the whole
  // buffer is not allocated, and the streaming pass tells what is wrong.
  if (member.size <= MaxInflatedSize(member.stream.size())) {
    if (auto text = InflateWhole(member, maxTextBytes)) return text;
  }
  // Whatever the whole-buffer pass refused, the streaming pass names (or, should it read the
  // member after all, reads). It reads the stream header and the string length first, so that a
  // length over the limit or at odds with the trailer is refused before anything is allocated.
  Inflater inflater(member.stream);
  const PayloadLayout layout = ReadPayloadHead(inflater, member, maxTextBytes);
  return InflateStreaming(inflater, member, layout);
}

}  // namespace DuduverudIzeriv::Network

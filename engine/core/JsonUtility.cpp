#include "engine/core/JsonUtility.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <simdjson.h>

#include "engine/core/JsonParserLease.h"
#include "engine/core/JsonReadNotes.h"
#include "engine/core/detail/JsonExactReader.h"
#include "engine/core/detail/JsonRecordReader.h"

namespace engine {

float* JsonFloatStruct<Vector2>::Component(Vector2& v, int i) { return i == 0 ? &v.x : &v.y; }
float* JsonFloatStruct<Vector3>::Component(Vector3& v, int i) { return i == 0 ? &v.x : i == 1 ? &v.y : &v.z; }
float* JsonFloatStruct<Vector4>::Component(Vector4& v, int i) {
  return i == 0 ? &v.x : i == 1 ? &v.y : i == 2 ? &v.z : &v.w;
}
float* JsonFloatStruct<Quaternion>::Component(Quaternion& q, int i) {
  return i == 0 ? &q.x : i == 1 ? &q.y : i == 2 ? &q.z : &q.w;
}
float* JsonFloatStruct<Color>::Component(Color& c, int i) {
  return i == 0 ? &c.r : i == 1 ? &c.g : i == 2 ? &c.b : &c.a;
}

namespace {

using detail::kJsonInfinity;
using detail::kJsonMinusInfinity;
using detail::kJsonNaN;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// ---- integers of any width behind a void* ----

std::int64_t LoadSigned(const void* p, int bytes) {
  switch (bytes) {
    case 1: return *static_cast<const std::int8_t*>(p);
    case 2: return *static_cast<const std::int16_t*>(p);
    case 4: return *static_cast<const std::int32_t*>(p);
    default: return *static_cast<const std::int64_t*>(p);
  }
}

std::uint64_t LoadUnsigned(const void* p, int bytes) {
  switch (bytes) {
    case 1: return *static_cast<const std::uint8_t*>(p);
    case 2: return *static_cast<const std::uint16_t*>(p);
    case 4: return *static_cast<const std::uint32_t*>(p);
    default: return *static_cast<const std::uint64_t*>(p);
  }
}

// ---- writing ----

// Length of a valid UTF-8 sequence at s[i], 0 when invalid.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n;
  std::uint32_t cp;
  if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1Fu;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0Fu;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07u;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3Fu);
  }
  if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
  if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
  return n;
}

// The bytes of a block of 16 that a JSON string cannot copy as they are: `quoted` the '"' and
// '\' (written behind a backslash), `other` the control characters and the bytes of multi-byte
// sequences (checked one sequence at a time).
struct BlockMasks {
  unsigned quoted;
  unsigned other;
};
#if defined(__SSE2__)
BlockMasks SpecialBytes(const char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
  const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
  const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
  return {static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(quote, backslash))),
          static_cast<unsigned>(_mm_movemask_epi8(control)) | static_cast<unsigned>(_mm_movemask_epi8(v))};
}
#else
BlockMasks SpecialBytes(const char* p) {
  BlockMasks masks{0, 0};
  for (int k = 0; k < 16; ++k) {
    const auto c = static_cast<unsigned char>(p[k]);
    if (c == '"' || c == '\\') masks.quoted |= 1u << k;
    if (c < 0x20 || c >= 0x80) masks.other |= 1u << k;
  }
  return masks;
}
#endif

// Writes the escape of s[i] (or the valid multi-byte sequence starting there) at w; returns the
// bytes written (at most 6) and advances i past what it wrote.
std::size_t WriteSpecial(char* w, std::string_view s, std::size_t& i) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto c = static_cast<unsigned char>(s[i]);
  if (c >= 0x80) {
    if (const std::size_t n = Utf8Length(s, i); n != 0) {
      std::memcpy(w, s.data() + i, n);
      i += n;
      return n;
    }
    std::memcpy(w, kReplacement.data(), kReplacement.size());
    ++i;
    return kReplacement.size();
  }
  ++i;
  w[0] = '\\';
  switch (c) {
    case '"': w[1] = '"'; return 2;
    case '\\': w[1] = '\\'; return 2;
    case '\b': w[1] = 'b'; return 2;
    case '\f': w[1] = 'f'; return 2;
    case '\n': w[1] = 'n'; return 2;
    case '\r': w[1] = 'r'; return 2;
    case '\t': w[1] = 't'; return 2;
    default:
      std::memcpy(w + 1, "u00", 3);
      w[4] = kHex[c >> 4];
      w[5] = kHex[c & 15];
      return 6;
  }
}

// The bytes a JSON string copies as they are, one at a time: printable ASCII but '"' and '\'.
constexpr std::array<bool, 256> kPlainByte = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// A short text (a field's name, most values) with nothing to escape: looked at a byte at a time,
// which for a few bytes is quicker than setting up blocks.
constexpr std::size_t kShortText = 48;
bool IsShortPlain(std::string_view s) {
  if (s.size() >= kShortText) return false;
  bool plain = true;
  for (const char c : s) plain &= kPlainByte[static_cast<unsigned char>(c)];
  return plain;
}

// Where a text is written: the string's own bytes past its content, held at a length with room
// to spare (zero-filled by the string), written through a pointer and cut to what was written
// when the write ends. Each write asks for the room it may need at most, so the usual item costs
// a compare and a few stores instead of a string append.
class TextSink {
 public:
  explicit TextSink(std::string& out) : out_(out), at_(out.size()) { Reserve(256); }
  ~TextSink() { out_.resize(at_); }
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  // A pointer to at least n writable bytes at the write position.
  char* Room(std::size_t n) {
    if (out_.size() - at_ < n) Reserve(n);
    return out_.data() + at_;
  }
  void Advance(std::size_t n) { at_ += n; }
  void Put(char c) {
    *Room(1) = c;
    ++at_;
  }
  void Put(const char* text, std::size_t n) {
    std::memcpy(Room(n), text, n);
    at_ += n;
  }

 private:
  void Reserve(std::size_t n) { out_.resize(std::max(out_.size() * 2, at_ + n + 256)); }

  std::string& out_;
  std::size_t at_;
};

// A JSON string: only '"', '\' and control characters escaped; invalid UTF-8 becomes U+FFFD.
// A short plain text is copied with its quotes at once. A longer one goes sixteen bytes at a
// time, a block read up to a block past its end (the last bytes through a padded local copy):
// the runs between its quotes and backslashes are written as whole blocks with the write
// position moved only past the run, so plain text and the nested record texts (a quote every
// few bytes) cost a few block copies per block. A control character or a multi-byte sequence is
// written on its own and the next block starts after it.
void AppendString(TextSink& out, std::string_view s) {
  const std::size_t n = s.size();
  if (IsShortPlain(s)) {
    char* w = out.Room(kShortText + 2);
    w[0] = '"';
    std::memcpy(w + 1, s.data(), n);
    w[n + 1] = '"';
    out.Advance(n + 2);
    return;
  }
  constexpr std::size_t kBlock = 16;
  constexpr std::size_t kAhead = 4 * kBlock;  // a block of escapes (32), a block copy, an escape
  out.Put('"');
  std::size_t i = 0;
  alignas(16) char tail[2 * kBlock];
  while (i < n) {
    // Room for this block at its worst, and ahead of it for the plain text to come.
    char* w = out.Room(std::max(kAhead, n - i + kAhead));
    std::size_t at = 0;
    // The text itself while two blocks are left to read; its last bytes through the local copy.
    const std::size_t take = std::min(kBlock, n - i);
    const char* block = s.data() + i;
    if (n - i < 2 * kBlock) {
      std::memset(tail, 'a', sizeof tail);
      std::memcpy(tail, s.data() + i, n - i);
      block = tail;
    }
    const BlockMasks masks = SpecialBytes(block);
    const std::size_t stop = masks.other ? static_cast<std::size_t>(std::countr_zero(masks.other)) : take;
    unsigned quoted = masks.quoted & ((1u << stop) - 1u);
    std::size_t from = 0;
    while (quoted != 0) {
      const auto k = static_cast<std::size_t>(std::countr_zero(quoted));
      quoted &= quoted - 1u;
      std::memcpy(w + at, block + from, kBlock);
      at += k - from;
      w[at++] = '\\';
      w[at++] = block[k];
      from = k + 1;
    }
    std::memcpy(w + at, block + from, kBlock);
    at += stop - from;
    i += stop;
    if (stop < take) at += WriteSpecial(w + at, s, i);
    out.Advance(at);
  }
  out.Put('"');
}

template <class F>
void AppendFloating(TextSink& out, F v) {
  if (std::isnan(v)) {
    AppendString(out, kJsonNaN);
  } else if (std::isinf(v)) {
    AppendString(out, v > 0 ? kJsonInfinity : kJsonMinusInfinity);
  } else if (v == 0 && std::signbit(v)) {
    out.Put("-0.0", 4);  // "-0" would read back as the integer 0
  } else {
    constexpr std::size_t kLongest = 64;
    char* w = out.Room(kLongest);
    out.Advance(static_cast<std::size_t>(std::to_chars(w, w + kLongest, v).ptr - w));
  }
}

template <class I>
void AppendInteger(TextSink& out, I v) {
  constexpr std::size_t kLongest = 24;
  char* w = out.Room(kLongest);
  out.Advance(static_cast<std::size_t>(std::to_chars(w, w + kLongest, v).ptr - w));
}

class RecordWriter final : public JsonFields {
 public:
  RecordWriter(std::string& out, bool pretty) : out_(out), pretty_(pretty) {}

  void WriteRecord(JsonRecord& record) {
    Begin('{');
    record.Fields(*this);
    End('}');
  }

 protected:
  void Visit(std::string_view name, const JsonValueRef& ref) override {
    Key(name);
    Write(ref);
  }

 private:
  void Write(const JsonValueRef& ref) {
    switch (ref.kind) {
      case JsonValueKind::Bool:
        if (*static_cast<const bool*>(ref.value))
          out_.Put("true", 4);
        else
          out_.Put("false", 5);
        break;
      case JsonValueKind::Signed: AppendInteger(out_, LoadSigned(ref.value, ref.bytes)); break;
      case JsonValueKind::Unsigned: AppendInteger(out_, LoadUnsigned(ref.value, ref.bytes)); break;
      case JsonValueKind::Float: AppendFloating(out_, *static_cast<const float*>(ref.value)); break;
      case JsonValueKind::Double: AppendFloating(out_, *static_cast<const double*>(ref.value)); break;
      case JsonValueKind::String: AppendString(out_, *static_cast<const std::string*>(ref.value)); break;
      case JsonValueKind::Text: AppendString(out_, ref.text->get(ref.value)); break;
      case JsonValueKind::Record: WriteRecord(*static_cast<JsonRecord*>(ref.value)); break;
      case JsonValueKind::List: {
        Begin('[');
        const std::size_t n = ref.list->size(ref.value);
        for (std::size_t i = 0; i < n; ++i) {
          NextItem();
          Write(ref.list->at(ref.value, i));
        }
        End(']');
        break;
      }
      case JsonValueKind::FloatStruct:
        Begin('{');
        for (int i = 0; i < ref.floats->count; ++i) {
          Key(ref.floats->names[i]);
          AppendFloating(out_, *ref.floats->component(ref.value, i));
        }
        End('}');
        break;
    }
  }

  void Begin(char open) {
    out_.Put(open);
    ++depth_;
    empty_ = true;
  }
  void End(char close) {
    --depth_;
    if (!empty_) NewLine();
    out_.Put(close);
    empty_ = false;
  }
  void NextItem() {
    if (!empty_) out_.Put(',');
    empty_ = false;
    NewLine();
  }
  // The separator, the name and its colon; in compact text a plain short name is one write.
  void Key(std::string_view name) {
    if (!pretty_ && IsShortPlain(name)) {
      char* w = out_.Room(kShortText + 4);
      std::size_t k = 0;
      if (!empty_) w[k++] = ',';
      empty_ = false;
      w[k++] = '"';
      std::memcpy(w + k, name.data(), name.size());
      k += name.size();
      w[k++] = '"';
      w[k++] = ':';
      out_.Advance(k);
      return;
    }
    NextItem();
    AppendString(out_, name);
    if (pretty_)
      out_.Put(": ", 2);
    else
      out_.Put(':');
  }
  void NewLine() {
    if (!pretty_) return;
    const auto indent = static_cast<std::size_t>(depth_) * 4;
    char* w = out_.Room(indent + 1);
    w[0] = '\n';
    std::memset(w + 1, ' ', indent);
    out_.Advance(indent + 1);
  }

  TextSink out_;
  bool pretty_;
  int depth_ = 0;
  bool empty_ = true;  // nothing written yet in the innermost container
};

// ---- reading ----

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// True when d lies exactly halfway between two adjacent floats, where rounding the double to a
// float may differ from rounding the text it came from.
bool IsFloatTie(double d) {
  // Within the normal floats a float keeps 24 of the double's 53 bits: a tie drops exactly half of
  // its last place.
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased >= 1023 - 126 && biased <= 1023 + 127) return (bits & ((std::uint64_t{1} << 29) - 1)) == (std::uint64_t{1} << 28);
  const double a = std::fabs(d);
  if (!(a < 0x1p128) || a == 0) return false;
  int exponent = 0;
  (void)std::frexp(a, &exponent);
  if (exponent < -125) exponent = -125;  // the spacing of subnormal floats
  const double q = a / std::ldexp(1.0, exponent - 25);  // in halves of the float spacing
  return q == std::floor(q) && std::fmod(q, 2.0) == 1.0;
}

// simdjson's document as RecordReader sees it.
class SimdView {
 public:
  using Value = simdjson::dom::element;

  static detail::JsonNodeType Type(Value v) {
    switch (v.type()) {
      case simdjson::dom::element_type::NULL_VALUE: return detail::JsonNodeType::Null;
      case simdjson::dom::element_type::BOOL: return detail::JsonNodeType::Bool;
      case simdjson::dom::element_type::INT64: return detail::JsonNodeType::Int;
      case simdjson::dom::element_type::UINT64: return detail::JsonNodeType::UInt;
      case simdjson::dom::element_type::DOUBLE: return detail::JsonNodeType::Float;
      case simdjson::dom::element_type::STRING: return detail::JsonNodeType::String;
      case simdjson::dom::element_type::ARRAY: return detail::JsonNodeType::Array;
      case simdjson::dom::element_type::OBJECT: return detail::JsonNodeType::Object;
    }
    return detail::JsonNodeType::Null;
  }
  static bool Bool(Value v) { return v.get_bool().value_unsafe(); }
  static std::int64_t Int(Value v) { return v.get_int64().value_unsafe(); }
  static std::uint64_t UInt(Value v) { return v.get_uint64().value_unsafe(); }
  static std::string_view String(Value v) { return v.get_string().value_unsafe(); }
  static bool Double(Value v, double& out) {
    out = v.get_double().value_unsafe();
    return true;
  }
  // As the nearest float of the text: a number beyond the floats, or below the smallest but not
  // zero, does not fit.
  bool Float(Value v, float& out) {
    const double d = v.get_double().value_unsafe();
    const float f = static_cast<float>(d);
    if (static_cast<double>(f) == d) {  // the usual case: text written from a float
      out = f;
      return true;
    }
    if (IsFloatTie(d)) tie_ = true;
    if (std::isinf(f) || f == 0) return false;
    out = f;
    return true;
  }
  template <class F>
  static void Members(Value object, F&& f) {
    const simdjson::dom::object members = object.get_object().value_unsafe();
    for (const simdjson::dom::key_value_pair member : members) f(member.key, member.value);
  }
  // The parser keeps an array's count only up to kSaturatedCount; a longer array is counted here.
  static std::size_t Size(Value array) {
    constexpr std::size_t kSaturatedCount = 0xFFFFFF;
    const simdjson::dom::array elements = array.get_array().value_unsafe();
    const std::size_t kept = elements.size();
    if (kept < kSaturatedCount) return kept;
    std::size_t count = 0;
    for (auto it = elements.begin(); it != elements.end(); ++it) ++count;
    return count;
  }
  template <class F>
  static void Elements(Value array, F&& f) {
    const simdjson::dom::array elements = array.get_array().value_unsafe();
    std::size_t i = 0;
    for (const simdjson::dom::element element : elements) f(i++, element);
  }

  bool Tie() const { return tie_; }

 private:
  bool tie_ = false;
};

}  // namespace

std::string JsonUtility::ToJson(const JsonRecord& record, bool prettyPrint) {
  // Fields() is not const because the same declaration also reads; the writer never modifies.
  auto write = [&](std::string& out) {
    RecordWriter writer(out, prettyPrint);
    writer.WriteRecord(const_cast<JsonRecord&>(record));
  };
  // The thread writes into a text it keeps, so a run of records (a room's objects, each written
  // on its own) grows one buffer once instead of each of its strings a few times over, and a
  // room's outer text (megabytes) lands on pages the previous save already touched instead of
  // growing through new ones; the result is one copy of the right size. As the thread's kept
  // parser, the buffer is kept for texts up to kKeptTextBytes; a larger text is handed over as
  // it is and the thread starts a new one. A write inside a write gets a string of its own.
  constexpr std::size_t kKeptTextBytes = std::size_t{64} << 20;
  struct Kept {
    std::string text;
    bool busy = false;
  };
  thread_local Kept kept;
  if (kept.busy) {
    std::string out;
    write(out);
    return out;
  }
  struct Lease {
    Kept& kept;
    explicit Lease(Kept& k) : kept(k) { kept.busy = true; }
    ~Lease() {
      kept.busy = false;
      kept.text.clear();
    }
  } lease(kept);
  write(kept.text);
  if (kept.text.size() > kKeptTextBytes) return std::exchange(kept.text, std::string());
  return kept.text;
}

void JsonUtility::FromJsonOverwrite(JsonText text, JsonRecord& record) {
  std::string_view view = text.View();
  if (IsBlank(view)) return;
  const std::size_t spare = text.Spare();
  if (view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());

  simdjson::dom::element root;
  {
    JsonParserLease lease(view.size());
    simdjson::dom::parser& parser = lease.Parser();
    if (parser.capacity() < view.size() && parser.allocate(view.size(), kJsonMaxDepth) != simdjson::SUCCESS)
      throw std::bad_alloc();
    const auto result = parser.parse(view.data(), view.size(), spare < simdjson::SIMDJSON_PADDING);
    if (result.error() != simdjson::SUCCESS) {
      // Broken text gets the exact reader's report; the few texts only it reads (integers beyond
      // 64 bits) it reads.
      detail::ReadRecordExact(text.View(), record);
      return;
    }
    root = result.value_unsafe();
    if (!root.is_object()) {
      throw JsonError(std::string("Ошибка JSON: на верхнем уровне ожидался объект, а найдено: ") +
                          detail::JsonNodeTypeName(SimdView::Type(root)),
                      0);
    }
    SimdView simd;
    detail::RecordReader<SimdView> reader(simd);
    reader.ReadRecord(root, record);
    if (!simd.Tie()) return;
  }
  // A float between two floats in the text was read through a double; the exact reader reads it
  // from its text (and, reading the same text, writes the same values everywhere else).
  const detail::JsonNotesMuted muted;  // the first read told them
  (void)detail::TryReadRecordExact(text.View(), record);
}

}  // namespace engine

#include "engine/core/JsonUtility.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include <simdjson.h>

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

// A JSON string: only '"', '\' and control characters escaped; invalid UTF-8 becomes U+FFFD.
void AppendString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = 1;
    if (c >= 0x80 && (n = Utf8Length(s, i)) != 0) {
      i += n;
      continue;
    }
    out.append(s.substr(run, i - run));
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += kReplacement;
        }
    }
    run = ++i;
  }
  out.append(s.substr(run));
  out += '"';
}

template <class F>
void AppendFloating(std::string& out, F v) {
  if (std::isnan(v)) {
    AppendString(out, kJsonNaN);
  } else if (std::isinf(v)) {
    AppendString(out, v > 0 ? kJsonInfinity : kJsonMinusInfinity);
  } else if (v == 0 && std::signbit(v)) {
    out += "-0.0";  // "-0" would read back as the integer 0
  } else {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
  }
}

template <class I>
void AppendInteger(std::string& out, I v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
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
    NextItem();
    AppendString(out_, name);
    out_ += pretty_ ? ": " : ":";
    Write(ref);
  }

 private:
  void Write(const JsonValueRef& ref) {
    switch (ref.kind) {
      case JsonValueKind::Bool: out_ += *static_cast<const bool*>(ref.value) ? "true" : "false"; break;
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
          NextItem();
          AppendString(out_, ref.floats->names[i]);
          out_ += pretty_ ? ": " : ":";
          AppendFloating(out_, *ref.floats->component(ref.value, i));
        }
        End('}');
        break;
    }
  }

  void Begin(char open) {
    out_ += open;
    ++depth_;
    empty_ = true;
  }
  void End(char close) {
    --depth_;
    if (!empty_) NewLine();
    out_ += close;
    empty_ = false;
  }
  void NextItem() {
    if (!empty_) out_ += ',';
    empty_ = false;
    NewLine();
  }
  void NewLine() {
    if (!pretty_) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(depth_) * 4, ' ');
  }

  std::string& out_;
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
  static std::size_t Size(Value array) {
    const simdjson::dom::array elements = array.get_array().value_unsafe();
    return elements.size();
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

// A parser for one read. The thread keeps one, with its buffers, for texts up to kKeptParserBytes,
// so a run of reads (a project's records, the catalog files) allocates once, and a large project's
// outer record (tens of MB) lands on pages the previous open already touched instead of on fresh
// ones, which also spares the rebuild after it the kernel's page work; a larger text, or a read
// inside a read, gets a parser of its own that goes when the read ends.
class ParserLease {
 public:
  explicit ParserLease(std::size_t bytes) {
    Kept& kept = ThreadKept();
    if (!kept.busy && bytes <= kKeptParserBytes) {
      kept.busy = true;
      kept_ = &kept;
    } else {
      own_ = std::make_unique<simdjson::dom::parser>();
    }
  }
  ~ParserLease() {
    if (kept_) kept_->busy = false;
  }
  ParserLease(const ParserLease&) = delete;
  ParserLease& operator=(const ParserLease&) = delete;

  simdjson::dom::parser& Parser() { return kept_ ? kept_->parser : *own_; }

 private:
  static constexpr std::size_t kKeptParserBytes = std::size_t{64} << 20;
  struct Kept {
    simdjson::dom::parser parser;
    bool busy = false;
  };
  static Kept& ThreadKept() {
    thread_local Kept kept;
    return kept;
  }

  Kept* kept_ = nullptr;
  std::unique_ptr<simdjson::dom::parser> own_;
};

}  // namespace

std::string JsonUtility::ToJson(const JsonRecord& record, bool prettyPrint) {
  std::string out;
  RecordWriter writer(out, prettyPrint);
  // Fields() is not const because the same declaration also reads; the writer never modifies.
  writer.WriteRecord(const_cast<JsonRecord&>(record));
  return out;
}

void JsonUtility::FromJsonOverwrite(JsonText text, JsonRecord& record) {
  std::string_view view = text.View();
  if (IsBlank(view)) return;
  const std::size_t spare = text.Spare();
  if (view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());

  simdjson::dom::element root;
  {
    ParserLease lease(view.size());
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

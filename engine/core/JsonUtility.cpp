#include "engine/core/JsonUtility.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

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

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";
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

template <class T>
bool StoreIfFits(void* p, std::int64_t v) {
  if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return false;
  if constexpr (std::is_signed_v<T> || sizeof(T) < 8) {
    if (v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return false;
  }
  *static_cast<T*>(p) = static_cast<T>(v);
  return true;
}

template <class T>
bool StoreIfFits(void* p, std::uint64_t v) {
  if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
  *static_cast<T*>(p) = static_cast<T>(v);
  return true;
}

// Stores v into the integer of this width and signedness when it fits.
template <class V>
bool StoreInteger(void* p, int bytes, bool isSigned, V v) {
  if (isSigned) {
    switch (bytes) {
      case 1: return StoreIfFits<std::int8_t>(p, v);
      case 2: return StoreIfFits<std::int16_t>(p, v);
      case 4: return StoreIfFits<std::int32_t>(p, v);
      default: return StoreIfFits<std::int64_t>(p, v);
    }
  }
  if constexpr (std::is_signed_v<V>) {
    if (v < 0) return false;
  }
  switch (bytes) {
    case 1: return StoreIfFits<std::uint8_t>(p, v);
    case 2: return StoreIfFits<std::uint16_t>(p, v);
    case 4: return StoreIfFits<std::uint32_t>(p, v);
    default: return StoreIfFits<std::uint64_t>(p, v);
  }
}

// ---- the parsed document: flat nodes, children of a container stored contiguously ----

enum class NodeType : std::uint8_t { Null, Bool, Int, UInt, Float, String, Array, Object };

struct Node {
  NodeType type = NodeType::Null;
  bool boolean = false;
  std::uint32_t keyOffset = 0, keyLength = 0;  // the member name inside an object
  std::uint32_t a = 0, b = 0;                  // text offset and length, or first child and count
  std::uint64_t number = 0;                    // Int (two's complement) or UInt
};

struct Document {
  std::vector<Node> nodes;
  std::string pool;  // keys, strings and the text of non-integer numbers
  Node root;

  std::string_view Text(std::uint32_t offset, std::uint32_t length) const {
    return std::string_view(pool).substr(offset, length);
  }
  std::string_view Key(const Node& n) const { return Text(n.keyOffset, n.keyLength); }
  std::string_view Value(const Node& n) const { return Text(n.a, n.b); }
};

// Builds a Document from the parser's events. The reader of records never sees parser types.
class DocumentBuilder {
 public:
  using Json = nlohmann::json;
  explicit DocumentBuilder(Document& doc) : doc_(doc) {}

  bool null() { return Add(NewNode(NodeType::Null)); }
  bool boolean(bool v) {
    Node n = NewNode(NodeType::Bool);
    n.boolean = v;
    return Add(n);
  }
  bool number_integer(Json::number_integer_t v) {
    Node n = NewNode(NodeType::Int);
    n.number = static_cast<std::uint64_t>(v);
    return Add(n);
  }
  bool number_unsigned(Json::number_unsigned_t v) {
    Node n = NewNode(NodeType::UInt);
    n.number = v;
    return Add(n);
  }
  bool number_float(Json::number_float_t, const Json::string_t& text) {
    // The text, not the double, so a float field reads the exact nearest float.
    Node n = NewNode(NodeType::Float);
    return Intern(text, n.a, n.b) && Add(n);
  }
  bool string(Json::string_t& v) {
    Node n = NewNode(NodeType::String);
    return Intern(v, n.a, n.b) && Add(n);
  }
  bool binary(Json::binary_t&) { return Fail("binary values are not JSON", 0); }
  bool start_object(std::size_t) { return Open(NodeType::Object); }
  bool key(Json::string_t& k) { return Intern(k, keyOffset_, keyLength_); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(NodeType::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const Json::exception& e) {
    std::string what = e.what();
    // Drops the library's "[json.exception.parse_error.101] " tag.
    if (const auto end = what.find("] "); what.starts_with("[") && end != std::string::npos) what.erase(0, end + 2);
    return Fail(what, position);
  }

  const std::string& Error() const { return error_; }
  std::size_t ErrorPosition() const { return errorPosition_; }

 private:
  struct Container {
    Node node;
    std::size_t firstScratch;
  };

  Node NewNode(NodeType type) const {
    Node n;
    n.type = type;
    if (!open_.empty() && open_.back().node.type == NodeType::Object) {
      n.keyOffset = keyOffset_;
      n.keyLength = keyLength_;
    }
    return n;
  }
  bool Add(const Node& n) {
    if (open_.empty())
      doc_.root = n;
    else
      scratch_.push_back(n);
    return true;
  }
  bool Open(NodeType type) {
    open_.push_back({NewNode(type), scratch_.size()});
    return true;
  }
  bool Close() {
    Container c = open_.back();
    open_.pop_back();
    const std::size_t count = scratch_.size() - c.firstScratch;
    if (doc_.nodes.size() + count > std::numeric_limits<std::uint32_t>::max())
      return Fail("document too large", 0);
    c.node.a = static_cast<std::uint32_t>(doc_.nodes.size());
    c.node.b = static_cast<std::uint32_t>(count);
    doc_.nodes.insert(doc_.nodes.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(c.firstScratch),
                      scratch_.end());
    scratch_.resize(c.firstScratch);
    return Add(c.node);
  }
  bool Intern(const std::string& s, std::uint32_t& offset, std::uint32_t& length) {
    if (doc_.pool.size() + s.size() > std::numeric_limits<std::uint32_t>::max()) return Fail("document too large", 0);
    offset = static_cast<std::uint32_t>(doc_.pool.size());
    length = static_cast<std::uint32_t>(s.size());
    doc_.pool += s;
    return true;
  }
  bool Fail(std::string message, std::size_t position) {
    if (error_.empty()) {
      error_ = std::move(message);
      errorPosition_ = position;
    }
    return false;
  }

  Document& doc_;
  std::vector<Container> open_;
  std::vector<Node> scratch_;
  std::uint32_t keyOffset_ = 0, keyLength_ = 0;
  std::string error_;
  std::size_t errorPosition_ = 0;
};

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

const char* TypeName(NodeType t) {
  switch (t) {
    case NodeType::Null: return "null";
    case NodeType::Bool: return "логическое значение";
    case NodeType::Int:
    case NodeType::UInt:
    case NodeType::Float: return "число";
    case NodeType::String: return "строка";
    case NodeType::Array: return "массив";
    case NodeType::Object: return "объект";
  }
  return "значение";
}

// ---- reading ----

template <class F>
bool ParseFloating(const Document& doc, const Node& n, F& out) {
  switch (n.type) {
    case NodeType::Int: out = static_cast<F>(static_cast<std::int64_t>(n.number)); return true;
    case NodeType::UInt: out = static_cast<F>(n.number); return true;
    case NodeType::Float: {
      const std::string_view text = doc.Value(n);
      F v{};
      const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
      if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
      out = v;
      return true;
    }
    case NodeType::String: {
      const std::string_view text = doc.Value(n);
      if (text == kNaN) out = std::numeric_limits<F>::quiet_NaN();
      else if (text == kInfinity) out = std::numeric_limits<F>::infinity();
      else if (text == kMinusInfinity) out = -std::numeric_limits<F>::infinity();
      else return false;
      return true;
    }
    default: return false;
  }
}

bool ReadInteger(const Document& doc, const Node& n, const JsonValueRef& ref) {
  const bool isSigned = ref.kind == JsonValueKind::Signed;
  switch (n.type) {
    case NodeType::Int: return StoreInteger(ref.value, ref.bytes, isSigned, static_cast<std::int64_t>(n.number));
    case NodeType::UInt: return StoreInteger(ref.value, ref.bytes, isSigned, n.number);
    case NodeType::Float: {
      // 1e3 or 2.0 are whole numbers; 2.5 does not fit an integer.
      double d = 0;
      if (!ParseFloating(doc, n, d) || !std::isfinite(d) || d != std::trunc(d)) return false;
      if (d >= -9.2e18 && d <= 9.2e18) return StoreInteger(ref.value, ref.bytes, isSigned, static_cast<std::int64_t>(d));
      if (d >= 0 && d < 1.8e19) return StoreInteger(ref.value, ref.bytes, isSigned, static_cast<std::uint64_t>(d));
      return false;
    }
    default: return false;
  }
}

class RecordReader final : public JsonFields {
 public:
  explicit RecordReader(const Document& doc) : doc_(doc) {}

  void ReadRecord(const Node& object, JsonRecord& record) {
    const Node* savedObject = object_;
    const std::uint32_t savedCursor = cursor_;
    object_ = &object;
    cursor_ = 0;
    record.Fields(*this);
    object_ = savedObject;
    cursor_ = savedCursor;
  }

 protected:
  void Visit(std::string_view name, const JsonValueRef& ref) override {
    if (const Node* n = Member(*object_, name, cursor_)) Read(*n, ref);
  }

 private:
  // Members usually come in declaration order, so the search starts after the last match.
  const Node* Member(const Node& object, std::string_view name, std::uint32_t& cursor) const {
    const std::uint32_t count = object.b;
    for (std::uint32_t k = 0; k < count; ++k) {
      const std::uint32_t i = (cursor + k) % count;
      const Node& n = doc_.nodes[object.a + i];
      if (doc_.Key(n) == name) {
        cursor = i + 1;
        return &n;
      }
    }
    return nullptr;
  }

  void Read(const Node& n, const JsonValueRef& ref) {
    switch (ref.kind) {
      case JsonValueKind::Bool:
        if (n.type == NodeType::Bool) *static_cast<bool*>(ref.value) = n.boolean;
        break;
      case JsonValueKind::Signed:
      case JsonValueKind::Unsigned: ReadInteger(doc_, n, ref); break;
      case JsonValueKind::Float: ParseFloating(doc_, n, *static_cast<float*>(ref.value)); break;
      case JsonValueKind::Double: ParseFloating(doc_, n, *static_cast<double*>(ref.value)); break;
      case JsonValueKind::String:
        if (n.type == NodeType::String) static_cast<std::string*>(ref.value)->assign(doc_.Value(n));
        else if (n.type == NodeType::Null) static_cast<std::string*>(ref.value)->clear();
        break;
      case JsonValueKind::Record: {
        auto& record = *static_cast<JsonRecord*>(ref.value);
        if (n.type == NodeType::Object) ReadRecord(n, record);
        else if (n.type == NodeType::Null) ref.resetRecord(record);
        break;
      }
      case JsonValueKind::List:
        if (n.type == NodeType::Array) {
          ref.list->reset(ref.value, n.b);
          for (std::uint32_t i = 0; i < n.b; ++i) Read(doc_.nodes[n.a + i], ref.list->at(ref.value, i));
        } else if (n.type == NodeType::Null) {
          ref.list->reset(ref.value, 0);
        }
        break;
      case JsonValueKind::FloatStruct:
        if (n.type == NodeType::Object) {
          std::uint32_t cursor = 0;
          for (int i = 0; i < ref.floats->count; ++i) {
            if (const Node* c = Member(n, ref.floats->names[i], cursor))
              ParseFloating(doc_, *c, *ref.floats->component(ref.value, i));
          }
        }
        break;
    }
  }

  const Document& doc_;
  const Node* object_ = nullptr;
  std::uint32_t cursor_ = 0;
};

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
    AppendString(out, kNaN);
  } else if (std::isinf(v)) {
    AppendString(out, v > 0 ? kInfinity : kMinusInfinity);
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

}  // namespace

std::string JsonUtility::ToJson(const JsonRecord& record, bool prettyPrint) {
  std::string out;
  RecordWriter writer(out, prettyPrint);
  // Fields() is not const because the same declaration also reads; the writer never modifies.
  writer.WriteRecord(const_cast<JsonRecord&>(record));
  return out;
}

void JsonUtility::FromJsonOverwrite(std::string_view text, JsonRecord& record) {
  if (IsBlank(text)) return;
  Document doc;
  // Rough sizes for typical record text; saves regrowing the buffers of large documents.
  doc.nodes.reserve(text.size() / 8);
  doc.pool.reserve(text.size() / 2);
  DocumentBuilder builder(doc);
  const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  if (!ok) {
    throw JsonError("Ошибка JSON: " + (builder.Error().empty() ? std::string("parse error") : builder.Error()),
                    builder.ErrorPosition());
  }
  if (doc.root.type != NodeType::Object)
    throw JsonError(std::string("Ошибка JSON: на верхнем уровне ожидался объект, а найдено: ") + TypeName(doc.root.type), 0);
  RecordReader reader(doc);
  reader.ReadRecord(doc.root, record);
}

}  // namespace engine

/*
 * Reads JSON text in two stages: nlohmann-json's events are collected into a flat document, and a
 * record is then filled from it. DocumentBuilder takes the events and writes nodes and text into
 * Document; DocumentView then hands pointers to those nodes to RecordReader. The view is made only
 * after the parse has succeeded and the root proved to be an object, so the node memory no longer
 * moves and broken text leaves the record untouched.
 */
#include "engine/core/detail/JsonExactReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonError.h"
#include "engine/core/detail/JsonRecordReader.h"

namespace engine::detail {

namespace {

// ---- the parsed document: flat nodes, children of a container stored contiguously ----

struct Node {
  JsonNodeType type = JsonNodeType::Null;
  bool boolean = false;
  std::uint32_t keyOffset = 0, keyLength = 0;  // the member name inside an object
  // Offsets and indexes rather than pointers, because both buffers move as they grow.
  std::uint32_t a = 0, b = 0;                  // text offset and length, or first child and count
  std::uint64_t number = 0;                    // Int (two's complement) or UInt
};

struct Document {
  std::vector<Node> nodes;
  std::string pool;  // keys, strings and the text of non-integer numbers
  Node root;

  // The view points into `pool` and is good only until the pool grows.
  std::string_view Text(std::uint32_t offset, std::uint32_t length) const {
    return std::string_view(pool).substr(offset, length);
  }
};

// Builds a Document from the parser's events. The reader of records never sees parser types.
class DocumentBuilder {
 public:
  using Json = nlohmann::json;
  explicit DocumentBuilder(Document& doc) : doc_(doc) {}

  // Each handler's result tells the parser whether to go on; false, as Fail returns, ends the
  // parse.
  bool null() { return Add(NewNode(JsonNodeType::Null)); }
  bool boolean(bool v) {
    Node n = NewNode(JsonNodeType::Bool);
    n.boolean = v;
    return Add(n);
  }
  bool number_integer(Json::number_integer_t v) {
    Node n = NewNode(JsonNodeType::Int);
    n.number = static_cast<std::uint64_t>(v);
    return Add(n);
  }
  bool number_unsigned(Json::number_unsigned_t v) {
    Node n = NewNode(JsonNodeType::UInt);
    n.number = v;
    return Add(n);
  }
  // Integers too large for 64 bits arrive here as well, so 18446744073709551616 becomes a Float
  // node that keeps its digits.
  bool number_float(Json::number_float_t, const Json::string_t& text) {
    // The text, not the double, so a float field reads the exact nearest float.
    Node n = NewNode(JsonNodeType::Float);
    return Intern(text, n.a, n.b) && Add(n);
  }
  bool string(Json::string_t& v) {
    Node n = NewNode(JsonNodeType::String);
    return Intern(v, n.a, n.b) && Add(n);
  }
  bool binary(Json::binary_t&) { return Fail("binary values are not JSON", 0); }
  bool start_object(std::size_t) { return Open(JsonNodeType::Object); }
  // Comes just before the member's value, whose NewNode picks the key up.
  bool key(Json::string_t& k) { return Intern(k, keyOffset_, keyLength_); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonNodeType::Array); }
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

  // Takes the key at once, since the members of a nested object will overwrite keyOffset_ and
  // keyLength_. The root and array elements have no key.
  Node NewNode(JsonNodeType type) const {
    Node n;
    n.type = type;
    if (!open_.empty() && open_.back().node.type == JsonNodeType::Object) {
      n.keyOffset = keyOffset_;
      n.keyLength = keyLength_;
    }
    return n;
  }
  bool Add(const Node& n) {
    // The number of open containers is the depth. With kJsonMaxDepth of them open, the innermost
    // can only stay empty. Close pops its container before it calls Add, so closing never fails
    // here.
    if (open_.size() >= kJsonMaxDepth) return Fail(JsonTooDeepMessage(), 0);
    if (open_.empty())
      doc_.root = n;
    else
      scratch_.push_back(n);
    return true;
  }
  bool Open(JsonNodeType type) {
    if (open_.size() >= kJsonMaxDepth) return Fail(JsonTooDeepMessage(), 0);
    open_.push_back({NewNode(type), scratch_.size()});
    return true;
  }
  // Moves the finished children from the end of scratch_ into one run of doc_.nodes, then adds the
  // container to its parent. For {"p":[1,2],"q":3} the array closes first: nodes are 1, 2 and the
  // array gets a=0, b=2. scratch_ then holds the array and 3, which the object appends, getting
  // a=2, b=2.
  bool Close() {
    Container c = open_.back();
    open_.pop_back();
    // Inner containers have already shrunk to one node each, so what lies past firstScratch is
    // exactly the direct children.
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
    // Keeps the 32-bit offsets from wrapping. Texts are not shared: a repeated key is stored again
    // each time.
    if (doc_.pool.size() + s.size() > std::numeric_limits<std::uint32_t>::max()) return Fail("document too large", 0);
    offset = static_cast<std::uint32_t>(doc_.pool.size());
    length = static_cast<std::uint32_t>(s.size());
    doc_.pool += s;
    return true;
  }
  bool Fail(std::string message, std::size_t position) {
    // Only the first error is kept.
    if (error_.empty()) {
      error_ = std::move(message);
      errorPosition_ = position;
    }
    return false;
  }

  Document& doc_;
  std::vector<Container> open_;
  // Finished nodes whose container is still open.
  std::vector<Node> scratch_;
  std::uint32_t keyOffset_ = 0, keyLength_ = 0;
  std::string error_;
  std::size_t errorPosition_ = 0;
};

// The Document as RecordReader sees it.
class DocumentView {
 public:
  using Value = const Node*;
  // Holds only a reference; the document must outlive the view and the values it gives out.
  explicit DocumentView(const Document& doc) : doc_(doc) {}

  JsonNodeType Type(Value n) const { return n->type; }
  bool Bool(Value n) const { return n->boolean; }
  std::int64_t Int(Value n) const { return static_cast<std::int64_t>(n->number); }
  std::uint64_t UInt(Value n) const { return n->number; }
  std::string_view String(Value n) const { return doc_.Text(n->a, n->b); }

  bool Double(Value n, double& out) const {
    const std::string_view text = doc_.Text(n->a, n->b);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars sets ptr past the number even when it is out of range, so this test can come
    // first. It leaves `v` unchanged in that case, hence the value set by hand below.
    if (r.ptr != text.data() + text.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
      // The parser refuses numbers beyond the doubles, so this one is below the smallest: zero.
      v = text.starts_with('-') ? -0.0 : 0.0;
    } else if (r.ec != std::errc()) {
      return false;
    }
    out = v;
    return true;
  }

  // Parses straight to float, as going through a double would round twice.
  bool Float(Value n, float& out) const {
    const std::string_view text = doc_.Text(n->a, n->b);
    float v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ptr != text.data() + text.size()) return false;
    // 1e39 and 1e-60 both end here and return false, since as doubles they are not zero; 1e-400 is
    // zero as a double and gives 0.
    if (r.ec == std::errc::result_out_of_range) {
      // Zero when the text is zero as a double too; otherwise the number does not fit a float.
      double d = 1;
      if (!Double(n, d) || d != 0) return false;
      v = static_cast<float>(d);
    } else if (r.ec != std::errc()) {
      return false;
    }
    out = v;
    return true;
  }

  template <class F>
  void Members(Value object, F&& f) const {
    // Repeated keys are all passed on, in text order, so the reader can let the last one count.
    for (std::uint32_t i = 0; i < object->b; ++i) {
      const Node& member = doc_.nodes[object->a + i];
      f(doc_.Text(member.keyOffset, member.keyLength), &member);
    }
  }
  std::size_t Size(Value array) const { return array->b; }
  template <class F>
  void Elements(Value array, F&& f) const {
    for (std::uint32_t i = 0; i < array->b; ++i) f(i, &doc_.nodes[array->a + i]);
  }

 private:
  const Document& doc_;
};

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Parses the text; false with the builder's error when it is not JSON.
bool Parse(std::string_view text, Document& doc, DocumentBuilder& builder) {
  // Rough sizes for typical record text; saves regrowing the buffers of large documents.
  doc.nodes.reserve(text.size() / 8);
  doc.pool.reserve(text.size() / 2);
  // Anything but white space after the first value is an error too. The result is also false when
  // a handler stopped the parse.
  return nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
}

}  // namespace

const char* JsonNodeTypeName(JsonNodeType type) {
  switch (type) {
    case JsonNodeType::Null: return "null";
    case JsonNodeType::Bool: return "логическое значение";
    case JsonNodeType::Int:
    case JsonNodeType::UInt:
    case JsonNodeType::Float: return "число";
    case JsonNodeType::String: return "строка";
    case JsonNodeType::Array: return "массив";
    case JsonNodeType::Object: return "объект";
  }
  return "значение";
}

void ReadRecordExact(std::string_view text, JsonRecord& record) {
  // Blank text is no error: the record keeps its fields, and TryReadRecordExact answers true.
  if (IsBlank(text)) return;
  Document doc;
  DocumentBuilder builder(doc);
  if (!Parse(text, doc, builder)) {
    throw JsonError("Ошибка JSON: " + (builder.Error().empty() ? std::string("parse error") : builder.Error()),
                    builder.ErrorPosition());
  }
  // Valid JSON such as [1] gets this far, and is refused with the name of the type found.
  if (doc.root.type != JsonNodeType::Object) {
    throw JsonError(std::string("Ошибка JSON: на верхнем уровне ожидался объект, а найдено: ") +
                        JsonNodeTypeName(doc.root.type),
                    0);
  }
  DocumentView view(doc);
  RecordReader<DocumentView> reader(view);
  // The record is written from here on. A list longer than kJsonMaxListElements still throws
  // JsonError, with the fields read before it already stored.
  reader.ReadRecord(&doc.root, record);
}

bool TryReadRecordExact(std::string_view text, JsonRecord& record) {
  // Only JsonError becomes false; other exceptions, such as a failed allocation, reach the caller.
  try {
    ReadRecordExact(text, record);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace engine::detail

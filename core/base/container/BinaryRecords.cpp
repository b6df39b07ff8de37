/*
 * Turns a schema-described object tree into the binary record stream and back. Writing walks the
 * tree through WriteClass, which queues nested objects so that their records come after the root's
 * values, and Writer hands out ids from one counter. Reading puts a bounds-checked cursor, Reader,
 * under StrictReader, which compares names, types and ids with the expected schema as it goes. Ids
 * taken, strings seen and objects still awaited are shared state across the records of one
 * message, so a StrictReader serves a single ReadMessage call. Failures surface as
 * BinaryFormatError through Fail.
 */
#include "core/base/container/BinaryRecords.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <algorithm>

namespace DuduverudIzeriv::Network {

namespace {

// Record types and the member type codes used here.
enum : std::uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
};
enum : std::uint8_t { kTypePrimitive = 0, kTypeString = 1, kTypeClass = 4 };
enum : std::uint8_t { kPrimitiveInt32 = 8, kPrimitiveSingle = 11 };

// The writer gives the root id 1 and the library id 2, so strings and nested objects start at 3.
// The reader does not insist on these numbers; it takes whatever positive ids the stream declares.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::size_t kMaxNameBytes = 256;  // type and member names

// Never returns normally, so code after a failed check may rely on the condition that was tested.
void Fail(const std::string& what) { throw BinaryFormatError(what); }

// Decodes each sequence to its code point rather than checking byte patterns alone, because
// overlong forms, surrogates and values past 0x10FFFF have well-formed patterns too. Empty text is
// valid.
bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n;
    std::uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07u;
    } else {
      // Reached by a continuation byte with no lead before it, such as 0x80, and by bytes from
      // 0xF8 up.
      return false;
    }
    // The lead byte and its n followers must all fit, so n + 1 bytes have to remain; this keeps
    // the loop below inside the text.
    if (s.size() - i <= n) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Six bits come from each follower: E2 82 AC starts with 2, becomes 130, then 8364, which is
      // 0x20AC.
      cp = cp << 6 | (cc & 0x3Fu);
    }
    // Smallest code point that needs n followers. C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// Appends little-endian values to a growing buffer. Take moves the buffer out, so it must be the
// last call.
class Writer {
 public:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  // Stores the float's bit pattern, not a converted number: 1.0f is 0x3F800000 and goes out as 00
  // 00 80 3F.
  void Single(float f) { Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(f))); }
  void Text(std::string_view s) {
    if (s.size() > static_cast<std::size_t>(INT32_MAX)) Fail("a string is too long for the binary form");
    auto length = static_cast<std::uint32_t>(s.size());
    // Length in groups of seven bits, lowest first, with the high bit set while more follow: 300
    // becomes AC 02. The loop runs at least once, so an empty string still gets its single zero
    // byte.
    do {
      std::uint8_t b = length & 0x7F;
      length >>= 7;
      if (length) b |= 0x80;
      out_.push_back(b);
    } while (length);
    out_.insert(out_.end(), s.begin(), s.end());
  }
  std::int32_t NextId() { return nextId_++; }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
  std::int32_t nextId_ = kLibraryId + 1;
};

// Writes one class record: names, type codes, extra type data, library id, then values. Nested
// objects are not written here but appended to deferred with the id promised to them, so the
// caller must keep draining that list. object.schema must not be null.
void WriteClass(Writer& w, const BinaryObject& object, std::int32_t objectId,
                std::vector<std::pair<std::int32_t, const BinaryObject*>>& deferred) {
  const BinaryClassSchema& schema = *object.schema;
  if (object.values.size() != schema.members.size()) Fail("the values do not match the members of " + std::string(schema.typeName));
  w.Byte(kClassWithMembersAndTypes);
  w.Int32(objectId);
  w.Text(schema.typeName);
  w.Int32(static_cast<std::int32_t>(schema.members.size()));
  for (const BinaryMemberSchema& m : schema.members) w.Text(m.name);
  for (const BinaryMemberSchema& m : schema.members)
    w.Byte(m.kind == BinaryMemberKind::String  ? kTypeString
           : m.kind == BinaryMemberKind::Class ? kTypeClass
                                               : kTypePrimitive);
  // The extra type data forms its own run after all the type codes. Strings add nothing to it, so
  // a reader has to know the codes before it can parse this part.
  for (const BinaryMemberSchema& m : schema.members) {
    if (m.kind == BinaryMemberKind::Int32) w.Byte(kPrimitiveInt32);
    if (m.kind == BinaryMemberKind::Single) w.Byte(kPrimitiveSingle);
    if (m.kind == BinaryMemberKind::Class) {
      w.Text(m.classSchema->typeName);
      w.Int32(kLibraryId);
    }
  }
  w.Int32(kLibraryId);
  for (std::size_t i = 0; i < schema.members.size(); ++i) {
    const BinaryMemberSchema& m = schema.members[i];
    const BinaryValue& v = object.values[i];
    switch (m.kind) {
      case BinaryMemberKind::String: {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) Fail("member " + std::string(m.name) + " is not a string");
        if (s->size() > m.maxBytes) Fail("member " + std::string(m.name) + " is over its length");
        w.Byte(kBinaryObjectString);
        w.Int32(w.NextId());
        w.Text(*s);
        break;
      }
      // Primitive values follow bare, without a record type or an id, since the type data above
      // already describes them.
      case BinaryMemberKind::Int32: {
        const auto* n = std::get_if<std::int32_t>(&v);
        if (!n) Fail("member " + std::string(m.name) + " is not an integer");
        w.Int32(*n);
        break;
      }
      case BinaryMemberKind::Single: {
        const auto* f = std::get_if<float>(&v);
        if (!f || !std::isfinite(*f)) Fail("member " + std::string(m.name) + " is not a finite float");
        w.Single(*f);
        break;
      }
      case BinaryMemberKind::Class: {
        const auto* o = std::get_if<std::unique_ptr<BinaryObject>>(&v);
        // Schemas are compared by address, so a nested object must point to the very schema
        // instance the member names; an equal copy is refused. This also guarantees a non-null
        // schema when the deferred object is written.
        if (!o || !*o || (*o)->schema != m.classSchema) Fail("member " + std::string(m.name) + " is not its class");
        // The id is fixed now although the record comes later. With a string member before a class
        // member in the root, the string gets 3, the nested object 4, and a string inside that
        // object 5.
        const std::int32_t id = w.NextId();
        w.Byte(kMemberReference);
        w.Int32(id);
        deferred.emplace_back(id, o->get());
        break;
      }
    }
  }
}

// Cursor over the input that checks the remaining size before touching bytes. It does not own the
// input, and the views Text returns point into it.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> in, const BinaryReadLimits& limits) : in_(in), limits_(limits) {}

  std::uint8_t Byte() {
    Need(1);
    return in_[pos_++];
  }
  std::int32_t Int32() {
    Need(4);
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= std::uint32_t{in_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
  }
  float Single() {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(Int32()));
    if (!std::isfinite(f)) Fail("a float value is not finite");
    return f;
  }
  std::string_view Text(std::size_t maxBytes, const char* what) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      if (i == 5) Fail(std::string("the length of ") + what + " is damaged");
      const std::uint8_t b = Byte();
      // The fifth group starts at bit 28, so just three more bits fit below the sign bit of a
      // 32-bit length. The mask also rejects a continuation bit here, which caps the length at
      // five bytes.
      if (i == 4 && (b & 0xF8)) Fail(std::string("the length of ") + what + " is damaged");
      length |= std::uint32_t{b & 0x7Fu} << (7 * i);
      if (!(b & 0x80)) break;
    }
    // The member's bound is tested before the remaining data, so an oversized length is reported
    // as such even when the input is also too short.
    if (length > maxBytes) Fail(std::string(what) + " is over its length");
    Need(length);
    const std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), length);
    pos_ += length;
    if (!IsValidUtf8(s)) Fail(std::string(what) + " is not UTF-8 text");
    return s;
  }
  // Counts record types, not members: a class with one string and one integer takes five, namely
  // header, library, class, string and end.
  void CountRecord() {
    if (++records_ > limits_.maxRecords) Fail("too many records");
  }
  bool AtEnd() const { return pos_ == in_.size(); }

 private:
  void Need(std::size_t n) {
    // Subtracting cannot wrap because pos_ never passes the size, whereas pos_ + n could overflow
    // for a huge n.
    if (in_.size() - pos_ < n) Fail("the data ends inside a record");
  }

  std::span<const std::uint8_t> in_;
  BinaryReadLimits limits_;
  std::size_t pos_ = 0;
  std::size_t records_ = 0;
};

// Reads one message against an expected schema. Ids of the library, classes and strings share one
// space, and class references are resolved by filling in slots when the later record arrives.
class StrictReader {
 public:
  StrictReader(std::span<const std::uint8_t> in, const BinaryReadLimits& limits) : r_(in, limits) {
    if (in.size() > limits.maxBytes) Fail("the content is over its size");
    ids_.reserve(8);
    strings_.reserve(8);
  }

  BinaryObject ReadMessage(const BinaryClassSchema& expected) {
    r_.CountRecord();
    if (r_.Byte() != kSerializedStreamHeader) Fail("the content is not a binary-serialised stream");
    const std::int32_t rootId = r_.Int32();
    const std::int32_t headerId = r_.Int32();
    // The two remaining header integers are read inside the condition, left to right, so the order
    // of the operands is the order of the bytes.
    if (rootId <= 0 || headerId != -1 || r_.Int32() != 1 || r_.Int32() != 0)
      Fail("the stream header is not the one of a message");

    std::uint8_t type = NextRecordType();
    // The library has to come first because class records are checked against libraryId_.
    if (type != kBinaryLibrary) Fail("the stream does not name its library first");
    ReadLibrary();
    type = NextRecordType();
    if (type != kClassWithMembersAndTypes) Fail("the root of the stream is not a class record");
    BinaryObject root = ReadClassRecord(expected, rootId);
    // Objects referred to by the root follow it, one record each, then the end.
    while (true) {
      type = NextRecordType();
      if (type == kMessageEnd) break;
      if (type != kClassWithMembersAndTypes) Fail("unexpected record type " + std::to_string(type));
      const std::int32_t id = PeekId();
      auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
      if (it == pending_.end()) Fail("a class record nothing refers to");
      // Copied before the erase, since reading the record can also add entries to pending_ and
      // move its storage.
      const Pending p = *it;
      pending_.erase(it);
      *p.slot = std::make_unique<BinaryObject>(ReadClassRecord(*p.schema, id));
    }
    // Every reference must have been filled by the time the end record arrives; otherwise a slot
    // would still hold its default empty string instead of an object.
    if (!pending_.empty()) Fail("a referred object is missing");
    if (!r_.AtEnd()) Fail("data follows the end of the stream");
    return root;
  }

 private:
  // A promised object: the id its record will carry, the schema it must match and the value to
  // fill. The slot stays valid because value vectors are sized once and then only moved, which
  // keeps their elements in place.
  struct Pending {
    std::int32_t id;
    const BinaryClassSchema* schema;
    BinaryValue* slot;
  };

  std::uint8_t NextRecordType() {
    r_.CountRecord();
    return r_.Byte();
  }

  // The object id of the class record about to be read, checked and kept by ReadClassRecord.
  std::int32_t PeekId() {
    // The id is consumed from the input here, so ReadClassRecord must follow and take it from
    // peeked_ instead of reading four more bytes.
    peeked_ = r_.Int32();
    return *peeked_;
  }

  void ReadLibrary() {
    libraryId_ = r_.Int32();
    if (libraryId_ <= 0) Fail("a library id is not positive");
    if (r_.Text(kMaxNameBytes, "the library name") != BinaryRecords::kLibraryName) Fail("the library is not the one of the messages");
    TakeId(libraryId_);
  }

  void TakeId(std::int32_t id) {
    if (id <= 0) Fail("an object id is not positive");
    if (std::find(ids_.begin(), ids_.end(), id) != ids_.end()) Fail("an object id is used twice");
    ids_.push_back(id);
  }

  // A class record whose record type was read; `id` is the id it must carry.
  BinaryObject ReadClassRecord(const BinaryClassSchema& schema, std::int32_t id) {
    // The root arrives with nothing peeked and reads its id here, to be compared with the one the
    // header announced.
    const std::int32_t objectId = peeked_ ? *peeked_ : r_.Int32();
    peeked_.reset();
    if (objectId != id) Fail("a class record has an unexpected id");
    TakeId(objectId);
    if (r_.Text(kMaxNameBytes, "a type name") != schema.typeName)
      Fail("the class is not " + std::string(schema.typeName));
    const std::int32_t count = r_.Int32();
    if (count < 0 || static_cast<std::size_t>(count) != schema.members.size())
      Fail("the members of " + std::string(schema.typeName) + " do not match");
    for (const BinaryMemberSchema& m : schema.members)
      if (r_.Text(kMaxNameBytes, "a member name") != m.name) Fail("the members of " + std::string(schema.typeName) + " do not match");
    for (const BinaryMemberSchema& m : schema.members) {
      const std::uint8_t t = r_.Byte();
      const std::uint8_t want = m.kind == BinaryMemberKind::String  ? kTypeString
                                : m.kind == BinaryMemberKind::Class ? kTypeClass
                                                                    : kTypePrimitive;
      if (t != want) Fail("member " + std::string(m.name) + " has another type");
    }
    for (const BinaryMemberSchema& m : schema.members) {
      if (m.kind == BinaryMemberKind::Int32 && r_.Byte() != kPrimitiveInt32) Fail("member " + std::string(m.name) + " has another type");
      if (m.kind == BinaryMemberKind::Single && r_.Byte() != kPrimitiveSingle) Fail("member " + std::string(m.name) + " has another type");
      if (m.kind == BinaryMemberKind::Class) {
        // The name precedes the library id in the stream, and the operands are evaluated in that
        // order.
        if (r_.Text(kMaxNameBytes, "a type name") != m.classSchema->typeName || r_.Int32() != libraryId_)
          Fail("member " + std::string(m.name) + " has another type");
      }
    }
    if (r_.Int32() != libraryId_) Fail("the class is not in the library of the messages");

    BinaryObject object;
    // The object keeps a pointer to the caller's schema, which therefore has to outlive the
    // result.
    object.schema = &schema;
    // Sized before any value is read, because pending_ stores addresses of these elements; growing
    // the vector while reading would leave them dangling.
    object.values.resize(schema.members.size());
    for (std::size_t i = 0; i < schema.members.size(); ++i) ReadValue(schema.members[i], object.values[i]);
    return object;
  }

  void ReadValue(const BinaryMemberSchema& m, BinaryValue& slot) {
    switch (m.kind) {
      case BinaryMemberKind::Int32:
        slot = r_.Int32();
        return;
      case BinaryMemberKind::Single:
        slot = r_.Single();
        return;
      case BinaryMemberKind::String: {
        const std::uint8_t type = NextRecordType();
        if (type == kObjectNull) {
          slot = std::string();
        } else if (type == kBinaryObjectString) {
          const std::int32_t id = r_.Int32();
          TakeId(id);
          const std::string_view text = r_.Text(m.maxBytes, "a string member");
          // Remembered so that a later member can refer to the same text by id. The view is into
          // the input, while the slot gets its own copy.
          strings_.emplace_back(id, text);
          slot = std::string(text);
        } else if (type == kMemberReference) {
          const std::int32_t id = r_.Int32();
          auto it = std::find_if(strings_.begin(), strings_.end(), [id](const auto& e) { return e.first == id; });
          if (it == strings_.end()) Fail("member " + std::string(m.name) + " refers to no earlier string");
          // The earlier string was checked against another member's bound, which may be larger
          // than this one's.
          if (it->second.size() > m.maxBytes) Fail("member " + std::string(m.name) + " is over its length");
          slot = std::string(it->second);
        } else {
          Fail("member " + std::string(m.name) + " is not a string");
        }
        return;
      }
      case BinaryMemberKind::Class: {
        const std::uint8_t type = NextRecordType();
        if (type == kMemberReference) {
          const std::int32_t id = r_.Int32();
          // A class reference must introduce a fresh id, neither taken nor already awaited. Each
          // nested object thus has exactly one owner, and shared or cyclic references are refused.
          const bool known = std::find(ids_.begin(), ids_.end(), id) != ids_.end() ||
                             std::any_of(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
          if (id <= 0 || known) Fail("member " + std::string(m.name) + " refers to a used id");
          pending_.push_back(Pending{id, m.classSchema, &slot});
        } else if (type == kClassWithMembersAndTypes) {
          // Bounds the recursion of objects given in place: four levels below the enclosing record
          // pass, a fifth fails. Referenced objects are read from the loop in ReadMessage and do
          // not add to the depth.
          if (++depth_ > 4) Fail("classes are nested too deep");
          const std::int32_t id = PeekId();
          slot = std::make_unique<BinaryObject>(ReadClassRecord(*m.classSchema, id));
          --depth_;
        } else {
          Fail("member " + std::string(m.name) + " is not an object of its class");
        }
        return;
      }
    }
  }

  Reader r_;
  std::int32_t libraryId_ = 0;
  std::optional<std::int32_t> peeked_;
  // At most limits.maxRecords entries each: plain lists.
  std::vector<std::int32_t> ids_;
  std::vector<std::pair<std::int32_t, std::string_view>> strings_;  // into the input
  std::vector<Pending> pending_;
  int depth_ = 0;
};

}  // namespace

std::vector<std::uint8_t> BinaryRecords::Write(const BinaryObject& object) {
  if (!object.schema) Fail("an object without a class");
  Writer w;
  w.Byte(kSerializedStreamHeader);
  w.Int32(kRootId);
  w.Int32(-1);
  w.Int32(1);
  w.Int32(0);
  w.Byte(kBinaryLibrary);
  w.Int32(kLibraryId);
  w.Text(kLibraryName);
  std::vector<std::pair<std::int32_t, const BinaryObject*>> deferred;
  WriteClass(w, object, kRootId, deferred);
  // Indexed on purpose: WriteClass appends further nested objects to deferred while the loop runs,
  // which may reallocate it and would invalidate iterators. Objects come out level by level.
  for (std::size_t i = 0; i < deferred.size(); ++i) WriteClass(w, *deferred[i].second, deferred[i].first, deferred);
  w.Byte(kMessageEnd);
  return w.Take();
}

BinaryObject BinaryRecords::Read(std::span<const std::uint8_t> bytes, const BinaryClassSchema& expected,
                                 const BinaryReadLimits& limits) {
  StrictReader reader(bytes, limits);
  return reader.ReadMessage(expected);
}

}  // namespace DuduverudIzeriv::Network

#pragma once
// The rules that put a parsed JSON document into field-based records, written once for every
// parsed form: a document type gives node types, scalars, strings, object members and array
// elements, and RecordReader does the rest.
//
// Rules: a key the record does not declare is ignored; a declared key that is missing, or whose
// value has a type the field cannot take, keeps the field; null empties a string, list or record;
// a number that does not fit the field keeps it, and so does a value that is no finite number
// ("NaN", "Infinity"): each of those gives one line to JsonReadNotes; of two equal keys the last
// one counts.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/JsonError.h"
#include "engine/core/JsonFieldPlans.h"
#include "engine/core/JsonReadNotes.h"
#include "engine/core/JsonRecord.h"

namespace engine::detail {

enum class JsonNodeType : std::uint8_t { Null, Bool, Int, UInt, Float, String, Array, Object };

// Bytes the fast parser may read past the end of a text; strings that hold a JSON object keep
// this much spare room so that they are parsed where they are.
inline constexpr std::size_t kJsonPadding = 64;

inline constexpr std::string_view kJsonNaN = "NaN";
inline constexpr std::string_view kJsonInfinity = "Infinity";
inline constexpr std::string_view kJsonMinusInfinity = "-Infinity";

const char* JsonNodeTypeName(JsonNodeType type);

// Key equality for the short keys of records ("x", "URL"): most differ in their length or their
// first letter, which needs no call to compare the bytes.
inline bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return a[0] == b[0] && (a.size() == 1 || std::memcmp(a.data() + 1, b.data() + 1, a.size() - 1) == 0);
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

// Doc provides, for its cheap `Value` handle:
//   JsonNodeType Type(Value); bool Bool(Value); std::int64_t Int(Value); std::uint64_t UInt(Value);
//   std::string_view String(Value);
//   bool Double(Value, double&)  and  bool Float(Value, float&)  for nodes of type Float;
//   void Members(Value, f) calling f(std::string_view key, Value) in text order;
//   std::size_t Size(Value), the exact count of the elements, and void Elements(Value, f) calling
//   f(std::size_t index, Value).
template <class Doc>
class RecordReader final : public JsonFields {
 public:
  using Value = typename Doc::Value;
  explicit RecordReader(Doc& doc) : doc_(doc), fields_(Scratch()), base_(fields_.size()) {}
  // A read cut short by an exception leaves nothing on the thread's list.
  ~RecordReader() override { fields_.resize(base_); }
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  void ReadRecord(Value object, JsonRecord& record) {
    if (const JsonFieldPlan* plan = JsonFieldPlans::For(record)) {
      ReadPlanned(object, record, *plan);
      return;
    }
    const std::size_t base = fields_.size();
    record.Fields(*this);
    const std::size_t count = fields_.size() - base;
    if (count == 0) return;
    std::size_t cursor = 0;  // keys usually come in declaration order
    doc_.Members(object, [&](std::string_view key, Value value) {
      for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = cursor + k;
        if (i >= count) i -= count;
        Field& field = fields_[base + i];
        if (SameKey(field.name, key)) {
          field.value = value;
          field.found = true;
          cursor = i + 1 == count ? 0 : i + 1;
          return;
        }
      }
    });
    for (std::size_t i = 0; i < count; ++i) {
      // Reading a nested record grows the list, so the field is copied out first.
      const Field field = fields_[base + i];
      if (field.found) Read(field.value, field.ref, field.name);
    }
    fields_.resize(base);
  }

 protected:
  void Visit(std::string_view name, const JsonValueRef& ref) override { fields_.push_back({name, ref, Value{}, false}); }

 private:
  struct Field {
    std::string_view name;
    JsonValueRef ref;
    Value value;
    bool found;
  };

  // The same rules through the plan of the record's type: only the keys of the object are looked
  // at, each found through the plan's index and its value kept in the slot of its field; the
  // fields found are then read in declaration order by walking the marks of the slots set.
  void ReadPlanned(Value object, JsonRecord& record, const JsonFieldPlan& plan) {
    SlotStack& stack = Slots();
    const std::size_t count = plan.Size();
    const std::size_t base = stack.top;
    // Slots are only written before they are read, so a record asks for room, not for cleared memory.
    if (stack.values.size() < base + count) stack.values.resize(base + count);
    stack.top = base + count;
    // A read cut short by an exception leaves nothing on the thread's stack.
    struct Unwind {
      SlotStack& stack;
      std::size_t base;
      ~Unwind() { stack.top = base; }
    } unwind{stack, base};
    constexpr std::size_t kWords = JsonFieldPlan::kMaxFields / 64;
    std::uint64_t seen[kWords] = {};
    Value* slots = stack.values.data() + base;
    std::size_t member = 0;
    doc_.Members(object, [&](std::string_view key, Value value) {
      const int at = plan.FindAt(member++, key);
      if (at < 0) return;
      const auto index = static_cast<std::size_t>(at);
      seen[index / 64] |= std::uint64_t{1} << (index % 64);
      slots[index] = value;  // of two equal keys the last counts
    });
    const std::size_t words = (count + 63) / 64;
    for (std::size_t w = 0; w < words; ++w) {
      for (std::uint64_t bits = seen[w]; bits != 0; bits &= bits - 1) {
        const std::size_t index = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        // Reading a nested record may move the stack's memory, so the value is copied out first.
        const Value value = stack.values[base + index];
        Read(value, plan.At(index, record), plan.Field(index).name);
      }
    }
  }

  // The values of the keys of the records read through plans, one slot per field of each, the
  // innermost record's on top; kept by the thread so that a read allocates nothing for it.
  struct SlotStack {
    std::vector<Value> values;
    std::size_t top = 0;
  };
  static SlotStack& Slots() {
    thread_local SlotStack stack;
    return stack;
  }

  // The fields of the records being read, innermost last; kept by the thread so that a read
  // allocates nothing for it. A read inside a read stacks on top.
  static std::vector<Field>& Scratch() {
    thread_local std::vector<Field> fields;
    return fields;
  }

  static void Note(std::string_view name, std::string_view component, std::string_view what) {
    std::string line = "JSON: the field \"";
    line.append(name);
    if (!component.empty()) line.append(".").append(component);
    line.append("\" ").append(what).append("; it keeps its value");
    JsonReadNotes::Add(std::move(line));
  }

  // A number, or a value that is no finite number, that does not go into the field is noted.
  template <class F>
  void ReadFloating(Value v, F& out, std::string_view name, std::string_view component = {}) {
    F read{};
    bool ok = false;
    switch (doc_.Type(v)) {
      case JsonNodeType::Int: read = static_cast<F>(doc_.Int(v)); ok = true; break;
      case JsonNodeType::UInt: read = static_cast<F>(doc_.UInt(v)); ok = true; break;
      case JsonNodeType::Float:
        if constexpr (std::is_same_v<F, float>) ok = doc_.Float(v, read);
        else ok = doc_.Double(v, read);
        if (!ok) Note(name, component, "holds a number beyond its range");
        break;
      case JsonNodeType::String: {
        const std::string_view text = doc_.String(v);
        if (text == kJsonNaN || text == kJsonInfinity || text == kJsonMinusInfinity)
          Note(name, component, std::string("is ").append(text).append(", not a finite number"));
        return;
      }
      default: return;
    }
    if (!ok) return;
    if (!std::isfinite(read)) {
      Note(name, component, "holds a number beyond its range");
      return;
    }
    out = read;
  }

  bool ReadInteger(Value v, const JsonValueRef& ref) {
    const bool isSigned = ref.kind == JsonValueKind::Signed;
    switch (doc_.Type(v)) {
      case JsonNodeType::Int: return StoreInteger(ref.value, ref.bytes, isSigned, doc_.Int(v));
      case JsonNodeType::UInt: return StoreInteger(ref.value, ref.bytes, isSigned, doc_.UInt(v));
      case JsonNodeType::Float: {
        // 1e3 or 2.0 are whole numbers; 2.5 does not fit an integer.
        double d = 0;
        if (!doc_.Double(v, d) || !std::isfinite(d) || d != std::trunc(d)) return false;
        if (d >= -9.2e18 && d <= 9.2e18) return StoreInteger(ref.value, ref.bytes, isSigned, static_cast<std::int64_t>(d));
        if (d >= 0 && d < 1.8e19) return StoreInteger(ref.value, ref.bytes, isSigned, static_cast<std::uint64_t>(d));
        return false;
      }
      default: return false;
    }
  }

  static void AssignString(std::string& s, std::string_view v) {
    if (v.size() >= 2 && v.front() == '{') {
      // A record's text inside a string: room after it lets it be read without a copy.
      s.reserve(v.size() + kJsonPadding);
      s.assign(v);
      s.append(kJsonPadding, ' ');
      s.resize(v.size());
    } else if (s.capacity() < v.size()) {
      s = std::string(v);  // made at its length, as a new record's field mostly is
    } else {
      s.assign(v);
    }
  }

  void Read(Value v, const JsonValueRef& ref, std::string_view name) {
    const JsonNodeType type = doc_.Type(v);
    switch (ref.kind) {
      case JsonValueKind::Bool:
        if (type == JsonNodeType::Bool) *static_cast<bool*>(ref.value) = doc_.Bool(v);
        break;
      case JsonValueKind::Signed:
      case JsonValueKind::Unsigned:
        if (!ReadInteger(v, ref) && (type == JsonNodeType::Int || type == JsonNodeType::UInt || type == JsonNodeType::Float))
          Note(name, {}, "holds a number that does not fit it");
        break;
      case JsonValueKind::Float: ReadFloating(v, *static_cast<float*>(ref.value), name); break;
      case JsonValueKind::Double: ReadFloating(v, *static_cast<double*>(ref.value), name); break;
      case JsonValueKind::String:
        if (type == JsonNodeType::String) AssignString(*static_cast<std::string*>(ref.value), doc_.String(v));
        else if (type == JsonNodeType::Null) static_cast<std::string*>(ref.value)->clear();
        break;
      case JsonValueKind::Text:
        // An empty text holds nothing, as a text never set.
        if (type == JsonNodeType::String) {
          const std::string_view text = doc_.String(v);
          if (text.empty()) ref.text->clear(ref.value);
          else AssignString(ref.text->edit(ref.value), text);
        } else if (type == JsonNodeType::Null) {
          ref.text->clear(ref.value);
        }
        break;
      case JsonValueKind::Record: {
        auto& record = *static_cast<JsonRecord*>(ref.value);
        if (type == JsonNodeType::Object) ReadRecord(v, record);
        else if (type == JsonNodeType::Null) ref.resetRecord(record);
        break;
      }
      case JsonValueKind::List:
        if (type == JsonNodeType::Array) {
          const std::size_t n = doc_.Size(v);
          if (n > kJsonMaxListElements)
            throw JsonError(std::string("Ошибка JSON: поле \"").append(name).append("\": ").append(JsonListTooLongMessage(n)), 0);
          if (const JsonListBuilder* builder = JsonFieldPlans::BuilderFor(ref.list)) {
            // Each element made just before it is read: the same list, one pass over its memory.
            builder->start(ref.value, n);
            try {
              doc_.Elements(v, [&](std::size_t, Value element) { Read(element, builder->add(ref.value), name); });
            } catch (...) {
              // A read cut short leaves the list as it would without a builder: n elements, those
              // not reached yet default.
              while (ref.list->size(ref.value) < n) builder->add(ref.value);
              throw;
            }
            break;
          }
          ref.list->reset(ref.value, n);
          // The list was made at the count the document gave; an element past it is never written.
          doc_.Elements(v, [&](std::size_t i, Value element) {
            if (i < n) Read(element, ref.list->at(ref.value, i), name);
          });
        } else if (type == JsonNodeType::Null) {
          ref.list->reset(ref.value, 0);
        }
        break;
      case JsonValueKind::FloatStruct:
        if (type == JsonNodeType::Object) ReadFloatStruct(v, ref, name);
        break;
    }
  }

  void ReadFloatStruct(Value object, const JsonValueRef& ref, std::string_view name) {
    constexpr int kMaxComponents = 8;
    Value values[kMaxComponents]{};
    bool found[kMaxComponents]{};
    const std::string_view* names = ref.floats->names;
    const int count = ref.floats->count < kMaxComponents ? ref.floats->count : kMaxComponents;
    int cursor = 0;
    doc_.Members(object, [&](std::string_view key, Value value) {
      for (int k = 0; k < count; ++k) {
        const int i = (cursor + k) % count;
        if (SameKey(key, names[i])) {
          values[i] = value;
          found[i] = true;
          cursor = (i + 1) % count;
          return;
        }
      }
    });
    for (int i = 0; i < count; ++i) {
      if (found[i]) ReadFloating(values[i], *ref.floats->component(ref.value, i), name, names[i]);
    }
  }

  Doc& doc_;
  std::vector<Field>& fields_;
  std::size_t base_;
};

}  // namespace engine::detail

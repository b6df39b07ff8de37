/*
 * Turns a record into compact JSON by letting the record's Fields call back into Visit for each
 * field, which writes the name and then the value by its kind. Nested records and lists recurse
 * through WriteValue and append to one shared output string. One flag, shared by all nesting
 * levels, tells whether the next item needs a comma, so each level sets it on entry and clears it
 * on exit.
 */
#pragma once
// PlainJsonWriter: a record's compact JSON text written the plain way, a byte at a time through
// std::string's own appends, for checking that the program's writer gives the same text to the
// byte.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/JsonRecord.h"

namespace testing_support {

// Gives the byte count of the valid UTF-8 sequence starting at i, or 0 when there is none. ASCII
// bytes also give 0, so the caller handles those first; i must be inside s.
inline std::size_t PlainUtf8Length(std::string_view s, std::size_t i) {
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
  // Rejects overlong forms and surrogates: E0 80 80 decodes to 0, below 0x800, and ED A0 80
  // decodes to 0xD800.
  if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
  if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
  return n;
}

// A JSON string: '"', '\' and control characters escaped, invalid UTF-8 as U+FFFD.
inline std::string PlainJsonString(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      if (const std::size_t n = PlainUtf8Length(s, i)) {
        out.append(s.substr(i, n));
        i += n;
      } else {
        out += "\xEF\xBF\xBD";
        // Only one byte is skipped, so a cut-off E2 82 at the end of the text becomes two
        // replacement characters.
        ++i;
      }
      continue;
    }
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
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  return out + "\"";
}

class PlainJsonWriter final : public engine::JsonFields {
 public:
  static std::string Write(const engine::JsonRecord& record) {
    PlainJsonWriter writer;
    writer.WriteRecord(const_cast<engine::JsonRecord&>(record));
    return writer.out_;
  }

 protected:
  void Visit(std::string_view name, const engine::JsonValueRef& ref) override {
    Comma();
    out_ += PlainJsonString(name);
    out_ += ":";
    WriteValue(ref);
  }

 private:
  void WriteRecord(engine::JsonRecord& record) {
    out_ += "{";
    first_ = true;
    record.Fields(*this);
    out_ += "}";
    // The enclosing level already holds this record, so its next item needs a comma even when this
    // record had no fields and left the flag true.
    first_ = false;
  }
  void Comma() {
    if (!first_) out_ += ",";
    first_ = false;
  }
  template <class F>
  void Floating(F v) {
    // JSON has no number for NaN or the infinities, so they are written as quoted strings.
    if (std::isnan(v)) {
      out_ += PlainJsonString("NaN");
    } else if (std::isinf(v)) {
      out_ += PlainJsonString(v > 0 ? "Infinity" : "-Infinity");
    } else if (v == 0 && std::signbit(v)) {
      // to_chars would write negative zero as "-0", without the fraction.
      out_ += "-0.0";
    } else {
      // to_chars gives the shortest text that reads back to the same value of type F. Keeping
      // float as float matters: 0.1f gives 0.1, while widened to double it would give
      // 0.10000000149011612.
      char buf[64];
      out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
  }
  template <class I>
  void Integer(I v) {
    // The longest 64-bit values take 20 characters, such as -9223372036854775808.
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }
  void WriteValue(const engine::JsonValueRef& ref) {
    using engine::JsonValueKind;
    switch (ref.kind) {
      case JsonValueKind::Bool: out_ += *static_cast<const bool*>(ref.value) ? "true" : "false"; break;
      case JsonValueKind::Signed:
        // The width picks the type to read through; any width other than 1, 2 or 4 is read as 8
        // bytes.
        switch (ref.bytes) {
          case 1: Integer(*static_cast<const std::int8_t*>(ref.value)); break;
          case 2: Integer(*static_cast<const std::int16_t*>(ref.value)); break;
          case 4: Integer(*static_cast<const std::int32_t*>(ref.value)); break;
          default: Integer(*static_cast<const std::int64_t*>(ref.value));
        }
        break;
      case JsonValueKind::Unsigned:
        switch (ref.bytes) {
          case 1: Integer(*static_cast<const std::uint8_t*>(ref.value)); break;
          case 2: Integer(*static_cast<const std::uint16_t*>(ref.value)); break;
          case 4: Integer(*static_cast<const std::uint32_t*>(ref.value)); break;
          default: Integer(*static_cast<const std::uint64_t*>(ref.value));
        }
        break;
      case JsonValueKind::Float: Floating(*static_cast<const float*>(ref.value)); break;
      case JsonValueKind::Double: Floating(*static_cast<const double*>(ref.value)); break;
      case JsonValueKind::String: out_ += PlainJsonString(*static_cast<const std::string*>(ref.value)); break;
      case JsonValueKind::Text: out_ += PlainJsonString(ref.text->get(ref.value)); break;
      case JsonValueKind::Record: WriteRecord(*static_cast<engine::JsonRecord*>(ref.value)); break;
      case JsonValueKind::List: {
        out_ += "[";
        first_ = true;
        const std::size_t n = ref.list->size(ref.value);
        for (std::size_t i = 0; i < n; ++i) {
          // Elements have no name and bypass Visit, so the comma is placed here.
          Comma();
          WriteValue(ref.list->at(ref.value, i));
        }
        out_ += "]";
        first_ = false;
        break;
      }
      case JsonValueKind::FloatStruct:
        out_ += "{";
        for (int i = 0; i < ref.floats->count; ++i) {
          // The index decides the commas here, as the components are floats and never nest.
          if (i) out_ += ",";
          out_ += PlainJsonString(ref.floats->names[i]);
          out_ += ":";
          Floating(*ref.floats->component(ref.value, i));
        }
        out_ += "}";
        first_ = false;
        break;
    }
  }

  std::string out_;
  bool first_ = true;
};

}  // namespace testing_support

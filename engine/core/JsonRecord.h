#pragma once
// Field-based JSON records: a record declares its fields once in Fields(), in order, and the same
// declaration serves reading and writing. JsonValueRef is the type-erased view both sides walk.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class JsonFields;
template <class T>
class StableVector;

// Base of every record. Fields() calls the base class first, then f("name", member) per member.
struct JsonRecord {
  virtual ~JsonRecord() = default;
  virtual void Fields(JsonFields& f) { (void)f; }
};

enum class JsonValueKind : std::uint8_t { Bool, Signed, Unsigned, Float, Double, String, Record, List, FloatStruct, Text };

struct JsonValueRef;

struct JsonListOps {
  std::size_t (*size)(const void* list);
  // Replaces the content by n default elements.
  void (*reset)(void* list, std::size_t n);
  JsonValueRef (*at)(void* list, std::size_t index);
};

// A struct of float components written as an object, e.g. {"x":..,"y":..}.
struct JsonFloatStructOps {
  const std::string_view* names;
  int count;
  float* (*component)(void* value, int index);
};

// A text member of a type of its own (a compact text a record seldom sets), read and written as a
// JSON string exactly as a std::string member is.
struct JsonTextOps {
  const std::string& (*get)(const void* text);
  std::string& (*edit)(void* text);  // the text's own string, made when it has none
  void (*clear)(void* text);
};

struct JsonValueRef {
  JsonValueKind kind;
  std::uint8_t bytes = 0;  // width of an integer
  void* value = nullptr;   // the member; a JsonRecord* for records
  const JsonListOps* list = nullptr;
  const JsonFloatStructOps* floats = nullptr;
  void (*resetRecord)(JsonRecord& record) = nullptr;  // assigns a default-constructed record
  const JsonTextOps* text = nullptr;
};

// The fixed structs of floats; another type is added with its own JsonFloatStruct<T>.
template <class T>
struct JsonFloatStruct {
  static constexpr bool kSupported = false;
};

#define ENGINE_JSON_FLOAT_STRUCT(Type, ...)                                           \
  template <>                                                                         \
  struct JsonFloatStruct<Type> {                                                      \
    static constexpr bool kSupported = true;                                          \
    static constexpr auto kNames = std::to_array<std::string_view>({__VA_ARGS__});    \
    static float* Component(Type& v, int i);                                          \
  }

ENGINE_JSON_FLOAT_STRUCT(Vector2, "x", "y");
ENGINE_JSON_FLOAT_STRUCT(Vector3, "x", "y", "z");
ENGINE_JSON_FLOAT_STRUCT(Vector4, "x", "y", "z", "w");
ENGINE_JSON_FLOAT_STRUCT(Quaternion, "x", "y", "z", "w");
ENGINE_JSON_FLOAT_STRUCT(Color, "r", "g", "b", "a");
#undef ENGINE_JSON_FLOAT_STRUCT

// The text types read and written as strings: a type T is one when JsonTextMember<T> is
// specialised with kSupported = true and static Get(const T&), Edit(T&) and Clear(T&).
template <class T>
struct JsonTextMember {
  static constexpr bool kSupported = false;
};

namespace detail {

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsVector<StableVector<T>> : std::true_type {};

template <class T>
JsonValueRef MakeJsonValueRef(T& value);

// Tells the thread's JsonReadBudget, if any, of a list about to be made (may throw JsonError).
void ChargeJsonList(const std::type_info& type, std::size_t count, std::size_t elementBytes);

template <class V>
inline constexpr JsonListOps kListOps = {
    [](const void* list) { return static_cast<const V*>(list)->size(); },
    [](void* list, std::size_t n) {
      using Element = typename V::value_type;
      ChargeJsonList(typeid(Element), n, sizeof(Element));
      auto& v = *static_cast<V*>(list);
      v.clear();
      v.resize(n);
    },
    [](void* list, std::size_t index) { return MakeJsonValueRef((*static_cast<V*>(list))[index]); },
};

template <class T>
inline constexpr JsonFloatStructOps kFloatStructOps = {
    JsonFloatStruct<T>::kNames.data(),
    static_cast<int>(JsonFloatStruct<T>::kNames.size()),
    [](void* value, int index) { return JsonFloatStruct<T>::Component(*static_cast<T*>(value), index); },
};

template <class T>
inline constexpr JsonTextOps kTextOps = {
    [](const void* text) -> const std::string& { return JsonTextMember<T>::Get(*static_cast<const T*>(text)); },
    [](void* text) -> std::string& { return JsonTextMember<T>::Edit(*static_cast<T*>(text)); },
    [](void* text) { JsonTextMember<T>::Clear(*static_cast<T*>(text)); },
};

template <class T>
JsonValueRef MakeJsonValueRef(T& value) {
  static_assert(!std::is_const_v<T>, "JsonFields: a field must not be const");
  void* p = &value;
  if constexpr (std::is_same_v<T, bool>) {
    return {JsonValueKind::Bool, 1, p};
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    static_assert(!std::is_same_v<U, bool>, "JsonFields: an enum over bool is not supported");
    return {std::is_signed_v<U> ? JsonValueKind::Signed : JsonValueKind::Unsigned, sizeof(U), p};
  } else if constexpr (std::is_integral_v<T>) {
    return {std::is_signed_v<T> ? JsonValueKind::Signed : JsonValueKind::Unsigned, sizeof(T), p};
  } else if constexpr (std::is_same_v<T, float>) {
    return {JsonValueKind::Float, 4, p};
  } else if constexpr (std::is_same_v<T, double>) {
    return {JsonValueKind::Double, 8, p};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {JsonValueKind::String, 0, p};
  } else if constexpr (std::is_base_of_v<JsonRecord, T>) {
    static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>,
                  "JsonFields: a nested record must be default-constructible and assignable");
    JsonValueRef ref{JsonValueKind::Record, 0, static_cast<JsonRecord*>(&value)};
    ref.resetRecord = [](JsonRecord& r) { static_cast<T&>(r) = T{}; };
    return ref;
  } else if constexpr (IsVector<T>::value) {
    static_assert(!std::is_same_v<typename T::value_type, bool>,
                  "JsonFields: std::vector<bool> is not supported; use std::vector<std::uint8_t>");
    JsonValueRef ref{JsonValueKind::List, 0, p};
    ref.list = &kListOps<T>;
    return ref;
  } else if constexpr (JsonFloatStruct<T>::kSupported) {
    JsonValueRef ref{JsonValueKind::FloatStruct, 0, p};
    ref.floats = &kFloatStructOps<T>;
    return ref;
  } else if constexpr (JsonTextMember<T>::kSupported) {
    JsonValueRef ref{JsonValueKind::Text, 0, p};
    ref.text = &kTextOps<T>;
    return ref;
  } else {
    static_assert(kAlwaysFalse<T>,
                  "JsonFields: unsupported field type. Use bool, an integer, float, double, std::string, an enum, "
                  "a JsonRecord-derived record, std::vector or StableVector of these, Vector2/3/4, Quaternion, Color "
                  "or a text type (JsonTextMember).");
    return {};
  }
}

}  // namespace detail

// Receives the field declarations of a record; the reader and the writer implement Visit.
class JsonFields {
 public:
  virtual ~JsonFields() = default;

  template <class T>
  void operator()(std::string_view name, T& value) {
    Visit(name, detail::MakeJsonValueRef(value));
  }

 protected:
  virtual void Visit(std::string_view name, const JsonValueRef& value) = 0;
};

}  // namespace engine

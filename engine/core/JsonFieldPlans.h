#pragma once
// JsonFieldPlans: lets a large read skip asking each record for its fields. While a JsonFieldPlans
// is alive on this thread, a record whose dynamic type it lists is read through a plan of its
// fields (names, kinds and places inside the record) made once per type from the first record of
// that type; the keys of its JSON object are found through the plan's index instead of a walk over
// every declared field. The reading rules are the same as without a plan.
//
// A listed type's Fields() must declare the same members of the record itself every time: no
// condition, nothing outside the record. Plans nest: the newest one is asked, the previous one
// comes back when it ends.
//
// A plan may also name list types whose elements are made one by one while they are read
// (JsonListBuilderFor): the list is emptied and given room for all its elements first, and each
// element is made just before its value is read, so a long list of large records is made and
// filled in one pass over its memory. The list read ends the same.
//
//   engine::JsonFieldPlans plans({&typeid(Item), &typeid(ItemSize)},
//                                {&engine::JsonListBuilderFor<engine::StableVector<Item>>});
//   engine::JsonUtility::FromJsonOverwrite(text, file);

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace engine {

namespace detail {

// The fields of one record type as places inside a record of that type.
class JsonFieldPlan {
 public:
  struct Entry {
    std::string name;
    JsonValueRef ref;       // `value` unset: see At
    std::ptrdiff_t offset;  // of the member from the record's JsonRecord base
  };

  // Made from the fields one record of the type declares; null with more fields than a plan
  // indexes.
  static std::unique_ptr<JsonFieldPlan> Make(JsonRecord& record);

  std::size_t Size() const { return entries_.size(); }
  const Entry& Field(std::size_t i) const { return entries_[i]; }
  // The reference of field i of `record`.
  JsonValueRef At(std::size_t i, JsonRecord& record) const {
    JsonValueRef ref = entries_[i].ref;
    ref.value = reinterpret_cast<char*>(&record) + entries_[i].offset;
    return ref;
  }
  // The index of the field with this key, or -1; of two fields declared with one name, the first.
  int Find(std::string_view key) const {
    if (key.empty()) return empty_;
    for (int i = head_[Bucket(key)]; i >= 0; i = next_[static_cast<std::size_t>(i)]) {
      if (Named(entries_[static_cast<std::size_t>(i)].name, key)) return i;
    }
    return -1;
  }
  // The same for the key of the member at this place in its object: records of a type mostly hold
  // their keys in the same order, so the field the last record had there is tried first. The plan
  // belongs to one thread's read, which alone keeps this memory.
  int FindAt(std::size_t member, std::string_view key) const {
    if (member < order_.size()) {
      const int guess = order_[member];
      if (guess >= 0 && Named(entries_[static_cast<std::size_t>(guess)].name, key)) return guess;
    }
    const int found = Find(key);
    if (member < kMaxFields) {
      if (member >= order_.size()) order_.resize(member + 1, -1);
      order_[member] = found;
    }
    return found;
  }

  static constexpr std::size_t kMaxFields = 512;

 private:
  static constexpr std::size_t kBuckets = 256;
  // Equal names; those of up to 16 bytes, the most, compared here in two overlapping words
  // without a call.
  static bool Named(const std::string& name, std::string_view key) {
    const std::size_t n = key.size();
    if (name.size() != n) return false;
    const char* a = name.data();
    const char* b = key.data();
    if (n >= 8) {
      if (n > 16) return std::memcmp(a, b, n) == 0;
      return Load<std::uint64_t>(a) == Load<std::uint64_t>(b) &&
             Load<std::uint64_t>(a + n - 8) == Load<std::uint64_t>(b + n - 8);
    }
    if (n >= 4) {
      return Load<std::uint32_t>(a) == Load<std::uint32_t>(b) &&
             Load<std::uint32_t>(a + n - 4) == Load<std::uint32_t>(b + n - 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  template <class Word>
  static Word Load(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  static std::size_t Bucket(std::string_view key) {
    const auto first = static_cast<unsigned char>(key.front());
    const auto last = static_cast<unsigned char>(key.back());
    const auto middle = static_cast<unsigned char>(key[key.size() / 2]);
    return (key.size() * 31u + first * 7u + middle * 3u + last) % kBuckets;
  }

  std::vector<Entry> entries_;
  int head_[kBuckets];
  std::vector<int> next_;
  int empty_ = -1;
  mutable std::vector<int> order_;  // the field found at each member of the last record, or -1
};

}  // namespace detail

// Makes the elements of one list type one by one while they are read (see above).
struct JsonListBuilder {
  const JsonListOps* ops;  // those of the lists it builds
  // Empties the list and gives it room for n elements; tells the thread's JsonReadBudget, if any,
  // of them first, as a list read without a builder does.
  void (*start)(void* list, std::size_t n);
  // Adds one default element at the end and answers its reference.
  JsonValueRef (*add)(void* list);
};

template <class V>
inline constexpr JsonListBuilder JsonListBuilderFor = {
    &detail::kListOps<V>,
    [](void* list, std::size_t n) {
      using Element = typename V::value_type;
      detail::ChargeJsonList(typeid(Element), n, sizeof(Element));
      auto& v = *static_cast<V*>(list);
      v.clear();
      v.reserve(n);
    },
    [](void* list) { return detail::MakeJsonValueRef(static_cast<V*>(list)->emplace_back()); },
};

class JsonFieldPlans {
 public:
  explicit JsonFieldPlans(std::initializer_list<const std::type_info*> types,
                          std::initializer_list<const JsonListBuilder*> builders = {});
  ~JsonFieldPlans();
  JsonFieldPlans(const JsonFieldPlans&) = delete;
  JsonFieldPlans& operator=(const JsonFieldPlans&) = delete;

  // The plan for this record when the thread's newest JsonFieldPlans lists its type, else null.
  static const detail::JsonFieldPlan* For(JsonRecord& record);
  // The builder of lists with these operations when the thread's newest JsonFieldPlans names one,
  // else null.
  static const JsonListBuilder* BuilderFor(const JsonListOps* ops);

 private:
  const detail::JsonFieldPlan* Find(JsonRecord& record);

  struct Type {
    const std::type_info* type;
    std::unique_ptr<detail::JsonFieldPlan> plan;  // made at the first record of the type
    bool tried = false;
  };
  std::vector<Type> types_;  // made once: last_ points into it
  Type* last_ = nullptr;     // the type found last
  std::vector<const JsonListBuilder*> builders_;
  JsonFieldPlans* previous_;
};

}  // namespace engine

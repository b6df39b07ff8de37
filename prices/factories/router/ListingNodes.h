#pragma once
// ListingNodes: a router's flat price list refilled in place. The list is dropped on every load
// and built again on the next request, mostly of the same keys in the same order; so the dropped
// list is kept aside with the order its entries were put in, and a fill that puts the same keys
// in the same order only writes the new prices into the kept entries: no entry is made, no key
// stored and none hashed. At the first key that differs the fill goes on as a plain one: the keys
// matched so far are copied into the list, the rest put as they come, and the kept list is freed
// when the fill ends, as it is when a fill puts fewer keys than the list had.
//
// The list is changed only through Drop and the fills (Begin, Put or PutFirst, End), and a fill
// puts all its keys through them (a list is filled the one way or the other); a copy of a router keeps none of this (its list's entries are its own).
//
// Main thread only.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DuduverudIzeriv {

class ListingNodes {
 public:
  using Map = std::unordered_map<std::string, float>;

  ListingNodes() = default;
  ListingNodes(const ListingNodes&) {}
  ListingNodes& operator=(const ListingNodes&) {
    Forget();
    return *this;
  }

  // Empties `list`, keeping its entries aside for the next fill. A list already empty keeps what
  // was kept before.
  void Drop(Map& list) {
    if (list.empty()) return;
    kept_ = std::move(list);
    list.clear();
  }

  // A fill of the empty `list` starts.
  void Begin() {
    at_ = 0;
    matching_ = !order_.empty() && !kept_.empty();
  }

  // Room for `count` keys, unless the fill is writing into the kept entries.
  void Reserve(Map& list, std::size_t count) {
    if (!matching_) list.reserve(count);
  }

  // list[key] = price, the key being `pieces` joined; a key put again takes the later price.
  void Put(Map& list, std::initializer_list<std::string_view> pieces, float price) {
    if (NextMatches(list, pieces)) {
      order_[at_++]->second = price;
      return;
    }
    order_.push_back(&*list.insert_or_assign(key_, price).first);
    first_.push_back(true);
  }

  // The same where the first price put for a key stays (a key put again changes nothing).
  void PutFirst(Map& list, std::initializer_list<std::string_view> pieces, float price) {
    if (NextMatches(list, pieces)) {
      // The keys so far came as in the fill before, so this one is a repeat exactly when it was
      // one then.
      if (first_[at_]) order_[at_]->second = price;
      ++at_;
      return;
    }
    const auto [entry, added] = list.try_emplace(key_, price);
    order_.push_back(&*entry);
    first_.push_back(added);
  }

  // The fill has ended: the kept entries become the list when every one of them was put again.
  void End(Map& list) {
    if (matching_) {
      if (at_ == order_.size()) list = std::move(kept_);
      else TakeMatched(list);
    }
    matching_ = false;
    kept_.clear();
    // A fill that put nothing through Put records no order.
    if (list.size() > order_.size()) {
      order_.clear();
      first_.clear();
    }
  }

  // Frees what is kept (a list dropped and not filled again).
  void Forget() {
    kept_.clear();
    order_.clear();
    first_.clear();
    matching_ = false;
  }

 private:
  // The key of `pieces` joined into key_; whether it is the next key of the fill before (the kept
  // entry at at_). If not, the fill goes on as a plain one from here: when every kept entry was
  // put again they are the list and the new keys follow, else the keys matched so far are copied.
  bool NextMatches(Map& list, std::initializer_list<std::string_view> pieces) {
    key_.clear();
    for (std::string_view piece : pieces) key_.append(piece);
    if (!matching_) return false;
    if (at_ < order_.size() && order_[at_]->first == key_) return true;
    if (at_ == order_.size()) {
      list = std::move(kept_);
      kept_.clear();
      matching_ = false;
    } else {
      TakeMatched(list);
    }
    return false;
  }

  // The keys matched so far copied into `list`, in their order; the fill goes on as a plain one.
  void TakeMatched(Map& list) {
    std::vector<Map::value_type*> taken;
    taken.reserve(order_.size());
    for (std::size_t i = 0; i < at_; ++i)
      taken.push_back(&*list.insert_or_assign(order_[i]->first, order_[i]->second).first);
    order_ = std::move(taken);
    first_.resize(at_);
    matching_ = false;
  }

  Map kept_;
  // The entries in the order the last fill put them (one per Put, repeats included).
  std::vector<Map::value_type*> order_;
  // Per entry of order_: whether that put was the key's first in its fill (PutFirst wrote it).
  std::vector<bool> first_;
  std::size_t at_ = 0;
  bool matching_ = false;
  std::string key_;
};

}  // namespace DuduverudIzeriv

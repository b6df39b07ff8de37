#pragma once
// SortingView: the drop-down that sorts or filters a project list (option 0 stands for no filter);
// Sorter and DateComparerForSort: sorting of dated records (cloud projects by creation date).
// No lifecycle steps of its own.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"

namespace DuduverudIzeriv {

class SortingView : public engine::Component {
 public:
  engine::Handle<engine::ui::Dropdown> materialDropdown;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;

  // Replaces the options and adds `callback` to the item-selected event (the option's index).
  void InitDropdown(const std::vector<std::string>& options, std::function<void(int)> callback);
  // Selects the first option when there is one.
  void ResetDropdown();
  // None for id < 1 or beyond the options; else the option's text.
  std::optional<std::string> GetOption(int id) const;
  std::vector<std::string> Options() const { return options_; }
  // Opaque and clickable, or invisible and not clickable.
  void SetViewActive(bool active);

 private:
  std::vector<std::string> options_;
};

enum class SortOption { ASC = 0, DESC = 1 };

// Compares two dated records (anything with GetDate(): cloud projects answer their creation time
// as the server writes it, ISO 8601, which orders as text).
class DateComparerForSort {
 public:
  explicit DateComparerForSort(SortOption o) : option(o) {}
  SortOption option;
  // <0, 0, >0 as x's date is before, equal to or after y's (negated for DESC).
  template <class T>
  int Compare(const T& x, const T& y) const {
    const auto& a = x.GetDate();
    const auto& b = y.GetDate();
    const int r = a < b ? -1 : (b < a ? 1 : 0);
    return option == SortOption::DESC ? -r : r;
  }
};

class Sorter {
 public:
  // The items in date order; equal dates come in no defined order. Nothing is logged.
  template <class T>
  static std::vector<T> SortByDate(const std::vector<T>& list, SortOption option) {
    std::vector<T> out = list;
    const DateComparerForSort comparer(option);
    std::sort(out.begin(), out.end(), [&](const T& a, const T& b) { return comparer.Compare(a, b) < 0; });
    return out;
  }
};

}  // namespace DuduverudIzeriv

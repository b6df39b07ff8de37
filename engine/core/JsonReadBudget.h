#pragma once
// JsonReadBudget: bounds what one JSON read may build. While a budget is alive on this thread,
// every list the record reader fills is reported (element type, count, element size) before any
// element of it is made; a budget that refuses throws JsonError, so an oversized list is never
// allocated. Budgets nest: the newest one is asked, the previous one comes back when it ends.

#include <cstddef>
#include <typeinfo>

namespace engine {

class JsonReadBudget {
 public:
  JsonReadBudget();
  virtual ~JsonReadBudget();
  JsonReadBudget(const JsonReadBudget&) = delete;
  JsonReadBudget& operator=(const JsonReadBudget&) = delete;

  // Before a list of `count` elements of `type`, `elementBytes` each, is made. Throws JsonError to
  // refuse it; the read then fails as for broken text.
  virtual void OnList(const std::type_info& type, std::size_t count, std::size_t elementBytes) = 0;

  // The budget of this thread's current read, or null.
  static JsonReadBudget* Active();

 private:
  JsonReadBudget* previous_;
};

}  // namespace engine

#include "engine/core/JsonFieldPlans.h"

#include <algorithm>

namespace engine {

namespace {

thread_local JsonFieldPlans* active = nullptr;

// Collects the declared fields of one record with their places inside it.
class PlanCollector final : public JsonFields {
 public:
  PlanCollector(JsonRecord& record, std::vector<detail::JsonFieldPlan::Entry>& entries)
      : base_(reinterpret_cast<char*>(&record)), entries_(entries) {}

 protected:
  void Visit(std::string_view name, const JsonValueRef& ref) override {
    JsonValueRef kept = ref;
    kept.value = nullptr;
    entries_.push_back({std::string(name), kept, static_cast<char*>(ref.value) - base_});
  }

 private:
  char* base_;
  std::vector<detail::JsonFieldPlan::Entry>& entries_;
};

}  // namespace

namespace detail {

std::unique_ptr<JsonFieldPlan> JsonFieldPlan::Make(JsonRecord& record) {
  auto plan = std::unique_ptr<JsonFieldPlan>(new JsonFieldPlan());
  PlanCollector collector(record, plan->entries_);
  record.Fields(collector);
  if (plan->entries_.size() > kMaxFields) return nullptr;
  std::fill(std::begin(plan->head_), std::end(plan->head_), -1);
  plan->next_.assign(plan->entries_.size(), -1);
  // Each bucket lists its fields in declaration order, so the first of two equal names is found.
  for (std::size_t i = plan->entries_.size(); i-- > 0;) {
    const std::string& name = plan->entries_[i].name;
    if (name.empty()) {
      plan->empty_ = static_cast<int>(i);
      continue;
    }
    const std::size_t bucket = Bucket(name);
    plan->next_[i] = plan->head_[bucket];
    plan->head_[bucket] = static_cast<int>(i);
  }
  return plan;
}

}  // namespace detail

JsonFieldPlans::JsonFieldPlans(std::initializer_list<const std::type_info*> types,
                               std::initializer_list<const JsonListBuilder*> builders)
    : builders_(builders), previous_(active) {
  types_.reserve(types.size());
  for (const std::type_info* type : types) types_.push_back({type, nullptr});
  active = this;
}

JsonFieldPlans::~JsonFieldPlans() { active = previous_; }

const detail::JsonFieldPlan* JsonFieldPlans::For(JsonRecord& record) {
  JsonFieldPlans* plans = active;
  return plans ? plans->Find(record) : nullptr;
}

const JsonListBuilder* JsonFieldPlans::BuilderFor(const JsonListOps* ops) {
  const JsonFieldPlans* plans = active;
  if (!plans) return nullptr;
  for (const JsonListBuilder* builder : plans->builders_) {
    if (builder->ops == ops) return builder;
  }
  return nullptr;
}

const detail::JsonFieldPlan* JsonFieldPlans::Find(JsonRecord& record) {
  const std::type_info& type = typeid(record);
  // Records of one type mostly come one after another (a list's elements, each one's nested
  // record), so the type found last is tried first.
  if (last_ && last_->type == &type) return last_->plan.get();
  // By address first: comparing two type_info objects may compare their names.
  Type* found = nullptr;
  for (Type& t : types_) {
    if (t.type == &type) {
      found = &t;
      break;
    }
  }
  if (!found) {
    for (Type& t : types_) {
      if (*t.type == type) {
        t.type = &type;
        found = &t;
        break;
      }
    }
  }
  if (!found) return nullptr;
  if (!found->tried) {
    found->tried = true;
    found->plan = detail::JsonFieldPlan::Make(record);
  }
  last_ = found;
  return found->plan.get();
}

}  // namespace engine

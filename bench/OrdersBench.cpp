// Speed of the orders list and records: loading 2,000 stored orders, merging 2,000 server orders
// into them and sorting them against a bare sort of their ticks, and the server record of an
// order of 1,000 lines against a bare JSON write of the lines. Inputs are built outside the timed
// region; each reports its ratio to the bare operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "prices/orders/Order.h"
#include "prices/orders/OrderList.h"

using namespace DuduverudIzeriv;

namespace {

Order MakeOrder(int i, bool local) {
  Order o;
  o.creationDate = engine::DateTime::FromTicks((engine::DateTime{2026, 1, 1, 0, 0, 0}).Ticks() +
                                               static_cast<std::int64_t>((i * 7919) % 2000) * 600'000'000LL);
  o.ticks = o.creationDate.Ticks();
  o.isLocal = local;
  o.id = local ? 0 : i + 1;
  UserDataOrderForm form;
  form.firstName = "Покупатель " + std::to_string(i);
  form.email = "b" + std::to_string(i) + "@mail.ru";
  o.orderForm = form;
  return o;
}

void BM_LoadMergeSort2000Orders(benchmark::State& state) {
  OrderListData local;
  for (int i = 0; i < 2000; ++i) local.AddOrder(MakeOrder(i, true));
  const std::string stored = local.GetLocalOrdersJson();
  std::vector<Order> incoming;
  for (int i = 0; i < 2000; ++i) incoming.push_back(MakeOrder(i + 1000, false));
  std::vector<std::int64_t> ticks;
  for (const Order& o : local.Orders()) ticks.push_back(o.ticks);
  for (const Order& o : incoming) ticks.push_back(o.ticks);
  bench::MeasureBesideBare(
      state,
      [&] {
        OrderListData list;
        std::vector<Order> loaded;
        for (const nlohmann::json& item : engine::JsonParse(stored))
          if (auto order = OrderFromJson(item)) loaded.push_back(std::move(*order));
        list.SetOrders(std::move(loaded));
        list.MergeOrders(incoming);
        list.SortByDeteDesc();
        benchmark::DoNotOptimize(list.Orders().data());
      },
      [&] {
        std::vector<std::int64_t> copy = ticks;
        std::stable_sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
      });
}
BENCHMARK(BM_LoadMergeSort2000Orders)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OrderRecordOf1000Lines(benchmark::State& state) {
  Order order = MakeOrder(1, false);
  for (int i = 0; i < 1000; ++i) {
    FurnitureExportData line;
    line.fullName = "Модуль " + std::to_string(i);
    line.fullDescription = "Размер: 600x720x560";
    line.amount = 1 + i % 3;
    line.price = 1000.0f + static_cast<float>(i);
    line.totalPrice = line.price * static_cast<float>(line.amount);
    order.orderItems.push_back(line);
  }
  const EstimateApiNetController::EstimateV2Request request;
  bench::MeasureBesideBare(
      state, [&] { benchmark::DoNotOptimize(OrderDto::GetDto(order, request).ToJson()); },
      [&] { benchmark::DoNotOptimize(ExportLinesToJson(order.orderItems)); });
}
BENCHMARK(BM_OrderRecordOf1000Lines)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

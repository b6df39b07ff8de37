#pragma once
// What a web-page shop tells the user when an order is asked for while no hosting page holds the
// retailer's cart (the program is not open on the retailer's page), instead of the order vanishing
// without a word.

namespace DuduverudIzeriv::host_page_order {

inline constexpr const char* kNoPageTitle = "Заказ не отправлен в корзину";
inline constexpr const char* kNoPageText = "Заказ кладётся в корзину сайта магазина, а программа открыта не на его странице.";

}  // namespace DuduverudIzeriv::host_page_order

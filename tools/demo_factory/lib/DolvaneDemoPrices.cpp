#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string DolvaneDemoPriceList() {
  // Rows under the demo items' vendor codes ("DF-" + id); the second of each code is a facade row
  // a piece with several codes would narrow by.
  return "DF-10301;12500;Шкаф Д-1 КАРКАС;белый\n"
         "DF-10302;4300;Тумба Д-2 КАРКАС;белый\n"
         "DF-10301-F;2100;Шкаф Д-1 ФАСАД;дуб\n";
}

}  // namespace demo_factory

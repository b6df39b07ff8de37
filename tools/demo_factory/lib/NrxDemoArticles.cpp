#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string NrxDemoArticles() {
  // The site form of the list: the factory's articles of «Демо Nrx»'s pieces.
  return R"({"data": [
  {"name": "Шкаф нижний 600", "artikul": "NRX-SHN-600", "units": "шт", "price": 5400},
  {"name": "Пенал 400", "artikul": "NRX-PM-400", "units": "шт", "price": 9800},
  {"name": "МО 495", "artikul": "NRX-MO-495", "units": "шт", "price": 450}
]}
)";
}

}  // namespace demo_factory

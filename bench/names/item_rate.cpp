// item_rate FILE N: prints the rate of N item draws from FILE (one word a line) as
// names_per_s=<number>.
#include <cstdio>
#include <exception>

#include "bench/names/rate_common.h"

int main(int argc, char** argv) {
  using namespace Wordloom::Scripts;
  if (argc != 3) {
    std::fprintf(stderr, "usage: item_rate FILE N\n");
    return 2;
  }
  try {
    const long count = Bench::ParseCount(argv[2], "N");
    PartDefinition part(Bench::OneList(Bench::ReadWords(argv[1])), Mode::Item);
    return Bench::RunRate(part, count);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "item_rate: %s\n", error.what());
    return 1;
  }
}

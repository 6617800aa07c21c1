// markov_rate FILE ORDER N: learns FILE as a Markov part with MaxLength 12 and that order, then
// prints the rate of N names as names_per_s=<number>.
#include <cstdio>
#include <exception>

#include "bench/names/rate_common.h"

int main(int argc, char** argv) {
  using namespace Wordloom::Scripts;
  if (argc != 4) {
    std::fprintf(stderr, "usage: markov_rate FILE ORDER N\n");
    return 2;
  }
  try {
    const long order = Bench::ParseCount(argv[2], "ORDER");
    const long count = Bench::ParseCount(argv[3], "N");
    PartDefinition part(Bench::OneList(Bench::ReadWords(argv[1])), Mode::Markov, 12,
                        MarkovMode::Word, static_cast<std::int32_t>(order));
    return Bench::RunRate(part, count);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "markov_rate: %s\n", error.what());
    return 1;
  }
}

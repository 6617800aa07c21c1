// How many names of each generator, format and type hold a blocked word: 20,000 title-cased
// names of a fixed seed each (or the count given), one table row per run, the words met and a
// few of the names after it. Rerun after a word list changes to see what the change did.
//
//   blocked_names [COUNT] [SEED]

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "generator_catalogue.h"

int main(int argc, char** argv) {
  namespace wt = Wordloom::Scripts::Testing;
  const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 22;
  if (count <= 0) {
    std::cerr << "usage: blocked_names [COUNT] [SEED]\n";
    return 2;
  }
  int runs = 0, names = 0, blocked = 0;
  std::cout << "| generator | format | type | blocked of " << count << " | words |\n"
            << "|---|---|---|---|---|\n";
  for (const auto& entry : wt::GeneratorCatalogue()) {
    const auto& definition = entry.generator;
    for (const auto& run : wt::RunsOf(entry.label, *definition)) {
      const wt::BlockedCount c = wt::CountBlocked(*definition, run, count, seed);
      std::string words;
      for (const auto& [word, n] : c.words)
        words += (words.empty() ? "" : ", ") + word + " " + std::to_string(n);
      std::string samples;
      for (const auto& s : c.samples) samples += (samples.empty() ? "" : ", ") + s;
      std::cout << "| " << run.generator << " | " << run.format << " | "
                << (run.type ? Wordloom::Scripts::ToUtf8(*run.type) : "-") << " | " << c.blocked
                << " | " << words << (samples.empty() ? "" : " (" + samples + ")") << " |\n";
      ++runs;
      names += c.names;
      blocked += c.blocked;
    }
  }
  std::cout << "\n" << runs << " runs, " << names << " names, " << blocked << " blocked\n";
  return 0;
}

#pragma once

// Every generator of the name library with each of its formats and type strings, for programs
// that look at many names of each: the blocked-word data test and its measuring program.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/name_filter.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"
#include "names/engine/text.h"
#include "tests/names/all_generators.h"

namespace Wordloom::Scripts::Testing {

// Every generator class, named as its class.
struct CatalogueEntry {
  std::string label;
  std::shared_ptr<const Definition> generator;
};

inline std::vector<CatalogueEntry> GeneratorCatalogue() {
  std::vector<CatalogueEntry> out;
  for (auto& [name, generator] : AllGenerators()) out.push_back({name, std::move(generator)});
  return out;
}

// One run: a generator's format, with one of its type strings or none.
struct NameRun {
  std::string generator;
  std::string format;
  std::optional<std::u16string> type;
};

// Every format of the definition with each of its type strings, or with none when it offers
// none.
inline std::vector<NameRun> RunsOf(const std::string& label, const Definition& definition) {
  std::vector<NameRun> runs;
  for (const auto& format : definition.DefinitionFormats()) {
    if (definition.SupportedTypes().empty()) runs.push_back({label, ToUtf8(format->Name()), {}});
    for (const auto& type : definition.SupportedTypes())
      runs.push_back({label, ToUtf8(format->Name()), type});
  }
  return runs;
}

// How many of `count` title-cased names of a run hold a blocked word, and the words met with
// the number of names that each one caught.
struct BlockedCount {
  int names = 0;
  int blocked = 0;
  std::vector<std::pair<std::string, int>> words;  // in order of first appearance
  std::vector<std::string> samples;                // the first few blocked names
};

inline BlockedCount CountBlocked(const Definition& definition, const NameRun& run, int count,
                                 std::uint64_t seed) {
  const DefinitionFormat* format = nullptr;
  for (const auto& f : definition.DefinitionFormats())
    if (ToUtf8(f->Name()) == run.format) format = f.get();
  auto random = std::make_shared<Random>(seed);
  BlockedCount out;
  for (int i = 0; i < count; ++i) {
    const std::u16string name = NameFormatter::ToTitleCase(definition.Generate(
        random, format, run.type ? std::optional<std::u16string_view>(*run.type) : std::nullopt));
    ++out.names;
    const std::u16string word = NameFilter::BlockedWord(name);
    if (word.empty()) continue;
    ++out.blocked;
    const std::string w = ToUtf8(word);
    auto at = out.words.begin();
    while (at != out.words.end() && at->first != w) ++at;
    if (at == out.words.end())
      out.words.emplace_back(w, 1);
    else
      ++at->second;
    if (out.samples.size() < 5) out.samples.push_back(ToUtf8(name));
  }
  return out;
}

}  // namespace Wordloom::Scripts::Testing

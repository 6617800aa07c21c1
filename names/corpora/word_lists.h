#pragma once

// What every corpus does with its lists: they are compiled-in arrays of
// entries, turned into word lists and sources of parts. Internal to the
// corpora; callers of the library never name it.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "names/engine/enums.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::Corpora {

template <std::size_t N>
PartDefinition::WordList ToWordList(const char16_t* const (&entries)[N]) {
  return PartDefinition::WordList(std::begin(entries), std::end(entries));
}

// A source of the single key "Neutral".
inline PartDefinition::SourceMap NeutralSource(PartDefinition::WordList list) {
  PartDefinition::SourceMap source(1);
  source.Add(u"Neutral", std::move(list));
  return source;
}

// A part that carries all three optional values, with MarkovMode Word and
// Markov order 2, as the fantasy corpora's parts all do.
inline std::shared_ptr<PartDefinition> MakePart(PartDefinition::SourceMap source, Mode mode,
                                                std::int32_t maxLength) {
  return std::make_shared<PartDefinition>(std::move(source), mode, maxLength, MarkovMode::Word, 2);
}

}  // namespace Wordloom::Scripts::Corpora

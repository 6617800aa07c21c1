/*
 * Makes one word from a part's lists, learning a generator for a list and mode the first time it
 * is wanted. The constructor rejects unusable settings, so the drawing code relies on them without
 * checking again. GeneratePart settles the list, then the mode, and goes straight to a cached word
 * view if there is one; otherwise GenerateWith gets the generator, through CachedGenerator when
 * its slot is empty. m_generators owns what is learnt and m_views points into it, so the two must
 * stay in step.
 */
#include "names/engine/part_definition.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "names/engine/detail/draw_index.h"
#include "names/engine/item_generator_builder.h"
#include "names/engine/markov_generator_builder.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts {

namespace {

bool CanWorkInMarkovMode(Mode mode) {
  return mode == Mode::Markov || mode == Mode::MarkovOrItem;
}

}  // namespace

PartDefinition::PartDefinition(SourceMap source, Scripts::Mode mode,
                               std::optional<std::int32_t> maxLength,
                               std::optional<Scripts::MarkovMode> markovMode,
                               std::optional<std::int32_t> markovOrder)
    : m_source(std::move(source)),
      m_mode(mode),
      m_maxLength(maxLength),
      m_markovMode(markovMode),
      m_markovOrder(markovOrder) {
  if (m_source.empty())
    throw std::invalid_argument("PartDefinition: the source holds no word list");
  for (const auto& [key, list] : m_source) {
    if (list.empty()) {
      throw std::invalid_argument("PartDefinition: the word list \"" + ToUtf8(key) +
                                  "\" has no entries");
    }
  }
  // An enum can hold a number that names no enumerator. Such a mode would use the Item slot below
  // and yet go through the Markov length checks.
  if (mode != Scripts::Mode::Markov && mode != Scripts::Mode::Item &&
      mode != Scripts::Mode::MarkovOrItem) {
    throw std::invalid_argument("PartDefinition: mode " +
                                std::to_string(static_cast<std::int32_t>(mode)) +
                                " is no Mode value");
  }
  // An Item part may carry a negative order, because the order is read only when a Markov
  // generator is built.
  if (CanWorkInMarkovMode(mode) && markovOrder && *markovOrder < 0) {
    throw std::invalid_argument("PartDefinition: the Markov order must not be negative, got " +
                                std::to_string(*markovOrder));
  }
  // Sized once and not resized afterwards, so references to slots stay valid. A null slot means
  // not learnt yet.
  m_generators.resize(m_source.size() * 2);
  m_views.resize(m_source.size());
}

std::u16string PartDefinition::GeneratePart(const std::shared_ptr<IRandom>& random,
                                            std::optional<std::u16string_view> type) {
  if (!random) throw std::invalid_argument("PartDefinition::GeneratePart: random is required");

  std::size_t list = type ? m_source.PositionOf(*type) : SourceMap::kNone;
  // kNone covers both an absent type and an unknown one; a known type skips this draw.
  if (list == SourceMap::kNone) list = detail::DrawIndex(*random, m_source.size(), "a word list");

  Scripts::Mode mode = m_mode;
  if (mode == Scripts::Mode::MarkovOrItem) {
    mode =
        detail::DrawIndex(*random, 2, "a mode") == 0 ? Scripts::Mode::Markov : Scripts::Mode::Item;
  }

  // A learnt Markov generator that shows its words: the usual call, which then looks nothing
  // else up. A name's setup lies between two walks, so every step saved here shows.
  if (mode == Scripts::Mode::Markov) {
    if (detail::IWordView* view = m_views[list]) {
      return detail::StringOf(
          view->NextFitting(3, m_maxLength.value_or(kDefaultMaxLength), kAttempts));
    }
  }
  return GenerateWith(mode, list, random);
}

std::u16string PartDefinition::GenerateWith(Scripts::Mode mode, std::size_t list,
                                            const std::shared_ptr<IRandom>& random) {
  // List 3 has its Markov generator in slot 6 and its Item generator in slot 7.
  const std::unique_ptr<Generators::IGenerator>& cached =
      m_generators[list * 2 + (mode == Scripts::Mode::Markov ? 0 : 1)];
  Generators::IGenerator& generator = cached ? *cached : CachedGenerator(mode, list, random);
  if (mode == Scripts::Mode::Item) return generator.Generate();

  const std::int32_t limit = m_maxLength.value_or(kDefaultMaxLength);
  // Read only after CachedGenerator has run, since that call may just have set the view.
  if (detail::IWordView* view = m_views[list]) {
    // The same attempts without making a string of each word that is thrown away.
    return detail::StringOf(view->NextFitting(3, limit, kAttempts));
  }
  std::u16string word;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    word = generator.Generate();
    const auto length = static_cast<std::int64_t>(word.size());
    // With the default limit of 10, lengths 3 to 9 pass, counted in UTF-16 units. A limit of 3 or
    // less fits no word, so all ten attempts are used.
    if (length >= 3 && length < limit) return word;
  }
  // Ten misses: the tenth word stands, whatever its length.
  return word;
}

Generators::IGenerator& PartDefinition::CachedGenerator(Scripts::Mode mode, std::size_t list,
                                                        const std::shared_ptr<IRandom>& random) {
  std::unique_ptr<Generators::IGenerator>& slot =
      m_generators[list * 2 + (mode == Scripts::Mode::Markov ? 0 : 1)];
  if (!slot) {
    const WordList& words = m_source.EntryAt(list).second;
    if (mode == Scripts::Mode::Markov) {
      Generators::MarkovGeneratorBuilder builder(m_markovOrder.value_or(kDefaultMarkovOrder),
                                                 random);
      builder.Teach(std::span<const std::u16string>(words));
      // The slot is filled only once learning has succeeded, so an exception leaves it empty and
      // the next call tries again.
      slot = builder.ToGenerator();
      // Does not own the generator; null when it offers no view, and GenerateWith then runs its
      // own loop.
      m_views[list] = dynamic_cast<detail::IWordView*>(slot.get());
    } else {
      Generators::ItemGeneratorBuilder builder(random);
      builder.Teach(std::span<const std::u16string>(words));
      slot = builder.ToGenerator();
    }
  }
  return *slot;
}

}  // namespace Wordloom::Scripts

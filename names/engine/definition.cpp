/*
 * Checks and splits format strings once, when a DefinitionFormat is built, so that generating a
 * name only has to join pieces. Generate picks a format and an alternative, asks each part for a
 * word and passes the words to Fill, which puts them between the literal text. Fill relies on the
 * constructor's checks and tests no index itself.
 */
#include "names/engine/definition.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "names/engine/detail/draw_index.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts {

namespace {

[[noreturn]] void BadFormat(const std::u16string& formatName, std::size_t alternative,
                            const std::u16string& text, const std::string& problem) {
  throw std::invalid_argument("DefinitionFormat \"" + ToUtf8(formatName) + "\", alternative " +
                              std::to_string(alternative) + " (\"" + ToUtf8(text) +
                              "\"): " + problem);
}

}  // namespace

DefinitionFormat::DefinitionFormat(std::u16string name, std::vector<Alternative> formats)
    : m_name(std::move(name)), m_formats(std::move(formats)) {
  // Generate draws an alternative by index, so there has to be at least one.
  if (m_formats.empty()) {
    throw std::invalid_argument("DefinitionFormat \"" + ToUtf8(m_name) + "\" has no alternative");
  }
  m_segments.reserve(m_formats.size());
  for (std::size_t a = 0; a < m_formats.size(); ++a) {
    const std::u16string& text = m_formats[a].Item1();
    const auto& parts = m_formats[a].Item2();
    // Generate calls every part without a null check, also parts that no placeholder names, so all
    // are checked here.
    for (const auto& part : parts) {
      if (!part) BadFormat(m_name, a, text, "a part is null");
    }

    std::vector<Segment> segments;
    std::u16string literal;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      // A closing brace that belongs to a placeholder is consumed further down, so one met here is
      // either half of "}}" or an error.
      if (c == u'}') {
        if (i + 1 < text.size() && text[i + 1] == u'}') {
          literal.push_back(u'}');
          ++i;
          continue;
        }
        BadFormat(m_name, a, text, "unmatched '}' at position " + std::to_string(i));
      }
      if (c != u'{') {
        literal.push_back(c);
        continue;
      }
      if (i + 1 < text.size() && text[i + 1] == u'{') {
        literal.push_back(u'{');
        ++i;
        continue;
      }
      const std::size_t open = i;
      std::size_t index = 0;
      std::size_t digits = 0;
      ++i;
      while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        // Tested before each further digit, so the index cannot overflow: 1000000 may still take
        // one more digit, giving at most 10000009, and the next digit is refused.
        if (index > 1'000'000) BadFormat(m_name, a, text, "placeholder index too large");
        index = index * 10 + static_cast<std::size_t>(text[i] - u'0');
        ++digits;
        ++i;
      }
      // "{}", "{0,5}" and an unclosed "{0" all end here.
      if (digits == 0 || i >= text.size() || text[i] != u'}') {
        BadFormat(m_name, a, text,
                  "placeholder at position " + std::to_string(open) +
                      " is not a bare {index} (no alignment, format or stray brace)");
      }
      if (index >= parts.size()) {
        BadFormat(m_name, a, text,
                  "placeholder {" + std::to_string(index) +
                      "} has no part; the alternative holds " + std::to_string(parts.size()) +
                      " part(s)");
      }
      // Text gathered so far goes in before the placeholder to keep the order: "{0} the {1}"
      // becomes index 0, " the ", index 1. Empty literals are left out.
      if (!literal.empty()) segments.emplace_back(std::move(literal));
      // A moved-from string has no specified content, so it is cleared before it gathers the next
      // literal.
      literal.clear();
      segments.emplace_back(index);
    }
    if (!literal.empty()) segments.emplace_back(std::move(literal));
    // One entry per alternative, in the same order, so an alternative's number indexes both
    // m_formats and m_segments.
    m_segments.push_back(std::move(segments));
  }
}

std::u16string DefinitionFormat::Fill(std::size_t alternative,
                                      const std::vector<std::u16string>& words) const {
  std::u16string result;
  for (const Segment& segment : m_segments[alternative]) {
    if (const auto* text = std::get_if<std::u16string>(&segment)) {
      result += *text;
    } else {
      // A placeholder used twice repeats the same word, since words are made once per part and not
      // once per placeholder.
      result += words[std::get<std::size_t>(segment)];
    }
  }
  return result;
}

void Definition::SetDefinitionFormats(
    std::vector<std::shared_ptr<const DefinitionFormat>> formats) {
  // All formats are checked before the assignment, so a throw leaves the earlier list in place.
  for (const auto& format : formats) {
    if (!format) throw std::invalid_argument("Definition: a definition format is null");
  }
  m_definitionFormats = std::move(formats);
}

std::u16string Definition::Generate(const std::shared_ptr<IRandom>& random,
                                    const DefinitionFormat* definitionFormat,
                                    std::optional<std::u16string_view> type) const {
  if (!random) throw std::invalid_argument("Definition::Generate: random is required");
  if (m_definitionFormats.empty()) {
    throw std::logic_error("Definition \"" + ToUtf8(m_name) + "\" has no definition format");
  }

  const DefinitionFormat* format = nullptr;
  if (definitionFormat != nullptr) {
    // Compared by address, not by name. Another definition's format with an equal name is
    // therefore not accepted, and a format is drawn instead, without an error.
    for (const auto& own : m_definitionFormats) {
      if (own.get() == definitionFormat) {
        format = own.get();
        break;
      }
    }
  }
  if (format == nullptr) {
    format = m_definitionFormats[detail::DrawIndex(*random, m_definitionFormats.size(), "a format")]
                 .get();
  }

  // The order of draws decides which names a given random sequence yields, so moving this draw or
  // the one above changes the results.
  const std::size_t alternative =
      detail::DrawIndex(*random, format->Formats().size(), "an alternative");
  const auto& parts = format->Formats()[alternative].Item2();

  std::vector<std::u16string> words;
  words.reserve(parts.size());
  // Words are stored by part position, which is what placeholder indexes refer to. Parts left out
  // of the format string still run and may draw, so skipping them would shift later draws.
  for (const auto& part : parts) words.push_back(part->GeneratePart(random, type));
  return format->Fill(alternative, words);
}

}  // namespace Wordloom::Scripts

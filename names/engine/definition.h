#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "names/engine/part_definition.h"
#include "names/engine/random.h"
#include "names/engine/tuple.h"

namespace Wordloom::Scripts {

// One alternative of a format: a composite format string whose placeholders {0}, {1}, ...
// stand for the parts by position, and the ordered parts that fill them. An alternative may
// hold more parts than its format string refers to; those are generated all the same.
using Alternative = Tuple<std::u16string, std::vector<std::shared_ptr<PartDefinition>>>;

// A named format of a definition. Callers pick one by Name and pass that very object to
// Definition::Generate, which recognises it by identity, so formats cannot be copied.
class DefinitionFormat {
 public:
  // Throws std::invalid_argument when there is no alternative, a part is null, or a format
  // string is malformed or names a placeholder beyond its alternative's parts. Format strings
  // hold bare placeholders; "{{" and "}}" stand for literal braces.
  DefinitionFormat(std::u16string name, std::vector<Alternative> formats);

  DefinitionFormat(const DefinitionFormat&) = delete;
  DefinitionFormat& operator=(const DefinitionFormat&) = delete;

  const std::u16string& Name() const noexcept { return m_name; }
  const std::vector<Alternative>& Formats() const noexcept { return m_formats; }

 private:
  friend class Definition;
  // A format string split into literal text and placeholder positions.
  using Segment = std::variant<std::u16string, std::size_t>;

  std::u16string Fill(std::size_t alternative, const std::vector<std::u16string>& words) const;

  std::u16string m_name;
  std::vector<Alternative> m_formats;
  std::vector<std::vector<Segment>> m_segments;
};

// The base of every generator class: a derived class's constructor sets Name, SupportedTypes
// and DefinitionFormats once. Definitions are neither copied nor moved, since callers hold on
// to their format objects.
class Definition {
 public:
  Definition() = default;
  virtual ~Definition() = default;
  Definition(const Definition&) = delete;
  Definition& operator=(const Definition&) = delete;

  // A display title; generation does not read it.
  const std::u16string& Name() const noexcept { return m_name; }
  // The type strings the definition offers; generation accepts any type all the same.
  const std::vector<std::u16string>& SupportedTypes() const noexcept { return m_supportedTypes; }
  const std::vector<std::shared_ptr<const DefinitionFormat>>& DefinitionFormats() const noexcept {
    return m_definitionFormats;
  }

  // One name. Draws from `random`, in this order: a format (only when `definitionFormat` is
  // null or not one of this definition's own format objects), an alternative of it (also when
  // there is only one), then every part of the alternative in order with `random` and `type`.
  // Changes no letter case. Const for the definition only: the parts it holds are shared, and
  // each part's first use of a list learns a generator into that part's cache (see
  // PartDefinition, which states the one-thread rule) that draws from that call's `random`
  // from then on; a first call therefore costs more than later ones. Throws
  // std::invalid_argument when `random` is null and std::logic_error when the definition has no
  // format.
  std::u16string Generate(const std::shared_ptr<IRandom>& random,
                          const DefinitionFormat* definitionFormat = nullptr,
                          std::optional<std::u16string_view> type = std::nullopt) const;

 protected:
  void SetName(std::u16string name) { m_name = std::move(name); }
  void SetSupportedTypes(std::vector<std::u16string> types) { m_supportedTypes = std::move(types); }
  void SetDefinitionFormats(std::vector<std::shared_ptr<const DefinitionFormat>> formats);

 private:
  std::u16string m_name;
  std::vector<std::u16string> m_supportedTypes;
  std::vector<std::shared_ptr<const DefinitionFormat>> m_definitionFormats;
};

}  // namespace Wordloom::Scripts

#pragma once

#include <string>
#include <string_view>

namespace Wordloom::Scripts::detail {

// NameFormatter::ToTitleCase worked out with ICU for every character, whatever the text holds:
// the rules' reference, which the formatter takes for text beyond its own tables.
std::u16string TitleCaseByIcu(std::u16string_view text);

}  // namespace Wordloom::Scripts::detail

#pragma once

// What the six demonstration screens share: reading a button's bound argument, refusing a
// press without touching the label, and writing a caption and a name into the label.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "names/engine/definition.h"
#include "names/engine/random.h"

namespace Wordloom::Sample::Scripts::detail {

// The screen's own pseudo-random generator object, seeded from the clock.
std::shared_ptr<Wordloom::Scripts::IRandom> ClockSeededRandom();

// Logs why a press of `operation` ended without a name. The screen itself shows nothing.
void Refuse(std::string_view operation, std::string_view why);

// The text for a log line, quoted; text that cannot be shown is named as such.
std::string Quote(std::optional<std::u16string_view> text);

// Adapts a text operation to a binding: a bound text becomes the argument, no argument
// becomes none. An integer, or text that is not valid UTF-8, is a fault of the scene: it is
// logged and the operation is not called.
std::function<void(const engine::OpArg&)> TextOperation(
    std::string operation, std::function<void(std::optional<std::u16string_view>)> run);

// True when the first-frame step has made the pseudo-random generator object; otherwise the
// press is refused (logged), before anything is drawn.
bool Ready(const std::shared_ptr<Wordloom::Scripts::IRandom>& random, std::string_view operation);

// The first of the definition's formats, in stored order, whose name is `name` exactly
// (ordinal, case-sensitive), or null. No name matches none.
const Wordloom::Scripts::DefinitionFormat* FindFormat(
    const Wordloom::Scripts::Definition& definition, std::optional<std::u16string_view> name);

// The one place where a screen's label is written: replaces its text and flashes it (when its
// object carries a LabelFlash), so that every press shows, also one whose name equals the
// last.
void WriteLabel(engine::TextLabel& label, std::string text);

// Generates with `generate`, title-cases the result and replaces the label's text with
// `caption` followed by the name. A name that holds a blocked word (NameFilter) is not shown:
// `generate` runs again, up to NameFilter::kAttempts times in all, and the last name is kept.
// The label is written once, only when the whole name was made: a failure inside generation
// is logged and leaves the label as it was. Without a label the name is still generated, and
// nothing is shown.
void ShowName(const engine::Ref<engine::TextLabel>& label, std::string_view operation,
              std::u16string_view caption, const std::function<std::u16string()>& generate);

}  // namespace Wordloom::Sample::Scripts::detail

/*
 * Carries a button press from its bound argument to the label. TextOperation decodes the argument
 * and calls the screen's operation, which checks Ready, may look up a format with FindFormat, and
 * ends in Refuse or ShowName. Text is UTF-16 while names are made and UTF-8 in arguments, log
 * lines and the label, so conversions sit at these borders.
 */
#include "names/demo/screen_support.h"

#include <exception>

#include "engine/core/log.h"
#include "names/demo/label_flash.h"
#include "names/engine/name_filter.h"
#include "names/engine/name_formatter.h"
#include "names/engine/text.h"

namespace Wordloom::Sample::Scripts::detail {

namespace ws = Wordloom::Scripts;

std::shared_ptr<ws::IRandom> ClockSeededRandom() {
  return std::make_shared<ws::Random>();
}

void Refuse(std::string_view operation, std::string_view why) {
  engine::Log(std::string(operation) + ": " + std::string(why) + "; no name");
}

std::string Quote(std::optional<std::u16string_view> text) {
  if (!text) return "none";
  // A failed conversion must not escape, because this runs while a refusal is being reported.
  try {
    return "\"" + ws::ToUtf8(*text) + "\"";
  } catch (const std::exception&) {
    return "text that is not UTF-16";
  }
}

std::function<void(const engine::OpArg&)> TextOperation(
    std::string operation, std::function<void(std::optional<std::u16string_view>)> run) {
  return [operation = std::move(operation), run = std::move(run)](const engine::OpArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) {
      run(std::nullopt);
      return;
    }
    const std::string* utf8 = std::get_if<std::string>(&arg);
    if (!utf8) {
      engine::LogError(operation + " is bound with a number; it takes a text");
      return;
    }
    std::u16string text;
    try {
      text = ws::FromUtf8(*utf8);
    } catch (const std::exception& e) {
      engine::LogError(operation + " is bound with text that is not UTF-8: " + e.what());
      return;
    }
    // The view points at the local `text`, so an operation may use it only during the call.
    // Running outside the try block keeps the operation's own exceptions from being logged as bad
    // UTF-8.
    run(std::u16string_view(text));
  };
}

bool Ready(const std::shared_ptr<ws::IRandom>& random, std::string_view operation) {
  if (random) return true;
  Refuse(operation, "pressed before the screen's first frame");
  return false;
}

const ws::DefinitionFormat* FindFormat(const ws::Definition& definition,
                                       std::optional<std::u16string_view> name) {
  if (!name) return nullptr;
  for (const auto& format : definition.DefinitionFormats())
    if (format->Name() == *name) return format.get();
  return nullptr;
}

void WriteLabel(engine::TextLabel& label, std::string text) {
  label.text = std::move(text);
  if (auto* flash = label.object().GetComponent<LabelFlash>()) flash->Renew();
}

void ShowName(const engine::Ref<engine::TextLabel>& label, std::string_view operation,
              std::u16string_view caption, const std::function<std::u16string()>& generate) {
  // Built completely before the label is touched, so an exception on the way leaves the old text
  // standing.
  std::string shown;
  try {
    std::u16string line(caption);
    // Title case is applied inside the callback, so the filter judges the name as it would be
    // shown. The caption is neither filtered nor changed in case.
    line += ws::NameFilter::DrawClean([&] { return ws::NameFormatter::ToTitleCase(generate()); });
    shown = ws::ToUtf8(line);
  } catch (const std::exception& e) {
    Refuse(operation, std::string("generation failed: ") + e.what());
    return;
  }
  if (engine::TextLabel* l = label.Get()) WriteLabel(*l, std::move(shown));
}

}  // namespace Wordloom::Sample::Scripts::detail

/*
 * Names haptic patterns, logs pulses and decides which addresses may be opened.
 */
#include "engine/core/platform.h"

#include "engine/core/log.h"

namespace engine {

const char* HapticName(HapticPattern p) {
  switch (p) {
    case HapticPattern::LightImpact:
      return "LightImpact";
    case HapticPattern::MediumImpact:
      return "MediumImpact";
    case HapticPattern::Success:
      return "Success";
    case HapticPattern::Failure:
      return "Failure";
  }
  return "?";
}

void LoggingHaptics::Pulse(HapticPattern p) {
  Log(std::string("HAPTIC: ") + HapticName(p));
}

bool IsOpenableUrl(const std::string& url) {
  // Searching from position 0 can match only at the start, so this is a case-sensitive prefix
  // test.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  // Unsigned, so that bytes from 0x80 up do not turn negative and fail the comparison.
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return url.size() < 2048;
}

}  // namespace engine

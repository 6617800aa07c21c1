#pragma once

#include <string>
#include <vector>

namespace engine {

enum class HapticPattern { LightImpact, MediumImpact, Success, Failure };
const char* HapticName(HapticPattern p);

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Pulse(HapticPattern p) = 0;
};

// Haptics that only write the pulse to the debug log (no device).
class LoggingHaptics : public Haptics {
 public:
  void Pulse(HapticPattern p) override;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Returns false when the address was refused or could not be handed over.
  virtual bool Open(const std::string& url) = 0;
};

// Only http and https addresses of printable characters are opened; anything
// else is refused and logged.
bool IsOpenableUrl(const std::string& url);

}  // namespace engine

#pragma once

// A short flash of a screen's name label and the panel behind it, so that every press shows
// that the label was written, also when the new name equals the old one (a list of one name).

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace Wordloom::Sample::Scripts {

// Lives on the label's object. Renew() lights the label and the panel of its parent object in
// the flash colours at once; they ease back to their own colours over kSeconds.
class LabelFlash : public engine::Component {
 public:
  static constexpr double kSeconds = 0.35;

  engine::Color labelFlash{1.0f, 0.83f, 0.26f, 1};   // the label's text at the flash's start
  engine::Color panelFlash{0.22f, 0.25f, 0.42f, 1};  // the panel behind it

  void Renew();
  // How many times the label was written (for the program's log).
  std::uint64_t renewals() const { return renewals_; }
  bool lit() const { return started_.has_value(); }

 private:
  void OnFrame() override;
  void Paint(float strength);

  std::optional<double> started_;
  std::optional<engine::Color> labelRest_, panelRest_;
  std::uint64_t renewals_ = 0;
};

}  // namespace Wordloom::Sample::Scripts

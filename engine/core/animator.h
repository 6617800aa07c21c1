#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/scene_object.h"

namespace engine {

// Plays clips started by named triggers. Each clip has a duration on the frame
// clock and end events that always fire when it ends, whether or not its object
// is shown.
class Animator : public Component {
 public:
  struct Clip {
    std::string name;
    double duration = 0.5;
    std::vector<Binding> endEvents;
  };
  // Content: trigger -> clip. A zero or negative duration is a content error.
  void AddClip(const std::string& trigger, Clip clip);
  void SetTrigger(const std::string& trigger);
  // The clip playing (or the last one played) and how far it has got, 0..1.
  const std::string& CurrentClip() const { return current_; }
  float Progress() const;
  bool Playing() const { return playing_; }
  void Advance(double dt);  // called by the engine once per frame

 private:
  std::map<std::string, Clip> clips_;
  const Clip* clip_ = nullptr;
  std::string current_;
  double elapsed_ = 0;
  bool playing_ = false;
  std::vector<Binding> pending_;
};

}  // namespace engine

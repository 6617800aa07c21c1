#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/backend/desktop/player.h"
#include "engine/core/input.h"
#include "engine/core/math.h"

namespace app {

// Plays a script on the desktop player through real SDL events: hook
// BeforeEvents and AfterDraw into the player's frame. A wait that runs out, a
// missing object or a failed screenshot stops the player and leaves the reason
// in error().
class ScriptRunner {
 public:
  ScriptRunner(engine::desktop::Player& player, std::vector<Command> commands);

  void BeforeEvents(std::uint64_t frame);
  void AfterDraw(std::uint64_t frame);

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool done() const { return next_ >= commands_.size() && actions_.empty(); }

 private:
  enum class Act { Move, Down, Up, KeyPress, Text };
  struct Action {
    std::uint64_t atFrame;
    Act act;
    engine::Vec2 point;
    engine::Key key;
    std::string text;
  };
  // Runs the current command's work for this frame; true when it is complete.
  bool Step(const Command& c, std::uint64_t frame);
  void Fail(const Command& c, const std::string& why);
  void QueueTap(engine::Vec2 point, std::uint64_t frame);
  bool WaitedTooLong(const Command& c, const std::string& what);

  engine::desktop::Player& player_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  std::deque<Action> actions_;
  std::uint64_t waited_ = 0;  // frames the current command has waited
  std::uint64_t timeout_ = 3600;
  std::size_t logCursor_ = 0;
  std::string screenshot_;
  const Command* screenshotCmd_ = nullptr;
  engine::Vec2 pointer_{0, 0};
  // playturns: the turn last played, and whether its pop is out.
  int playedTurn_ = -1;
  int phase_ = 0;
  // measure
  std::uint64_t measureLeft_ = 0, measureFrames_ = 0;
  std::chrono::steady_clock::time_point measureStart_;
  std::string error_;
};

}  // namespace app

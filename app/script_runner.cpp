/*
 * Plays a list of commands over the player's frames. Before each frame's events, BeforeEvents runs
 * commands through Step until one has to wait or has queued input, then sends the queued actions
 * that are due. Step is called again each frame for a waiting command, so its progress lives in
 * members that are reset when the command completes. Screenshots are the exception: Step only
 * notes the path, and AfterDraw saves the picture once the frame is drawn. Any failure goes
 * through Fail, which records the reason and asks the player to quit.
 */
#include "app/script_runner.h"

#include <cstdio>

#include "app/game_probe.h"
#include "engine/backend/desktop/sdl_keys.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

namespace app {

namespace {

// The button, toggle or text input on the named object, once it is on screen.
engine::Control* ShownControl(engine::Engine& e, const engine::desktop::Player& p,
                              const std::string& name) {
  // Several objects may share the name; one that has no place in the window or takes no press is
  // passed over and the search goes on.
  for (auto* c : e.FindComponents<engine::Control>()) {
    if (c->object().name() != name || !p.WindowCentreOf(*c)) continue;
    if (c->TakesPress()) return c;
  }
  return nullptr;
}

}  // namespace

// The list is not changed after this, so a pointer to one of its commands, such as screenshotCmd_,
// stays valid.
ScriptRunner::ScriptRunner(engine::desktop::Player& player, std::vector<Command> commands)
    : player_(player), commands_(std::move(commands)) {}

void ScriptRunner::Fail(const Command& c, const std::string& why) {
  // A non-empty error_ is what failed() tests, and the prefix makes it non-empty even when `why`
  // is empty.
  error_ = "script line " + std::to_string(c.line) + ": " + why;
  player_.Quit();
}

// Counts one frame of waiting. With the default of 3600, the first 3600 calls return false and the
// next one fails the script. Step's callers of this return false either way, since the command is
// not complete.
bool ScriptRunner::WaitedTooLong(const Command& c, const std::string& what) {
  if (++waited_ <= timeout_) return false;
  Fail(c, "waited " + std::to_string(timeout_) + " frames " + what);
  return true;
}

void ScriptRunner::QueueTap(engine::Vec2 p, std::uint64_t frame) {
  // The pointer proxy follows the pointer at the physics rate: let at least one
  // physics step see the move before pressing, as a hand would.
  actions_.push_back({frame, Act::Move, p, {}, {}});
  // A tap queued at frame 100 moves at 100, presses at 102, releases at 103 and moves again at
  // 104. That last move also keeps the queue occupied, so the next command starts at frame 105.
  actions_.push_back({frame + 2, Act::Down, p, {}, {}});
  actions_.push_back({frame + 3, Act::Up, p, {}, {}});
  actions_.push_back({frame + 4, Act::Move, p, {}, {}});
}

bool ScriptRunner::Step(const Command& c, std::uint64_t frame) {
  engine::Engine& e = player_.engine();
  switch (c.op) {
    case Op::Wait:
      // "wait 0" completes at once; "wait 3" returns false three times and completes three frames
      // after it began. The timeout does not apply here.
      return waited_++ >= c.n;
    case Op::WaitLog: {
      const auto lines = engine::DebugLog::Get().Lines();
      // The search starts after the last match rather than at the newest line, so a line logged
      // before this command began can still satisfy it.
      for (std::size_t i = logCursor_; i < lines.size(); ++i)
        if (lines[i].find(c.text) != std::string::npos) {
          logCursor_ = i + 1;
          return true;
        }
      WaitedTooLong(c, "for a log line with " + Quoted(c.text));
      return false;
    }
    case Op::WaitScene:
      if (e.ActiveSceneName() == c.text) return true;
      WaitedTooLong(c, "for the scene " + Quoted(c.text));
      return false;
    case Op::WaitFor:
      if (e.Find(c.text)) return true;
      WaitedTooLong(c, "for an object named " + Quoted(c.text));
      return false;
    case Op::Move:
      actions_.push_back({frame, Act::Move, {c.x, c.y}, {}, {}});
      return true;
    case Op::Press:
      actions_.push_back({frame, Act::Move, {c.x, c.y}, {}, {}});
      actions_.push_back({frame + 2, Act::Down, {c.x, c.y}, {}, {}});
      return true;
    case Op::Release:
      // Releases where the pointer was last sent, as the command has no coordinates of its own.
      actions_.push_back({frame, Act::Up, pointer_, {}, {}});
      return true;
    case Op::Tap:
      QueueTap({c.x, c.y}, frame);
      return true;
    case Op::TapObject: {
      engine::SceneObject* obj = e.Find(c.text);
      if (!obj) {
        WaitedTooLong(c, "for an object named " + Quoted(c.text));
        return false;
      }
      const auto p = player_.WindowPointOfWorld(obj->transform().Position());
      if (!p) {
        Fail(c, Quoted(c.text) + " is not in front of the camera");
        return false;
      }
      QueueTap(*p, frame);
      return true;
    }
    case Op::TapBubble: {
      const auto world = BubblePosition(c.a, c.b);
      // A bubble without a position may still appear, so that is waited for; one that has a
      // position but is out of view fails at once.
      if (!world) {
        WaitedTooLong(c, "for bubble " + std::to_string(c.a) + "-" + std::to_string(c.b));
        return false;
      }
      const auto p = player_.WindowPointOfWorld(*world);
      if (!p) {
        Fail(c, "the bubble is not in front of the camera");
        return false;
      }
      QueueTap(*p, frame);
      return true;
    }
    case Op::Key:
      actions_.push_back({frame, Act::KeyPress, {}, c.key, {}});
      return true;
    case Op::Type:
      actions_.push_back({frame, Act::Text, {}, {}, c.text});
      return true;
    case Op::Click: {
      engine::Control* b = ShownControl(e, player_, c.text);
      if (!b) {
        WaitedTooLong(c, "for the control " + Quoted(c.text) + " to be shown");
        return false;
      }
      // ShownControl only returns a control that has a centre in the window, so the result is
      // dereferenced without another check.
      QueueTap(*player_.WindowCentreOf(*b), frame);
      return true;
    }
    case Op::PlayTurns: {
      const TurnState s = ReadTurnState();
      // Asked first in both phases, as the end of the match is the only way this command
      // completes. Phase 0 looks for a turn to play; phase 1 means that a pop has been sent and
      // the turn may still need ending.
      if (s.finished) return true;
      if (phase_ == 1) {
        // A pop was sent on turn playedTurn_. A bubble with no whole neighbour
        // ends the turn by itself; otherwise end it with Space.
        if (s.turnNo != playedTurn_ || !s.playerTurn) {
          phase_ = 0;
          waited_ = 0;
          return false;
        }
        // Leaves the pop time to show its effect. For a tap queued at frame 100, this is first
        // reached at 105, returns on 105, 106 and 107, and sends Space at 108 if the turn is still
        // the same.
        if (waited_++ < 3) return false;
        actions_.push_back({frame, Act::KeyPress, {}, engine::Key::Space, {}});
        phase_ = 0;
        waited_ = 0;
        return false;
      }
      // The comparison with playedTurn_ prevents a second pop in the same turn while the Space
      // just sent has yet to take effect.
      if (!s.present || !s.started || !s.playerTurn || !s.displayShown || s.turnNo == playedTurn_) {
        WaitedTooLong(c, "for the player's turn or the end of the match");
        return false;
      }
      const auto world = FirstWholeBubble();
      const auto p = world ? player_.WindowPointOfWorld(*world) : std::nullopt;
      if (!p) {
        Fail(c, "no whole bubble in sight on the player's turn");
        return false;
      }
      QueueTap(*p, frame);
      playedTurn_ = s.turnNo;
      phase_ = 1;
      waited_ = 0;
      return false;
    }
    case Op::Screenshot:
      screenshot_ = c.text;
      screenshotCmd_ = &c;
      return true;
    case Op::Measure:
    case Op::MeasureEmpty: {
      const bool empty = c.op == Op::MeasureEmpty;
      // Both counters at 0 mean that the measurement has not started. "measure 3" starts the clock
      // on its first call, counts a frame on each of three calls and reports on the fourth.
      if (measureLeft_ == 0 && measureFrames_ == 0) {
        measureLeft_ = c.n;
        measureStart_ = std::chrono::steady_clock::now();
        player_.SetEmptyFrames(empty);
      }
      if (measureLeft_ > 0) {
        --measureLeft_;
        ++measureFrames_;
        return false;
      }
      player_.SetEmptyFrames(false);
      const double s =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - measureStart_).count();
      std::fprintf(stderr, "MEASURED%s: %llu frames in %.3f s = %.1f frames per second\n",
                   empty ? " EMPTY" : "", static_cast<unsigned long long>(measureFrames_), s,
                   s > 0 ? static_cast<double>(measureFrames_) / s : 0.0);
      measureFrames_ = 0;
      return true;
    }
    case Op::Timeout:
      // Stays in force for all later waits until another timeout command.
      timeout_ = c.n;
      return true;
    case Op::Quit:
      player_.Quit();
      return true;
  }
  return true;
}

void ScriptRunner::BeforeEvents(std::uint64_t frame) {
  if (failed()) return;
  // Commands run until one has to wait for a later frame. A command's queued
  // actions (the parts of a tap) are all sent before the next step.
  while (next_ < commands_.size() && actions_.empty() && !failed()) {
    const Command& c = commands_[next_];
    if (!Step(c, frame)) break;
    ++next_;
    waited_ = 0;
    phase_ = 0;
    // A screenshot belongs to this frame; the commands after it run next frame.
    if (c.op == Op::Screenshot || c.op == Op::Quit) break;
  }
  // Looking at the front is enough: commands add actions in frame order, and only when the queue
  // is empty.
  while (!actions_.empty() && actions_.front().atFrame <= frame) {
    // Copied, because pop_front destroys the element.
    const Action a = actions_.front();
    actions_.pop_front();
    switch (a.act) {
      case Act::Move:
        pointer_ = a.point;
        player_.PushPointerMove(a.point);
        break;
      case Act::Down:
        pointer_ = a.point;
        player_.PushPointerButton(a.point, true);
        break;
      case Act::Up:
        player_.PushPointerButton(a.point, false);
        break;
      case Act::KeyPress:
        player_.PushKey(engine::desktop::SdlKeyOf(a.key));
        break;
      case Act::Text:
        player_.PushText(a.text);
        break;
    }
  }
}

void ScriptRunner::AfterDraw(std::uint64_t) {
  if (screenshot_.empty()) return;
  const std::string path = screenshot_;
  // Cleared before saving, so a failed save is not tried again on the next frame.
  screenshot_.clear();
  try {
    player_.SaveScreenshot(path);
    std::fprintf(stderr, "SCREENSHOT: %s\n", path.c_str());
  } catch (const std::exception& ex) {
    // Step sets screenshotCmd_ together with the path, so it points to the command that asked for
    // this picture.
    Fail(*screenshotCmd_, ex.what());
  }
}

}  // namespace app

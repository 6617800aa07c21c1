/*
 * Starts clips by trigger and counts their time on the frame clock. SetTrigger queues the end
 * events of a clip it cuts short, and the next Advance fires them ahead of those of a clip ending
 * in that step.
 */
#include "engine/core/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

void Animator::AddClip(const std::string& trigger, Clip clip) {
  if (!(clip.duration > 0))
    throw std::invalid_argument("animation clip \"" + clip.name + "\" needs a positive duration");
  clips_[trigger] = std::move(clip);
}

void Animator::SetTrigger(const std::string& trigger) {
  auto it = clips_.find(trigger);
  if (it == clips_.end()) {
    LogError("animator on \"" + object().name() + "\" has no trigger \"" + trigger + "\"");
    return;
  }
  // A clip cut short by a new trigger still fires its end events: they are
  // promised to whoever waits on them.
  if (playing_ && clip_)
    pending_.insert(pending_.end(), clip_->endEvents.begin(), clip_->endEvents.end());
  // Map nodes stay put, so this pointer remains valid when more triggers are added.
  clip_ = &it->second;
  current_ = clip_->name;
  elapsed_ = 0;
  playing_ = true;
}

float Animator::Progress() const {
  if (!clip_) return 0.0f;
  if (!playing_) return 1.0f;
  return static_cast<float>(std::min(1.0, elapsed_ / clip_->duration));
}

void Animator::Advance(double dt) {
  if (object().Destroyed()) return;
  std::vector<Binding> fire;
  fire.swap(pending_);
  if (playing_ && clip_) {
    elapsed_ += dt;
    if (elapsed_ >= clip_->duration) {
      playing_ = false;
      fire.insert(fire.end(), clip_->endEvents.begin(), clip_->endEvents.end());
    }
  }
  // Firing comes last, from a local list, so an event can call SetTrigger; anything that queues
  // waits for the next Advance.
  for (auto& b : fire) b.Fire();
}

}  // namespace engine

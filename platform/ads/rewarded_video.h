#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/scene_object.h"
#include "platform/ads/service_host.h"

namespace platform::ads {

// Stand-in for the first ad network: rewarded videos by ad-unit id. The service
// keeps one rewarded-video object for the whole process and raises its events on
// a thread of its own, never on the engine's main thread.
//
// Headless runs follow a script of outcomes (all loads succeed and every video
// completes unless told otherwise); in the desktop player a shown video is a
// modal overlay (PresentVideosAsOverlays).

// The ad-unit id that the stand-in serves its test videos under. Scenes set it;
// the service itself takes any id that is not empty.
inline constexpr const char* kTestAdUnitId = "test-rewarded-video";

class RewardedVideo;

// A load request. It carries nothing: every load is built from an empty builder.
class AdRequest {
 public:
  class Builder {
   public:
    AdRequest Build() const { return AdRequest(); }
  };
};

struct EventArgs {};

// What a completed video grants, as the network reports it.
struct Reward {
  std::string Type;
  double Amount = 0;
};

// An event of the rewarded-video object. Handlers are added under a key that
// names the subscriber; removing a key removes its earliest subscription.
// Adding and removing are safe from any thread. A handler may still be running
// on the service's thread when Remove returns, so it must not reach a subscriber
// that may be gone by then.
template <class Args>
class AdEvent {
 public:
  using Handler = std::function<void(RewardedVideo* sender, const Args& args)>;

  explicit AdEvent(RewardedVideo& owner) : owner_(owner) {}
  void Add(const void* key, Handler handler);
  void Remove(const void* key);
  std::size_t Count() const;

 private:
  friend class RewardedVideo;
  void Raise(const Args& args) const;
  void Clear();

  struct Entry {
    const void* key;
    Handler handler;
  };
  RewardedVideo& owner_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

class RewardedVideo {
 public:
  // The one rewarded-video object of the process.
  static RewardedVideo& Instance();

  // Starts loading a video; completion is reported later by the loaded event.
  // A load without an ad-unit id, or one that fails, reports nothing and leaves
  // no video loaded. Any thread.
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  // Presents the loaded video (opening, then rewarded when it is watched to the
  // end, then closed) and returns true. Without a loaded video it does nothing
  // and returns false. Main thread.
  bool Show();

  AdEvent<EventArgs> Loaded{*this};
  AdEvent<EventArgs> Opening{*this};
  AdEvent<Reward> Rewarded{*this};
  AdEvent<EventArgs> Closed{*this};

  // Shown videos become modal overlays of this host's engine (main thread).
  void PresentOn(ServiceHost& host);

  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

 private:
  template <class>
  friend class AdEvent;
  // What tests script, hold and count: reached through RewardedVideoTesting
  // (platform/ads/testing.h).
  friend class RewardedVideoTesting;
  void ScriptLoadFailures(int count);
  void ScriptVideo(VideoOutcome outcome);
  void SetReward(Reward reward);
  void LoseVideoBeforeNextShow();
  void Hold(bool held);
  void Advance();
  void ResetForTest();
  void SetSubscriptionObserver(std::function<void()> observer);

  std::thread::id EventThread() const { return thread_.get_id(); }
  int LoadCount() const;
  int ShowCount() const;
  std::string LastAdUnitId() const;

  RewardedVideo();
  ~RewardedVideo();

  struct Job {
    enum class Kind { Load, Open, End } kind;
    bool loadSucceeds = false;
    VideoOutcome outcome = VideoOutcome::Completes;
    std::uint64_t seq = 0;
  };
  void Enqueue(Job job);  // caller holds mutex_
  void Run();
  void Execute(const Job& job);
  void SubscriptionsChanged();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::uint64_t nextSeq_ = 1;
  std::uint64_t released_ = 0;  // while held, jobs up to this one may run
  std::uint64_t finished_ = 0;  // every job up to this one has run
  bool held_ = false;
  bool running_ = false;  // the service thread is executing a job
  bool stop_ = false;
  bool loaded_ = false;
  int loadFailures_ = 0;
  bool loseBeforeShow_ = false;
  std::deque<VideoOutcome> videoScript_;
  Reward reward_{"reward", 1};
  int loads_ = 0;
  int shows_ = 0;
  std::string lastAdUnitId_;
  std::function<void()> observer_;
  engine::Ref<ServiceHost> host_;  // main thread only
  std::thread thread_;
};

// ---- AdEvent ----

template <class Args>
void AdEvent<Args>::Add(const void* key, Handler handler) {
  {
    std::lock_guard lock(mutex_);
    entries_.push_back({key, std::move(handler)});
  }
  owner_.SubscriptionsChanged();
}

template <class Args>
void AdEvent<Args>::Remove(const void* key) {
  {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->key == key) {
        entries_.erase(it);
        break;
      }
    }
  }
  owner_.SubscriptionsChanged();
}

template <class Args>
std::size_t AdEvent<Args>::Count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

template <class Args>
void AdEvent<Args>::Raise(const Args& args) const {
  std::vector<Entry> snapshot;
  {
    std::lock_guard lock(mutex_);
    snapshot = entries_;
  }
  for (const auto& e : snapshot) e.handler(&owner_, args);
}

template <class Args>
void AdEvent<Args>::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace platform::ads

/*
 * Keeps at most one loaded video and raises its events on a thread of its own. LoadAd and Show
 * turn calls into numbered jobs, which Run takes in order and Execute turns into events. mutex_
 * guards the state that callers share with that thread and is released while handlers run, so that
 * they can call back in. Three counters steer holding: nextSeq_ numbers the jobs, released_ marks
 * how far the thread may go while held, and finished_ how far it has got.
 */
#include "platform/ads/rewarded_video.h"

#include <utility>

#include "engine/core/log.h"

namespace platform::ads {

RewardedVideo& RewardedVideo::Instance() {
  static RewardedVideo video;
  return video;
}

RewardedVideo::RewardedVideo() {
  // The service thread may still be inside a handler that logs while the process
  // exits. Statics go in the reverse order of their making, so the log is made
  // first: it then outlives this object, whose destructor joins the thread.
  engine::DebugLog::Get();
  thread_ = std::thread([this] { Run(); });
}

// Jobs still queued at this point are dropped, since Run looks at stop_ before it takes another.
RewardedVideo::~RewardedVideo() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RewardedVideo::Enqueue(Job job) {
  job.seq = nextSeq_++;
  jobs_.push_back(job);
  wake_.notify_all();
}

void RewardedVideo::LoadAd(const AdRequest&, const std::string& adUnitId) {
  std::lock_guard lock(mutex_);
  ++loads_;
  lastAdUnitId_ = adUnitId;
  bool succeeds = !adUnitId.empty();
  // Success is settled here and not when the job runs. An empty id fails by itself and uses up
  // none of the scripted failures.
  if (succeeds && loadFailures_ > 0) {
    --loadFailures_;
    succeeds = false;
  }
  Enqueue({Job::Kind::Load, succeeds});
}

bool RewardedVideo::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

bool RewardedVideo::Show() {
  ServiceHost* host = host_.Get();
  const bool overlay = host && host->presentOverlays;
  {
    std::lock_guard lock(mutex_);
    if (std::exchange(loseBeforeShow_, false)) loaded_ = false;
    if (!loaded_) return false;
    loaded_ = false;
    ++shows_;
    VideoOutcome outcome = VideoOutcome::Completes;
    if (!overlay && !videoScript_.empty()) {
      outcome = videoScript_.front();
      videoScript_.pop_front();
    }
    // A video that fails to play closes at once and never opens.
    if (overlay || outcome != VideoOutcome::Fails) Enqueue({Job::Kind::Open});
    if (!overlay) Enqueue({Job::Kind::End, false, outcome});
  }
  // Done after the lock is released: the overlay's callback takes mutex_ itself, and one thread
  // cannot lock a std::mutex twice.
  if (overlay) {
    host->ShowOverlay("Rewarded video", [this](VideoOutcome outcome) {
      std::lock_guard lock(mutex_);
      Enqueue({Job::Kind::End, false, outcome});
    });
  }
  return true;
}

void RewardedVideo::PresentOn(ServiceHost& host) {
  host_ = engine::Ref<ServiceHost>(&host);
}

void RewardedVideo::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // While held, the front job runs only if its number is not above released_. With jobs 4 and 5
    // queued and released_ at 4, job 4 runs and job 5 waits.
    wake_.wait(lock, [this] {
      return stop_ || (!jobs_.empty() && (!held_ || jobs_.front().seq <= released_));
    });
    if (stop_) return;
    Job job = jobs_.front();
    jobs_.pop_front();
    running_ = true;
    lock.unlock();
    Execute(job);
    lock.lock();
    running_ = false;
    finished_ = job.seq;
    idle_.notify_all();
  }
}

void RewardedVideo::Execute(const Job& job) {
  switch (job.kind) {
    case Job::Kind::Load: {
      {
        std::lock_guard lock(mutex_);
        loaded_ = job.loadSucceeds;
      }
      if (job.loadSucceeds) Loaded.Raise({});
      break;
    }
    case Job::Kind::Open:
      Opening.Raise({});
      break;
    case Job::Kind::End: {
      if (job.outcome == VideoOutcome::Completes) {
        Reward reward;
        {
          std::lock_guard lock(mutex_);
          reward = reward_;
        }
        Rewarded.Raise(reward);
      }
      Closed.Raise({});
      break;
    }
  }
}

void RewardedVideo::SubscriptionsChanged() {
  std::function<void()> observer;
  {
    std::lock_guard lock(mutex_);
    observer = observer_;
  }
  // Called with no lock held, so the observer may itself call Advance or read the counts.
  if (observer) observer();
}

void RewardedVideo::ScriptLoadFailures(int count) {
  std::lock_guard lock(mutex_);
  loadFailures_ = count;
}

void RewardedVideo::ScriptVideo(VideoOutcome outcome) {
  std::lock_guard lock(mutex_);
  videoScript_.push_back(outcome);
}

void RewardedVideo::LoseVideoBeforeNextShow() {
  std::lock_guard lock(mutex_);
  loseBeforeShow_ = true;
}

void RewardedVideo::SetReward(Reward reward) {
  std::lock_guard lock(mutex_);
  reward_ = std::move(reward);
}

void RewardedVideo::Hold(bool held) {
  {
    std::lock_guard lock(mutex_);
    held_ = held;
    // Holding keeps back everything the service thread has not taken yet.
    released_ = finished_;
  }
  wake_.notify_all();
}

void RewardedVideo::Advance() {
  std::unique_lock lock(mutex_);
  // Jobs that handlers add after this point get higher numbers and are not waited for. A handler
  // must not call Advance: its own job counts as finished only after it returns, so the wait would
  // not end.
  const std::uint64_t last = nextSeq_ - 1;
  released_ = last;
  wake_.notify_all();
  idle_.wait(lock, [&] { return finished_ >= last; });
}

void RewardedVideo::ResetForTest() {
  {
    std::unique_lock lock(mutex_);
    jobs_.clear();
    // A job the service thread has already taken finishes first.
    idle_.wait(lock, [this] { return !running_; });
    const std::uint64_t last = nextSeq_ - 1;
    held_ = false;
    released_ = last;
    // The dropped jobs count as finished, or a later Advance would wait for numbers that never
    // run. After seven jobs nextSeq_ is 8, so both marks move to 7.
    finished_ = last;
    loaded_ = false;
    loadFailures_ = 0;
    loseBeforeShow_ = false;
    videoScript_.clear();
    reward_ = Reward{"reward", 1};
    loads_ = 0;
    shows_ = 0;
    lastAdUnitId_.clear();
    observer_ = nullptr;
  }
  host_ = engine::Ref<ServiceHost>();
  Loaded.Clear();
  Opening.Clear();
  Rewarded.Clear();
  Closed.Clear();
}

void RewardedVideo::SetSubscriptionObserver(std::function<void()> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

int RewardedVideo::LoadCount() const {
  std::lock_guard lock(mutex_);
  return loads_;
}

int RewardedVideo::ShowCount() const {
  std::lock_guard lock(mutex_);
  return shows_;
}

std::string RewardedVideo::LastAdUnitId() const {
  std::lock_guard lock(mutex_);
  return lastAdUnitId_;
}

}  // namespace platform::ads

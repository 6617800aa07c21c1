/*
 * Answers requests for videos by placement id from a script or an overlay and reports each end as
 * a ShowResult. Initialize binds the service to an engine's host and queues the step that makes it
 * initialised; until that step has run, no content is offered and a showing fails. Results go
 * through the host's Defer queue, so a finish callback does not run inside the call that asked for
 * the video. While holding is on, scripted videos collect in heldVideos_ until Advance queues
 * their callbacks.
 */
#include "platform/ads/placement_ads.h"

#include "engine/core/log.h"

namespace platform::ads {

PlacementAds& PlacementAds::Instance() {
  static PlacementAds ads;
  return ads;
}

void ShowablePlacementContent::Show(FinishCallback finished) {
  PlacementAds::Instance().ShowVideo(PlacementId(), std::move(finished));
}

void PlacementAds::Initialize(engine::Engine& engine, const std::string& gameId, bool testMode) {
  initializeCalls_.push_back({gameId, testMode});
  if (gameId.empty()) {
    engine::LogError("placement ads cannot initialise without a game id");
    return;
  }
  ServiceHost& host = ServiceHost::For(engine);
  host_ = engine::Ref<ServiceHost>(&host);
  testMode_ = testMode;
  initialized_ = false;
  // Each call takes a new number, so a step queued by an earlier call, or before ResetForTest, no
  // longer matches and leaves initialized_ alone. If two calls in one frame get 1 and 2, only the
  // step that captured 2 sets the flag.
  const std::uint64_t generation = ++initGeneration_;
  host.Defer([this, generation] {
    if (generation == initGeneration_) initialized_ = true;
  });
}

bool PlacementAds::IsInitialized() const {
  return initialized_ && host_.Get() != nullptr;
}

bool PlacementAds::IsReady(const std::string& placementId) const {
  return IsInitialized() && placementsReady_ && !placementId.empty();
}

std::shared_ptr<PlacementContent> PlacementAds::GetPlacementContent(
    const std::string& placementId) const {
  if (!IsInitialized() || placementId.empty()) return nullptr;
  switch (contentKind_) {
    case ContentKind::None:
      return nullptr;
    case ContentKind::Showable:
      return std::make_shared<ShowablePlacementContent>(placementId);
    case ContentKind::Other:
      break;
  }
  return std::make_shared<PlacementContent>(placementId, ContentKind::Other);
}

ShowResult PlacementAds::ResultOf(VideoOutcome outcome) {
  switch (outcome) {
    case VideoOutcome::Completes:
      return ShowResult::Finished;
    case VideoOutcome::Skipped:
      return ShowResult::Skipped;
    case VideoOutcome::Fails:
      break;
  }
  return ShowResult::Failed;
}

void PlacementAds::ShowVideo(const std::string& placementId,
                             ShowablePlacementContent::FinishCallback cb) {
  ServiceHost* host = host_.Get();
  if (!cb) cb = [](ShowResult) {};
  if (!host || !IsReady(placementId)) {
    // Nothing to play: the showing fails, reported like any other end.
    if (host) host->Defer([cb] { cb(ShowResult::Failed); });
    return;
  }
  ++shows_;
  if (host->presentOverlays) {
    const std::string title = testMode_ ? "Rewarded video (test)" : "Rewarded video";
    engine::Ref<ServiceHost> hostRef(host);
    host->ShowOverlay(title, [hostRef, cb](VideoOutcome outcome) {
      // The host is looked up again when the overlay ends, because it may be gone by then; the
      // callback is dropped in that case.
      if (ServiceHost* h = hostRef.Get()) h->Defer([cb, outcome] { cb(ResultOf(outcome)); });
    });
    return;
  }
  // The outcome is settled when the video starts, so an entry scripted while it is held applies to
  // a later video.
  VideoOutcome outcome = VideoOutcome::Completes;
  if (!videoScript_.empty()) {
    outcome = videoScript_.front();
    videoScript_.pop_front();
  }
  if (held_) {
    heldVideos_.push_back({outcome, std::move(cb)});
    return;
  }
  host->Defer([cb, outcome] { cb(ResultOf(outcome)); });
}

void PlacementAds::SetPlacementsReady(bool ready) {
  placementsReady_ = ready;
}
void PlacementAds::SetContentKind(ContentKind kind) {
  contentKind_ = kind;
}
void PlacementAds::ScriptVideo(VideoOutcome outcome) {
  videoScript_.push_back(outcome);
}
void PlacementAds::Hold(bool held) {
  held_ = held;
}

void PlacementAds::Advance() {
  ServiceHost* host = host_.Get();
  // Taken out first, so the list is empty whichever way this returns. Without a host the held
  // callbacks are dropped uncalled.
  auto videos = std::move(heldVideos_);
  heldVideos_.clear();
  if (!host) return;
  for (auto& v : videos) {
    host->Defer([cb = std::move(v.callback), outcome = v.outcome] { cb(ResultOf(outcome)); });
  }
}

void PlacementAds::ResetForTest() {
  host_ = engine::Ref<ServiceHost>();
  initialized_ = false;
  testMode_ = false;
  ++initGeneration_;
  placementsReady_ = true;
  contentKind_ = ContentKind::Showable;
  videoScript_.clear();
  held_ = false;
  heldVideos_.clear();
  initializeCalls_.clear();
  shows_ = 0;
}

}  // namespace platform::ads

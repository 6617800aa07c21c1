#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "platform/ads/service_host.h"

namespace platform::ads {

// Stand-in for the second ad network: videos by placement id. Initialising it
// binds it to an engine; its finish callbacks are delivered on that engine's
// main thread, from the per-frame queue of the service's hidden host object.
// Everything here is main thread only.
//
// Headless runs follow a script (every placement becomes ready one frame after
// initialisation and every video finishes unless told otherwise); in the desktop
// player a shown video is a modal overlay (PresentVideosAsOverlays).

// How a shown video ended, as the finish callback reports it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

enum class ContentKind { None, Showable, Other };

class PlacementAds;

// What a placement currently offers.
class PlacementContent {
 public:
  PlacementContent(std::string placementId, ContentKind kind)
      : placementId_(std::move(placementId)), kind_(kind) {}
  virtual ~PlacementContent() = default;
  const std::string& PlacementId() const { return placementId_; }
  ContentKind Kind() const { return kind_; }

 private:
  std::string placementId_;
  ContentKind kind_;
};

// Content that can be shown: a rewarded video.
class ShowablePlacementContent : public PlacementContent {
 public:
  using FinishCallback = std::function<void(ShowResult)>;
  explicit ShowablePlacementContent(std::string placementId)
      : PlacementContent(std::move(placementId), ContentKind::Showable) {}
  // Shows the video; `finished` is called once, on the main thread in a later
  // frame, when the showing ends or fails.
  void Show(FinishCallback finished);
};

class PlacementAds {
 public:
  static PlacementAds& Instance();

  // Starts initialising for `gameId`; readiness follows in a later frame. An
  // empty game id is a logged error and leaves the service uninitialised.
  void Initialize(engine::Engine& engine, const std::string& gameId, bool testMode);
  bool IsInitialized() const;
  // False until the service has a video for the placement, also before
  // initialisation has completed.
  bool IsReady(const std::string& placementId) const;
  // None (null) until initialised, then what the placement offers.
  std::shared_ptr<PlacementContent> GetPlacementContent(const std::string& placementId) const;

  bool TestMode() const { return testMode_; }

  PlacementAds(const PlacementAds&) = delete;
  PlacementAds& operator=(const PlacementAds&) = delete;

 private:
  friend class ShowablePlacementContent;
  // What tests script, hold and count: reached through PlacementAdsTesting
  // (platform/ads/testing.h).
  friend class PlacementAdsTesting;
  void SetPlacementsReady(bool ready);
  void SetContentKind(ContentKind kind);
  void ScriptVideo(VideoOutcome outcome);
  void Hold(bool held);
  void Advance();
  void ResetForTest();
  struct InitializeCall {
    std::string gameId;
    bool testMode;
  };
  const std::vector<InitializeCall>& InitializeCalls() const { return initializeCalls_; }
  int ShowCount() const { return shows_; }

  PlacementAds() = default;
  void ShowVideo(const std::string& placementId, ShowablePlacementContent::FinishCallback cb);
  static ShowResult ResultOf(VideoOutcome outcome);

  struct Playing {
    VideoOutcome outcome;
    ShowablePlacementContent::FinishCallback callback;
  };
  engine::Ref<ServiceHost> host_;
  bool initialized_ = false;
  bool testMode_ = false;
  std::uint64_t initGeneration_ = 0;
  bool placementsReady_ = true;
  ContentKind contentKind_ = ContentKind::Showable;
  std::deque<VideoOutcome> videoScript_;
  bool held_ = false;
  std::vector<Playing> heldVideos_;
  std::vector<InitializeCall> initializeCalls_;
  int shows_ = 0;
};

}  // namespace platform::ads

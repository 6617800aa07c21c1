// The stand-ins of the two ad networks' services, without the game.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/overlay.h"
#include "engine/headless/runner.h"
#include "platform/ads/placement_ads.h"
#include "platform/ads/rewarded_video.h"
#include "platform/ads/testing.h"

using namespace engine;
using namespace platform::ads;

namespace {

// Records the events of the rewarded-video object with the thread they came on.
class EventRecorder {
 public:
  // Every subscription uses this recorder's address as its key, so the destructor can take back
  // exactly these four. The lambdas hold `this`, and the recorder holds a reference to the video
  // object, which therefore has to outlive it.
  explicit EventRecorder(RewardedVideo& v) : video_(v) {
    video_.Loaded.Add(this, [this](RewardedVideo*, const EventArgs&) { Note("loaded"); });
    video_.Opening.Add(this, [this](RewardedVideo*, const EventArgs&) { Note("opening"); });
    video_.Rewarded.Add(this, [this](RewardedVideo*, const Reward& r) {
      // The cast drops any fraction, so a reward of type "gems" and amount 10 is noted as
      // "rewarded gems 10", the text the tests compare with.
      Note("rewarded " + r.Type + " " + std::to_string(static_cast<int>(r.Amount)));
    });
    video_.Closed.Add(this, [this](RewardedVideo*, const EventArgs&) { Note("closed"); });
  }
  ~EventRecorder() {
    video_.Loaded.Remove(this);
    video_.Opening.Remove(this);
    video_.Rewarded.Remove(this);
    video_.Closed.Remove(this);
  }
  // Returns a copy made under the lock, because Note() may append on the service's thread while
  // the test's thread reads.
  std::vector<std::string> Events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::vector<std::thread::id> Threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  // Both vectors grow under one lock, so entry i of threads_ is the thread that raised entry i of
  // events_.
  void Note(std::string e) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(e));
    threads_.push_back(std::this_thread::get_id());
  }
  RewardedVideo& video_;
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
};

// Instance() gives one object for the whole process, so state would leak from test to test without
// the resets before and after. With the hold on, loads and shows make no progress until Advance().
class RewardedVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    videoTest.ResetForTest();
    // Set after the reset, so that the reset cannot undo it.
    videoTest.Hold(true);
  }
  void TearDown() override { videoTest.ResetForTest(); }

  // The tests read events straight after this returns, so they rely on Advance() coming back only
  // once the handlers have run.
  void LoadNow() {
    video.LoadAd(AdRequest::Builder().Build(), kTestAdUnitId);
    videoTest.Advance();
  }

  RewardedVideo& video = RewardedVideo::Instance();
  // Must stay below `video`: members are initialised in declaration order, and this one is built
  // from it.
  RewardedVideoTesting videoTest{video};
};

}  // namespace

TEST_F(RewardedVideoTest, LoadCompletesLaterAndRaisesLoadedOnTheServiceThread) {
  EventRecorder rec(video);
  video.LoadAd(AdRequest::Builder().Build(), kTestAdUnitId);
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_TRUE(rec.Events().empty());

  videoTest.Advance();
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_EQ(rec.Events(), std::vector<std::string>{"loaded"});
  // An ASSERT, because the next two lines index element 0.
  ASSERT_EQ(rec.Threads().size(), 1u);
  EXPECT_EQ(rec.Threads()[0], videoTest.EventThread());
  EXPECT_NE(rec.Threads()[0], std::this_thread::get_id());
}

TEST_F(RewardedVideoTest, FailedLoadsReportNothingAndLeaveNoVideo) {
  EventRecorder rec(video);
  video.LoadAd(AdRequest::Builder().Build(), "");
  videoTest.Advance();
  EXPECT_FALSE(video.IsLoaded());

  videoTest.ScriptLoadFailures(1);
  LoadNow();
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_TRUE(rec.Events().empty());

  LoadNow();  // the script covered one load only
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_EQ(rec.Events(), std::vector<std::string>{"loaded"});
  // Failed attempts count too: the empty ad unit id, the scripted failure and the load that
  // succeeded make 3.
  EXPECT_EQ(videoTest.LoadCount(), 3);
}

TEST_F(RewardedVideoTest, ShownVideoRaisesItsEventsInOrderOnTheServiceThread) {
  struct Case {
    VideoOutcome outcome;
    std::vector<std::string> events;
  };
  // A video that fails to play still raises "closed", but neither "opening" nor a reward, so a
  // handler cannot count on having seen "opening" first.
  const Case cases[] = {
      {VideoOutcome::Completes, {"opening", "rewarded gems 10", "closed"}},
      {VideoOutcome::Skipped, {"opening", "closed"}},
      {VideoOutcome::Fails, {"closed"}},
  };
  videoTest.SetReward({"gems", 10});
  for (const auto& c : cases) {
    LoadNow();
    // Subscribed after the load, so "loaded" is not among the events compared below. It goes at
    // the end of each turn and does not hear the next case.
    EventRecorder rec(video);
    videoTest.ScriptVideo(c.outcome);
    video.Show();
    EXPECT_FALSE(video.IsLoaded()) << "a shown video is used up";
    EXPECT_TRUE(rec.Events().empty()) << "events wait for the service thread";
    videoTest.Advance();
    EXPECT_EQ(rec.Events(), c.events);
    for (auto id : rec.Threads()) EXPECT_EQ(id, videoTest.EventThread());
  }
  EXPECT_EQ(videoTest.ShowCount(), 3);
}

TEST_F(RewardedVideoTest, ShowWithoutALoadedVideoDoesNothing) {
  EventRecorder rec(video);
  video.Show();
  videoTest.Advance();
  EXPECT_TRUE(rec.Events().empty());
  EXPECT_EQ(videoTest.ShowCount(), 0);
}

// Traced through: the removal takes the handler that adds 1, leaving those that add 100 and 10, so
// one load gives 110. Removing the later &a handler instead would give 11, and removing both would
// give 10.
TEST_F(RewardedVideoTest, RemovingAKeyRemovesItsEarliestSubscriptionOnly) {
  int a = 0, b = 0, calls = 0;
  video.Loaded.Add(&a, [&](RewardedVideo*, const EventArgs&) { ++calls; });
  video.Loaded.Add(&a, [&](RewardedVideo*, const EventArgs&) { calls += 100; });
  video.Loaded.Add(&b, [&](RewardedVideo*, const EventArgs&) { calls += 10; });
  video.Loaded.Remove(&a);
  EXPECT_EQ(video.Loaded.Count(), 2u);
  LoadNow();
  EXPECT_EQ(calls, 110);
  int changes = 0;
  videoTest.SetSubscriptionObserver([&] { ++changes; });
  // Takes the second &a subscription, which the earlier Remove(&a) left in place. Each of these
  // two removals notifies the observer once.
  video.Loaded.Remove(&a);
  video.Loaded.Remove(&b);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(video.Loaded.Count(), 0u);
}

// Without the hold, the service's thread raises Loaded while this thread adds and removes
// handlers. A load may finish before or after its handler is gone, so the exact count is open. At
// most one handler is subscribed at a time, so 200 loads can give no more than 200 calls.
TEST_F(RewardedVideoTest, HandlersThatComeAndGoWhileEventsAreRaisedAreSafe) {
  videoTest.Hold(false);
  std::atomic<int> seen = 0;
  for (int i = 0; i < 200; ++i) {
    video.Loaded.Add(this, [&seen](RewardedVideo*, const EventArgs&) { ++seen; });
    video.LoadAd(AdRequest::Builder().Build(), kTestAdUnitId);
    video.Loaded.Remove(this);
  }
  videoTest.Advance();
  EXPECT_LE(seen.load(), 200);
  EXPECT_EQ(video.Loaded.Count(), 0u);
}

TEST_F(RewardedVideoTest, InTheDesktopPlayerAShownVideoIsAModalOverlay) {
  struct Case {
    bool closeEarly;
    std::vector<std::string> events;
  };
  // No reward is set in this test, so the first case expects the default one, type "reward" and
  // amount 1.
  const Case cases[] = {
      {false, {"opening", "rewarded reward 1", "closed"}},
      {true, {"opening", "closed"}},
  };
  for (const auto& c : cases) {
    headless::Runner r;
    PresentVideosAsOverlays(r.engine(), 1.0);
    LoadNow();
    EventRecorder rec(video);
    videoTest.ScriptVideo(VideoOutcome::Fails);  // a script does not reach an overlay
    video.Show();
    ModalOverlay* o = r.engine().overlays().Top();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Title(), "Rewarded video");
    EXPECT_EQ(o->Text(), "Reward in 1 s - close to skip");
    EXPECT_TRUE(o->Closable());
    videoTest.Advance();
    // "opening" comes while the overlay is still up; the reward and "closed" must wait until it
    // has gone.
    EXPECT_EQ(rec.Events(), std::vector<std::string>{"opening"});

    if (c.closeEarly) {
      r.Step();
      o->Close();
    } else {
      EXPECT_TRUE(r.StepUntil([&] { return r.engine().overlays().Empty(); }, 200));
    }
    EXPECT_TRUE(r.engine().overlays().Empty());
    // Closing the overlay is not enough while the hold is on: the remaining events still need an
    // Advance() to reach the handlers.
    videoTest.Advance();
    EXPECT_EQ(rec.Events(), c.events);
    videoTest.ResetForTest();
    // The reset comes while this turn's runner still exists. The hold is then set again, because
    // the next turn starts from the same state as SetUp() leaves.
    videoTest.Hold(true);
  }
}

namespace {

// How far a handler that is still running when the process exits has come:
// 0 not yet called, 1 running, 2 the process has begun to exit.
constinit std::atomic<int> exitStage{0};

// Made after the service, so it goes before it at exit: that is when it lets
// the waiting handler go on.
struct ExitBegun {
  // The store alone would not wake a thread blocked in wait(1); the notification does.
  ~ExitBegun() {
    exitStage = 2;
    exitStage.notify_all();
  }
};

}  // namespace

// At exit the service's thread may still be inside a handler that writes to the
// debug log. The log must outlive the service even when the service was used
// first (the sanitizer builds see the write into a freed log otherwise).
TEST(RewardedVideoAtExit, AHandlerStillRunningWritesToALiveLog) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, statics unmade
  // The steps interlock. The handler sets stage 1, which releases wait(0) and lets this thread
  // call std::exit. That destroys exitBegun, which sets stage 2 and releases the handler to write
  // its line during the exit. exitBegun has to be static, since std::exit does not destroy
  // automatic objects.
  EXPECT_EXIT(
      {
        RewardedVideo& video = RewardedVideo::Instance();
        RewardedVideoTesting videoTest{video};
        static ExitBegun exitBegun;
        Log("the log's first use, after the service's");
        video.Loaded.Add(&exitBegun, [](RewardedVideo*, const EventArgs&) {
          // Cannot overwrite a 2, because the main thread does not begin to exit before it has
          // seen this value.
          exitStage = 1;
          exitStage.notify_all();
          exitStage.wait(1);
          Log("written while the process exits");
        });
        video.LoadAd(AdRequest::Builder().Build(), kTestAdUnitId);
        exitStage.wait(0);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// ---- the placement-based service ----

namespace {

// Here nothing arrives on a service thread: results come out of engine frames, so r.Step() takes
// the part that Advance() plays for the other service.
class PlacementAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    adsTest.ResetForTest();
    // Clears what earlier tests logged, so a search of the log finds this test's messages only.
    DebugLog::Get().Clear();
    r.engine().RegisterScene("A", [](Engine& e) { e.CreateObject("a"); });
    r.engine().RegisterScene("B", [](Engine& e) { e.CreateObject("b"); });
    r.Load("A");
  }
  // Runs before the fixture's members are destroyed, so the service is reset while the runner's
  // engine still exists.
  void TearDown() override { adsTest.ResetForTest(); }

  // The step is needed because placements are not ready in the frame of the Initialize() call.
  void InitializeNow() {
    ads.Initialize(r.engine(), "1234", true);
    r.Step();
  }
  // Shows the placement's video and records the results of its callback.
  void Show(std::vector<ShowResult>& results) {
    auto content = ads.GetPlacementContent("rewardedVideo");
    auto* showable = dynamic_cast<ShowablePlacementContent*>(content.get());
    // A failed ASSERT leaves only this function. The calling test carries on, with `results` still
    // empty.
    ASSERT_NE(showable, nullptr);
    // The callback comes after Show() has returned and writes through the reference, so the
    // caller's vector must live until the frame that delivers it.
    showable->Show([&results, this](ShowResult res) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      results.push_back(res);
    });
  }

  PlacementAds& ads = PlacementAds::Instance();
  PlacementAdsTesting adsTest{ads};
  headless::Runner r;
  std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace

TEST_F(PlacementAdsTest, PlacementsBecomeReadyAFrameAfterInitialisation) {
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_EQ(ads.GetPlacementContent("rewardedVideo"), nullptr);
  ads.Initialize(r.engine(), "1234", true);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  r.Step();
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  ASSERT_EQ(adsTest.InitializeCalls().size(), 1u);
  EXPECT_EQ(adsTest.InitializeCalls()[0].gameId, "1234");
  EXPECT_TRUE(adsTest.InitializeCalls()[0].testMode);

  // The service's host survives scene loads.
  r.Load("B");
  r.Step();
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(PlacementAdsTest, WithoutAGameIdItIsAnErrorAndNeverReady) {
  ads.Initialize(r.engine(), "", true);
  // Three frames, where one is enough after a valid game id.
  r.Step(3);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(DebugLog::Get().Contains("ERROR: placement ads cannot initialise without a game id"));
}

TEST_F(PlacementAdsTest, ContentOfAPlacement) {
  InitializeNow();
  struct Case {
    ContentKind kind;
    bool present, showable;
  };
  // Present and showable are separate: ContentKind::Other gives a non-null content that still
  // fails the cast, so callers must check the cast and not just the pointer.
  const Case cases[] = {{ContentKind::None, false, false},
                        {ContentKind::Showable, true, true},
                        {ContentKind::Other, true, false}};
  for (const auto& c : cases) {
    adsTest.SetContentKind(c.kind);
    auto content = ads.GetPlacementContent("rewardedVideo");
    EXPECT_EQ(content != nullptr, c.present);
    EXPECT_EQ(dynamic_cast<ShowablePlacementContent*>(content.get()) != nullptr, c.showable);
    if (content) {
      EXPECT_EQ(content->Kind(), c.kind);
    }
  }
}

TEST_F(PlacementAdsTest, FinishCallbackComesInALaterFrameOnTheMainThread) {
  InitializeNow();
  struct Case {
    VideoOutcome outcome;
    ShowResult result;
  };
  const Case cases[] = {{VideoOutcome::Completes, ShowResult::Finished},
                        {VideoOutcome::Skipped, ShowResult::Skipped},
                        {VideoOutcome::Fails, ShowResult::Failed}};
  for (const auto& c : cases) {
    std::vector<ShowResult> results;
    adsTest.ScriptVideo(c.outcome);
    Show(results);
    EXPECT_TRUE(results.empty()) << "not within the show call";
    r.Step();
    EXPECT_EQ(results, std::vector<ShowResult>{c.result});
    r.Step(2);
    EXPECT_EQ(results.size(), 1u) << "called once";
  }
  // Fixes the numeric values, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(ShowResult::Failed), 0);
  EXPECT_EQ(static_cast<int>(ShowResult::Skipped), 1);
  EXPECT_EQ(static_cast<int>(ShowResult::Finished), 2);
}

TEST_F(PlacementAdsTest, HeldVideosPlayUntilAdvanced) {
  InitializeNow();
  adsTest.Hold(true);
  std::vector<ShowResult> results;
  Show(results);
  r.Step(5);
  EXPECT_TRUE(results.empty());
  // Ends the video but only queues its result; the callback runs in the next Step().
  adsTest.Advance();
  EXPECT_TRUE(results.empty());
  r.Step();
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
}

TEST_F(PlacementAdsTest, InTheDesktopPlayerAShownVideoIsAModalOverlay) {
  PresentVideosAsOverlays(r.engine(), 0.5);
  InitializeNow();
  struct Case {
    bool closeEarly;
    ShowResult result;
  };
  for (const Case c : {Case{false, ShowResult::Finished}, Case{true, ShowResult::Skipped}}) {
    std::vector<ShowResult> results;
    Show(results);
    ModalOverlay* o = r.engine().overlays().Top();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Title(), "Rewarded video (test)");
    if (c.closeEarly) {
      o->Close();
      EXPECT_TRUE(results.empty()) << "delivered from the service's per-frame queue";
      r.Step();
    } else {
      // Waits for the result and not for the overlay to go, since the callback is delivered from
      // the per-frame queue and may come after the overlay has closed.
      EXPECT_TRUE(r.StepUntil([&] { return !results.empty(); }, 200));
    }
    EXPECT_TRUE(r.engine().overlays().Empty());
    EXPECT_EQ(results, std::vector<ShowResult>{c.result});
  }
}

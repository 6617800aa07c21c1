// The road of a rewarded video in the game: the reward offer, the ad manager,
// either network's manager and its service stand-in, the gems and the screens.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include "ads/ad_manager.h"
#include "ads/google_ad_manager.h"
#include "ads/kelvane_ad_manager.h"
#include "content/ads/ad_content.h"
#include "content/app_content.h"
#include "content/scenes/scenes.h"
#include "engine/core/keys.h"
#include "engine/core/log.h"
#include "engine/core/overlay.h"
#include "engine/core/random.h"
#include "engine/headless/runner.h"
#include "game/screens/gems.h"
#include "game/screens/reward_offer.h"
#include "game/screens/ui_manager.h"
#include "platform/ads/placement_ads.h"
#include "platform/ads/rewarded_video.h"
#include "platform/ads/testing.h"
#include "tests/support/app_harness.h"

using namespace engine;
using namespace platform::ads;
using game::AdManager;
using game::GoogleAdManager;
using game::KelvaneAdManager;
using game::UIManager;

namespace {

// These values serve both as the ad manager's override index and as indexes into kNetworkNames, so
// the order of the names has to match the order of the manager's list.
constexpr int kGoogle = 0;
constexpr int kKelvane = 1;
const char* const kNetworkNames[] = {"Google Ad Manager", "Kelvane Ad Manager"};

// A store that notes the thread of every write of "Gems".
class ThreadNotingStore : public PreferenceStore {
 public:
  std::int32_t GetInt(const std::string& key) override { return inner_->GetInt(key); }
  std::string GetString(const std::string& key) override { return inner_->GetString(key); }
  // The calling thread is noted before a refusal is considered, so a refused write of "Gems" is
  // listed too. A refused write throws before it reaches the inner store, which keeps the old
  // value.
  void SetInt(const std::string& key, std::int32_t value) override {
    if (key == "Gems") {
      std::lock_guard lock(mutex_);
      gemWriters_.push_back(std::this_thread::get_id());
      if (refuseGemWrites > 0) {
        --refuseGemWrites;
        throw PreferenceError("Cannot write \"Gems\" in the preference store: disk I/O error");
      }
    }
    inner_->SetInt(key, value);
  }
  void SetString(const std::string& key, const std::string& value) override {
    inner_->SetString(key, value);
  }
  // The next writes of "Gems" that the store refuses, as a locked or full one does.
  int refuseGemWrites = 0;
  std::vector<std::thread::id> GemWriters() {
    std::lock_guard lock(mutex_);
    return gemWriters_;
  }

 private:
  std::unique_ptr<PreferenceStore> inner_ = MakeMemoryPreferenceStore();
  std::mutex mutex_;
  std::vector<std::thread::id> gemWriters_;
};

// The app's scenes, and one more without the ad manager.
void RegisterScenes(Engine& e) {
  e.RegisterScene("Elsewhere", [](Engine& eng) { eng.CreateObject("Something Else"); });
}

class AdFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes(runner->engine());
    // Both services are process-wide objects, so scripts, counts and handlers of an earlier test
    // would otherwise carry over. The reset also clears event handlers, which is why it comes
    // before a scene is loaded: a manager that had already subscribed would lose its handlers.
    videoTest.ResetForTest();
    placementsTest.ResetForTest();
    // Must follow the reset, which turns holding off. From here on the first network's loads and
    // events wait for Advance, so a test decides in which frame the game sees them.
    videoTest.Hold(true);
    DebugLog::Get().Clear();
    store->SetString("Playername", "Tester");
    store->SetInt("FlagChosen", 1);
  }
  // Runs before the fixture's members are destroyed. The reset waits for a job that is already
  // running and clears the handlers, so the service thread has nothing left to call in the app
  // when the app goes away.
  void TearDown() override {
    videoTest.ResetForTest();
    placementsTest.ResetForTest();
  }

  // Loads the game scene and runs its first frame: the ad manager's first
  // choice, the first video load (held back) and the placement service's
  // initialisation.
  void StartScene() {
    ASSERT_TRUE(runner->Load("Game Scene"));
    runner->Step();
  }
  // The first network's video loaded and the second's placement ready.
  void ReadyVideos() {
    // Advance returns after the load has run and its handlers have returned. The step then lets
    // the host run its queue, where the second network's initialisation waits to be completed.
    videoTest.Advance();
    runner->Step();
    ASSERT_TRUE(video.IsLoaded());
    ASSERT_TRUE(placements.IsReady("rewardedVideo"));
  }
  void Start() {
    StartScene();
    ReadyVideos();
  }

  AdManager& Ads() {
    auto* obj = runner->engine().Find("Ad Manager");
    EXPECT_NE(obj, nullptr);
    return *obj->GetComponent<AdManager>();
  }
  GoogleAdManager& Google() { return *runner->engine().FindComponent<GoogleAdManager>(); }
  void Pick(int network) { Ads().overrideManager = network; }

  // The player taps the reward offer's control.
  void Tap() {
    // The offer is opened only when it is not showing, so repeated taps act on the panel as they
    // find it.
    if (!UIManager::Instance->panelReward->ActiveSelf()) UIManager::Instance->ShowPanelReward();
    ASSERT_TRUE(runner->Click("Button Watch Video"));
  }
  // Lets both services play out what they hold and the game see the results.
  void FinishVideos() {
    // The first network's events have been raised when its Advance returns, while the second's
    // callbacks are only queued on the host and need a step to run. Work queued during the first
    // of the two steps still gets its turn in the second. A load that the game starts in these
    // steps stays held until the next call.
    videoTest.Advance();
    placementsTest.Advance();
    runner->Step(2);
  }

  int Gems() { return store->GetInt("Gems"); }
  static game::RewardOffer& Offer() {
    return *UIManager::Instance->panelReward->GetComponent<game::RewardOffer>();
  }
  static std::string WatchCaption() { return Offer().buttonWatch->caption; }
  static std::string OfferText() { return Offer().labelText->text; }
  std::size_t LogCount(const std::string& line) { return DebugLog::Get().Count(line); }
  static bool MainMenuShown() {
    return UIManager::Instance && UIManager::Instance->panelMainMenu->ActiveSelf();
  }

  // Members are made in the order written, and several need one above them: the test controls take
  // the services, app takes store, and runner points into app. Moving one of them up would use an
  // object that does not exist yet.
  RewardedVideo& video = RewardedVideo::Instance();
  PlacementAds& placements = PlacementAds::Instance();
  RewardedVideoTesting videoTest{video};
  PlacementAdsTesting placementsTest{placements};
  std::shared_ptr<ThreadNotingStore> store = std::make_shared<ThreadNotingStore>();
  support::AppHarness app{{.seed = 7, .prefs = store}};
  headless::Runner* runner = &app.runner();
};

// Each network on its own: the override index picks it for every request.
class AdFlowOnNetwork : public AdFlow, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    AdFlow::SetUp();
    Start();
    Pick(GetParam());
    // The first frame already logs a choice of network, so the log is emptied to let each test
    // count just the lines of its own requests.
    DebugLog::Get().Clear();
  }
};

std::string NetworkName(const ::testing::TestParamInfo<int>& info) {
  return info.param == kGoogle ? "Google" : "Kelvane";
}

}  // namespace

TEST_P(AdFlowOnNetwork, CompletedVideoPaysFiveGemsOnceAndShowsTheMainMenu) {
  Tap();
  EXPECT_EQ(LogCount(std::string("AD MANAGER IS: ") + kNetworkNames[GetParam()]), 1u);
  EXPECT_TRUE(UIManager::Instance->panelReward->ActiveSelf()) << "the offer stays meanwhile";
  // Nothing may be paid yet: the video's result has not reached the game at this point.
  EXPECT_EQ(Gems(), 0);
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
  EXPECT_TRUE(MainMenuShown());
  EXPECT_FALSE(UIManager::Instance->panelReward->ActiveSelf());
  EXPECT_EQ(UIManager::Instance->labelGems->text, "5");

  // A second round releases whatever the first left behind, such as the load that follows a
  // reward, and shows that none of it pays again.
  FinishVideos();
  runner->Step(60);
  EXPECT_EQ(Gems(), 5) << "paid once";
  EXPECT_FALSE(Ads().RequestInFlight());
  if (GetParam() == kGoogle) {
    EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 1 reward"), 1u);
    EXPECT_EQ(LogCount("HandleRewardedAdOpening event received"), 1u);
    EXPECT_EQ(LogCount("HandleRewardedAdClosed event received"), 1u);
  } else {
    EXPECT_EQ(LogCount("Reward finished"), 1u);
  }
}

TEST_P(AdFlowOnNetwork, SkippedOrFailedVideoPaysNothing) {
  for (VideoOutcome outcome : {VideoOutcome::Skipped, VideoOutcome::Fails}) {
    SCOPED_TRACE(outcome == VideoOutcome::Skipped ? "skipped" : "failed");
    DebugLog::Get().Clear();
    // Starting from 3 tells the wrong endings apart: a payment would give 8 and a lost balance 0.
    store->SetInt("Gems", 3);
    // Both services get the outcome so that no branch is needed. The network that is not picked
    // keeps its entries unused until the reset in TearDown.
    videoTest.ScriptVideo(outcome);
    placementsTest.ScriptVideo(outcome);

    Tap();
    FinishVideos();
    EXPECT_EQ(Gems(), 3);
    EXPECT_TRUE(UIManager::Instance->panelReward->ActiveSelf()) << "no panel change";
    EXPECT_FALSE(Ads().RequestInFlight()) << "the request is over";
    EXPECT_EQ(LogCount("Reward finished"), 0u);
    EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 1 reward"), 0u);
    if (GetParam() == kGoogle) {
      // A skipped video queues an opening and an end, a failed one just the end. The closed event
      // comes with the end whatever the outcome, so it is expected once in both rounds.
      EXPECT_EQ(LogCount("HandleRewardedAdOpening event received"),
                outcome == VideoOutcome::Skipped ? 1u : 0u);
      EXPECT_EQ(LogCount("HandleRewardedAdClosed event received"), 1u);
    } else {
      // A failure is logged; a skip leaves no trace.
      EXPECT_EQ(LogCount("Reward failed"), outcome == VideoOutcome::Fails ? 1u : 0u);
    }
  }
}

TEST_P(AdFlowOnNetwork, RepeatedTapsStartOneVideoAndPayOneReward) {
  // The first network is held since SetUp. Without this line the second would report its end in
  // the next step, and the second tap would count as a new request.
  placementsTest.Hold(true);
  for (int i = 0; i < 4; ++i) {
    Tap();
    runner->Step();
  }
  // Only the picked network can show a video here, so the sum serves both parameters. Of the four
  // taps one starts the video and three are turned away.
  EXPECT_EQ(videoTest.ShowCount() + placementsTest.ShowCount(), 1);
  EXPECT_EQ(LogCount("Reward request already in progress"), 3u);
  FinishVideos();
  runner->Step(10);
  EXPECT_EQ(Gems(), 5);

  Tap();  // the video is over: the next tap is a new request
  FinishVideos();
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(videoTest.ShowCount() + placementsTest.ShowCount(), 2);
}

TEST_P(AdFlowOnNetwork, InTheDesktopPlayerTheVideoIsAnOverlayThatCanBeSkipped) {
  PresentVideosAsOverlays(runner->engine(), 1.0);
  Tap();
  // Releases the first network's opening event and its next load, while the overlay itself waits
  // for the frame clock. That load is what the second tap further down will show.
  videoTest.Advance();
  ModalOverlay* o = runner->engine().overlays().Top();
  ASSERT_NE(o, nullptr);
  o->Close();  // early: a skip
  FinishVideos();
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(Ads().RequestInFlight());

  Tap();
  ASSERT_NE(runner->engine().overlays().Top(), nullptr);
  // The countdown runs on stepped frames, and Advance inside the condition keeps the first
  // network's held jobs moving meanwhile. The bound of 200 makes an overlay that does not end fail
  // the test instead of blocking it.
  ASSERT_TRUE(runner->StepUntil(
      [&] {
        videoTest.Advance();
        return runner->engine().overlays().Empty();
      },
      200));
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
}

// Also covers the tests of this fixture that are defined further down, because GoogleTest combines
// tests and values only when it is initialised.
INSTANTIATE_TEST_SUITE_P(EachNetwork, AdFlowOnNetwork, ::testing::Values(kGoogle, kKelvane),
                         NetworkName);

TEST_P(AdFlowOnNetwork, RewardThatArrivesDuringAMatchPaysWithoutLeavingIt) {
  store->SetInt("TotalGames", 3);  // past the help panel
  Tap();
  // The player gives up waiting and starts a match while the video still plays.
  ASSERT_TRUE(runner->Click("Button Reward Back"));
  // The match starts before any result is released, so the reward finds the game on another panel
  // than the one the request came from.
  ASSERT_TRUE(runner->Click("Button Play"));
  ASSERT_TRUE(UIManager::Instance->panelGameHUD->ActiveSelf());
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(UIManager::Instance->labelGems->text, "5");
  EXPECT_TRUE(UIManager::Instance->panelGameHUD->ActiveSelf()) << "the match goes on";
  EXPECT_FALSE(MainMenuShown());
  // The count goes from 3 to 4 for the one match started above; a match begun anew by the reward
  // would make it 5.
  EXPECT_EQ(store->GetInt("TotalGames"), 4);
}

// A network that never has a video (no load succeeds, or the placement never
// gets ready), chosen first.
class AdFlowWithoutVideo : public AdFlow, public ::testing::WithParamInterface<int> {};

TEST_P(AdFlowWithoutVideo, RequestEndsAfterTheTimeLimitAndTheNextTapChoosesAgain) {
  const int silent = GetParam(), other = silent == kGoogle ? kKelvane : kGoogle;
  const std::string timedOut = std::string("Reward request timed out: no video from \"") +
                               kNetworkNames[silent] + "\" within ";
  // Set before the scene starts, because a load takes its scripted failure when it is requested
  // and the first request comes in the first frame. 1 << 20 is 1048576 failures, far more than the
  // retries in this test use up.
  if (silent == kGoogle)
    videoTest.ScriptLoadFailures(1 << 20);
  else
    placementsTest.SetPlacementsReady(false);
  StartScene();
  videoTest.Advance();
  runner->Step();
  Pick(silent);
  Tap();
  // Sixty steps make a second, so this waits 29 s of the 30 s limit. The two seconds stepped
  // further down bring it to 31 s and over the limit, which also shows that the refused tap in
  // between does not start the wait anew.
  runner->Step(29 * 60);
  EXPECT_TRUE(Ads().RequestInFlight()) << "still waiting within the limit";
  Tap();
  EXPECT_EQ(LogCount("Reward request already in progress"), 1u);
  runner->Step(2 * 60);
  EXPECT_FALSE(Ads().RequestInFlight());
  EXPECT_EQ(LogCount(timedOut + "30 s"), 1u);

  // The abandoned request waits no more: no retries, no video found later.
  const auto retries = LogCount("ERROR: Reward not loaded");
  // A video becomes available after the request has ended. If the request were still waiting, it
  // would show one now and the show count below would not be 0.
  placementsTest.SetPlacementsReady(true);
  runner->Step(60);
  EXPECT_EQ(LogCount("ERROR: Reward not loaded"), retries);
  EXPECT_FALSE(Google().HasPendingCall("ShowRewardAd"));
  EXPECT_EQ(videoTest.ShowCount() + placementsTest.ShowCount(), 0);
  // Silenced again for the last part, which needs this network to let a second request run out of
  // time.
  if (silent == kKelvane) placementsTest.SetPlacementsReady(false);

  Pick(other);
  Tap();
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
  EXPECT_FALSE(Ads().RequestInFlight());

  // The limit is a setting.
  Ads().requestTimeLimit = 2.5;
  Pick(silent);
  Tap();
  // Three seconds of steps, enough to pass the shortened limit of 2.5 s but far from the usual 30
  // s.
  runner->Step(3 * 60);
  EXPECT_FALSE(Ads().RequestInFlight());
  EXPECT_EQ(LogCount(timedOut + "2.5 s"), 1u);
  EXPECT_EQ(Gems(), 5);
}

INSTANTIATE_TEST_SUITE_P(EachNetwork, AdFlowWithoutVideo, ::testing::Values(kGoogle, kKelvane),
                         NetworkName);

TEST_P(AdFlowWithoutVideo, TheOfferShowsTheWaitAndThenThatNoVideoCame) {
  if (GetParam() == kGoogle)
    videoTest.ScriptLoadFailures(1 << 20);
  else
    placementsTest.SetPlacementsReady(false);
  StartScene();
  Pick(GetParam());
  // Kept as the baseline, taken before the first tap, since a request that ends without a video
  // replaces this text.
  const std::string offerText = OfferText();
  Tap();
  EXPECT_EQ(WatchCaption(), game::RewardOffer::kWaitingCaption);
  runner->Step(60);
  Tap();  // turned away, and the offer still says why
  EXPECT_EQ(LogCount("Reward request already in progress"), 1u);
  EXPECT_EQ(WatchCaption(), game::RewardOffer::kWaitingCaption);
  EXPECT_EQ(OfferText(), offerText);

  // Together with the 60 steps above this makes 31 s since the first tap, just past the 30 s
  // limit.
  runner->Step(30 * 60);
  ASSERT_FALSE(Ads().RequestInFlight());
  EXPECT_EQ(WatchCaption(), game::RewardOffer::kWatchCaption);
  EXPECT_EQ(OfferText(), game::RewardOffer::kNoVideoText);
  EXPECT_TRUE(UIManager::Instance->panelReward->ActiveSelf());

  // A later visit starts from the plain offer.
  ASSERT_TRUE(runner->Click("Button Reward Back"));
  UIManager::Instance->ShowPanelReward();
  runner->Step();
  EXPECT_EQ(OfferText(), offerText);
  EXPECT_EQ(WatchCaption(), game::RewardOffer::kWatchCaption);
}

// The ways out of the offer while its request still waits for a video.
struct Leaving {
  // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores, so
  // it has no spaces.
  const char* name;
  std::function<void(headless::Runner&)> leave;
};

class AdFlowLeavingTheOffer : public AdFlow,
                              public ::testing::WithParamInterface<std::tuple<int, Leaving>> {};

TEST_P(AdFlowLeavingTheOffer, EndsTheWaitingRequestAndNoVideoOpensLater) {
  const auto& [network, leaving] = GetParam();
  store->SetInt("TotalGames", 3);  // past the help panel
  // Neither network may have a video while the player leaves, or the request would show one
  // instead of waiting.
  placementsTest.SetPlacementsReady(false);
  StartScene();  // the first network's load is held back
  Pick(network);
  Tap();
  runner->Step(20);
  ASSERT_TRUE(Ads().RequestInFlight());
  leaving.leave(*runner);
  runner->Step(2);
  EXPECT_FALSE(UIManager::Instance->panelReward->ActiveSelf());
  EXPECT_FALSE(Ads().RequestInFlight());
  EXPECT_EQ(LogCount("Reward request ended: the player left the offer"), 1u);

  // The player starts a match; then both networks get their videos.
  UIManager::Instance->ShowPanelMainMenu();
  ASSERT_TRUE(runner->Click("Button Play"));
  videoTest.Advance();
  placementsTest.SetPlacementsReady(true);
  // Twenty seconds of steps with both networks ready: time enough for a retry left over from the
  // ended request to show itself as a video, a pending call or a second log line.
  runner->Step(60 * 20);
  EXPECT_EQ(videoTest.ShowCount() + placementsTest.ShowCount(), 0) << "no video over the match";
  EXPECT_FALSE(Google().HasPendingCall("ShowRewardAd"));
  EXPECT_TRUE(UIManager::Instance->panelGameHUD->ActiveSelf());
  EXPECT_EQ(LogCount("Reward request ended: the player left the offer"), 1u);

  // Back on the offer, a tap is a new request that shows a video at once.
  UIManager::Instance->ShowPanelReward();
  Tap();
  EXPECT_EQ(WatchCaption(), game::RewardOffer::kWaitingCaption);
  FinishVideos();
  // The count is still for the whole test, so 1 means that the new tap showed its video and the
  // abandoned request none.
  EXPECT_EQ(videoTest.ShowCount() + placementsTest.ShowCount(), 1);
  EXPECT_EQ(Gems(), 5);
}

// Two networks and three ways out give six tests, with names such as "GoogleNoThanks" and
// "KelvaneEscape".
INSTANTIATE_TEST_SUITE_P(
    EachNetworkAndWayOut, AdFlowLeavingTheOffer,
    ::testing::Combine(
        ::testing::Values(kGoogle, kKelvane),
        ::testing::Values(
            Leaving{"NoThanks", [](headless::Runner& r) { r.Click("Button Reward Back"); }},
            Leaving{"Escape", [](headless::Runner& r) { r.Key(Key::Escape); }},
            Leaving{"AnotherPanel",
                    [](headless::Runner&) { UIManager::Instance->ShowPanelOptions(); }})),
    [](const auto& testCase) {
      return std::string(std::get<0>(testCase.param) == kGoogle ? "Google" : "Kelvane") +
             std::get<1>(testCase.param).name;
    });

TEST_P(AdFlowOnNetwork, ARefusedPaymentEndsTheRequestAndTheRewardIsLoggedAsLost) {
  store->SetInt("Gems", 2);
  // Set after the balance is written, because that write goes through the same store and would use
  // up the refusal.
  store->refuseGemWrites = 1;
  Tap();
  FinishVideos();
  EXPECT_EQ(Gems(), 2);
  EXPECT_FALSE(Ads().RequestInFlight()) << "the request is over all the same";
  EXPECT_EQ(LogCount(std::string("ERROR: Cannot write \"Gems\" in the preference store: disk I/O "
                                 "error; the reward of ") +
                     game::GemsInText(game::kRewardGems) + " from \"" + kNetworkNames[GetParam()] +
                     "\" is lost"),
            1u);
  if (GetParam() == kGoogle) {
    EXPECT_EQ(LogCount("HandleRewardedAdClosed event received"), 1u);
  }

  Tap();  // a new request, not one "already in progress"
  FinishVideos();
  EXPECT_EQ(LogCount("Reward request already in progress"), 0u);
  // 2 from the start plus 5 for the second video; the refused payment is not made up for later.
  EXPECT_EQ(Gems(), 7);
}

TEST_P(AdFlowOnNetwork, AVideoThatPlaysPastTheTimeLimitStillPays) {
  placementsTest.Hold(true);
  // The limit is for the wait until a video starts. Five seconds of play are five times as long as
  // this limit and must still not end the request.
  Ads().requestTimeLimit = 1;
  Tap();
  runner->Step(5 * 60);  // the video plays on
  EXPECT_TRUE(Ads().RequestInFlight());
  EXPECT_EQ(DebugLog::Get().Count(std::string("Reward request timed out: no video from \"") +
                                  kNetworkNames[GetParam()] + "\" within 1 s"),
            0u);
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
  EXPECT_FALSE(Ads().RequestInFlight());
}

TEST_F(AdFlow, AVideoLostBetweenTheReadyCheckAndTheShowEndsTheRequest) {
  Start();
  Pick(kGoogle);
  // Takes the video away inside Show itself, after IsLoaded has answered true, which a test could
  // not time from outside. Show then returns false before it counts, hence the show count of 0
  // below.
  videoTest.LoseVideoBeforeNextShow();
  Tap();
  EXPECT_EQ(LogCount("ERROR: the rewarded video was gone when it was to be shown"), 1u);
  EXPECT_FALSE(Ads().RequestInFlight()) << "nothing plays, so the request is over";
  EXPECT_EQ(OfferText(), game::RewardOffer::kNoVideoText);
  EXPECT_EQ(videoTest.ShowCount(), 0);
  FinishVideos();  // the next load
  Tap();
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
}

TEST_F(AdFlow, RewardWhileAnotherSceneIsActiveIsDropped) {
  Start();
  store->SetInt("Gems", 2);
  // The scene registered for this purpose has no screens, so a reward that arrives there finds no
  // UIManager.
  runner->engine().LoadScene("Elsewhere");
  runner->Step();
  ASSERT_EQ(runner->engine().ActiveSceneName(), "Elsewhere");
  ASSERT_NE(runner->engine().Find("Ad Manager"), nullptr) << "the ad manager outlives its scene";
  for (int network : {kGoogle, kKelvane}) {
    Pick(network);
    // Asked of the manager directly, because without the offer's panel there is no button to tap.
    Ads().ShowRewardAd();
    FinishVideos();
  }
  // Both videos did report their reward, one line for each network, so the unchanged balance of 2
  // comes from dropping it and not from a video that never ended.
  EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 1 reward"), 1u);
  EXPECT_EQ(LogCount("Reward finished"), 1u);
  EXPECT_EQ(Gems(), 2);
  EXPECT_EQ(UIManager::Instance, nullptr);
}

TEST_F(AdFlow, RewardRaisedOnTheServiceThreadIsAppliedOnTheMainThread) {
  Start();
  Pick(kGoogle);
  std::mutex m;
  std::vector<std::thread::id> rewardThreads;
  // The address of the mutex is merely a key for the later Remove. The handler runs on the service
  // thread, so the list it fills is read under the same mutex.
  video.Rewarded.Add(&m, [&](RewardedVideo*, const Reward&) {
    std::lock_guard lock(m);
    rewardThreads.push_back(std::this_thread::get_id());
  });

  Tap();
  videoTest.Advance();  // the service has raised rewarded and closed, and its handlers returned
  {
    std::lock_guard lock(m);
    ASSERT_EQ(rewardThreads.size(), 1u);
    EXPECT_NE(rewardThreads[0], std::this_thread::get_id());
  }
  EXPECT_EQ(Gems(), 0) << "nothing happens on the service's thread";
  EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 1 reward"), 0u);
  EXPECT_FALSE(MainMenuShown());

  // The handlers have run but the game has not stepped yet. That gap between Advance and Step is
  // what lets the checks above see the reward raised and still unpaid.
  runner->Step();  // the next frame takes it over
  EXPECT_EQ(Gems(), 5);
  EXPECT_TRUE(MainMenuShown());
  // Compares the whole list: exactly one write of "Gems", made by the thread that runs the test.
  EXPECT_EQ(store->GemWriters(), std::vector<std::thread::id>{std::this_thread::get_id()});
  // The handler refers to locals of this test, so it has to go before they do. Nothing can be
  // running it now, as Advance has returned and the service is held.
  video.Rewarded.Remove(&m);
}

TEST_F(AdFlow, EachRequestDrawsOnceAndLogsTheNetworkItChose) {
  StartScene();
  EXPECT_EQ(
      LogCount("AD MANAGER IS: Google Ad Manager") + LogCount("AD MANAGER IS: Kelvane Ad Manager"),
      1u)
      << "one choice at start";

  struct Case {
    int overrideManager;
    std::vector<std::string> managers;
  };
  // -1 leaves the choice to the draw, other values name the index. The last case has a single
  // manager, so its draw can give nothing but 0.
  const Case cases[] = {
      {-1, {"Google Ad Manager", "Kelvane Ad Manager"}},
      {1, {"Google Ad Manager", "Kelvane Ad Manager"}},
      {0, {"Google Ad Manager", "Kelvane Ad Manager"}},
      {-1, {"Kelvane Ad Manager"}},
  };
  AdManager& ads = Ads();
  for (const auto& c : cases) {
    ads.overrideManager = c.overrideManager;
    ads.Managers = c.managers;
    std::set<int> chosen;
    for (int i = 0; i < 12; ++i) {
      // A copy of the engine's generator, so that drawing from it foretells the next choice
      // without moving the real one on.
      Random predicted = runner->engine().random();
      const int draw = predicted.Range(0, static_cast<int>(c.managers.size()));
      // With an override the drawn number is discarded, but the draw still takes place, which is
      // why the count below rises by one in each case.
      const int expected = c.overrideManager == -1 ? draw : c.overrideManager;
      const auto drawsBefore = runner->engine().random().draws();
      DebugLog::Get().Clear();

      ads.ShowRewardAd();
      EXPECT_EQ(runner->engine().random().draws(), drawsBefore + 1);
      EXPECT_EQ(ads.ActiveManager, expected);
      EXPECT_EQ(LogCount("AD MANAGER IS: " + c.managers[expected]), 1u);
      chosen.insert(ads.ActiveManager);
      placementsTest.Advance();
      // No frame is stepped in this loop, so the request is ended by hand. One left open would
      // have the next ShowRewardAd turned away as already in progress.
      ads.RewardRequestEnded(*runner->engine().Find(c.managers[expected])->Components()[0],
                             AdManager::RequestEnd::VideoOver);
    }
    if (c.overrideManager == -1 && c.managers.size() == 2) {
      // The generator starts from the fixed seed given to the harness, so these twelve draws are
      // the same in each run and the check does not depend on luck.
      EXPECT_EQ(chosen.size(), 2u) << "consecutive requests may go to different networks";
    } else {
      EXPECT_EQ(chosen.size(), 1u);
    }
  }
}

TEST_F(AdFlow, ChoiceWithoutANetworkShowsAndPaysNothing) {
  Start();
  struct Case {
    int overrideManager;
    std::vector<std::string> managers;
    std::string error;
  };
  // An empty error text marks a case for which no particular line is demanded; there the test
  // checks just that the request ends and nothing is shown or paid.
  const Case cases[] = {
      {-1, {}, "ERROR: the ad manager has no network managers to choose from"},
      {2,
       {"Google Ad Manager", "Kelvane Ad Manager"},
       "ERROR: the ad manager's override 2 is no index into its 2 network managers"},
      {-1, {"No Such Object"}, ""},
      {-1, {"UI Manager"}, "ERROR: \"UI Manager\" carries no network manager for \"ShowRewardAd\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    Ads().overrideManager = c.overrideManager;
    Ads().Managers = c.managers;
    const auto drawsBefore = runner->engine().random().draws();
    Tap();
    // Holds for the empty list as well: the draw is made before the choice is found to lead
    // nowhere.
    EXPECT_EQ(runner->engine().random().draws(), drawsBefore + 1) << "a choice draws once";
    FinishVideos();
    if (!c.error.empty()) {
      EXPECT_EQ(LogCount(c.error), 1u);
    }
    EXPECT_FALSE(Ads().RequestInFlight());
  }
  EXPECT_EQ(videoTest.ShowCount() + placementsTest.ShowCount(), 0);
  EXPECT_EQ(Gems(), 0);
}

TEST_F(AdFlow, DuplicatesFromASceneReloadAreGoneBeforeTheyAct) {
  Start();
  // The addresses of the first scene's components are kept, since a copy with the same name and
  // type could be told apart by nothing else.
  AdManager* ads = &Ads();
  GoogleAdManager* google = &Google();
  auto* kelvane = runner->engine().FindComponent<KelvaneAdManager>();

  for (int reload = 0; reload < 2; ++reload) {
    DebugLog::Get().Clear();
    runner->engine().LoadScene("Game Scene");
    runner->Step(3);
    // Comparing whole lists checks two things at once: one component is left, and it is the
    // original and not the newcomer.
    EXPECT_EQ(runner->engine().FindComponents<AdManager>(), std::vector<AdManager*>{ads});
    EXPECT_EQ(runner->engine().FindComponents<GoogleAdManager>(),
              std::vector<GoogleAdManager*>{google});
    EXPECT_EQ(runner->engine().FindComponents<KelvaneAdManager>(),
              std::vector<KelvaneAdManager*>{kelvane});
    // No first-frame step of a copy: no choice logged, no load, no initialisation.
    EXPECT_EQ(LogCount("AD MANAGER IS: Google Ad Manager") +
                  LogCount("AD MANAGER IS: Kelvane Ad Manager"),
              0u);
  }
  // A copy that had started up would show here as a second handler, a second load or a second
  // Initialize call, all of which outlast the copy itself.
  EXPECT_EQ(video.Rewarded.Count(), 1u);
  EXPECT_EQ(video.Closed.Count(), 1u);
  EXPECT_EQ(videoTest.LoadCount(), 1);
  EXPECT_EQ(placementsTest.InitializeCalls().size(), 1u);

  for (int network : {kGoogle, kKelvane}) {
    Pick(network);
    Tap();
    FinishVideos();
  }
  EXPECT_EQ(Gems(), 10) << "five for each video, once";
  EXPECT_TRUE(MainMenuShown()) << "the new scene's screens";
}

// ---- mends ----

TEST_F(AdFlow, RewardedEventRaisedWhileHandlersChangeIsPaidOnce) {
  Start();
  Pick(kGoogle);
  // Whenever a change of the manager's handlers leaves the rewarded event without
  // one, the service raises what it holds right then: the worst moment.
  videoTest.SetSubscriptionObserver([&] {
    // The observer runs without a lock held, so it can call Advance and wait there. An event
    // raised at this point finds an empty list and reaches nobody, so a payment that needed it
    // would be missing from the sums below.
    if (video.Rewarded.Count() == 0) videoTest.Advance();
  });
  for (int i = 1; i <= 3; ++i) {
    Tap();
    FinishVideos();
    EXPECT_EQ(Gems(), 5 * i);
  }
  EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 1 reward"), 3u);
  videoTest.SetSubscriptionObserver(nullptr);

  // One at the start, then for each of three videos one when it is shown and one after its reward:
  // 1 + 3 * 2 = 7.
  EXPECT_EQ(videoTest.LoadCount(), 7) << "one load at start and two per video";
}

TEST_F(AdFlow, TapsWhileNoVideoIsLoadedRunOneRetryChain) {
  videoTest.ScriptLoadFailures(1000);
  StartScene();
  videoTest.Advance();  // the first load fails
  Pick(kGoogle);
  // The first tap logs the error and begins the chain; the other two meet a request in progress.
  // Three chains would log the line three times.
  for (int i = 0; i < 3; ++i) Tap();
  EXPECT_EQ(LogCount("ERROR: Reward not loaded"), 1u);
  // One retry in flight at any time, each with a new load.
  for (int retry = 2; retry <= 4; ++retry) {
    // For retry 2 this waits until more than one line is logged, for retry 3 more than two. The
    // equality after Advance then shows that a single line was added and not one for each tap.
    ASSERT_TRUE(runner->StepUntil(
        [&] { return LogCount("ERROR: Reward not loaded") > 1u * (retry - 1); }, 120));
    videoTest.Advance();
    EXPECT_EQ(LogCount("ERROR: Reward not loaded"), static_cast<std::size_t>(retry));
    EXPECT_TRUE(Google().HasPendingCall("ShowRewardAd"));
  }
  EXPECT_EQ(videoTest.ShowCount(), 0);

  // Once a load succeeds, the chain shows that video and ends.
  videoTest.ScriptLoadFailures(0);
  ASSERT_TRUE(runner->StepUntil(
      [&] {
        // The load made by a retry is held as well, so it needs an Advance before the next retry
        // can find a video.
        videoTest.Advance();
        return videoTest.ShowCount() == 1;
      },
      120));
  const auto errors = LogCount("ERROR: Reward not loaded");
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
  runner->Step(120);
  EXPECT_EQ(LogCount("ERROR: Reward not loaded"), errors);
  EXPECT_FALSE(Google().HasPendingCall("ShowRewardAd"));
}

TEST_F(AdFlow, MissingAdUnitIdIsALoggedErrorNotAnEndlessRetry) {
  ASSERT_TRUE(runner->Load("Game Scene"));
  // Between Load and the first step, because the first frame is when the manager would request its
  // first load.
  Google().rewardID = "";  // before the first frame, as content would leave it
  runner->Step();
  const std::string error =
      "ERROR: no ad-unit id is set on \"Google Ad Manager\": rewarded videos cannot load";
  EXPECT_EQ(LogCount(error), 1u);

  Pick(kGoogle);
  Tap();
  // The first line comes from the first frame, the second from this tap.
  EXPECT_EQ(LogCount(error), 2u);
  EXPECT_FALSE(Google().HasPendingCall("ShowRewardAd"));
  EXPECT_FALSE(Ads().RequestInFlight()) << "the request ends at once";
  runner->Step(120);
  EXPECT_EQ(LogCount(error), 2u) << "no retries";
  EXPECT_EQ(LogCount("ERROR: Reward not loaded"), 0u);
  // The service was not even asked: a refused load would have been counted here, as LoadAd counts
  // before it looks at the id.
  EXPECT_EQ(videoTest.LoadCount(), 0);

  Pick(kKelvane);  // the other network still serves
  Tap();
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
}

TEST_F(AdFlow, MissingGameIdEndsTheRequestInsteadOfWaitingForever) {
  // Registered again under the name that StartScene loads, so the game scene is built as usual and
  // then altered before its components start.
  runner->engine().RegisterScene("Game Scene", [](Engine& e) {
    content::BuildGameScene(e);
    // Before the creation steps, as content that forgot the store's id would be.
    e.Find("Kelvane Ad Manager")->GetComponent<KelvaneAdManager>()->gameId_Android = "";
  });
  StartScene();
  videoTest.Advance();
  runner->Step();
  const std::string error =
      "ERROR: no game id is set on \"Kelvane Ad Manager\": rewarded videos cannot show";

  Pick(kKelvane);
  Tap();
  EXPECT_EQ(LogCount(error), 1u);
  EXPECT_FALSE(Ads().RequestInFlight()) << "the request ends at once";
  runner->Step(120);
  EXPECT_EQ(placementsTest.ShowCount(), 0);

  Pick(kGoogle);  // so the other network is not shut out
  Tap();
  FinishVideos();
  EXPECT_EQ(Gems(), 5);
}

// ---- the networks' own behaviour ----

TEST_F(AdFlow, FirstNetworkLogsTheRewardAsReported) {
  Start();
  Pick(kGoogle);
  // The service reads the reward when the video ends, so what is set here is what the coming
  // FinishVideos reports.
  videoTest.SetReward({"gems", 10});
  Tap();
  FinishVideos();
  EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 10 gems"), 1u);
  EXPECT_EQ(Gems(), 5) << "the fixed amount, whatever the network reports";

  videoTest.SetReward({"", 2.5});
  Tap();
  FinishVideos();
  // The blank after the number stays even when the type is empty, hence the space at the end of
  // the expected line.
  EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 2.5 "), 1u);
}

TEST(FormatAmount, WritesTheShortestNumberThatReadsBack) {
  // Plain digits from 1E-04 up to fifteen digits before the point (or as many as
  // the number needs); beyond either end, one digit before the point and an
  // exponent of at least two digits.
  const std::pair<double, const char*> cases[] = {{10, "10"},
                                                  {2.5, "2.5"},
                                                  {0.1, "0.1"},
                                                  {-3, "-3"},
                                                  {0, "0"},
                                                  {100000, "100000"},
                                                  {1e6, "1000000"},
                                                  {-2e7, "-20000000"},
                                                  {0.0001, "0.0001"},
                                                  {0.00012345, "0.00012345"},
                                                  {1e-5, "1E-05"},
                                                  {1.5e-7, "1.5E-07"},
                                                  {123456789012345, "123456789012345"},
                                                  {1e15, "1E+15"},
                                                  {1234567890123456, "1234567890123456"},
                                                  {1.2345678901234568e18, "1.2345678901234568E+18"},
                                                  {1e20, "1E+20"},
                                                  {-2.5e100, "-2.5E+100"}};
  // Two of the sixteen-digit numbers show where the rule turns: 1e15 needs a single significant
  // digit and gets an exponent, while 1234567890123456 needs all sixteen and stays plain.
  for (const auto& [value, text] : cases) EXPECT_EQ(game::FormatAmount(value), text);
}

TEST_F(AdFlow, FirstNetworkShowsALoadedVideoAtOnceAndLoadsTheNext) {
  Start();
  EXPECT_EQ(LogCount("HandleRewardedAdLoaded event received"), 1u);
  Pick(kGoogle);
  const int loads = videoTest.LoadCount();
  Tap();
  // No frame has been stepped since the tap, so the showing took place within the request itself.
  EXPECT_EQ(videoTest.ShowCount(), 1);
  EXPECT_EQ(videoTest.LoadCount(), loads + 1) << "the next load starts while the video plays";
  EXPECT_EQ(LogCount("ERROR: Reward not loaded"), 0u);
  FinishVideos();
  EXPECT_EQ(videoTest.LoadCount(), loads + 2) << "and again after the reward";
  // Showing used up the first video. This one comes from the load made during the tap, which
  // FinishVideos released; the load after the reward is still held.
  EXPECT_TRUE(video.IsLoaded());
}

TEST(KelvaneGameId, FollowsTheStore) {
  struct Case {
    game::AppStore store;
    const char* gameId;
  };
  const Case cases[] = {{game::AppStore::ANDROID, "android-id"},
                        {game::AppStore::IOS, "ios-id"},
                        {game::AppStore::EDITOR, "ios-id"}};
  for (const auto& c : cases) {
    // Each round brings an engine of its own while the service is shared. The reset empties the
    // list of calls, so entry 0 below belongs to this round.
    PlacementAdsTesting().ResetForTest();
    headless::Runner r;
    r.engine().RegisterScene("S", [&](Engine& e) {
      auto& root = e.CreateObject("Ad Manager");
      root.AddComponent<AdManager>().Managers = {"Kelvane Ad Manager"};
      auto& k = e.CreateObject("Kelvane Ad Manager", &root).AddComponent<KelvaneAdManager>();
      k.gameId_Android = "android-id";
      k.gameId_IOS = "ios-id";
      k.appStore = c.store;
      // The opposite of the component's default, so the check below proves that the setting is
      // passed on.
      k.testMode = false;
    });
    r.Load("S");
    r.Step();
    ASSERT_EQ(PlacementAdsTesting().InitializeCalls().size(), 1u);
    EXPECT_EQ(PlacementAdsTesting().InitializeCalls()[0].gameId, c.gameId);
    EXPECT_FALSE(PlacementAdsTesting().InitializeCalls()[0].testMode);
  }
  PlacementAdsTesting().ResetForTest();
}

TEST_F(AdFlow, SecondNetworkStartsWithTheDefaultGameIdInTestMode) {
  StartScene();
  ASSERT_EQ(placementsTest.InitializeCalls().size(), 1u);
  EXPECT_EQ(placementsTest.InitializeCalls()[0].gameId, "000");
  EXPECT_TRUE(placementsTest.InitializeCalls()[0].testMode);
  // The id is noted when LoadAd is called, so it can be read although the load itself is still
  // held back.
  EXPECT_EQ(videoTest.LastAdUnitId(), kTestAdUnitId);
}

TEST_F(AdFlow, SecondNetworkShowsInTheFirstFrameThePlacementIsReady) {
  Start();
  Pick(kKelvane);
  Tap();
  EXPECT_EQ(placementsTest.ShowCount(), 1) << "ready: shown within the request";
  FinishVideos();

  // Withdrawn between two requests, so the second tap has to wait. The show count then stays at 1
  // for 30 steps and rises in the first step after the placement is ready again.
  placementsTest.SetPlacementsReady(false);
  Tap();
  runner->Step(30);
  EXPECT_EQ(placementsTest.ShowCount(), 1) << "waits frame after frame";
  placementsTest.SetPlacementsReady(true);
  runner->Step();
  EXPECT_EQ(placementsTest.ShowCount(), 2);
  FinishVideos();
  EXPECT_EQ(Gems(), 10);
}

TEST_F(AdFlow, SecondNetworkWithoutShowableContentShowsNothing) {
  Start();
  Pick(kKelvane);
  // Readiness does not depend on the kind, so the request gets past that check both times. With
  // None there is no content object at all; with Other there is one that cannot be shown.
  for (ContentKind kind : {ContentKind::None, ContentKind::Other}) {
    placementsTest.SetContentKind(kind);
    const auto lines = DebugLog::Get().Lines().size();
    Tap();
    FinishVideos();
    EXPECT_EQ(placementsTest.ShowCount(), 0);
    EXPECT_FALSE(Ads().RequestInFlight());
    EXPECT_EQ(DebugLog::Get().Lines().size(), lines + 1) << "only the choice is logged";
  }
  EXPECT_EQ(Gems(), 0);
}

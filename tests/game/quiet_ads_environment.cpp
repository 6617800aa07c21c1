// The game scene carries the ad manager, whose first service raises its log-only
// events on a thread of its own at moments no test controls. The game's tests
// hold that service back so that the log they read is the game's alone; the ads
// tests drive it themselves.
#include <gtest/gtest.h>

#include "platform/ads/rewarded_video.h"
#include "platform/ads/testing.h"

namespace {
class QuietAds : public ::testing::Environment {
 public:
  void SetUp() override { platform::ads::RewardedVideoTesting().Hold(true); }
};
const auto* const kQuietAds = ::testing::AddGlobalTestEnvironment(new QuietAds);
}  // namespace

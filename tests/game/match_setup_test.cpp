// The match's set-up in the game scene's first frame and its start.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/render.h"
#include "game/screens/unlock_manager.h"
#include "match_test_support.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"
#include "names/engine/text.h"

using namespace matchtest;

TEST(MatchSetUp, OpponentNameIsATitleCasedForenameSometimesWithANumber) {
  Game g;
  std::set<bool> numbered;
  for (int i = 0; i < 60; ++i) {
    const std::string name = g.gm().GenerateName();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(name, m, std::regex("([^0-9]+)([0-9]*)"))) << name;
    numbered.insert(m[2].length() > 0);
    if (m[2].length() > 0) {
      EXPECT_LE(std::stoi(m[2].str()), 68);
      EXPECT_TRUE(m[2].str() == "0" || m[2].str()[0] != '0') << name;
    }
    const std::u16string base = Wordloom::Scripts::FromUtf8(m[1].str());
    EXPECT_EQ(Wordloom::Scripts::NameFormatter::ToTitleCase(base), base) << name;
    EXPECT_EQ(name.find(' '), std::string::npos) << name;
  }
  EXPECT_EQ(numbered, (std::set<bool>{false, true}));
  // The scene's opponent got one of these in the first frame.
  EXPECT_NE(g.gm().aiName, "");
}

// A stand-in for the forename draw that hands out `names` in turn and records each call's
// generator object and type string.
struct ForenameScript {
  explicit ForenameScript(std::vector<std::u16string> script) : names(std::move(script)) {}

  std::vector<std::u16string> names;
  std::vector<std::shared_ptr<Wordloom::Scripts::IRandom>> randoms;  // kept, so none is reused
  std::vector<std::u16string> types;

  void Install(game::GameManager& gm) {
    Access::drawForename(gm) = [this](const std::shared_ptr<Wordloom::Scripts::IRandom>& random,
                                      std::u16string_view type) {
      randoms.push_back(random);
      types.emplace_back(type);
      return names.at(std::min(randoms.size(), names.size()) - 1);
    };
  }
};

std::string WithoutNumber(const std::string& name) {
  return name.substr(0, name.find_first_of("0123456789"));
}

TEST(MatchSetUp, OpponentNameThatHoldsABlockedWordIsDrawnAgainWholly) {
  Game g;
  ForenameScript script({u"shitsuzō", u"anal", u"ada"});
  script.Install(g.gm());
  EXPECT_EQ(WithoutNumber(g.gm().GenerateName()), "Ada");
  ASSERT_EQ(script.randoms.size(), 3u);
  // Every draw has a generator object of its own and its own origin.
  EXPECT_EQ(std::set<std::shared_ptr<Wordloom::Scripts::IRandom>>(script.randoms.begin(),
                                                                  script.randoms.end())
                .size(),
            3u);
  const std::set<std::u16string> origins = {u"American", u"French", u"Swedish",
                                            u"Italian",  u"Irish",  u"Japanese"};
  for (const auto& type : script.types) EXPECT_TRUE(origins.count(type));
}

TEST(MatchSetUp, OpponentNameKeepsTheTenthDrawWhenEveryOneIsBlocked) {
  Game g;
  std::vector<std::u16string> names(10, u"cunt");
  names.back() = u"fuck";
  names.push_back(u"ada");  // never reached
  ForenameScript script(names);
  script.Install(g.gm());
  EXPECT_EQ(WithoutNumber(g.gm().GenerateName()), "Fuck");
  EXPECT_EQ(script.randoms.size(), 10u);
}

TEST(MatchSetUp, OpponentNameWithoutABlockedWordIsDrawnOnce) {
  Game g;
  ForenameScript script({u"scunthorpe", u"cunt"});
  script.Install(g.gm());
  EXPECT_EQ(WithoutNumber(g.gm().GenerateName()), "Scunthorpe");
  EXPECT_EQ(script.randoms.size(), 1u);
}

TEST(MatchSetUp, BoardZeroUntilTwoGamesThenAnyOfTheFour) {
  const std::map<std::string, int> names = {
      {"Square", 0}, {"Honeycomb", 1}, {"Diamond", 2}, {"Rings", 3}};
  for (int games : {0, 1, 2}) {
    SCOPED_TRACE(games);
    std::set<int> boards;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
      GameSetup s;
      s.seed = seed;
      s.totalGames = games;
      Game g(s);
      boards.insert(names.at(g.board().object().name()));
    }
    if (games <= 1)
      EXPECT_EQ(boards, std::set<int>{0});
    else
      EXPECT_EQ(boards, (std::set<int>{0, 1, 2, 3}));
  }
}

TEST(MatchSetUp, BoardIsTiltedByAtMostTwoTurnsOfTwentyDegrees) {
  float largest = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    GameSetup s;
    s.seed = seed;
    Game g(s);
    const engine::Quat q = g.boardTransform().Rotation();
    const engine::Quat untilted = Access::startRot(g.gm());
    EXPECT_TRUE(engine::RotationsEqual(untilted, engine::Identity()));
    const float angle =
        glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(q, untilted)))));
    EXPECT_LE(angle, 40.0f + 1e-3f);
    largest = std::max(largest, angle);
  }
  EXPECT_GT(largest, 5.0f);
}

TEST(MatchSetUp, PlayerSideComesFromTheStore) {
  for (const char* stored : {"", "Ada"}) {
    SCOPED_TRACE(stored);
    GameSetup s;
    s.playerName = "";
    s.prefs = [stored](engine::PreferenceStore& p) {
      p.SetString("Playername", stored);
      p.SetInt("Flag", 42);
    };
    Game g(s);
    EXPECT_EQ(g.gm().PlayerFlag, 42);
    EXPECT_EQ(g.gm().Playername, std::string(*stored ? stored : "Player"));
  }
}

TEST(MatchSetUp, FirstGameEverStartsWithThePlayerLaterOnesWithEitherSide) {
  {
    GameSetup s;
    s.totalGames = 0;
    Game g(s);
    g.Start();
    EXPECT_TRUE(g.gm().TurnPlayer);
    EXPECT_EQ(g.gm().TurnNo, 1);
    EXPECT_TRUE(g.gm().GameStarted);
    EXPECT_EQ(g.prefs().GetInt("TotalGames"), 1);
    EXPECT_EQ(g.prefs().GetInt("TotalLosses"), 1);
  }
  std::set<bool> sides;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    GameSetup s;
    s.seed = seed;
    Game g(s);
    g.Start();
    sides.insert(g.gm().TurnPlayer);
    EXPECT_EQ(g.LogCount(g.gm().TurnPlayer ? "NEW TURN: True" : "NEW TURN: False"), 1u);
  }
  EXPECT_EQ(sides, (std::set<bool>{false, true}));
}

TEST(MatchSetUp, FirstFrameDrawsFromTheSharedSourceInTheSetUpsOrder) {
  // The same seed replayed in the documented order: the name's number, the
  // opponent's flag and colour, the board, its colour and its two tilts. Any
  // extra, missing or reordered draw shifts everything after it.
  const std::map<std::string, int> boards = {
      {"Square", 0}, {"Honeycomb", 1}, {"Diamond", 2}, {"Rings", 3}};
  std::set<bool> numbered, lowFlag;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    GameSetup s;
    s.firstFrame = false;
    Game g(s);
    // A name that holds a blocked word would be drawn again, with draws of its own; this
    // stand-in's never does.
    ForenameScript clean({u"ada"});
    clean.Install(g.gm());
    g.e().random().Seed(seed);
    g.r().Step(1);
    engine::Random ref(seed);
    auto& gm = g.gm();

    ref.Range(0, 6);  // the origin of the name
    const bool withNumber = ref.Range(0, 2) == 0;
    const std::string suffix = withNumber ? std::to_string(ref.Range(0, 69)) : "";
    std::smatch m;
    ASSERT_TRUE(std::regex_match(gm.aiName, m, std::regex("[^0-9]+([0-9]*)"))) << gm.aiName;
    EXPECT_EQ(m[1].str(), suffix);
    numbered.insert(withNumber);

    const int flag = ref.Range(0, 2) != 0 ? ref.Range(0, 9) : ref.Range(0, 207);
    EXPECT_EQ(gm.aiFlag, flag);
    lowFlag.insert(flag <= 8);

    std::vector<engine::Color> others;
    for (const auto& c : game::UnlockManager::Instance->BGColours)
      if (!(c == gm.PlayerColour)) others.push_back(c);
    EXPECT_EQ(Access::colourAI(gm),
              others[static_cast<std::size_t>(ref.Range(0, static_cast<int>(others.size())))]);

    EXPECT_EQ(boards.at(g.board().object().name()), ref.Range(0, 4));
    const auto& palette = game::EffectsManager::Instance->boardColours;
    const engine::Color boardColour =
        palette[static_cast<std::size_t>(ref.Range(0, static_cast<int>(palette.size())))];
    auto* model = g.board().object().FindChild("Board Model")->GetComponent<engine::Renderer>();
    EXPECT_EQ(model->SharedMaterial()->GetColor("_Color"), boardColour);

    // Both tilts turn in the board's own frame, the second about the forward
    // direction that the first one left.
    const float a1 = ref.Range(-20.0f, 20.0f);
    const float a2 = ref.Range(-20.0f, 20.0f);
    const engine::Vec3 camRight = g.e().MainCamera()->transform().Right();
    const engine::Quat q1 = Access::startRot(gm) * engine::AngleAxis(a1, camRight);
    const engine::Quat q2 = q1 * engine::AngleAxis(a2, engine::Forward(q1));
    // Half the angle between the two, read from the vector part (precise when small).
    const engine::Quat diff = glm::inverse(q2) * g.boardTransform().Rotation();
    EXPECT_LT(glm::length(glm::vec3(diff.x, diff.y, diff.z)), 1e-5f);
  }
  EXPECT_EQ(numbered, (std::set<bool>{false, true}));
  EXPECT_EQ(lowFlag, (std::set<bool>{false, true}));
}

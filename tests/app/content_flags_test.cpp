/*
 * Checks the list of flags, the pictures registered from it, the PNG decoder and the window icon
 * that is made in code. The tests of the real flags read the game's own list and look pictures up
 * by names numbered from 0. The tests of bad input write their files into a temporary folder that
 * the fixture creates before the test and removes after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/flags/flags.h"
#include "engine/core/resources.h"

namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
 protected:
  // Built with the fixture object, which gtest makes anew for each test; the test's name in the
  // path keeps the fixture's tests apart.
  fs::path dir = fs::temp_directory_path() /
                 ("bp_flags_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  fs::path Write(const std::string& name, const std::string& text) {
    // Binary mode keeps line ends such as \r\n as given, and the stream is closed before the path
    // goes back to a reader.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
};

TEST(Flags, EveryFlagOfTheGameIsAPictureOnDisk) {
  const auto list = content::ReadFlagList(content::FlagFolder() / "flags.txt");
  // Fatal on a mismatch, since the loop below indexes the list up to kFlagCount.
  ASSERT_EQ(list.size(), static_cast<std::size_t>(content::kFlagCount));
  std::set<std::string> files;
  for (const auto& f : list) EXPECT_TRUE(files.insert(f.file).second) << "twice: " << f.file;

  engine::Resources res;
  content::RegisterFlagPictures(res, true);
  for (int n = 0; n < content::kFlagCount; ++n) {
    const auto* p = res.FindPicture("Flags/flag" + std::to_string(n));
    ASSERT_NE(p, nullptr) << n;
    EXPECT_EQ(p->width, 100) << list[static_cast<std::size_t>(n)].file;  // the small size
    EXPECT_GT(p->height, 0);
    // Four bytes a pixel: a picture of 100 by 50 would hold 20000.
    EXPECT_EQ(p->rgba.size(), static_cast<std::size_t>(p->width * p->height * 4));
  }
  EXPECT_EQ(res.FindPicture("Flags/flag207"), nullptr);
}

TEST(Flags, HeadlessRunsGetThePathsWithoutPixels) {
  engine::Resources res;
  content::RegisterFlagPictures(res, false);
  const auto* p = res.FindPicture("Flags/flag206");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->rgba.empty());
  EXPECT_NE(res.FindPicture("Flags/flag0"), nullptr);
  // Numbers run from 0 to 206, so 207 and -1 lie just outside both ends.
  EXPECT_EQ(res.FindPicture("Flags/flag207"), nullptr);
  EXPECT_EQ(res.FindPicture("Flags/flag-1"), nullptr);
}

TEST_F(TempDir, ABadListIsRefusedWithItsLine) {
  const char* bad[] = {
      "0\tgb\tUK\n2\tfr\tFrance\n",  // a gap
      "1\tgb\tUK\n",                 // does not start at 0
      "0 gb UK\n",                   // no tabs
      "0\t../../etc/passwd\tX\n",    // not a picture beside the list
      "0\tGB\tUK\n",                 // upper case is not how the files are named
      "x\tgb\tUK\n",
  };
  for (const char* text : bad) {
    const auto file = Write("list.txt", text);
    try {
      content::ReadFlagList(file);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("list.txt:"), std::string::npos) << e.what();
    }
  }
  // The comment and the blank line do not count towards the numbering, so the entry on the third
  // line may be 0. The \r must be dropped, or the name would end in it.
  const auto ok = content::ReadFlagList(Write("ok.txt", "# header\n\n0\tgb-eng\tEngland\r\n"));
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0].file, "gb-eng");
  EXPECT_EQ(ok[0].name, "England");
  EXPECT_THROW(content::ReadFlagList(dir / "missing.txt"), std::runtime_error);
}

TEST_F(TempDir, ADamagedPictureIsAClearError) {
  // The text begins with the full PNG signature, so a check of the signature alone would let it
  // through.
  const auto bad = Write("bad.png", "\x89PNG\r\n\x1a\nnot really");
  try {
    content::DecodePng(bad, "Flags/flag0");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("bad.png"), std::string::npos);
  }
  EXPECT_THROW(content::DecodePng(Write("empty.png", ""), "x"), std::runtime_error);
  EXPECT_THROW(content::DecodePng(dir / "none.png", "x"), std::runtime_error);
}

TEST(WindowIcon, IsARoundBubbleOnAClearGround) {
  const auto icon = content::MakeWindowIcon(64);
  ASSERT_EQ(icon.rgba.size(), 64u * 64u * 4u);
  auto alpha = [&](int x, int y) {
    // Rows of 64 pixels, alpha last of four bytes: (32, 32) is at (32 * 64 + 32) * 4 + 3 = 8323.
    return icon.rgba[(static_cast<std::size_t>(y) * 64 + x) * 4 + 3];
  };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(63, 63), 0);
  EXPECT_EQ(alpha(32, 32), 255);
  EXPECT_THROW(content::MakeWindowIcon(0), std::invalid_argument);
}

}  // namespace

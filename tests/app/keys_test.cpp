// The key table: names, the SDL key codes and what a focused text input takes.
#include <gtest/gtest.h>

#include "app/script.h"
#include "engine/backend/desktop/sdl_keys.h"
#include "engine/core/input.h"

namespace {

using engine::Key;

TEST(Keys, EveryKeyIsFoundByItsNameAndItsSdlCode) {
  // This size check notices a key left out of the table, which the loop can't, since it visits
  // just the entries that exist.
  ASSERT_EQ(engine::KeyTable().size(), engine::kKeyCount);
  for (const auto& info : engine::KeyTable()) {
    EXPECT_EQ(engine::KeyNamed(info.name), info.key) << info.name;
    // A round trip: the key goes to its SDL code and back, so two keys sharing one code would fail
    // here for at least one of them.
    EXPECT_EQ(engine::desktop::KeyOfSdl(engine::desktop::SdlKeyOf(info.key)), info.key)
        << info.name;
    const std::string script = "key " + std::string(info.name) + "\n";
    EXPECT_EQ(app::ParseScript(script, "s").front().key, info.key) << info.name;
  }
  EXPECT_EQ(engine::KeyNamed("n"), std::nullopt);  // names are exact
  EXPECT_EQ(engine::KeyNamed("Tab"), std::nullopt);
}

TEST(Keys, TheNumberPadCountsAsTheSameKey) {
  EXPECT_EQ(engine::desktop::KeyOfSdl(SDLK_KP_ENTER), Key::Return);
  EXPECT_EQ(engine::desktop::KeyOfSdl(SDLK_KP_1), Key::Digit1);
  EXPECT_EQ(engine::desktop::KeyOfSdl(SDLK_KP_0), Key::Digit0);
  EXPECT_EQ(engine::desktop::KeyOfSdl(SDLK_a), Key::A);
  EXPECT_EQ(engine::desktop::KeyOfSdl(SDLK_z), Key::Z);
  EXPECT_EQ(engine::desktop::KeyOfSdl(SDLK_TAB), std::nullopt);
  EXPECT_EQ(engine::desktop::KeyOfSdl(SDLK_UNKNOWN), std::nullopt);
}

TEST(Keys, AFocusedTextInputTakesWhatItTypesAndErases) {
  engine::Input in;
  in.SetTextFocused(true);
  // No key is released inside the loop, so the presses pile up and the checks after it still find
  // them. The raw query ignores the text focus and sees each press.
  for (const auto& info : engine::KeyTable()) {
    in.PressKey(info.key);
    EXPECT_EQ(in.KeyPressed(info.key), !info.takenByTextInput) << info.name;
    EXPECT_TRUE(in.RawKeyPressed(info.key));
  }
  EXPECT_FALSE(in.KeyPressed(Key::Space));
  EXPECT_FALSE(in.KeyPressed(Key::Backspace));
  EXPECT_FALSE(in.KeyPressed(Key::N));
  EXPECT_TRUE(in.KeyPressed(Key::Return));
  EXPECT_TRUE(in.KeyPressed(Key::Escape));
  in.SetTextFocused(false);
  // N was pressed while the input had the focus and is not pressed again, so the focus must filter
  // the answer when a key is asked for, not drop the press itself.
  EXPECT_TRUE(in.KeyPressed(Key::N));
}

}  // namespace

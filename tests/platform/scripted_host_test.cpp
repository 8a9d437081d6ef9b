/*
 * Drives a ScriptedHost through one fixed run of keys, pictures, cursor shapes and a delay, then
 * reads back the three records it keeps: one for pictures shown, one for key waits and one for
 * delays. The order of the calls matters, because each later expectation depends on what stood on
 * the screen at that moment.
 */
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

#include "platform/pc_keyboard.h"

namespace kalidrox {
namespace {

ScreenBuffer ScreenWith(std::uint8_t character) {
  ScreenBuffer screen;
  screen.At(1, 1).character = character;
  return screen;
}

TEST(ScriptedHost, KeepsEveryPictureAndWhatWasSeenAtEachWaitAndDelay) {
  ScriptedHost host;
  EXPECT_EQ(host.LastShown().screen, ScreenBuffer{}) << "nothing shown yet";
  host.PushKey(KeyOfAscii('a'));
  host.Show(ScreenWith('1'), 3, 4);
  host.SetCursorShape(CursorShape::Block);
  host.Show(ScreenWith('2'), 5, 6);
  host.WaitKey();
  host.Show(ScreenWith('3'), 7, 8);
  host.Delay(40);
  host.SetCursorShape(CursorShape::Hidden);
  // The single pushed key went to the first wait, so this one throws, yet it still leaves a
  // record.
  EXPECT_THROW(host.WaitKey(), ScriptExhausted);

  ASSERT_EQ(host.ShowCount(), 3);
  EXPECT_EQ(host.Shown()[0].shape, CursorShape::Line);
  EXPECT_EQ(host.Shown()[1].shape, CursorShape::Block);
  EXPECT_EQ(host.LastShown().screen, ScreenWith('3'));
  EXPECT_EQ(host.LastShown().column, 7);
  EXPECT_EQ(host.LastShown().row, 8);
  ASSERT_EQ(host.SeenAtKeyWaits().size(), 2u) << "the wait without a key counts too";
  EXPECT_EQ(host.SeenAtKeyWaits()[0].screen, ScreenWith('2'));
  EXPECT_EQ(host.SeenAtKeyWaits()[0].column, 5);
  EXPECT_EQ(host.SeenAtKeyWaits()[1].screen, ScreenWith('3'));
  // Hidden was set after the last Show, so only this record carries it.
  EXPECT_EQ(host.SeenAtKeyWaits()[1].shape, CursorShape::Hidden) << "the shape at the wait";
  EXPECT_EQ(host.SeenAtKeyWaits()[1].milliseconds, 40);
  ASSERT_EQ(host.SeenAtDelays().size(), 1u);
  EXPECT_EQ(host.SeenAtDelays()[0].screen, ScreenWith('3'));
  EXPECT_EQ(host.SeenAtDelays()[0].milliseconds, 0) << "as the delay began";
}

}  // namespace
}  // namespace kalidrox

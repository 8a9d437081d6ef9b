/*
 * These tests run the introduction's two pages against a scripted keyboard and compare the whole
 * screen, text and colours, with expected pictures. A test queues its keys on the host first and
 * then calls ShowIntroduction; when the pages want a key that the queue lacks, ScriptExhausted
 * stops the run with the waiting page still on the screen. If there are enough keys, the function
 * returns and leaves page two standing. The last two tests pin down how a cursor key, which reads
 * as two characters, carries over from one read to the next.
 */
#include "shell/introduction_screen.h"

#include <gtest/gtest.h>

#include "platform/pc_keyboard.h"
#include "platform/scripted_host.h"
#include "support/screen_picture.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::Picture;
using support::TextPicture;

// The frame opens with a double line on row 1 and closes with a single one on row 23, while page
// two does the reverse on rows 2 and 24, so the two pages read as one long frame cut in the
// middle. The prompt stands on row 25 on both pages, which lets them share one attribute picture.
const std::string kPageOne = Picture(R"(
╒═════════════════════════════════════════════════════════════════════════════╕
│                                  WPROWADZENIE                               │
│                                  ____________                               │
│                                                                             │
│   Zadaniem programu KALIDROX jest szybkie wyznaczanie przebiegu zmian       │
│   temperatury w osi toru elektrycznego na odcinku umieszczonym w komorze    │
│   hermetycznej z gazem silnie rozrzedzonym.                                 │
│   Program rozpoznaje  34  odmiany konfiguracji geometrycznej toru.          │
│                                                                             │
│   Po wprowadzeniu danych, KALIDROX dokonuje automatycznego wyboru           │
│   odpowiedniej konfiguracji uproszczonej i na jej podstawie przeprowadza    │
│   obliczenia.                                                               │
│                                                                             │
│   Ocena nagrzewania elementów toru jest przeprowadzana w oparciu o dane     │
│   z pomiarów temperatury w dwóch punktach komory.   Jeden z punktów jest    │
│   umiejscowiony na wylocie trzpienia toru z komory (pomiar temperatury Tc), │
│   a drugi - na wyprowadzeniu wspornika ekranu kondensacyjnego z obudowy     │
│   izolacyjnej (pomiar temperatury Te).                                      │
│                                                                             │
│   Program pozwala na analizowanie procesu nagrzewania symetrycznego toru    │
│   zarówno w wykonaniu jednolitym, jak i niejednolitym, z zestykiem, lub     │
│   bez zestyku w centrum. Rozpatrywany jest tylko stan cieplnie ustalony.    │
└─────────────────────────────────────────────────────────────────────────────┘

Cd.- dowolny klawisz...
)");

// Row 1 is empty here and the frame starts one row lower than on page one. The blank framed rows
// after the README sentence are part of the expected picture: they bring the double closing line
// down to row 24, directly above the prompt.
const std::string kPageTwo = Picture(R"(

┌─────────────────────────────────────────────────────────────────────────────┐
│                                                                             │
│   W przypadku toru z zestykiem, program dodatkowo oblicza wzrost            │
│   temperatury i rezystancji w miejscu styku, w oparciu o ustalenia          │
│   teoretyczno-empiryczne z zakresu teorii zestyków elektrycznych.           │
│                                                                             │
│   Otrzymywany zestaw wyników pozwala na oszacowanie stopnia nagrzania       │
│   tych punktów toru, w których pomiar jest bardzo trudny do wykonania,      │
│   lub nawet wykluczony.                                                     │
│                                                                             │
│   Program jest przeznaczony do wspomagania prac w zakresie projektowania    │
│   i badania komór gaszeniowych aparatów elektroenergetycznych z gazem       │
│   silnie rozrzedzonym i elektrycznych przepustów izolacyjnych.              │
│                                                                             │
│   Sposób obsługi programu, znaczenie danych i przykład obliczeń opisuje     │
│   dokumentacja dołączona do programu (plik README).                         │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
╘═════════════════════════════════════════════════════════════════════════════╛
Cd.- dowolny klawisz...
)");

// Both pages: the text in AttrNormal, the prompt blinking.
const std::string kPageAttributes = Picture(R"(
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
kkkkkkkkkkkkkkkkkkkkkkk
)");

// Each test gets a new host and console, so neither queued keys nor a pending scan code can pass
// from one test to another.
class IntroductionTest : public testing::Test {
 protected:
  // The title screen leaves AttrNormal in force.
  IntroductionTest() { console.Set(AttrNormal); }

  // Runs until the introduction waits for a key the script does not have.
  void RunUntilIdle() { EXPECT_THROW(ShowIntroduction(console), ScriptExhausted); }

  // The host has to be declared before the console: members are built in this order, and the
  // console is constructed from the host.
  ScriptedHost host;
  Console console{host};
};

// With no key queued, the first read already stops the run, so the screen compared is page one as
// it waits.
TEST_F(IntroductionTest, PageOneOpensTheFrameWithADoubleLine) {
  RunUntilIdle();
  EXPECT_EQ(TextPicture(console.Screen()), kPageOne);
  EXPECT_EQ(AttributePicture(console.Screen()), kPageAttributes);
}

TEST_F(IntroductionTest, AnyKeyTurnsToPageTwoWhichClosesTheFrameWithADoubleLine) {
  // An ordinary key such as x is used up by a single read. It ends page one only, and page two
  // then stops for lack of a key.
  host.PushKey(KeyOfAscii('x'));
  RunUntilIdle();
  EXPECT_EQ(TextPicture(console.Screen()), kPageTwo);
  EXPECT_EQ(AttributePicture(console.Screen()), kPageAttributes);
}

// The prompt is written in a blinking attribute, so the check of TextAttr shows that this colour
// does not leak into whatever the caller writes next. The text check shows that page two is not
// cleared on return.
TEST_F(IntroductionTest, ASecondKeyEndsItWithAttrNormalInForce) {
  host.PushKeys({KeyOfAscii('x'), keys::kEnter});
  EXPECT_NO_THROW(ShowIntroduction(console));
  EXPECT_EQ(TextPicture(console.Screen()), kPageTwo);
  EXPECT_EQ(console.TextAttr(), AttrNormal);
}

TEST_F(IntroductionTest, ACursorKeyOnPageOneEndsPageTwoAtOnce) {
  host.PushKey(keys::kUp);
  // One key is enough for both pages. Up reads as 0 and then as its scan code: page one takes the
  // 0, and page two takes the scan code without waiting.
  EXPECT_NO_THROW(ShowIntroduction(console));
  EXPECT_EQ(TextPicture(console.Screen()), kPageTwo);
  EXPECT_THROW(console.ReadKeyChar(), ScriptExhausted) << "page 2 took the scan code";
}

TEST_F(IntroductionTest, ACursorKeyOnPageTwoLeavesItsScanCodeForTheNextRead) {
  host.PushKeys({KeyOfAscii('x'), keys::kDown});
  // Here x ends page one and page two takes the 0 of Down. The scan code has no third prompt to go
  // to, so it stays pending in the console after the return.
  EXPECT_NO_THROW(ShowIntroduction(console));
  EXPECT_EQ(console.ReadKeyChar(), keys::kDown.scan) << "read without a key";
}

}  // namespace
}  // namespace kalidrox

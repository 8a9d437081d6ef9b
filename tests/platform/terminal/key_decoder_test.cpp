/*
 * Feeds raw terminal bytes to a KeyDecoder and compares the keys it gives, each a character with a
 * scan code, with expected lists. Decode plays a case's chunks on a virtual clock, so the delay
 * that tells a lone Esc from a sequence is tested without sleeping. The table suites share one
 * test body and differ in their data. The tests after them drive the decoder directly where its
 * deadline, its charset, or long and random input matters.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/terminal/terminal_kind.h"

namespace kalidrox {

// Stands in the namespace of Key, outside the unnamed one, so that GoogleTest finds it by
// argument-dependent lookup. The int conversions make both codes print as numbers; as bytes they
// would be streamed as raw characters.
void PrintTo(const Key& key, std::ostream* out) {
  *out << "(" << int{key.character} << "," << int{key.scan} << ")";
}

namespace {

using enum TerminalKind;

// The bytes of one read. Splitting a sequence over two chunks puts a chosen pause inside it.
struct Chunk {
  int gapMs;  // since the previous chunk
  // A std::string and not a C string, so that a case can hold a zero byte, as
  // CtrlTwoIsNotTheEmptyKey does.
  std::string bytes;
};

// The expected list is the complete output: an empty one states that the bytes are swallowed
// without giving a key.
struct DecoderCase {
  const char* name;
  TerminalKind kind;
  std::vector<Chunk> chunks;
  std::vector<Key> expected;
};

// Takes ints so that cases can mix character literals with plain codes; both must lie in 0 to 255,
// as the casts would silently wrap others.
Key K(int character, int scan) {
  return Key{static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)};
}
// A key without a character: 0 and then the scan code, so S(72) is the Up arrow.
Key S(int scan) { return K(0, scan); }

// Takes keys only while HasKey says there is one, and leaves the decoder's queue empty.
std::vector<Key> Drain(KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

// Feeds the chunks on a virtual clock, then lets a second pass.
std::vector<Key> Decode(TerminalKind kind, const std::vector<Chunk>& chunks,
                        InputCharset charset = {}) {
  // A new decoder for each call, so no half-read sequence passes from one case to the next.
  KeyDecoder decoder(kind, charset);
  std::int64_t now = 1000;
  std::vector<Key> keys;
  for (const Chunk& chunk : chunks) {
    now += chunk.gapMs;
    // The clock moves before the new bytes go in, so a wait that has run out is settled first. In
    // EscThenLetterAtTheDelay, Esc is fed at 1000, Advance(1025) makes it a key, and the x fed
    // after it is an ordinary letter.
    decoder.Advance(now);
    decoder.Feed(chunk.bytes, now);
    for (Key key : Drain(decoder)) keys.push_back(key);
  }
  // Settles what still waits for more bytes. Without this second EscAlone would give no key, and
  // the bytes of AltLeftBracketAlone would still look like the start of a sequence.
  decoder.Advance(now + 1000);
  for (Key key : Drain(decoder)) keys.push_back(key);
  return keys;
}

class DecoderTable : public testing::TestWithParam<DecoderCase> {};

// Whole lists are compared, so a missing key, an extra one or a changed order fails as well as a
// wrong code.
TEST_P(DecoderTable, GivesThePcKeys) {
  const DecoderCase& c = GetParam();
  EXPECT_EQ(Decode(c.kind, c.chunks), c.expected);
}

// GoogleTest accepts only letters, digits and underscores here, and each name must be unique
// within its suite.
std::string CaseName(const testing::TestParamInfo<DecoderCase>& info) { return info.param.name; }

// Expected codes are the PC BIOS ones: the typed character with the US
// keyboard's scan code, or 0 and the key's own code.
INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, DecoderTable,
    testing::Values(
        DecoderCase{"LettersThatAreCursorScanCodes",
                    Xterm,
                    {{0, "HKMP"}},
                    {K('H', 35), K('K', 37), K('M', 50), K('P', 25)}},
        DecoderCase{"LowerCaseAndDigits",
                    Xterm,
                    {{0, "ad0k"}},
                    {K('a', 30), K('d', 32), K('0', 11), K('k', 37)}},
        DecoderCase{"ShiftedSymbolsShareTheirKey",
                    Xterm,
                    {{0, "\"@~ /?"}},
                    {K('"', 40), K('@', 3), K('~', 41), K(' ', 57), K('/', 53), K('?', 53)}},
        DecoderCase{"EnterBackspaceTab",
                    Xterm,
                    {{0, "\r\x7f\b\t\n"}},
                    {K(13, 28), K(8, 14), K(8, 14), K(9, 15), K(10, 28)}},
        DecoderCase{
            "CtrlCAndCtrlZAreKeysInRawMode", Xterm, {{0, "\x03\x1a"}}, {K(3, 46), K(26, 44)}},
        DecoderCase{"CtrlTwoIsNotTheEmptyKey", Xterm, {{0, std::string(1, '\0')}}, {S(3)}},
        DecoderCase{"OtherControlBytes",
                    Xterm,
                    {{0, "\x01\x1c\x1d\x1e\x1f"}},
                    {K(1, 30), K(28, 43), K(29, 27), K(30, 7), K(31, 12)}}),
    CaseName);

// The delay is 25 ms, and its end is exclusive: x after 10 ms joins the Esc as Alt+X, after 25 or
// 30 ms it is a key of its own. Enter or a second Esc never joins, even in the same read. The
// literals in AltDigitRow are split because a hex escape takes in every hex digit after it, so a 1
// or 0 written straight after \x1b would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    EscAndAlt, DecoderTable,
    testing::Values(
        DecoderCase{"EscAlone", Xterm, {{0, "\x1b"}}, {K(27, 1)}},
        DecoderCase{"EscThenLetterWithinTheDelayIsAlt", Xterm, {{0, "\x1b"}, {10, "x"}}, {S(45)}},
        DecoderCase{
            "EscThenLetterBeyondTheDelay", Xterm, {{0, "\x1b"}, {30, "x"}}, {K(27, 1), K('x', 45)}},
        DecoderCase{
            "EscThenLetterAtTheDelay", Xterm, {{0, "\x1b"}, {25, "x"}}, {K(27, 1), K('x', 45)}},
        DecoderCase{"AltWithUpperCaseLetter", Xterm, {{0, "\x1bX"}}, {S(45)}},
        DecoderCase{"AltDigitRow",
                    Xterm,
                    {{0,
                      "\x1b"
                      "1\x1b"
                      "0\x1b-\x1b="}},
                    {S(120), S(129), S(130), S(131)}},
        DecoderCase{"TwoEscs", Xterm, {{0, "\x1b\x1b"}}, {K(27, 1), K(27, 1)}},
        DecoderCase{"EscThenEnter", Xterm, {{0, "\x1b\r"}}, {K(27, 1), K(13, 28)}},
        DecoderCase{"AltLeftBracketAlone", Xterm, {{0, "\x1b["}}, {S(26)}},
        DecoderCase{"AltOAlone", Xterm, {{0, "\x1bO"}}, {S(24)}}),
    CaseName);

// The number after the semicolon is 1 plus the modifier bits: Shift 1, Alt 2, Ctrl 4. So 1;5D is
// Ctrl+Left, 115, and 1;3A is Alt+Up, 152. Shift has no code of its own on an arrow, so 1;2A stays
// 72.
INSTANTIATE_TEST_SUITE_P(
    EditingKeys, DecoderTable,
    testing::Values(DecoderCase{"ArrowsNormalAndApplicationMode",
                                Xterm,
                                {{0, "\x1b[A\x1b[B\x1bOC\x1bOD"}},
                                {S(72), S(80), S(77), S(75)}},
                    DecoderCase{"HomeEndInEveryForm",
                                Xterm,
                                {{0, "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~"}},
                                {S(71), S(79), S(71), S(79), S(71), S(79), S(71), S(79)}},
                    DecoderCase{"PagesInsertDelete",
                                Xterm,
                                {{0, "\x1b[5~\x1b[6~\x1b[2~\x1b[3~"}},
                                {S(73), S(81), S(82), S(83)}},
                    DecoderCase{"CtrlGreyKeys",
                                Xterm,
                                {{0,
                                  "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~\x1b[1;5A"
                                  "\x1b[1;5B\x1b[2;5~\x1b[3;5~"}},
                                {S(115), S(116), S(119), S(117), S(132), S(118), S(141), S(145),
                                 S(146), S(147)}},
                    DecoderCase{"AltGreyKeys",
                                Xterm,
                                {{0, "\x1b[1;3A\x1b[3;3~\x1b[1;3H\x1b[6;3~"}},
                                {S(152), S(163), S(151), S(161)}},
                    DecoderCase{"ShiftArrowIsTheArrow", Xterm, {{0, "\x1b[1;2A"}}, {S(72)}},
                    DecoderCase{"ShiftTab", Xterm, {{0, "\x1b[Z"}}, {S(15)}},
                    DecoderCase{
                        "KeypadEnterInApplicationMode", Xterm, {{0, "\x1bOM"}}, {K(13, 28)}}),
    CaseName);

// F1 to F10 run in blocks of ten from 59 plain, 84 with Shift, 94 with Ctrl and 104 with Alt; F11
// and F12 lie apart, in pairs from 133. So 21;5~, F10 with Ctrl, is 94 + 9 = 103. Modifier 6 is 1
// + Shift 1 + Ctrl 4, and Ctrl wins: 94.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, DecoderTable,
    testing::Values(DecoderCase{"Plain",
                                Xterm,
                                {{0, "\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[23~\x1b[24~"}},
                                {S(59), S(62), S(63), S(68), S(133), S(134)}},
                    DecoderCase{"Vt220F1", Xterm, {{0, "\x1b[11~"}}, {S(59)}},
                    DecoderCase{"Shift",
                                Xterm,
                                {{0, "\x1b[1;2P\x1b[21;2~\x1b[23;2~\x1b[24;2~"}},
                                {S(84), S(93), S(135), S(136)}},
                    DecoderCase{"Ctrl",
                                Xterm,
                                {{0, "\x1b[1;5P\x1b[21;5~\x1b[23;5~\x1b[24;5~"}},
                                {S(94), S(103), S(137), S(138)}},
                    DecoderCase{"Alt",
                                Xterm,
                                {{0, "\x1b[1;3P\x1b[21;3~\x1b[23;3~\x1b[24;3~"}},
                                {S(104), S(113), S(139), S(140)}},
                    DecoderCase{"CtrlShiftCountsAsCtrl", Xterm, {{0, "\x1b[1;6P"}}, {S(94)}},
                    DecoderCase{"OldModifierAfterSs3", Xterm, {{0, "\x1bO2P"}}, {S(84)}}),
    CaseName);

// The same bytes mean different keys in different terminals.
INSTANTIATE_TEST_SUITE_P(
    PerTerminal, DecoderTable,
    testing::Values(
        DecoderCase{"LinuxF1ToF5", Linux, {{0, "\x1b[[A\x1b[[E"}}, {S(59), S(63)}},
        DecoderCase{"LinuxFunctionFormIsUnknownToXterm", Xterm, {{0, "\x1b[[Ax"}}, {K('x', 45)}},
        DecoderCase{"LinuxShiftF1IsF11", Linux, {{0, "\x1b[23~"}}, {S(133)}},
        DecoderCase{"F13IsShiftF3OnLinux", Linux, {{0, "\x1b[25~\x1b[34~"}}, {S(86), S(93)}},
        DecoderCase{"F13IsShiftF3OnXterm", Xterm, {{0, "\x1b[25~"}}, {S(86)}},
        DecoderCase{"F13IsShiftF1OnScreen", Screen, {{0, "\x1b[25~\x1b[34~"}}, {S(84), S(91)}},
        DecoderCase{"ScreenHomeEnd", Screen, {{0, "\x1b[1~\x1b[4~"}}, {S(71), S(79)}},
        DecoderCase{
            "TmuxModifiedFunctionKeys", Screen, {{0, "\x1b[1;2P\x1b[15;5~"}}, {S(84), S(98)}}),
    CaseName);

// An unknown but well-formed sequence is swallowed up to its final byte, so that none of it turns
// up as typed text: after 99~ only the x is a key. An Esc or a control byte inside a sequence
// drops the part before it and is itself still read. When the rest comes too late, the beginning
// is dropped and the late A counts as typed.
INSTANTIATE_TEST_SUITE_P(
    SplitAndCut, DecoderTable,
    testing::Values(
        DecoderCase{"SequenceSplitAcrossReads", Xterm, {{0, "\x1b["}, {5, "A"}}, {S(72)}},
        DecoderCase{"SequenceSplitInItsParameters", Xterm, {{0, "\x1b[1;"}, {5, "5A"}}, {S(141)}},
        DecoderCase{"RestOfSequenceTooLate", Xterm, {{0, "\x1b[1;5"}, {100, "A"}}, {K('A', 30)}},
        DecoderCase{"CutByTheNextEsc", Xterm, {{0, "\x1b[1;5\x1b[A"}}, {S(72)}},
        DecoderCase{"CutByAControlByte", Xterm, {{0, "\x1b[1\r"}}, {K(13, 28)}},
        DecoderCase{"UnknownNumber", Xterm, {{0, "\x1b[99~x"}}, {K('x', 45)}},
        DecoderCase{"TerminalReply", Xterm, {{0, "\x1b[?1;2c"}}, {}},
        DecoderCase{"MouseReport", Xterm, {{0, "\x1b[<0;1;1M"}}, {}},
        DecoderCase{"Intermediate", Xterm, {{0, "\x1b[2 q"}}, {}},
        DecoderCase{"ThreeParameters", Xterm, {{0, "\x1b[1;5;1A"}}, {}},
        DecoderCase{"EndlessParameters",
                    Xterm,
                    {{0, "\x1b[" + std::string(5000, '1') + "~z"}},
                    {K('z', 44)}}),
    CaseName);

// A character outside ASCII gives its code in the program's code page with scan code 0; one the
// code page lacks gives nothing. InvalidBytes strings together stray bytes, overlong forms, a
// surrogate and a five-byte form, and the y after them must survive. In CutCharacterThenAscii the
// a that breaks off a character is likewise kept.
INSTANTIATE_TEST_SUITE_P(
    Utf8, DecoderTable,
    testing::Values(DecoderCase{"PolishLetters",
                                Xterm,
                                {{0, "ąŁóżĘ"}},
                                {K(0x86, 0), K(0x9C, 0), K(0xA2, 0), K(0xA7, 0), K(0x90, 0)}},
                    DecoderCase{"OtherCharactersOfTheCodePage",
                                Xterm,
                                {{0, "é°≤"}},
                                {K(0x82, 0), K(0xF8, 0), K(0xF3, 0)}},
                    DecoderCase{"SplitCharacter", Xterm, {{0, "\xc4"}, {5, "\x85"}}, {K(0x86, 0)}},
                    DecoderCase{"OutsideTheCodePage", Xterm, {{0, "€日😀x"}}, {K('x', 45)}},
                    DecoderCase{
                        "InvalidBytes",
                        Xterm,
                        {{0, "\xff\x80\xc0\xaf\xe0\x80\x80\xed\xa0\x80\xf8\x88\x80\x80\x80y"}},
                        {K('y', 21)}},
                    DecoderCase{"CutCharacterThenAscii",
                                Xterm,
                                {{0,
                                  "\xc4"
                                  "a"}},
                                {K('a', 30)}},
                    DecoderCase{"CutCharacterAtTheEnd", Xterm, {{0, "\xe2\x94"}}, {}},
                    DecoderCase{"RestOfCharacterTooLate", Xterm, {{0, "\xc4"}, {100, "\x85"}}, {}}),
    CaseName);

TEST(KeyDecoder, EscWaitsForTheDelayBeforeItIsAKey) {
  KeyDecoder decoder(Xterm, {});
  decoder.Feed("\x1b", 100);
  // 100 + 25: the time at which the caller must call Advance if no more bytes come. At 124 the Esc
  // is still open, at 125 it is a key.
  ASSERT_EQ(decoder.Deadline(), 125);
  decoder.Advance(124);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Advance(125);
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.TakeKey(), K(27, 1));
  // With the Esc settled there is no time left to wake up for.
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, CompleteKeysWaitForNothing) {
  KeyDecoder decoder(Xterm, {});
  decoder.Feed("a\x1b[A", 0);
  // There is no Advance before this: both keys must be ready as soon as Feed returns.
  EXPECT_EQ(Drain(decoder), (std::vector<Key>{K('a', 30), S(72)}));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, EveryPrintableCharacterHasItsCodeAndAScanCode) {
  // From the space to the tilde; 0x7F is left out because it arrives as Backspace.
  for (int c = 0x20; c <= 0x7E; ++c) {
    const auto keys = Decode(Xterm, {{0, std::string(1, static_cast<char>(c))}});
    // Asserted, not expected, because the lines below read keys[0].
    ASSERT_EQ(keys.size(), 1u) << c;
    EXPECT_EQ(keys[0].character, c);
    EXPECT_NE(keys[0].scan, 0) << c;
  }
}

// Without UTF-8 each high byte is looked up on its own, at its value less 0x80. 0xB1 becomes ą and
// so 0x86; ¤ is mapped but gives no key, and neither does 0xB2, which has no entry here.
TEST(KeyDecoder, SingleByteLocale) {
  InputCharset latin2{.utf8 = false};
  latin2.highBytes[0xB1 - 0x80] = U'ą';
  latin2.highBytes[0xA4 - 0x80] = U'¤';
  EXPECT_EQ(Decode(Xterm, {{0, "\xb1\xa4\xb2"}}, latin2), (std::vector<Key>{K(0x86, 0)}));
}

TEST(KeyDecoder, LongPasteArrivesWholeAndInOrder) {
  std::string paste;
  // Runs through the 95 printable characters over and over, so each byte must give exactly one
  // key.
  for (int i = 0; i < 20000; ++i) paste += static_cast<char>(0x20 + i % 95);
  std::vector<Chunk> reads;
  // Cuts the paste into 79 reads, 78 of 256 bytes and a last one of 32, all at the same clock
  // time.
  for (std::size_t at = 0; at < paste.size(); at += 256)
    reads.push_back({0, paste.substr(at, 256)});
  const auto keys = Decode(Xterm, reads);
  // The sizes must agree first, as the loop indexes the paste by the position of the key.
  ASSERT_EQ(keys.size(), paste.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(keys[i].character, static_cast<std::uint8_t>(paste[i])) << i;
  }
}

TEST(KeyDecoder, AnyBytesGiveKeysOrNothingButNeverTheEmptyKey) {
  // A fixed seed makes a failure repeatable. The generator runs on from one terminal kind to the
  // next, so changing the kinds or their order changes the bytes the later ones get.
  std::mt19937 random(7);
  for (TerminalKind kind : {Xterm, Screen, Linux}) {
    // One decoder takes all 200000 bytes of a kind, so leftovers of broken input meet whatever
    // comes next.
    KeyDecoder decoder(kind, {});
    std::int64_t now = 0;
    for (int i = 0; i < 200000; ++i) {
      // About one byte in four comes after a pause of 0 to 59 ms, so some sequences go on within
      // the 25 ms delay and others run past it.
      now += static_cast<int>(random() % 4) == 0 ? static_cast<int>(random() % 60) : 0;
      // Mostly the bytes sequences are made of, so that many get far.
      const std::string_view alphabet = "\x1b[O;0123456789~ABCDPQRS\xc4\x85\xe2\x94";
      // About a third of the bytes can have any value, zero included; a zero byte must come out as
      // scan code 3 and not as the empty key.
      const char byte = random() % 3 == 0 ? static_cast<char>(random() % 256)
                                          : alphabet[random() % alphabet.size()];
      // Within the loop the decoder learns the time from Feed alone, without an Advance before it.
      decoder.Feed(std::string_view(&byte, 1), now);
      while (decoder.HasKey()) ASSERT_NE(decoder.TakeKey(), Key{});
    }
    decoder.Advance(now + 1000);
    while (decoder.HasKey()) ASSERT_NE(decoder.TakeKey(), Key{});
    // Whatever the last bytes were, nothing may stay pending once the delay has passed.
    EXPECT_EQ(decoder.Deadline(), std::nullopt);
  }
}

// The start of the name decides: screen.xterm-256color belongs to Screen although it names xterm
// too, and tmux counts as Screen. A name of no known family, or an empty one, falls back to Xterm.
TEST(TerminalKindOf, FamiliesByName) {
  EXPECT_EQ(TerminalKindOf("linux"), Linux);
  EXPECT_EQ(TerminalKindOf("linux-16color"), Linux);
  EXPECT_EQ(TerminalKindOf("screen"), Screen);
  EXPECT_EQ(TerminalKindOf("screen.xterm-256color"), Screen);
  EXPECT_EQ(TerminalKindOf("tmux-256color"), Screen);
  EXPECT_EQ(TerminalKindOf("xterm-256color"), Xterm);
  EXPECT_EQ(TerminalKindOf("vt100"), Xterm);
  EXPECT_EQ(TerminalKindOf(""), Xterm);
}

}  // namespace
}  // namespace kalidrox

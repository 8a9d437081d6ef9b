#include "shell/title_screen.h"

#include <array>

#include "console/bottom_line.h"
#include "console/box_lines.h"
#include "console/end_program.h"
#include "input/screens/basic_rules_screen.h"
#include "shell/introduction_screen.h"

namespace kalidrox {
namespace {

// KALIDROX in letters of double-line box characters, for columns 22-59 of
// rows 11-15.
constexpr int kLogoCells = 38;
constexpr std::array<PcText, 5> kLogo = {
    " ║  ║ ╔══╗ ║    ╔╗ ╔═╗  ╔══╗ ╔══╗ ║  ║"_pc, " ║ ╔╝ ║  ║ ║    ║║ ║ ╚╗ ║  ║ ║  ║ ╚╗╔╝"_pc,
    " ╠═╣  ╠══╣ ║    ║║ ║  ║ ╠═╦╝ ║  ║  ╠╣ "_pc, " ║ ╚╗ ║  ║ ║    ║║ ║ ╔╝ ║ ╚╗ ║  ║ ╔╝╚╗"_pc,
    " ║  ║ ║  ║ ╚═══ ╚╝ ╚═╝  ║  ║ ╚══╝ ║  ║"_pc,
};
static_assert([] {
  for (PcText row : kLogo) {
    if (row.size() != kLogoCells) return false;
  }
  return true;
}());

// The 58 cells between the caption box's sides.
constexpr PcText kCaption = "   Obliczenia cieplne torów prądowych komór próżniowych   "_pc;
static_assert(kCaption.size() == 58);

void WriteBlanks(Console& console, int count) { console.WriteRepeated(' ', count); }

// Rows 6-9 and 17-20: the block frame's sides in columns 12 and 69.
void WriteFrameRow(Console& console, int row) {
  console.MoveTo(12, row);
  console.WriteChar(U'█'_pc);
  WriteBlanks(console, 56);
  console.WriteChar(U'█'_pc);
}

// Rows 8-9 and 17-18: the block frame's sides around the small box of
// columns 32-49, whose part the caller writes between these two.
void BeginBoxRow(Console& console, int row) {
  console.MoveTo(12, row);
  console.WriteChar(U'█'_pc);
  WriteBlanks(console, 19);
}

void EndBoxRow(Console& console) {
  console.Set(AttrNormal);
  WriteBlanks(console, 19);
  console.WriteChar(U'█'_pc);
}

void WriteBoxRow(Console& console, int row, PcText box) {
  BeginBoxRow(console, row);
  console.Set(AttrInverse);
  console.Write(box);
  EndBoxRow(console);
}

void DrawBackground(Console& console) {
  console.Set(AttrBright);
  // 1999 cells: the last one of the screen stays blank, so nothing scrolls.
  for (int i = 0; i < 666; ++i) console.Write("°  "_pc);
  console.Write("°"_pc);
}

void DrawCaptionBox(Console& console) {
  console.Set(AttrNormal);
  console.MoveTo(11, 3);
  WriteBoxEdge(console, U'┌'_pc, U'─'_pc, 58, U'┐'_pc);
  console.MoveTo(11, 4);
  console.Write("│"_pc);
  console.Write(kCaption);
  console.Write("│"_pc);
  // The half blocks under the caption are also the block frame's top edge.
  console.MoveTo(11, 5);
  WriteBoxEdge(console, U'└'_pc, U'▄'_pc, 58, U'┘'_pc);
}

// Seven full rows from (1,10) in AttrInverse; they cover the block frame's
// sides and join the small box above and below.
void DrawLogoBand(Console& console) {
  console.MoveTo(1, 10);
  console.Set(AttrInverse);
  console.WriteRepeated(U'═'_pc, 31);
  console.Write("╝                ╚"_pc);
  console.WriteRepeated(U'═'_pc, 31);
  for (PcText logoRow : kLogo) {
    console.WriteRepeated(U'═'_pc, 21);
    console.Write(logoRow);
    console.WriteRepeated(U'═'_pc, 21);
  }
  console.WriteRepeated(U'═'_pc, 31);
  console.Write("╗                ╔"_pc);
  console.WriteRepeated(U'═'_pc, 31);
  console.Set(AttrNormal);
}

void DrawMenuLine(Console& console) {
  console.MoveTo(11, 21);
  WriteBoxEdge(console, U'┌'_pc, U'▀'_pc, 58, U'┐'_pc);
  console.MoveTo(11, 22);
  WriteColoured(console, {
                             {"│ Cd.- klawisz: "_pc, AttrNormal},
                             {"W"_pc, AttrBrightBlink},
                             {" ("_pc, AttrNormal},
                             {"W"_pc, AttrBright},
                             {"prowadzenie), "_pc, AttrNormal},
                             {"P"_pc, AttrBrightBlink},
                             {" ("_pc, AttrNormal},
                             {"P"_pc, AttrBright},
                             {"rogram), "_pc, AttrNormal},
                             {"K"_pc, AttrBrightBlink},
                             {" ("_pc, AttrNormal},
                             {"K"_pc, AttrBright},
                             {"oniec). │"_pc, AttrNormal},
                         });
  console.MoveTo(11, 23);
  WriteBoxEdge(console, U'└'_pc, U'─'_pc, 58, U'┘'_pc);
}

void DrawTitleScreen(Console& console) {
  console.ClearWindow();
  DrawBackground(console);
  DrawCaptionBox(console);
  WriteFrameRow(console, 6);
  WriteFrameRow(console, 7);
  WriteBoxRow(console, 8, "╔════════════════╗"_pc);
  BeginBoxRow(console, 9);
  WriteColoured(console, {
                             {"║"_pc, AttrInverse},
                             {"████████████████"_pc, AttrNormal},
                             {"║"_pc, AttrInverse},
                         });
  EndBoxRow(console);
  DrawLogoBand(console);
  WriteBoxRow(console, 17, "║ wersja 1 -X/90 ║"_pc);
  WriteBoxRow(console, 18, "╚════════════════╝"_pc);
  WriteFrameRow(console, 19);
  WriteFrameRow(console, 20);
  DrawMenuLine(console);
  console.SetCursorShape(CursorShape::Hidden);
}

// Covers the menu line inside its box; T ends the program, N returns.
void AskToEnd(Console& console) {
  console.MoveTo(12, 22);
  console.Set(AttrInverse);
  // The question's first blank is the twelfth of those before it.
  WriteBlanks(console, 11);
  console.Write(kEndProgramQuestion);
  WriteBlanks(console, 12);
  console.Set(AttrNormal);
  console.Bell();
  if (ReadYesNo(console)) EndProgram(console);
}

}  // namespace

void ShowTitleScreen(Console& console) {
  for (;;) {
    DrawTitleScreen(console);
    switch (ReadMenuChoice(console, "WPK")) {
      case 'W':
        ShowIntroduction(console);
        ShowBasicRules(console);
        break;
      case 'K':
        AskToEnd(console);
        break;
      default:
        return;
    }
  }
}

}  // namespace kalidrox

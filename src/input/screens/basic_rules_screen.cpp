/*
 * Writes the rules from top to bottom as one framed page and then waits for the key that leaves
 * the help. Rows with highlighted key names are put together from coloured parts, the others are
 * single strings, and both kinds go through Row. Nothing pads or clips a row, so its text has to
 * bring the frame's sides and its full 79 cells with it.
 */
#include "input/screens/basic_rules_screen.h"

#include "console/box_lines.h"
#include "input/screens/return_prompts.h"

namespace kalidrox {
namespace {

void Row(Console& console, std::initializer_list<ColouredText> parts) {
  WriteColoured(console, parts);
  // FrameRow names no attribute of its own, so each Row goes back to AttrNormal to keep a bright
  // part from colouring what follows.
  console.Set(AttrNormal);
  console.LineEnd();
}

// Wraps a plain string as a single normal part, so that it ends its line and resets the attribute
// like the coloured rows.
void Row(Console& console, PcText text) { Row(console, {{text, AttrNormal}}); }

// A row of the frame's 79 cells: its ends and 77 cells between them.
void FrameRow(Console& console, std::uint8_t left, std::uint8_t between, std::uint8_t right) {
  // 77 cells and the two ends make 79, which leaves column 80 free. A row of 80 would wrap by
  // itself, and the line end after it would then skip a row.
  WriteBoxEdge(console, left, between, 77, right);
  console.LineEnd();
}

void EmptyRow(Console& console) { FrameRow(console, U'│'_pc, ' ', U'│'_pc); }

}  // namespace

void ShowBasicRules(Console& console) {
  console.ClearWindow();
  console.Set(AttrNormal);
  FrameRow(console, U'╒'_pc, U'═'_pc, U'╕'_pc);
  Row(console, {{"│      "_pc, AttrNormal},
                {"Podstawowe zasady korzystania z programu KALIDROX:"_pc, AttrBright},
                {"                     │"_pc, AttrNormal}});
  EmptyRow(console);
  // Rule 1: the arrow keys take the square cursor to a position, D turns it into a line cursor for
  // typing, and ENTER closes the number.
  Row(console,
      "│      1. Wpisywanie nowych danych, lub ich poprawianie, wymaga najpierw      │"_pc);
  Row(console,
      "│         ustawienia klawiszami kierunkowymi kursora kwadratowego na wybranej │"_pc);
  Row(console, {{"│         pozycji i zmiany jego postaci klawiszem "_pc, AttrNormal},
                {"D"_pc, AttrBright},
                {", na kursor kreskowy.      │"_pc, AttrNormal}});
  Row(console, {{"│         Wprowadzanie liczby zamyka uderzenie w klawisz "_pc, AttrNormal},
                {"ENTER."_pc, AttrBright},
                {"               │"_pc, AttrNormal}});
  EmptyRow(console);
  Row(console,
      "│      2. Zapis liczby jest sprawdzany przez system i w przypadku mylnego     │"_pc);
  Row(console,
      "│         wpisu dana nie jest przyjmowana. Dopuszczalny jest zapis liczb      │"_pc);
  Row(console,
      "│         eksponencjalny.                                                     │"_pc);
  EmptyRow(console);
  Row(console,
      "│      3. Ustawienie kwadratowego kursora na miejscu oznaczonym obok          │"_pc);
  // The escaped quotes take one cell each on the screen, so this row looks longer in the source
  // than its neighbours although it is not.
  Row(console,
      {{"│         odpowiedzi na pytanie \"Zestyk ?...\"  i uderzenie w klawisz "_pc, AttrNormal},
       {"ENTER"_pc, AttrBright},
       {",   │"_pc, AttrNormal}});
  Row(console,
      "│         zmienia stan nastaw programu na przeciwny.                          │"_pc);
  EmptyRow(console);
  // Rule 4 describes the choices that open after K once the data are correct: D goes back to the
  // data, L calculates, P prints the screen and K ends the work.
  Row(console, {{"│      4. Wybranie opcji \"Koniec\" klawiszem "_pc, AttrNormal},
                {"K"_pc, AttrBright},
                {", tylko w przypadku poprawnego   │"_pc, AttrNormal}});
  Row(console,
      "│         zapisu danych, otwiera kolejne warianty pracy sterowane klawiszami: │"_pc);
  Row(console, {{"│                "_pc, AttrNormal},
                {"D"_pc, AttrBright},
                {" - powrót do wpisywania danych;                             │"_pc, AttrNormal}});
  Row(console, {{"│                "_pc, AttrNormal},
                {"L"_pc, AttrBright},
                {" - inicjowanie obliczania;                                  │"_pc, AttrNormal}});
  Row(console, {{"│                "_pc, AttrNormal},
                {"P"_pc, AttrBright},
                {" - drukowanie zapisu z ekranu;                              │"_pc, AttrNormal}});
  Row(console, {{"│                "_pc, AttrNormal},
                {"K"_pc, AttrBright},
                {" - koniec pracy w danym wariancie programu.                 │"_pc, AttrNormal}});
  // The parts must add up to 79 cells: here 18 + 3 + 58. When a highlighted word changes length,
  // the blanks before the right side have to make up for it.
  Row(console, {{"│         Klawisz "_pc, AttrNormal},
                {"Esc"_pc, AttrBright},
                {" przerywa wpis danych i przekazuje sterowanie do systemu.│"_pc, AttrNormal}});
  // This is the 24th row of the page. One more row of text would push the prompt off the 25-row
  // screen's last line.
  FrameRow(console, U'╘'_pc, U'═'_pc, U'╛'_pc);
  AwaitReturnFromHelp(console);
}

}  // namespace kalidrox

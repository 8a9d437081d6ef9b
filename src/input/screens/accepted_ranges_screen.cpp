/*
 * Prints a fixed table of limits with two notes below it, then waits for the key that leaves the
 * help. The figures are plain text, not built from kParameters, so a limit changed there has to be
 * changed here as well.
 */
#include "input/screens/accepted_ranges_screen.h"

#include <array>

#include "input/screens/headed_table.h"
#include "input/screens/return_prompts.h"

namespace kalidrox {

void ShowAcceptedRanges(Console& console) {
  // The upper limit stands before the lower one, the reverse of Quantity's order, and some powers
  // are written differently: 50e8 is the 5e9 of kHardness, 0.1e8 its 1e7, and 50e-8 the 5e-7 of
  // kResistivity. A longer number must take blanks from its own cell, or the column rules no
  // longer line up.
  static constexpr std::array<PcText, 18> kTable = {
      "╒══════════════════╤═══════════════════╤═══════════╤════════════╤════════════╕"_pc,
      "│ Grupa parametrów │ Oznaczenia danych │ Jednostki │ Kres górny │ Kres dolny │"_pc,
      "╞══════════════════╪═══════════════════╪═══════════╪════════════╪════════════╡"_pc,
      "│   Geometryczne   │     dA, dB, dC    │     m     │    0.1     │   0.001    │"_pc,
      "│                  │     h1, h2, h3 *) │     m     │    0.5     │   0.002    │"_pc,
      "├──────────────────┼───────────────────┼───────────┼────────────┼────────────┤"_pc,
      "│   Mechaniczne    │         H         │    N/m²   │   50e8     │   0.1e8    │"_pc,
      "│                  │         F         │     N     │   3000     │     1      │"_pc,
      "├──────────────────┼───────────────────┼───────────┼────────────┼────────────┤"_pc,
      "│   Termiczne      │     pA, pB, pC    │    W/mK   │    500     │    10      │"_pc,
      "│                  │   eA, eB, eC, eD  │     -     │    0.8     │   0.01     │"_pc,
      "│                  │       Tc, Te      │     K     │    500     │    273     │"_pc,
      "├──────────────────┼───────────────────┼───────────┼────────────┼────────────┤"_pc,
      "│   Elektryczne    │     rA, rB, rC    │    Ωm     │   50e-8    │   1e-8     │"_pc,
      "│                  │     αA, αB, αC    │    1/K    │   0.008    │   0.001    │"_pc,
      "│                  │     kA, kB, kC    │     -     │     2      │     1      │"_pc,
      "│                  │          I        │     A     │    4000    │     1      │"_pc,
      "╘══════════════════╧═══════════════════╧═══════════╧════════════╧════════════╛"_pc,
  };
  console.ClearWindow();
  console.Set(AttrNormal);
  // The title has 50 characters, so column 16 leaves 15 columns free on either side of an
  // 80-column row.
  console.MoveTo(16, 1);
  WriteHeadedTable(console, {"Zakresy danych akceptowane przez program KALIDROX."_pc}, kTable);
  // Equal dimensions are accepted, just as AreDimensionsOutOfOrder objects only to a smaller one
  // after a larger.
  console.Write("*) Warunek:  h1 ≤ h2 ≤ h3."_pc);
  console.LineEnd();
  // Both limits belong to the range: for dA, IsOutOfRange takes 0.1 and rejects 0.1001.
  console.Write("Dla podanych zakresów zachodzi relacja: kres dolny ≤ dana ≤ kres górny."_pc);
  console.LineEnd();
  AwaitReturnFromHelp(console);
}

}  // namespace kalidrox

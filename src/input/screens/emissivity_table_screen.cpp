/*
 * Shows a compiled-in table of emissivities over the whole screen, waits for a key and puts the
 * data form back. The data and the run date serve only that redraw. The signature is the one
 * OfferTable takes, so the screen can be passed to it as a function.
 */
#include "input/screens/emissivity_table_screen.h"

#include <array>

#include "input/screens/data_form.h"
#include "input/screens/headed_table.h"
#include "input/screens/return_prompts.h"

namespace kalidrox {

void ShowEmissivityTable(Console& console, const DataSet& data, std::string_view runDateStamp) {
  // Each row is ten blanks and a frame of 56 cells; a changed entry must keep the width of its
  // column or the vertical lines break.
  static constexpr std::array<PcText, 15> kTable = {
      "          ╒═══════╤════════════╤═══════════════╤═════════════════╕"_pc,
      "          │ Metal │    Uwagi   │ Wsp. emisyjn. │ Temperatura [K] │"_pc,
      "          ╞═══════╪════════════╪═══════════════╪═════════════════╡"_pc,
      "          │  Al   │ polerowane │  0.04 ÷ 0.05  │       293       │"_pc,
      "          │  Al   │ utlenione  │  0.11 ÷ 0.19  │    473 ÷ 873    │"_pc,
      "          │  Cr   │     -      │  0.08 ÷ 0.26  │    373 ÷1273    │"_pc,
      "          │  Cu   │ polerowana │  0.023÷ 0.04  │       383       │"_pc,
      "          │  Cu   │ utleniona  │     0.63      │       293       │"_pc,
      "          │  Mo   │    drut    │  0.096÷ 0.292 │    998 ÷2873    │"_pc,
      "          │  Ni   │ polerowany │  0.07 ÷ 0.087 │    498 ÷ 548    │"_pc,
      "          │  Ni   │ utleniony  │  0.37 ÷ 0.48  │    473 ÷ 873    │"_pc,
      "          │  Pt   │ polerowana │  0.054÷ 0.104 │    498 ÷ 898    │"_pc,
      "          │  Fe   │ polerowane │  0.144÷ 0.377 │    698 ÷1293    │"_pc,
      "          │  Fe   │ utlenione  │  0.64 ÷ 0.78  │    473 ÷ 873    │"_pc,
      "          ╘═══════╧════════════╧═══════════════╧═════════════════╛"_pc,
  };
  console.SetCursorShape(CursorShape::Hidden);
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();
  // Two heading lines, a blank one and 15 rows make 18 lines, which leaves row 25 free for the
  // prompt.
  WriteHeadedTable(console,
                   {"    Niektóre dane parametru (eX) promieniowania elementów (X) w stosunku"_pc,
                    "                 do promieniowania elementu doskonale czarnego."_pc},
                   kTable);
  AwaitReturnFromTable(console);
  // The redraw keeps the cursor's shape, so it stays hidden, but moves it to place 1; the caller
  // must place it again.
  DrawDataForm(console, data, runDateStamp);
}

}  // namespace kalidrox

/*
 * Shows the material table file page by page and then the data form again. ShowPages makes one
 * pass over the file and returns how it went and how many data lines it showed; from that
 * ShowMaterialTable reports a failure, waits for a key or offers a repeat. A repeat opens the file
 * anew, and every way out ends in the same redraw.
 */
#include "input/screens/material_table_screen.h"

#include <memory>
#include <string>

#include "console/bottom_line.h"
#include "input/material_table_file.h"
#include "input/screens/data_form.h"
#include "input/screens/return_prompts.h"

namespace kalidrox {
namespace {

// With the five heading lines a full page takes 23 rows, which keeps row 25 free for the prompts.
constexpr int kLinesPerPage = 18;
constexpr int kHeadingLines = 5;

enum class Display { Shown, NoFile, ReadFailed };

struct Pass {
  Display display = Display::Shown;
  int lines = 0;  // data lines shown
};

// One pass over the file from its first page: the heading lines are
// thrown away, the data lines shown page by page.
Pass ShowPages(Console& console) {
  Pass pass;
  const std::unique_ptr<ReadableFile> opened = console.OpenForReading(kMaterialTableName);
  if (!opened) {
    pass.display = Display::NoFile;
    return pass;
  }
  // The reader uses the opened file, which is declared before it and so outlives it on every
  // return.
  MaterialTableFile file(*opened);
  std::string line;
  // The file's own heading gives way to the one DrawMaterialHeader writes. Only a read error stops
  // the skipping; an early end is left to the loop below.
  for (int heading = 0; heading < kHeadingLines; ++heading) {
    if (file.ReadLine(line) == MaterialTableFile::Outcome::ReadError) {
      pass.display = Display::ReadFailed;
      return pass;
    }
  }
  for (;;) {
    const MaterialTableFile::Outcome outcome = file.ReadLine(line);
    if (outcome == MaterialTableFile::Outcome::End) return pass;
    if (outcome == MaterialTableFile::Outcome::ReadError) {
      pass.display = Display::ReadFailed;
      return pass;
    }
    // A page is cleared only once a further line has been read, so the last page stays on the
    // screen when the file ends. With 20 lines, pages start at counts 0 and 18, and the key is
    // asked for after the 18th line.
    if (pass.lines % kLinesPerPage == 0) {
      console.ClearWindow();
      DrawMaterialHeader(console);
    }
    console.Write(PcText::Bytes(line));
    if (pass.lines % kLinesPerPage == kLinesPerPage - 1) {
      console.MoveTo(2, 25);
      AnyKeyPrompt(console);
      console.Set(AttrNormal);
    }
    ++pass.lines;
  }
}

}  // namespace

// Each string fills 80 columns, so the next one starts on the row below without a cursor move; a
// changed text must keep that length.
void DrawMaterialHeader(Console& console) {
  console.Write(
      "================================================================================"_pc);
  console.Write(
      "| Metale/spieki  |  Rezystywn.   | Wsp.temp.rez. | Przewod.ciep.| Tward.Brinel.|"_pc);
  console.Write(
      "|     stopy      | x0.000 000 01 |     x0.001    |              | x100 000 000 |"_pc);
  console.Write(
      "|      [%]       |     [Ωm]      |      [1/K]    |    [W/mK]    |     [N/m²]   |"_pc);
  console.Write(
      "================================================================================"_pc);
}

void ShowMaterialTable(Console& console, const DataSet& data, std::string_view runDateStamp) {
  console.SetCursorShape(CursorShape::Hidden);
  for (;;) {
    const Pass pass = ShowPages(console);
    if (pass.display == Display::NoFile) {
      BottomMessage(console, " Brak pliku KALIDROX.TAB "_pc, 1500);
      console.Set(AttrNormal);
      break;
    }
    if (pass.display == Display::ReadFailed) {
      // A table cut short must not look complete.
      BottomMessage(console, " Błąd odczytu KALIDROX.TAB "_pc, 1500);
      console.Set(AttrNormal);
      break;
    }
    // A single page just waits for a key; a repeat is offered only when earlier pages have been
    // cleared away.
    if (pass.lines <= kLinesPerPage) {
      AwaitReturnFromTable(console);
      break;
    }
    if (!AskYesNo(console, " Powtórzenie tablicy ?..(T/N) "_pc)) break;
  }
  DrawDataForm(console, data, runDateStamp);
}

}  // namespace kalidrox

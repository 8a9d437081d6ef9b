/*
 * Shows two framed pages of fixed text, one after the other, each held until its key prompt is
 * answered. The text sits in two constant tables whose fit inside the frame is checked while
 * compiling, so the drawing code does no clipping or wrapping. Rows are written from the top down
 * and follow one another by line ends alone; only the prompt is placed by coordinates. Adding or
 * removing a table row therefore moves the bottom edge.
 */
#include "shell/introduction_screen.h"

#include <array>

#include "console/box_lines.h"

namespace kalidrox {
namespace {

// The frame's sides stand in columns 1 and 79.
constexpr int kInnerCells = 77;

// A text line inside the frame and the column where it begins.
struct FramedLine {
  // Empty in a {} entry, which gives a blank row between the frame's sides.
  PcText text;
  int column = 5;
};

// Column 2 is the first cell inside the frame, so a text starting in column 5 has three blanks
// before it and may hold 74 characters.
constexpr bool FitsTheFrame(const FramedLine& line) {
  return line.column >= 2 && line.column - 2 + static_cast<int>(line.text.size()) <= kInnerCells;
}

// constexpr so that the static_asserts below can run it over a whole page.
template <std::size_t N>
constexpr bool AllFitTheFrame(const std::array<FramedLine, N>& lines) {
  for (const FramedLine& line : lines) {
    if (!FitsTheFrame(line)) return false;
  }
  return true;
}

// Rows 2-22 of page 1.
constexpr std::array<FramedLine, 21> kPageOne = {{
    {"WPROWADZENIE"_pc, 36},
    {"____________"_pc, 36},
    {},
    {"Zadaniem programu KALIDROX jest szybkie wyznaczanie przebiegu zmian"_pc},
    {"temperatury w osi toru elektrycznego na odcinku umieszczonym w komorze"_pc},
    {"hermetycznej z gazem silnie rozrzedzonym."_pc},
    {"Program rozpoznaje  34  odmiany konfiguracji geometrycznej toru."_pc},
    {},
    {"Po wprowadzeniu danych, KALIDROX dokonuje automatycznego wyboru"_pc},
    {"odpowiedniej konfiguracji uproszczonej i na jej podstawie przeprowadza"_pc},
    {"obliczenia."_pc},
    {},
    {"Ocena nagrzewania elementów toru jest przeprowadzana w oparciu o dane"_pc},
    {"z pomiarów temperatury w dwóch punktach komory.   Jeden z punktów jest"_pc},
    {"umiejscowiony na wylocie trzpienia toru z komory (pomiar temperatury Tc),"_pc},
    {"a drugi - na wyprowadzeniu wspornika ekranu kondensacyjnego z obudowy"_pc},
    {"izolacyjnej (pomiar temperatury Te)."_pc},
    {},
    {"Program pozwala na analizowanie procesu nagrzewania symetrycznego toru"_pc},
    {"zarówno w wykonaniu jednolitym, jak i niejednolitym, z zestykiem, lub"_pc},
    {"bez zestyku w centrum. Rozpatrywany jest tylko stan cieplnie ustalony."_pc},
}};
// Stops the build when a line is too long; at run time its count of trailing blanks would be
// negative and the right side would leave column 79.
static_assert(AllFitTheFrame(kPageOne));

// Rows 3-23 of page 2.
constexpr std::array<FramedLine, 21> kPageTwo = {{
    {},
    {"W przypadku toru z zestykiem, program dodatkowo oblicza wzrost"_pc},
    {"temperatury i rezystancji w miejscu styku, w oparciu o ustalenia"_pc},
    {"teoretyczno-empiryczne z zakresu teorii zestyków elektrycznych."_pc},
    {},
    {"Otrzymywany zestaw wyników pozwala na oszacowanie stopnia nagrzania"_pc},
    {"tych punktów toru, w których pomiar jest bardzo trudny do wykonania,"_pc},
    {"lub nawet wykluczony."_pc},
    {},
    {"Program jest przeznaczony do wspomagania prac w zakresie projektowania"_pc},
    {"i badania komór gaszeniowych aparatów elektroenergetycznych z gazem"_pc},
    {"silnie rozrzedzonym i elektrycznych przepustów izolacyjnych."_pc},
    {},
    {"Sposób obsługi programu, znaczenie danych i przykład obliczeń opisuje"_pc},
    {"dokumentacja dołączona do programu (plik README)."_pc},
    {},
    {},
    {},
    {},
    {},
    {},
}};
static_assert(AllFitTheFrame(kPageTwo));

// "│", the text from its column, blanks, "│" in column 79, a line end.
void WriteFramedLine(Console& console, const FramedLine& line) {
  // Expects the cursor in column 1, since nothing here moves it there.
  const int leading = line.column - 2;
  console.WriteChar(U'│'_pc);
  console.WriteRepeated(' ', leading);
  console.Write(line.text);
  // Fills up to 77 cells whatever the text: the heading in column 36 has 34 blanks before it, 12
  // characters and 31 blanks after.
  console.WriteRepeated(' ', kInnerCells - leading - static_cast<int>(line.text.size()));
  console.WriteChar(U'│'_pc);
  console.LineEnd();
}

template <std::size_t N>
void WriteFramedLines(Console& console, const std::array<FramedLine, N>& lines) {
  for (const FramedLine& line : lines) WriteFramedLine(console, line);
}

// The top edge is row 1, the table rows 2-22 and the bottom edge row 23, which leaves row 24 blank
// above the prompt in row 25.
void ShowPageOne(Console& console) {
  console.ClearWindow();
  WriteBoxEdge(console, U'╒'_pc, U'═'_pc, kInnerCells, U'╕'_pc);
  console.LineEnd();
  WriteFramedLines(console, kPageOne);
  WriteBoxEdge(console, U'└'_pc, U'─'_pc, kInnerCells, U'┘'_pc);
  console.LineEnd();
  console.MoveTo(1, 25);
  AnyKeyPrompt(console);
}

// The frame that opened with a double line on page 1 closes with one here.
void ShowPageTwo(Console& console) {
  console.ClearWindow();
  // Leaves row 1 empty, so this page stands one row lower than the first: edges in rows 2 and 24,
  // text in rows 3-23.
  console.LineEnd();
  WriteBoxEdge(console, U'┌'_pc, U'─'_pc, kInnerCells, U'┐'_pc);
  console.LineEnd();
  WriteFramedLines(console, kPageTwo);
  WriteBoxEdge(console, U'╘'_pc, U'═'_pc, kInnerCells, U'╛'_pc);
  // The bottom edge needs no line end before this, as the move is absolute.
  console.MoveTo(1, 25);
  AnyKeyPrompt(console);
}

}  // namespace

// Page two clears the window itself, so nothing of page one has to be removed between the calls.
void ShowIntroduction(Console& console) {
  ShowPageOne(console);
  ShowPageTwo(console);
}

}  // namespace kalidrox

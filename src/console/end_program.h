#pragma once

#include "console/console.h"

namespace kalidrox {

// Carries the end of the program from a confirmed end prompt, however deep,
// to the program's entry, which returns the exit code.
struct ProgramEnd {
  int exitCode = 0;
};

// Clears the whole screen, restores the line cursor and ends the program
// with exit code 0.
[[noreturn]] void EndProgram(Console& console);

// The question of every end prompt.
inline constexpr PcText kEndProgramQuestion = " Koniec programu KALIDROX ?..(T/N) "_pc;

// Asks kEndProgramQuestion on the bottom line: T ends the program; N
// redraws the bottom line under the question and puts the cursor back.
void AskToEndProgram(Console& console);

}  // namespace kalidrox

/*
 * Feeds a fixed data-file text through ReadDataFileLines, so the returned input is filled by the
 * reader of data files and not field by field.
 */
#pragma once

#include "calc/data_file.h"

namespace kalidrox {

// The three-element copper path with a contact, at 2000 A.
inline CalcInput Chamber() {
  CalcInput input;
  ProblemList problems;
  ReadDataFileLines(
      "dA = 0.05\nh1 = 0.04\ndB = 0.03\nh2 = 0.15\ndC = 0.04\nh3 = 0.3\n"
      "rA = 1.75e-8\nrB = 1.75e-8\nrC = 1.75e-8\npA = 390\npB = 390\npC = 390\n"
      "eA = 0.1\neB = 0.1\neC = 0.1\neE = 0.1\naA = 0.0039\naB = 0.0039\naC = 0.0039\n"
      "kA = 1.1\nkB = 1.05\nkC = 1\nTc = 350\nTe = 320\nI = 2000\nH = 1e9\nF = 2000\n",
      "chamber", input, problems);
  return input;
}

}  // namespace kalidrox

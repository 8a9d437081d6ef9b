#pragma once

#include "calc/chart/chart_maker.h"

namespace kalidrox {

// The whole of kalidrox-calc, from its command line to its exit status, on
// the standard streams. `charts` draws the charts; without it a run that
// asks for one is handed over to the program that has them.
int CalcMain(int argc, char** argv, ChartMaker* charts);

}  // namespace kalidrox

#include "calc/cli/calc_main.h"
#include "calc/chart/plplot_chart_maker.h"

// kalidrox-calc-charting: kalidrox-calc with the charts, which kalidrox-calc
// hands every run with --chart to.
int main(int argc, char** argv) {
  kalidrox::PlplotChartMaker charts;
  return kalidrox::CalcMain(argc, argv, &charts);
}

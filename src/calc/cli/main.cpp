#include "calc/cli/calc_main.h"

// kalidrox-calc: the calculation of KALIDROX for scripts.
int main(int argc, char** argv) { return kalidrox::CalcMain(argc, argv); }

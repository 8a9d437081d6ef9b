#include "calc/cli/calc_main.h"

// kalidrox-calc: the program scripts start, without charts of its own.
int main(int argc, char** argv) { return kalidrox::CalcMain(argc, argv, nullptr); }

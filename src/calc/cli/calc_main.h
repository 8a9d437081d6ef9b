#pragma once

namespace kalidrox {

// The whole of kalidrox-calc, from its command line to its exit status, on
// the standard streams.
int CalcMain(int argc, char** argv);

}  // namespace kalidrox

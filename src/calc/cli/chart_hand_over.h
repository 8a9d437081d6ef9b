#pragma once

#include "calc/report/output_channel.h"

namespace kalidrox {

// kalidrox-calc itself draws no charts: linked whole, without PLplot and the
// many libraries PLplot needs, it starts as fast as /bin/true. A run with
// --chart is handed, before anything is read, to kalidrox-calc-charting,
// the same program with the charts: this process is replaced by it, with
// the same arguments and standard streams. It is looked for beside this
// program (a build tree) and in the installation's libexec directory,
// never on the PATH. Returns only when it cannot be started: the exit
// status, after a message.
int HandOverToChartingProgram(char** argv, OutputChannel& err);

}  // namespace kalidrox

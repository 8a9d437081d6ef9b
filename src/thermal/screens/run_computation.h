#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "input/data_set.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The work menu's "Licz": the computation screen while the solver works,
// the results left in the ResultSet. False when the computation left the
// range of the real type or did not settle; that has then been reported on
// the bottom line, the ResultSet is unchanged and no results are to be
// shown. Esc on the screen may end the program. rememberedKey is the
// keyboard poll's last code, kept by the caller for the whole run.
bool RunComputation(Console& console, const DataSet& data, ResultSet& results,
                    std::string_view runDateStamp, std::uint8_t& rememberedKey);

}  // namespace kalidrox

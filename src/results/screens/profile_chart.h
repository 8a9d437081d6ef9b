#pragma once

#include <string_view>

#include "console/console.h"
#include "input/data_set.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The results screen from a cleared whole screen: frame, date box, axes,
// scale labels, caption, then the points. Leaves the whole screen as the
// window and AttrNormal in force; the gap in the bottom line, columns
// 44-67, is left for the work menu.
void ShowProfileChart(Console& console, const DataSet& data, const ResultSet& results,
                      std::string_view runDateStamp);

// The points T1-T50 in columns 10-59, or, when the scale has no height,
// the blinking "Wyniki poza zakresem !" with a bell instead.
void PlotProfilePoints(Console& console, const ResultSet& results);

}  // namespace kalidrox

#pragma once

#include <string_view>

#include "console/console.h"
#include "input/data_set.h"

namespace kalidrox {

// Draws the whole data form from the entry texts and the contact switch:
// the element frame, the schematic, the operating conditions with the run
// date, and the status bar. Leaves the whole screen as the window,
// AttrNormal in force and the cursor at place 1; the cursor shape is kept.
void DrawDataForm(Console& console, const DataSet& data, std::string_view runDateStamp);

// The title bar and the general schematic in the top right of the form.
void DrawSchematic(Console& console);

}  // namespace kalidrox

#pragma once

#include <array>

#include "config/configuration_classifier.h"
#include "input/data_set.h"
#include "platform/pc_text.h"

namespace kalidrox {

inline constexpr int kPictureLines = 13;    // lines of every picture, top to bottom
inline constexpr int kPictureColumns = 31;  // cells of every line

// The variant to draw: the classifier's when the geometry meets what it
// expects (h1 <= h2 <= h3, all three diameters set), otherwise picture 17,
// the one picture that assumes nothing of the diameters. The data check
// makes the second case unreachable from the program.
ConfigurationVariant VariantToDraw(const DataSet& data);

// The lines of the variant's picture; line 7, the centre of the path, is
// the one with or without the contact. A picture number outside 1-17 gives
// picture 17.
std::array<PcText, kPictureLines> PictureLines(const ConfigurationVariant& variant);

}  // namespace kalidrox

#include "config/screens/configuration_drawing.h"

#include "config/configuration_pictures.h"

namespace kalidrox {

void AnalyseConfiguration(Console& console, const DataSet& data) {
  DrawConfiguration(console, VariantToDraw(data));
}

void DrawConfiguration(Console& console, const ConfigurationVariant& variant) {
  // The schematic goes with its marks on either side; the title above stays.
  console.SetWindow(42, 2, kScreenColumns, 15);
  console.ClearWindow();
  // The picture's frame covers the schematic's frame, line n on row n + 1.
  console.SetWindow(46, 2, kScreenColumns, 15);
  console.Set(AttrBright);
  for (PcText line : PictureLines(variant)) {
    console.Write(line);
    console.LineEnd();
  }
  console.Set(AttrNormal);
}

}  // namespace kalidrox

#pragma once

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "calc/chart/calc_charts.h"
#include "support/svg_drawing.h"
#include "support/temporary_directory.h"

namespace kalidrox::support {

// The chart of `script` drawn by the gnuplot on the PATH into a file named
// `name` (its format by its extension) in a fresh directory: its bytes.
inline std::string DrawnFile(const ChartScript& script, const std::string& name,
                             ChartSize size = {}) {
  const support::TemporaryDirectory directory;
  ChartSettings settings;
  settings.path = directory.PathOf(name);
  settings.size = size;
  settings.searchPath = std::getenv("PATH");
  if (const std::optional<std::string> problem = WriteChart(settings, script)) {
    throw std::runtime_error(*problem);
  }
  return directory.Read(name);
}

inline support::SvgDrawing DrawnSvg(const ChartScript& script) {
  const std::optional<support::SvgDrawing> drawing = support::ReadSvg(DrawnFile(script, "c.svg"));
  if (!drawing) throw std::runtime_error("not an SVG document");
  return *drawing;
}

// The marks in `colour` inside the frame, leaving out the key's samples
// above it. The frame's top is the highest point of the lines but the
// key's samples, which are level lines of two points.
inline std::vector<support::SvgMarker> MarksInFrame(const support::SvgDrawing& drawing,
                                                    const std::string& colour) {
  double top = 1e9;
  for (const auto& line : drawing.polylines) {
    if (line.size() == 2 && line[0].y == line[1].y) continue;
    for (const support::SvgPoint& point : line) top = std::min(top, point.y);
  }
  std::vector<support::SvgMarker> marks = drawing.MarkersIn(colour);
  std::erase_if(marks, [&](const support::SvgMarker& mark) { return mark.at.y < top; });
  return marks;
}

// The width and height in a PNG file's header.
inline std::pair<unsigned, unsigned> PngSize(const std::string& png) {
  const auto big = [&](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4 && i < png.size(); ++i) {
      value = value << 8 | static_cast<unsigned char>(png[i]);
    }
    return value;
  };
  return {big(16), big(20)};
}

}  // namespace kalidrox::support

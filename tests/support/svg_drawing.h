#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalidrox::support {

struct SvgPoint {
  double x = 0;
  double y = 0;
};

struct SvgText {
  std::string text;  // the characters of all its parts, UTF-8
  SvgPoint at;       // where it is anchored: its baseline
  double size = 0;   // the font size of its group, 0 if none is given
};

// A point mark: a use of one of the shapes the document defines.
struct SvgMarker {
  std::string shape;   // the id it refers to, without '#'
  std::string colour;  // its colour attribute
  SvgPoint at;
};

// The lines, the marks and the texts of an SVG chart as gnuplot writes it,
// in the order of the document, in the document's coordinates. Each path
// outside the definitions gives one polyline for each of its moves.
struct SvgDrawing {
  std::vector<std::vector<SvgPoint>> polylines;
  std::vector<std::string> polylineColours;  // the stroke of each polyline
  std::vector<SvgMarker> markers;
  std::vector<SvgText> texts;

  // The marks in `colour`.
  std::vector<SvgMarker> MarkersIn(const std::string& colour) const;

  // Whether some text reads exactly `text`.
  bool HasText(const std::string& text) const;
  // The first text that reads exactly `text`; none if there is none.
  std::optional<SvgText> FindText(const std::string& text) const;
  // The polyline with the most points.
  const std::vector<SvgPoint>& LongestPolyline() const;
};

// The drawing of an SVG document; none if it is not well-formed XML with an
// <svg> root.
std::optional<SvgDrawing> ReadSvg(const std::string& document);

// The linear map between the values of an axis and the drawing's
// coordinates, read from the axis's tick labels.
struct AxisScale {
  double offset = 0;  // position of the value 0
  double factor = 1;  // positions per unit of value

  double PositionOf(double value) const { return offset + factor * value; }
  double ValueAt(double position) const { return (position - offset) / factor; }
};

// The x axis from the numeric labels in the lowest row of texts, the y
// axis from those in the leftmost column, each label taken at the middle
// of its digits, where gnuplot puts its tick; each needs two labels at
// least.
std::optional<AxisScale> XAxisScale(const SvgDrawing& drawing);
std::optional<AxisScale> YAxisScale(const SvgDrawing& drawing);

}  // namespace kalidrox::support

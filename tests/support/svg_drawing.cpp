/*
 * Reads an SVG document into flat lists of polylines, markers and texts, so that tests can ask
 * what was drawn and where. ReadSvg parses the XML and Collect walks it recursively, adding up the
 * translations of the enclosing groups and handing down the font size. The axis functions then
 * work from the texts alone: they pick the numeric labels that lie on one line and derive from two
 * of them how values map to document coordinates.
 */
#include "support/svg_drawing.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace kalidrox::support {
namespace {

// The subpaths of a path's "d": each move starts a polyline, each line-to
// adds a point; the numbers come in pairs after M and L.
std::vector<std::vector<SvgPoint>> SubpathsOf(const char* attribute) {
  // The command letter must be joined to its x. "M10,20 L30,40" becomes "M10 20 L30 40": the word
  // "M10" gives x, and the next read gives y 20. Words with other first letters, such as a closing
  // Z, are skipped.
  std::vector<std::vector<SvgPoint>> subpaths;
  std::string data = attribute == nullptr ? "" : attribute;
  for (char& c : data) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(data);
  for (std::string word; in >> word;) {
    const char command = word.front();
    if (command != 'M' && command != 'L') continue;
    double x = 0, y = 0;
    std::istringstream first(word.substr(1));
    if (!(first >> x) || !(in >> y)) break;
    // A line-to with no move before it opens a subpath too, so back() below never meets an empty
    // list.
    if (command == 'M' || subpaths.empty()) subpaths.emplace_back();
    subpaths.back().push_back({x, y});
  }
  return subpaths;
}

// The translation of "translate(x,y) ..." or "translate(x y)"; none where
// there is no such transform.
SvgPoint TranslationOf(const tinyxml2::XMLElement& element) {
  const char* transform = element.Attribute("transform");
  if (transform == nullptr || !std::string_view(transform).starts_with("translate(")) return {};
  // The prefix "translate(" is 10 characters long. From "translate(54.5,12) rotate(-90)" the loop
  // makes "54.5 12  rotate(-90 ", and reading two numbers stops before the rotation.
  std::string numbers = transform + 10;
  for (char& c : numbers) {
    if (c == ',' || c == ')') c = ' ';
  }
  std::istringstream in(numbers);
  SvgPoint at;
  in >> at.x >> at.y;
  return at;
}

// Gathers text at any depth in document order, so a label split over nested elements comes out as
// one string.
void AppendText(const tinyxml2::XMLNode& node, std::string& text) {
  for (const tinyxml2::XMLNode* child = node.FirstChild(); child; child = child->NextSibling()) {
    if (const tinyxml2::XMLText* part = child->ToText()) {
      text += part->Value();
    } else {
      AppendText(*child, text);
    }
  }
}

const char* AttributeOr(const tinyxml2::XMLElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return value == nullptr ? "" : value;
}

// A colour as "#rrggbb", however the document writes it ("rgb( 31, 78,
// 156)" or "#1F4E9C"); other texts as they are.
std::string ColourOf(const tinyxml2::XMLElement& element, const char* name) {
  std::string colour = AttributeOr(element, name);
  if (colour.starts_with("rgb(")) {
    std::string numbers = colour.substr(4);
    for (char& c : numbers) {
      if (c == ',' || c == ')') c = ' ';
    }
    std::istringstream in(numbers);
    int red = 0, green = 0, blue = 0;
    in >> red >> green >> blue;
    // Room for "#", six digits and the closing zero, which fits components from 0 to 255.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", red, green, blue);
    return hex;
  }
  // Lower case makes "#1F4E9C" equal to the "#1f4e9c" that the rgb form yields, so colours can be
  // compared as strings.
  for (char& c : colour) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return colour;
}

// `origin`: where the groups around the element put its coordinates.
void Collect(const tinyxml2::XMLElement& element, SvgPoint origin, double fontSize,
             SvgDrawing& drawing) {
  const std::string_view name = element.Name();
  // Shapes under defs are only definitions; what is drawn from them appears through use elements.
  if (name == "defs") return;
  if (name == "path") {
    // Each subpath adds one entry to both lists, so polylines and polylineColours share their
    // indexes.
    for (std::vector<SvgPoint>& subpath : SubpathsOf(element.Attribute("d"))) {
      for (SvgPoint& point : subpath) point = {point.x + origin.x, point.y + origin.y};
      drawing.polylines.push_back(std::move(subpath));
      drawing.polylineColours.push_back(ColourOf(element, "stroke"));
    }
    return;
  }
  if (name == "use") {
    // The leading # of the reference is dropped, leaving the bare id of the shape as the marker's
    // name.
    std::string shape = AttributeOr(element, "xlink:href");
    if (shape.starts_with('#')) shape.erase(0, 1);
    const SvgPoint at = TranslationOf(element);
    drawing.markers.push_back(
        {shape, ColourOf(element, "color"), {origin.x + at.x, origin.y + at.y}});
    return;
  }
  if (name == "text") {
    SvgText text{{},
                 {origin.x + element.DoubleAttribute("x"), origin.y + element.DoubleAttribute("y")},
                 element.DoubleAttribute("font-size", fontSize)};
    AppendText(element, text.text);
    drawing.texts.push_back(std::move(text));
    return;
  }
  // Any other element, the root included, counts as a group. A translation of (10,20) inside one
  // of (100,0) gives the children the origin (110,20).
  const SvgPoint shift = TranslationOf(element);
  const double size = element.DoubleAttribute("font-size", fontSize);
  for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    Collect(*child, {origin.x + shift.x, origin.y + shift.y}, size, drawing);
  }
}

bool IsNumber(const std::string& text, double& value) {
  // Without this test an empty string would pass as 0, since strtod would stop at once on its
  // closing zero.
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The number must reach the end of the text: "2.5" counts as a label, "2.5 m" does not.
  return *end == '\0';
}

struct Label {
  double value;
  SvgPoint at;
  double size;
};

std::vector<Label> NumericLabels(const SvgDrawing& drawing) {
  std::vector<Label> labels;
  for (const SvgText& text : drawing.texts) {
    double value = 0;
    if (IsNumber(text.text, value)) labels.push_back({value, text.at, text.size});
  }
  return labels;
}

// The scale through the first and the last of the labels, their positions
// read by `position`.
template <typename Position>
std::optional<AxisScale> ScaleOf(const std::vector<Label>& labels, Position position) {
  // Two labels with different values are needed, or the division below would be by zero. Labels 0
  // at 50 and 10 at 250 give factor 20 and offset 50, so a position is 20 * value + 50.
  if (labels.size() < 2) return std::nullopt;
  const Label& first = labels.front();
  const Label& last = labels.back();
  if (first.value == last.value) return std::nullopt;
  AxisScale scale;
  scale.factor = (position(last) - position(first)) / (last.value - first.value);
  scale.offset = position(first) - scale.factor * first.value;
  return scale;
}

// How far, in document units, labels may stray and still count as being on the same line.
constexpr double kSameLine = 0.01;

}  // namespace

bool SvgDrawing::HasText(const std::string& text) const { return FindText(text).has_value(); }

std::optional<SvgText> SvgDrawing::FindText(const std::string& text) const {
  for (const SvgText& candidate : texts) {
    if (candidate.text == text) return candidate;
  }
  return std::nullopt;
}

const std::vector<SvgPoint>& SvgDrawing::LongestPolyline() const {
  // The result is a reference, so the empty polyline for a drawing without any must outlive the
  // call. Among equally long polylines the first is returned.
  static const std::vector<SvgPoint> kNone;
  const auto longest =
      std::max_element(polylines.begin(), polylines.end(),
                       [](const auto& a, const auto& b) { return a.size() < b.size(); });
  return longest == polylines.end() ? kNone : *longest;
}

std::vector<SvgMarker> SvgDrawing::MarkersIn(const std::string& colour) const {
  std::vector<SvgMarker> found;
  for (const SvgMarker& marker : markers) {
    if (marker.colour == colour) found.push_back(marker);
  }
  return found;
}

std::optional<SvgDrawing> ReadSvg(const std::string& document) {
  tinyxml2::XMLDocument xml;
  if (xml.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const tinyxml2::XMLElement* root = xml.RootElement();
  if (root == nullptr || std::string_view(root->Name()) != "svg") return std::nullopt;
  SvgDrawing drawing;
  // The walk starts at the origin with font size 0, which stands until an element sets its own.
  Collect(*root, {}, 0, drawing);
  return drawing;
}

std::optional<AxisScale> XAxisScale(const SvgDrawing& drawing) {
  std::vector<Label> labels = NumericLabels(drawing);
  if (labels.empty()) return std::nullopt;
  // The document's y grows downwards.
  const double lowest =
      std::max_element(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        return a.at.y < b.at.y;
      })->at.y;
  // Numbers elsewhere, such as the other axis's labels, drop out when their y differs from the
  // lowest by more than kSameLine. The rest keep document order, which decides the two that
  // ScaleOf uses.
  std::erase_if(labels,
                [&](const Label& label) { return std::abs(label.at.y - lowest) > kSameLine; });
  return ScaleOf(labels, [](const Label& label) { return label.at.x; });
}

std::optional<AxisScale> YAxisScale(const SvgDrawing& drawing) {
  std::vector<Label> labels = NumericLabels(drawing);
  if (labels.empty()) return std::nullopt;
  // Compares the x at which each text is placed, not the left edge of its glyphs.
  const double leftmost =
      std::min_element(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        return a.at.x < b.at.x;
      })->at.x;
  std::erase_if(labels,
                [&](const Label& label) { return std::abs(label.at.x - leftmost) > kSameLine; });
  // gnuplot sets a label's baseline this share of its size below its tick.
  constexpr double kMiddleAboveBaseline = 0.325;
  // A label of size 12 with its baseline at 103.9 marks a tick at 100, as 0.325 * 12 is 3.9. The
  // factor is negative when values grow up the page, because y grows downwards.
  return ScaleOf(labels,
                 [](const Label& label) { return label.at.y - kMiddleAboveBaseline * label.size; });
}

}  // namespace kalidrox::support

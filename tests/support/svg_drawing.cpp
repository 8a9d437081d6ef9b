/*
 * Turns an SVG document into flat lists of polylines and texts, from which a test can look up
 * labels and work out axis scales. ReadSvg parses the document and Collect walks its tree depth
 * first, so both lists keep document order. XAxisScale and YAxisScale work from the texts alone,
 * picking out one row or column of numbers. Positions come from an element's own attributes; a
 * transform on an enclosing group is not applied.
 */
#include "support/svg_drawing.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace kalidrox::support {
namespace {

// Pairs are split at blanks and each must hold its own comma: "10,20 30,40" gives two points. A
// missing attribute gives an empty list.
std::vector<SvgPoint> PointsOf(const char* attribute) {
  std::vector<SvgPoint> points;
  std::istringstream in(attribute == nullptr ? "" : attribute);
  for (std::string pair; in >> pair;) {
    const std::size_t comma = pair.find(',');
    if (comma == std::string::npos) continue;
    points.push_back(
        {std::strtod(pair.c_str(), nullptr), std::strtod(pair.c_str() + comma + 1, nullptr)});
  }
  return points;
}

// The translation of "matrix(a b c d e f)", plus the element's own x and y
// where there is no transform.
SvgPoint AnchorOf(const tinyxml2::XMLElement& element) {
  const char* transform = element.Attribute("transform");
  if (transform != nullptr && std::string_view(transform).starts_with("matrix(")) {
    // The 7 skips "matrix(". The numbers must be separated by blanks, since >> stops at a comma:
    // "matrix(1 0 0 1 40 25)" gives the point (40, 25).
    std::istringstream in(transform + 7);
    double m[6] = {};
    for (double& value : m) in >> value;
    return {m[4], m[5]};
  }
  return {element.DoubleAttribute("x"), element.DoubleAttribute("y")};
}

// Descends into child elements too, so a label split over several nested spans comes out as one
// string.
void AppendText(const tinyxml2::XMLNode& node, std::string& text) {
  for (const tinyxml2::XMLNode* child = node.FirstChild(); child; child = child->NextSibling()) {
    if (const tinyxml2::XMLText* part = child->ToText()) {
      text += part->Value();
    } else {
      AppendText(*child, text);
    }
  }
}

void Collect(const tinyxml2::XMLElement& element, SvgDrawing& drawing) {
  const std::string_view name = element.Name();
  if (name == "polyline") {
    drawing.polylines.push_back(PointsOf(element.Attribute("points")));
    const char* stroke = element.Attribute("stroke");
    // A missing stroke still adds an empty string, which keeps each colour at the same index as
    // its polyline.
    drawing.polylineColours.push_back(stroke == nullptr ? "" : stroke);
    return;
  }
  if (name == "text") {
    SvgText text{{}, AnchorOf(element)};
    AppendText(element, text.text);
    drawing.texts.push_back(std::move(text));
    return;
  }
  for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    Collect(*child, drawing);
  }
}

bool IsNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The number must reach the end of the text: "20" counts as a label, "20 mm" does not.
  return *end == '\0';
}

struct Label {
  double value;
  SvgPoint at;
};

std::vector<Label> NumericLabels(const SvgDrawing& drawing) {
  std::vector<Label> labels;
  for (const SvgText& text : drawing.texts) {
    double value = 0;
    if (IsNumber(text.text, value)) labels.push_back({value, text.at});
  }
  return labels;
}

// The scale through the first and the last of the labels, their positions
// read by `position`.
template <typename Position>
std::optional<AxisScale> ScaleOf(const std::vector<Label>& labels, Position position) {
  if (labels.size() < 2) return std::nullopt;
  const Label& first = labels.front();
  const Label& last = labels.back();
  // Equal values would make the division below divide by zero.
  if (first.value == last.value) return std::nullopt;
  AxisScale scale;
  // The scale maps a value to factor * value + offset. Labels 0 at 50 and 100 at 250 give factor 2
  // and offset 50, so the value 25 lies at 100.
  scale.factor = (position(last) - position(first)) / (last.value - first.value);
  scale.offset = position(first) - scale.factor * first.value;
  return scale;
}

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
  // Static, because the function returns a reference that must outlive the call when there are no
  // polylines.
  static const std::vector<SvgPoint> kNone;
  const auto longest =
      std::max_element(polylines.begin(), polylines.end(),
                       [](const auto& a, const auto& b) { return a.size() < b.size(); });
  return longest == polylines.end() ? kNone : *longest;
}

std::optional<SvgDrawing> ReadSvg(const std::string& document) {
  tinyxml2::XMLDocument xml;
  if (xml.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const tinyxml2::XMLElement* root = xml.RootElement();
  if (root == nullptr || std::string_view(root->Name()) != "svg") return std::nullopt;
  SvgDrawing drawing;
  Collect(*root, drawing);
  return drawing;
}

std::optional<AxisScale> XAxisScale(const SvgDrawing& drawing) {
  std::vector<Label> labels = NumericLabels(drawing);
  if (labels.empty()) return std::nullopt;
  // Lowest as a number: SVG counts y downwards, so this is the topmost row of numeric labels.
  const double lowest =
      std::min_element(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        return a.at.y < b.at.y;
      })->at.y;
  // Labels at y 20 and 20.005 stay together and one at 300 goes. The order is kept, so ScaleOf
  // takes the first and last as the document has them.
  std::erase_if(labels,
                [&](const Label& label) { return std::abs(label.at.y - lowest) > kSameLine; });
  return ScaleOf(labels, [](const Label& label) { return label.at.x; });
}

std::optional<AxisScale> YAxisScale(const SvgDrawing& drawing) {
  std::vector<Label> labels = NumericLabels(drawing);
  if (labels.empty()) return std::nullopt;
  const double leftmost =
      std::min_element(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        return a.at.x < b.at.x;
      })->at.x;
  std::erase_if(labels,
                [&](const Label& label) { return std::abs(label.at.x - leftmost) > kSameLine; });
  // The factor is negative where values grow up the page: 0 at y 200 and 10 at y 100 give factor
  // -10 and offset 200.
  return ScaleOf(labels, [](const Label& label) { return label.at.y; });
}

}  // namespace kalidrox::support

/*
 * Rewrites a data file's content line by line: Updater::Line puts changed texts in place and marks
 * the entries it meets, and Updater::Missing makes lines for those left unmarked. Line must
 * therefore have seen the whole content before Missing is called. Lines without "=" and lines with
 * an unknown symbol come back as they are.
 */
#include "calc/read/data_file_update.h"

#include <array>

#include "calc/read/ascii_text.h"
#include "calc/read/parameter_symbols.h"

namespace kalidrox {
namespace {

constexpr std::string_view kBlanks = " \t";

// Where the text of an entry line stands: the part of the line before its
// comment, after the "=" and its blanks, without the blanks after it.
struct TextSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

TextSpan SpanOfText(std::string_view code, std::size_t equals) {
  const std::size_t first = code.find_first_not_of(kBlanks, equals + 1);
  // With no text the span is empty and stands right after the "=": {4, 4} for "h1 =".
  if (first == std::string_view::npos) return {equals + 1, equals + 1};
  // A character that is no blank exists at `first`, so the search from the end finds one too. "h1
  // = 0.02 " gives {5, 9}.
  return {first, code.find_last_not_of(kBlanks) + 1};
}

class Updater {
 public:
  explicit Updater(const DataSet& data) : data_(data) {}

  // One line without its line end, as it is or with its new text.
  std::string Line(std::string_view line) {
    // `code` is a prefix of `line`, so positions found in it hold for `line` as well.
    const std::string_view code = line.substr(0, line.find('#'));
    const std::size_t equals = code.find('=');
    if (equals == std::string_view::npos) return std::string(line);
    const std::string_view symbol = TrimBlanks(code.substr(0, equals));
    std::string_view text;
    if (symbol == kContactSymbol) {
      contactWritten_ = true;
      text = ContactName(data_.contact);
    } else if (const int field = FieldForSymbol(symbol); field != 0) {
      // Marked even when the line stays unchanged; otherwise Missing would add the entry a second
      // time.
      written_[static_cast<std::size_t>(field - 1)] = true;
      // This may be empty: the entry's line then stays, with nothing after its "=".
      text = data_.Field(field).text;
    } else {
      return std::string(line);
    }
    const TextSpan span = SpanOfText(code, equals);
    const std::string_view old = line.substr(span.begin, span.end - span.begin);
    // The switch is read in either case, and so stays as it is spelt.
    if (symbol == kContactSymbol ? EqualIgnoringCase(old, text) : old == text) {
      return std::string(line);
    }
    std::string updated(line.substr(0, span.begin));
    // Only a line that had no text gets a blank here: "h1 =# gap" becomes "h1 = 0.02# gap", while
    // "h1=0.01" becomes "h1=0.02" with its tight spelling kept.
    if (span.begin == span.end && span.begin == equals + 1 && !text.empty()) updated += ' ';
    updated += text;
    updated += line.substr(span.end);
    return updated;
  }

  // The lines of the entries not written yet.
  std::string Missing(std::string_view lineEnd) const {
    std::string lines;
    for (int field = 1; field <= kFieldCount; ++field) {
      const std::string& text = data_.Field(field).text;
      if (written_[static_cast<std::size_t>(field - 1)] || text.empty()) continue;
      // Written with the ASCII spelling where there is one, which FieldForSymbol reads back to the
      // same field.
      lines += std::string(DataFileSymbol(field)) + " = " + text + std::string(lineEnd);
    }
    if (!contactWritten_) {
      lines +=
          std::string(kContactSymbol) + " = " + ContactName(data_.contact) + std::string(lineEnd);
    }
    return lines;
  }

 private:
  // Held by reference, so the data set must outlive the Updater.
  const DataSet& data_;
  std::array<bool, kFieldCount> written_{};
  bool contactWritten_ = false;
};

}  // namespace

std::string UpdatedDataFile(std::string_view content, const DataSet& data) {
  const std::size_t firstEnd = content.find('\n');
  // Added lines take the line end of the first line; content without a line end gets "\n".
  const std::string_view lineEnd =
      firstEnd != std::string_view::npos && firstEnd > 0 && content[firstEnd - 1] == '\r' ? "\r\n"
                                                                                          : "\n";
  Updater updater(data);
  std::string updated;
  updated.reserve(content.size() + 64);
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    const bool ended = end != std::string_view::npos;
    content = ended ? content.substr(end + 1) : std::string_view{};
    // Taken off and put back line by line, so a file with mixed line ends keeps each of them.
    const bool carriageReturn = !line.empty() && line.back() == '\r';
    if (carriageReturn) line.remove_suffix(1);
    updated += updater.Line(line);
    if (carriageReturn) updated += '\r';
    if (ended) updated += '\n';
  }
  const std::string missing = updater.Missing(lineEnd);
  // Without this, the first added entry would run on from an unended last line, as in "h2 =
  // 0.05contact = TAK".
  if (!missing.empty() && !updated.empty() && updated.back() != '\n') updated += lineEnd;
  return updated + missing;
}

}  // namespace kalidrox

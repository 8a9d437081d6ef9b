/*
 * Cuts a data file's content into lines and passes each assignment to ApplyEntry with its file
 * name and line number. A bad line adds a problem and reading goes on with the next.
 */
#include "calc/read/data_file.h"

#include "calc/read/ascii_text.h"
#include "calc/read/message_text.h"

namespace kalidrox {

bool SplitAssignment(std::string_view line, std::string_view& symbol, std::string_view& text) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  symbol = TrimBlanks(line.substr(0, equals));
  text = TrimBlanks(line.substr(equals + 1));
  // An empty text is let through: "h1 =" succeeds and sets h1 to nothing.
  return !symbol.empty();
}

void ReadDataFileLines(std::string_view content, const std::string& fileName, CalcInput& input,
                       ProblemList& problems) {
  int number = 0;
  while (!content.empty()) {
    // Counted before any line is skipped, so that blank and comment lines keep the numbers an
    // editor shows.
    ++number;
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);

    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The comment goes before "=" is looked for, so "# h1 = 0.02" counts as blank.
    line = line.substr(0, line.find('#'));
    if (TrimBlanks(line).empty()) continue;

    std::string_view symbol, text;
    if (!SplitAssignment(line, symbol, text)) {
      problems.Add(InputProblem::Kind::NoEqualsSign, 0, [&] {
        return EntryOrigin{fileName, number, {}}.Describe() + ": expected `symbol = text`, found " +
               QuoteForMessage(TrimBlanks(line));
      });
      continue;
    }
    ApplyEntry(input, symbol, text, EntryOrigin{fileName, number, {}}, false, problems);
  }
}

}  // namespace kalidrox

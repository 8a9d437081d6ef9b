/*
 * Builds the key scripts that tests play. Small scripts are joined into larger ones, each stroke
 * pairing terminal bytes with a PC key; TypeInto passes on just the key and its timing.
 */
#include "support/keystrokes.h"

#include <climits>

#include "platform/pc_keyboard.h"
#include "support/worked_example.h"

namespace kalidrox::support {

// The same single byte serves both sides, so c must be ASCII; kPolishA needs two bytes.
Stroke Typed(char c) { return {std::string(1, c), KeyOfAscii(c)}; }

const Stroke kEnter{"\r", keys::kEnter};
const Stroke kEsc{"\x1b", keys::kEsc};
const Stroke kBackspace{"\x7f", keys::kBackspace};
const Stroke kUp{"\x1b[A", keys::kUp};
const Stroke kDown{"\x1b[B", keys::kDown};
const Stroke kLeft{"\x1b[D", keys::kLeft};
const Stroke kRight{"\x1b[C", keys::kRight};
const Stroke kF1{"\x1bOP", keys::FunctionKey(1)};
const Stroke kF10{"\x1b[21~", keys::FunctionKey(10)};
const Stroke kShiftF4{"\x1b[1;2S", Key{0, 87}};
const Stroke kPolishA{"\xc4\x85", Key{0x86, 0}};

Strokes Join(std::initializer_list<Strokes> parts) {
  Strokes joined;
  for (const Strokes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

Strokes TypedText(std::string_view text) {
  Strokes strokes;
  for (char c : text) strokes.push_back(Typed(c));
  return strokes;
}

Strokes Entry(std::string_view text) { return Join({{Typed('D')}, TypedText(text), {kEnter}}); }

Strokes WorkedExample() {
  Strokes strokes;
  // Down past an entry left to its copy, but not past the last place typed.
  int passedOver = 0;
  // Relies on ENTER moving the cursor on one place. With place 1 typed, 2 and 3 carried over and 4
  // typed, two Downs go in before the entry for 4.
  for (int place = 1; place <= kFieldCount; ++place) {
    const WorkedEntry& entry = WorkedExampleEntry(place);
    if (entry.carriedOver) {
      ++passedOver;
      continue;
    }
    strokes.insert(strokes.end(), static_cast<std::size_t>(passedOver), kDown);
    passedOver = 0;
    strokes = Join({strokes, Entry(entry.text)});
  }
  return strokes;
}

Strokes TypedAhead(Strokes strokes) {
  for (Stroke& stroke : strokes) stroke.typedAhead = true;
  return strokes;
}

void TypeInto(ScriptedHost& host, const Strokes& strokes) {
  for (const Stroke& stroke : strokes) {
    // A count of 0 lets the first poll find the key; INT_MAX holds it back from a computation's
    // polls.
    host.PushKeyAfterPolls(stroke.key, stroke.typedAhead ? 0 : INT_MAX);
  }
}

}  // namespace kalidrox::support

/*
 * Builds key scripts as plain vectors, from single strokes up to whole form entries, and loads
 * them into a scripted host. Each stroke carries both terminal bytes and a key code, but TypeInto
 * passes on only the key and its timing.
 */
#include "support/keystrokes.h"

#include <climits>

#include "platform/pc_keyboard.h"

namespace kalidrox::support {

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
// Two UTF-8 bytes from the terminal stand for one code page byte on the PC side.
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
  // Each run of four kDown passes over r, p, e and α, carried over from A, so the next entry lands
  // on kB and later on kC.
  return Join({Entry("0.05"), Entry("0.04"), Entry("1.75e-8"), Entry("390"), Entry("1e9"),
               Entry("0.1"), Entry("0.0039"), Entry("1.1"), Entry("0.03"), Entry("0.15"),
               {kDown, kDown, kDown, kDown}, Entry("1.05"), Entry("0.04"),
               {kDown, kDown, kDown, kDown}, Entry("1.0"), Entry("350"), Entry("320"),
               Entry("2000"), Entry("0.3"), Entry("2000")});
}

Strokes TypedAhead(Strokes strokes) {
  for (Stroke& stroke : strokes) stroke.typedAhead = true;
  return strokes;
}

void TypeInto(ScriptedHost& host, const Strokes& strokes) {
  for (const Stroke& stroke : strokes) {
    // With INT_MAX a computation that polls the keyboard does not come upon the key early.
    host.PushKeyAfterPolls(stroke.key, stroke.typedAhead ? 0 : INT_MAX);
  }
}

}  // namespace kalidrox::support

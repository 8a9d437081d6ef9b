#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "platform/scripted_host.h"

namespace kalidrox::support {

// A key as a terminal sends it and as the PC gave it, so that one script
// drives both the real program and the headless model.
struct Stroke {
  std::string bytes;
  Key key;
  // Pressed while the program is still busy with the key before: a
  // computation's poll finds it waiting.
  bool typedAhead = false;
};
using Strokes = std::vector<Stroke>;

Stroke Typed(char c);
extern const Stroke kEnter;
extern const Stroke kEsc;
extern const Stroke kBackspace;
extern const Stroke kUp;
extern const Stroke kDown;
extern const Stroke kLeft;
extern const Stroke kRight;
extern const Stroke kF1;
extern const Stroke kF10;
extern const Stroke kShiftF4;
// A Polish letter: a character of the code page without a scan code.
extern const Stroke kPolishA;

Strokes Join(std::initializer_list<Strokes> parts);
Strokes TypedText(std::string_view text);
// D, the text and ENTER: one entry on the data form.
Strokes Entry(std::string_view text);

// The worked example of a copper path with a contact, typed on the form
// from place 1: the entries for A are carried over into B and C, and only
// what differs is typed again. The cursor ends on eE.
Strokes WorkedExample();

// The same keys, pressed while the program is busy.
Strokes TypedAhead(Strokes strokes);

// Puts the keys into the host's script: each typed only when the program
// waits for one, unless it was typed ahead.
void TypeInto(ScriptedHost& host, const Strokes& strokes);

}  // namespace kalidrox::support

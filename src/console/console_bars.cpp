/*
 * Builds coloured texts, menu reading, the key prompt and the status bar from the console's basic
 * calls. Each colour change goes through Set and outlasts the text written with it.
 */
#include "console/console.h"

namespace kalidrox {

void WriteColoured(Console& console, std::initializer_list<ColouredText> parts) {
  for (const ColouredText& part : parts) {
    console.Set(part.role);
    console.Write(part.text);
  }
}

std::uint8_t ReadMenuChoice(Console& console, std::string_view letters) {
  for (;;) {
    std::uint8_t character = console.ReadKeyChar();
    // 'a' - 'A' is 32, so 'd' (100) becomes 'D' (68). The menu's letters must therefore be
    // capitals; a small one would never match.
    if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
    if (letters.find(static_cast<char>(character)) != std::string_view::npos) return character;
  }
}

void AnyKeyPrompt(Console& console) {
  console.Set(AttrBlink);
  console.Write("Cd.- dowolny klawisz..."_pc);
  console.ReadKeyChar();
  console.Set(AttrNormal);
}

void StatusBar(Console& console) {
  // This one-row window stays in force afterwards; a caller drawing elsewhere sets its own.
  console.SetWindow(41, 25, 80, 25);
  console.ClearWindow();
  console.Set(AttrNormal);
  // The parts fill 4 + 1 + 7 + 1 + 6 + 1 + 19 = 39 cells, which leaves the cursor on the last one.
  WriteColoured(console, {
                             {" ╘╡ "_pc, AttrNormal},
                             {"D"_pc, AttrBrightBlink},
                             {"ana    "_pc, AttrNormal},
                             {"P"_pc, AttrBrightBlink},
                             {"omoc  "_pc, AttrNormal},
                             {"K"_pc, AttrBrightBlink},
                             {"oniec ╞═╧══════════"_pc, AttrNormal},
                         });
  // The 40th cell would scroll the one-row window.
  console.WriteCellInPlace(U'╛'_pc, AttrNormal);
}

}  // namespace kalidrox

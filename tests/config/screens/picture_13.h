#pragma once

namespace kalidrox::support {

// Picture 13 with the contact, its 13 lines as they are drawn: a wide A, a
// narrow B and C between them.
inline constexpr const char* kPicture13WithContact = R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│           └┬┼┬┘           │║
║│            │∙│            │║
║│        ┌───┴┼┴───┐        │║
╫┤   A____├─────────┤        ├╫
║│        └───┬┼┬───┘        │║
║│   B────────│∙│            │║
║│           ┌┴┼┴┐           │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)";

}  // namespace kalidrox::support

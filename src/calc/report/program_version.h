#pragma once

namespace kalidrox {

// The version of the project, set by the build.
inline constexpr const char* kProgramVersion = KALIDROX_VERSION;

}  // namespace kalidrox

#pragma once

namespace orx::model {

inline constexpr const char* kProgramTitle = "Tevaro Orx 5.6 - Air Distribution Design Program";
inline constexpr const char* kProgramVersion = "5.6.0";
// Printed in the head of every report: "Tevaro Orx 5.6 / " and the build code.
inline constexpr const char* kProductIdLine = "Tevaro Orx 5.6 / 5.6.0";

} // namespace orx::model

#pragma once

namespace t7 {

// The version text the editor, its About box and t7map show.
inline constexpr const char* VersionText = "0.95 (Beta)";

} // namespace t7

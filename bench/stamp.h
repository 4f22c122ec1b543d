#pragma once

namespace bench {

// The environment variable naming the file the launched stand-in writes its
// start time to; the probe sets it for the menu, whose launches inherit it.
inline constexpr const char* stampVariable = "STAKRO_BENCH_STAMP";

} // namespace bench

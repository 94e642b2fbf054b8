// Work on outside bytes that may run long or wild (rendering an SVG of
// thousands of huge filters takes many seconds on every core) done in a child
// process the program can abandon. The child is forked, limited in memory,
// processor time and cores, does the work, writes its answer to a pipe and
// ends with _exit; the parent reads the answer in short waits and, when the
// time budget is spent or the program is to end, kills and reaps the child.
// The process is single-threaded but for short-lived probe threads, and the
// child only runs the work, which must keep to what is safe after fork.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/pe_icons/file_window.h"

struct ForkedWorkLimits {
  int budgetMs = 1000;                        // wall-clock time from the fork to the answer
  std::size_t maxAnswerBytes = 0;             // a longer answer is not taken
  std::uint64_t moreMemoryBytes = 512 << 20;  // address space beyond the parent's
  int cpuSeconds = 2;
};

// Runs `work` in a child: it writes its answer with WriteAnswer and gives
// whether it succeeded. The answer, when the child succeeded and ended within
// the budget; none when it failed, was killed (by its limits, or because the
// budget was spent or `giveUp` said so, asked between waits of 10 ms) or could
// not be forked.
std::optional<Bytes> RunForked(const std::function<bool(int answer)>& work,
                               const ForkedWorkLimits& limits, bool (*giveUp)());

// Writes all of `bytes` to the answer pipe; false when it could not.
bool WriteAnswer(int answer, std::span<const std::uint8_t> bytes);

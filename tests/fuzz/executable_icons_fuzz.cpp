// Fuzzes the reading of icons out of an executable: the input is the file.
// Whatever it holds, the count is never negative and the same twice, only
// icons below it can be had, and each is an icon file of one image that lies
// whole within it.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "platform/icon_directory.h"
#include "platform/pe_icons/executable_icons.h"
#include "platform/pe_icons/little_endian.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 256};
constexpr int kIconsTried = 3;  // at the start of the file's icons, and just past their end

void CheckIconFile(const Bytes& file) {
  const std::vector<int> edges = IconImageEdges(file, IconDirectoryKind::File);
  FUZZ_CHECK(edges.size() == 1);
  const std::size_t entry = IconEntryAt(0, IconDirectoryKind::File);
  const std::size_t directory = IconDirectoryBytes(1, IconDirectoryKind::File);
  FUZZ_CHECK(Le32(file, entry + 12) == directory);
  FUZZ_CHECK(Le32(file, entry + 8) == file.size() - directory);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryBytes bytes(std::span(data, size));
  const int count = CountExecutableIcons(bytes);
  FUZZ_CHECK(count >= 0);
  FUZZ_CHECK(CountExecutableIcons(bytes) == count);
  for (int index = -1; index < kIconsTried; ++index) {
    for (const int wanted : kSizes) {
      const std::optional<Bytes> icon = ExecutableIconFile(bytes, index, wanted);
      if (index < 0 || index >= count) FUZZ_CHECK(!icon);
      if (icon) CheckIconFile(*icon);
    }
  }
  if (count > kIconsTried) {
    FUZZ_CHECK(!ExecutableIconFile(bytes, count, 32));
    const std::optional<Bytes> last = ExecutableIconFile(bytes, count - 1, 32);
    if (last) CheckIconFile(*last);
  }
  return 0;
}

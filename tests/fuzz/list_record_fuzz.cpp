// Fuzzes the icon list's reading: the input is the list file. It is checked
// at start-up, then read from its first record to its last and round again
// as the display's feed does; every record must keep the list's promises.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "iconlist/icon_list.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/list_record.h"
#include "platform/fakes/memory_files.h"

namespace {

// The promises of one record: 255 bytes as they stand in the file; its path
// is the record without trailing blanks and writes back to the same record.
void CheckRecord(const std::string& record, std::string_view bytesInFile, const std::string& path) {
  FUZZ_CHECK(record.size() == ListRecordLength);
  FUZZ_CHECK(record == bytesInFile);
  FUZZ_CHECK(path.size() <= ListRecordLength);
  FUZZ_CHECK(path.empty() || path.back() != ' ');
  FUZZ_CHECK(record.compare(0, path.size(), path) == 0);
  FUZZ_CHECK(record.find_first_not_of(' ', path.size()) == std::string::npos);
  FUZZ_CHECK(MakeListRecord(path) == record);

  const std::string_view trimmed = TrimBlanks(record);
  FUZZ_CHECK(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '));
  FUZZ_CHECK(std::string_view(path).ends_with(trimmed));
}

void CheckReading(MemoryFiles& files, std::string_view list) {
  const std::unique_ptr<IconListReader> reader = OpenIconList(files);
  FUZZ_CHECK(reader != nullptr);
  const std::int64_t records = reader->RecordCount();
  FUZZ_CHECK(records == static_cast<std::int64_t>(list.size() / ListRecordLength));

  // Two passes, wrapping round after the last record as the feed does; the
  // second pass must give the first pass's paths again.
  // Like the feed, every read reuses one path buffer.
  std::vector<std::string> firstPass;
  std::string path;
  std::int64_t k = 0;
  for (std::int64_t reads = 0; reads < 2 * records; ++reads) {
    ++k;
    FUZZ_CHECK(reader->ReadPath(k, path));
    const std::size_t offset = static_cast<std::size_t>(k - 1) * ListRecordLength;
    CheckRecord(reader->ListRecord(), list.substr(offset, ListRecordLength), path);
    if (reads < records) {
      firstPass.push_back(path);
    } else {
      FUZZ_CHECK(path == firstPass[static_cast<std::size_t>(k - 1)]);
    }
    if (k == records) k = 0;
  }

  // Record numbers outside the list read nothing and leave both buffers alone.
  const std::string last = reader->ListRecord();
  const std::string lastPath = path;
  for (const std::int64_t n :
       {std::int64_t{0}, std::int64_t{-1}, records + 1, std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min()}) {
    FUZZ_CHECK(!reader->ReadPath(n, path));
    FUZZ_CHECK(reader->ListRecord() == last);
    FUZZ_CHECK(path == lastPath);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string list(reinterpret_cast<const char*>(data), size);
  MemoryFiles files;
  const std::string place = IconListPath(files);
  files.AddFile(place, list);

  // Start-up keeps a list of at least one whole record, unchanged, and deletes any other.
  const bool ready = CheckIconList(files);
  FUZZ_CHECK(ready == (size >= ListRecordLength));
  FUZZ_CHECK(files.IsFile(place) == ready);
  if (!ready) {
    FUZZ_CHECK(OpenIconList(files) == nullptr);
    return 0;
  }
  FUZZ_CHECK(files.Contents(place) == list);
  CheckReading(files, list);
  return 0;
}

// pikrim-replay RECORD [OPTION...]: the frames a run of pikrim recorded
// (PIKRIM_FRAME_RECORD=RECORD) presented again through the same host at the
// same pace, composing nothing: the floor that bench/ sets the run against.
// The options are pikrim's and choose the host alike; the default is
// -fullscreen.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "apps/replay/frame_replay.h"
#include "apps/x11/display_host.h"
#include "platform/linux/locale_texts.h"
#include "platform/x11/pread_file_bytes.h"
#include "platform/x11/x11_color_names.h"
#include "stage/frame_record.h"
#include "startup/saver_options.h"

constexpr std::uint64_t kMostRecordBytes = 256u << 20;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pikrim-replay RECORD [pikrim's options]\n");
    return 2;
  }
  // A run's record is a few MB; a path to anything else is not read.
  const std::optional<Bytes> bytes = PreadFileBytes(argv[1], kMostRecordBytes).ReadWhole();
  std::istringstream in(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
  const std::optional<FrameRecordText> record = ReadFrameRecord(in);
  if (!record) {
    std::fprintf(stderr, "pikrim-replay: %s is not a frame record\n", argv[1]);
    return 1;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  if (args.empty()) args.push_back("-fullscreen");
  const std::variant<SaverOptions, int> taken =
      TakeSaverCommandLine(args, std::getenv("XSCREENSAVER_WINDOW"), X11ColorNameLookup(),
                           LocaleTexts(), std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&taken)) return *status;
  SaverOptions options = std::get<SaverOptions>(taken);

  std::string error;
  const std::vector<std::string> commandLine(argv, argv + argc);
  const std::unique_ptr<Host> host = OpenDisplayHost(options, commandLine, error);
  if (!host) {
    std::fprintf(stderr, "pikrim-replay: %s\n", error.c_str());
    return 1;
  }
  ReplayFrames(*host, *record, std::cout);
  host->EndProgram();
}

// A display on the test host: settings from an empty store (the start-up
// defaults), a memory icon list of synthetic icon files, a scripted random,
// a simulated CD drive; started as with "/s" unless a test gives its start.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/start_request.h"
#include "display/display_form.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/icon_list_writer.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/memory_settings_store.h"
#include "platform/fakes/scripted_random.h"
#include "platform/fakes/simulated_cd.h"
#include "platform/fakes/synthetic_icons.h"
#include "platform/fakes/test_host.h"
#include "startup/load_settings.h"

class DisplayFixture {
 public:
  explicit DisplayFixture(int screenW = 1024, int screenH = 768,
                          StartRequest start = SaverSystemRun)
      : host(screenW, screenH), start(start) {
    MemorySettingsStore empty;
    LoadSettings(empty, settings);
    host.Frames().keepFrames = false;
  }

  // Writes the list: one record per file, each holding `count` synthetic icons.
  void UseFiles(const std::vector<std::pair<std::string, int>>& list) {
    auto writer = CreateIconList(files);
    for (const auto& [path, count] : list) {
      icons.AddFile(path, count);
      writer->Write(path);
    }
  }

  // Loads the display with its feed stopped, for driving the engine by hand.
  DisplayContext& Load() {
    form.Show();
    host.StopTimers();
    return form.Context();
  }

  // Loads the display and serves events until the program ends (or nothing
  // can happen any more); true when it ended.
  bool Run() {
    form.Show();
    try {
      host.RunUntilNoWindows();
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }

  // Ends the program at the first event pump after `frames` refreshes.
  void EndAtFrame(int frames) {
    host.AtFrame(frames, [this] { host.EndProgram(); });
  }

  TestHost host;
  StartRequest start;
  Settings settings;
  ScriptedRandom random{99};
  MemoryFiles files{"C:\\Pikrim"};
  SyntheticIcons icons;
  SimulatedCd cd{host.Clock()};  // a drive with no disc until a test inserts one
  DisplayForm form{
      host, start, random, settings, icons, cd, [this] { return OpenIconList(files); }};
};

// Runs `body` and reports whether the program ended inside it.
inline bool EndsProgram(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramEnded&) {
    return true;
  }
  return false;
}

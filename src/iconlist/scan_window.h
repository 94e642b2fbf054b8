// The scan window Pikrim_F: runs the scan in its first timer event, shows the
// file being examined and the two counters, types out a message, and ends the
// whole program when the user cancels or closes it before the scan has finished.
// Processes sharing the list scan one at a time: while another holds the list's
// lock, the window shows that scan's progress, and then takes its list, or
// scans itself when the other ended without one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "iconlist/scan.h"
#include "iconlist/staged_icon_list.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/icon_source.h"

inline constexpr int ScanTimerMs = 100;    // Timer1: the scan, once
inline constexpr int TypingTimerMs = 100;  // Timer2: one character of the message
// A network drive whose root has not answered within this time is left out.
inline constexpr int NetworkRootDeadlineMs = 10000;
inline constexpr int NetworkRootPollMs = 50;
// How often a window waiting for another process's scan looks at it.
inline constexpr int ListLockPollMs = 200;

class ScanWindow : public WindowEvents, private ScanView {
 public:
  // listReady is the program's ListReady: true after a finished scan, false
  // after a cancel. The scan lists the files of the six kinds with icons.
  ScanWindow(Host& host, Files& files, IconSource& icons, bool& listReady);
  // The scan lists the files the rule keeps.
  ScanWindow(Host& host, Files& files, IconFileRule& rule, bool& listReady);
  ~ScanWindow() override;

  // Loads the window and shows it modally; returns once the finished scan has
  // closed it. A cancel ends the program instead.
  void ShowModal();

  // Unload. Closing the window before the scan has finished ends the
  // program; the list it was to replace stays.
  void OnClose() override;

  // Runs after the new list is in its place, while it is still this scan's.
  void OnListStored(std::function<void()> stored) { onStored_ = std::move(stored); }
  // The records of a finished scan whose list could not be stored; null otherwise.
  const std::shared_ptr<std::string>& HeldList() const { return held_; }

 private:
  enum class Phase { Waiting, Scanning, Finished, Cancelled };

  void Load();
  void CreateControls();
  void Scan();      // Timer1
  void TypeNext();  // Timer2
  void Cancel();    // cmd_can
  // What a stopped scan does to the list, the lock and ListReady.
  void StopScan(bool dropOldList);
  // Takes the list's lock, showing another process's scan while it waits;
  // true when that scan left a usable list meanwhile.
  bool TakeListLock();
  void ShowProgressOf(const std::string& shared);
  void StoreList();
  int Scaled(int pixelsAt96) const;

  // ScanView
  void ShowFile(const std::string& path) override;
  void ShowCounts(std::int32_t found, std::int32_t seen) override;
  void LetEventsRun() override;
  bool NetworkRootAnswers(const std::string& root) override;

  Host& host_;
  Files& files_;
  std::unique_ptr<IconFileRule> ownRule_;  // the six kinds' rule, when the window made it
  IconFileRule& rule_;
  bool& listReady_;
  Phase phase_ = Phase::Waiting;
  std::string messageText_;                // the message in the host's language
  std::vector<std::string_view> message_;  // messageText_, one character each
  int p_ = 0;                              // characters typed
  std::string countText_;
  std::unique_ptr<ListLock> lock_;
  std::unique_ptr<StagedIconList> list_;
  std::function<void()> onStored_;
  std::shared_ptr<std::string> held_;

  // Containers before what they contain, so the contents go first.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Surface> Pic_Mbl_;
  std::unique_ptr<Picture> Pic_B_, Pic_C_;
  std::unique_ptr<Label> lbl_msg_, lbl_FName_, lbl_, lbl_F_Cnt_;
  std::unique_ptr<Button> cmd_can_;
  std::unique_ptr<Timer> Timer1_, Timer2_;
};

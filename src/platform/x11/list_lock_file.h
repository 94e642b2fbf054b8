// The icon list's lock between processes that share a home: flock() on a
// file beside the list, which the kernel releases when its holder ends,
// however it ends. The file's text is the holder's last shared progress.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

// The lock of the list at listPath (its file listPath + ".lock"); null while
// another process holds it. Where the lock file cannot be made, nothing can
// be written beside the list either: the lock is had, and shares nothing.
std::unique_ptr<ListLock> TryLockListFile(const std::string& listPath);
// The first line of the lock file's text, at most a few KB; empty when none.
std::string ProgressOfListLockFile(const std::string& listPath);

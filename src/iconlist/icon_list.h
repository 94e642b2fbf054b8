// The icon list file: where it lives, whether it is usable, and its deletion.
//
// Its place is the root of the program's drive. Where a file cannot be
// created there (a standard user may not create files in a drive root), the
// list lives in the user's local application data folder instead; readers
// look there whenever the root holds no list. A system that keeps the list in
// a folder of its own (Files::IconListFolder) has that one place only.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"

inline constexpr const char* IconListName = "ピクリム.pth";
inline constexpr const char* IconListFolderName = "Pikrim";  // in the local application data folder

// The first three characters of the program's folder, then the list's name;
// on a system with a list folder of its own, the name in that folder.
std::string IconListPath(Files& files);

// The per-user place: <local application data>\Pikrim\ピクリム.pth; empty
// when the system has no such folder or a list folder of its own.
std::optional<std::string> FallbackIconListPath(Files& files);

// Whether the path names a file that can be opened for reading, after
// dropping one final "\"; a folder is not a file.
bool FileExists(Files& files, const std::string& path);

// Where the list is: its first place when a file is there, else the
// per-user place when a file is there; empty when there is none.
std::optional<std::string> FindIconList(Files& files);

// Whether a usable list exists: one that opens, can be measured and holds at
// least one whole record. An unusable list is deleted (a failed delete leaves it).
bool CheckIconList(Files& files);

// Deletes the list at every place where one exists, so that no old or
// half-written list survives a new or cancelled scan. A failed delete leaves the file.
void DeleteIconList(Files& files);

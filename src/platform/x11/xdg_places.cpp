/*
 * Turns the HOME and XDG variables into the folders searched for icons and the one the icon list
 * is kept in. ProcessXdgEnvironment takes the values as they are; the other functions work only on
 * the struct they are given, and drop unusable paths through Absolute. IconFolders builds on
 * DataFolders, so its order follows from there.
 */
#include "platform/x11/xdg_places.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// An absolute path without its final "/"s ("/" itself stays).
std::optional<std::string> Absolute(const std::optional<std::string>& path) {
  if (!path || !path->starts_with('/')) return std::nullopt;
  std::string folder = *path;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// The folder below home, when home is known.
std::optional<std::string> BelowHome(const XdgEnvironment& env, const char* below) {
  const std::optional<std::string> home = Absolute(env.home);
  if (!home) return std::nullopt;
  // A home of "/" becomes empty first, giving "/.cache" and not "//.cache".
  return (*home == "/" ? std::string() : *home) + below;
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = list.find(':', start)) != std::string::npos; start = end + 1) {
    // Empty parts are kept, so "/a::/b" gives "/a", "" and "/b"; DataFolders drops the empty one
    // through Absolute.
    parts.push_back(list.substr(start, end - start));
  }
  parts.push_back(list.substr(start));
  return parts;
}

}  // namespace

XdgEnvironment ProcessXdgEnvironment() {
  XdgEnvironment env{Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_DATA_DIRS"),
                     Variable("XDG_CACHE_HOME")};
  if (!env.home || env.home->empty()) {
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
      // getpwuid's result lies in storage that later calls may overwrite, so the path is copied.
      env.home = user->pw_dir;
    }
  }
  return env;
}

std::vector<std::string> DataFolders(const XdgEnvironment& env) {
  std::vector<std::string> folders;
  const auto add = [&folders](const std::optional<std::string>& folder) {
    // The first occurrence keeps its place. Final slashes are already gone, so "/usr/share/" and
    // "/usr/share" count as one.
    if (folder && std::find(folders.begin(), folders.end(), *folder) == folders.end()) {
      folders.push_back(*folder);
    }
  };
  const std::optional<std::string> dataHome = Absolute(env.dataHome);
  add(dataHome ? dataHome : BelowHome(env, "/.local/share"));
  // The default replaces only an unset or empty list; one holding nothing but relative paths adds
  // no folders.
  const bool dirsSet = env.dataDirs && !env.dataDirs->empty();
  for (const std::string& dir : Split(dirsSet ? *env.dataDirs : "/usr/local/share:/usr/share")) {
    add(Absolute(dir));
  }
  return folders;
}

std::vector<std::string> IconFolders(const XdgEnvironment& env) {
  std::vector<std::string> folders;
  if (const std::optional<std::string> dotIcons = BelowHome(env, "/.icons")) {
    folders.push_back(*dotIcons + "/");
  }
  for (const std::string& data : DataFolders(env)) {
    const std::string base = data == "/" ? std::string() : data;
    folders.push_back(base + "/icons/");
    folders.push_back(base + "/pixmaps/");
  }
  return folders;
}

std::string IconListFolderOf(const XdgEnvironment& env) {
  const std::optional<std::string> cacheHome = Absolute(env.cacheHome);
  const std::optional<std::string> cache = cacheHome ? cacheHome : BelowHome(env, "/.cache");
  if (!cache) return "/tmp/pikrim";
  return (*cache == "/" ? std::string() : *cache) + "/pikrim";
}

// The desktop's places by the XDG Base Directory rules: where the scan looks
// for icons and where the icon list is kept. Values that are unset, empty or
// not absolute paths are ignored, as the rules say.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct XdgEnvironment {
  std::optional<std::string> home;       // $HOME (or the user's home from the password database)
  std::optional<std::string> dataHome;   // $XDG_DATA_HOME
  std::optional<std::string> dataDirs;   // $XDG_DATA_DIRS
  std::optional<std::string> cacheHome;  // $XDG_CACHE_HOME
};

// The values of this process's environment.
XdgEnvironment ProcessXdgEnvironment();

// $XDG_DATA_HOME (default ~/.local/share), then every $XDG_DATA_DIRS entry in
// its order (default /usr/local/share:/usr/share), each once, without a final "/".
std::vector<std::string> DataFolders(const XdgEnvironment& env);

// The home's ".icons/" when the home is known, then the "icons/" and
// "pixmaps/" folders of every data folder, in that order, as the icon theme
// rules search them.
std::vector<std::string> IconFolders(const XdgEnvironment& env);

// $XDG_CACHE_HOME/pikrim (default ~/.cache/pikrim); /tmp/pikrim when no home is known.
std::string IconListFolderOf(const XdgEnvironment& env);

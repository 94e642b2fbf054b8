/*
 * Joins paths with the separator that the folder's first character implies.
 */
#include "platform/path_form.h"

char SeparatorOf(std::string_view path) { return path.starts_with('/') ? '/' : '\\'; }

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  const char separator = SeparatorOf(folder);
  // An empty folder gives "\name".
  if (path.empty() || path.back() != separator) path += separator;
  return path.append(name);
}

#include "apps/x11/program_locale.h"

#include <clocale>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/linux/locale_texts.h"

namespace {

std::string CatalogueFolder() {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) return PIKRIM_INSTALLED_CATALOGUES;
  const std::filesystem::path beside = program.parent_path() / "locale";
  if (std::filesystem::is_directory(beside, failed)) return beside;
  // The way from the installed program's folder to the installed catalogues, so a package
  // installed under another prefix than the build's still finds them.
  return (program.parent_path() / PIKRIM_CATALOGUES_FROM_PROGRAM).lexically_normal();
}

}  // namespace

void UseTheUsersLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  BindLocaleTexts(CatalogueFolder());
}

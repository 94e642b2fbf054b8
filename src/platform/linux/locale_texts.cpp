/*
 * Reads texts from a gettext domain named in each call, leaving the process's default domain
 * alone.
 */
#include "platform/linux/locale_texts.h"

#include <libintl.h>

void BindLocaleTexts(const std::string& folder) {
  bindtextdomain(PikrimTextDomain, folder.c_str());
  bind_textdomain_codeset(PikrimTextDomain, "UTF-8");
}

std::string LocaleText(const char* english) { return dgettext(PikrimTextDomain, english); }

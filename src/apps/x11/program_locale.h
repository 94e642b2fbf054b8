// The locale the Linux program runs in: the user's, from the environment.
#pragma once

// Takes every category of the locale from the environment (LC_ALL, LC_*,
// LANG), numbers apart: they keep the point of stored texts and X resources.
// The texts come from the catalogues beside the program in its build folder
// (locale/), else from those installed with it (share/locale of its prefix).
void UseTheUsersLocale();

/*
 * Registers the icon library with both the files and the icons at construction.
 */
#include "apps/x11/stand_in_services.h"

#include "apps/render/icon_library.h"

StandInServices::StandInServices() { AddIconLibrary(files_, icons_); }

/*
 * Counts protocol errors in one process-wide counter. ErrorTrap syncs, notes the count, and syncs
 * again in Failed, so errors of earlier requests are not blamed on the trapped ones.
 */
#include "platform/x11/x_errors.h"

namespace {

unsigned long errorCount = 0;

int RememberError(Display*, XErrorEvent*) {
  ++errorCount;
  return 0;
}

}  // namespace

void InstallQuietErrorHandler() { XSetErrorHandler(RememberError); }

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  errorsBefore_ = errorCount;
}

bool ErrorTrap::Failed() {
  XSync(display_, False);
  return errorCount != errorsBefore_;
}

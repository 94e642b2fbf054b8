#include "platform/detached_probe.h"

#include <system_error>
#include <thread>

DetachedProbe::DetachedProbe(std::function<void()> look) {
  if (!look) {
    answered_->store(true);
    return;
  }
  try {
    std::thread([answered = answered_, look = std::move(look)] {
      look();
      answered->store(true);
    }).detach();
  } catch (const std::system_error&) {
    answered_->store(true);  // no thread to spare: the listing itself will tell
  }
}

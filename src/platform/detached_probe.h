// A drive probe whose look at the root runs on a thread of its own that is
// never waited for: a network drive that does not answer may hold it for a
// long time. The thread shares nothing with the caller but the flag it sets.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/files.h"

class DetachedProbe final : public DriveProbe {
 public:
  // look: the call on the root that may not return soon; empty when the root
  // cannot be looked at, which answers at once.
  explicit DetachedProbe(std::function<void()> look);
  bool Answered() override { return answered_->load(); }

 private:
  std::shared_ptr<std::atomic<bool>> answered_ = std::make_shared<std::atomic<bool>>(false);
};

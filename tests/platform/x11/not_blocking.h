// Runs a call that must not wait on what it opens (a named pipe, a device) on
// a thread of its own; a call still running after two seconds fails the test,
// and `release` (for a pipe, opening its other end) lets it go.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>

template <typename T>
T WithoutBlocking(const std::string& what, const std::function<T()>& call,
                  const std::function<void()>& release) {
  std::future<T> answer = std::async(std::launch::async, call);
  if (answer.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
    ADD_FAILURE() << what << " blocked";
    release();
  }
  return answer.get();
}

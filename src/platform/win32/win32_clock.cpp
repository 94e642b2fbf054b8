#include "platform/win32/win32_clock.h"

#include "platform/win32/windows_api.h"

Win32Clock::Win32Clock() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  frequency_ = static_cast<std::uint64_t>(frequency.QuadPart);
}

// Whole seconds and the remainder apart, so the product cannot overflow.
std::uint64_t Win32Clock::NowMicros() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  const auto ticks = static_cast<std::uint64_t>(counter.QuadPart);
  return ticks / frequency_ * 1000000 + ticks % frequency_ * 1000000 / frequency_;
}

#pragma once

#include <functional>
#include <string>

namespace dc::shell::test {

// The address sanitizer reserves far more address space than any memory limit allows.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCanLimitMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kCanLimitMemory = false;
#else
inline constexpr bool kCanLimitMemory = true;
#endif
#else
inline constexpr bool kCanLimitMemory = true;
#endif

// Runs `work` in a child process whose memory may grow by at most `extra_bytes` beyond what
// this process holds, and which is stopped after `seconds`. Returns "done" when `work`
// returned true, otherwise how the child ended ("failed", "out of memory", "timed out", ...).
std::string RunLimited(const std::function<bool()>& work, size_t extra_bytes, unsigned seconds);

}  // namespace dc::shell::test

#pragma once
// A full disk for tests: the largest file the process may write is lowered for
// the length of a call. The limit holds for root as well, unlike file
// permissions, so the tests run the same under CI.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace trv::test {

// Runs write() with writes beyond limit bytes of any file failing (EFBIG).
template <typename Write>
void WithFileSizeLimit(rlim_t limit, Write write) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit lowered = saved;
  lowered.rlim_cur = limit;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
  write();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
}

}  // namespace trv::test

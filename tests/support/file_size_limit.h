#pragma once
// Holds the process's file-size limit low while it lives, so every write past it fails (the
// way a full disk refuses a write) instead of the limit's signal ending the test.
#include <signal.h>
#include <sys/resource.h>

namespace tavix::test_support {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit saved_{};
};

} // namespace tavix::test_support

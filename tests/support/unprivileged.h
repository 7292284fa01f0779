#pragma once
// Permissions only bind a process that is not root: tests running as root act as nobody
// while the guard lives (the saved user id lets them become root again).
#include <unistd.h>

#include <gtest/gtest.h>

namespace tavix::test_support {

class Unprivileged {
public:
  static constexpr uid_t NOBODY = 65534;

  Unprivileged() {
    if (::geteuid() == 0) switched_ = ::seteuid(NOBODY) == 0;
  }
  ~Unprivileged() {
    if (switched_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;
  bool effective() const { return switched_ || ::geteuid() != 0; }

private:
  bool switched_ = false;
};

} // namespace tavix::test_support

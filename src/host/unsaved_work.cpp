#include "host/unsaved_work.h"

#include "editor/level/recovery_copy.h"

namespace host {

void unsaved_work_poll() {
  if (const int noted = noted_end_signal()) {
    tavix::write_recovery_copy_now();
    end_by_signal(noted);
  }
  // The clock only while there is something to keep, and a coarse one: this runs at every poll.
  if (tavix::recovery_copy_due()) tavix::keep_recovery_copy(coarse_clock_ms());
}

void unsaved_work_save_now() { tavix::write_recovery_copy_now(); }

int run_keeping_unsaved_work(platform::Host& host, const std::function<void()>& program) {
  int status = 0;
  try {
    status = platform::run_with_host(host, program);
  } catch (...) {
    tavix::write_recovery_copy_now();
    throw;
  }
  tavix::write_recovery_copy_now();
  if (const int noted = noted_end_signal()) end_by_signal(noted); // came after the last poll
  return status;
}

} // namespace host

#include "host/turn_clock.h"

#include <algorithm>

namespace host {

void TurnClock::turn_taken(double now_ms) {
  turn_ms_ = read_ms_ = now_ms;
  polls_untimed_ = 0;
}

bool TurnClock::read(double now_ms, double interval_ms) {
  // The clock may be coarse (a page's counts in tenths of a millisecond): a span read as
  // nothing says the polls are quick.
  const double span_ms = now_ms - read_ms_;
  const double wanted_span_ms = READ_SPAN_MS * polls_untimed_;
  polls_between_reads_ = span_ms * MOST_POLLS_UNTIMED <= wanted_span_ms
                             ? MOST_POLLS_UNTIMED
                             : std::max(1, static_cast<int>(wanted_span_ms / span_ms));
  read_ms_ = now_ms;
  polls_untimed_ = 0;
  return now_ms - turn_ms_ >= interval_ms;
}

} // namespace host

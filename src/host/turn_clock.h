#pragma once
// Whether a busy program owes the browser a turn, for a host whose clock is a call out of the
// program: at hundreds of polls a millisecond, reading it at every poll costs more than the
// poll's own work. The clock is read again after as many polls as took about READ_SPAN_MS the
// last time, and after at most MOST_POLLS_UNTIMED, so that a loop that slows down still gets
// its turns nearly on time.

namespace host {

class TurnClock {
public:
  static constexpr double READ_SPAN_MS = 0.25;
  static constexpr int MOST_POLLS_UNTIMED = 8;

  // At a busy poll: whether interval_ms have gone by since the last turn. read_ms, the clock,
  // is called only when it is time to look.
  template <typename ReadMs> bool due(double interval_ms, ReadMs&& read_ms) {
    if (++polls_untimed_ < polls_between_reads_) return false;
    return read(read_ms(), interval_ms);
  }

  // The browser had its turn, which ended at now_ms.
  void turn_taken(double now_ms);

  // For tests: the polls until the next look at the clock, counted from the last one.
  int polls_between_reads() const { return polls_between_reads_; }

private:
  bool read(double now_ms, double interval_ms);

  double turn_ms_ = 0;
  double read_ms_ = 0;
  int polls_untimed_ = 0; // busy polls since the clock was last read
  int polls_between_reads_ = 1;
};

} // namespace host

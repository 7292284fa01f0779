#include "host/frame_pacing.h"

namespace host {

void FramePacing::set_refresh_rate(int hz) {
  const int rate = hz > 1 ? hz : UNKNOWN_RATE_HZ;
  if (rate == hz_) return; // a move on the same display keeps the count
  hz_ = rate;
  origin_ms_ = last_ms_;
  shown_refresh_ = 0;
}

uint64_t FramePacing::refresh_at(uint64_t now_ms) const {
  return now_ms < origin_ms_ ? 0 : (now_ms - origin_ms_) * static_cast<uint64_t>(hz_) / 1000;
}

uint64_t FramePacing::ms_until_next(uint64_t now_ms) const {
  if (!shown_once_ || refresh_at(now_ms) > shown_refresh_) return 0;
  // The first millisecond of the next refresh: (refresh + 1) * 1000 / rate, rounded up.
  const uint64_t rate = static_cast<uint64_t>(hz_);
  const uint64_t next_ms = origin_ms_ + ((shown_refresh_ + 1) * 1000 + rate - 1) / rate;
  return next_ms - now_ms;
}

void FramePacing::shown(uint64_t now_ms) {
  if (!shown_once_) origin_ms_ = now_ms;
  shown_once_ = true;
  shown_refresh_ = refresh_at(now_ms);
  last_ms_ = now_ms;
}

} // namespace host

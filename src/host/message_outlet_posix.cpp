// POSIX programs always have their standard streams: nothing to redirect.
#include "host/message_outlet.h"

namespace host {

struct MessageOutlet::Kept {};

MessageOutlet::MessageOutlet() = default;
MessageOutlet::~MessageOutlet() = default;

} // namespace host

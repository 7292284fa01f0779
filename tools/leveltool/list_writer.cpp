/*
 * Builds the "number name" label of an actor type, copied from a table made on the first call for
 * known types and put together on the spot for other numbers.
 */
#include "leveltool/list_writer.h"

#include <vector>

#include "model/actor_table.h"
#include "model/globals.h"

namespace leveltools {

ListWriter& ListWriter::actor_type_label(int type) {
  const auto made = [](ListWriter& line, int type) {
    const char* description = tavix::actor_description(type);
    line.number(type).character(' ').text(description ? description : "unknown type");
  };
  // The table's types labelled once: a list of 21,845 actors names one for each.
  static const std::vector<std::string> labels = [&made] {
    std::vector<std::string> all(tavix::ACTOR_TYPES);
    for (int known = 0; known < tavix::ACTOR_TYPES; ++known) {
      // Its destructor adds the label to the string as each round ends.
      ListWriter label(all[size_t(known)]);
      made(label, known);
    }
    return all;
  }();
  if (type >= 0 && type < tavix::ACTOR_TYPES) return text(labels[size_t(type)]);
  made(*this, type);
  return *this;
}

} // namespace leveltools

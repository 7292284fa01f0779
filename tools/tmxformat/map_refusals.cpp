/*
 * Holds the wording of the errors and of the places they name, so that a reader can report the
 * same problem in the same words. The refuse functions throw whenever they are called, and callers
 * depend on that by going on as if the value were good. The check functions test their arguments
 * and return when these are acceptable.
 */
#include "tmxformat/map_refusals.h"

#include "tmxformat/tmx_map.h"
#include "tmxformat/tmx_reader.h"

namespace tmx {

std::string quoted(const std::string& name) { return "'" + name + "'"; }
// Gives "layer 'Ground'" for Ground; the JSON reader puts "object " in front for an object layer.
std::string layer_place(const std::string& name) { return "layer " + quoted(name); }
std::string tileset_place(const std::string& name) { return "tileset " + quoted(name); }
std::string object_place(int id) { return "object " + std::to_string(id); }
std::string object_of_layer_place(const std::string& layer) {
  return "an object of layer " + quoted(layer);
}

void refuse_missing(const std::string& place, const std::string& name) {
  throw FormatError{place + ": no " + name};
}

// The text is the value as found, so a message reads "layer 'Ground': width '3.5' is not a whole
// number".
void refuse_not_whole_number(const std::string& place, const std::string& name,
                             const std::string& text) {
  throw FormatError{place + ": " + name + " '" + text + "' is not a whole number"};
}

void refuse_not_number(const std::string& place, const std::string& name, const std::string& text) {
  throw FormatError{place + ": " + name + " '" + text + "' is not a number"};
}

void refuse_not_tile_number(const std::string& place, const std::string& text) {
  throw FormatError{place + ": gid '" + text + "' is not a tile number"};
}

void refuse_unnamed_property(const std::string& place) {
  throw FormatError{place + ": a property without a name"};
}

void refuse_negative_tile_id(const std::string& place) {
  throw FormatError{place + ": negative id"};
}

void refuse_no_data(const std::string& place) { throw FormatError{place + ": no data"}; }

void refuse_chunks(const std::string& place) {
  throw FormatError{place + ": data in chunks (an infinite map)"};
}

void refuse_template(const std::string& place) {
  throw FormatError{place + ": objects from templates are not supported"};
}

void refuse_tile_count(const std::string& place, size_t tiles, size_t cells) {
  throw FormatError{place + ": " + std::to_string(tiles) + " tiles in the data, the layer has " +
                    std::to_string(cells) + " cells"};
}

void refuse_not_tileset(const std::string& place) { throw FormatError{place + ": not a tileset"}; }

void check_layer_size(const std::string& place, int width, int height) {
  // The cast widens before multiplying, as 100000 x 100000 does not fit a 32-bit int. Each side is
  // tested for its sign because two negative sides have a positive product. A side of 0 passes.
  if (width < 0 || height < 0 || (long long)width * height > MAX_LAYER_CELLS)
    throw FormatError{place + ": " + std::to_string(width) + " x " + std::to_string(height) +
                      " cells is not a size this tool reads"};
}

void check_firstgid(int firstgid) {
  // Gid 0 stands for an empty cell, so the first tile of a tileset cannot have it.
  if (firstgid < 1)
    throw FormatError{"a tileset of the map: firstgid " + std::to_string(firstgid) + " is below 1"};
}

} // namespace tmx

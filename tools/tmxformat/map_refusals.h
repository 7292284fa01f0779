#pragma once
// What the two readers (TMX and JSON) refuse and how they name a place, in one set of words,
// so that a refusal one form makes the other makes alike, and a message reads the same
// whichever form the map was kept in.
#include <cstddef>
#include <string>

namespace tmx {

// A name as messages give it: in single quotes.
std::string quoted(const std::string& name);
std::string layer_place(const std::string& name);            // layer 'NAME'
std::string tileset_place(const std::string& name);          // tileset 'NAME'
std::string object_place(int id);                            // object ID
std::string object_of_layer_place(const std::string& layer); // an object of layer 'NAME'

// Each throws FormatError "PLACE: why".
[[noreturn]] void refuse_missing(const std::string& place, const std::string& name);
[[noreturn]] void refuse_not_whole_number(const std::string& place, const std::string& name,
                                          const std::string& text);
[[noreturn]] void refuse_not_number(const std::string& place, const std::string& name,
                                    const std::string& text);
[[noreturn]] void refuse_not_tile_number(const std::string& place, const std::string& text);
[[noreturn]] void refuse_unnamed_property(const std::string& place);
[[noreturn]] void refuse_negative_tile_id(const std::string& place);
[[noreturn]] void refuse_no_data(const std::string& place);
[[noreturn]] void refuse_chunks(const std::string& place);
[[noreturn]] void refuse_template(const std::string& place);
[[noreturn]] void refuse_tile_count(const std::string& place, size_t tiles, size_t cells);
[[noreturn]] void refuse_not_tileset(const std::string& place);

// A tile layer of negative size or more than MAX_LAYER_CELLS cells, and a map's tileset
// whose firstgid is below 1.
void check_layer_size(const std::string& place, int width, int height);
void check_firstgid(int firstgid);

} // namespace tmx

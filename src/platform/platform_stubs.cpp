// Placeholder bodies so the tree links while the real platform is written; each file
// that implements a header replaces its part here.
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace platform {

void vga_set_mode_12h() {}
void port_out(uint16_t, uint8_t) {}
uint8_t vga_read(uint32_t) { return 0; }
void vga_write(uint32_t, uint8_t) {}
static uint8_t zero_plane[VGA_WINDOW_BYTES];
const uint8_t* vga_plane(int) { return zero_plane; }
void vga_plane_poke(int, uint32_t, uint8_t) {}
uint8_t vga_map_mask() { return 0x0F; }
uint8_t vga_read_map_select() { return 0; }
uint8_t vga_write_mode() { return 0; }
uint8_t vga_bit_mask() { return 0xFF; }
uint64_t vga_screen_generation() { return 0; }

void screen_clear() {}
void text_locate(int, int) {}
int text_row() { return 1; }
int text_column() { return 1; }
void text_print(std::string_view) {}
void text_newline() {}
void text_print_line(std::string_view) {}
void text_tab() {}
std::string text_input(bool, bool) { return {}; }
void draw_rectangle(int, int, int, int, uint8_t) {}
static const uint8_t blank_glyph[16] = {};
const uint8_t* font_glyph(unsigned char) { return blank_glyph; }
uint8_t screen_pixel(int, int) { return 0; }
void screen_to_indexed(uint8_t*) {}
void screen_to_rgb(uint32_t*) {}

void keyboard_push(uint8_t, uint8_t) {}
size_t keyboard_pending() { return 0; }
void keyboard_clear() {}
std::string keyboard_inkey() { return {}; }
void keyboard_wait_key() {}

static MouseState state;
MouseRegisters mouse_interrupt(MouseRegisters in) { return in; }
const MouseState& mouse_state() { return state; }
bool mouse_pointer_visible() { return false; }
void mouse_set_present(bool) {}
void mouse_host_move(int, int) {}
void mouse_host_buttons(uint16_t) {}

static std::filesystem::path dir = ".";
void files_set_directory(const std::filesystem::path& d) { dir = d; }
const std::filesystem::path& files_directory() { return dir; }
bool file_name_is_plain(const std::string&) { return false; }
bool file_open(const std::string&) { return false; }
bool file_is_open() { return false; }
uint32_t file_length() { return 0; }
uint32_t file_position() { return 0; }
void file_seek(uint32_t) {}
uint8_t file_read_byte() { return 0; }
uint16_t file_read_word() { return 0; }
void file_read_block(uint8_t*, size_t) {}
bool file_write_byte(uint8_t) { return false; }
bool file_write_word(uint16_t) { return false; }
bool file_write_block(const uint8_t*, size_t) { return false; }
bool file_flush() { return false; }
void file_close() {}
void file_close_all() {}
bool file_exists(const std::string&) { return false; }
bool file_delete(const std::string&) { return false; }
bool file_rename(const std::string&, const std::string&) { return false; }

static Host* host = nullptr;
void set_host(Host* h) { host = h; }
Host* current_host() { return host; }
void poll(PollSource source) {
  if (host) host->poll(source);
}
void end_program(int status) { throw ProgramEnd{status}; }
void machine_reset() {}

} // namespace platform

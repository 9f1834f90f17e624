#pragma once

#include <cstdint>

// What the program asks of the page's side of the backend (page_host.js),
// through page_calls.js: its elements, events and the browser's text.
// Client units are CSS pixels; the surface counts in the screen's device
// pixels. Strings are UTF-8.
class TWebButton;
class TWebForm;

extern "C" {

// The form the page's events are for (web_events.cpp); none at null.
void mordovia_page_attach_form(TWebForm* form);
void mordovia_page_set_title(const char* title);
// What a screen reader says of the map, in UTF-8.
void mordovia_page_name_map(const char* name, const char* description);
void mordovia_page_set_page_colour(std::uint32_t rgb);
// The form's window shows once no error report waits before it.
void mordovia_page_show_form();
void mordovia_page_focus_page();
int mordovia_page_client_width();
int mordovia_page_client_height();
double mordovia_page_device_pixel_ratio();
int mordovia_page_screen_width();
int mordovia_page_screen_height();
// axis: 0 horizontal, 1 vertical.
void mordovia_page_set_scroll_content(int axis, int content);
int mordovia_page_scroll_position(int axis);
void mordovia_page_set_scroll_position(int axis, int position);
// Asks for one paint before the browser's next frame.
void mordovia_page_request_frame();
// Copies the area, in device pixels, of the surface (RGBA rows) to the screen.
void mordovia_page_copy_to_screen(const std::uint32_t* pixels, int width, int height, int left, int top, int right,
                                  int bottom);

int mordovia_page_add_button(TWebButton* button);
void mordovia_page_set_button_caption(int button, const char* caption);
// A negative height is the character height in CSS pixels, a positive one
// the cell height.
void mordovia_page_set_button_font(int button, const char* family, int height, bool bold, bool italic,
                                   std::uint32_t rgb);
void mordovia_page_move_button(int button, int left, int top, int width, int height);
void mordovia_page_show_button(int button, bool shown);
void mordovia_page_focus_button(int button);
bool mordovia_page_button_focused(int button);

// 0 the button face, 1 the window text: the browser's own system colours.
std::uint32_t mordovia_page_system_colour(int which);
// The captions' font from now on, at `scale` device pixels a CSS pixel;
// returns its cell height in device pixels.
int mordovia_page_set_canvas_font(const char* family, int height, double scale, bool bold, bool italic);
// Rasterizes the text in black and returns its advance width. Its coverage
// is kept until it is taken, in a box from the cell's top-left corner whose
// edges are written to `edges`: left, top, right, bottom.
double mordovia_page_rasterize_caption(const char16_t* text, int length, int* edges);
void mordovia_page_take_caption_coverage(std::uint8_t* coverage);

void mordovia_page_show_error_box(const char* caption, const char* text);
// The texts the client area shows, for assistive technology: `count` of
// them, each lengths[i] UTF-16 units of `text`, one after the other.
void mordovia_page_show_texts(const char16_t* text, const int* lengths, int count);
// Lower case by the browser's rules, in UTF-16: the length of the result,
// which is written to `out` where it fits.
int mordovia_page_lower_case(const char16_t* text, int length, char16_t* out, int capacity);
}

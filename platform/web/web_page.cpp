/*
 * Carries calls from C++ to JavaScript in two layers: EM_JS functions whose bodies are JavaScript,
 * and the WebPage functions that the rest of the program calls. Numbers cross as they are, while
 * strings, pixels and structs cross as addresses in the program's memory, which the JavaScript
 * reads or writes through the HEAP views. A button is named by the integer that AddButton
 * returned. A caption needs SetCanvasFont, RasterizeCaption and TakeCaptionCoverage, in that
 * order, because the page holds the font and the coverage between calls.
 */
#include "web_page.h"

#include <emscripten/emscripten.h>

// Each call goes to the page host of this run of the program (page_host.js),
// which alone touches the page; here the arguments only cross over.

namespace {

// clang-format off
EM_JS(void, JsSetTitle, (const char* title), { Module.host.setTitle(UTF8ToString(title)); });
EM_JS(void, JsSetPageColour, (std::uint32_t rgb), { Module.host.setPageColour(rgb); });
EM_JS(void, JsShowForm, (), { Module.host.showForm(); });
EM_JS(void, JsFocusPage, (), { Module.host.focusPage(); });
EM_JS(int, JsClientWidth, (), { return Module.host.clientWidth(); });
EM_JS(int, JsClientHeight, (), { return Module.host.clientHeight(); });
// Asked of MordoviaHost rather than Module.host, as JsLowerCase is too.
EM_JS(double, JsDevicePixelRatio, (), { return MordoviaHost.devicePixelRatio(); });
EM_JS(int, JsScreenWidth, (), { return Module.host.screenWidth(); });
EM_JS(int, JsScreenHeight, (), { return Module.host.screenHeight(); });
EM_JS(void, JsSetScrollContent, (int axis, int content), { Module.host.setScrollContent(axis, content); });
EM_JS(int, JsScrollPosition, (int axis), { return Module.host.scrollPosition(axis); });
EM_JS(void, JsSetScrollPosition, (int axis, int position), { Module.host.setScrollPosition(axis, position); });
EM_JS(void, JsRequestFrame, (), { Module.host.requestFrame(); });
// The array is a view of the surface's own memory, not a copy, at four bytes a pixel: 800 by 600
// spans 1,920,000 bytes. It is made anew for each call because growth of the program's memory
// replaces HEAPU8.buffer and would leave an older view detached.
EM_JS(void, JsCopyToScreen, (const std::uint32_t* pixels, int width, int height, int left, int top, int right,
                             int bottom), {
  Module.host.copyToScreen(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height, left, top,
                           right, bottom);
});
// The peer's address is a plain number to JavaScript. The page's button events hand it back as a
// TWebButton pointer, so the address must stay that of the live object.
EM_JS(int, JsAddButton, (void* peer), { return Module.host.addButton(peer); });
// UTF8ToString makes a JavaScript string of its own, so the caller's characters need to last only
// until the call returns.
EM_JS(void, JsSetButtonCaption, (int button, const char* caption), {
  Module.host.setButtonCaption(button, UTF8ToString(caption));
});
EM_JS(void, JsSetButtonFont, (int button, const char* family, int height, bool bold, bool italic,
                              std::uint32_t rgb), {
  Module.host.setButtonFont(button, UTF8ToString(family), height, bold, italic, rgb);
});
EM_JS(void, JsMoveButton, (int button, int left, int top, int width, int height), {
  Module.host.moveButton(button, left, top, width, height);
});
EM_JS(void, JsShowButton, (int button, bool shown), { Module.host.showButton(button, shown); });
EM_JS(void, JsFocusButton, (int button), { Module.host.focusButton(button); });
EM_JS(bool, JsButtonFocused, (int button), { return Module.host.buttonFocused(button); });
EM_JS(std::uint32_t, JsSystemColour, (int which), { return Module.host.systemColour(which); });
EM_JS(int, JsSetCanvasFont, (const char* family, int height, double scale, bool bold, bool italic), {
  return Module.host.setCanvasFont(UTF8ToString(family), height, scale, bold, italic);
});
// UTF16ToString counts in bytes, hence length * 2. The offsets follow the layout of TCaptionBox, a
// double and then four ints, and must change with it. Each view is indexed in its own element
// size: for a box at address 4096 the width goes to HEAPF64[512] and the left edge to
// HEAP32[1026].
EM_JS(void, JsRasterizeCaption, (const char16_t* text, int length, WebPage::TCaptionBox* box), {
  const found = Module.host.rasterizeCaption(UTF16ToString(text, length * 2));
  HEAPF64[box >> 3] = found.width;
  HEAP32[(box + 8) >> 2] = found.left;
  HEAP32[(box + 12) >> 2] = found.top;
  HEAP32[(box + 16) >> 2] = found.right;
  HEAP32[(box + 20) >> 2] = found.bottom;
});
// Copies the whole array the page kept, with no check of the room at the destination.
EM_JS(void, JsTakeCaptionCoverage, (std::uint8_t* coverage), {
  HEAPU8.set(Module.host.takeCaptionCoverage(), coverage);
});
EM_JS(void, JsShowErrorBox, (const char* caption, const char* text), {
  Module.host.showErrorBox(UTF8ToString(caption), UTF8ToString(text));
});
// The full length is returned whether or not the text was copied. With a capacity of 30, a result
// of 31 units leaves the buffer untouched and returns 31; a result of 30 is written whole. No
// terminating zero is added.
EM_JS(int, JsLowerCase, (const char16_t* text, int length, char16_t* out, int capacity), {
  const lower = MordoviaHost.lowerCase(UTF16ToString(text, length * 2));
  if (lower.length <= capacity) for (let i = 0; i < lower.length; ++i) HEAPU16[(out >> 1) + i] = lower.charCodeAt(i);
  return lower.length;
});
// clang-format on

} // namespace

namespace WebPage {

void SetTitle(const char* title)
{
    JsSetTitle(title);
}
void SetPageColour(std::uint32_t rgb)
{
    JsSetPageColour(rgb);
}
void ShowForm()
{
    JsShowForm();
}
void FocusPage()
{
    JsFocusPage();
}
int ClientWidth()
{
    return JsClientWidth();
}
int ClientHeight()
{
    return JsClientHeight();
}
// Nothing is cached on this side, so a change of zoom shows in the next call.
double DevicePixelRatio()
{
    return JsDevicePixelRatio();
}
int ScreenWidth()
{
    return JsScreenWidth();
}
int ScreenHeight()
{
    return JsScreenHeight();
}
void SetScrollContent(int axis, int content)
{
    JsSetScrollContent(axis, content);
}
int ScrollPosition(int axis)
{
    return JsScrollPosition(axis);
}
void SetScrollPosition(int axis, int position)
{
    JsSetScrollPosition(axis, position);
}
void RequestFrame()
{
    JsRequestFrame();
}
// The area's right and bottom come last, after the size of the whole surface, which the page needs
// to find the rows.
void CopyToScreen(const std::uint32_t* pixels, int width, int height, int left, int top, int right, int bottom)
{
    JsCopyToScreen(pixels, width, height, left, top, right, bottom);
}
int AddButton(TWebButton* button)
{
    return JsAddButton(button);
}
void SetButtonCaption(int button, const char* caption)
{
    JsSetButtonCaption(button, caption);
}
void SetButtonFont(int button, const char* family, int height, bool bold, bool italic, std::uint32_t rgb)
{
    JsSetButtonFont(button, family, height, bold, italic, rgb);
}
void MoveButton(int button, int left, int top, int width, int height)
{
    JsMoveButton(button, left, top, width, height);
}
void ShowButton(int button, bool shown)
{
    JsShowButton(button, shown);
}
void FocusButton(int button)
{
    JsFocusButton(button);
}
bool ButtonFocused(int button)
{
    return JsButtonFocused(button);
}
std::uint32_t SystemColour(int which)
{
    return JsSystemColour(which);
}
// Both sets the font for later captions and returns its cell height, so a call made just for the
// height still changes the page's font.
int SetCanvasFont(const char* family, int height, double scale, bool bold, bool italic)
{
    return JsSetCanvasFont(family, height, scale, bold, italic);
}
// Fills the box and leaves the coverage with the page; the caller sizes its buffer from the box.
void RasterizeCaption(const char16_t* text, int length, TCaptionBox* box)
{
    JsRasterizeCaption(text, length, box);
}
// Needs one byte for each pixel of the last box: from (-1, 2) to (9, 14) that is 10 * 12 = 120
// bytes.
void TakeCaptionCoverage(std::uint8_t* coverage)
{
    JsTakeCaptionCoverage(coverage);
}
void ShowErrorBox(const char* caption, const char* text)
{
    JsShowErrorBox(caption, text);
}
// Both length and capacity count UTF-16 units, not bytes. A result above capacity tells the caller
// to call again with more room.
int LowerCase(const char16_t* text, int length, char16_t* out, int capacity)
{
    return JsLowerCase(text, length, out, capacity);
}

} // namespace WebPage

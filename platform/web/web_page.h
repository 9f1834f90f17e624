#pragma once

#include <cstdint>

// The page's side of the backend (page_host.js): its elements, events and
// the browser's text. Client units are CSS pixels; the surface counts in
// the screen's device pixels. Strings are UTF-8.
class TWebButton;
class TWebForm;

namespace WebPage {

// The form the page's events are for (web_events.cpp); none at null.
void AttachForm(TWebForm* form);
void SetTitle(const char* title);
void SetPageColour(std::uint32_t rgb);
// The form's window shows once no error report waits before it.
void ShowForm();
void FocusPage();
int ClientWidth();
int ClientHeight();
double DevicePixelRatio();
int ScreenWidth();
int ScreenHeight();
// axis: 0 horizontal, 1 vertical.
void SetScrollContent(int axis, int content);
int ScrollPosition(int axis);
void SetScrollPosition(int axis, int position);
// Asks for one paint before the browser's next frame.
void RequestFrame();
// Copies the area, in device pixels, of the surface (RGBA rows) to the screen.
void CopyToScreen(const std::uint32_t* pixels, int width, int height, int left, int top, int right, int bottom);

int AddButton(TWebButton* button);
void SetButtonCaption(int button, const char* caption);
// A negative height is the character height in CSS pixels, a positive one
// the cell height; `scale` multiplies either.
void SetButtonFont(int button, const char* family, int height, bool bold, bool italic, std::uint32_t rgb);
void MoveButton(int button, int left, int top, int width, int height);
void ShowButton(int button, bool shown);
void FocusButton(int button);
bool ButtonFocused(int button);

// 0 the button face, 1 the window text: the browser's own system colours.
std::uint32_t SystemColour(int which);
// Returns the font's cell height in device pixels.
int SetCanvasFont(const char* family, int height, double scale, bool bold, bool italic);
// Rasterizes the text in black: its advance width, and its coverage in a
// box from the cell's top-left corner, kept until TakeCaptionCoverage.
struct TCaptionBox {
    double Width;
    int Left, Top, Right, Bottom;
};
void RasterizeCaption(const char16_t* text, int length, TCaptionBox* box);
void TakeCaptionCoverage(std::uint8_t* coverage);

void ShowErrorBox(const char* caption, const char* text);
// Lower case by the browser's rules, in UTF-16: the length of the result,
// which is written to `out` where it fits.
int LowerCase(const char16_t* text, int length, char16_t* out, int capacity);

} // namespace WebPage

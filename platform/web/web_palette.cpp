#include "web_palette.h"

#include "web_page.h"

TPixelPalette BrowserPalette()
{
    return {TPixelPalette::TOrder::Xbgr, 0xFF000000, 0xFF000000u | WebPage::SystemColour(0),
            0xFF000000u | WebPage::SystemColour(1)};
}

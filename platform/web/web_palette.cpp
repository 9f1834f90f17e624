/*
 * Builds the surface palette, setting the system colours' alpha byte to opaque.
 */
#include "web/web_palette.h"

#include "web/web_page.h"

TPixelPalette BrowserPalette()
{
    return {TPixelPalette::TOrder::Xbgr, 0xFF000000, 0xFF000000u | mordovia_page_system_colour(0),
            0xFF000000u | mordovia_page_system_colour(1)};
}

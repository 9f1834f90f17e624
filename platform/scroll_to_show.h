#pragma once

// The least change of the scroll position `start` that brings
// [low, low + length) into [start, start + visible); the low edge wins when
// it cannot all fit. How a form scrolls a control that takes the focus
// into view, on every window system.
constexpr int ScrollToShow(int start, int visible, int low, int length)
{
    if (low < start || length > visible) return low;
    if (low + length > start + visible) return low + length - visible;
    return start;
}

/*
 * The two states a window can be shown in.
 */
#pragma once

enum TWindowState : unsigned char { wsNormal, wsMaximized };

/*
 * Gives the backend its maker of the browser's application peer.
 */
#pragma once

#include "backend/system.h"

#include <memory>

std::unique_ptr<TApplicationPeer> MakeWebApplicationPeer(int argc, char** argv);

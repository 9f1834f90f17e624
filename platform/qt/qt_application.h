/*
 * Offers the factory for the Qt application peer, which ends the process with status 1 when there
 * is no display.
 */
#pragma once

#include "backend/system.h"

#include <memory>

std::unique_ptr<TApplicationPeer> MakeQtApplicationPeer(int argc, char** argv);

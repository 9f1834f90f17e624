/*
 * Declares the factory that records the program's name and creates the Qt application peer.
 */
#pragma once

#include "system.h"

#include <memory>

std::unique_ptr<TApplicationPeer> MakeQtApplicationPeer(int argc, char** argv);

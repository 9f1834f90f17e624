#pragma once

#include "backend/system.h"

#include <memory>

std::unique_ptr<TApplicationPeer> MakeWin32ApplicationPeer(int argc, char** argv);

#pragma once

#include <cstddef>

// How many processor cores this process may run on: those its affinity
// allows, where the system says (a program started pinned to one core runs
// on one); 1 where threads cannot be made (the page).
std::size_t UsableCores();

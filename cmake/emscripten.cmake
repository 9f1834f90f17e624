# The web page: the same layers on WebAssembly, through Debian's
# emscripten, the window system being the browser's page. C++ exceptions
# need the flag at every compile and link.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)

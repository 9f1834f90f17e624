# The tests run under node, on the real file system, as one synchronous
# script each; linked without binaryen's slow passes, as the code is
# optimized already.
add_link_options(-O1 -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
# Each test case is a node process of its own, too short-lived for V8's
# optimizing compiler to pay for itself: its baseline compiler alone runs
# them in less processor time.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} --liftoff-only)

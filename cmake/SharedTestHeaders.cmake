# Nearly every test file includes GoogleTest and the same few standard
# headers, and the Qt tests Qt's widgets on top: parsed once a build into a
# precompiled header that the test programs of one kind share, they cost a
# compile once instead of once a file.
#
# share_test_headers(TARGET KIND): KIND is "gtest" or "qt". The programs of
# one kind must be compiled alike (the same definitions and code options);
# when they are not, the compiler says so and the build stops.
set(SHARED_TEST_HEADERS_gtest <gtest/gtest.h> <algorithm> <cstdint> <filesystem> <limits> <optional> <random> <string>
                              <vector>)
set(SHARED_TEST_HEADERS_qt ${SHARED_TEST_HEADERS_gtest} <QApplication> <QImage> <QPainter> <QTest>)

function(share_test_headers target kind)
  get_property(owner GLOBAL PROPERTY SHARED_TEST_HEADERS_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${SHARED_TEST_HEADERS_${kind}})
    set_property(GLOBAL PROPERTY SHARED_TEST_HEADERS_OWNER_${kind} ${target})
  endif()
endfunction()

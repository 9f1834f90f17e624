# shellcheck shell=bash
# Sourced by ./dev: what each stage of ./dev test does: the release
# build's tests, memcheck and the lint, the sanitizer and null builds, the
# Windows program, the page and the arm64 program.

build_release() { compile release; } # configured before the stages start
release_tests() { run_ctest release; }
sanitizer_tests() {
    build sanitize || return 1
    run_ctest sanitize || return 1
    thread_sanitizer_tests
}

# The region tests, whose long vertex lists are read on many threads, under
# ThreadSanitizer: any race fails them.
thread_sanitizer_tests() {
    build tsan || return 1
    TSAN_OPTIONS="halt_on_error=1 exitcode=66" timed_as "tsan region_tests" build/tsan/tests/region_tests --gtest_brief=1
}
# The program and the platform's tests on the null backend, a window
# system in memory: what a backend must supply, and no more.
null_backend_tests() {
    build null || return 1
    run_ctest null
}


# The tree follows .clang-format, clang-tidy finds nothing in our code, and
# the scripts are held to the same standard: shellcheck finds no warning in
# the shell scripts, pyflakes no fault in the Python ones, ESLint none in
# the JavaScript (eslint.config.js).
lint() {
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror || { echo "clang-format: the tree is not formatted" >&2; return 1; }
    local scripts
    mapfile -t scripts < <(shell_scripts)
    shellcheck -S warning -x "${scripts[@]}" || { echo "shellcheck found problems" >&2; return 1; }
    git ls-files -z '*.py' | xargs -0 pyflakes3 || { echo "pyflakes found problems" >&2; return 1; }
    # ESLint, at the version package-lock.json holds, from the npm registry.
    npm ci --no-audit --no-fund --loglevel=error >"$LOGS/npm.log" 2>&1 ||
        { cat "$LOGS/npm.log"; echo "npm could not install the JavaScript checker" >&2; return 1; }
    git ls-files -z '*.js' | xargs -0 npx --no-install eslint || { echo "eslint found problems" >&2; return 1; }
    in_build_slot run-clang-tidy -p build/release -quiet -j "$JOBS" "$(pwd)/(app|platform|raster|region|render)/" \
        >"$LOGS/tidy.log" 2>&1 ||
        { grep -E "warning:|error:" "$LOGS/tidy.log"; echo "clang-tidy found problems" >&2; return 1; }
    echo "clang-format, clang-tidy, shellcheck (${#scripts[@]} scripts), pyflakes and ESLint: clean"
}

# shell_scripts: the tree's shell scripts, by their name or their first
# line.
shell_scripts() {
    local file
    git ls-files | while read -r file; do
        case $file in
        *.sh) echo "$file" ;;
        *) [ -f "$file" ] && head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b' && echo "$file" ;;
        esac
    done
}

# The unit and Qt tests of the release build under valgrind's memcheck: no
# invalid access, no use of uninitialised memory, no leak of ours. The
# suites run side by side, each into a log of its own.
MEMCHECK_SUITES=(region_tests render_tests frame_tests pixel_tests text_tests platform_tests platform/qt/canvas_tests
                 platform/qt/toolkit_tests platform/qt/app_tests)
memcheck() {
    local suite status=0
    local -A runs=()
    for suite in "${MEMCHECK_SUITES[@]}"; do
        QT_QPA_PLATFORM=offscreen valgrind --error-exitcode=9 --leak-check=full --errors-for-leak-kinds=definite \
            --suppressions=tests/valgrind.supp \
            -q "build/release/tests/$suite" --gtest_brief=1 >"$LOGS/memcheck-${suite##*/}.log" 2>&1 &
        runs[$suite]=$!
    done
    for suite in "${MEMCHECK_SUITES[@]}"; do
        wait "${runs[$suite]}" || { cat "$LOGS/memcheck-${suite##*/}.log"; echo "memcheck: $suite failed" >&2; status=1; }
    done
    [ $status -eq 0 ] && echo "memcheck: clean"
    return $status
}


# clang-tidy on the Windows-only code, through mingw-w64's headers.
lint_windows() {
    local gcc_dir
    gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
    in_build_slot run-clang-tidy -p build/windows -quiet -j "$JOBS" -extra-arg=--target=x86_64-w64-mingw32 \
        -extra-arg=-isystem"$gcc_dir/include/c++" -extra-arg=-isystem"$gcc_dir/include/c++/x86_64-w64-mingw32" \
        "$(pwd)/(platform/win32|region/file_source_win32|region/available_memory_win32)" >"$LOGS/tidy-windows.log" 2>&1 ||
        { grep -E "warning:|error:" "$LOGS/tidy-windows.log"; echo "clang-tidy found problems" >&2; return 1; }
    echo "clang-tidy on the Windows code: clean"
}

# The Windows build, cross-built with mingw-w64; its tests run under Wine in
# a prefix of their own, on an X display of their own, beside the lint of
# the Windows code. A session whose Wine server ended early fails.
windows_tests() {
    build windows || return 1
    lint_windows >"$LOGS/lint-windows.log" 2>&1 &
    local lint_run=$! status=0
    source tests/wine/test_locales.sh
    source tests/wine/wine_session.sh
    source tests/e2e/x_session.sh
    make_test_locales "$(pwd)/build/windows/locales" || return 1
    start_wine "$(pwd)/build/windows/wineprefix" en_US.UTF-8 ru_RU.UTF-8 || status=$?
    start_x_session || status=$? # for the tests that open a window
    [ $status -ne 0 ] || run_ctest windows || status=$?
    stop_x_session
    stop_wine || status=$?
    wait $lint_run || status=$?
    cat "$LOGS/lint-windows.log"
    return $status
}

# tests_beside PRESET FUNCTION LOG: builds the preset, then runs its tests
# beside FUNCTION (its output into LOG, printed after), failing as either does.
tests_beside() {
    local side_run status=0
    build "$1" || return 1
    "$2" >"$3" 2>&1 &
    side_run=$!
    run_ctest "$1" || status=$?
    wait $side_run || status=$?
    cat "$3"
    return $status
}

# The Linux program for 64-bit ARM: cross-built, its tests (unit, Qt and
# end-to-end) run under qemu beside the arm64 package's cross build, which
# lintian then checks.
arm64_tests() { tests_beside arm64 arm64_package "$LOGS/package-arm64.log"; }

# The page, built with emscripten; the layers' tests run under node, the
# page's own in headless Chromium, beside the lint.
web_tests() {
    export NODE_PATH=/usr/share/nodejs # emscripten's tools find acorn there
    tests_beside web lint_web "$LOGS/lint-web.log"
}

# clang-tidy on the web-only code, through emscripten's own headers.
lint_web() {
    local sysroot=/usr/share/emscripten/cache/sysroot
    in_build_slot run-clang-tidy -p build/web -quiet -j "$JOBS" -extra-arg=--target=wasm32-unknown-emscripten \
        -extra-arg=--sysroot=$sysroot \
        -extra-arg=-isystem$sysroot/include/compat -extra-arg=-isystem$sysroot/include/c++/v1 -extra-arg=-D__EMSCRIPTEN__ \
        "$(pwd)/(platform/web|region/file_source_web|region/available_memory_web)" >"$LOGS/tidy-web.log" 2>&1 ||
        { grep -E "warning:|error:" "$LOGS/tidy-web.log"; echo "clang-tidy found problems" >&2; return 1; }
    echo "clang-tidy on the web code: clean"
}

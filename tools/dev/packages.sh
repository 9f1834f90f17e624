# shellcheck shell=bash disable=SC2034 # the lists are read by ./dev, where it installs
# Sourced by ./dev: the Debian packages each part of the work needs, and
# their install where they are missing.

BUILD_PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
                qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core python3)
LINT_PACKAGES=(clang-format clang-tidy valgrind shellcheck pyflakes3 nodejs)
PACKAGE_PACKAGES=(dpkg-dev debhelper devscripts desktop-file-utils lintian appstream)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis locales)
WEB_PACKAGES=(emscripten binaryen node-acorn node-xtend nodejs chromium chromium-common poppler-utils
              firefox-esr webkit2gtk-driver xvfb)
# The arm64 ones install beside the host's, once dpkg knows the architecture.
ARM64_PACKAGES=(crossbuild-essential-arm64 qemu-user qt6-base-dev:arm64 libgl-dev:arm64 libxcb1-dev:arm64
                libgtest-dev:arm64 qt6-wayland:arm64 adwaita-qt6:arm64)
DESKTOP_PACKAGES=(xvfb xauth openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick
                  qt6-wayland sway grim wtype wayvnc desktop-file-utils at-spi2-core python3-pyatspi dbus-x11 adwaita-qt6)

install_missing() {
    local missing=() sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if [[ " $* " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "Adding the arm64 architecture to dpkg, for the arm64 build's libraries"
        "${sudo[@]}" dpkg --add-architecture arm64
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

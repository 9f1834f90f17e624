# shellcheck shell=bash
# Sourced by ./dev: the Debian packages, built and checked as Debian
# does, for this machine and for arm64.

# Every package is held to every tag lintian has, down to the pedantic ones.
# shellcheck disable=SC2054 # the commas are lintian's, in one argument
LINTIAN_STRICT=(--pedantic --display-info --fail-on error,warning,info,pedantic)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The tree as git sees it (committed or not, never ignored files) copied
# to a folder of its own, as a source package would unpack it.
export_tree() {
    rm -rf "$1" && mkdir -p "$1"
    git ls-files -z --cached --others --exclude-standard | tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$1"
}

# The Debian package, built the distribution's way: dpkg-buildpackage on a
# clean copy of the tree, with the distribution's flags, running the tests
# that need no display. Built twice, in two folders at two times, in two
# time zones and on two numbers of cores, the two builds must give the same
# bytes; the second, which is there only for its bytes, skips the tests.
debian_packages() {
    local first=build/deb/first/mordovia-map second=build/deb/second/mordovia-map
    export_tree "$first"
    export_tree "$second"
    find "$second" -exec touch -d '2 hours ago' {} + # as if checked out at another time
    (cd "$first" && DEB_BUILD_OPTIONS="parallel=$JOBS" in_build_slot dpkg-buildpackage -us -uc >../build.log 2>&1) &
    local first_build=$!
    (cd "$second" && TZ=Asia/Tokyo DEB_BUILD_OPTIONS="nocheck parallel=$(((JOBS + 1) / 2))" in_build_slot dpkg-buildpackage -us -uc \
        >../build.log 2>&1) &
    local second_build=$! deb status=0
    wait $first_build || { tail -50 "$first/../build.log"; status=1; }
    wait $second_build || { tail -50 "$second/../build.log"; status=1; }
    [ $status -eq 0 ] || return 1
    ! grep -qE -- '-Werror( |$)' build/deb/first/build.log || { echo "the package build treats warnings as errors" >&2; status=1; }
    for deb in build/deb/first/*.deb; do
        cmp "$deb" "build/deb/second/$(basename "$deb")" || { echo "$(basename "$deb") differs between two builds" >&2; status=1; }
    done
    [ $status -eq 0 ] && echo "debian: two builds gave the same packages: $(cd build/deb/first && ls ./*.deb | tr '\n' ' ')"
    return $status
}

# lintian (pedantic) on the source and binary packages; then the binary
# package's files, unpacked into a folder of their own as dpkg lays them
# out under /, are checked (hardening-check, the desktop entry and the
# AppStream metadata, the sample map where the desktop entry starts the
# program) and the end-to-end tests run on the program there. Nothing is
# installed: a mordovia-map the user installed is never touched, and the
# stage fails if it changed. The installed package's own test is the
# autopkgtest in debian/tests, for a testbed.
package_smoke() {
    timed debian_packages || return 1
    local deb changes root entry folder before status=0
    deb=$(ls build/deb/first/mordovia-map_*_amd64.deb)
    changes=$(ls build/deb/first/mordovia-map_*_amd64.changes)
    lintian "${LINTIAN_STRICT[@]}" "$changes" || status=$?
    root=$(pwd)/build/deb/root
    rm -rf "$root" && dpkg-deb -x "$deb" "$root" || return 1
    before=$(installed_copy)
    # Control-flow protection is not among Debian 12's build flags.
    hardening-check --nocfprotection "$root/usr/bin/mordovia-map" || status=$?
    entry=$root/usr/share/applications/mordovia-map.desktop
    desktop-file-validate "$entry" || status=$?
    appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.mordovia_map.metainfo.xml" || status=$?
    folder=$(sed -n 's/^Path=//p' "$entry")
    [ "$(find "$root$folder" -maxdepth 1 -name 'raion*.krd' | wc -l)" -eq 23 ] ||
        { echo "the folder the desktop entry starts the program in, $folder, holds no sample map" >&2; status=1; }
    bash tests/e2e/e2e_test.sh "$root/usr/bin/mordovia-map" || status=$?
    bash tests/e2e/e2e_wayland_test.sh "$root/usr/bin/mordovia-map" || status=$?
    [ "$(installed_copy)" = "$before" ] || { echo "the mordovia-map installed on this machine changed" >&2; status=1; }
    [ $status -eq 0 ] && echo "package: clean in lintian and hardening-check; its files passed the end-to-end tests; nothing installed"
    return $status
}

# installed_copy: what dpkg says of an installed mordovia-map: its state,
# its version, and every file that differs from the package's.
installed_copy() {
    dpkg-query -W -f='${Status} ${Version}\n' mordovia-map 2>/dev/null
    dpkg --verify mordovia-map 2>/dev/null
}


# As Debian cross-builds: dpkg-buildpackage -a arm64 on a clean copy of the
# tree, without the checks, which the arm64 build's tests are.
arm64_package() {
    local tree=build/deb/arm64/mordovia-map
    export_tree "$tree"
    (cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$JOBS" in_build_slot timed_as "package arm64" \
        dpkg-buildpackage -a arm64 -Pcross,nocheck -us -uc >../build.log 2>&1) || { tail -50 "$tree/../build.log"; return 1; }
    lintian "${LINTIAN_STRICT[@]}" build/deb/arm64/mordovia-map_*_arm64.changes ||
        return 1
    echo "arm64 package: $(cd build/deb/arm64 && ls ./*.deb | tr '\n' ' ')clean in lintian"
}

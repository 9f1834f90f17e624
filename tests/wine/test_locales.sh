# shellcheck shell=bash
# Sourced where a test needs a locale the system may not have: the
# installer test installs in English and in Russian, and the Windows program
# runs in Russian, since Wine takes the system's language and code page
# from the locale. The locales are made in a folder of the caller's own and
# found there through LOCPATH; the system's locales are left as they are.
#   make_test_locales FOLDER
make_test_locales() {
    local locale
    mkdir -p "$1"
    for locale in en_US ru_RU; do
        [ -e "$1/$locale.UTF-8/LC_CTYPE" ] || localedef -i "$locale" -f UTF-8 "$1/$locale.UTF-8" >/dev/null 2>&1 ||
            { echo "localedef cannot make $locale.UTF-8" >&2; return 1; }
    done
    export LOCPATH=$1
}

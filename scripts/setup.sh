# What the build needs from outside. Sourced by ./dev; each step does nothing when it has been done.

# FreeType and minizip have no mingw package, so we cross-build Debian's sources. All checkouts share one copy.
sources=${XDG_CACHE_HOME:-$HOME/.cache}/orbelis-driver/sources

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local packages installed
    mapfile -t packages < <(grep '^[a-z]' "$root/scripts/packages.txt")
    installed=$(dpkg-query -W -f '${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | grep -cx installed || true)
    [ "$installed" -lt ${#packages[@]} ] || return 0

    say "installing packages (scripts/packages.txt)"
    as_root dpkg --add-architecture i386
    as_root apt-get update -qq >&2 || say "some package lists could not be updated"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=300 "${packages[@]}" >/dev/null || fail "the packages could not be installed"
}

# The machine's own Debian archives, as source entries.
source_entries() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 'Origin: Debian' |
        sort -u | sed 's|^|deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] |'
}

fetch_sources() {
    [ ! -d "$sources" ] || return 0
    say "fetching the sources of FreeType and minizip"
    local work
    mkdir -p "${sources%/*}"
    work=$(mktemp -d "$sources.XXXXXX")
    mkdir -p "$work/lists/partial" "$work/unpacked"
    [ -n "$(source_entries)" ] || as_root apt-get update -qq >&2 || true
    source_entries >"$work/sources.list"

    # Lists of our own, so that the machine's apt configuration stays as it is.
    local apt=(apt-get -qq -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=-
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work" -o APT::Sandbox::User="$(id -un)")
    (cd "$work" && "${apt[@]}" update && "${apt[@]}" source --only-source freetype minizip) >"$work/log" 2>&1 ||
        fail "the sources could not be fetched; see $work/log"
    mv "$work"/freetype-*/ "$work/unpacked/freetype"
    mv "$work"/minizip-*/ "$work/unpacked/minizip"
    mv -T "$work/unpacked" "$sources"
    rm -rf "$work"
}

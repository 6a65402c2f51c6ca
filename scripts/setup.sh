# What the build needs from outside. Sourced by ./dev; each step does nothing when it has been done.

# All checkouts share what is fetched.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/orbelis-driver
sources=$cache/sources
emulator=$cache/emulator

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
    # The tests start agents of their own; the system's, which its package starts, would hold port 161.
    as_root invoke-rc.d snmpd stop >/dev/null 2>&1 || true
}

# The machine's own Debian archives, as "URI suite component".
debian_archives() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 'Origin: Debian' | sort -u
}

# fetch FOLDER TYPE SUITE-SUFFIX UNPACK APT-ARGUMENT...
# Runs apt-get on lists of our own, so that the machine's configuration stays as it is. UNPACK then fills ./result from
# what was downloaded, and that becomes FOLDER.
fetch() {
    local folder=$1 type=$2 suffix=$3 unpack=$4 work
    shift 4
    mkdir -p "$cache"
    work=$(mktemp -d "$folder.XXXXXX")
    mkdir -p "$work/lists/partial" "$work/result"
    [ -n "$(debian_archives)" ] || as_root apt-get update -qq >&2 || true
    debian_archives | awk -v type="$type" -v suffix="$suffix" 'suffix == "" || $2 !~ /-/ {
        print type, "[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]", $1, $2 suffix, $3 }' >"$work/sources.list"

    local apt=(apt-get -qq -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=-
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work" -o APT::Sandbox::User="$(id -un)")
    (cd "$work" && "${apt[@]}" update && "${apt[@]}" "$@" && "$unpack") >"$work/log" 2>&1 ||
        fail "the download failed; see $work/log"
    mv -T "$work/result" "$folder" 2>/dev/null || [ -d "$folder" ]  # another checkout may have been quicker
    rm -rf "$work"
}

# FreeType and minizip have no mingw package, so we cross-build Debian's sources.
fetch_sources() {
    [ ! -d "$sources" ] || return 0
    say "fetching the sources of FreeType and minizip"
    fetch "$sources" deb-src "" unpack_sources source --only-source freetype minizip
}

unpack_sources() {
    mv freetype-*/ result/freetype && mv minizip-*/ result/minizip
}

# For kernels that run no 32-bit code. It comes from the backports: under Debian 12's own QEMU, Wine needs most of a
# minute to reserve its address space.
fetch_emulator() {
    [ ! -d "$emulator" ] || return 0
    say "this kernel runs no 32-bit programs; fetching QEMU to run Wine on"
    fetch "$emulator" deb -backports unpack_emulator download qemu-user
}

# Wine starts each process through the "wine-preloader" beside its loader, and finds its other files relative to that
# loader. So a copy of the loader in a tree of links, with QEMU as the preloader, needs no change to the machine.
unpack_emulator() {
    mkdir -p result/lib/wine &&
        dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x --strip-components=2 -C result ./usr/bin/qemu-i386 &&
        ln -s /usr/share result/share &&
        ln -s /usr/lib/i386-linux-gnu result/lib/ &&
        ln -s /usr/lib/wine/wineserver result/lib/wine/ &&
        cp /usr/lib/wine/wine result/lib/wine/ &&
        ln -s ../../bin/qemu-i386 result/lib/wine/wine-preloader &&
        printf '#!/bin/sh\nWINELOADERNOEXEC=1 exec "%s-preloader" "%s" "$@"\n' "$emulator"/lib/wine/wine{,} >result/bin/wine &&
        chmod +x result/bin/wine
}

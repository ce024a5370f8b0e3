#!/bin/sh
# install_tree.sh BUILD_DIR SOURCE_DIR: installs the build into a fresh
# prefix and runs the installed orx from there, with no ORX_DATA_DIR and
# outside the build, so that it can only find its databases where the
# installation put them. Checks what the desktop and man need besides.
set -eu
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
unset ORX_DATA_DIR

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

version=$("$prefix/bin/orx" --version)
case $version in
    "orx "*) ;;
    *) echo "install_tree: orx --version printed \"$version\"" >&2; exit 1 ;;
esac

"$prefix/bin/orx" results "$source/examples/grilles-classroom.orx" --page grilles >results.txt
if ! cmp -s results.txt "$source/examples/grilles-classroom.grilles.txt"; then
    echo "install_tree: the installed orx gives other results than the golden text:" >&2
    diff results.txt "$source/examples/grilles-classroom.grilles.txt" >&2 || true
    exit 1
fi

for file in share/applications/orx.desktop share/mime/packages/orx.xml \
        share/icons/hicolor/16x16/apps/orx.png share/icons/hicolor/256x256/apps/orx.png \
        share/man/man1/orx.1.gz share/orx/dc.db "share/orx/halvik 135x59.bmp"; do
    if [ ! -f "$file" ]; then
        echo "install_tree: $file is not installed" >&2
        exit 1
    fi
done
desktop-file-validate share/applications/orx.desktop
# Project files are known to the desktop by their extension.
mkdir -p mime/packages
cp share/mime/packages/orx.xml mime/packages/
update-mime-database mime
if ! grep -qx 'application/x-orx-project:\*\.orx' mime/globs; then
    echo "install_tree: the file type does not take *.orx" >&2
    exit 1
fi
for file in bin/*; do
    case $file in
        bin/orx | bin/orx-desktop) ;;
        *) echo "install_tree: $file does not belong in bin/" >&2; exit 1 ;;
    esac
done

# The manual page documents every subcommand that orx --help lists.
help=$("$prefix/bin/orx" --help)
commands=$(printf '%s\n' "$help" | sed -n 's/^  orx \([a-z][a-z]*\) .*/\1/p')
manual=$(MANWIDTH=200 man -l share/man/man1/orx.1.gz 2>&1)
for command in $commands; do
    if ! printf '%s\n' "$manual" | grep -q "orx $command "; then
        echo "install_tree: the manual page leaves out orx $command" >&2
        exit 1
    fi
done

# The bash completion offers every subcommand that orx --help lists after
# `orx `, and the --page names after `orx results FILE --page `.
completion=share/bash-completion/completions/orx
pages=$(printf '%s\n' "$help" | sed -n 's/^  orx results .*--page \([a-z|]*\).*/\1/p' | tr '|' ' ')
offered() { # the words the completion offers for the command line "$@", the last one being typed
    bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _orx
             printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$@"
}
check_offered() { # what is expected, then the command line
    expected=$1
    shift
    reply=$(offered "$@")
    for word in $expected; do
        if ! printf '%s\n' "$reply" | grep -qx -- "$word"; then
            echo "install_tree: the completion of \"$*\" does not offer $word; it offers:" $reply >&2
            exit 1
        fi
    done
}
check_offered "$commands" orx ''
check_offered "$pages" orx results x.orx --page ''
check_offered "--page --by --all-models --csv --help" orx select x.orx --page grilles -
check_offered "$source/examples/grilles-classroom.orx" orx results "$source/examples/grilles-c"

# The software centre's entry is one AppStream accepts, offline.
appstreamcli validate --no-net share/metainfo/com.halvik.orx.metainfo.xml >/dev/null

# The Debian package is built only with a maintainer, and, where lintian is
# installed, passes it with nothing to say.
package=$prefix/package
if cpack --config "$build/CPackConfig.cmake" -G DEB -B "$package" \
        -D CPACK_PACKAGE_CONTACT= >"$prefix/cpack.txt" 2>&1; then
    echo "install_tree: cpack built a package without a maintainer" >&2
    exit 1
fi
if ! grep -q 'CPACK_PACKAGE_CONTACT="Name <address>"' "$prefix/cpack.txt"; then
    echo "install_tree: cpack refused a package without a maintainer but did not say why:" >&2
    cat "$prefix/cpack.txt" >&2
    exit 1
fi
if command -v lintian >/dev/null 2>&1; then
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$package" \
        -D CPACK_PACKAGE_CONTACT="Orx install test <orx-install-test@example.org>" >/dev/null
    deb=$(ls "$package"/orx_*.deb)
    dpkg-deb -x "$deb" "$package/tree"
    number=$(printf '%s\n' "$version" | sed 's/^orx \([^ ]*\).*/\1/')
    entry=$(zcat "$package/tree/usr/share/doc/orx/changelog.gz" | head -1)
    if [ "$entry" != "orx ($number) unstable; urgency=medium" ]; then
        echo "install_tree: the changelog begins \"$entry\", not with the version $number" >&2
        exit 1
    fi
    # lintian warns on stderr that it runs as root; anything else it says is a finding.
    findings=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
    if [ -n "$findings" ]; then
        echo "install_tree: lintian finds fault with $deb:" >&2
        printf '%s\n' "$findings" >&2
        exit 1
    fi
fi

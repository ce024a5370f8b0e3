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
manual=$(MANWIDTH=200 man -l share/man/man1/orx.1.gz 2>&1)
for command in $("$prefix/bin/orx" --help | sed -n 's/^  orx \([a-z][a-z]*\) .*/\1/p'); do
    if ! printf '%s\n' "$manual" | grep -q "orx $command "; then
        echo "install_tree: the manual page leaves out orx $command" >&2
        exit 1
    fi
done

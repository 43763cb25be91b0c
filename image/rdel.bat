#!/bin/sh
# rdel.bat ARCHIVE REVISION FILE
# Deletes a revision from an RCS archive, keeping its text under the extension .bak.
name=$(printf %s "${3##*/}" | LC_ALL=C tr A-Z a-z)
backup=./${name%%.*}.bak
case $name in *.bak | .*) backup=./$name.bak ;; esac

rm -f "$backup" && co -q -p"$2" "$1" > "$backup" && rcs -o"$2" "$1" || exit

# The file goes back to the revision before, unless it holds changes that are kept nowhere else.
if cmp -s "$backup" "$3"; then co -f -u "$1" "$3"; fi

#!/bin/sh
# rdel.bat ARCHIVE REVISION FILE
# Deletes a revision from an RCS archive, keeping its text under the extension .bak.
name=${3##*/}
backup=./${name%%.*}.bak
case $name in *.[bB][aA][kK] | .*) backup=./$name.bak ;; esac

rm -f "$backup" && co -q -p"$2" "$1" > "$backup" && rcs -o"$2" "$1" || exit

# The file goes back to the revision before, unless it holds changes that are kept nowhere else.
if cmp -s "$backup" "$3"; then co -f -u "$1" "$3"; fi

#!/bin/sh
# rdiff.bat TEMP-DIRECTORY FILE ARCHIVE
# Writes diff.log: how the file differs from the head revision. For rcsdiff, status 1 means that it does.
# Others may write in TEMP: a link planted at the report's name makes the script fail, not write through.
set -C
rcsdiff -q "$3" "$2" > "$1/diff.log"
status=$?
[ "$status" -le 1 ] || exit "$status"

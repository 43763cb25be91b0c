#!/bin/sh
# rinfo.bat TEMP-DIRECTORY ARCHIVE
# Writes versinfo.log: the head revision of an RCS archive and, if it is locked, by whom.
# Nothing else of rlog's output is passed on, because Dovik takes any line beginning "lock" for a locker.
# Others may write in TEMP: a link planted at the report's name makes the script fail, not write through.
set -C
header=$(rlog -h "$2") || exit
printf '%s\n' "$header" | awk '
    /^[^\t]/ { section = $1 }
    /^head:/ { head = $2 ""; print "head: " head }
    /^\t/ && section == "locks:" && $2 "" == head { sub(/:$/, "", $1); print "locked by: " $1 }
' > "$1/versinfo.log"

#!/bin/sh
# rinit.bat ARCHIVE-DIRECTORY FILE
# Makes an RCS archive, named like the file with ",v" as RCS wants it, with the description on standard input.
exec ci -i -u "$1/${2##*/},v" "$2"

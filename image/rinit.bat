#!/bin/sh
# rinit.bat ARCHIVE-DIRECTORY FILE
# Makes an RCS archive, named like the file, with the description on standard input.
exec ci -i -u "$1/${2##*/}" "$2"

#!/bin/sh
# Makes the library description of the compiler that this file is named after. We know that compiler's
# library only as far as the C standard describes it, so the description is that of our own headers.
cp qgen.dvb "$(basename "$0" .bat).dvb"

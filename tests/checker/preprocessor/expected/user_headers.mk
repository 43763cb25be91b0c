##AUTOMACRO##
INC1	=	..\inc
##END_AUTOMACRO##

##AUTODEPEND##

main.obj: main.c $(INC1)\defs.h util.h \
		sub\a_header_with_a_long_name.h sub\the_last_header_is_never_wrapped.h 

other.obj: other.c $(INC1)\defs.h 

##END_AUTODEPEND##

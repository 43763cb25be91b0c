##AUTOMACRO##
SYSINC1	=	..\sys
INC2	=	..\inc
##END_AUTOMACRO##

##AUTODEPEND##

main.obj: main.c $(SYSINC1)\stdio.h $(INC2)\defs.h util.h \
		sub\a_header_with_a_long_name.h sub\the_last_header_is_never_wrapped.h 

other.obj: other.c $(INC2)\defs.h 

##END_AUTODEPEND##

.START main
main:	JUMP main

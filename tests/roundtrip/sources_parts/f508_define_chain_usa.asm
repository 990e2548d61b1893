; part 12f508
; A #define kept for gpasm names others, three deep.
	list p=12f508
	include "p12f508.inc"
#define REGION_CODE_EUR "SCEE"
#define REGION_CODE_USA "SCUS"
#define EUR_TWO REGION_CODE_EUR
#define EUR_THREE EUR_TWO
; #define EUROPE
#ifdef EUROPE
#define REGION_CODE EUR_THREE
#else
#define REGION_CODE REGION_CODE_USA
#endif
start	movlw	5
	dt	REGION_CODE, 0
	goto	start
	end

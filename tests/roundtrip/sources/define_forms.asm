;	#define forms: a text naming another text, a quoted text, a text with
;	parameters, a value with a character constant in small letters.
	LIST	P=16C57
#define TWICE(x) ((x) << 1)
#define SUM(a, b) (a + b)
#define h_txd 6,3
#define d_rxd h_txd
#define ID "SCEE"
#define CH 'a'
#define HEXV 0x1f
	ORG	0
	movlw	TWICE(3)
	movlw	SUM(1, TWICE(2))
	bsf	d_rxd
	bcf	h_txd
	movlw	CH
	movlw	HEXV
	dt	ID
	END

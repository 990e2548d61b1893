;	EEPROM data: DE in column 1 and indented, with quoted texts, numbers and
;	character constants (gpasm gives one byte a word).
	LIST	P=16C84
	ORG	0
	NOP
	ORG	2100h
DE "BSUIR"
	DE	"OK", 0
	de	'a', 0x10, .25
	END

;	A number in quotes directly followed by a comma and a character constant:
;	the closing quote, the comma and the next quote read as the constant of a
;	comma, so the letter behind it is upper-cased.
; expect-known: quoted-number-before-character
	ORG	0
	DATA	B'101','a'
	END

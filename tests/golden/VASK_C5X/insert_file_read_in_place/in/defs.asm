ten = 10
loop$: NOP

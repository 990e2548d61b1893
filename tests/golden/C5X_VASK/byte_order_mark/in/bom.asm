	LIST P=16C57
	movlw 1 ; été
	end

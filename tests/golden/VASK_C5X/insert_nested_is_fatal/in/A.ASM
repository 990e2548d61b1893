.INS b

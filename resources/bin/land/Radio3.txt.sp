cuántas veces
atrasado

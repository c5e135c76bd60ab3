elegir simplemente al azar
número de boleto nunca sorteado
últimas 6 cifras del n.º de boleto nunca sorteadas
últimas 5 cifras del n.º de boleto nunca sorteadas
últimas 4 cifras del n.º de boleto nunca sorteadas

elegir simplemente al azar
usar el supernúmero menos sorteado
usar el supernúmero más atrasado

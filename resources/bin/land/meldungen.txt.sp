Distribución de números
Sorteos
Suma media
¿Cuántas veces ha salido cada supernúmero?
¿Con cuántos números coincidentes parar?
Prueba de apuestas
Coincidencia encontrada el:
¿Continuar?
Sorteo encontrado
Parejas
en total
Tríos
Boleto n.º 
Distribución de sumas
Suma media
Cuartetos
Detener
Calculando 
parejas
tríos
cuartetos
números atrasados
vecinos de los números del último sorteo
Comienza el cálculo de las apuestas
Apuesta
Cambie los ajustes para calcular 12 apuestas
Se han recalculado las apuestas

¿Qué números están atrasados, es decir, cuántos sorteos llevan sin salir?
Distribución de números de las apuestas
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!
Su número de la suerte es ahora el 
Los ajustes actuales dieron para sáb. y mié.
El número de la suerte no es válido

Elegir números para el cálculo
Enviar boleto en línea
¿Qué supernúmero lleva más tiempo sin salir?
Comparar resultados del sorteo
Coincidencias con sorteos de la base de datos
Cuántas veces hubo números parecidos en el sorteo siguiente
Cuántas veces hubo números parecidos dos sorteos después
Cuántas veces hubo números parecidos tres sorteos después
Números primos por apuesta en
eran primos
Números impares por apuesta en
eran impares
Números pares por apuesta en
eran pares
¿Desea borrar todas las apuestas?
¿Borrar todas las apuestas?


¿N.º de boleto?
no se pudo crear para entregar las apuestas. Compruebe los permisos de acceso del programa o inícielo como administrador.

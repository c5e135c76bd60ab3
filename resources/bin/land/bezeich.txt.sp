Quenzels Ziffernpilot  6 de 59 UK National Lottery

Spiel 77

<

>



1xxxxxx

x1xxxxx

xx1xxxx

xxx1xxx

xxxx1xx

xxxxx1x

xxxxxx1

1234567

Super6

<

>



1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

Opciones de Internet

Servidor proxy

Puerto proxy

Activar página de enlaces

Base de datos


Evalúa las apuestas con el sorteo de la fecha elegida
Introducir
Introducir a mano los resultados del sorteo.
Borrar
Borra el sorteo mostrado
&Actualizar base de datos
Actualiza los números desde el servidor del fabricante

Detiene la descarga
Análisis histórico de los ajustes desde la fecha elegida arriba
Cálculo y aciertos desde la fecha elegida arriba
Análisis histórico desde la fecha elegida arriba
Cálculo y aciertos desde la fecha elegida arriba
Buscar parejas

Buscar tríos

Buscar cuartetos

Atrasados

Supernúmeros atrasados

Primos por apuesta

Impares por apuesta

Pares por apuesta

Crear nueva base de datos
Al crear una base de datos nueva, la lectura empieza en la fecha indicada aquí. Se admiten fechas desde 1956.
Reconstruir toda la base de datos

Exportar a texto

Gráfico


Distribución de los números sorteados
Parejas

Tríos

Cuartetos

Suma

Atrasados

Supernúmero

Super atrasado

Cálculo

Supernúmero

Opción de supernúmero

No usar los supernúmeros de los últimos sorteos

Opción Super6 y Spiel77

Supernúmero frío

Supernúmero atrasado

General

Opciones generales de cálculo

¡Usar solo números preferidos en las apuestas!

Mostrar / editar la lista para generar las apuestas

Máx. iteraciones

mil

Si con sus ajustes no se pudieron calcular todas las apuestas, pruebe a aumentar las iteraciones. 

Solo juego los sábados (sábado preseleccionado al  enviar)

Recalcular  solo tras 3 aciertos

Tasa de gestión de su lotería:

Por un sorteo:

Por sorteo de sáb. y mié.:

Matemática

Estas condiciones se aplican a cada apuesta

Mínimo de números primos en cada apuesta


Gráfico de números primos por apuesta
Mínimo de números pares en cada apuesta


Gráfico de números pares por apuesta
Mínimo de números impares en cada apuesta


Gráfico de números impares por apuesta
Forzar 2 consecutivos por apuesta

Parejas

Tríos

Cuartetos

Sin series de 3, 4 o más

Permitir sumas de

a

en la apuesta

Suma

Optimizar boleto

Optimizar las apuestas entre sí en el boleto 

Máximo de coincidencias con otras apuestas

Mínimo de coincidencias con otras apuestas

Aplicar mín./máx. a cada par de apuestas

Optimizar las apuestas frente a los sorteos pasados

La apuesta nunca ha tenido en la BD 

aciertos

Apuesta sin 

aciertos en los últimos

sorteos

Apuesta sin

aciertos en los últimos

sorteos

Máximo de números del último sorteo 

Máximo de números del penúltimo sorteo 

Máximo de números del antepenúltimo sorteo 

Contar el complementario como acierto 

Estadística

Preferir números según la estadística

Preferir los números que más han salido

%

Preferir los números que menos han salido

%

Números más atrasados

%

Preferir números que forman parejas a menudo

más raros

Preferir números que forman tríos a menudo

más raros

Preferir números que forman cuartetos a menudo

más raros

Preferir vecinos de los números del último sorteo

Evitar los números 1-12 (meses, muy jugados por quien elige fechas) 

Reducir el peso de los números 1-31 (fechas)  -  salen menos en las apuestas


Distribución de los números sorteados
Apuestas

QUENZEL


Mostrar el sorteo anterior

Mostrar el sorteo siguiente

Actualiza los números desde el servidor del fabricante
¿N.º de boleto?
Haga clic aquí para introducir el número de boleto 
Apuesta 1
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 2
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 3
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 4
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 5
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 6
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 7
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 8
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 9
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 10
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 11
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Apuesta 12
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
…
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
&Calcular apuestas
Calcula el número de apuestas elegido con los ajustes actuales
Cantidad:

N.º de la suerte
Eche una mano al azar y genere apuestas realmente suyas
Buscar en la BD
Comprueba si estas apuestas ya han salido alguna vez
Distribución


Guardar las apuestas

Cargar apuestas desde un archivo

Envíe sus apuestas por correo electrónico, con un enlace para comprobarlas en línea

Borrar todas las apuestas
Texto

&Enviar apuestas
Envíe sus apuestas en línea
Imprimir boleto
Si ya tiene un boleto, imprima en él sus apuestas directamente o envíelas en línea
Tipp24

Sorteos del sábado

Sorteos del miércoles

ZIFFERNPILOT 1.0
Encontrará siempre la última actualización en nuestra web
Sprache/Language/Langue

Ayuda

&Actualizar

&Calcular

&Enviar

Alemán

Inglés

Francés

Español

Turco

Ruso

Polaco

Checo

Neerlandés

Mostrar documentación

Ce&rrar

Ajustes de impresión del boleto

Sábado

Miércoles

Spiel 77

Super 6

Mostrar el boleto como prueba

Glücksspirale

Extra

Coste:

0,00 €


Crear un número de boleto nuevo que nunca haya salido

Comprobar si este número de boleto ya ha salido
Arriba:

Izquierda

Fuente

Enviar el boleto a...

Con «En línea» sus apuestas pasan de forma anónima al portal, donde inicia sesión o se registra.

Imprimir

Cancelar

En &línea

Elija su lotería regional 

ajustar

Introducir los números del sorteo

Complementario:

Spiel 77:

Super 6:

Cancelar

Aceptar

Impresión del boleto

Qué números usar en el cálculo


Guardar la lista

Cargar una lista
&Azar

Cancelar

Aceptar

&Calcular

Cálculo en curso

Cancelar

Posición de la impresión en el boleto

Alto de casilla:

Ancho de casilla:

Corrección izquierda:

Corrección 2.ª fila:

Spiel 77  sí:

Arriba:

Izquierda:

Spiel 77  no:

Arriba:

Izquierda:

Super 6 sí:

Arriba:

Izquierda:

Super 6  no:

Arriba:

Izquierda:

Glücksspirale sí:

Arriba:

Izquierda:

Glücksspirale no:

Arriba:

Izquierda:

Miércoles:

Arriba:

Izquierda:

Sábado:

Arriba:

Izquierda:

Sáb./Mié.:

Arriba:

Izquierda:

Imagen del boleto (jpg)

Disposición 6x2 o 1x12

Aceptar

Evaluación y cálculo de premios

Categoría

Acertantes

Premio

Total

3 + compl.

4 + compl.

5 + compl.

6 + supernúmero

Total

Ø premios
Introducir el premio medio
Cargar premios
Cargar los premios del sorteo
Cerrar

Elegir impresora y bandeja

Impresora 

elegir

Cancelar

Enviar apuestas en línea

Supernúmero:

¿Abono?

Portal web / sitio de Internet

Enviar apuestas al portal

Cancelar

Compruebe sus apuestas y luego envíelas

Enviando sus apuestas

Cierre esta ventana aquí cuando haya enviado sus apuestas

Quenzels Ziffernpilot: cliente de correo

Servidor (SMTP)

Servidor SMTP, opcionalmente con puerto, p. ej. smtp.example.org:587 (si no se indica, puerto 25)
Servidor SMTP, opcionalmente con puerto, p. ej. smtp.example.org:587 (si no se indica, puerto 25)
Usuario

Contraseña

De (correo)

De (nombre)

Para (correo)

Para (nombre)

CC  ...  copia a

CCO  ...  copia oculta

Asunto

Acuse de recibo

Pasar el texto a HTML

Elija los archivos que se enviarán adjuntos al correo

...

Enviar correo

¡Elija el script para entregar los números!

Archivo de script de clics Quenzels


Buscar archivo de script de clics
Parámetros 

Aceptar

Cancelar


%
%
%1 Einträge der Datei „%2“ passen zu keinem Bedienelement dieses Programms; sie wurden übergangen.
%1 entradas del archivo «%2» no corresponden a ningún control de este programa; se han omitido.
%1 Stopp
%1 Parar
&Aktualisieren
&Actualizar
&Berechnen
&Calcular
&Datenbank aktualisieren
&Actualizar base de datos
&Online
En &línea
&Rechnen
&Calcular
&Zufall
&Azar
'%1' ist kein gültiger Integerwert.
'%1' no es un número entero válido.
...
...
0,00 €
0,00 €
1. Tipp
Apuesta 1
10. Tipp
Apuesta 10
11. Tipp
Apuesta 11
12. Tipp
Apuesta 12
123456
123456
1234567
1234567
1xxxxx
1xxxxx
1xxxxxx
1xxxxxx
2. Tipp
Apuesta 2
2er
Parejas
3 + Zusatz
3 + compl.
3. Tipp
Apuesta 3
3er
Tríos
4 + Zusatz
4 + compl.
4. Tipp
Apuesta 4
4er
Cuartetos
5 + Zusatz
5 + compl.
5. Tipp
Apuesta 5
6 + Superzahl
6 + supernúmero
6. Tipp
Apuesta 6
7. Tipp
Apuesta 7
8. Tipp
Apuesta 8
9. Tipp
Apuesta 9
<
<
>
>
A4 Quer
A4 horizontal
A5 Quer
A5 horizontal
Ab&geben
&Enviar
Abbrechen
Cancelar
Abbruch
Cancelar
Aktualisiert die Zahlen vom Server des Herstellers
Actualiza los números desde el servidor del fabricante
Aktuelle Einstellung brachten für Sa. bzw. Mi.
Los ajustes actuales dieron para sáb. y mié.
Alle Tipps löschen?
¿Borrar todas las apuestas?
Allgemein
General
Allgemeine Berechnungsoptionen
Opciones generales de cálculo
Anzahl
Acertantes
Anzahl der Primzahlen pro Tipp bei
Números primos por apuesta en
Anzahl der Ziehungen:
Número de sorteos:
Anzahl der geraden Zahlen pro Tipp bei
Números pares por apuesta en
Anzahl der ungeraden Zahlen pro Tipp bei
Números impares por apuesta en
Anzahl:
Cantidad:
Auf der Seite der Gewinnquoten stehen keine Quoten für den %1.
La página de premios no muestra premios para el %1.
Aufruf der Seite zur Übergabe der Tipps
Abriendo la página de entrega de las apuestas
Ausstehende
Atrasados
Auswahl der Landeslotterie 
Elija su lotería regional 
Auswahl der Lotterie
Selección de la lotería
Auswertung und Gewinnberechnung
Evaluación y cálculo de premios
BCC  ...  Blind Kopie
CCO  ...  copia oculta
Baden-Württemberg
Baden-Württemberg
Bayern
Bayern
Bearbeitunggebühr bei Ihrer Landeslotterie:
Tasa de gestión de su lotería:
Beginn der Tippberechnung
Comienza el cálculo de las apuestas
Bei Zufall und selten gezogenen Zahlen werden die letzt x darf keine Superzahl aus den letzten x Ziehungen verwendet werden
Con números al azar o poco sorteados no se usa ningún supernúmero de los últimos x sorteos
Bei wievielen Zahlen Übereinstellung stoppen?
¿Con cuántos números coincidentes parar?
Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten Datum begonnen. Ein Datum bis 1956 ist möglich.
Al crear una base de datos nueva, la lectura empieza en la fecha indicada aquí. Se admiten fechas desde 1956.
Berechnung
Cálculo
Berechnung der 
Calculando 
Berechnung läuft
Cálculo en curso
Berechnung und Erfolg beginnend mit dem oben gewählten Datum
Cálculo y aciertos desde la fecha elegida arriba
Berlin
Berlin
Betreff
Asunto
Bewertung des Tipps für die Ziehung des gewählten Datums
Evalúa las apuestas con el sorteo de la fecha elegida
Bilddatei des Scheines (jpg)
Imagen del boleto (jpg)
Bitte prüfen Sie den Tipp und geben Sie ihn dann ab
Compruebe sus apuestas y luego envíelas
Bitte vergeben Sie einen Betreff für Ihre Nachricht
Indique un asunto para su mensaje
Bitte warten Sie, bis der Versand beendet ist.
Espere a que termine el envío.
Bonus:
Complementario:
Brandenburg
Brandenburg
CC  ...  Kopie Empfänger
CC  ...  copia a
Click-Script
Script de clics
Click-Script-Datei suchen
Buscar archivo Click-Script
Datenbank
Base de datos
Datenbank komplett neu aufbauen
Reconstruir toda la base de datos
Datenbank neu anlegen
Crear nueva base de datos
Dauerspiel?
¿Abono?
Der Klickhelfer wird nicht gestartet.
El asistente de clics no se inicia.
Der Klickhelfer „%1“ konnte nicht gestartet werden.
No se pudo iniciar el asistente de clics «%1».
Der Ordner „%1“ für die Tippübergabe konnte nicht angelegt werden.
No se pudo crear la carpeta «%1» para la entrega de las apuestas.
Der Tipp wird übergeben
Enviando sus apuestas
Deutsch
Alemán
Diagramm
Gráfico
Diagramm der Primzahlen pro Tipp
Gráfico de números primos por apuesta
Diagramm der geraden Zahlen pro Tipp
Gráfico de números pares por apuesta
Diagramm der ungeraden Zahlen pro Tipp
Gráfico de números impares por apuesta
Die Adresse der Statistikseiten ist nicht eingestellt (Wert „StatisticsSiteURL“ der Einstellungen).
La dirección de las páginas de estadísticas no está configurada (ajuste «StatisticsSiteURL»).
Die Adresse des Ziehungsservers ist nicht eingestellt (Wert „DrawServerURL“ der Einstellungen).
La dirección del servidor de sorteos no está configurada (ajuste «DrawServerURL»).
Die Adresse für das Eintragen der Ziehungen ist nicht eingestellt (Wert „DrawUploadURL“ der Einstellungen).
La dirección para registrar los sorteos no está configurada (ajuste «DrawUploadURL»).
Die Datei "%1" konnte nicht gelesen werden.
No se pudo leer el archivo "%1".
Die Datei %1 enthält noch keine Ziehung. Lesen Sie zuerst die Daten der Ziehungen ein.
El archivo %1 todavía no contiene ningún sorteo. Cargue primero los datos de los sorteos.
Die Datei „%1“ endet mitten in einem Eintrag; der letzte Eintrag wurde übergangen.
El archivo «%1» termina en mitad de una entrada; se ha omitido la última entrada.
Die Datei „%1“ enthält nur %2 von %3 Einträgen.
El archivo «%1» solo contiene %2 de %3 entradas.
Die Datei „%1“ enthält nur %2 von %3 Meldungen; die übrigen bleiben leer.
El archivo «%1» solo contiene %2 de %3 mensajes; los demás quedan vacíos.
Die Datei „%1“ hat eine unbekannte Kodierung. Sprachdateien sind UTF-8 oder UTF-16 mit Byte-Order-Mark.
El archivo «%1» tiene una codificación desconocida. Los archivos de idioma son UTF-8 o UTF-16 con marca de orden de bytes.
Die Datei „%1“ ist leer; die Auswahl bleibt, wie sie ist.
El archivo «%1» está vacío; la selección se queda como está.
Die Datei „%1“ kann nicht geöffnet werden.
No se puede abrir el archivo «%1».
Die Einstellungen des Klickhelfers („%1“) konnten nicht gelesen werden.
No se pudo leer la configuración del asistente de clics («%1»).
Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Das Programm startet mit den Voreinstellungen und lässt die Datei unverändert.
No se pudo leer el archivo de configuración «%1». El programa se inicia con la configuración predeterminada y deja el archivo sin cambios.
Die Seite %1 konnte nicht gelesen werden: %2
No se pudo leer la página %1: %2
Die Seite der Gewinnquoten hat einen unbekannten Aufbau. Es wurden keine Quoten übernommen.
La página de premios tiene una estructura desconocida. No se ha tomado ningún premio.
Die Sprachdatei „%1“ ist unvollständig: %2 Bedienelemente behalten ihre bisherigen Texte.
El archivo de idioma «%1» está incompleto: %2 controles conservan sus textos anteriores.
Die Tipps werden gerade berechnet. Bitte warten Sie, bis die Berechnung beendet ist, oder stoppen Sie sie.
Las apuestas se están calculando. Espere a que termine el cálculo o deténgalo.
Die Umwandlung wird beim nächsten Start wiederholt.
La conversión se repetirá en el próximo inicio.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein
El número %1 entra en el cálculo con la ponderación %2
Die Ziehungen werden gerade aktualisiert. Bitte warten Sie, bis die Aktualisierung beendet ist.
Los sorteos se están actualizando. Espere a que termine la actualización.
Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet
Calcula el número de apuestas elegido con los ajustes actuales
Diese Bedingungen werden in jeder Tippreihe berücksichtigt
Estas condiciones se aplican a cada apuesta
Diese Quoten sind etwa Werte um den Gewinn abzuschätzen, für die genaue Gewinnbestimmung tragen Sie bitte die genauen ermittelten Quoten ein.
Estos premios son valores aproximados para estimar la ganancia; para la ganancia exacta introduzca los premios exactos.
Dokumentation anzeigen
Mostrar documentación
Dreier
Tríos
Dreier suchen
Buscar tríos
Dreiergruppenbildung
tríos
Druck des Lottoscheines
Impresión del boleto
Druckeeinstellungen für den Lottoschein
Ajustes de impresión del boleto
Drucken
Imprimir
Drucker 
Impresora 
Drucker und Schacht Auswahl
Elegir impresora y bandeja
ERROR:
ERROR:
Ein Treffer gefunden am :
Coincidencia encontrada el:
Eine Losnummer, die noch nie gezogen wurde, können Sie beim Online-Spiel wählen.<br>Die Optionen dazu finden Sie auf der Seite „Berechnung“.
Al jugar en línea puede elegir un número de boleto que nunca ha salido.<br>Las opciones están en la página «Cálculo».
Eingeben
Introducir
Empfangsbestätigung
Acuse de recibo
Englisch
Inglés
Export nach Text
Exportar a texto
Extra
Extra
Fehler bei Eingabe der Zufallszahl
El número de la suerte no es válido
Feldhöhe:
Alto de casilla:
Feldweite:
Ancho de casilla:
Französisch
Francés
From-Email
De (correo)
From-Name
De (nombre)
Für die Gewinnquoten ist keine Adresse eingestellt (Einstellung QuotaPageURL in Pilot59.reg).
No hay ninguna dirección configurada para los premios (ajuste QuotaPageURL en Pilot59.reg).
Für eine Sa und Mi. Ziehung:
Por sorteo de sáb. y mié.:
Für eine Ziehung:
Por un sorteo:
Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!
¡Introduzca su número de la suerte para el generador aleatorio!
Gerade pro Tipp
Pares por apuesta
Gewinnklasse
Categoría
Gewinnquoten
Premio
Gewinnquoten der Ziehung laden
Cargar los premios del sorteo
Glücksspirale
Glücksspirale
Glücksspirale Ja:
Glücksspirale sí:
Glücksspirale Nein:
Glücksspirale no:
Glückszahl setzen
N.º de la suerte
Grundstuktur 6x2 oder 1x12
Disposición 6x2 o 1x12
Hamburg
Hamburg
Hessen
Hessen
Hier können Sie das Fenster wieder schließen wenn der Tipp abgegeben ist
Cierre esta ventana aquí cuando haya enviado sus apuestas
Hier können Sie den Tipp Online abgeben
Envíe sus apuestas en línea
Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren
Eche una mano al azar y genere apuestas realmente suyas
Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde
Comprueba si estas apuestas ya han salido alguna vez
Hilfe
Ayuda
Historische Analyse beginnend mit dem oben gewähltem Datum
Análisis histórico desde la fecha elegida arriba
Historische Analyse der Parameter beginnenden mit oben gewähltem Datum
Análisis histórico de los ajustes desde la fecha elegida arriba
Host (SMTP server)
Servidor (SMTP)
Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)
Solo juego los sábados (sábado preseleccionado al  enviar)
Ihre Glückszahl
Su número de la suerte
Ihre Glückzahl ist jetzt die 
Su número de la suerte es ahora el 
Internet-Optionen
Opciones de Internet
Ist "Tipp" rot, wird diese Reihe nicht neu berechnet!
¡Si "Apuesta" está en rojo, esta apuesta no se recalcula!
Jetzt ist der Tipp im Warenkorb und kann "Kauf abschließen" abgegeben werden
Las apuestas ya están en la cesta y pueden entregarse con "Kauf abschließen"
Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen
Haga clic aquí para editar esta apuesta con el selector de números o generarla al azar
Klickhelfer jetzt installieren?
¿Instalar ahora el asistente de clics?
Korrektur 2.Reihe:
Corrección 2.ª fila:
Kosten:
Coste:
Laden der Liste
Cargar una lista
Lesen Sie zuerst die Daten der Ziehungen ein
Cargue primero los datos de los sorteos
Links
Izquierda
Links-Korrektur:
Corrección izquierda:
Links:
Izquierda:
Linkseite aktivieren
Activar página de enlaces
Liste für Zahlenreihengenerierung anzeigen / bearbeiten
Mostrar / editar la lista para generar las apuestas
Loading
Cargando
Losnummer noch nie gezogen
número de boleto nunca sorteado
Lottoschein Online Abgabe
Enviar boleto en línea
Lottotipp
Apuestas
Löschen
Borrar
Löschen aller Tipps
Borrar todas las apuestas
Löschen der aktuell angezeigten Ziehung
Borra el sorteo mostrado
Mathematisch
Matemática
Max. Berechnungsläufe
Máx. iteraciones
Mecklenburg-Vorpommern
Mecklenburg-Vorpommern
Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden
Aplicar mín./máx. a cada par de apuestas
Mit „Online“ werden Ihre Tipps anonym an das Portal übergeben, wo Sie sich anmelden oder registrieren.
Con «En línea» sus apuestas pasan de forma anónima al portal, donde inicia sesión o se registra.
Mittwoch
Miércoles
Mittwoch Ziehungen
Sorteos del miércoles
Mittwoch:
Miércoles:
Neu Losnummer welche noch nie gezogen wurde erzeugen
Crear un número de boleto nuevo que nunca haya salido
Neuberechnung  nur wenn ein 3er erzielt wurde
Recalcular  solo tras 3 aciertos
Neuste Update finden Sie immer auf der Internetseite
Encontrará siempre la última actualización en nuestra web
Niederländisch
Neerlandés
Niedersachsen
Niedersachsen
Nordrhein-Westfalen
Nordrhein-Westfalen
Not guarantee the accuracy of the numbers!
¡Sin garantía de la exactitud de los números!
OK
Aceptar
Oben:
Arriba:
Optimierung der einzelnen Tipps miteinander im Schein 
Optimizar las apuestas entre sí en el boleto 
Optimierung der einzelnen Tipps über die vergangenen Ziehungen
Optimizar las apuestas frente a los sorteos pasados
Paarbildung
parejas
Paare
Parejas
Paare suchen
Buscar parejas
Parameter 
Parámetros 
Password
Contraseña
Polnisch
Polaco
Positionierung des Scheindruckes
Posición de la impresión en el boleto
Preis:
Precio:
Primzahlen pro Tipp
Primos por apuesta
Proxy-Port
Puerto proxy
Proxy-Server
Servidor proxy
QS
Suma
QUENZEL
QUENZEL
Quenzels Click-Script File
Archivo Quenzels Click-Script
Quenzels Klickhelfer installieren?
¿Instalar el asistente de clics de Quenzel?
Quenzels Klickhelfer ist nicht installiert. Für seinen Download ist keine Adresse eingestellt (Einstellung ClickScriptDownloadURL).
El asistente de clics de Quenzel no está instalado. No hay ninguna dirección configurada para su descarga (ajuste ClickScriptDownloadURL).
Quenzels Ziffernpilot  6 from 59 UK National Lottery
Quenzels Ziffernpilot  6 de 59 UK National Lottery
Quenzels Ziffernpilot Email-Client
Quenzels Ziffernpilot: cliente de correo
Quersumme
Suma media
Quersummen von
Permitir sumas de
Quersummenverteilung
Distribución de sumas
Quoten laden
Cargar premios
Received %1 bytes
%1 bytes recibidos
Rheinland-Pfalz
Rheinland-Pfalz
Richtigen
aciertos
Richtigen in den letzten
aciertos en los últimos
Russisch
Ruso
S&chließen
Ce&rrar
SMTP-Server, wahlweise mit Port, z. B. smtp.example.org:587 (ohne Angabe Port 25)
Servidor SMTP, opcionalmente con puerto, p. ej. smtp.example.org:587 (si no se indica, puerto 25)
Sa/Mi:
Sáb./Mié.:
Saarland
Saarland
Sachsen ...
Sachsen ...
Sachsen-Anhalt
Sachsen-Anhalt
Samstag
Sábado
Samstag Ziehungen
Sorteos del sábado
Samstag:
Sábado:
Schein Nr 
Boleto n.º 
Schein Optimierung
Optimizar boleto
Schein drucken
Imprimir boleto
Schein zum Test mit anzeigen
Mostrar el boleto como prueba
Scheinnummer?
¿N.º de boleto?
Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem Sie den Tipp auch Online auswerten können
Envíe sus apuestas por correo electrónico, con un enlace para comprobarlas en línea
Schließen
Cerrar
Schriftart
Fuente
Script für Zahlenübergabe auswählen!
¡Elija el script para entregar los números!
Selbst definierte Positionierung
Posicionamiento personalizado
Send Mail
Enviar correo
Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht alle Reihen berechnet werden konnten. 
Si con sus ajustes no se pudieron calcular todas las apuestas, pruebe a aumentar las iteraciones. 
Sollen alle Tipps gelöscht werden??
¿Desea borrar todas las apuestas?
Spanisch
Español
Speichern der Liste
Guardar la lista
Speichern des Tipps
Guardar las apuestas
Spiel 77
Spiel 77
Spiel 77  Ja:
Spiel 77  sí:
Spiel 77  Nein:
Spiel 77  no:
Spiel 77:
Spiel 77:
Sprache/Language/Langue
Sprache/Language/Langue
Statistisch
Estadística
Stoppen
Detener
Stoppt das Einlesen
Detiene la descarga
Suchen ob diese Losnr schon gezogen wurde
Comprobar si este número de boleto ya ha salido
Summe
Total
Super 6
Super 6
Super 6  Nein:
Super 6  no:
Super 6 Ja:
Super 6 sí:
Super 6:
Super 6:
Super offen
Super atrasado
Super6
Super6
Super6 und Spiel77 Option
Opción Super6 y Spiel77
Superzahl
Supernúmero
Superzahl Option
Opción de supernúmero
Superzahl ausstehend
Supernúmero atrasado
Superzahl ausstehende
Supernúmeros atrasados
Superzahl selten
Supernúmero frío
Superzahl:
Supernúmero:
Superzahlen der letzten Ziehungen nicht verwenden
No usar los supernúmeros de los últimos sorteos
TEXT1
TEXT1
TEXT2
TEXT2
Tausend
mil
Text in HTML übernehmen
Pasar el texto a HTML
Tipp
Texto
Tipp &abgeben
&Enviar apuestas
Tipp Online abgaben
Enviar apuestas en línea
Tipp an Onlineportal übergeben
Enviar apuestas al portal
Tipp enspricht noch keiner Ziehung der Datenbank nit 
La apuesta nunca ha tenido en la BD 
Tipp ergibt keine
Apuesta sin
Tipp ergibt keine 
Apuesta sin 
Tipp laden aus Datei
Cargar apuestas desde un archivo
Tipp werden eingelesen! Bitte überprüfen und "Übernehmen" anklicken
¡Se están leyendo las apuestas! Compruébelas y haga clic en "Übernehmen"
Tipp-Test
Prueba de apuestas
Tipp24
Tipp24
Tipps &berechnen
&Calcular apuestas
Tipps in Blöcken mit Aufteilung 7x7
Apuestas en bloques de 7x7
Tipps in DB suchen
Buscar en la BD
Tipps wurden neu berechnet
Se han recalculado las apuestas
Tippschein abgeben bei...
Enviar el boleto a...
Tippverteilung
Distribución
To-Email
Para (correo)
To-Name
Para (nombre)
Treffer von Ziehungen in der Datenbank
Coincidencias con sorteos de la base de datos
Tschechisch
Checo
Türkisch
Turco
Ungerade pro Tipp
Impares por apuesta
Username
Usuario
VERSION 1.0
VERSIÓN 1.0
Verteilung der gezogenen Zahlen
Distribución de los números sorteados
Vierer
Cuartetos
Vierer suchen
Buscar cuartetos
Vierergruppenbildung
cuartetos
Web Portal / Internet Site
Portal web / sitio de Internet
Weiter?
¿Continuar?
Welche Superzahl wurde am längsten nicht gezogen?
¿Qué supernúmero lleva más tiempo sin salir?
Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?
¿Qué números están atrasados, es decir, cuántos sorteos llevan sin salir?
Welche Zahlen für die Berechnung
Qué números usar en el cálculo
Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in den Schein drucken oder Online abgeben
Si ya tiene un boleto, imprima en él sus apuestas directamente o envíelas en línea
Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten
Reducir el peso de los números 1-31 (fechas)  -  salen menos en las apuestas
Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen
Cuántas veces hubo números parecidos en el sorteo siguiente
Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen
Cuántas veces hubo números parecidos dos sorteos después
Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen
Cuántas veces hubo números parecidos tres sorteos después
Wie oft wurden die einzelnen Superzahlen gezogen?
¿Cuántas veces ha salido cada supernúmero?
Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem %1 aus dem Internet neu aufbauen??
¿Desea realmente borrar todos los datos de los sorteos y reconstruirlos desde Internet a partir del %1?
Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett aus dem Internet neu aufbauen??
¿Desea realmente borrar todos los datos de los sorteos y reconstruirlos por completo desde Internet?
ZAHL1
ZAHL1
ZAHL2
ZAHL2
ZIFFERNPILOT
ZIFFERNPILOT
ZIFFERNPILOT 1.0
ZIFFERNPILOT 1.0
Zahlen der Ziehung eingeben
Introducir los números del sorteo
Zahlen die am längsten überfällig sind
Números más atrasados
Zahlen die besonders oft gezogen wurden bevorzugen
Preferir los números que más han salido
Zahlen die besonders selten gezogen wurden bevorzugen
Preferir los números que menos han salido
Zahlen eines Tipps waagerechte 49x1
Números de una apuesta en fila 49x1
Zahlen für Berechnung wählen
Elegir números para el cálculo
Zahlen für die Tipps über Statistik bevorzugen
Preferir números según la estadística
Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen
Preferir números que forman tríos a menudo
Zahlen mit einer häufigen Paarebildung bevorzugen
Preferir números que forman parejas a menudo
Zahlen mit einer häufigen Viergruppenbildung bevorzugen
Preferir números que forman cuartetos a menudo
Zahlenverteilung
Distribución de números
Zahlenverteilung des Tippes
Distribución de números de las apuestas
Ziehung gefunden
Sorteo encontrado
Ziehungen
sorteos
Ziehungsdaten löschen?
¿Borrar los datos de los sorteos?
Ziehungsergebnis vergleichen
Comparar resultados del sorteo
Zufall
Azar
Zusatzzahl in die Berechnung der Richtigen mit einbeziehen 
Contar el complementario como acierto 
[meldung 1] Ziehungen
Sorteos
[meldung 24] Tipp
Apuesta
[meldung 9] Paare
Parejas
anderes Portal (Klick-Script)
otro portal (script de clics)
anpassen
ajustar
aussehenden Zahlen
números atrasados
ausstehend
atrasado
benachbarte Zahlen der letzten Ziehung bevorzugen
Preferir vecinos de los números del último sorteo
benachbarten Zahlen der letzten Ziehung
vecinos de los números del último sorteo
bis
a
die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die Zugriffsrechte des Programmes oder starten Sie als Administrator
no se pudo crear para entregar las apuestas. Compruebe los permisos de acceso del programa o inícielo como administrador.
die am längsten ausstehende Superzahl verwenden
usar el supernúmero más atrasado
die am seltensten gezogen Superzahl verwenden
usar el supernúmero menos sorteado
durchschnittlische Quote eintragen
Introducir el premio medio
eine Paarbildung pro Tipp erzwingen
Forzar 2 consecutivos por apuesta
einfach per Zufall bestimmen
elegir simplemente al azar
für den Tipp nur bevorzugte Zahlen verwenden!
¡Usar solo números preferidos en las apuestas!
gefunden
en total
hier anklicken um die Scheinnummer einzugeben 
Haga clic aquí para introducir el número de boleto 
im Tipp zulassen
en la apuesta
keine Dreier , Vierer... Paare
Sin series de 3, 4 o más
letzten 4 Stellen der Losnummer nie gezogen
últimas 4 cifras del n.º de boleto nunca sorteadas
letzten 5 Stellen der Losnummer nie gezogen
últimas 5 cifras del n.º de boleto nunca sorteadas
letzten 6 Stellen der Losnummer nie gezogen
últimas 6 cifras del n.º de boleto nunca sorteadas
manuelle eingaben der Ziehungsdaten.
Introducir a mano los resultados del sorteo.
maximal zugelassene Anzahl von Zahlen der letzten Ziehung 
Máximo de números del último sorteo 
maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung 
Máximo de números del penúltimo sorteo 
maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung 
Máximo de números del antepenúltimo sorteo 
maximale Übereinstimmungen mit anderen Tipps
Máximo de coincidencias con otras apuestas
mindest Anzahl ungeraden Zahlen in jedem Tipp
Mínimo de números impares en cada apuesta
mindest Anzahl von Primzahlen in jedem Tipp
Mínimo de números primos en cada apuesta
mindest Anzahl von geraden Zahlen in jedem Tipp
Mínimo de números pares en cada apuesta
minimale Übereinstimmungen mit anderen Tipps
Mínimo de coincidencias con otras apuestas
nächste Ziehung anzeigen
Mostrar el sorteo siguiente
seltensten
más raros
vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) 
Evitar los números 1-12 (meses, muy jugados por quien elige fechas) 
vorhergehende Ziehung anzeigen
Mostrar el sorteo anterior
waren Gerade
eran pares
waren Primzahlen
eran primos
waren Ungerade
eran impares
wie oft
cuántas veces
wählen
elegir
wählen sie Dateien welche als Anhang zu der Email gesendet weren sollen
Elija los archivos que se enviarán adjuntos al correo
x1xxxx
x1xxxx
x1xxxxx
x1xxxxx
xx1xxx
xx1xxx
xx1xxxx
xx1xxxx
xxx1xx
xxx1xx
xxx1xxx
xxx1xxx
xxxx1x
xxxx1x
xxxx1xx
xxxx1xx
xxxxx1
xxxxx1
xxxxx1x
xxxxx1x
xxxxxx1
xxxxxx1
Ändern Sie die Parameter um 12 Tipps zuberechnen
Cambie los ajustes para calcular 12 apuestas
Ø-Quoten
Ø premios
Übergabe der Datei mit Ihren Tipps
Entrega del archivo con sus apuestas
„%1“ ist keine gültige ganze Zahl.
«%1» no es un número entero válido.
…
…

 Online-Abgabe über Tipp24
 entrega en línea a través de Tipp24
 bei der Super 6 gezogen
 en el Super 6
 im Spiel 77 gezogen
 en el Spiel 77
 neue Updates gibt.
.
 noch nicht da!
 ¡todavía no disponible!
"%1" in Feld %2 ist keine ganze Zahl
«%1» en el campo %2 no es un número entero
"%1" ist ein Ordner und keine Tippdatei.
«%1» es una carpeta y no un archivo de apuestas.
"%1" ist keine gewöhnliche Datei und keine Tippdatei.
«%1» no es un archivo normal ni un archivo de apuestas.
%
%
%1 Einträge der Datei „%2“ passen zu keinem Bedienelement dieses Programms; sie wurden übergangen.
%1 entradas del archivo «%2» no corresponden a ningún control de este programa; se han omitido.
%1 Stopp
%1 Parar
%1 ist nicht eingestellt (Wert „%2“ der Einstellungen).
%1 no está configurada (valor «%2» de la configuración).
%1. Tipp, %2. Zahl: „%3“ ist keine Zahl von 1 bis 59.
Apuesta %1, número %2: «%3» no es un número del 1 al 59.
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
Abgabe-Service steht momentan nicht zur Verfügung. Prüfen Sie ob sie mit dem Internet verbunden sind. Besteht das Problem länger, prüfen Sie ob es auf 
El servicio de entrega no está disponible en este momento. Compruebe que está conectado a Internet. Si el problema persiste, busque nuevas actualizaciones en 
Aktualisiert die Zahlen vom Server des Herstellers
Actualiza los números desde el servidor del fabricante
Aktuelle Einstellung brachten für Sa. bzw. Mi.
Los ajustes actuales dieron para sáb. y mié.
Alle Dateien|*
Todos los archivos|*
Alle Tipps löschen?
¿Borrar todas las apuestas?
Allgemein
General
Allgemeine Berechnungsoptionen
Opciones generales de cálculo
Als PDF speichern
Guardar como PDF
An ihrer Stelle steht ein Ordner.
En su lugar hay una carpeta.
Angabe ohne Gewähr
Sin garantía
Anhang nicht gefunden, er wird nicht mitgeschickt: %1
No se encontró el adjunto; no se enviará: %1
Anmeldung als %1 …
Iniciando sesión como %1 …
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
Ausrichtung:
Orientación:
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
Bericht laden
Cargar informe
Bericht speichern
Guardar informe
Berlin
Berlin
Betreff
Asunto
Bewertung des Tipps für die Ziehung des gewählten Datums
Evalúa las apuestas con el sorteo de la fecha elegida
Bilddatei des Scheines (jpg)
Imagen del boleto (jpg)
Bitte geben Sie den SMTP-Server (Host) an.
Indique el servidor SMTP (host).
Bitte geben Sie die Absenderadresse (From-Email) an.
Indique la dirección del remitente (From-Email).
Bitte geben Sie mindestens einen Empfänger an (To-Email, CC oder BCC).
Indique al menos un destinatario (To-Email, CC o BCC).
Bitte geben Sie nur eine Absenderadresse (From-Email) an.
Indique solo una dirección de remitente (From-Email).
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
Buscar archivo de script de clics
Das Bild des Scheines „%1“ kann nicht geladen werden: %2
No se puede cargar la imagen del boleto «%1»: %2
Das Click-Script „%1“ konnte nicht gelesen werden.
No se pudo leer el script de clics «%1».
Das Passwort wurde nicht gespeichert: %1
La contraseña no se guardó: %1
Das Zertifikat des Servers %1 ist nicht vertrauenswürdig (%2); die Verbindung wurde abgebrochen.
El certificado del servidor %1 no es de confianza (%2); se interrumpió la conexión.
Das Zertifikat des Servers gehört nicht zu %1; die Verbindung wurde abgebrochen.
El certificado del servidor no pertenece a %1; se interrumpió la conexión.
Das gespeicherte Passwort kann nicht entschlüsselt werden; bitte geben Sie es neu ein.
No se puede descifrar la contraseña guardada; vuelva a introducirla.
Datenbank
Base de datos
Datenbank komplett neu aufbauen
Reconstruir toda la base de datos
Datenbank neu anlegen
Crear nueva base de datos
Dauerspiel?
¿Abono?
Der Abgabe-Service hat keine gültige Adresse des Tipp-Portals geliefert. Der Tipp wurde nicht übergeben.
El servicio de entrega no proporcionó una dirección válida del portal de apuestas. La apuesta no se entregó.
Der Anhang %1 kann nicht gelesen werden.
No se puede leer el adjunto %1.
Der Datenträger ist schreibgeschützt.
El disco está protegido contra escritura.
Der Datenträger ist voll.
El disco está lleno.
Der Drucker „%1“ kann das Papier %2 nicht bedrucken. Soll der Schein stattdessen auf dem Papier %3 gedruckt werden?
La impresora «%1» no puede imprimir en el papel %2. ¿Imprimir el boleto en el papel %3 en su lugar?
Der E-Mail-Versand kann nicht gestartet werden.
No se puede iniciar el envío del correo.
Der Klickhelfer wird nicht gestartet.
El asistente de clics no se inicia.
Der Klickhelfer „%1“ konnte nicht gestartet werden.
No se pudo iniciar el asistente de clics «%1».
Der Name ist zu lang.
El nombre es demasiado largo.
Der Ordner "%1" konnte nicht angelegt werden.
No se pudo crear la carpeta «%1».
Der Ordner existiert nicht.
La carpeta no existe.
Der Ordner „%1“ für die Tippübergabe konnte nicht angelegt werden.
No se pudo crear la carpeta «%1» para la entrega de las apuestas.
Der Pfad des Klickhelfers ist länger als %1 Zeichen.
La ruta del asistente de clics tiene más de %1 caracteres.
Der Proxy-Server wurde nicht gefunden.
No se encontró el servidor proxy.
Der SMTP-Server „%1“ ist kein gültiger Name.
El servidor SMTP «%1» no es un nombre válido.
Der Server %1 bietet keine Verschlüsselung (STARTTLS) an. Ohne Verschlüsselung wird nichts gesendet, weder Passwort noch Nachricht.
El servidor %1 no ofrece cifrado (STARTTLS). Sin cifrado no se envía nada, ni la contraseña ni el mensaje.
Der Server %1 hat alle Empfänger abgelehnt.
El servidor %1 rechazó a todos los destinatarios.
Der Server %1 hat die Anmeldung abgelehnt.
El servidor %1 rechazó el inicio de sesión.
Der Server %1 hat die Anmeldung abgelehnt: %2
El servidor %1 rechazó el inicio de sesión: %2
Der Server %1 hat die Verschlüsselung (STARTTLS) abgelehnt: %2
El servidor %1 rechazó el cifrado (STARTTLS): %2
Der Server %1 meldet einen Fehler: %2
El servidor %1 informa de un error: %2
Der Server %1 wurde nicht gefunden.
No se encontró el servidor %1.
Der Server bietet keine Anmeldung mit LOGIN an; die Nachricht wird ohne Anmeldung gesendet.
El servidor no ofrece inicio de sesión con LOGIN; el mensaje se envía sin iniciar sesión.
Der Text „%1“ kommt im Bericht nicht vor.
El texto «%1» no aparece en el informe.
Der Tipp wird übergeben
Enviando sus apuestas
Der Versand wurde abgebrochen.
Se canceló el envío.
Der Wert konnte nicht verschlüsselt werden.
No se pudo cifrar el valor.
Der Wert von %1 ist länger als %2 Zeichen.
El valor de %1 tiene más de %2 caracteres.
Der Zugriff wurde verweigert.
Se denegó el acceso.
Der eingebaute Browser kann nicht gestartet werden: das Modul %1 fehlt im Programmordner oder lässt sich nicht laden (%2).
No se puede iniciar el navegador integrado: falta el módulo %1 en la carpeta del programa o no se puede cargar (%2).
Der geschützte Wert kann nicht entschlüsselt werden.
No se puede descifrar el valor protegido.
Der geschützte Wert kann nicht entschlüsselt werden: die Schlüsseldatei %1 fehlt oder ist nicht lesbar.
No se puede descifrar el valor protegido: falta el archivo de clave %1 o no se puede leer.
Der gesperrte %1. Tipp enthält keine sechs ganzen Zahlen.
La apuesta bloqueada n.º %1 no contiene seis números enteros.
Der zugeteilte Speicherplatz ist erschöpft.
Se ha agotado el espacio de disco asignado.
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
Die 13. Zeile der Tippdatei "%1" ist keine Scheinnummer und wurde nicht übernommen; die Scheinnummer bleibt, wie sie war.
La línea 13 del archivo de apuestas «%1» no es un número de boleto y no se adoptó; el número de boleto queda como estaba.
Die Absenderadresse „%1“ ist ungültig.
La dirección del remitente «%1» no es válida.
Die Adresse der Statistikseiten ist nicht eingestellt (Wert „StatisticsSiteURL“ der Einstellungen).
La dirección de las páginas de estadísticas no está configurada (ajuste «StatisticsSiteURL»).
Die Adresse des Abgabe-Service
La dirección del servicio de entrega
Die Adresse des Tipp-Portals
La dirección del portal de apuestas
Die Adresse des Ziehungsservers ist nicht eingestellt (Wert „DrawServerURL“ der Einstellungen).
La dirección del servidor de sorteos no está configurada (ajuste «DrawServerURL»).
Die Adresse für das Eintragen der Ziehungen ist nicht eingestellt (Wert „DrawUploadURL“ der Einstellungen).
La dirección para registrar los sorteos no está configurada (ajuste «DrawUploadURL»).
Die Adresse für das Tipp-Portal wäre %1 Zeichen lang, erlaubt sind höchstens %2. Der Tipp wurde nicht übergeben.
La dirección para el portal de apuestas tendría %1 caracteres; se permiten como máximo %2. La apuesta no se entregó.
Die Adresse „%1“ (Wert „%2“ der Einstellungen) ist keine gültige Web-Adresse.
La dirección «%1» (valor «%2» de la configuración) no es una dirección web válida.
Die Anfrage wurde abgebrochen, weil das Programm beendet wird.
La solicitud se canceló porque el programa se está cerrando.
Die Antwort von %1 ist zu groß.
La respuesta de %1 es demasiado grande.
Die Click-Scripts werden nur über https erneuert. Die Adresse „%1“ (Einstellung ScriptServerURL) wird dafür nicht verwendet; die Vorlage bleibt, wie sie ist.
Los scripts de clics solo se actualizan por https. La dirección «%1» (ajuste ScriptServerURL) no se usa para ello; la plantilla queda como está.
Die Datei "%1" ist keine Tippdatei: sie ist zu groß.
El archivo «%1» no es un archivo de apuestas: es demasiado grande.
Die Datei "%1" konnte nicht gelesen werden.
No se pudo leer el archivo "%1".
Die Datei "%1" konnte nicht gespeichert werden: %2.
No se pudo guardar el archivo «%1»: %2.
Die Datei %1 enthält keine Ziehung Nr. %2.
El archivo %1 no contiene el sorteo n.º %2.
Die Datei %1 enthält noch keine Ziehung. Lesen Sie zuerst die Daten der Ziehungen ein.
El archivo %1 todavía no contiene ningún sorteo. Cargue primero los datos de los sorteos.
Die Datei %1 fehlt.
Falta el archivo %1.
Die Datei %1 ist schon vorhanden.
El archivo %1 ya existe.
Die Datei %1 konnte nicht gelesen werden.
No se pudo leer el archivo %1.
Die Datei ist in Gebrauch.
El archivo está en uso.
Die Datei wäre zu groß.
El archivo sería demasiado grande.
Die Datei „%1“ endet mitten in einem Eintrag; der letzte Eintrag wurde übergangen.
El archivo «%1» termina en mitad de una entrada; se ha omitido la última entrada.
Die Datei „%1“ enthält Zeichen, die nicht gelesen werden können; sie wird nicht überschrieben.
El archivo «%1» contiene caracteres que no se pueden leer; no se sobrescribirá.
Die Datei „%1“ enthält keine Ziehung.
El archivo «%1» no contiene ningún sorteo.
Die Datei „%1“ enthält nur %2 von %3 Einträgen.
El archivo «%1» solo contiene %2 de %3 entradas.
Die Datei „%1“ enthält nur %2 von %3 Meldungen; die übrigen bleiben leer.
El archivo «%1» solo contiene %2 de %3 mensajes; los demás quedan vacíos.
Die Datei „%1“ enthält weniger Ziehungen, als gespeichert sind (gelesen: %2, gespeichert: %3). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?
El archivo «%1» contiene menos sorteos de los que hay guardados (leídos: %2, guardados: %3). ¿Reemplazar de todos modos los sorteos guardados?
Die Datei „%1“ hat eine unbekannte Kodierung. Sprachdateien sind UTF-8 oder UTF-16 mit Byte-Order-Mark.
El archivo «%1» tiene una codificación desconocida. Los archivos de idioma son UTF-8 o UTF-16 con marca de orden de bytes.
Die Datei „%1“ ist kein Click-Script (keine Textdatei).
El archivo «%1» no es un script de clics (no es un archivo de texto).
Die Datei „%1“ ist kein gespeicherter Bericht dieses Programms oder sie ist beschädigt.
El archivo «%1» no es un informe guardado por este programa o está dañado.
Die Datei „%1“ ist leer; die Auswahl bleibt, wie sie ist.
El archivo «%1» está vacío; la selección se queda como está.
Die Datei „%1“ kann nicht gelesen werden: %2
No se puede leer el archivo «%1»: %2
Die Datei „%1“ kann nicht geöffnet werden.
No se puede abrir el archivo «%1».
Die Datei „%1“ konnte nicht gelesen werden.
No se pudo leer el archivo «%1».
Die Datei „%1“ konnte nicht geschrieben werden: %2
No se pudo escribir el archivo «%1»: %2
Die Datei „%1“ konnte nicht geschrieben werden: Der Ordner „%2“ konnte nicht angelegt werden.
No se pudo escribir el archivo «%1»: no se pudo crear la carpeta «%2».
Die Datei „%1“ konnte nicht geschrieben werden: Dort liegt ein Ordner.
No se pudo escribir el archivo «%1»: en su lugar hay una carpeta.
Die Datei „%1“ konnte nicht geschrieben werden: Unter diesem Namen steht keine gewöhnliche Datei.
No se pudo escribir el archivo «%1»: con este nombre no hay un archivo normal.
Die Datei „%1“ wurde geschrieben, ist aber nicht sicher auf dem Datenträger angekommen: %2
El archivo «%1» se escribió, pero no llegó de forma segura al disco: %2
Die Download-Adresse des Klickhelfers („%1“, Einstellung ClickScriptDownloadURL) ist keine http- oder https-Adresse; sie wird nicht geöffnet.
La dirección de descarga del asistente de clics («%1», ajuste ClickScriptDownloadURL) no es una dirección http ni https; no se abre.
Die E-Mail-Einstellungen %1 können nicht gelesen werden.
No se pueden leer los ajustes de correo %1.
Die E-Mail-Einstellungen %1 sind beschädigt; die lesbaren Werte wurden übernommen.
Los ajustes de correo %1 están dañados; se adoptaron los valores legibles.
Die E-Mail-Einstellungen konnten nicht in %1 gespeichert werden.
No se pudieron guardar los ajustes de correo en %1.
Die Einstellungen des Klickhelfers („%1“) konnten nicht gelesen werden.
No se pudo leer la configuración del asistente de clics («%1»).
Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Das Programm startet mit den Voreinstellungen und lässt die Datei unverändert.
No se pudo leer el archivo de configuración «%1». El programa se inicia con la configuración predeterminada y deja el archivo sin cambios.
Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte wurden übernommen; eine Kopie der beschädigten Datei konnte nicht angelegt werden. %2
El archivo de configuración «%1» estaba dañado. Se adoptaron todos los valores legibles; no se pudo crear una copia del archivo dañado. %2
Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte wurden übernommen; eine Kopie der beschädigten Datei wurde unter „%2“ aufbewahrt.
El archivo de configuración «%1» estaba dañado. Se adoptaron todos los valores legibles; se guardó una copia del archivo dañado como «%2».
Die Gewichtung "%1" der Zahl %2 ist keine ganze Zahl.
La ponderación «%1» del número %2 no es un número entero.
Die Gewichtung %1 der Zahl %2 ist zu groß (höchstens %3).
La ponderación %1 del número %2 es demasiado grande (como máximo %3).
Die Losnummer „%1“ darf nur Ziffern enthalten.
El número de boleto «%1» solo puede contener cifras.
Die Nachricht kann nicht zusammengestellt werden.
No se puede componer el mensaje.
Die Netzwerkbibliothek konnte nicht gestartet werden.
No se pudo iniciar la biblioteca de red.
Die PDF-Datei kann nicht erzeugt werden.
No se puede crear el archivo PDF.
Die Partnerkennung für das Tipp-Portal
El identificador de socio del portal de apuestas
Die Partnerkennung „%1“ (Wert „%2“ der Einstellungen) muss aus sechs Ziffern bestehen.
El identificador de socio «%1» (valor «%2» de la configuración) debe tener seis cifras.
Die Portnummer in „%1“ ist ungültig.
El número de puerto en «%1» no es válido.
Die Schlüsseldatei %1 kann nicht angelegt oder gelesen werden.
No se puede crear ni leer el archivo de clave %1.
Die Seite %1 konnte nicht gelesen werden: %2
No se pudo leer la página %1: %2
Die Seite der Gewinnquoten hat einen unbekannten Aufbau. Es wurden keine Quoten übernommen.
La página de premios tiene una estructura desconocida. No se ha tomado ningún premio.
Die Seite enthält keine Ausspielung.
La página no contiene ningún sorteo.
Die Seite enthält keine Lottozahlen.
La página no contiene números de lotería.
Die Seite enthält keine sechs Lottozahlen.
La página no contiene seis números de lotería.
Die Seiten ergaben weniger Ziehungen, als gespeichert sind (gelesen: %1, gespeichert: %2). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?
Las páginas dieron menos sorteos de los que hay guardados (leídos: %1, guardados: %2). ¿Reemplazar de todos modos los sorteos guardados?
Die Sprachdatei „%1“ ist unvollständig: %2 Bedienelemente behalten ihre bisherigen Texte.
El archivo de idioma «%1» está incompleto: %2 controles conservan sus textos anteriores.
Die Superzahl der Seite fehlt.
Falta el supernúmero de la página.
Die Tippdatei "%1" gibt es nicht.
El archivo de apuestas «%1» no existe.
Die Tippdatei "%1" konnte nicht gelesen werden.
No se pudo leer el archivo de apuestas «%1».
Die Tippdatei "%1" konnte nicht geöffnet werden.
No se pudo abrir el archivo de apuestas «%1».
Die Tipps werden gerade abgegeben. Bitte warten Sie, bis die Abgabe beendet ist.
Las apuestas se están enviando en este momento. Espere hasta que termine el envío.
Die Tipps werden gerade berechnet. Bitte warten Sie, bis die Berechnung beendet ist, oder stoppen Sie sie.
Las apuestas se están calculando. Espere a que termine el cálculo o deténgalo.
Die Umwandlung wird beim nächsten Start wiederholt.
La conversión se repetirá en el próximo inicio.
Die Verbindung zu %1 wurde unterbrochen; die Nachricht wurde nicht gesendet.
Se interrumpió la conexión con %1; el mensaje no se envió.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein
El número %1 entra en el cálculo con la ponderación %2
Die Zeile „%1“ ist keine gültige Ziehung.
La línea «%1» no es un sorteo válido.
Die Ziehungen werden gerade aktualisiert. Bitte warten Sie, bis die Aktualisierung beendet ist.
Los sorteos se están actualizando. Espere a que termine la actualización.
Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet
Calcula el número de apuestas elegido con los ajustes actuales
Die erste Seite (%1) enthält keine Ausspielung.
La primera página (%1) no contiene ningún sorteo.
Die gespeicherten Ziehungen bleiben unverändert.
Los sorteos guardados no se modifican.
Die verschlüsselte Verbindung zu %1 kam nicht zustande: %2
No se pudo establecer la conexión cifrada con %1: %2
Die ältere Ziehungsdatei %1 konnte nicht umgewandelt werden. %2
No se pudo convertir el antiguo archivo de sorteos %1. %2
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
Drucker 
Impresora 
Drucker und Schacht Auswahl
Elegir impresora y bandeja
ERROR:
ERROR:
Ein Teil des Pfades ist kein Ordner.
Una parte de la ruta no es una carpeta.
Ein Treffer gefunden am :
Coincidencia encontrada el:
Ein- oder Ausgabefehler des Datenträgers.
Error de entrada o salida del disco.
Eine Losnummer, die noch nie gezogen wurde, können Sie beim Online-Spiel wählen.<br>Die Optionen dazu finden Sie auf der Seite „Berechnung“.
Al jugar en línea puede elegir un número de boleto que nunca ha salido.<br>Las opciones están en la página «Cálculo».
Eingeben
Introducir
Empfangsbestätigung
Acuse de recibo
Empfänger abgelehnt: %1 (%2)
Destinatario rechazado: %1 (%2)
Empfänger: %1
Destinatario: %1
Englisch
Inglés
Erste Seite
Primera página
Es sind zu viele Dateien geöffnet.
Hay demasiados archivos abiertos.
Es stehen keine Zufallszahlen für die Verschlüsselung zur Verfügung.
No hay números aleatorios disponibles para el cifrado.
Export nach Text
Exportar a texto
Extra
Extra
Failed : %1 %2
Error: %1 %2
Farbe:
Color:
Fehler bei Eingabe der Zufallszahl
El número de la suerte no es válido
Fehler bei der Anfrage an %1: %2
Error en la solicitud a %1: %2
Fehler beim Senden über %1: %2
Error al enviar a través de %1: %2
Feld %1 ist leer
el campo %1 está vacío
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
Ganze Seite
Página completa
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
Hochformat
Vertical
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
Keine Berechtigung, die Tippdatei "%1" zu lesen.
Sin permiso para leer el archivo de apuestas «%1».
Keine Gewähr für die Richtigkeit der Zahlen!
¡Sin garantía de que los números sean correctos!
Keine Verbindung zu %1 möglich.
No es posible conectar con %1.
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
Letzte Seite
Última página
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
LosNr. wurde am 
El n.º de boleto salió el 
Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen
El número de boleto nunca salió como número ganador de Super6 o Spiel 77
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
Nach %1 Seiten kam noch keine Seite ohne Ausspielung; der Neuaufbau wurde abgebrochen.
Tras %1 páginas aún no apareció ninguna página sin sorteo; la reconstrucción se canceló.
Nachricht angenommen: %1
Mensaje aceptado: %1
Nachricht wird übertragen …
Transfiriendo el mensaje …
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
Nächste Seite
Página siguiente
OK
Aceptar
Oben:
Arriba:
Optimierung der einzelnen Tipps miteinander im Schein 
Optimizar las apuestas entre sí en el boleto 
Optimierung der einzelnen Tipps über die vergangenen Ziehungen
Optimizar las apuestas frente a los sorteos pasados
PDF-Datei|*.pdf
Archivo PDF|*.pdf
Paarbildung
parejas
Paare
Parejas
Paare suchen
Buscar parejas
Papier:
Papel:
Parameter 
Parámetros 
Password
Contraseña
Pfad des Click-Scripts
ruta del script de clics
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
Quenzel Ziffernpilot Tipp vom 
Quenzel Ziffernpilot apuesta del 
Quenzels Click-Script File
Archivo de script de clics Quenzels
Quenzels Klickhelfer installieren?
¿Instalar el asistente de clics de Quenzel?
Quenzels Klickhelfer ist nicht installiert. Für seinen Download ist keine Adresse eingestellt (Einstellung ClickScriptDownloadURL).
El asistente de clics de Quenzel no está instalado. No hay ninguna dirección configurada para su descarga (ajuste ClickScriptDownloadURL).
Quenzels Ziffernpilot  6 from 59 UK National Lottery
Quenzels Ziffernpilot  6 de 59 UK National Lottery
Quenzels Ziffernpilot Email-Client
Quenzels Ziffernpilot: cliente de correo
Querformat
Horizontal
Quersumme
Suma media
Quersummen von
Permitir sumas de
Quersummenverteilung
Distribución de sumas
Quote für den %1 geladen
Cuotas del %1 cargadas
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
Schreibfehler (ist der Datenträger voll oder schreibgeschützt?)
error de escritura (¿está el disco lleno o protegido contra escritura?)
Schriftart
Fuente
Script für Zahlenübergabe auswählen!
¡Elija el script para entregar los números!
Seite %1 (%2): %3
Página %1 (%2): %3
Seite %1 wiederholt die Ausspielung vom %2 von Seite %3.
La página %1 repite el sorteo del %2 de la página %3.
Seite einrichten
Configurar página
Seitenbreite
Ancho de página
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
Status...
Estado...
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
Systemfehler %1 (%2).
Error del sistema %1 (%2).
TEXT1
TEXT1
TEXT2
TEXT2
Tausend
mil
Text in HTML übernehmen
Pasar el texto a HTML
Text suchen
Buscar texto
Textdatei|*.txt
Archivo de texto|*.txt
Tipp
Texto
Tipp %1 ist unvollständig: %2. Tipp.txt wurde nicht geschrieben.
La apuesta %1 está incompleta: %2. No se escribió Tipp.txt.
Tipp &abgeben
&Enviar apuestas
Tipp Online abgaben
Enviar apuestas en línea
Tipp an Onlineportal übergeben
Enviar apuestas al portal
Tipp an Tipp24 übergeben. Sie können den Tipp anschließend kontrollieren und sich erst dann anmelden.
Entregar la apuesta a Tipp24. Después podrá revisarla y solo entonces iniciar sesión.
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
Tipp24 nicht geöffnet? => Linkseite aktivieren!
¿Tipp24 no se abrió? => ¡Active la página de enlaces!
Tippdatei|*.zpt
Archivo de apuestas|*.zpt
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
Ungültige Adresse: %1
Dirección no válida: %1
Ungültige Datengröße für '%1'
Tamaño de datos no válido para '%1'
Ungültige E-Mail-Adresse im Feld „%1“: %2
Dirección de correo no válida en el campo «%1»: %2
Ungültiger Datentyp für '%1'
Tipo de datos no válido para '%1'
Username
Usuario
VERSION 1.0
VERSIÓN 1.0
Verbinde mit %1 …
Conectando con %1 …
Verbindung getrennt.
Desconectado.
Verbunden mit %1.
Conectado a %1.
Vergrößern
Ampliar
Verkleinern
Reducir
Verschlüsselt: %1
Cifrado: %1
Verschlüsselung wird eingeschaltet (STARTTLS) …
Activando el cifrado (STARTTLS) …
Verteilung der gezogenen Zahlen
Distribución de los números sorteados
Vierer
Cuartetos
Vierer suchen
Buscar cuartetos
Vierergruppenbildung
cuartetos
Vorherige Seite
Página anterior
Web Portal / Internet Site
Portal web / sitio de Internet
Web-Link für Online Auswertung:
Enlace web para la evaluación en línea:
Weiter?
¿Continuar?
Weitersuchen
Buscar siguiente
Welche Superzahl wurde am längsten nicht gezogen?
¿Qué supernúmero lleva más tiempo sin salir?
Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?
¿Qué números están atrasados, es decir, cuántos sorteos llevan sin salir?
Welche Zahlen für die Berechnung
Qué números usar en el cálculo
Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in den Schein drucken oder Online abgeben
Si ya tiene un boleto, imprima en él sus apuestas directamente o envíelas en línea
Wert '%1' nicht gefunden
No se encontró el valor '%1'
Werteliste|*.zpw
Lista de valores|*.zpw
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
Zeile %1 der Datei „%2“: %3
Línea %1 del archivo «%2»: %3
Zeitüberschreitung bei der Anfrage an %1.
Se agotó el tiempo de la solicitud a %1.
Zeitüberschreitung bei der Verbindung mit %1.
Se agotó el tiempo de conexión con %1.
Ziehung gefunden
Sorteo encontrado
Ziehungen
sorteos
Ziehungsdaten löschen?
¿Borrar los datos de los sorteos?
Ziehungsergebnis vergleichen
Comparar resultados del sorteo
Ziffernpilot-Bericht|*.zpr
Informe de Ziffernpilot|*.zpr
Zu viele Weiterleitungen bei der Anfrage an %1.
Demasiadas redirecciones en la solicitud a %1.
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
den Ordner "%1" gibt es nicht
la carpeta «%1» no existe
der Web-Seite des Herstellers neue Updates gibt (ihre Adresse ist nicht eingestellt: Wert „%1“ der Einstellungen).
el sitio web del fabricante (su dirección no está configurada: valor «%1» de la configuración).
die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die Zugriffsrechte des Programmes oder starten Sie als Administrator
no se pudo crear para entregar las apuestas. Compruebe los permisos de acceso del programa o inícielo como administrador.
die am längsten ausstehende Superzahl verwenden
usar el supernúmero más atrasado
die am seltensten gezogen Superzahl verwenden
usar el supernúmero menos sorteado
dort liegt ein Ordner dieses Namens
en su lugar hay una carpeta con ese nombre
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
keine Schreibberechtigung für den Ordner "%1"
sin permiso de escritura en la carpeta «%1»
konnte Quote nicht laden
no se pudieron cargar las cuotas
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
Übertragen: %1 %
Transferido: %1 %
„%1“ ist kein gültiges Datum.
«%1» no es una fecha válida.
„%1“ ist keine gültige Lottozahl.
«%1» no es un número de lotería válido.
„%1“ ist keine gültige Nummer für den Proxy-Port.
«%1» no es un número válido para el puerto del proxy.
„%1“ ist keine gültige Superzahl.
«%1» no es un supernúmero válido.
„%1“ ist keine gültige Zahl.
«%1» no es un número válido.
„%1“ ist keine gültige ganze Zahl.
«%1» no es un número entero válido.
…
…

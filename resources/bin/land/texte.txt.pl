 Online-Abgabe über Tipp24
 składanie online przez Tipp24
 bei der Super 6 gezogen
 w Super 6
 im Spiel 77 gezogen
 w Spiel 77
 neue Updates gibt.
.
 noch nicht da!
 jeszcze niedostępne!
"%1" in Feld %2 ist keine ganze Zahl
„%1” w polu %2 nie jest liczbą całkowitą
"%1" ist ein Ordner und keine Tippdatei.
„%1” jest folderem, a nie plikiem typów.
"%1" ist keine gewöhnliche Datei und keine Tippdatei.
„%1” nie jest zwykłym plikiem ani plikiem typów.
%
%
%1 Einträge der Datei „%2“ passen zu keinem Bedienelement dieses Programms; sie wurden übergangen.
%1 wpisów pliku „%2” nie pasuje do żadnego elementu tego programu; zostały pominięte.
%1 Stopp
%1 Stop
%1 ist nicht eingestellt (Wert „%2“ der Einstellungen).
%1 nie jest ustawiony (wartość „%2” w ustawieniach).
%1. Tipp, %2. Zahl: „%3“ ist keine Zahl von 1 bis 59.
%1. typ, %2. liczba: „%3” nie jest liczbą od 1 do 59.
&Aktualisieren
&Aktualizuj
&Berechnen
&Oblicz
&Datenbank aktualisieren
Aktualizuj &bazę danych
&Online
&Online
&Rechnen
&Oblicz
&Zufall
&Losowo
'%1' ist kein gültiger Integerwert.
'%1' nie jest prawidłową liczbą całkowitą.
...
...
0,00 €
0,00 €
1. Tipp
Zakład 1
10. Tipp
Zakład 10
11. Tipp
Zakład 11
12. Tipp
Zakład 12
123456
123456
1234567
1234567
1xxxxx
1xxxxx
1xxxxxx
1xxxxxx
2. Tipp
Zakład 2
2er
Pary
3 + Zusatz
3 + dodatkowa
3. Tipp
Zakład 3
3er
Trójki
4 + Zusatz
4 + dodatkowa
4. Tipp
Zakład 4
4er
Czwórki
5 + Zusatz
5 + dodatkowa
5. Tipp
Zakład 5
6 + Superzahl
6 + superliczba
6. Tipp
Zakład 6
7. Tipp
Zakład 7
8. Tipp
Zakład 8
9. Tipp
Zakład 9
<
<
>
>
A4 Quer
A4 poziomo
A5 Quer
A5 poziomo
Ab&geben
&Wyślij
Abbrechen
Anuluj
Abbruch
Anuluj
Abgabe-Service steht momentan nicht zur Verfügung. Prüfen Sie ob sie mit dem Internet verbunden sind. Besteht das Problem länger, prüfen Sie ob es auf 
Usługa składania typów jest chwilowo niedostępna. Sprawdź, czy masz połączenie z internetem. Jeśli problem nie ustępuje, poszukaj nowych aktualizacji na 
Aktualisiert die Zahlen vom Server des Herstellers
Pobiera aktualne liczby z serwera producenta
Aktuelle Einstellung brachten für Sa. bzw. Mi.
Obecne ustawienia dały dla sob. lub śr.
Alle Dateien|*
Wszystkie pliki|*
Alle Tipps löschen?
Usunąć wszystkie zakłady?
Allgemein
Ogólne
Allgemeine Berechnungsoptionen
Ogólne opcje obliczeń
Als PDF speichern
Zapisz jako PDF
An ihrer Stelle steht ein Ordner.
W jego miejscu znajduje się folder.
Angabe ohne Gewähr
Bez gwarancji
Anhang nicht gefunden, er wird nicht mitgeschickt: %1
Nie znaleziono załącznika; nie zostanie wysłany: %1
Anmeldung als %1 …
Logowanie jako %1 …
Anzahl
Wygrani
Anzahl der Primzahlen pro Tipp bei
Liczba liczb pierwszych na zakład –
Anzahl der Ziehungen:
Liczba losowań:
Anzahl der geraden Zahlen pro Tipp bei
Liczba liczb parzystych na zakład –
Anzahl der ungeraden Zahlen pro Tipp bei
Liczba liczb nieparzystych na zakład –
Anzahl:
Liczba:
Auf der Seite der Gewinnquoten stehen keine Quoten für den %1.
Na stronie wypłat nie ma wypłat za %1.
Aufruf der Seite zur Übergabe der Tipps
Otwieranie strony przekazania zakładów
Ausrichtung:
Orientacja:
Ausstehende
Zaległe
Auswahl der Landeslotterie 
Wybór loterii regionalnej 
Auswahl der Lotterie
Wybór loterii
Auswertung und Gewinnberechnung
Sprawdzanie i obliczanie wygranych
BCC  ...  Blind Kopie
UDW  ...  ukryta kopia
Baden-Württemberg
Baden-Württemberg
Bayern
Bayern
Bearbeitunggebühr bei Ihrer Landeslotterie:
Opłata manipulacyjna Twojej loterii:
Beginn der Tippberechnung
Rozpoczęto obliczanie zakładów
Bei Zufall und selten gezogenen Zahlen werden die letzt x darf keine Superzahl aus den letzten x Ziehungen verwendet werden
Przy wyborze losowym i rzadko losowanych liczbach nie jest używana superliczba z ostatnich x losowań
Bei wievielen Zahlen Übereinstellung stoppen?
Przy ilu zgodnych liczbach zatrzymać?
Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten Datum begonnen. Ein Datum bis 1956 ist möglich.
Nowa baza jest wczytywana od ustawionej tu daty. Można cofnąć się aż do 1956 roku.
Berechnung
Obliczenia
Berechnung der 
Obliczanie 
Berechnung läuft
Trwa obliczanie
Berechnung und Erfolg beginnend mit dem oben gewählten Datum
Obliczenia i wyniki od daty wybranej powyżej
Bericht laden
Wczytaj raport
Bericht speichern
Zapisz raport
Berlin
Berlin
Betreff
Temat
Bewertung des Tipps für die Ziehung des gewählten Datums
Sprawdza zakłady w losowaniu z wybranej daty
Bilddatei des Scheines (jpg)
Obraz kuponu (jpg)
Bitte geben Sie den SMTP-Server (Host) an.
Podaj serwer SMTP (host).
Bitte geben Sie die Absenderadresse (From-Email) an.
Podaj adres nadawcy (From-Email).
Bitte geben Sie mindestens einen Empfänger an (To-Email, CC oder BCC).
Podaj co najmniej jednego odbiorcę (To-Email, CC lub BCC).
Bitte geben Sie nur eine Absenderadresse (From-Email) an.
Podaj tylko jeden adres nadawcy (From-Email).
Bitte prüfen Sie den Tipp und geben Sie ihn dann ab
Sprawdź zakłady, a następnie je wyślij
Bitte vergeben Sie einen Betreff für Ihre Nachricht
Podaj temat swojej wiadomości
Bitte warten Sie, bis der Versand beendet ist.
Poczekaj, aż wysyłanie się zakończy.
Bonus:
Dodatkowa:
Brandenburg
Brandenburg
CC  ...  Kopie Empfänger
DW  ...  kopia do
Click-Script
Skrypt kliknięć
Click-Script-Datei suchen
Szukaj pliku skryptu kliknięć
Das Bild des Scheines „%1“ kann nicht geladen werden: %2
Nie można wczytać obrazu kuponu „%1”: %2
Das Click-Script „%1“ konnte nicht gelesen werden.
Nie można odczytać skryptu kliknięć „%1”.
Das Passwort wurde nicht gespeichert: %1
Hasło nie zostało zapisane: %1
Das Zertifikat des Servers %1 ist nicht vertrauenswürdig (%2); die Verbindung wurde abgebrochen.
Certyfikat serwera %1 nie jest zaufany (%2); połączenie przerwano.
Das Zertifikat des Servers gehört nicht zu %1; die Verbindung wurde abgebrochen.
Certyfikat serwera nie należy do %1; połączenie przerwano.
Das gespeicherte Passwort kann nicht entschlüsselt werden; bitte geben Sie es neu ein.
Nie można odszyfrować zapisanego hasła; wpisz je ponownie.
Datenbank
Baza danych
Datenbank komplett neu aufbauen
Przebuduj całą bazę danych
Datenbank neu anlegen
Utwórz bazę od nowa
Dauerspiel?
Abonament?
Der Abgabe-Service hat keine gültige Adresse des Tipp-Portals geliefert. Der Tipp wurde nicht übergeben.
Usługa składania typów nie podała prawidłowego adresu portalu typów. Typ nie został przekazany.
Der Anhang %1 kann nicht gelesen werden.
Nie można odczytać załącznika %1.
Der Datenträger ist schreibgeschützt.
Dysk jest zabezpieczony przed zapisem.
Der Datenträger ist voll.
Dysk jest pełny.
Der Drucker „%1“ kann das Papier %2 nicht bedrucken. Soll der Schein stattdessen auf dem Papier %3 gedruckt werden?
Drukarka „%1” nie może drukować na papierze %2. Wydrukować kupon zamiast tego na papierze %3?
Der E-Mail-Versand kann nicht gestartet werden.
Nie można rozpocząć wysyłania poczty.
Der Klickhelfer wird nicht gestartet.
Pomocnik kliknięć nie zostanie uruchomiony.
Der Klickhelfer „%1“ konnte nicht gestartet werden.
Nie można uruchomić pomocnika kliknięć „%1”.
Der Name ist zu lang.
Nazwa jest za długa.
Der Ordner "%1" konnte nicht angelegt werden.
Nie można utworzyć folderu „%1”.
Der Ordner existiert nicht.
Folder nie istnieje.
Der Ordner „%1“ für die Tippübergabe konnte nicht angelegt werden.
Nie można utworzyć folderu „%1” do przekazania zakładów.
Der Pfad des Klickhelfers ist länger als %1 Zeichen.
Ścieżka pomocnika klikania jest dłuższa niż %1 znaków.
Der Proxy-Server wurde nicht gefunden.
Nie znaleziono serwera proxy.
Der SMTP-Server „%1“ ist kein gültiger Name.
Serwer SMTP „%1” nie jest prawidłową nazwą.
Der Server %1 bietet keine Verschlüsselung (STARTTLS) an. Ohne Verschlüsselung wird nichts gesendet, weder Passwort noch Nachricht.
Serwer %1 nie oferuje szyfrowania (STARTTLS). Bez szyfrowania nic nie zostanie wysłane, ani hasło, ani wiadomość.
Der Server %1 hat alle Empfänger abgelehnt.
Serwer %1 odrzucił wszystkich odbiorców.
Der Server %1 hat die Anmeldung abgelehnt.
Serwer %1 odrzucił logowanie.
Der Server %1 hat die Anmeldung abgelehnt: %2
Serwer %1 odrzucił logowanie: %2
Der Server %1 hat die Verschlüsselung (STARTTLS) abgelehnt: %2
Serwer %1 odrzucił szyfrowanie (STARTTLS): %2
Der Server %1 meldet einen Fehler: %2
Serwer %1 zgłasza błąd: %2
Der Server %1 wurde nicht gefunden.
Nie znaleziono serwera %1.
Der Server bietet keine Anmeldung mit LOGIN an; die Nachricht wird ohne Anmeldung gesendet.
Serwer nie oferuje logowania przez LOGIN; wiadomość zostanie wysłana bez logowania.
Der Text „%1“ kommt im Bericht nicht vor.
Tekst „%1” nie występuje w raporcie.
Der Tipp wird übergeben
Zakłady są przekazywane
Der Versand wurde abgebrochen.
Wysyłanie zostało przerwane.
Der Wert konnte nicht verschlüsselt werden.
Nie można zaszyfrować wartości.
Der Wert von %1 ist länger als %2 Zeichen.
Wartość %1 jest dłuższa niż %2 znaków.
Der Zugriff wurde verweigert.
Odmówiono dostępu.
Der eingebaute Browser kann nicht gestartet werden: das Modul %1 fehlt im Programmordner oder lässt sich nicht laden (%2).
Nie można uruchomić wbudowanej przeglądarki: brak modułu %1 w folderze programu lub nie można go załadować (%2).
Der geschützte Wert kann nicht entschlüsselt werden.
Nie można odszyfrować chronionej wartości.
Der geschützte Wert kann nicht entschlüsselt werden: die Schlüsseldatei %1 fehlt oder ist nicht lesbar.
Nie można odszyfrować chronionej wartości: brak pliku klucza %1 lub nie można go odczytać.
Der gesperrte %1. Tipp enthält keine sechs ganzen Zahlen.
Zablokowany %1. typ nie zawiera sześciu liczb całkowitych.
Der zugeteilte Speicherplatz ist erschöpft.
Przydzielone miejsce na dysku zostało wyczerpane.
Deutsch
Niemiecki
Diagramm
Wykres
Diagramm der Primzahlen pro Tipp
Wykres liczb pierwszych na zakład
Diagramm der geraden Zahlen pro Tipp
Wykres liczb parzystych na zakład
Diagramm der ungeraden Zahlen pro Tipp
Wykres liczb nieparzystych na zakład
Die 13. Zeile der Tippdatei "%1" ist keine Scheinnummer und wurde nicht übernommen; die Scheinnummer bleibt, wie sie war.
13. wiersz pliku typów „%1” nie jest numerem kuponu i nie został przejęty; numer kuponu pozostaje bez zmian.
Die Absenderadresse „%1“ ist ungültig.
Adres nadawcy „%1” jest nieprawidłowy.
Die Adresse der Statistikseiten ist nicht eingestellt (Wert „StatisticsSiteURL“ der Einstellungen).
Adres stron ze statystykami nie jest ustawiony (ustawienie „StatisticsSiteURL”).
Die Adresse des Abgabe-Service
Adres usługi składania typów
Die Adresse des Tipp-Portals
Adres portalu typów
Die Adresse des Ziehungsservers ist nicht eingestellt (Wert „DrawServerURL“ der Einstellungen).
Adres serwera losowań nie jest ustawiony (ustawienie „DrawServerURL”).
Die Adresse für das Eintragen der Ziehungen ist nicht eingestellt (Wert „DrawUploadURL“ der Einstellungen).
Adres do wpisywania losowań nie jest ustawiony (ustawienie „DrawUploadURL”).
Die Adresse für das Tipp-Portal wäre %1 Zeichen lang, erlaubt sind höchstens %2. Der Tipp wurde nicht übergeben.
Adres dla portalu typów miałby %1 znaków, dozwolone jest najwyżej %2. Typ nie został przekazany.
Die Adresse „%1“ (Wert „%2“ der Einstellungen) ist keine gültige Web-Adresse.
Adres „%1” (wartość „%2” w ustawieniach) nie jest prawidłowym adresem internetowym.
Die Anfrage wurde abgebrochen, weil das Programm beendet wird.
Żądanie zostało przerwane, ponieważ program jest zamykany.
Die Antwort von %1 ist zu groß.
Odpowiedź od %1 jest za duża.
Die Click-Scripts werden nur über https erneuert. Die Adresse „%1“ (Einstellung ScriptServerURL) wird dafür nicht verwendet; die Vorlage bleibt, wie sie ist.
Skrypty kliknięć są odświeżane tylko przez https. Adres „%1” (ustawienie ScriptServerURL) nie jest do tego używany; szablon pozostaje bez zmian.
Die Datei "%1" ist keine Tippdatei: sie ist zu groß.
Plik „%1” nie jest plikiem typów: jest za duży.
Die Datei "%1" konnte nicht gelesen werden.
Nie można odczytać pliku "%1".
Die Datei "%1" konnte nicht gespeichert werden: %2.
Nie można zapisać pliku „%1”: %2.
Die Datei %1 enthält keine Ziehung Nr. %2.
Plik %1 nie zawiera losowania nr %2.
Die Datei %1 enthält noch keine Ziehung. Lesen Sie zuerst die Daten der Ziehungen ein.
Plik %1 nie zawiera jeszcze żadnego losowania. Najpierw wczytaj dane losowań.
Die Datei %1 fehlt.
Brak pliku %1.
Die Datei %1 ist schon vorhanden.
Plik %1 już istnieje.
Die Datei %1 konnte nicht gelesen werden.
Nie można odczytać pliku %1.
Die Datei ist in Gebrauch.
Plik jest w użyciu.
Die Datei wäre zu groß.
Plik byłby za duży.
Die Datei „%1“ endet mitten in einem Eintrag; der letzte Eintrag wurde übergangen.
Plik „%1” kończy się w środku wpisu; ostatni wpis został pominięty.
Die Datei „%1“ enthält Zeichen, die nicht gelesen werden können; sie wird nicht überschrieben.
Plik „%1” zawiera znaki, których nie można odczytać; nie zostanie nadpisany.
Die Datei „%1“ enthält keine Ziehung.
Plik „%1” nie zawiera żadnego losowania.
Die Datei „%1“ enthält nur %2 von %3 Einträgen.
Plik „%1” zawiera tylko %2 z %3 wpisów.
Die Datei „%1“ enthält nur %2 von %3 Meldungen; die übrigen bleiben leer.
Plik „%1” zawiera tylko %2 z %3 komunikatów; pozostałe zostają puste.
Die Datei „%1“ enthält weniger Ziehungen, als gespeichert sind (gelesen: %2, gespeichert: %3). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?
Plik „%1” zawiera mniej losowań, niż jest zapisanych (odczytano: %2, zapisano: %3). Mimo to zastąpić zapisane losowania?
Die Datei „%1“ hat eine unbekannte Kodierung. Sprachdateien sind UTF-8 oder UTF-16 mit Byte-Order-Mark.
Plik „%1” ma nieznane kodowanie. Pliki językowe są w UTF-8 lub UTF-16 ze znacznikiem kolejności bajtów.
Die Datei „%1“ ist kein Click-Script (keine Textdatei).
Plik „%1” nie jest skryptem kliknięć (nie jest plikiem tekstowym).
Die Datei „%1“ ist kein gespeicherter Bericht dieses Programms oder sie ist beschädigt.
Plik „%1” nie jest raportem zapisanym przez ten program lub jest uszkodzony.
Die Datei „%1“ ist leer; die Auswahl bleibt, wie sie ist.
Plik „%1” jest pusty; wybór pozostaje bez zmian.
Die Datei „%1“ kann nicht gelesen werden: %2
Nie można odczytać pliku „%1”: %2
Die Datei „%1“ kann nicht geöffnet werden.
Nie można otworzyć pliku „%1”.
Die Datei „%1“ konnte nicht gelesen werden.
Nie można odczytać pliku „%1”.
Die Datei „%1“ konnte nicht geschrieben werden: %2
Nie można zapisać pliku „%1”: %2
Die Datei „%1“ konnte nicht geschrieben werden: Der Ordner „%2“ konnte nicht angelegt werden.
Nie można zapisać pliku „%1”: nie można utworzyć folderu „%2”.
Die Datei „%1“ konnte nicht geschrieben werden: Dort liegt ein Ordner.
Nie można zapisać pliku „%1”: w tym miejscu jest folder.
Die Datei „%1“ konnte nicht geschrieben werden: Unter diesem Namen steht keine gewöhnliche Datei.
Nie można zapisać pliku „%1”: pod tą nazwą nie ma zwykłego pliku.
Die Datei „%1“ wurde geschrieben, ist aber nicht sicher auf dem Datenträger angekommen: %2
Plik „%1” został zapisany, ale nie dotarł bezpiecznie na dysk: %2
Die Download-Adresse des Klickhelfers („%1“, Einstellung ClickScriptDownloadURL) ist keine http- oder https-Adresse; sie wird nicht geöffnet.
Adres pobierania pomocnika kliknięć („%1”, ustawienie ClickScriptDownloadURL) nie jest adresem http ani https; nie zostanie otwarty.
Die E-Mail-Einstellungen %1 können nicht gelesen werden.
Nie można odczytać ustawień poczty %1.
Die E-Mail-Einstellungen %1 sind beschädigt; die lesbaren Werte wurden übernommen.
Ustawienia poczty %1 są uszkodzone; przejęto czytelne wartości.
Die E-Mail-Einstellungen konnten nicht in %1 gespeichert werden.
Nie można zapisać ustawień poczty w %1.
Die Einstellungen des Klickhelfers („%1“) konnten nicht gelesen werden.
Nie można odczytać ustawień pomocnika kliknięć („%1”).
Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Das Programm startet mit den Voreinstellungen und lässt die Datei unverändert.
Nie można odczytać pliku ustawień „%1”. Program uruchamia się z ustawieniami domyślnymi i pozostawia plik bez zmian.
Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte wurden übernommen; eine Kopie der beschädigten Datei konnte nicht angelegt werden. %2
Plik ustawień „%1” był uszkodzony. Przejęto wszystkie czytelne wartości; nie udało się utworzyć kopii uszkodzonego pliku. %2
Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte wurden übernommen; eine Kopie der beschädigten Datei wurde unter „%2“ aufbewahrt.
Plik ustawień „%1” był uszkodzony. Przejęto wszystkie czytelne wartości; kopię uszkodzonego pliku zachowano jako „%2”.
Die Gewichtung "%1" der Zahl %2 ist keine ganze Zahl.
Waga „%1” liczby %2 nie jest liczbą całkowitą.
Die Gewichtung %1 der Zahl %2 ist zu groß (höchstens %3).
Waga %1 liczby %2 jest za duża (najwyżej %3).
Die Losnummer „%1“ darf nur Ziffern enthalten.
Numer losu „%1” może zawierać tylko cyfry.
Die Nachricht kann nicht zusammengestellt werden.
Nie można złożyć wiadomości.
Die Netzwerkbibliothek konnte nicht gestartet werden.
Nie można uruchomić biblioteki sieciowej.
Die PDF-Datei kann nicht erzeugt werden.
Nie można utworzyć pliku PDF.
Die Partnerkennung für das Tipp-Portal
Identyfikator partnera dla portalu typów
Die Partnerkennung „%1“ (Wert „%2“ der Einstellungen) muss aus sechs Ziffern bestehen.
Identyfikator partnera „%1” (wartość „%2” w ustawieniach) musi składać się z sześciu cyfr.
Die Portnummer in „%1“ ist ungültig.
Numer portu w „%1” jest nieprawidłowy.
Die Schlüsseldatei %1 kann nicht angelegt oder gelesen werden.
Nie można utworzyć ani odczytać pliku klucza %1.
Die Seite %1 konnte nicht gelesen werden: %2
Nie można odczytać strony %1: %2
Die Seite der Gewinnquoten hat einen unbekannten Aufbau. Es wurden keine Quoten übernommen.
Strona wypłat ma nieznaną budowę. Nie przejęto żadnych wypłat.
Die Seite enthält keine Ausspielung.
Strona nie zawiera żadnego losowania.
Die Seite enthält keine Lottozahlen.
Strona nie zawiera liczb lotto.
Die Seite enthält keine sechs Lottozahlen.
Strona nie zawiera sześciu liczb lotto.
Die Seiten ergaben weniger Ziehungen, als gespeichert sind (gelesen: %1, gespeichert: %2). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?
Strony dały mniej losowań, niż jest zapisanych (odczytano: %1, zapisano: %2). Mimo to zastąpić zapisane losowania?
Die Sprachdatei „%1“ ist unvollständig: %2 Bedienelemente behalten ihre bisherigen Texte.
Plik językowy „%1” jest niekompletny: %2 elementów zachowuje dotychczasowe teksty.
Die Superzahl der Seite fehlt.
Na stronie brakuje supernumeru.
Die Tippdatei "%1" gibt es nicht.
Plik typów „%1” nie istnieje.
Die Tippdatei "%1" konnte nicht gelesen werden.
Nie można odczytać pliku typów „%1”.
Die Tippdatei "%1" konnte nicht geöffnet werden.
Nie można otworzyć pliku typów „%1”.
Die Tipps werden gerade abgegeben. Bitte warten Sie, bis die Abgabe beendet ist.
Zakłady są właśnie przekazywane. Proszę poczekać, aż przekazanie się zakończy.
Die Tipps werden gerade berechnet. Bitte warten Sie, bis die Berechnung beendet ist, oder stoppen Sie sie.
Zakłady są właśnie obliczane. Poczekaj na koniec obliczeń albo je zatrzymaj.
Die Umwandlung wird beim nächsten Start wiederholt.
Konwersja zostanie powtórzona przy następnym uruchomieniu.
Die Verbindung zu %1 wurde unterbrochen; die Nachricht wurde nicht gesendet.
Połączenie z %1 zostało przerwane; wiadomość nie została wysłana.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein
Liczba %1 wchodzi do obliczeń z wagą %2
Die Zeile „%1“ ist keine gültige Ziehung.
Wiersz „%1” nie jest prawidłowym losowaniem.
Die Ziehungen werden gerade aktualisiert. Bitte warten Sie, bis die Aktualisierung beendet ist.
Losowania są właśnie aktualizowane. Poczekaj, aż aktualizacja się zakończy.
Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet
Oblicza ustawioną liczbę zakładów według bieżących parametrów
Die erste Seite (%1) enthält keine Ausspielung.
Pierwsza strona (%1) nie zawiera żadnego losowania.
Die gespeicherten Ziehungen bleiben unverändert.
Zapisane losowania pozostają bez zmian.
Die verschlüsselte Verbindung zu %1 kam nicht zustande: %2
Nie udało się nawiązać szyfrowanego połączenia z %1: %2
Die ältere Ziehungsdatei %1 konnte nicht umgewandelt werden. %2
Nie można przekształcić starszego pliku losowań %1. %2
Diese Bedingungen werden in jeder Tippreihe berücksichtigt
Te warunki są uwzględniane w każdym zakładzie
Diese Quoten sind etwa Werte um den Gewinn abzuschätzen, für die genaue Gewinnbestimmung tragen Sie bitte die genauen ermittelten Quoten ein.
Te wypłaty są wartościami przybliżonymi do oszacowania wygranej; dla dokładnej wygranej wpisz dokładne wypłaty.
Dokumentation anzeigen
Pokaż dokumentację
Dreier
Trójki
Dreier suchen
Szukaj trójek
Dreiergruppenbildung
trójek
Druck des Lottoscheines
Drukowanie kuponu
Druckeeinstellungen für den Lottoschein
Ustawienia drukowania kuponu
Drucken
Drukuj
Drucker
Drukarka
Drucker 
Drukarka 
Drucker und Schacht Auswahl
Wybór drukarki i podajnika
ERROR:
BŁĄD:
Ein Teil des Pfades ist kein Ordner.
Część ścieżki nie jest folderem.
Ein Treffer gefunden am :
Znaleziono trafienie w dniu:
Ein- oder Ausgabefehler des Datenträgers.
Błąd wejścia lub wyjścia dysku.
Eine Losnummer, die noch nie gezogen wurde, können Sie beim Online-Spiel wählen.<br>Die Optionen dazu finden Sie auf der Seite „Berechnung“.
Numer losu, który nigdy nie został wylosowany, możesz wybrać w grze online.<br>Opcje znajdziesz na stronie „Obliczenia”.
Eingeben
Wprowadź
Empfangsbestätigung
Potwierdzenie odbioru
Empfänger abgelehnt: %1 (%2)
Odbiorca odrzucony: %1 (%2)
Empfänger: %1
Odbiorca: %1
Englisch
Angielski
Erste Seite
Pierwsza strona
Es sind zu viele Dateien geöffnet.
Otwartych jest zbyt wiele plików.
Es stehen keine Zufallszahlen für die Verschlüsselung zur Verfügung.
Brak liczb losowych do szyfrowania.
Export nach Text
Eksport do tekstu
Extra
Extra
Failed : %1 %2
Błąd: %1 %2
Farbe:
Kolor:
Fehler bei Eingabe der Zufallszahl
Nieprawidłowa szczęśliwa liczba
Fehler bei der Anfrage an %1: %2
Błąd przy żądaniu do %1: %2
Fehler beim Senden über %1: %2
Błąd podczas wysyłania przez %1: %2
Feld %1 ist leer
pole %1 jest puste
Feldhöhe:
Wysokość pola:
Feldweite:
Szerokość pola:
Französisch
Francuski
From-Email
Od (e-mail)
From-Name
Od (nazwa)
Für die Gewinnquoten ist keine Adresse eingestellt (Einstellung QuotaPageURL in Pilot59.reg).
Nie ustawiono adresu wypłat (ustawienie QuotaPageURL w Pilot59.reg).
Für eine Sa und Mi. Ziehung:
Za losowania sob. i śr.:
Für eine Ziehung:
Za jedno losowanie:
Ganze Seite
Cała strona
Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!
Wpisz swoją szczęśliwą liczbę dla generatora losowego!
Gerade pro Tipp
Parzyste na zakład
Gewinnklasse
Stopień
Gewinnquoten
Wygrana
Gewinnquoten der Ziehung laden
Wczytaj kwoty wygranych z losowania
Glücksspirale
Glücksspirale
Glücksspirale Ja:
Glücksspirale tak:
Glücksspirale Nein:
Glücksspirale nie:
Glückszahl setzen
Szczęśliwa liczba
Grundstuktur 6x2 oder 1x12
Układ podstawowy 6x2 lub 1x12
Hamburg
Hamburg
Hessen
Hessen
Hier können Sie das Fenster wieder schließen wenn der Tipp abgegeben ist
Po wysłaniu zakładów zamknij tutaj to okno
Hier können Sie den Tipp Online abgeben
Tu możesz wysłać zakłady online
Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren
Tu możesz trochę pomóc losowi i wygenerować naprawdę własne zakłady
Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde
Tu sprawdzisz, czy te zakłady zostały już kiedyś wylosowane
Hilfe
Pomoc
Historische Analyse beginnend mit dem oben gewähltem Datum
Analiza historyczna od daty wybranej powyżej
Historische Analyse der Parameter beginnenden mit oben gewähltem Datum
Analiza historyczna parametrów od daty wybranej powyżej
Hochformat
Pionowo
Host (SMTP server)
Host (serwer SMTP)
Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)
Gram tylko w soboty (przy wysyłaniu  domyślnie sobota)
Ihre Glückszahl
Twoja szczęśliwa liczba
Ihre Glückzahl ist jetzt die 
Twoja szczęśliwa liczba to teraz 
Internet-Optionen
Opcje internetowe
Ist "Tipp" rot, wird diese Reihe nicht neu berechnet!
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
Jetzt ist der Tipp im Warenkorb und kann "Kauf abschließen" abgegeben werden
Zakłady są teraz w koszyku i można je złożyć przyciskiem "Kauf abschließen"
Keine Berechtigung, die Tippdatei "%1" zu lesen.
Brak uprawnień do odczytu pliku typów „%1”.
Keine Gewähr für die Richtigkeit der Zahlen!
Bez gwarancji poprawności liczb!
Keine Verbindung zu %1 möglich.
Nie można połączyć się z %1.
Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Klickhelfer jetzt installieren?
Zainstalować teraz pomocnika kliknięć?
Korrektur 2.Reihe:
Korekta 2. rzędu:
Kosten:
Koszt:
Laden der Liste
Wczytaj listę
Lesen Sie zuerst die Daten der Ziehungen ein
Najpierw wczytaj dane losowań
Letzte Seite
Ostatnia strona
Links
Lewo
Links-Korrektur:
Korekta w lewo:
Links:
Lewo:
Linkseite aktivieren
Włącz stronę z linkami
Liste für Zahlenreihengenerierung anzeigen / bearbeiten
Pokaż / edytuj listę do generowania zakładów
Loading
Wczytywanie
LosNr. wurde am 
Numer losu został wylosowany 
Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen
Numer losu nigdy nie został wylosowany jako numer wygrywający Super6 ani Spiel 77
Losnummer noch nie gezogen
numer losu nigdy niewylosowany
Lottoschein Online Abgabe
Wysyłanie kuponu online
Lottotipp
Zakłady
Löschen
Usuń
Löschen aller Tipps
Usuń wszystkie zakłady
Löschen der aktuell angezeigten Ziehung
Usuwa wyświetlane losowanie
Mathematisch
Matematyczne
Max. Berechnungsläufe
Maks. przebiegów obliczeń
Mecklenburg-Vorpommern
Mecklenburg-Vorpommern
Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden
Stosuj min/maks do każdej pary zakładów
Mit „Online“ werden Ihre Tipps anonym an das Portal übergeben, wo Sie sich anmelden oder registrieren.
Przycisk „Online” przekazuje Twoje zakłady anonimowo do portalu, gdzie logujesz się lub rejestrujesz.
Mittwoch
Środa
Mittwoch Ziehungen
Losowania środowe
Mittwoch:
Środa:
Nach %1 Seiten kam noch keine Seite ohne Ausspielung; der Neuaufbau wurde abgebrochen.
Po %1 stronach wciąż nie pojawiła się strona bez losowania; odbudowę przerwano.
Nachricht angenommen: %1
Wiadomość przyjęta: %1
Nachricht wird übertragen …
Przesyłanie wiadomości …
Neu Losnummer welche noch nie gezogen wurde erzeugen
Utwórz nowy numer losu, który nigdy nie został wylosowany
Neuberechnung  nur wenn ein 3er erzielt wurde
Przeliczaj  tylko po trafieniu trójki
Neuste Update finden Sie immer auf der Internetseite
Najnowszą aktualizację znajdziesz zawsze na naszej stronie internetowej
Niederländisch
Niderlandzki
Niedersachsen
Niedersachsen
Nordrhein-Westfalen
Nordrhein-Westfalen
Not guarantee the accuracy of the numbers!
Bez gwarancji poprawności liczb!
Nächste Seite
Następna strona
OK
OK
Oben:
Góra:
Optimierung der einzelnen Tipps miteinander im Schein 
Optymalizacja zakładów względem siebie na kuponie 
Optimierung der einzelnen Tipps über die vergangenen Ziehungen
Optymalizacja zakładów względem minionych losowań
PDF-Datei|*.pdf
Plik PDF|*.pdf
Paarbildung
par
Paare
Pary
Paare suchen
Szukaj par
Papier:
Papier:
Parameter 
Parametry 
Password
Hasło
Pfad des Click-Scripts
ścieżka skryptu kliknięć
Polnisch
Polski
Positionierung des Scheindruckes
Położenie wydruku na kuponie
Preis:
Cena:
Primzahlen pro Tipp
Pierwsze na zakład
Proxy-Port
Port proxy
Proxy-Server
Serwer proxy
QS
Suma
QUENZEL
QUENZEL
Quenzel Ziffernpilot Tipp vom 
Quenzel Ziffernpilot typ z dnia 
Quenzels Click-Script File
Plik skryptu kliknięć Quenzels
Quenzels Klickhelfer installieren?
Zainstalować pomocnika kliknięć Quenzel?
Quenzels Klickhelfer ist nicht installiert. Für seinen Download ist keine Adresse eingestellt (Einstellung ClickScriptDownloadURL).
Pomocnik kliknięć Quenzel nie jest zainstalowany. Nie ustawiono adresu do jego pobrania (ustawienie ClickScriptDownloadURL).
Quenzels Ziffernpilot  6 from 59 UK National Lottery
Quenzels Ziffernpilot  6 z 59 UK National Lottery
Quenzels Ziffernpilot Email-Client
Quenzels Ziffernpilot – klient e-mail
Querformat
Poziomo
Quersumme
Średnia suma
Quersummen von
Sumy liczb od
Quersummenverteilung
Rozkład sum liczb
Quote für den %1 geladen
Wczytano wygrane z %1
Quoten laden
Wczytaj wygrane
Received %1 bytes
Odebrano %1 bajtów
Rheinland-Pfalz
Rheinland-Pfalz
Richtigen
trafień
Richtigen in den letzten
trafień w ostatnich
Russisch
Rosyjski
S&chließen
&Zamknij
SMTP-Server, wahlweise mit Port, z. B. smtp.example.org:587 (ohne Angabe Port 25)
Serwer SMTP, opcjonalnie z portem, np. smtp.example.org:587 (bez podania port 25)
Sa/Mi:
Sob./Śr.:
Saarland
Saarland
Sachsen ...
Sachsen ...
Sachsen-Anhalt
Sachsen-Anhalt
Samstag
Sobota
Samstag Ziehungen
Losowania sobotnie
Samstag:
Sobota:
Schein Nr 
Nr losu 
Schein Optimierung
Optymalizacja kuponu
Schein drucken
Drukuj kupon
Schein zum Test mit anzeigen
Pokaż podgląd kuponu
Scheinnummer?
Numer losu?
Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem Sie den Tipp auch Online auswerten können
Wyślij tu swoje zakłady e-mailem. Wiadomość zawiera link, dzięki któremu sprawdzisz je także online
Schließen
Zamknij
Schreibfehler (ist der Datenträger voll oder schreibgeschützt?)
błąd zapisu (czy dysk jest pełny lub zabezpieczony przed zapisem?)
Schriftart
Czcionka
Script für Zahlenübergabe auswählen!
Wybierz skrypt przekazywania liczb!
Seite %1 (%2): %3
Strona %1 (%2): %3
Seite %1 wiederholt die Ausspielung vom %2 von Seite %3.
Strona %1 powtarza losowanie z %2 ze strony %3.
Seite einrichten
Ustawienia strony
Seitenbreite
Szerokość strony
Selbst definierte Positionierung
Własne pozycjonowanie
Send Mail
Wyślij e-mail
Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht alle Reihen berechnet werden konnten. 
Jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów, spróbuj zwiększyć liczbę przebiegów obliczeń. 
Sollen alle Tipps gelöscht werden??
Czy na pewno usunąć wszystkie zakłady?
Spanisch
Hiszpański
Speichern der Liste
Zapisz listę
Speichern des Tipps
Zapisz zakłady
Spiel 77
Spiel 77
Spiel 77  Ja:
Spiel 77  tak:
Spiel 77  Nein:
Spiel 77  nie:
Spiel 77:
Spiel 77:
Sprache/Language/Langue
Język/Language/Sprache
Statistisch
Statystyczne
Status...
Stan...
Stoppen
Zatrzymaj
Stoppt das Einlesen
Zatrzymuje pobieranie
Suchen ob diese Losnr schon gezogen wurde
Sprawdź, czy ten numer losu był już wylosowany
Summe
Razem
Super 6
Super 6
Super 6  Nein:
Super 6  nie:
Super 6 Ja:
Super 6 tak:
Super 6:
Super 6:
Super offen
Super zaległe
Super6
Super6
Super6 und Spiel77 Option
Opcja Super6 i Spiel77
Superzahl
Superliczba
Superzahl Option
Opcja superliczby
Superzahl ausstehend
Zaległa superliczba
Superzahl ausstehende
Zaległe superliczby
Superzahl selten
Rzadka superliczba
Superzahl:
Superliczba:
Superzahlen der letzten Ziehungen nicht verwenden
Nie używaj superliczb z ostatnich losowań
Systemfehler %1 (%2).
Błąd systemu %1 (%2).
TEXT1
TEXT1
TEXT2
TEXT2
Tausend
tys.
Text in HTML übernehmen
Przenieś tekst do HTML
Text suchen
Szukaj tekstu
Textdatei|*.txt
Plik tekstowy|*.txt
Tipp
Jako tekst
Tipp %1 ist unvollständig: %2. Tipp.txt wurde nicht geschrieben.
Typ %1 jest niekompletny: %2. Tipp.txt nie został zapisany.
Tipp &abgeben
&Wyślij zakłady
Tipp Online abgaben
Wysyłanie zakładów online
Tipp an Onlineportal übergeben
Przekaż zakłady do portalu
Tipp an Tipp24 übergeben. Sie können den Tipp anschließend kontrollieren und sich erst dann anmelden.
Przekaż typ do Tipp24. Następnie możesz go sprawdzić i dopiero wtedy się zalogować.
Tipp enspricht noch keiner Ziehung der Datenbank nit 
Zakład nie miał w żadnym losowaniu z bazy 
Tipp ergibt keine
Zakład nie daje
Tipp ergibt keine 
Zakład nie daje 
Tipp laden aus Datei
Wczytaj zakłady z pliku
Tipp werden eingelesen! Bitte überprüfen und "Übernehmen" anklicken
Zakłady są wczytywane! Sprawdź je i kliknij "Übernehmen"
Tipp-Test
Test zakładów
Tipp24
Tipp24
Tipp24 nicht geöffnet? => Linkseite aktivieren!
Tipp24 się nie otworzył? => Włącz stronę z odnośnikiem!
Tippdatei|*.zpt
Plik typów|*.zpt
Tipps &berechnen
&Oblicz zakłady
Tipps in Blöcken mit Aufteilung 7x7
Zakłady w blokach 7x7
Tipps in DB suchen
Szukaj w bazie
Tipps wurden neu berechnet
Zakłady zostały przeliczone
Tippschein abgeben bei...
Wyślij kupon do...
Tippverteilung
Rozkład zakładów
To-Email
Do (e-mail)
To-Name
Do (nazwa)
Treffer von Ziehungen in der Datenbank
Trafienia w losowaniach z bazy
Tschechisch
Czeski
Türkisch
Turecki
Ungerade pro Tipp
Nieparzyste na zakład
Ungültige Adresse: %1
Nieprawidłowy adres: %1
Ungültige Datengröße für '%1'
Nieprawidłowy rozmiar danych dla '%1'
Ungültige E-Mail-Adresse im Feld „%1“: %2
Nieprawidłowy adres e-mail w polu „%1”: %2
Ungültiger Datentyp für '%1'
Nieprawidłowy typ danych dla '%1'
Username
Użytkownik
VERSION 1.0
WERSJA 1.0
Verbinde mit %1 …
Łączenie z %1 …
Verbindung getrennt.
Rozłączono.
Verbunden mit %1.
Połączono z %1.
Vergrößern
Powiększ
Verkleinern
Pomniejsz
Verschlüsselt: %1
Zaszyfrowano: %1
Verschlüsselung wird eingeschaltet (STARTTLS) …
Włączanie szyfrowania (STARTTLS) …
Verteilung der gezogenen Zahlen
Rozkład wylosowanych liczb
Vierer
Czwórki
Vierer suchen
Szukaj czwórek
Vierergruppenbildung
czwórek
Vorherige Seite
Poprzednia strona
Web Portal / Internet Site
Portal / strona internetowa
Web-Link für Online Auswertung:
Link do oceny online:
Weiter?
Dalej?
Weitersuchen
Znajdź następny
Welche Superzahl wurde am längsten nicht gezogen?
Która superliczba najdłużej nie była losowana?
Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?
Które liczby są zaległe, czyli od ilu losowań nie zostały wylosowane?
Welche Zahlen für die Berechnung
Które liczby do obliczeń
Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in den Schein drucken oder Online abgeben
Jeśli masz już kupon, możesz tu wydrukować zakłady bezpośrednio na nim lub wysłać je online
Wert '%1' nicht gefunden
Nie znaleziono wartości '%1'
Werteliste|*.zpw
Lista wartości|*.zpw
Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten
Zmniejsz wagę liczb 1-31 (daty)  -  rzadziej w zakładach
Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen
Jak często w następnym losowaniu padły podobne liczby
Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen
Jak często dwa losowania później padły podobne liczby
Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen
Jak często trzy losowania później padły podobne liczby
Wie oft wurden die einzelnen Superzahlen gezogen?
Jak często losowano poszczególne superliczby?
Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem %1 aus dem Internet neu aufbauen??
Czy na pewno chcesz usunąć wszystkie dane losowań i odbudować je z internetu od %1?
Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett aus dem Internet neu aufbauen??
Czy na pewno chcesz usunąć wszystkie dane losowań i odbudować je w całości z internetu?
ZAHL1
ZAHL1
ZAHL2
ZAHL2
ZIFFERNPILOT
ZIFFERNPILOT
ZIFFERNPILOT 1.0
ZIFFERNPILOT 1.0
Zahlen der Ziehung eingeben
Wprowadź liczby losowania
Zahlen die am längsten überfällig sind
Liczby najdłużej niewylosowane
Zahlen die besonders oft gezogen wurden bevorzugen
Preferuj liczby losowane szczególnie często
Zahlen die besonders selten gezogen wurden bevorzugen
Preferuj liczby losowane szczególnie rzadko
Zahlen eines Tipps waagerechte 49x1
Liczby zakładu poziomo 49x1
Zahlen für Berechnung wählen
Wybierz liczby do obliczeń
Zahlen für die Tipps über Statistik bevorzugen
Preferuj liczby na podstawie statystyk
Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen
Preferuj liczby często tworzące trójki
Zahlen mit einer häufigen Paarebildung bevorzugen
Preferuj liczby często tworzące pary
Zahlen mit einer häufigen Viergruppenbildung bevorzugen
Preferuj liczby często tworzące czwórki
Zahlenverteilung
Rozkład liczb
Zahlenverteilung des Tippes
Rozkład liczb w zakładach
Zeile %1 der Datei „%2“: %3
Wiersz %1 pliku „%2”: %3
Zeitüberschreitung bei der Anfrage an %1.
Przekroczono czas oczekiwania na żądanie do %1.
Zeitüberschreitung bei der Verbindung mit %1.
Przekroczono czas połączenia z %1.
Ziehung gefunden
Znaleziono losowanie
Ziehungen
losowaniach
Ziehungsdaten löschen?
Usunąć dane losowań?
Ziehungsergebnis vergleichen
Porównaj wyniki losowań
Ziffernpilot-Bericht|*.zpr
Raport Ziffernpilot|*.zpr
Zu viele Weiterleitungen bei der Anfrage an %1.
Zbyt wiele przekierowań przy żądaniu do %1.
Zufall
Losowo
Zusatzzahl in die Berechnung der Richtigen mit einbeziehen 
Uwzględniaj liczbę dodatkową przy liczeniu trafień 
[meldung 1] Ziehungen
Losowania
[meldung 24] Tipp
Zakład
[meldung 9] Paare
Pary
anderes Portal (Klick-Script)
inny portal (skrypt kliknięć)
anpassen
Dostosuj
aussehenden Zahlen
liczb zaległych
ausstehend
zaległe
benachbarte Zahlen der letzten Ziehung bevorzugen
Preferuj sąsiadów liczb z ostatniego losowania
benachbarten Zahlen der letzten Ziehung
sąsiadów liczb z ostatniego losowania
bis
do
den Ordner "%1" gibt es nicht
folder „%1” nie istnieje
der Web-Seite des Herstellers neue Updates gibt (ihre Adresse ist nicht eingestellt: Wert „%1“ der Einstellungen).
stronie producenta (jej adres nie jest ustawiony: wartość „%1” w ustawieniach).
die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die Zugriffsrechte des Programmes oder starten Sie als Administrator
– nie udało się utworzyć tego pliku do przekazania zakładów. Sprawdź prawa dostępu programu lub uruchom go jako administrator.
die am längsten ausstehende Superzahl verwenden
użyj najdłużej zaległej superliczby
die am seltensten gezogen Superzahl verwenden
użyj najrzadziej losowanej superliczby
dort liegt ein Ordner dieses Namens
w tym miejscu jest folder o tej nazwie
durchschnittlische Quote eintragen
Wpisz średnie kwoty wygranych
eine Paarbildung pro Tipp erzwingen
Wymuś jedną parę kolejnych liczb w zakładzie
einfach per Zufall bestimmen
po prostu wybierz losowo
für den Tipp nur bevorzugte Zahlen verwenden!
Używaj w zakładach tylko preferowanych liczb!
gefunden
znalezione
hier anklicken um die Scheinnummer einzugeben 
kliknij tutaj, aby wpisać numer losu 
im Tipp zulassen
dozwolone w zakładzie
keine Dreier , Vierer... Paare
Bez trójek, czwórek... z rzędu
keine Schreibberechtigung für den Ordner "%1"
brak uprawnień do zapisu w folderze „%1”
konnte Quote nicht laden
nie można wczytać wygranych
letzten 4 Stellen der Losnummer nie gezogen
ostatnie 4 cyfry numeru losu nigdy niewylosowane
letzten 5 Stellen der Losnummer nie gezogen
ostatnie 5 cyfr numeru losu nigdy niewylosowane
letzten 6 Stellen der Losnummer nie gezogen
ostatnie 6 cyfr numeru losu nigdy niewylosowane
manuelle eingaben der Ziehungsdaten.
Ręczne wprowadzanie wyników losowania.
maximal zugelassene Anzahl von Zahlen der letzten Ziehung 
Maks. dozwolona liczba liczb z ostatniego losowania 
maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung 
Maks. dozwolona liczba liczb z przedostatniego losowania 
maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung 
Maks. dozwolona liczba liczb z trzeciego od końca losowania 
maximale Übereinstimmungen mit anderen Tipps
Maks. wspólnych liczb z innymi zakładami
mindest Anzahl ungeraden Zahlen in jedem Tipp
Min. liczba liczb nieparzystych w każdym zakładzie
mindest Anzahl von Primzahlen in jedem Tipp
Min. liczba liczb pierwszych w każdym zakładzie
mindest Anzahl von geraden Zahlen in jedem Tipp
Min. liczba liczb parzystych w każdym zakładzie
minimale Übereinstimmungen mit anderen Tipps
Min. wspólnych liczb z innymi zakładami
nächste Ziehung anzeigen
Pokaż następne losowanie
seltensten
najrzadsze
vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) 
Unikaj liczb 1-12 (miesiące, często typowane przez grających datami) 
vorhergehende Ziehung anzeigen
Pokaż poprzednie losowanie
waren Gerade
to liczby parzyste
waren Primzahlen
to liczby pierwsze
waren Ungerade
to liczby nieparzyste
wie oft
jak często
wählen
Wybierz
wählen sie Dateien welche als Anhang zu der Email gesendet weren sollen
Wybierz pliki, które mają zostać wysłane jako załączniki e-maila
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
Zmień parametry, aby obliczyć 12 zakładów
Ø-Quoten
Śr. wygrane
Übergabe der Datei mit Ihren Tipps
Przekazanie pliku z Twoimi zakładami
Übertragen: %1 %
Przesłano: %1 %
„%1“ ist kein gültiges Datum.
„%1” nie jest prawidłową datą.
„%1“ ist keine gültige Lottozahl.
„%1” nie jest prawidłową liczbą lotto.
„%1“ ist keine gültige Nummer für den Proxy-Port.
„%1” nie jest prawidłowym numerem portu proxy.
„%1“ ist keine gültige Superzahl.
„%1” nie jest prawidłowym supernumerem.
„%1“ ist keine gültige Zahl.
„%1” nie jest prawidłową liczbą.
„%1“ ist keine gültige ganze Zahl.
„%1” nie jest prawidłową liczbą całkowitą.
…
…

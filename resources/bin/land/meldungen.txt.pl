Rozkład liczb
Losowania
Średnia suma
Jak często losowano poszczególne superliczby?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładów
Znaleziono trafienie w dniu:
Dalej?
Znaleziono losowanie
Pary
znalezione
Trójki
Nr losu 
Rozkład sum liczb
Średnia suma
Czwórki
Zatrzymaj
Obliczanie 
par
trójek
czwórek
liczb zaległych
sąsiadów liczb z ostatniego losowania
Rozpoczęto obliczanie zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały przeliczone

Które liczby są zaległe, czyli od ilu losowań nie zostały wylosowane?
Rozkład liczb w zakładach
Twoja szczęśliwa liczba
Wpisz swoją szczęśliwą liczbę dla generatora losowego!
Twoja szczęśliwa liczba to teraz 
Obecne ustawienia dały dla sob. lub śr.
Nieprawidłowa szczęśliwa liczba

Wybierz liczby do obliczeń
Wysyłanie kuponu online
Która superliczba najdłużej nie była losowana?
Porównaj wyniki losowań
Trafienia w losowaniach z bazy
Jak często w następnym losowaniu padły podobne liczby
Jak często dwa losowania później padły podobne liczby
Jak często trzy losowania później padły podobne liczby
Liczba liczb pierwszych na zakład –
to liczby pierwsze
Liczba liczb nieparzystych na zakład –
to liczby nieparzyste
Liczba liczb parzystych na zakład –
to liczby parzyste
Czy na pewno usunąć wszystkie zakłady?
Usunąć wszystkie zakłady?


Numer losu?
– nie udało się utworzyć tego pliku do przekazania zakładów. Sprawdź prawa dostępu programu lub uruchom go jako administrator.

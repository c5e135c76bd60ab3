Quenzels Ziffernpilot  6 z 59 UK National Lottery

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

Opcje internetowe

Serwer proxy

Port proxy

Włącz stronę z linkami

Baza danych


Sprawdza zakłady w losowaniu z wybranej daty
Wprowadź
Ręczne wprowadzanie wyników losowania.
Usuń
Usuwa wyświetlane losowanie
Aktualizuj &bazę danych
Pobiera aktualne liczby z serwera producenta

Zatrzymuje pobieranie
Analiza historyczna parametrów od daty wybranej powyżej
Obliczenia i wyniki od daty wybranej powyżej
Analiza historyczna od daty wybranej powyżej
Obliczenia i wyniki od daty wybranej powyżej
Szukaj par

Szukaj trójek

Szukaj czwórek

Zaległe

Zaległe superliczby

Pierwsze na zakład

Nieparzyste na zakład

Parzyste na zakład

Utwórz bazę od nowa
Nowa baza jest wczytywana od ustawionej tu daty. Można cofnąć się aż do 1956 roku.
Przebuduj całą bazę danych

Eksport do tekstu

Wykres


Rozkład wylosowanych liczb
Pary

Trójki

Czwórki

Suma

Zaległe

Superliczba

Super zaległe

Obliczenia

Superliczba

Opcja superliczby

Nie używaj superliczb z ostatnich losowań

Opcja Super6 i Spiel77

Rzadka superliczba

Zaległa superliczba

Ogólne

Ogólne opcje obliczeń

Używaj w zakładach tylko preferowanych liczb!

Pokaż / edytuj listę do generowania zakładów

Maks. przebiegów obliczeń

tys.

Jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów, spróbuj zwiększyć liczbę przebiegów obliczeń. 

Gram tylko w soboty (przy wysyłaniu  domyślnie sobota)

Przeliczaj  tylko po trafieniu trójki

Opłata manipulacyjna Twojej loterii:

Za jedno losowanie:

Za losowania sob. i śr.:

Matematyczne

Te warunki są uwzględniane w każdym zakładzie

Min. liczba liczb pierwszych w każdym zakładzie


Wykres liczb pierwszych na zakład
Min. liczba liczb parzystych w każdym zakładzie


Wykres liczb parzystych na zakład
Min. liczba liczb nieparzystych w każdym zakładzie


Wykres liczb nieparzystych na zakład
Wymuś jedną parę kolejnych liczb w zakładzie

Pary

Trójki

Czwórki

Bez trójek, czwórek... z rzędu

Sumy liczb od

do

dozwolone w zakładzie

Suma

Optymalizacja kuponu

Optymalizacja zakładów względem siebie na kuponie 

Maks. wspólnych liczb z innymi zakładami

Min. wspólnych liczb z innymi zakładami

Stosuj min/maks do każdej pary zakładów

Optymalizacja zakładów względem minionych losowań

Zakład nie miał w żadnym losowaniu z bazy 

trafień

Zakład nie daje 

trafień w ostatnich

losowaniach

Zakład nie daje

trafień w ostatnich

losowaniach

Maks. dozwolona liczba liczb z ostatniego losowania 

Maks. dozwolona liczba liczb z przedostatniego losowania 

Maks. dozwolona liczba liczb z trzeciego od końca losowania 

Uwzględniaj liczbę dodatkową przy liczeniu trafień 

Statystyczne

Preferuj liczby na podstawie statystyk

Preferuj liczby losowane szczególnie często

%

Preferuj liczby losowane szczególnie rzadko

%

Liczby najdłużej niewylosowane

%

Preferuj liczby często tworzące pary

najrzadsze

Preferuj liczby często tworzące trójki

najrzadsze

Preferuj liczby często tworzące czwórki

najrzadsze

Preferuj sąsiadów liczb z ostatniego losowania

Unikaj liczb 1-12 (miesiące, często typowane przez grających datami) 

Zmniejsz wagę liczb 1-31 (daty)  -  rzadziej w zakładach


Rozkład wylosowanych liczb
Zakłady

QUENZEL


Pokaż poprzednie losowanie

Pokaż następne losowanie

Pobiera aktualne liczby z serwera producenta
Numer losu?
kliknij tutaj, aby wpisać numer losu 
Zakład 1
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 2
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 3
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 4
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 5
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 6
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 7
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 8
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 9
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 10
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 11
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
Zakład 12
Gdy „Zakład” jest czerwony, nie jest on przeliczany!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu lub wypełnić go generatorem losowym
&Oblicz zakłady
Oblicza ustawioną liczbę zakładów według bieżących parametrów
Liczba:

Szczęśliwa liczba
Tu możesz trochę pomóc losowi i wygenerować naprawdę własne zakłady
Szukaj w bazie
Tu sprawdzisz, czy te zakłady zostały już kiedyś wylosowane
Rozkład zakładów


Zapisz zakłady

Wczytaj zakłady z pliku

Wyślij tu swoje zakłady e-mailem. Wiadomość zawiera link, dzięki któremu sprawdzisz je także online

Usuń wszystkie zakłady
Jako tekst

&Wyślij zakłady
Tu możesz wysłać zakłady online
Drukuj kupon
Jeśli masz już kupon, możesz tu wydrukować zakłady bezpośrednio na nim lub wysłać je online
Tipp24

Losowania sobotnie

Losowania środowe

ZIFFERNPILOT 1.0
Najnowszą aktualizację znajdziesz zawsze na naszej stronie internetowej
Język/Language/Sprache

Pomoc

&Aktualizuj

&Oblicz

&Wyślij

Niemiecki

Angielski

Francuski

Hiszpański

Turecki

Rosyjski

Polski

Czeski

Niderlandzki

Pokaż dokumentację

&Zamknij

Ustawienia drukowania kuponu

Sobota

Środa

Spiel 77

Super 6

Pokaż podgląd kuponu

Glücksspirale

Extra

Koszt:

0,00 €


Utwórz nowy numer losu, który nigdy nie został wylosowany

Sprawdź, czy ten numer losu był już wylosowany
Góra:

Lewo

Czcionka

Wyślij kupon do...

Przycisk „Online” przekazuje Twoje zakłady anonimowo do portalu, gdzie logujesz się lub rejestrujesz.

Drukuj

Anuluj

&Online

Wybór loterii regionalnej 

Dostosuj

Wprowadź liczby losowania

Dodatkowa:

Spiel 77:

Super 6:

Anuluj

OK

Drukowanie kuponu

Które liczby do obliczeń


Zapisz listę

Wczytaj listę
&Losowo

Anuluj

OK

&Oblicz

Trwa obliczanie

Anuluj

Położenie wydruku na kuponie

Wysokość pola:

Szerokość pola:

Korekta w lewo:

Korekta 2. rzędu:

Spiel 77  tak:

Góra:

Lewo:

Spiel 77  nie:

Góra:

Lewo:

Super 6 tak:

Góra:

Lewo:

Super 6  nie:

Góra:

Lewo:

Glücksspirale tak:

Góra:

Lewo:

Glücksspirale nie:

Góra:

Lewo:

Środa:

Góra:

Lewo:

Sobota:

Góra:

Lewo:

Sob./Śr.:

Góra:

Lewo:

Obraz kuponu (jpg)

Układ podstawowy 6x2 lub 1x12

OK

Sprawdzanie i obliczanie wygranych

Stopień

Wygrani

Wygrana

Razem

3 + dodatkowa

4 + dodatkowa

5 + dodatkowa

6 + superliczba

Razem

Śr. wygrane
Wpisz średnie kwoty wygranych
Wczytaj wygrane
Wczytaj kwoty wygranych z losowania
Zamknij

Wybór drukarki i podajnika

Drukarka 

Wybierz

Anuluj

Wysyłanie zakładów online

Superliczba:

Abonament?

Portal / strona internetowa

Przekaż zakłady do portalu

Anuluj

Sprawdź zakłady, a następnie je wyślij

Zakłady są przekazywane

Po wysłaniu zakładów zamknij tutaj to okno

Quenzels Ziffernpilot – klient e-mail

Host (serwer SMTP)

Serwer SMTP, opcjonalnie z portem, np. smtp.example.org:587 (bez podania port 25)
Serwer SMTP, opcjonalnie z portem, np. smtp.example.org:587 (bez podania port 25)
Użytkownik

Hasło

Od (e-mail)

Od (nazwa)

Do (e-mail)

Do (nazwa)

DW  ...  kopia do

UDW  ...  ukryta kopia

Temat

Potwierdzenie odbioru

Przenieś tekst do HTML

Wybierz pliki, które mają zostać wysłane jako załączniki e-maila

...

Wyślij e-mail

Wybierz skrypt przekazywania liczb!

Plik skryptu kliknięć Quenzels


Szukaj pliku skryptu kliknięć
Parametry 

OK

Anuluj


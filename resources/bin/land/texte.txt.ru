%
%
%1 Einträge der Datei „%2“ passen zu keinem Bedienelement dieses Programms; sie wurden übergangen.
%1 записей файла «%2» не соответствуют ни одному элементу этой программы; они пропущены.
%1 Stopp
%1 Стоп
&Aktualisieren
&Обновить
&Berechnen
&Рассчитать
&Datenbank aktualisieren
&Обновить базу данных
&Online
&Онлайн
&Rechnen
&Рассчитать
&Zufall
&Случайно
'%1' ist kein gültiger Integerwert.
'%1' — недопустимое целое число.
...
...
0,00 €
0,00 €
1. Tipp
Комб. 1
10. Tipp
Комб. 10
11. Tipp
Комб. 11
12. Tipp
Комб. 12
123456
123456
1234567
1234567
1xxxxx
1xxxxx
1xxxxxx
1xxxxxx
2. Tipp
Комб. 2
2er
Пары
3 + Zusatz
3 + доп.
3. Tipp
Комб. 3
3er
Тройки
4 + Zusatz
4 + доп.
4. Tipp
Комб. 4
4er
Четвёрки
5 + Zusatz
5 + доп.
5. Tipp
Комб. 5
6 + Superzahl
6 + суперчисло
6. Tipp
Комб. 6
7. Tipp
Комб. 7
8. Tipp
Комб. 8
9. Tipp
Комб. 9
<
<
>
>
A4 Quer
A4 альбомная
A5 Quer
A5 альбомная
Ab&geben
О&тправить
Abbrechen
Отмена
Abbruch
Отмена
Aktualisiert die Zahlen vom Server des Herstellers
Загружает числа с сервера производителя
Aktuelle Einstellung brachten für Sa. bzw. Mi.
Текущие настройки дали для Сб и Ср
Alle Tipps löschen?
Удалить все комбинации?
Allgemein
Общие
Allgemeine Berechnungsoptionen
Общие параметры расчёта
Anzahl
Победители
Anzahl der Primzahlen pro Tipp bei
Количество простых чисел в комбинации по итогам
Anzahl der Ziehungen:
Количество тиражей:
Anzahl der geraden Zahlen pro Tipp bei
Количество чётных чисел в комбинации по итогам
Anzahl der ungeraden Zahlen pro Tipp bei
Количество нечётных чисел в комбинации по итогам
Anzahl:
Кол-во:
Auf der Seite der Gewinnquoten stehen keine Quoten für den %1.
На странице выплат нет выплат за %1.
Aufruf der Seite zur Übergabe der Tipps
Открытие страницы передачи комбинаций
Ausstehende
Невыпавшие
Auswahl der Landeslotterie 
Выбор региональной лотереи 
Auswahl der Lotterie
Выбор лотереи
Auswertung und Gewinnberechnung
Проверка и расчёт выигрыша
BCC  ...  Blind Kopie
BCC  ...  скрытая копия
Baden-Württemberg
Baden-Württemberg
Bayern
Bayern
Bearbeitunggebühr bei Ihrer Landeslotterie:
Сервисный сбор вашей лотереи:
Beginn der Tippberechnung
Начинается расчёт комбинаций
Bei Zufall und selten gezogenen Zahlen werden die letzt x darf keine Superzahl aus den letzten x Ziehungen verwendet werden
При случайных и редко выпадающих числах не берётся суперчисло из последних x тиражей
Bei wievielen Zahlen Übereinstellung stoppen?
При скольких совпавших числах остановиться?
Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten Datum begonnen. Ein Datum bis 1956 ist möglich.
Новая база загружается начиная с установленной здесь даты. Можно указать дату вплоть до 1956 года.
Berechnung
Расчёт
Berechnung der 
Расчёт 
Berechnung läuft
Идёт расчёт
Berechnung und Erfolg beginnend mit dem oben gewählten Datum
Расчёт и результат с выбранной выше даты
Berlin
Berlin
Betreff
Тема
Bewertung des Tipps für die Ziehung des gewählten Datums
Проверяет комбинации по тиражу выбранной даты
Bilddatei des Scheines (jpg)
Изображение бланка (jpg)
Bitte prüfen Sie den Tipp und geben Sie ihn dann ab
Проверьте комбинации, затем отправьте их
Bitte vergeben Sie einen Betreff für Ihre Nachricht
Укажите тему вашего сообщения
Bitte warten Sie, bis der Versand beendet ist.
Подождите, пока отправка завершится.
Bonus:
Доп. число:
Brandenburg
Brandenburg
CC  ...  Kopie Empfänger
CC  ...  копия
Click-Script
Скрипт кликов
Click-Script-Datei suchen
Найти файл click-скрипта
Datenbank
База данных
Datenbank komplett neu aufbauen
Полностью перестроить базу
Datenbank neu anlegen
Создать базу заново
Dauerspiel?
Абонемент?
Der Klickhelfer wird nicht gestartet.
Помощник кликов не запускается.
Der Klickhelfer „%1“ konnte nicht gestartet werden.
Не удалось запустить помощник кликов «%1».
Der Ordner „%1“ für die Tippübergabe konnte nicht angelegt werden.
Не удалось создать папку «%1» для передачи комбинаций.
Der Tipp wird übergeben
Комбинации передаются
Deutsch
Немецкий
Diagramm
Диаграмма
Diagramm der Primzahlen pro Tipp
Диаграмма простых чисел в комбинации
Diagramm der geraden Zahlen pro Tipp
Диаграмма чётных чисел в комбинации
Diagramm der ungeraden Zahlen pro Tipp
Диаграмма нечётных чисел в комбинации
Die Adresse der Statistikseiten ist nicht eingestellt (Wert „StatisticsSiteURL“ der Einstellungen).
Адрес страниц статистики не задан (параметр «StatisticsSiteURL»).
Die Adresse des Ziehungsservers ist nicht eingestellt (Wert „DrawServerURL“ der Einstellungen).
Адрес сервера тиражей не задан (параметр «DrawServerURL»).
Die Adresse für das Eintragen der Ziehungen ist nicht eingestellt (Wert „DrawUploadURL“ der Einstellungen).
Адрес для внесения тиражей не задан (параметр «DrawUploadURL»).
Die Datei "%1" konnte nicht gelesen werden.
Не удалось прочитать файл "%1".
Die Datei %1 enthält noch keine Ziehung. Lesen Sie zuerst die Daten der Ziehungen ein.
Файл %1 ещё не содержит ни одного тиража. Сначала загрузите данные тиражей.
Die Datei „%1“ endet mitten in einem Eintrag; der letzte Eintrag wurde übergangen.
Файл «%1» обрывается посреди записи; последняя запись пропущена.
Die Datei „%1“ enthält nur %2 von %3 Einträgen.
Файл «%1» содержит только %2 из %3 записей.
Die Datei „%1“ enthält nur %2 von %3 Meldungen; die übrigen bleiben leer.
Файл «%1» содержит только %2 из %3 сообщений; остальные остаются пустыми.
Die Datei „%1“ hat eine unbekannte Kodierung. Sprachdateien sind UTF-8 oder UTF-16 mit Byte-Order-Mark.
Файл «%1» имеет неизвестную кодировку. Языковые файлы — UTF-8 или UTF-16 с меткой порядка байтов.
Die Datei „%1“ ist leer; die Auswahl bleibt, wie sie ist.
Файл «%1» пуст; выбор остаётся прежним.
Die Datei „%1“ kann nicht geöffnet werden.
Не удаётся открыть файл «%1».
Die Einstellungen des Klickhelfers („%1“) konnten nicht gelesen werden.
Не удалось прочитать настройки помощника кликов («%1»).
Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Das Programm startet mit den Voreinstellungen und lässt die Datei unverändert.
Не удалось прочитать файл настроек «%1». Программа запускается с настройками по умолчанию и оставляет файл без изменений.
Die Seite %1 konnte nicht gelesen werden: %2
Не удалось прочитать страницу %1: %2
Die Seite der Gewinnquoten hat einen unbekannten Aufbau. Es wurden keine Quoten übernommen.
Страница выплат имеет неизвестную структуру. Выплаты не были перенесены.
Die Sprachdatei „%1“ ist unvollständig: %2 Bedienelemente behalten ihre bisherigen Texte.
Языковой файл «%1» неполон: %2 элементов сохраняют прежние тексты.
Die Tipps werden gerade berechnet. Bitte warten Sie, bis die Berechnung beendet ist, oder stoppen Sie sie.
Комбинации сейчас рассчитываются. Подождите окончания расчёта или остановите его.
Die Umwandlung wird beim nächsten Start wiederholt.
Преобразование будет повторено при следующем запуске.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein
Число %1 входит в расчёт с весом %2
Die Ziehungen werden gerade aktualisiert. Bitte warten Sie, bis die Aktualisierung beendet ist.
Тиражи сейчас обновляются. Подождите, пока обновление завершится.
Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet
Рассчитывает заданное количество комбинаций с текущими настройками
Diese Bedingungen werden in jeder Tippreihe berücksichtigt
Эти условия действуют для каждой комбинации
Diese Quoten sind etwa Werte um den Gewinn abzuschätzen, für die genaue Gewinnbestimmung tragen Sie bitte die genauen ermittelten Quoten ein.
Эти выплаты — приблизительные значения для оценки выигрыша; для точного расчёта введите точные выплаты.
Dokumentation anzeigen
Показать документацию
Dreier
Тройки
Dreier suchen
Найти тройки
Dreiergruppenbildung
троек
Druck des Lottoscheines
Печать бланка
Druckeeinstellungen für den Lottoschein
Настройки печати бланка
Drucken
Печать
Drucker 
Принтер 
Drucker und Schacht Auswahl
Выбор принтера и лотка
ERROR:
ОШИБКА:
Ein Treffer gefunden am :
Найдено совпадение в тираже от :
Eine Losnummer, die noch nie gezogen wurde, können Sie beim Online-Spiel wählen.<br>Die Optionen dazu finden Sie auf der Seite „Berechnung“.
Номер билета, который ещё ни разу не выпадал, можно выбрать при игре онлайн.<br>Настройки для этого — на странице «Расчёт».
Eingeben
Ввести
Empfangsbestätigung
Уведомление о прочтении
Englisch
Английский
Export nach Text
Экспорт в текст
Extra
Extra
Fehler bei Eingabe der Zufallszahl
Неверное счастливое число
Feldhöhe:
Высота поля:
Feldweite:
Ширина поля:
Französisch
Французский
From-Email
От (e-mail)
From-Name
От (имя)
Für die Gewinnquoten ist keine Adresse eingestellt (Einstellung QuotaPageURL in Pilot59.reg).
Адрес для выплат не задан (параметр QuotaPageURL в Pilot59.reg).
Für eine Sa und Mi. Ziehung:
За тиражи Сб и Ср:
Für eine Ziehung:
За один тираж:
Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!
Введите своё счастливое число для генератора случайных чисел!
Gerade pro Tipp
Чётные в комбинации
Gewinnklasse
Категория
Gewinnquoten
Выплата
Gewinnquoten der Ziehung laden
Загрузить выплаты по тиражу
Glücksspirale
Glücksspirale
Glücksspirale Ja:
Glücksspirale да:
Glücksspirale Nein:
Glücksspirale нет:
Glückszahl setzen
Счастливое число
Grundstuktur 6x2 oder 1x12
Макет 6x2 или 1x12
Hamburg
Hamburg
Hessen
Hessen
Hier können Sie das Fenster wieder schließen wenn der Tipp abgegeben ist
Закройте окно здесь, когда комбинации будут отправлены
Hier können Sie den Tipp Online abgeben
Отправить комбинации онлайн
Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren
Помогите случаю и создайте по-настоящему свои комбинации
Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde
Проверяет, выпадали ли эти комбинации когда-нибудь в тиражах
Hilfe
Справка
Historische Analyse beginnend mit dem oben gewähltem Datum
Проверка на истории с выбранной выше даты
Historische Analyse der Parameter beginnenden mit oben gewähltem Datum
Проверка параметров на истории с выбранной выше даты
Host (SMTP server)
Хост (SMTP-сервер)
Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)
Играю только по субботам (при отправке  выбрана суббота)
Ihre Glückszahl
Ваше счастливое число
Ihre Glückzahl ist jetzt die 
Ваше счастливое число теперь 
Internet-Optionen
Интернет
Ist "Tipp" rot, wird diese Reihe nicht neu berechnet!
Если надпись «Комб.» красная, эта комбинация не пересчитывается!
Jetzt ist der Tipp im Warenkorb und kann "Kauf abschließen" abgegeben werden
Комбинации теперь в корзине, их можно сдать кнопкой "Kauf abschließen"
Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen
Щёлкните здесь, чтобы изменить комбинацию в форме выбора чисел или заполнить её случайно
Klickhelfer jetzt installieren?
Установить помощник кликов сейчас?
Korrektur 2.Reihe:
Сдвиг 2-го ряда:
Kosten:
Стоимость:
Laden der Liste
Загрузить список
Lesen Sie zuerst die Daten der Ziehungen ein
Сначала загрузите данные тиражей
Links
Слева
Links-Korrektur:
Сдвиг слева:
Links:
Слева:
Linkseite aktivieren
Включить страницу ссылок
Liste für Zahlenreihengenerierung anzeigen / bearbeiten
Показать / изменить список для генерации комбинаций
Loading
Загрузка
Losnummer noch nie gezogen
номер билета ещё не выпадал
Lottoschein Online Abgabe
Отправка бланка онлайн
Lottotipp
Комбинации
Löschen
Удалить
Löschen aller Tipps
Удалить все комбинации
Löschen der aktuell angezeigten Ziehung
Удаляет показанный тираж
Mathematisch
Математика
Max. Berechnungsläufe
Макс. циклов расчёта
Mecklenburg-Vorpommern
Mecklenburg-Vorpommern
Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden
Применять мин./макс. к каждой паре комбинаций
Mit „Online“ werden Ihre Tipps anonym an das Portal übergeben, wo Sie sich anmelden oder registrieren.
Кнопка «Онлайн» анонимно передаёт ваши комбинации на портал, где вы входите или регистрируетесь.
Mittwoch
Среда
Mittwoch Ziehungen
Тиражи по средам
Mittwoch:
Среда:
Neu Losnummer welche noch nie gezogen wurde erzeugen
Создать новый номер билета, который ещё не выпадал
Neuberechnung  nur wenn ein 3er erzielt wurde
Пересчёт  только после 3 угаданных
Neuste Update finden Sie immer auf der Internetseite
Последние обновления всегда на нашем сайте
Niederländisch
Нидерландский
Niedersachsen
Niedersachsen
Nordrhein-Westfalen
Nordrhein-Westfalen
Not guarantee the accuracy of the numbers!
Правильность чисел не гарантируется!
OK
OK
Oben:
Сверху:
Optimierung der einzelnen Tipps miteinander im Schein 
Оптимизация комбинаций бланка между собой 
Optimierung der einzelnen Tipps über die vergangenen Ziehungen
Оптимизация комбинаций по прошлым тиражам
Paarbildung
пар
Paare
Пары
Paare suchen
Найти пары
Parameter 
Параметры 
Password
Пароль
Polnisch
Польский
Positionierung des Scheindruckes
Положение печати на бланке
Preis:
Цена:
Primzahlen pro Tipp
Простые в комбинации
Proxy-Port
Порт прокси
Proxy-Server
Прокси-сервер
QS
Сумма
QUENZEL
QUENZEL
Quenzels Click-Script File
Quenzels: файл click-скрипта
Quenzels Klickhelfer installieren?
Установить помощник кликов Quenzel?
Quenzels Klickhelfer ist nicht installiert. Für seinen Download ist keine Adresse eingestellt (Einstellung ClickScriptDownloadURL).
Помощник кликов Quenzel не установлен. Адрес для его загрузки не задан (параметр ClickScriptDownloadURL).
Quenzels Ziffernpilot  6 from 59 UK National Lottery
Quenzels Ziffernpilot  6 из 59 Национальная лотерея Великобритании
Quenzels Ziffernpilot Email-Client
Quenzels Ziffernpilot — почтовый клиент
Quersumme
Средняя сумма
Quersummen von
Сумма чисел от
Quersummenverteilung
Распределение сумм чисел
Quoten laden
Загрузить выплаты
Received %1 bytes
Получено %1 байт
Rheinland-Pfalz
Rheinland-Pfalz
Richtigen
угаданных
Richtigen in den letzten
угаданных за последние
Russisch
Русский
S&chließen
&Закрыть
SMTP-Server, wahlweise mit Port, z. B. smtp.example.org:587 (ohne Angabe Port 25)
SMTP-сервер, можно с портом, напр. smtp.example.org:587 (без порта — порт 25)
Sa/Mi:
Сб/Ср:
Saarland
Saarland
Sachsen ...
Sachsen ...
Sachsen-Anhalt
Sachsen-Anhalt
Samstag
Суббота
Samstag Ziehungen
Тиражи по субботам
Samstag:
Суббота:
Schein Nr 
Номер билета 
Schein Optimierung
Оптимизация бланка
Schein drucken
Печать бланка
Schein zum Test mit anzeigen
Показать бланк для проверки
Scheinnummer?
Номер билета?
Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem Sie den Tipp auch Online auswerten können
Отправьте свои комбинации по e-mail вместе со ссылкой для проверки онлайн
Schließen
Закрыть
Schriftart
Шрифт
Script für Zahlenübergabe auswählen!
Выберите скрипт для передачи чисел!
Selbst definierte Positionierung
Собственное позиционирование
Send Mail
Отправить
Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht alle Reihen berechnet werden konnten. 
Если рассчитались не все комбинации, попробуйте увеличить число циклов расчёта. 
Sollen alle Tipps gelöscht werden??
Действительно удалить все комбинации?
Spanisch
Испанский
Speichern der Liste
Сохранить список
Speichern des Tipps
Сохранить комбинации
Spiel 77
Spiel 77
Spiel 77  Ja:
Spiel 77  да:
Spiel 77  Nein:
Spiel 77  нет:
Spiel 77:
Spiel 77:
Sprache/Language/Langue
Язык/Sprache/Language
Statistisch
Статистика
Stoppen
Стоп
Stoppt das Einlesen
Останавливает загрузку
Suchen ob diese Losnr schon gezogen wurde
Проверить, не выпадал ли уже этот номер билета
Summe
Итого
Super 6
Super 6
Super 6  Nein:
Super 6  нет:
Super 6 Ja:
Super 6 да:
Super 6:
Super 6:
Super offen
Супер невып.
Super6
Super6
Super6 und Spiel77 Option
Параметры Super6 и Spiel77
Superzahl
Суперчисло
Superzahl Option
Выбор суперчисла
Superzahl ausstehend
Невыпавшее суперчисло
Superzahl ausstehende
Невыпавшие суперчисла
Superzahl selten
Редкое суперчисло
Superzahl:
Суперчисло:
Superzahlen der letzten Ziehungen nicht verwenden
Не брать суперчисла последних тиражей
TEXT1
TEXT1
TEXT2
TEXT2
Tausend
тыс.
Text in HTML übernehmen
Перенести текст в HTML
Tipp
Комбинации текстом
Tipp &abgeben
От&править онлайн
Tipp Online abgaben
Отправка комбинаций онлайн
Tipp an Onlineportal übergeben
Передать комбинации на портал
Tipp enspricht noch keiner Ziehung der Datenbank nit 
Комбинация ни в одном тираже базы не дала 
Tipp ergibt keine
Комбинация не дала
Tipp ergibt keine 
Комбинация не дала 
Tipp laden aus Datei
Загрузить комбинации из файла
Tipp werden eingelesen! Bitte überprüfen und "Übernehmen" anklicken
Комбинации считываются! Проверьте их и нажмите "Übernehmen"
Tipp-Test
Проверка комбинации
Tipp24
Tipp24
Tipps &berechnen
Рас&считать
Tipps in Blöcken mit Aufteilung 7x7
Комбинации в блоках 7x7
Tipps in DB suchen
Искать в базе
Tipps wurden neu berechnet
Комбинации пересчитаны
Tippschein abgeben bei...
Отправить бланк в...
Tippverteilung
Распределение чисел
To-Email
Кому (e-mail)
To-Name
Кому (имя)
Treffer von Ziehungen in der Datenbank
Совпадения с тиражами из базы
Tschechisch
Чешский
Türkisch
Турецкий
Ungerade pro Tipp
Нечётные в комбинации
Username
Пользователь
VERSION 1.0
ВЕРСИЯ 1.0
Verteilung der gezogenen Zahlen
Распределение выпавших чисел
Vierer
Четвёрки
Vierer suchen
Найти четвёрки
Vierergruppenbildung
четвёрок
Web Portal / Internet Site
Веб-портал / сайт
Weiter?
Продолжить?
Welche Superzahl wurde am längsten nicht gezogen?
Какое суперчисло дольше всех не выпадало?
Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?
Какие числа давно не выпадали, то есть сколько тиражей подряд их не было?
Welche Zahlen für die Berechnung
Какие числа использовать в расчёте
Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in den Schein drucken oder Online abgeben
Если у вас уже есть лотерейный бланк, напечатайте комбинации прямо на нём или отправьте их онлайн
Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten
Снизить вес чисел 1-31 (даты)  -  реже попадают в комбинации
Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen
Как часто в следующем тираже были похожие числа
Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen
Как часто через один тираж были похожие числа
Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen
Как часто через два тиража были похожие числа
Wie oft wurden die einzelnen Superzahlen gezogen?
Как часто выпадало каждое суперчисло?
Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem %1 aus dem Internet neu aufbauen??
Вы действительно хотите удалить все данные тиражей и восстановить их из Интернета начиная с %1?
Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett aus dem Internet neu aufbauen??
Вы действительно хотите удалить все данные тиражей и полностью восстановить их из Интернета?
ZAHL1
ZAHL1
ZAHL2
ZAHL2
ZIFFERNPILOT
ZIFFERNPILOT
ZIFFERNPILOT 1.0
ZIFFERNPILOT 1.0
Zahlen der Ziehung eingeben
Ввод чисел тиража
Zahlen die am längsten überfällig sind
Числа, которые дольше всех не выпадали
Zahlen die besonders oft gezogen wurden bevorzugen
Предпочитать числа, которые выпадали особенно часто
Zahlen die besonders selten gezogen wurden bevorzugen
Предпочитать числа, которые выпадали особенно редко
Zahlen eines Tipps waagerechte 49x1
Числа комбинации в строку 49x1
Zahlen für Berechnung wählen
Выбор чисел для расчёта
Zahlen für die Tipps über Statistik bevorzugen
Выбор чисел по статистике
Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen
Предпочитать числа, часто выпадающие тройками
Zahlen mit einer häufigen Paarebildung bevorzugen
Предпочитать числа, часто выпадающие парами
Zahlen mit einer häufigen Viergruppenbildung bevorzugen
Предпочитать числа, часто выпадающие четвёрками
Zahlenverteilung
Распределение чисел
Zahlenverteilung des Tippes
Распределение чисел в комбинациях
Ziehung gefunden
Тираж найден
Ziehungen
тиражей
Ziehungsdaten löschen?
Удалить данные тиражей?
Ziehungsergebnis vergleichen
Сравнение с результатами тиражей
Zufall
Случайно
Zusatzzahl in die Berechnung der Richtigen mit einbeziehen 
Считать дополнительное число угаданным 
[meldung 1] Ziehungen
тиражей
[meldung 24] Tipp
Комбинация
[meldung 9] Paare
Пары
anderes Portal (Klick-Script)
другой портал (скрипт кликов)
anpassen
настроить
aussehenden Zahlen
давно не выпадавших чисел
ausstehend
давно не выпадали
benachbarte Zahlen der letzten Ziehung bevorzugen
Предпочитать соседей чисел последнего тиража
benachbarten Zahlen der letzten Ziehung
соседей чисел последнего тиража
bis
до
die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die Zugriffsrechte des Programmes oder starten Sie als Administrator
— не удалось создать файл для передачи комбинаций. Проверьте права доступа программы или запустите её от имени администратора.
die am längsten ausstehende Superzahl verwenden
брать дольше всех не выпадавшее суперчисло
die am seltensten gezogen Superzahl verwenden
брать реже всего выпадавшее суперчисло
durchschnittlische Quote eintragen
Ввести средние выплаты
eine Paarbildung pro Tipp erzwingen
Требовать пару соседних чисел
einfach per Zufall bestimmen
просто выбрать случайно
für den Tipp nur bevorzugte Zahlen verwenden!
Использовать в комбинациях только избранные числа!
gefunden
— найдено
hier anklicken um die Scheinnummer einzugeben 
Щёлкните здесь, чтобы ввести номер билета 
im Tipp zulassen
в комбинации
keine Dreier , Vierer... Paare
Без трёх, четырёх и более соседних чисел
letzten 4 Stellen der Losnummer nie gezogen
последние 4 цифры номера билета не выпадали
letzten 5 Stellen der Losnummer nie gezogen
последние 5 цифр номера билета не выпадали
letzten 6 Stellen der Losnummer nie gezogen
последние 6 цифр номера билета не выпадали
manuelle eingaben der Ziehungsdaten.
Ручной ввод результатов тиража.
maximal zugelassene Anzahl von Zahlen der letzten Ziehung 
Макс. допустимое количество чисел последнего тиража 
maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung 
Макс. допустимое количество чисел предпоследнего тиража 
maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung 
Макс. допустимое количество чисел третьего с конца тиража 
maximale Übereinstimmungen mit anderen Tipps
Макс. совпадений с другими комбинациями
mindest Anzahl ungeraden Zahlen in jedem Tipp
Мин. количество нечётных чисел в комбинации
mindest Anzahl von Primzahlen in jedem Tipp
Мин. количество простых чисел в комбинации
mindest Anzahl von geraden Zahlen in jedem Tipp
Мин. количество чётных чисел в комбинации
minimale Übereinstimmungen mit anderen Tipps
Мин. совпадений с другими комбинациями
nächste Ziehung anzeigen
Показать следующий тираж
seltensten
реже всего
vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) 
Избегать чисел 1-12 (месяцы, их часто ставят любители дат) 
vorhergehende Ziehung anzeigen
Показать предыдущий тираж
waren Gerade
были чётными
waren Primzahlen
были простыми
waren Ungerade
были нечётными
wie oft
как часто
wählen
выбрать
wählen sie Dateien welche als Anhang zu der Email gesendet weren sollen
Выберите файлы, которые нужно отправить во вложении к письму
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
Измените настройки, чтобы рассчитать 12 комбинаций
Ø-Quoten
Ср. выплаты
Übergabe der Datei mit Ihren Tipps
Передача файла с вашими комбинациями
„%1“ ist keine gültige ganze Zahl.
«%1» — недопустимое целое число.
…
…

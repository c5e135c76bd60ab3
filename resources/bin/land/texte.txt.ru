 Online-Abgabe über Tipp24
 онлайн-подача через Tipp24
 bei der Super 6 gezogen
 в Super 6
 im Spiel 77 gezogen
 в Spiel 77
 neue Updates gibt.
.
 noch nicht da!
 ещё нет!
"%1" in Feld %2 ist keine ganze Zahl
«%1» в поле %2 не является целым числом
"%1" ist ein Ordner und keine Tippdatei.
«%1» — это папка, а не файл ставок.
"%1" ist keine gewöhnliche Datei und keine Tippdatei.
«%1» — не обычный файл и не файл ставок.
%
%
%1 Einträge der Datei „%2“ passen zu keinem Bedienelement dieses Programms; sie wurden übergangen.
%1 записей файла «%2» не соответствуют ни одному элементу этой программы; они пропущены.
%1 Stopp
%1 Стоп
%1 ist nicht eingestellt (Wert „%2“ der Einstellungen).
%1 не задан (значение «%2» в настройках).
%1. Tipp, %2. Zahl: „%3“ ist keine Zahl von 1 bis 59.
Ставка %1, число %2: «%3» — не число от 1 до 59.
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
Abgabe-Service steht momentan nicht zur Verfügung. Prüfen Sie ob sie mit dem Internet verbunden sind. Besteht das Problem länger, prüfen Sie ob es auf 
Служба подачи сейчас недоступна. Проверьте подключение к Интернету. Если проблема не исчезнет, поищите обновления на 
Aktualisiert die Zahlen vom Server des Herstellers
Загружает числа с сервера производителя
Aktuelle Einstellung brachten für Sa. bzw. Mi.
Текущие настройки дали для Сб и Ср
Alle Dateien|*
Все файлы|*
Alle Tipps löschen?
Удалить все комбинации?
Allgemein
Общие
Allgemeine Berechnungsoptionen
Общие параметры расчёта
Als PDF speichern
Сохранить как PDF
An ihrer Stelle steht ein Ordner.
На его месте находится папка.
Angabe ohne Gewähr
Без гарантии
Anhang nicht gefunden, er wird nicht mitgeschickt: %1
Вложение не найдено и не будет отправлено: %1
Anmeldung als %1 …
Вход как %1 …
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
Ausrichtung:
Ориентация:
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
Bericht laden
Загрузить отчёт
Bericht speichern
Сохранить отчёт
Berlin
Berlin
Betreff
Тема
Bewertung des Tipps für die Ziehung des gewählten Datums
Проверяет комбинации по тиражу выбранной даты
Bilddatei des Scheines (jpg)
Изображение бланка (jpg)
Bitte geben Sie den SMTP-Server (Host) an.
Укажите SMTP-сервер (хост).
Bitte geben Sie die Absenderadresse (From-Email) an.
Укажите адрес отправителя (From-Email).
Bitte geben Sie mindestens einen Empfänger an (To-Email, CC oder BCC).
Укажите хотя бы одного получателя (To-Email, CC или BCC).
Bitte geben Sie nur eine Absenderadresse (From-Email) an.
Укажите только один адрес отправителя (From-Email).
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
Найти файл скрипта кликов
Das Bild des Scheines „%1“ kann nicht geladen werden: %2
Не удаётся загрузить изображение билета «%1»: %2
Das Click-Script „%1“ konnte nicht gelesen werden.
Не удалось прочитать скрипт кликов «%1».
Das Passwort wurde nicht gespeichert: %1
Пароль не сохранён: %1
Das Zertifikat des Servers %1 ist nicht vertrauenswürdig (%2); die Verbindung wurde abgebrochen.
Сертификат сервера %1 не заслуживает доверия (%2); соединение прервано.
Das Zertifikat des Servers gehört nicht zu %1; die Verbindung wurde abgebrochen.
Сертификат сервера не принадлежит %1; соединение прервано.
Das gespeicherte Passwort kann nicht entschlüsselt werden; bitte geben Sie es neu ein.
Не удаётся расшифровать сохранённый пароль; введите его заново.
Datenbank
База данных
Datenbank komplett neu aufbauen
Полностью перестроить базу
Datenbank neu anlegen
Создать базу заново
Dauerspiel?
Абонемент?
Der Abgabe-Service hat keine gültige Adresse des Tipp-Portals geliefert. Der Tipp wurde nicht übergeben.
Служба подачи не предоставила допустимый адрес портала ставок. Ставка не передана.
Der Anhang %1 kann nicht gelesen werden.
Не удаётся прочитать вложение %1.
Der Datenträger ist schreibgeschützt.
Диск защищён от записи.
Der Datenträger ist voll.
Диск заполнен.
Der Drucker „%1“ kann das Papier %2 nicht bedrucken. Soll der Schein stattdessen auf dem Papier %3 gedruckt werden?
Принтер «%1» не может печатать на бумаге %2. Напечатать купон вместо этого на бумаге %3?
Der E-Mail-Versand kann nicht gestartet werden.
Не удаётся начать отправку электронной почты.
Der Klickhelfer wird nicht gestartet.
Помощник кликов не запускается.
Der Klickhelfer „%1“ konnte nicht gestartet werden.
Не удалось запустить помощник кликов «%1».
Der Name ist zu lang.
Имя слишком длинное.
Der Ordner "%1" konnte nicht angelegt werden.
Не удалось создать папку «%1».
Der Ordner existiert nicht.
Папка не существует.
Der Ordner „%1“ für die Tippübergabe konnte nicht angelegt werden.
Не удалось создать папку «%1» для передачи комбинаций.
Der Pfad des Klickhelfers ist länger als %1 Zeichen.
Путь к помощнику кликов длиннее %1 символов.
Der Proxy-Server wurde nicht gefunden.
Прокси-сервер не найден.
Der SMTP-Server „%1“ ist kein gültiger Name.
SMTP-сервер «%1» — недопустимое имя.
Der Server %1 bietet keine Verschlüsselung (STARTTLS) an. Ohne Verschlüsselung wird nichts gesendet, weder Passwort noch Nachricht.
Сервер %1 не поддерживает шифрование (STARTTLS). Без шифрования ничего не отправляется — ни пароль, ни сообщение.
Der Server %1 hat alle Empfänger abgelehnt.
Сервер %1 отклонил всех получателей.
Der Server %1 hat die Anmeldung abgelehnt.
Сервер %1 отклонил вход.
Der Server %1 hat die Anmeldung abgelehnt: %2
Сервер %1 отклонил вход: %2
Der Server %1 hat die Verschlüsselung (STARTTLS) abgelehnt: %2
Сервер %1 отклонил шифрование (STARTTLS): %2
Der Server %1 meldet einen Fehler: %2
Сервер %1 сообщает об ошибке: %2
Der Server %1 wurde nicht gefunden.
Сервер %1 не найден.
Der Server bietet keine Anmeldung mit LOGIN an; die Nachricht wird ohne Anmeldung gesendet.
Сервер не поддерживает вход через LOGIN; сообщение отправляется без входа.
Der Text „%1“ kommt im Bericht nicht vor.
Текст «%1» в отчёте не найден.
Der Tipp wird übergeben
Комбинации передаются
Der Versand wurde abgebrochen.
Отправка прервана.
Der Wert konnte nicht verschlüsselt werden.
Не удалось зашифровать значение.
Der Wert von %1 ist länger als %2 Zeichen.
Значение %1 длиннее %2 символов.
Der Zugriff wurde verweigert.
Доступ запрещён.
Der eingebaute Browser kann nicht gestartet werden: das Modul %1 fehlt im Programmordner oder lässt sich nicht laden (%2).
Встроенный браузер не может быть запущен: модуль %1 отсутствует в папке программы или не может быть загружен (%2).
Der geschützte Wert kann nicht entschlüsselt werden.
Не удаётся расшифровать защищённое значение.
Der geschützte Wert kann nicht entschlüsselt werden: die Schlüsseldatei %1 fehlt oder ist nicht lesbar.
Не удаётся расшифровать защищённое значение: файл ключа %1 отсутствует или не читается.
Der gesperrte %1. Tipp enthält keine sechs ganzen Zahlen.
Заблокированная ставка № %1 не содержит шести целых чисел.
Der zugeteilte Speicherplatz ist erschöpft.
Выделенное место на диске исчерпано.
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
Die 13. Zeile der Tippdatei "%1" ist keine Scheinnummer und wurde nicht übernommen; die Scheinnummer bleibt, wie sie war.
13-я строка файла ставок «%1» не является номером билета и не принята; номер билета остаётся прежним.
Die Absenderadresse „%1“ ist ungültig.
Адрес отправителя «%1» недопустим.
Die Adresse der Statistikseiten ist nicht eingestellt (Wert „StatisticsSiteURL“ der Einstellungen).
Адрес страниц статистики не задан (параметр «StatisticsSiteURL»).
Die Adresse des Abgabe-Service
Адрес службы подачи
Die Adresse des Tipp-Portals
Адрес портала ставок
Die Adresse des Ziehungsservers ist nicht eingestellt (Wert „DrawServerURL“ der Einstellungen).
Адрес сервера тиражей не задан (параметр «DrawServerURL»).
Die Adresse für das Eintragen der Ziehungen ist nicht eingestellt (Wert „DrawUploadURL“ der Einstellungen).
Адрес для внесения тиражей не задан (параметр «DrawUploadURL»).
Die Adresse für das Tipp-Portal wäre %1 Zeichen lang, erlaubt sind höchstens %2. Der Tipp wurde nicht übergeben.
Адрес для портала ставок имел бы длину %1 символов, допускается не более %2. Ставка не передана.
Die Adresse „%1“ (Wert „%2“ der Einstellungen) ist keine gültige Web-Adresse.
Адрес «%1» (значение «%2» в настройках) не является допустимым веб-адресом.
Die Anfrage wurde abgebrochen, weil das Programm beendet wird.
Запрос прерван, так как программа завершается.
Die Antwort von %1 ist zu groß.
Ответ от %1 слишком большой.
Die Click-Scripts werden nur über https erneuert. Die Adresse „%1“ (Einstellung ScriptServerURL) wird dafür nicht verwendet; die Vorlage bleibt, wie sie ist.
Скрипты кликов обновляются только по https. Адрес «%1» (параметр ScriptServerURL) для этого не используется; шаблон остаётся без изменений.
Die Datei "%1" ist keine Tippdatei: sie ist zu groß.
Файл «%1» не является файлом ставок: он слишком большой.
Die Datei "%1" konnte nicht gelesen werden.
Не удалось прочитать файл "%1".
Die Datei "%1" konnte nicht gespeichert werden: %2.
Не удалось сохранить файл «%1»: %2.
Die Datei %1 enthält keine Ziehung Nr. %2.
Файл %1 не содержит тираж № %2.
Die Datei %1 enthält noch keine Ziehung. Lesen Sie zuerst die Daten der Ziehungen ein.
Файл %1 ещё не содержит ни одного тиража. Сначала загрузите данные тиражей.
Die Datei %1 fehlt.
Файл %1 отсутствует.
Die Datei %1 ist schon vorhanden.
Файл %1 уже существует.
Die Datei %1 konnte nicht gelesen werden.
Не удалось прочитать файл %1.
Die Datei ist in Gebrauch.
Файл используется.
Die Datei wäre zu groß.
Файл был бы слишком большим.
Die Datei „%1“ endet mitten in einem Eintrag; der letzte Eintrag wurde übergangen.
Файл «%1» обрывается посреди записи; последняя запись пропущена.
Die Datei „%1“ enthält Zeichen, die nicht gelesen werden können; sie wird nicht überschrieben.
Файл «%1» содержит символы, которые невозможно прочитать; он не будет перезаписан.
Die Datei „%1“ enthält keine Ziehung.
Файл «%1» не содержит ни одного тиража.
Die Datei „%1“ enthält nur %2 von %3 Einträgen.
Файл «%1» содержит только %2 из %3 записей.
Die Datei „%1“ enthält nur %2 von %3 Meldungen; die übrigen bleiben leer.
Файл «%1» содержит только %2 из %3 сообщений; остальные остаются пустыми.
Die Datei „%1“ enthält weniger Ziehungen, als gespeichert sind (gelesen: %2, gespeichert: %3). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?
Файл «%1» содержит меньше тиражей, чем сохранено (прочитано: %2, сохранено: %3). Всё равно заменить сохранённые тиражи?
Die Datei „%1“ hat eine unbekannte Kodierung. Sprachdateien sind UTF-8 oder UTF-16 mit Byte-Order-Mark.
Файл «%1» имеет неизвестную кодировку. Языковые файлы — UTF-8 или UTF-16 с меткой порядка байтов.
Die Datei „%1“ ist kein Click-Script (keine Textdatei).
Файл «%1» не является скриптом кликов (не текстовый файл).
Die Datei „%1“ ist kein gespeicherter Bericht dieses Programms oder sie ist beschädigt.
Файл «%1» не является отчётом этой программы или повреждён.
Die Datei „%1“ ist leer; die Auswahl bleibt, wie sie ist.
Файл «%1» пуст; выбор остаётся прежним.
Die Datei „%1“ kann nicht gelesen werden: %2
Не удаётся прочитать файл «%1»: %2
Die Datei „%1“ kann nicht geöffnet werden.
Не удаётся открыть файл «%1».
Die Datei „%1“ konnte nicht gelesen werden.
Не удалось прочитать файл «%1».
Die Datei „%1“ konnte nicht geschrieben werden: %2
Не удалось записать файл «%1»: %2
Die Datei „%1“ konnte nicht geschrieben werden: Der Ordner „%2“ konnte nicht angelegt werden.
Не удалось записать файл «%1»: не удалось создать папку «%2».
Die Datei „%1“ konnte nicht geschrieben werden: Dort liegt ein Ordner.
Не удалось записать файл «%1»: на его месте находится папка.
Die Datei „%1“ konnte nicht geschrieben werden: Unter diesem Namen steht keine gewöhnliche Datei.
Не удалось записать файл «%1»: под этим именем находится не обычный файл.
Die Datei „%1“ wurde geschrieben, ist aber nicht sicher auf dem Datenträger angekommen: %2
Файл «%1» записан, но не был надёжно сохранён на диске: %2
Die Download-Adresse des Klickhelfers („%1“, Einstellung ClickScriptDownloadURL) ist keine http- oder https-Adresse; sie wird nicht geöffnet.
Адрес загрузки помощника кликов («%1», параметр ClickScriptDownloadURL) не является адресом http или https; он не открывается.
Die E-Mail-Einstellungen %1 können nicht gelesen werden.
Не удаётся прочитать настройки электронной почты %1.
Die E-Mail-Einstellungen %1 sind beschädigt; die lesbaren Werte wurden übernommen.
Настройки электронной почты %1 повреждены; читаемые значения приняты.
Die E-Mail-Einstellungen konnten nicht in %1 gespeichert werden.
Не удалось сохранить настройки электронной почты в %1.
Die Einstellungen des Klickhelfers („%1“) konnten nicht gelesen werden.
Не удалось прочитать настройки помощника кликов («%1»).
Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Das Programm startet mit den Voreinstellungen und lässt die Datei unverändert.
Не удалось прочитать файл настроек «%1». Программа запускается с настройками по умолчанию и оставляет файл без изменений.
Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte wurden übernommen; eine Kopie der beschädigten Datei konnte nicht angelegt werden. %2
Файл настроек «%1» был повреждён. Все читаемые значения приняты; создать копию повреждённого файла не удалось. %2
Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte wurden übernommen; eine Kopie der beschädigten Datei wurde unter „%2“ aufbewahrt.
Файл настроек «%1» был повреждён. Все читаемые значения приняты; копия повреждённого файла сохранена как «%2».
Die Gewichtung "%1" der Zahl %2 ist keine ganze Zahl.
Вес «%1» числа %2 не является целым числом.
Die Gewichtung %1 der Zahl %2 ist zu groß (höchstens %3).
Вес %1 числа %2 слишком велик (не более %3).
Die Losnummer „%1“ darf nur Ziffern enthalten.
Номер билета «%1» может содержать только цифры.
Die Nachricht kann nicht zusammengestellt werden.
Не удаётся составить сообщение.
Die Netzwerkbibliothek konnte nicht gestartet werden.
Не удалось запустить сетевую библиотеку.
Die PDF-Datei kann nicht erzeugt werden.
Не удаётся создать PDF-файл.
Die Partnerkennung für das Tipp-Portal
Партнёрский идентификатор для портала ставок
Die Partnerkennung „%1“ (Wert „%2“ der Einstellungen) muss aus sechs Ziffern bestehen.
Партнёрский идентификатор «%1» (значение «%2» в настройках) должен состоять из шести цифр.
Die Portnummer in „%1“ ist ungültig.
Номер порта в «%1» недопустим.
Die Schlüsseldatei %1 kann nicht angelegt oder gelesen werden.
Не удаётся создать или прочитать файл ключа %1.
Die Seite %1 konnte nicht gelesen werden: %2
Не удалось прочитать страницу %1: %2
Die Seite der Gewinnquoten hat einen unbekannten Aufbau. Es wurden keine Quoten übernommen.
Страница выплат имеет неизвестную структуру. Выплаты не были перенесены.
Die Seite enthält keine Ausspielung.
Страница не содержит тиража.
Die Seite enthält keine Lottozahlen.
Страница не содержит чисел лотереи.
Die Seite enthält keine sechs Lottozahlen.
Страница не содержит шести чисел лотереи.
Die Seiten ergaben weniger Ziehungen, als gespeichert sind (gelesen: %1, gespeichert: %2). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?
Страницы дали меньше тиражей, чем сохранено (прочитано: %1, сохранено: %2). Всё равно заменить сохранённые тиражи?
Die Sprachdatei „%1“ ist unvollständig: %2 Bedienelemente behalten ihre bisherigen Texte.
Языковой файл «%1» неполон: %2 элементов сохраняют прежние тексты.
Die Superzahl der Seite fehlt.
На странице нет суперчисла.
Die Tippdatei "%1" gibt es nicht.
Файла ставок «%1» не существует.
Die Tippdatei "%1" konnte nicht gelesen werden.
Не удалось прочитать файл ставок «%1».
Die Tippdatei "%1" konnte nicht geöffnet werden.
Не удалось открыть файл ставок «%1».
Die Tipps werden gerade abgegeben. Bitte warten Sie, bis die Abgabe beendet ist.
Комбинации сейчас передаются. Пожалуйста, подождите, пока передача завершится.
Die Tipps werden gerade berechnet. Bitte warten Sie, bis die Berechnung beendet ist, oder stoppen Sie sie.
Комбинации сейчас рассчитываются. Подождите окончания расчёта или остановите его.
Die Umwandlung wird beim nächsten Start wiederholt.
Преобразование будет повторено при следующем запуске.
Die Verbindung zu %1 wurde unterbrochen; die Nachricht wurde nicht gesendet.
Соединение с %1 прервано; сообщение не отправлено.
Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein
Число %1 входит в расчёт с весом %2
Die Zeile „%1“ ist keine gültige Ziehung.
Строка «%1» не является допустимым тиражом.
Die Ziehungen werden gerade aktualisiert. Bitte warten Sie, bis die Aktualisierung beendet ist.
Тиражи сейчас обновляются. Подождите, пока обновление завершится.
Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet
Рассчитывает заданное количество комбинаций с текущими настройками
Die erste Seite (%1) enthält keine Ausspielung.
Первая страница (%1) не содержит тиража.
Die gespeicherten Ziehungen bleiben unverändert.
Сохранённые тиражи остаются без изменений.
Die verschlüsselte Verbindung zu %1 kam nicht zustande: %2
Не удалось установить зашифрованное соединение с %1: %2
Die ältere Ziehungsdatei %1 konnte nicht umgewandelt werden. %2
Не удалось преобразовать старый файл тиражей %1. %2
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
Drucker 
Принтер 
Drucker und Schacht Auswahl
Выбор принтера и лотка
ERROR:
ОШИБКА:
Ein Teil des Pfades ist kein Ordner.
Часть пути не является папкой.
Ein Treffer gefunden am :
Найдено совпадение в тираже от :
Ein- oder Ausgabefehler des Datenträgers.
Ошибка ввода-вывода диска.
Eine Losnummer, die noch nie gezogen wurde, können Sie beim Online-Spiel wählen.<br>Die Optionen dazu finden Sie auf der Seite „Berechnung“.
Номер билета, который ещё ни разу не выпадал, можно выбрать при игре онлайн.<br>Настройки для этого — на странице «Расчёт».
Eingeben
Ввести
Empfangsbestätigung
Уведомление о прочтении
Empfänger abgelehnt: %1 (%2)
Получатель отклонён: %1 (%2)
Empfänger: %1
Получатель: %1
Englisch
Английский
Erste Seite
Первая страница
Es sind zu viele Dateien geöffnet.
Открыто слишком много файлов.
Es stehen keine Zufallszahlen für die Verschlüsselung zur Verfügung.
Нет случайных чисел для шифрования.
Export nach Text
Экспорт в текст
Extra
Extra
Failed : %1 %2
Ошибка: %1 %2
Farbe:
Цвет:
Fehler bei Eingabe der Zufallszahl
Неверное счастливое число
Fehler bei der Anfrage an %1: %2
Ошибка при запросе к %1: %2
Fehler beim Senden über %1: %2
Ошибка при отправке через %1: %2
Feld %1 ist leer
поле %1 пустое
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
Ganze Seite
Вся страница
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
Hochformat
Книжная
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
Keine Berechtigung, die Tippdatei "%1" zu lesen.
Нет прав на чтение файла ставок «%1».
Keine Gewähr für die Richtigkeit der Zahlen!
Без гарантии правильности чисел!
Keine Verbindung zu %1 möglich.
Не удаётся подключиться к %1.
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
Letzte Seite
Последняя страница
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
LosNr. wurde am 
Номер билета выпал 
Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen
Номер билета ещё ни разу не выпадал выигрышным в Super6 или Spiel 77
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
Nach %1 Seiten kam noch keine Seite ohne Ausspielung; der Neuaufbau wurde abgebrochen.
После %1 страниц так и не встретилась страница без тиража; перестроение прервано.
Nachricht angenommen: %1
Сообщение принято: %1
Nachricht wird übertragen …
Передача сообщения …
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
Nächste Seite
Следующая страница
OK
OK
Oben:
Сверху:
Optimierung der einzelnen Tipps miteinander im Schein 
Оптимизация комбинаций бланка между собой 
Optimierung der einzelnen Tipps über die vergangenen Ziehungen
Оптимизация комбинаций по прошлым тиражам
PDF-Datei|*.pdf
Файл PDF|*.pdf
Paarbildung
пар
Paare
Пары
Paare suchen
Найти пары
Papier:
Бумага:
Parameter 
Параметры 
Password
Пароль
Pfad des Click-Scripts
путь к скрипту кликов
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
Quenzel Ziffernpilot Tipp vom 
Quenzel Ziffernpilot ставка от 
Quenzels Click-Script File
Quenzels: файл скрипта кликов
Quenzels Klickhelfer installieren?
Установить помощник кликов Quenzel?
Quenzels Klickhelfer ist nicht installiert. Für seinen Download ist keine Adresse eingestellt (Einstellung ClickScriptDownloadURL).
Помощник кликов Quenzel не установлен. Адрес для его загрузки не задан (параметр ClickScriptDownloadURL).
Quenzels Ziffernpilot  6 from 59 UK National Lottery
Quenzels Ziffernpilot  6 из 59 Национальная лотерея Великобритании
Quenzels Ziffernpilot Email-Client
Quenzels Ziffernpilot — почтовый клиент
Querformat
Альбомная
Quersumme
Средняя сумма
Quersummen von
Сумма чисел от
Quersummenverteilung
Распределение сумм чисел
Quote für den %1 geladen
Выигрыши за %1 загружены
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
Schreibfehler (ist der Datenträger voll oder schreibgeschützt?)
ошибка записи (диск заполнен или защищён от записи?)
Schriftart
Шрифт
Script für Zahlenübergabe auswählen!
Выберите скрипт для передачи чисел!
Seite %1 (%2): %3
Страница %1 (%2): %3
Seite %1 wiederholt die Ausspielung vom %2 von Seite %3.
Страница %1 повторяет тираж от %2 со страницы %3.
Seite einrichten
Параметры страницы
Seitenbreite
По ширине страницы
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
Status...
Статус...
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
Systemfehler %1 (%2).
Системная ошибка %1 (%2).
TEXT1
TEXT1
TEXT2
TEXT2
Tausend
тыс.
Text in HTML übernehmen
Перенести текст в HTML
Text suchen
Найти текст
Textdatei|*.txt
Текстовый файл|*.txt
Tipp
Комбинации текстом
Tipp %1 ist unvollständig: %2. Tipp.txt wurde nicht geschrieben.
Ставка %1 неполная: %2. Tipp.txt не записан.
Tipp &abgeben
От&править онлайн
Tipp Online abgaben
Отправка комбинаций онлайн
Tipp an Onlineportal übergeben
Передать комбинации на портал
Tipp an Tipp24 übergeben. Sie können den Tipp anschließend kontrollieren und sich erst dann anmelden.
Передать ставку в Tipp24. Затем вы сможете проверить её и только потом войти.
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
Tipp24 nicht geöffnet? => Linkseite aktivieren!
Tipp24 не открылся? => Откройте страницу со ссылкой!
Tippdatei|*.zpt
Файл ставок|*.zpt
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
Ungültige Adresse: %1
Недопустимый адрес: %1
Ungültige Datengröße für '%1'
Недопустимый размер данных для '%1'
Ungültige E-Mail-Adresse im Feld „%1“: %2
Недопустимый адрес электронной почты в поле «%1»: %2
Ungültiger Datentyp für '%1'
Недопустимый тип данных для '%1'
Username
Пользователь
VERSION 1.0
ВЕРСИЯ 1.0
Verbinde mit %1 …
Подключение к %1 …
Verbindung getrennt.
Соединение разорвано.
Verbunden mit %1.
Подключено к %1.
Vergrößern
Увеличить
Verkleinern
Уменьшить
Verschlüsselt: %1
Зашифровано: %1
Verschlüsselung wird eingeschaltet (STARTTLS) …
Включается шифрование (STARTTLS) …
Verteilung der gezogenen Zahlen
Распределение выпавших чисел
Vierer
Четвёрки
Vierer suchen
Найти четвёрки
Vierergruppenbildung
четвёрок
Vorherige Seite
Предыдущая страница
Web Portal / Internet Site
Веб-портал / сайт
Web-Link für Online Auswertung:
Веб-ссылка для онлайн-проверки:
Weiter?
Продолжить?
Weitersuchen
Найти далее
Welche Superzahl wurde am längsten nicht gezogen?
Какое суперчисло дольше всех не выпадало?
Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?
Какие числа давно не выпадали, то есть сколько тиражей подряд их не было?
Welche Zahlen für die Berechnung
Какие числа использовать в расчёте
Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in den Schein drucken oder Online abgeben
Если у вас уже есть лотерейный бланк, напечатайте комбинации прямо на нём или отправьте их онлайн
Wert '%1' nicht gefunden
Значение '%1' не найдено
Werteliste|*.zpw
Список значений|*.zpw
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
Zeile %1 der Datei „%2“: %3
Строка %1 файла «%2»: %3
Zeitüberschreitung bei der Anfrage an %1.
Истекло время ожидания запроса к %1.
Zeitüberschreitung bei der Verbindung mit %1.
Истекло время ожидания соединения с %1.
Ziehung gefunden
Тираж найден
Ziehungen
тиражей
Ziehungsdaten löschen?
Удалить данные тиражей?
Ziehungsergebnis vergleichen
Сравнение с результатами тиражей
Ziffernpilot-Bericht|*.zpr
Отчёт Ziffernpilot|*.zpr
Zu viele Weiterleitungen bei der Anfrage an %1.
Слишком много перенаправлений при запросе к %1.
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
den Ordner "%1" gibt es nicht
папки «%1» не существует
der Web-Seite des Herstellers neue Updates gibt (ihre Adresse ist nicht eingestellt: Wert „%1“ der Einstellungen).
сайте производителя (его адрес не задан: значение «%1» в настройках).
die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die Zugriffsrechte des Programmes oder starten Sie als Administrator
— не удалось создать файл для передачи комбинаций. Проверьте права доступа программы или запустите её от имени администратора.
die am längsten ausstehende Superzahl verwenden
брать дольше всех не выпадавшее суперчисло
die am seltensten gezogen Superzahl verwenden
брать реже всего выпадавшее суперчисло
dort liegt ein Ordner dieses Namens
там находится папка с таким именем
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
keine Schreibberechtigung für den Ordner "%1"
нет прав на запись в папку «%1»
konnte Quote nicht laden
не удалось загрузить выигрыши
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
Übertragen: %1 %
Передано: %1 %
„%1“ ist kein gültiges Datum.
«%1» — недопустимая дата.
„%1“ ist keine gültige Lottozahl.
«%1» — недопустимое число лотереи.
„%1“ ist keine gültige Nummer für den Proxy-Port.
«%1» — недопустимый номер порта прокси.
„%1“ ist keine gültige Superzahl.
«%1» — недопустимое суперчисло.
„%1“ ist keine gültige Zahl.
«%1» — недопустимое число.
„%1“ ist keine gültige ganze Zahl.
«%1» — недопустимое целое число.
…
…

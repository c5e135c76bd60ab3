#pragma once
// The controls of the main window as typed members, named by their role; each keeps its
// designed object name, which only the language switch uses. The window builds them; the
// controllers get the ones they work with from here.
#include "core/calcparams.h"
#include "platform/programtexts.h"

#include <QString>
#include <array>
#include <vector>

class QAbstractButton;
class QAction;
class QChartView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace zp {

class ClickLabel;
class DatePicker;
class RadioGroup;
class SharedFileDialog;
class StatusPanel;
class UpDown;

// A hidden page of digit statistics (Super 6 or Spiel 77).
struct DigitPageControls {
    QWidget* page = nullptr;
    QToolButton* back = nullptr;
    QLabel* line = nullptr;
    QToolButton* forward = nullptr;
    QChartView* chart = nullptr;
    RadioGroup* mode = nullptr;          // "wie oft" / "ausstehend"
    std::vector<QPushButton*> positions; // one button per digit position, then all positions
};

struct MainControls {
    QTabWidget* pages = nullptr;         // PageControl1
    QWidget* tipPage = nullptr;          // TabSheet1
    QWidget* calcPage = nullptr;         // TabSheet6
    QWidget* diagramPage = nullptr;      // TabSheet5
    QWidget* databasePage = nullptr;     // TabSheet9
    QWidget* internetPage = nullptr;     // TabSheet10
    QTabWidget* calcPages = nullptr;     // PageControl2

    // menu
    QAction* updateAction = nullptr;     // Aktualisieren1
    QAction* calculateAction = nullptr;  // Berechnen1
    QAction* handInAction = nullptr;     // Abgeben1
    QMenu* languageMenu = nullptr;
    std::vector<QAction*> languageActions;   // property "languageIndex"
    QAction* exportAction = nullptr;     // Export1
    QAction* manualAction = nullptr;     // Dokumentationanzeigen1
    QAction* closeAction = nullptr;      // Schlieen1

    std::array<StatusPanel*, 2> statusPanels{};

    // The push buttons drawn as bitmap buttons; their hints run through a handler of their own.
    std::vector<QPushButton*> bitmapButtons;

    // "Lottotipp" page
    QToolButton* previousDraw = nullptr;     // SpeedButton6
    QToolButton* nextDraw = nullptr;         // SpeedButton7
    QLabel* drawLineTop = nullptr;           // Label35
    QLabel* drawSum = nullptr;               // Label13
    QToolButton* updateButton = nullptr;     // SpeedButton10
    ClickLabel* ticketLabel = nullptr;       // Losnummer
    QPushButton* calculate = nullptr;        // BitBtn4
    QToolButton* luckyNumber = nullptr;      // SpeedButton13
    QToolButton* searchHistory = nullptr;    // SpeedButton4
    QPushButton* tipDistribution = nullptr;  // Button6
    QToolButton* saveTips = nullptr;         // SpeedButton15
    QToolButton* loadTips = nullptr;         // SpeedButton16
    QToolButton* mailTips = nullptr;         // SpeedButton36
    QToolButton* clearTips = nullptr;        // SpeedButton11
    QPushButton* tipText = nullptr;          // BitBtn7
    QPushButton* handIn = nullptr;           // OnlineTipp
    QToolButton* printSlip = nullptr;        // SpeedButton12
    QToolButton* tipp24 = nullptr;           // SpeedButton35
    ClickLabel* bannerLeft = nullptr;        // Label43
    ClickLabel* bannerRight = nullptr;       // Label44
    QWidget* tipGridPlace = nullptr;         // where the rows go

    // "Berechnung" pages: check boxes and spinners in the order of the settings table
    std::vector<QCheckBox*> flagBoxes;
    std::vector<UpDown*> limitSpinners;
    QToolButton* overdueChart = nullptr;     // SpeedButton22
    QToolButton* pairsChartLink = nullptr;   // SpeedButton23
    QToolButton* triplesChartLink = nullptr; // SpeedButton24
    QToolButton* quadsChartLink = nullptr;   // SpeedButton25
    QToolButton* distributionChartLink = nullptr; // SpeedButton26
    QToolButton* primesChart = nullptr;      // SpeedButton29
    QToolButton* evenChart = nullptr;        // SpeedButton31
    QToolButton* oddChart = nullptr;         // SpeedButton32
    QToolButton* pairsChart2 = nullptr;      // SpeedButton21
    QToolButton* triplesChart2 = nullptr;    // SpeedButton27
    QToolButton* quadsChart2 = nullptr;      // SpeedButton28
    ClickLabel* pairsLink = nullptr;         // Label89
    ClickLabel* triplesLink = nullptr;       // Label91
    ClickLabel* quadsLink = nullptr;         // Label90
    ClickLabel* sumsLink = nullptr;          // Label88
    QToolButton* sumsChartLink = nullptr;    // SpeedButton17
    QLineEdit* feeOneDraw = nullptr;         // Edit81
    QLineEdit* feeTwoDraws = nullptr;        // Edit82
    QLineEdit* makerUrl = nullptr;           // URLEdit
    RadioGroup* superzahlOption = nullptr;   // RadioGroup1
    RadioGroup* ticketOption = nullptr;      // RadioGroup2
    QPushButton* superzahlRare = nullptr;    // Superselten
    QPushButton* superzahlPending = nullptr; // SuperAus

    // "Diagramm" page
    DatePicker* analysisStartPicker = nullptr;   // DateTimePicker2
    QToolButton* distributionChart = nullptr;    // SpeedButton200
    QToolButton* pairsChart = nullptr;           // SpeedButton1
    QToolButton* triplesChart = nullptr;         // SpeedButton3
    QToolButton* quadsChart = nullptr;           // SpeedButton2
    QToolButton* sumsChart = nullptr;            // SpeedButton900
    QToolButton* overdueChart2 = nullptr;        // SpeedButton9
    QToolButton* superzahlChart = nullptr;       // SpeedButton33
    QToolButton* superzahlPendingChart = nullptr;// SpeedButton34
    QChartView* chart = nullptr;                 // Chart1

    // "Datenbank" page
    DatePicker* drawDatePicker = nullptr;    // DateTimePicker1
    QToolButton* showDraw = nullptr;         // SpeedButton5
    QLabel* drawLine = nullptr;              // Label29
    QPushButton* enterDraw = nullptr;        // BitBtn8
    QPushButton* deleteDraw = nullptr;       // BitBtn6
    QPushButton* updateDatabase = nullptr;   // BitBtn1
    QToolButton* stopUpdate = nullptr;       // SpeedButton8
    QPushButton* parameterBackTest = nullptr;// BitBtn9
    QPushButton* drawComparison = nullptr;   // BitBtn19
    QPushButton* pairsSearch = nullptr;      // Button2
    QPushButton* triplesSearch = nullptr;    // Button3
    QPushButton* quadsSearch = nullptr;      // Button4
    QPushButton* overdueSearch = nullptr;    // Button5
    QPushButton* superzahlPendingSearch = nullptr; // Button8
    QPushButton* primesPerDraw = nullptr;    // Button9
    QPushButton* oddPerDraw = nullptr;       // Button10
    QPushButton* evenPerDraw = nullptr;      // Button11
    QPushButton* rebuildFromStart = nullptr; // BitBtn2 (hidden)
    QPushButton* rebuildComplete = nullptr;  // Button7 (hidden)
    QPushButton* exportText = nullptr;       // BitBtn3 (hidden)
    QToolButton* uploadDraws = nullptr;      // SpeedButton14 (hidden)

    // "Internet-Optionen" page
    QLineEdit* proxyHost = nullptr;          // ProxyHostEdit
    QLineEdit* proxyPort = nullptr;          // ProxyPortEdit
    std::vector<ClickLabel*> linkLabels;     // Label52, 54, 56, 1, 2, 3, 4

    DigitPageControls super6;                // TabSheet11
    DigitPageControls spiel77;               // TabSheet12

    // the save and open dialogs several actions share
    SharedFileDialog* saveDialog1 = nullptr; // SaveDialog1
    SharedFileDialog* openDialog1 = nullptr; // OpenDialog1

    QTextEdit* memo1 = nullptr;              // hidden text buffers
    QTextEdit* richEdit1 = nullptr;

    QCheckBox* box(bool CalcParams::*member) const;
    UpDown* spinner(int CalcParams::*member) const;
    // What the calculation settings hold now.
    CalcParams snapshot() const;
    // A text that reads the same in every language (a date, a number).
    void setStatusText(int panel, const QString& text) const;
    // A text of the program's languages: a language switch words it anew.
    void setStatusWording(int panel, Wording wording) const;
    Wording statusWording(int panel) const;
    void rewordStatus() const;
};

} // namespace zp

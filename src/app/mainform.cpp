#include "app/mainform.h"

#include "calc/calcsettings.h"
#include "calc/tipcalculation.h"
#include "calc/roweditor.h"
#include "calc/tiprows.h"
#include "draws/drawentry.h"
#include "calc/zahlenwahl.h"
#include "app/forms.h"
#include "stats/charts.h"
#include "draws/drawnavigator.h"
#include "draws/drawupdate.h"
#include "stats/historysearch.h"

#include <QAction>
#include <QChartView>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zp {

namespace {

constexpr int kDesignedClientWidth = 601;
constexpr int kDesignedClientHeight = 476;
// check boxes that are ticked in the window's layout
constexpr int kCheckedByDesign[] = {3, 4, 5, 9, 10, 14, 16, 17, 18, 23, 24, 28, 34, 35};

QPushButton* makeButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) {
        b->setToolTip(hint);
        b->setStatusTip(hint);
    }
    return b;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel* makeHeading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

ClickLabel* makeLinkLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new ClickLabel(name, text, parent);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    setFontColour(l, QColor(0, 0, 255));
    return l;
}

QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : widgets) {
        x->setParent(w);
        h->addWidget(x);
    }
    h->addStretch();
    return w;
}

QChartView* makeChart(const QString& name, QWidget* parent)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Quenzels Ziffernpilot  6 from 59 UK National Lottery"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    setFont(f);

    tipRows_ = std::make_unique<TipRows>(state_);

    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName("PageControl1");
    pageControl1_->addTab(buildLottotippPage(), QStringLiteral("Lottotipp"));
    pageControl1_->addTab(buildBerechnungPage(), QStringLiteral("Berechnung"));
    pageControl1_->addTab(buildDiagrammPage(), QStringLiteral("Diagramm"));
    pageControl1_->addTab(buildDatenbankPage(), QStringLiteral("Datenbank"));
    pageControl1_->addTab(buildInternetPage(), QStringLiteral("Internet-Optionen"));
    pageControl1_->addTab(buildDigitPage({"TabSheet11", "SpeedButton30", "Label77", "SpeedButton18", "Chart2", "RadioGroup3",
                                          {{"BitBtn33", "1xxxxx"}, {"BitBtn34", "x1xxxx"}, {"BitBtn32", "xx1xxx"},
                                           {"BitBtn31", "xxx1xx"}, {"BitBtn30", "xxxx1x"}, {"BitBtn10", "xxxxx1"},
                                           {"BitBtn35", "123456"}}}),
                          QStringLiteral("Super6"));
    pageControl1_->addTab(buildDigitPage({"TabSheet12", "SpeedButton19", "Label79", "SpeedButton20", "Chart3", "RadioGroup4",
                                          {{"BitBtn14", "1xxxxxx"}, {"BitBtn15", "x1xxxxx"}, {"BitBtn13", "xx1xxxx"},
                                           {"BitBtn12", "xxx1xxx"}, {"BitBtn11", "xxxx1xx"}, {"BitBtn17", "xxxxx1x"},
                                           {"BitBtn18", "xxxxxx1"}, {"BitBtn16", "1234567"}}}),
                          QStringLiteral("Spiel 77"));
    pageControl1_->setTabVisible(5, false);
    pageControl1_->setTabVisible(6, false);
    setCentralWidget(pageControl1_);

    buildMenu();
    buildStatusBar();

    // Hidden buffers of the window.
    auto* memo1 = new QTextEdit(this);
    memo1->setObjectName("Memo1");
    memo1->hide();
    auto* richEdit1 = new QTextEdit(this);
    richEdit1->setObjectName("RichEdit1");
    richEdit1->hide();

    navigator_ = std::make_unique<DrawNavigator>(*this);

    connect(ctl<QAbstractButton>("SpeedButton5"), &QAbstractButton::clicked, this, &TForm1::SpeedButton5Click);
    for (const char* n : {"SpeedButton6", "SpeedButton30", "SpeedButton19"})
        connect(ctl<QAbstractButton>(n), &QAbstractButton::clicked, this, &TForm1::SpeedButton6Click);
    for (const char* n : {"SpeedButton7", "SpeedButton18", "SpeedButton20"})
        connect(ctl<QAbstractButton>(n), &QAbstractButton::clicked, this, &TForm1::SpeedButton7Click);
    connect(ctl<QAbstractButton>("SpeedButton11"), &QAbstractButton::clicked, tipRows_.get(),
            &TipRows::Loeschendertipp);
    connect(action("Schlieen1"), &QAction::triggered, this, &TForm1::Schlieen1Click);

    drawUpdate_ = std::make_unique<DrawUpdate>(*this);
    drawEntry_ = std::make_unique<DrawEntry>(*this);
    historySearch_ = std::make_unique<HistorySearch>(*this);
    for (const char* n : {"BitBtn1", "SpeedButton10"})
        connect(ctl<QAbstractButton>(n), &QAbstractButton::clicked, this, &TForm1::ZiffernpilotClick);
    connect(action("Aktualisieren1"), &QAction::triggered, this, &TForm1::Aktualisieren1Click);
    connect(ctl<QAbstractButton>("SpeedButton8"), &QAbstractButton::clicked, this, &TForm1::SpeedButton8Click);
    connect(ctl<QAbstractButton>("BitBtn8"), &QAbstractButton::clicked, this, &TForm1::BitBtn8Click);
    connect(ctl<QAbstractButton>("BitBtn6"), &QAbstractButton::clicked, this, &TForm1::BitBtn4Click);
    connect(ctl<QAbstractButton>("SpeedButton4"), &QAbstractButton::clicked, this, &TForm1::SpeedButton4Click);
    charts_ = std::make_unique<Charts>(*this);
    charts_->connectControls();
    connect(this, &TForm1::startupChartRequested, this, &TForm1::SpeedButton2Click);
    calcSettings_ = std::make_unique<CalcSettings>(*this);
    calculation_ = std::make_unique<TipCalculation>(*this);
    connect(ctl<QAbstractButton>("BitBtn4"), &QAbstractButton::clicked, this, &TForm1::Label28Click);
    connect(action("Berechnen1"), &QAction::triggered, this, &TForm1::Berechnen1Click);
    for (int r = 0; r < 12; ++r)
        connect(tipRows_->rowButton(r), &QToolButton::clicked, this, [this, r] { TippEditClick(r); });

    resize(kDesignedClientWidth, kDesignedClientHeight + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

void TForm1::missingControl(const QString& name)
{
    qFatal("main window has no control named %s", qPrintable(name));
}

QCheckBox* TForm1::makeCheckBox(int n, const QString& caption, QWidget* parent)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QStringLiteral("CheckBox%1").arg(n));
    c->setChecked(std::find(std::begin(kCheckedByDesign), std::end(kCheckedByDesign), n) != std::end(kCheckedByDesign));
    checkBoxes_.at(n) = c;
    return c;
}

UpDown* TForm1::makeUpDown(int n, const QString& buddy, int min, int max, int pos, QWidget* parent)
{
    auto* u = new UpDown(QStringLiteral("UpDown%1").arg(n), buddy, min, max, pos, parent);
    u->setFixedWidth(n == 7 || n == 18 || n == 21 || n == 1 || n == 2 ? 70 : 48);
    upDowns_.at(n) = u;
    return u;
}

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    auto add = [this](QWidget* menu, const char* name, const QString& caption, const QKeySequence& key = {}) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        menu->addAction(a);
        return a;
    };
    add(bar, "Aktualisieren1", QStringLiteral("&Aktualisieren"), QKeySequence(Qt::CTRL | Qt::Key_A));
    add(bar, "Berechnen1", QStringLiteral("&Berechnen"), QKeySequence(Qt::CTRL | Qt::Key_R));
    add(bar, "Abgeben1", QStringLiteral("Ab&geben"), QKeySequence(Qt::CTRL | Qt::Key_G));

    QMenu* lang = bar->addMenu(QStringLiteral("Sprache/Language/Langue"));
    lang->setObjectName("SpracheLanguageLangue1");
    struct Lang { const char* name; const char* caption; int index; };
    const Lang langs[] = {{"Deutsch1", "Deutsch", 0},         {"Englisch1", "Englisch", 1},
                          {"Franzsisch1", "Französisch", 2},  {"Spanisch1", "Spanisch", 3},
                          {"Trkisch1", "Türkisch", 4},        {"Russisch1", "Russisch", 5},
                          {"Polnisch1", "Polnisch", 8},       {"schechisch1", "Tschechisch", 7},
                          {"Niederlndisch1", "Niederländisch", 6}};
    for (const Lang& l : langs) {
        QAction* a = add(lang, l.name, QString::fromUtf8(l.caption));
        a->setCheckable(true);
        a->setProperty("languageIndex", l.index);
        const int index = l.index;
        connect(a, &QAction::triggered, this, [this, index] { applyLanguage(index); });
    }
    QAction* sep = lang->addSeparator();
    sep->setVisible(false);
    add(lang, "Export1", QStringLiteral("Export"))->setVisible(false);

    QMenu* help = bar->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName("Hilfe1");
    add(help, "Dokumentationanzeigen1", QStringLiteral("Dokumentation anzeigen"));
    add(bar, "Schlieen1", QStringLiteral("S&chließen"));
}

void TForm1::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    statusPanels_[0] = new QLabel(bar);
    statusPanels_[0]->setObjectName("StatusPanel0");
    statusPanels_[0]->setFixedWidth(150);
    statusPanels_[1] = new QLabel(bar);
    statusPanels_[1]->setObjectName("StatusPanel1");
    bar->addWidget(statusPanels_[0]);
    bar->addWidget(statusPanels_[1], 1);
}

void TForm1::setStatusText(int panel, const QString& text)
{
    statusPanels_.at(panel)->setText(text);
}

QString TForm1::statusText(int panel) const { return statusPanels_.at(panel)->text(); }

QWidget* TForm1::buildLottotippPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(2, 2, 2, 2);

    auto banner = [page](const char* panelName, const char* labelName, const QString& text, const QString& hint) {
        auto* panel = new QFrame(page);
        panel->setObjectName(QString::fromLatin1(panelName));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFixedWidth(18);
        auto* v = new QVBoxLayout(panel);
        v->setContentsMargins(1, 1, 1, 1);
        // Letters one under the other give the vertical banner.
        auto* l = new ClickLabel(QString::fromLatin1(labelName), text.split(QString()).join(QChar('\n')).trimmed(), panel);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setToolTip(hint);
        l->setCursor(Qt::PointingHandCursor);
        v->addWidget(l);
        return panel;
    };
    outer->addWidget(banner("Panel8", "Label43", QStringLiteral("ZIFFERNPILOT"), {}));

    auto* centre = new QVBoxLayout;
    outer->addLayout(centre, 1);

    // Draw panel: navigation through the history.
    auto* top = new QFrame(page);
    top->setObjectName("Panel1");
    top->setFrameShape(QFrame::StyledPanel);
    auto* th = new QHBoxLayout(top);
    th->setContentsMargins(4, 2, 4, 2);
    auto* back = makeSpeedButton("SpeedButton6", {}, QStringLiteral("vorhergehende Ziehung anzeigen"), top);
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    auto* label35 = makeLabel("Label35", {}, top);
    QFont bold = label35->font();
    bold.setBold(true);
    label35->setFont(bold);
    label35->setMinimumWidth(250);
    auto* fwd = makeSpeedButton("SpeedButton7", {}, QStringLiteral("nächste Ziehung anzeigen"), top);
    fwd->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    auto* label13 = makeLabel("Label13", {}, top);
    auto* update = makeSpeedButton("SpeedButton10", {},
                                   QStringLiteral("Aktualisiert die Zahlen vom Server des Herstellers"), top);
    update->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    auto* los = new ClickLabel(QStringLiteral("Losnummer"), {}, top);
    los->setToolTip(QStringLiteral("hier anklicken um die Scheinnummer einzugeben "));
    los->hide();
    tipRows_->setTicketLabel(los);
    th->addWidget(back);
    th->addWidget(label35);
    th->addWidget(fwd);
    th->addSpacing(8);
    th->addWidget(label13);
    th->addStretch();
    th->addWidget(los);
    th->addWidget(update);
    centre->addWidget(top);

    auto* middle = new QHBoxLayout;
    centre->addLayout(middle, 1);
    middle->addWidget(tipRows_->buildGrid(page), 1);

    // Commands beside the rows.
    auto* side = new QVBoxLayout;
    middle->addLayout(side);
    auto* calc = makeButton("BitBtn4", QStringLiteral("Tipps &berechnen"),
                            QStringLiteral("Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"),
                            page);
    side->addWidget(calc);
    auto* count = makeUpDown(8, QStringLiteral("Edit80"), 1, 12, 12, page);
    side->addWidget(row(page, {makeLabel({}, QStringLiteral("Anzahl:"), page), count}));
    side->addWidget(makeSpeedButton("SpeedButton13", QStringLiteral("Glückszahl setzen"),
                                    QStringLiteral("Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"),
                                    page));
    side->addWidget(makeSpeedButton("SpeedButton4", QStringLiteral("Tipps in DB suchen"),
                                    QStringLiteral("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"), page));
    auto* dist = makeButton("Button6", QStringLiteral("Tippverteilung"), {}, page);
    dist->setFlat(true);
    side->addWidget(dist);
    auto* save = makeSpeedButton("SpeedButton15", {}, QStringLiteral("Speichern des Tipps"), page);
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* load = makeSpeedButton("SpeedButton16", {}, QStringLiteral("Tipp laden aus Datei"), page);
    load->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    auto* clear = makeSpeedButton("SpeedButton11", {}, QStringLiteral("Löschen aller Tipps"), page);
    clear->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    auto* mail = makeSpeedButton("SpeedButton36", {},
                                 QStringLiteral("Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit "
                                                "dem Sie den Tipp auch Online auswerten können"),
                                 page);
    mail->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    side->addWidget(row(page, {save, load, mail, clear}));
    auto* text = makeButton("BitBtn7", QStringLiteral("Tipp"), {}, page);
    text->setFlat(true);
    side->addWidget(text);
    side->addWidget(makeButton("OnlineTipp", QStringLiteral("Tipp &abgeben"),
                               QStringLiteral("Hier können Sie den Tipp Online abgeben"), page));
    auto* print = makeSpeedButton("SpeedButton12", QStringLiteral("Schein drucken"),
                                  QStringLiteral("Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in "
                                                 "den Schein drucken oder Online abgeben"),
                                  page);
    print->hide();
    auto* tipp24 = makeSpeedButton("SpeedButton35", QStringLiteral("Tipp24"), {}, page);
    tipp24->hide();
    side->addWidget(makeCheckBox(16, QStringLiteral("Samstag Ziehungen"), page));
    side->addWidget(makeCheckBox(17, QStringLiteral("Mittwoch Ziehungen"), page));
    side->addStretch();

    outer->addWidget(banner("Panel9", "Label44", QStringLiteral("VERSION 1.0"),
                            QStringLiteral("Neuste Update finden Sie immer auf der Internetseite")));
    return page;
}

QWidget* TForm1::buildBerechnungPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet6");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    auto* pc2 = new QTabWidget(page);
    pc2->setObjectName("PageControl2");
    v->addWidget(pc2);

    auto chartButton = [this](const char* name, const QString& hint, QWidget* parent) {
        auto* b = makeSpeedButton(QString::fromLatin1(name), {}, hint, parent);
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        return b;
    };
    auto page2 = [pc2](const char* name, const QString& caption) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(w);
        l->setSpacing(2);
        pc2->addTab(w, caption);
        return w;
    };

    // Statistisch
    {
        QWidget* p = page2("TabSheet2", QStringLiteral("Statistisch"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(makeHeading(QStringLiteral("Zahlen für die Tipps über Statistik bevorzugen"), p));
        l->addWidget(row(p, {makeCheckBox(2, QStringLiteral("Zahlen die besonders oft gezogen wurden bevorzugen"), p),
                             makeUpDown(12, QStringLiteral("Edit85"), 5, 75, 30, p), makeLabel({}, QStringLiteral("%"), p)}));
        l->addWidget(row(p, {makeCheckBox(14, QStringLiteral("Zahlen die besonders selten gezogen wurden bevorzugen"), p),
                             makeUpDown(14, QStringLiteral("Edit87"), 5, 75, 20, p), makeLabel({}, QStringLiteral("%"), p)}));
        l->addWidget(row(p, {makeCheckBox(10, QStringLiteral("Zahlen die am längsten überfällig sind"), p),
                             makeUpDown(13, QStringLiteral("Edit86"), 5, 75, 30, p), makeLabel({}, QStringLiteral("%"), p),
                             chartButton("SpeedButton22", {}, p)}));
        l->addWidget(row(p, {makeCheckBox(1, QStringLiteral("Zahlen mit einer häufigen Paarebildung bevorzugen"), p),
                             makeCheckBox(11, QStringLiteral("seltensten"), p), chartButton("SpeedButton23", {}, p)}));
        l->addWidget(row(p, {makeCheckBox(6, QStringLiteral("Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen"), p),
                             makeCheckBox(12, QStringLiteral("seltensten"), p), chartButton("SpeedButton24", {}, p)}));
        l->addWidget(row(p, {makeCheckBox(7, QStringLiteral("Zahlen mit einer häufigen Viergruppenbildung bevorzugen"), p),
                             makeCheckBox(13, QStringLiteral("seltensten"), p), chartButton("SpeedButton25", {}, p)}));
        l->addWidget(makeCheckBox(19, QStringLiteral("benachbarte Zahlen der letzten Ziehung bevorzugen"), p));
        l->addWidget(makeCheckBox(29, QStringLiteral("vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "), p));
        l->addWidget(makeCheckBox(30, QStringLiteral("Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten"), p));
        l->addWidget(row(p, {chartButton("SpeedButton26", QStringLiteral("Verteilung der gezogenen Zahlen"), p)}));
        l->addStretch();
    }
    // Schein Optimierung
    {
        QWidget* p = page2("TabSheet3", QStringLiteral("Schein Optimierung"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(makeHeading(QStringLiteral("Optimierung der einzelnen Tipps miteinander im Schein "), p));
        l->addWidget(row(p, {makeCheckBox(3, QStringLiteral("maximale Übereinstimmungen mit anderen Tipps"), p),
                             makeUpDown(3, QStringLiteral("Edit39"), 0, 5, 2, p)}));
        l->addWidget(row(p, {makeCheckBox(24, QStringLiteral("minimale Übereinstimmungen mit anderen Tipps"), p),
                             makeUpDown(9, QStringLiteral("Edit88"), 0, 5, 0, p)}));
        l->addWidget(makeCheckBox(27, QStringLiteral("Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"), p));
        l->addWidget(makeHeading(QStringLiteral("Optimierung der einzelnen Tipps über die vergangenen Ziehungen"), p));
        l->addWidget(row(p, {makeCheckBox(9, QStringLiteral("Tipp enspricht noch keiner Ziehung der Datenbank nit "), p),
                             makeUpDown(6, QStringLiteral("Edit42"), 4, 6, 5, p), makeLabel({}, QStringLiteral("Richtigen"), p)}));
        l->addWidget(row(p, {makeCheckBox(34, QStringLiteral("Tipp ergibt keine "), p),
                             makeUpDown(20, QStringLiteral("Edit94"), 2, 6, 4, p),
                             makeLabel({}, QStringLiteral("Richtigen in den letzten"), p),
                             makeUpDown(21, QStringLiteral("Edit95"), 4, 500, 100, p), makeLabel({}, QStringLiteral("Ziehungen"), p)}));
        l->addWidget(row(p, {makeCheckBox(28, QStringLiteral("Tipp ergibt keine"), p),
                             makeUpDown(17, QStringLiteral("Edit91"), 2, 6, 3, p),
                             makeLabel({}, QStringLiteral("Richtigen in den letzten"), p),
                             makeUpDown(18, QStringLiteral("Edit92"), 4, 500, 10, p), makeLabel({}, QStringLiteral("Ziehungen"), p)}));
        l->addWidget(row(p, {makeCheckBox(4, QStringLiteral("maximal zugelassene Anzahl von Zahlen der letzten Ziehung "), p),
                             makeUpDown(4, QStringLiteral("Edit40"), 0, 5, 0, p)}));
        l->addWidget(row(p, {makeCheckBox(5, QStringLiteral("maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung "), p),
                             makeUpDown(5, QStringLiteral("Edit41"), 0, 5, 1, p)}));
        l->addWidget(row(p, {makeCheckBox(23, QStringLiteral("maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung "), p),
                             makeUpDown(11, QStringLiteral("Edit84"), 0, 5, 2, p)}));
        l->addWidget(makeCheckBox(35, QStringLiteral("Zusatzzahl in die Berechnung der Richtigen mit einbeziehen "), p));
        l->addStretch();
    }
    // Mathematisch
    {
        QWidget* p = page2("TabSheet4", QStringLiteral("Mathematisch"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(makeHeading(QStringLiteral("Diese Bedingungen werden in jeder Tippreihe berücksichtigt"), p));
        l->addWidget(row(p, {makeCheckBox(22, QStringLiteral("mindest Anzahl von Primzahlen in jedem Tipp"), p),
                             makeUpDown(10, QStringLiteral("Edit83"), 0, 6, 2, p),
                             chartButton("SpeedButton29", QStringLiteral("Diagramm der Primzahlen pro Tipp"), p)}));
        l->addWidget(row(p, {makeCheckBox(25, QStringLiteral("mindest Anzahl von geraden Zahlen in jedem Tipp"), p),
                             makeUpDown(15, QStringLiteral("Edit89"), 0, 6, 2, p),
                             chartButton("SpeedButton31", QStringLiteral("Diagramm der geraden Zahlen pro Tipp"), p)}));
        l->addWidget(row(p, {makeCheckBox(26, QStringLiteral("mindest Anzahl ungeraden Zahlen in jedem Tipp"), p),
                             makeUpDown(16, QStringLiteral("Edit90"), 0, 6, 2, p),
                             chartButton("SpeedButton32", QStringLiteral("Diagramm der ungeraden Zahlen pro Tipp"), p)}));
        l->addWidget(row(p, {makeCheckBox(8, QStringLiteral("eine Paarbildung pro Tipp erzwingen"), p),
                             chartButton("SpeedButton21", {}, p), makeLinkLabel("Label89", QStringLiteral("Paare"), p),
                             chartButton("SpeedButton27", {}, p), makeLinkLabel("Label91", QStringLiteral("Dreier"), p),
                             chartButton("SpeedButton28", {}, p), makeLinkLabel("Label90", QStringLiteral("Vierer"), p)}));
        l->addWidget(makeCheckBox(18, QStringLiteral("keine Dreier , Vierer... Paare"), p));

        // The spinners sit in the gaps of the one sentence.
        const QString sentence = QStringLiteral("Quersummen von                  bis                     im Tipp zulassen");
        auto* sumBox = new QWidget(p);
        auto* sumLabel = makeLabel({}, sentence, sumBox);
        auto* lo = makeUpDown(1, QStringLiteral("Edit37"), 21, 279, 50, sumBox);
        auto* hi = makeUpDown(2, QStringLiteral("Edit38"), 21, 279, 250, sumBox);
        const QFontMetrics fm(sumLabel->font());
        const int h = lo->sizeHint().height();
        sumLabel->move(0, (h - fm.height()) / 2);
        sumLabel->resize(fm.horizontalAdvance(sentence) + 4, fm.height());
        lo->setFixedWidth(fm.horizontalAdvance(QStringLiteral("                  ")) - 4);
        hi->setFixedWidth(fm.horizontalAdvance(QStringLiteral("                     ")) - 4);
        lo->move(fm.horizontalAdvance(QStringLiteral("Quersummen von ")) + 2, 0);
        hi->move(fm.horizontalAdvance(QStringLiteral("Quersummen von                  bis ")) + 2, 0);
        sumBox->setFixedSize(fm.horizontalAdvance(sentence) + 8, h);
        auto* qsLink = makeLinkLabel("Label88", QStringLiteral("QS"), p);
        l->addWidget(row(p, {sumBox, chartButton("SpeedButton17", {}, p), qsLink}));
        l->addStretch();
    }
    // Allgemein
    {
        QWidget* p = page2("TabSheet7", QStringLiteral("Allgemein"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(makeHeading(QStringLiteral("Allgemeine Berechnungsoptionen"), p));
        l->addWidget(makeCheckBox(15, QStringLiteral("für den Tipp nur bevorzugte Zahlen verwenden!"), p));
        l->addWidget(makeCheckBox(20, QStringLiteral("Liste für Zahlenreihengenerierung anzeigen / bearbeiten"), p));
        l->addWidget(row(p, {makeLabel({}, QStringLiteral("Max. Berechnungsläufe"), p),
                             makeUpDown(7, QStringLiteral("Edit55"), 1, 30000, 50, p),
                             makeLabel({}, QStringLiteral("Tausend"), p)}));
        auto* note = makeLabel({}, QStringLiteral("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                                                  "Einstellungen nicht alle Reihen berechnet werden konnten. "), p);
        note->setWordWrap(true);
        l->addWidget(note);
        l->addWidget(makeCheckBox(32, QStringLiteral("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)"), p));
        l->addWidget(makeCheckBox(31, QStringLiteral("Neuberechnung  nur wenn ein 3er erzielt wurde"), p));
        l->addWidget(makeHeading(QStringLiteral("Bearbeitunggebühr bei Ihrer Landeslotterie:"), p));
        auto* fee1 = new QLineEdit(QStringLiteral("0,50"), p);
        fee1->setObjectName("Edit81");
        fee1->setFixedWidth(60);
        auto* fee2 = new QLineEdit(QStringLiteral("1,00"), p);
        fee2->setObjectName("Edit82");
        fee2->setFixedWidth(60);
        l->addWidget(row(p, {makeLabel({}, QStringLiteral("Für eine Ziehung:"), p), fee1,
                             makeLabel({}, QStringLiteral("Für eine Sa und Mi. Ziehung:"), p), fee2}));
        auto* url = new QLineEdit(p);
        url->setObjectName("URLEdit");
        url->hide();
        l->addStretch();
    }
    // Superzahl (hidden sub-page)
    {
        QWidget* p = page2("TabSheet8", QStringLiteral("Superzahl"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        auto* rg1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Superzahl Option"),
                                   {QStringLiteral("einfach per Zufall bestimmen"),
                                    QStringLiteral("die am seltensten gezogen Superzahl verwenden"),
                                    QStringLiteral("die am längsten ausstehende Superzahl verwenden")},
                                   1, p);
        rg1->setItemIndex(0);
        l->addWidget(rg1);
        auto* u19 = makeUpDown(19, QStringLiteral("Edit93"), 1, 8, 1, p);
        u19->setToolTip(QStringLiteral("Bei Zufall und selten gezogenen Zahlen werden die letzt x darf keine Superzahl "
                                       "aus den letzten x Ziehungen verwendet werden"));
        l->addWidget(row(p, {makeCheckBox(33, QStringLiteral("Superzahlen der letzten Ziehungen nicht verwenden"), p), u19}));
        auto* rg2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Super6 und Spiel77 Option"),
                                   {QStringLiteral("einfach per Zufall bestimmen"), QStringLiteral("Losnummer noch nie gezogen"),
                                    QStringLiteral("letzten 6 Stellen der Losnummer nie gezogen"),
                                    QStringLiteral("letzten 5 Stellen der Losnummer nie gezogen"),
                                    QStringLiteral("letzten 4 Stellen der Losnummer nie gezogen")},
                                   1, p);
        rg2->setItemIndex(3);
        l->addWidget(rg2);
        l->addWidget(row(p, {makeButton("Superselten", QStringLiteral("Superzahl selten"), {}, p),
                             makeButton("SuperAus", QStringLiteral("Superzahl ausstehend"), {}, p)}));
        l->addStretch();
        pc2->setTabVisible(4, false);
    }
    return page;
}

QWidget* TForm1::buildDiagrammPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet5");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    auto* panel = new QFrame(page);
    panel->setObjectName("Panel2");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(4, 2, 4, 2);
    dateTimePicker2_ = new DatePicker(QStringLiteral("DateTimePicker2"), panel);
    dateTimePicker2_->setDate(QDate(2015, 10, 7));
    h->addWidget(dateTimePicker2_);
    auto* dist = makeSpeedButton("SpeedButton200", {}, QStringLiteral("Verteilung der gezogenen Zahlen"), panel);
    dist->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    h->addWidget(dist);
    h->addWidget(makeSpeedButton("SpeedButton1", QStringLiteral("2er"), {}, panel));
    h->addWidget(makeSpeedButton("SpeedButton3", QStringLiteral("3er"), {}, panel));
    h->addWidget(makeSpeedButton("SpeedButton2", QStringLiteral("4er"), {}, panel));
    h->addWidget(makeSpeedButton("SpeedButton900", QStringLiteral("QS"), {}, panel));
    h->addWidget(makeSpeedButton("SpeedButton9", QStringLiteral("Ausstehende"), {}, panel));
    auto* s33 = makeSpeedButton("SpeedButton33", QStringLiteral("Superzahl"), {}, panel);
    s33->hide();
    auto* s34 = makeSpeedButton("SpeedButton34", QStringLiteral("Super offen"), {}, panel);
    s34->hide();
    h->addStretch();
    v->addWidget(panel);
    v->addWidget(makeChart(QStringLiteral("Chart1"), page), 1);
    return page;
}

QWidget* TForm1::buildDatenbankPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet9");
    auto* g = new QGridLayout(page);
    dateTimePicker1_ = new DatePicker(QStringLiteral("DateTimePicker1"), page);
    dateTimePicker1_->setDate(QDate::currentDate());
    auto* show = makeSpeedButton("SpeedButton5", {}, QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"), page);
    show->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    g->addWidget(row(page, {dateTimePicker1_, show}), 0, 0, 1, 3);
    auto* label29 = makeLabel("Label29", {}, page);
    QFont bold = label29->font();
    bold.setBold(true);
    label29->setFont(bold);
    g->addWidget(label29, 1, 0, 1, 3);
    g->addWidget(makeButton("BitBtn8", QStringLiteral("Eingeben"), QStringLiteral("manuelle eingaben der Ziehungsdaten."), page), 2, 0);
    g->addWidget(makeButton("BitBtn6", QStringLiteral("Löschen"), QStringLiteral("Löschen der aktuell angezeigten Ziehung"), page), 2, 1);
    auto* stop = makeSpeedButton("SpeedButton8", {}, QStringLiteral("Stoppt das Einlesen"), page);
    stop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    stop->hide();
    g->addWidget(row(page, {makeButton("BitBtn1", QStringLiteral("&Datenbank aktualisieren"),
                                       QStringLiteral("Aktualisiert die Zahlen vom Server des Herstellers"), page),
                            stop}),
                 3, 0, 1, 2);
    g->addWidget(makeButton("BitBtn9", QStringLiteral("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"),
                            QStringLiteral("Berechnung und Erfolg beginnend mit dem oben gewählten Datum"), page),
                 4, 0, 1, 3);
    g->addWidget(makeButton("BitBtn19", QStringLiteral("Historische Analyse beginnend mit dem oben gewähltem Datum"),
                            QStringLiteral("Berechnung und Erfolg beginnend mit dem oben gewählten Datum"), page),
                 5, 0, 1, 3);
    const char* charts[][2] = {{"Button2", "Paare suchen"},   {"Button3", "Dreier suchen"},
                               {"Button4", "Vierer suchen"},  {"Button5", "Ausstehende"},
                               {"Button8", "Superzahl ausstehende"}, {"Button9", "Primzahlen pro Tipp"},
                               {"Button10", "Ungerade pro Tipp"}, {"Button11", "Gerade pro Tipp"}};
    for (int i = 0; i < 8; ++i)
        g->addWidget(makeButton(QString::fromLatin1(charts[i][0]), QString::fromUtf8(charts[i][1]), {}, page), 6 + i / 3, i % 3);
    const char* hidden[][2] = {{"BitBtn2", "Datenbank neu anlegen"}, {"Button7", "Datenbank komplett neu aufbauen"},
                               {"BitBtn3", "Export nach Text"}};
    for (auto& hb : hidden) {
        auto* b = makeButton(QString::fromLatin1(hb[0]), QString::fromUtf8(hb[1]), {}, page);
        b->hide();
        if (b->objectName() == QLatin1String("BitBtn2"))
            b->setToolTip(QStringLiteral("Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten "
                                         "Datum begonnen. Ein Datum bis 1956 ist möglich."));
    }
    makeSpeedButton("SpeedButton14", {}, {}, page)->hide();
    g->setRowStretch(9, 1);
    g->setColumnStretch(3, 1);
    return page;
}

QWidget* TForm1::buildInternetPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet10");
    auto* g = new QGridLayout(page);
    auto* host = new QLineEdit(page);
    host->setObjectName("ProxyHostEdit");
    auto* port = new QLineEdit(QStringLiteral("80"), page);
    port->setObjectName("ProxyPortEdit");
    port->setFixedWidth(70);
    g->addWidget(makeLabel({}, QStringLiteral("Proxy-Server"), page), 0, 0);
    g->addWidget(host, 0, 1);
    g->addWidget(makeLabel({}, QStringLiteral("Proxy-Port"), page), 1, 0);
    g->addWidget(port, 1, 1, Qt::AlignLeft);
    makeCheckBox(21, QStringLiteral("Linkseite aktivieren"), page)->hide();
    int r = 2;
    for (const char* name : {"Label52", "Label54", "Label56", "Label1", "Label2", "Label3", "Label4"}) {
        auto* link = makeLinkLabel(QString::fromLatin1(name), {}, page);
        QFont f = link->font();
        f.setBold(true);
        link->setFont(f);
        g->addWidget(link, r++, 0, 1, 2);
    }
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* TForm1::buildDigitPage(const DigitPage& d)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(d.sheet));
    auto* v = new QVBoxLayout(page);
    v->addWidget(row(page, {makeSpeedButton(QString::fromLatin1(d.back), QStringLiteral("<"), {}, page),
                            makeLabel(QString::fromLatin1(d.label), {}, page),
                            makeSpeedButton(QString::fromLatin1(d.forward), QStringLiteral(">"), {}, page)}));
    v->addWidget(makeChart(QString::fromLatin1(d.chart), page), 1);
    auto* rg = new RadioGroup(QString::fromLatin1(d.radio), {}, {QStringLiteral("wie oft"), QStringLiteral("ausstehend")},
                              2, page);
    rg->setItemIndex(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rg);
    for (const auto& [name, caption] : d.buttons)
        buttons->addWidget(makeButton(QString::fromLatin1(name), QString::fromLatin1(caption), {}, page));
    v->addLayout(buttons);
    return page;
}

void TForm1::applyLanguage(int index)
{
    state_.sprache = index;
    for (QAction* a : ctl<QMenu>("SpracheLanguageLangue1")->actions()) {
        const QVariant v = a->property("languageIndex");
        if (v.isValid())
            a->setChecked(v.toInt() == index);
    }
}

void TForm1::SpeedButton5Click() { navigator_->SpeedButton5Click(); }
void TForm1::SpeedButton6Click() { navigator_->SpeedButton6Click(); }
void TForm1::SpeedButton7Click() { navigator_->SpeedButton7Click(); }
int TForm1::Komplettcheck() { return tipRows_->Komplettcheck(); }
void TForm1::Schlieen1Click() { close(); }
void TForm1::ZiffernpilotClick() { drawUpdate_->ZiffernpilotClick(); }
void TForm1::Aktualisieren1Click() { ZiffernpilotClick(); }
void TForm1::SpeedButton8Click() { drawUpdate_->SpeedButton8Click(); }
void TForm1::BitBtn8Click() { drawEntry_->BitBtn8Click(); }
void TForm1::BitBtn4Click() { drawEntry_->BitBtn4Click(); }
void TForm1::SpeedButton4Click() { historySearch_->SpeedButton4Click(); }
void TForm1::SpeedButton2Click() { charts_->SpeedButton2Click(); }
void TForm1::Label28Click() { calculation_->Label28Click(); }
void TForm1::Berechnen1Click() { Label28Click(); }

void TForm1::TippEditClick(int row)
{
    TForm6* form6 = forms().form6;
    if (!form6)
        return;
    form6->setWindowTitle(QString::number(row + 1) + QStringLiteral(". ") + state_.messages[24]);
    TippEdit(*form6, *tipRows_, row, state_.messages);
}

void TForm1::setOuterSize(int width, int height)
{
    if (width >= 0)
        wantedOuterSize_.setWidth(width);
    if (height >= 0)
        wantedOuterSize_.setHeight(height);
    const QSize frame = frameGeometry().size() - size();
    resize(wantedOuterSize_.width() >= 0 ? wantedOuterSize_.width() - frame.width() : this->width(),
           wantedOuterSize_.height() >= 0 ? wantedOuterSize_.height() - frame.height() : this->height());
    outerSizePending_ = frame.isNull();
}

bool TForm1::event(QEvent* e)
{
    const bool handled = QMainWindow::event(e);
    if (outerSizePending_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)
        && !(frameGeometry().size() - size()).isNull()) {
        outerSizePending_ = false;
        setOuterSize(-1, -1);
    }
    return handled;
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // a run of the calculation first ends and puts its relaxed settings back
    if (calculation_ && calculation_->deferClose()) {
        e->ignore();
        return;
    }
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    e->accept();
}

} // namespace zp

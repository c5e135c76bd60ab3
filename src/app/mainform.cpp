/*
 * Builds the main window: the tab pages with their controls, the menu, the status bar and two
 * hidden text buffers. It then builds the controllers, which all share state_, history_ and the
 * control set c_, connects their handlers and sizes the window. Every control gets the object name
 * the language files address it by, and its captions are the German built-in texts the language
 * switch replaces. Closing is a loop: the first close request starts the ending and a 100 ms
 * timer. The timer keeps calling close until no job runs and no other window is open. Only then is
 * FormClose run, once.
 */
#include "app/mainform.h"

#include "app/forms.h"
#include "app/languageswitch.h"
#include "app/settings.h"
#include "platform/programtexts.h"
#include "core/ui/framecontroller.h"
#include "draws/ui/drawsfiletools.h"
#include "calc/ui/calcsettingscontroller.h"
#include "calc/ui/calculationcontroller.h"
#include "calc/ui/roweditor.h"
#include "calc/ui/tiprows.h"
#include "calc/ui/weightingform.h"
#include "draws/ui/drawentry.h"
#include "draws/ui/drawentryform.h"
#include "draws/ui/drawnavigator.h"
#include "draws/ui/drawupdate.h"
#include <QTimer>
#include "online/ui/clickscripthandin.h"
#include "online/ui/onlinedispatcher.h"
#include "online/ui/tipmailcontroller.h"
#include "platform/eventwait.h"
#include "platform/programend.h"
#include "platform/ui/controls.h"
#include "platform/ui/icons.h"
#include "platform/ui/windowsweep.h"
#include "platform/ui/sharedfiledialog.h"
#include "print/ui/printcontroller.h"
#include "stats/ui/backtestcontroller.h"
#include "stats/ui/chartcontroller.h"
#include "stats/ui/perdrawchartcontroller.h"
#include "stats/ui/historysearchcontroller.h"

#include <QAction>
#include <QPainter>
#include <QApplication>
#include <QChartView>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zp {

namespace {

// The client area the pages are laid out for; the window's height adds the menu bar's height to
// it.
constexpr int kDesignedClientWidth = 601;
constexpr int kDesignedClientHeight = 476;

// Holds a status label without a layout and keeps it at its own size: a label in a layout
// asks the whole window for a new layout at every text, and the calculation sets one per
// candidate.
// The e-mail button's envelope; the desktop's icon theme may have none.
QIcon envelopeIcon()
{
    // A 32×32 transparent pixmap with a cream rectangle and a flap drawn from both top corners
    // down to the point (16, 18).
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(3, 8, 26, 17);
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    p.setBrush(QColor(250, 246, 230));
    p.drawRect(body);
    p.drawPolyline(QPolygonF{body.topLeft(), QPointF(16, 18), body.topRight()});
    return QIcon(pixmap);
}

// The label's fixed size follows the holder at every resize, so the label's own size hint never
// reaches the status bar's layout. The minimum height is taken once from the label's size hint at
// construction.
class PanelHolder : public QWidget {
public:
    PanelHolder(QLabel* label, QWidget* parent) : QWidget(parent), label_(label)
    {
        label->setParent(this);
        setMinimumHeight(label->sizeHint().height());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        label_->setFixedSize(size());
    }

private:
    QLabel* label_;
};

// Tooltip and status tip are only set for a non-empty hint, so a button without one shows no empty
// tip.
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

// A push button drawn as a bitmap button, recorded in bitmaps for its own hint handler.
QPushButton* makeBitmapButton(std::vector<QPushButton*>& bitmaps, const QString& name, const QString& caption,
                              const QString& hint, QWidget* parent)
{
    // bitmaps is c_.bitmapButtons in every call here.
    QPushButton* b = makeButton(name, caption, hint, parent);
    bitmaps.push_back(b);
    return b;
}

// A label made with an empty name stays nameless, so the language walk passes over it and its text
// is never translated.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// Headings differ from makeLabel only in the bold font; the name is always set, so every heading
// is translated.
QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// ClickLabel takes the object name itself; blue underlined text under a pointing hand marks it as
// a link.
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

// Each widget is moved into a new unnamed container with no margins and a stretch after the last
// one, so the row keeps to the left. The language walk goes through the container to the widgets.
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

// Lays a chart out only while its view is shown, and catches up as it is shown. The charts
// sit on pages the window does not open on, at a size they never show; laying them out there
// held up the window's first paint.
class LayoutWhenShown : public QObject {
public:
    // Parented to the view, so the filter goes when the view is destroyed.
    explicit LayoutWhenShown(QChartView* view) : QObject(view), view_(view), chart_(view->chart())
    {
        chart_->installEventFilter(this);
        view_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Returning true drops the request; any number of dropped requests leaves one pending
        // flag.
        if (watched == chart_ && e->type() == QEvent::LayoutRequest && !view_->isVisible()) {
            pending_ = true;
            return true;
        }
        // One layout request is sent at once when the view is shown; returning false lets the show
        // itself go on.
        if (watched == view_ && e->type() == QEvent::Show && pending_) {
            pending_ = false;
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(chart_, &request);
        }
        return false;
    }

private:
    QChartView* view_;
    QChart* chart_;
    bool pending_ = false;
};

// Every chart is made without a legend and gets the filter that holds its layout back while
// hidden.
QChartView* makeChart(const QString& name, QWidget* parent)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    new LayoutWhenShown(view);
    return view;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    // "Form1" is the form name under which the catalogue lists the window and all its controls.
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Quenzels Ziffernpilot  6 from 59 UK National Lottery"));
    setFont(QApplication::font());
    // Clears any end request left by an earlier main window in the same process; the destructor
    // does the same.
    programEnd::reset();
    sweep_ = std::make_unique<WindowSweep>(this);
    // While an ending runs, closeOnRequest is called every 100 ms until the close goes through.
    ending_.setInterval(100);
    connect(&ending_, &QTimer::timeout, this, &TForm1::closeOnRequest);

    // Sized before any page is built, because makeCheckBox and makeUpDown store into these vectors
    // with at(), which would throw on an empty one.
    c_.flagBoxes.assign(flagFields().size(), nullptr);
    c_.limitSpinners.assign(limitFields().size(), nullptr);
    // Made before the pages, since the first page puts the tip grid from it and hands it the
    // ticket label.
    tipRows_ = std::make_unique<TipRows>(state_);

    c_.pages = new QTabWidget(this);
    c_.pages->setObjectName("PageControl1");
    // The tab captions are the German built-ins; the language switch reaches them as TabSheet
    // controls through their page names.
    c_.pages->addTab(c_.tipPage = buildLottotippPage(), QStringLiteral("Lottotipp"));
    c_.pages->addTab(c_.calcPage = buildBerechnungPage(), QStringLiteral("Berechnung"));
    c_.pages->addTab(c_.diagramPage = buildDiagrammPage(), QStringLiteral("Diagramm"));
    c_.pages->addTab(c_.databasePage = buildDatenbankPage(), QStringLiteral("Datenbank"));
    c_.pages->addTab(c_.internetPage = buildInternetPage(), QStringLiteral("Internet-Optionen"));
    c_.pages->addTab(buildDigitPage(c_.super6, "TabSheet11", "SpeedButton30", "Label77", "SpeedButton18", "Chart2",
                                    "RadioGroup3",
                                    {{"BitBtn33", "1xxxxx"}, {"BitBtn34", "x1xxxx"}, {"BitBtn32", "xx1xxx"},
                                     {"BitBtn31", "xxx1xx"}, {"BitBtn30", "xxxx1x"}, {"BitBtn10", "xxxxx1"},
                                     {"BitBtn35", "123456"}}),
                     QStringLiteral("Super6"));
    c_.pages->addTab(buildDigitPage(c_.spiel77, "TabSheet12", "SpeedButton19", "Label79", "SpeedButton20", "Chart3",
                                    "RadioGroup4",
                                    {{"BitBtn14", "1xxxxxx"}, {"BitBtn15", "x1xxxxx"}, {"BitBtn13", "xx1xxxx"},
                                     {"BitBtn12", "xxx1xxx"}, {"BitBtn11", "xxxx1xx"}, {"BitBtn17", "xxxxx1x"},
                                     {"BitBtn18", "xxxxxx1"}, {"BitBtn16", "1234567"}}),
                     QStringLiteral("Spiel 77"));
    // Tabs 5 and 6 are the Super6 and Spiel 77 pages just added; hidden, they are still walked and
    // translated.
    c_.pages->setTabVisible(5, false);
    c_.pages->setTabVisible(6, false);
    setCentralWidget(c_.pages);

    buildMenu();
    buildStatusBar();

    // Hidden buffers of the window.
    c_.memo1 = new QTextEdit(this);
    c_.memo1->setObjectName("Memo1");
    c_.memo1->hide();
    c_.richEdit1 = new QTextEdit(this);
    c_.richEdit1->setObjectName("RichEdit1");
    c_.richEdit1->hide();

    // The order counts: later controllers take references to navigator_, tipRows_ and charts_, so
    // those have to exist first.
    navigator_ = std::make_unique<DrawNavigator>(state_, history_, c_);
    drawUpdate_ = std::make_unique<DrawUpdate>(state_, history_, c_);
    drawEntry_ = std::make_unique<DrawEntry>(state_, history_, c_);
    historySearch_ = std::make_unique<HistorySearchController>(state_, history_, c_, *tipRows_, *navigator_);
    charts_ = std::make_unique<ChartController>(state_, history_, c_, *tipRows_);
    calcSettings_ = std::make_unique<CalcSettingsController>(state_, c_);
    calculation_ = std::make_unique<CalculationController>(state_, history_, c_, *tipRows_, *navigator_, *this);
    createOnlineControllers();
    backTests_ = std::make_unique<BackTestController>(state_, history_, c_, *tipRows_, *navigator_);
    perDrawCharts_ = std::make_unique<PerDrawChartController>(state_, history_, c_, *charts_);
    settings_ = std::make_unique<SettingsBinding>(*this);
    c_.saveDialog1 = new SharedFileDialog(QStringLiteral("SaveDialog1"), SharedFileDialog::Kind::Save, this);
    c_.openDialog1 = new SharedFileDialog(QStringLiteral("OpenDialog1"), SharedFileDialog::Kind::Open, this);
    print_ = std::make_unique<PrintController>(
        state_, history_, c_, *tipRows_, *charts_, *navigator_,
        [] { return PrintForms{forms().form5, forms().form8, forms().form4, forms().druckerwahl}; },
        SettingsBinding::keyPath());
    createDispatcher();
    frame_ = std::make_unique<FrameController>(state_, c_);
    drawsFileTools_ = std::make_unique<DrawsFileTools>(state_, history_, c_);
    // Both the file tools and the draw update end by showing the picked draw through the same
    // handler.
    connect(drawsFileTools_.get(), &DrawsFileTools::showRequested, this, &TForm1::SpeedButton5Click);
    // While the program is ending, a finished job calls close again at once instead of waiting for
    // the timer.
    connect(drawsFileTools_.get(), &DrawsFileTools::finished, this, [this] {
        if (ending_.isActive())
            QTimer::singleShot(0, this, &QWidget::close);
    });
    // Connected only after every controller exists, since the connections dereference them.
    connectHandlers();

    // The pages scroll rather than hold the window wider than its designed size.
    setMinimumSize(kDesignedClientWidth, kDesignedClientHeight + menuBar()->sizeHint().height());
    resize(kDesignedClientWidth, kDesignedClientHeight + menuBar()->sizeHint().height());
    // frame_ gets the designed height, menu bar included, the same value designedHeight returns.
    frame_->recordDesign(designedHeight());
}

int TForm1::designedHeight() const { return kDesignedClientHeight + menuBar()->sizeHint().height(); }

void TForm1::connectHandlers()
{
    // Connects a button's clicked signal to a member slot of the window.
    auto click = [this](QAbstractButton* b, void (TForm1::*slot)()) { connect(b, &QAbstractButton::clicked, this, slot); };
    click(c_.showDraw, &TForm1::SpeedButton5Click);
    // The back and forward buttons of the two digit pages share the history handlers of the first
    // page.
    for (QAbstractButton* b : {c_.previousDraw, c_.super6.back, c_.spiel77.back})
        click(b, &TForm1::SpeedButton6Click);
    for (QAbstractButton* b : {c_.nextDraw, c_.super6.forward, c_.spiel77.forward})
        click(b, &TForm1::SpeedButton7Click);
    connect(c_.clearTips, &QAbstractButton::clicked, tipRows_.get(), &TipRows::Loeschendertipp);
    connect(c_.closeAction, &QAction::triggered, this, &TForm1::Schlieen1Click);
    // Both pointers are cast to one type so the braced list forms a single initializer_list.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(c_.updateDatabase), static_cast<QAbstractButton*>(c_.updateButton)})
        click(b, &TForm1::ZiffernpilotClick);
    connect(c_.updateAction, &QAction::triggered, this, &TForm1::Aktualisieren1Click);
    click(c_.stopUpdate, &TForm1::SpeedButton8Click);
    click(c_.enterDraw, &TForm1::BitBtn8Click);
    click(c_.deleteDraw, &TForm1::BitBtn4Click);
    click(c_.searchHistory, &TForm1::SpeedButton4Click);
    click(c_.calculate, &TForm1::Label28Click);
    connect(c_.calculateAction, &QAction::triggered, this, &TForm1::Berechnen1Click);
    // Each row's button passes its own row index, 0 to TipRowCount - 1.
    for (int r = 0; r < TipRowCount; ++r)
        connect(tipRows_->rowButton(r), &QToolButton::clicked, this, [this, r] { TippEditClick(r); });
    connectLanguageHandlers();

    connectOnlineHandlers();

    connectBackTestHandlers();

    connectFrame();

    connect(navigator_.get(), &DrawNavigator::drawShown, this, &TForm1::Komplettcheck);
    connect(drawUpdate_.get(), &DrawUpdate::finished, this, &TForm1::SpeedButton5Click);
    connect(drawUpdate_.get(), &DrawUpdate::finished, this, [this] {
        if (ending_.isActive())
            QTimer::singleShot(0, this, &QWidget::close);
    });
    connect(drawEntry_.get(), &DrawEntry::showRequested, this, &TForm1::SpeedButton5Click);
    // the entry form open now is the program's entry form; afterwards the one made at start
    connect(drawEntry_.get(), &DrawEntry::entryFormChanged, this, [this](TForm3* form) {
        if (form) {
            form3AtStart_ = forms().form3;
            // made with the built-in texts; the one made at start carries the language
            copyLanguageTexts(form3AtStart_, form);
        }
        forms().form3 = form ? form : form3AtStart_;
    });
    connectPrintHandlers();
    connectDispatcherHandlers();
}

// Clears the end request so a window made afterwards does not start out ending.
TForm1::~TForm1()
{
    // the window tests go on in the same process with windows of their own
    programEnd::reset();
}

ListBuildHost& TForm1::listHost() { return *charts_; }
void TForm1::chartSeriesChanged() { charts_->renderWhenShown(); }

// copyLanguageTexts does nothing when no weighting form exists yet, and the new form then keeps
// its built-in texts.
TForm6* TForm1::newWeightingForm()
{
    // a new form each time; the row editor uses it from now on
    auto* form6 = new TForm6(this);
    copyLanguageTexts(forms().form6, form6);
    forms().form6 = form6;
    return form6;
}

// The index into flagBoxes is the entry's position in the flag table, found by pointer difference.
// This needs flagField to return a reference into the storage flagFields views; at() throws on an
// index outside the vector. Example: the third entry lands in slot 2.
QCheckBox* TForm1::makeCheckBox(bool CalcParams::*field, const QString& caption, QWidget* parent)
{
    const FlagField& f = flagField(field);
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(f.control));
    c->setChecked(f.byDefault);
    const auto fields = flagFields();
    c_.flagBoxes.at(std::size_t(&f - fields.data())) = c;
    return c;
}

// A maximum of 100 or more needs three digits, hence the wider box.
UpDown* TForm1::makeUpDown(int CalcParams::*field, QWidget* parent)
{
    const LimitField& f = limitField(field);
    auto* u = new UpDown(QString::fromLatin1(f.control), QString::fromLatin1(f.buddy), f.minimum, f.maximum,
                         f.byDefault, parent);
    // Example: a maximum of 99 gives 48 pixels, one of 100 gives 70.
    u->setFixedWidth(f.maximum >= 100 ? 70 : 48);
    const auto fields = limitFields();
    c_.limitSpinners.at(std::size_t(&f - fields.data())) = u;
    return u;
}

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // Actions are owned by the window and added to the bar or the given menu; an empty key
    // sequence leaves the action without a shortcut.
    auto add = [this](QWidget* menu, const char* name, const QString& caption, const QKeySequence& key = {}) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        menu->addAction(a);
        return a;
    };
    c_.updateAction = add(bar, "Aktualisieren1", QStringLiteral("&Aktualisieren"), QKeySequence(Qt::CTRL | Qt::Key_A));
    c_.calculateAction = add(bar, "Berechnen1", QStringLiteral("&Berechnen"), QKeySequence(Qt::CTRL | Qt::Key_R));
    c_.handInAction = add(bar, "Abgeben1", QStringLiteral("Ab&geben"), QKeySequence(Qt::CTRL | Qt::Key_G));

    // The menu's built-in title names itself in three languages.
    QMenu* lang = bar->addMenu(QStringLiteral("Sprache/Language/Langue"));
    c_.languageMenu = lang;
    lang->setObjectName("SpracheLanguageLangue1");
    struct Lang { const char* name; const char* caption; int index; };
    // The menu order is not the index order: Polnisch (8) comes before Tschechisch (7) and
    // Niederländisch (6). applyLanguage goes by the stored index alone, not by the position in the
    // menu.
    const Lang langs[] = {{"Deutsch1", "Deutsch", 0},         {"Englisch1", "Englisch", 1},
                          {"Franzsisch1", "Französisch", 2},  {"Spanisch1", "Spanisch", 3},
                          {"Trkisch1", "Türkisch", 4},        {"Russisch1", "Russisch", 5},
                          {"Polnisch1", "Polnisch", 8},       {"schechisch1", "Tschechisch", 7},
                          {"Niederlndisch1", "Niederländisch", 6}};
    for (const Lang& l : langs) {
        QAction* a = add(lang, l.name, QString::fromUtf8(l.caption));
        // Checkable so chooseLanguage can move the tick to the language that was applied.
        a->setCheckable(true);
        a->setProperty("languageIndex", l.index);
        c_.languageActions.push_back(a);
    }
    // Separator and export command are hidden, so the export command also stays out of any
    // catalogue it writes.
    QAction* sep = lang->addSeparator();
    sep->setVisible(false);
    c_.exportAction = add(lang, "Export1", QStringLiteral("Export"));
    c_.exportAction->setVisible(false);

    QMenu* help = bar->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName("Hilfe1");
    c_.manualAction = add(help, "Dokumentationanzeigen1", QStringLiteral("Dokumentation anzeigen"));
    // Close sits on the bar itself, after the help menu.
    c_.closeAction = add(bar, "Schlieen1", QStringLiteral("S&chließen"));
}

void TForm1::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    // a text longer than its panel ends in "…" and shows whole under the mouse
    c_.statusPanels[0] = new StatusPanel(bar);
    c_.statusPanels[0]->setObjectName("StatusPanel0");
    c_.statusPanels[0]->setFixedWidth(150);
    // Made without a parent; PanelHolder reparents it into itself.
    c_.statusPanels[1] = new StatusPanel;
    c_.statusPanels[1]->setObjectName("StatusPanel1");
    auto* holder = new PanelHolder(c_.statusPanels[1], bar);
    // a long text must not hold the window wider than its designed size
    holder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(c_.statusPanels[0]);
    bar->addWidget(holder, 1);
}

QWidget* TForm1::buildLottotippPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(2, 2, 2, 2);

    // Each banner is a framed, 18-pixel-wide panel holding one clickable label; the label is also
    // stored through the given pointer.
    auto banner = [page](const char* panelName, const char* labelName, const QString& text, const QString& hint,
                         ClickLabel** label) {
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
        *label = l;
        v->addWidget(l);
        return panel;
    };
    QFrame* left = banner("Panel8", "Label43", QStringLiteral("QUENZEL"), {}, &c_.bannerLeft);
    outer->addWidget(left);

    auto* centre = new QVBoxLayout;
    outer->addLayout(centre, 1);

    // Draw panel: navigation through the history.
    auto* top = new QFrame(page);
    top->setObjectName("Panel1");
    top->setFrameShape(QFrame::StyledPanel);
    auto* th = new QHBoxLayout(top);
    th->setContentsMargins(4, 2, 4, 2);
    auto* back = c_.previousDraw = makeSpeedButton("SpeedButton6", {}, QStringLiteral("vorhergehende Ziehung anzeigen"), top);
    back->setIcon(standardIcon(QStyle::SP_ArrowLeft));
    auto* label35 = c_.drawLineTop = makeLabel("Label35", {}, top);
    QFont bold = label35->font();
    bold.setBold(true);
    label35->setFont(bold);
    // Leaves room for the draw line so the forward button does not jump as its text changes.
    label35->setMinimumWidth(250);
    auto* fwd = c_.nextDraw = makeSpeedButton("SpeedButton7", {}, QStringLiteral("nächste Ziehung anzeigen"), top);
    fwd->setIcon(standardIcon(QStyle::SP_ArrowRight));
    // chooseLanguage rebuilds this label's text from the number after its last colon.
    auto* label13 = c_.drawSum = makeLabel("Label13", {}, top);
    auto* update = c_.updateButton = makeSpeedButton("SpeedButton10", {},
                                   QStringLiteral("Aktualisiert die Zahlen vom Server des Herstellers"), top);
    update->setIcon(standardIcon(QStyle::SP_BrowserReload));
    // Hidden until tipRows_, which gets it on the next lines, shows it.
    auto* los = c_.ticketLabel = new ClickLabel(QStringLiteral("Losnummer"), {}, top);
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
    auto* calc = c_.calculate = makeBitmapButton(c_.bitmapButtons, "BitBtn4", QStringLiteral("Tipps &berechnen"),
                            QStringLiteral("Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"),
                            page);
    side->addWidget(calc);
    // The number of tips to calculate; the label beside it is translated, the spinner is not.
    auto* count = makeUpDown(&CalcParams::tipCount, page);
    side->addWidget(row(page, {makeLabel("Label100", QStringLiteral("Anzahl:"), page), count}));
    side->addWidget(c_.luckyNumber = makeSpeedButton("SpeedButton13", QStringLiteral("Glückszahl setzen"),
                                    QStringLiteral("Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"),
                                    page));
    side->addWidget(c_.searchHistory = makeSpeedButton("SpeedButton4", QStringLiteral("Tipps in DB suchen"),
                                    QStringLiteral("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"), page));
    auto* dist = c_.tipDistribution = makeButton("Button6", QStringLiteral("Tippverteilung"), {}, page);
    // A flat button reads as a heading above the row of file and mail buttons.
    dist->setFlat(true);
    side->addWidget(dist);
    auto* save = c_.saveTips = makeSpeedButton("SpeedButton15", {}, QStringLiteral("Speichern des Tipps"), page);
    save->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
    auto* load = c_.loadTips = makeSpeedButton("SpeedButton16", {}, QStringLiteral("Tipp laden aus Datei"), page);
    load->setIcon(standardIcon(QStyle::SP_DialogOpenButton));
    auto* clear = c_.clearTips = makeSpeedButton("SpeedButton11", {}, QStringLiteral("Löschen aller Tipps"), page);
    clear->setIcon(standardIcon(QStyle::SP_TrashIcon));
    auto* mail = c_.mailTips = makeSpeedButton("SpeedButton36", {},
                                 QStringLiteral("Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit "
                                                "dem Sie den Tipp auch Online auswerten können"),
                                 page);
    mail->setIcon(envelopeIcon());
    side->addWidget(row(page, {save, load, mail, clear}));
    auto* text = c_.tipText = makeBitmapButton(c_.bitmapButtons, "BitBtn7", QStringLiteral("Tipp"), {}, page);
    text->setFlat(true);
    side->addWidget(text);
    side->addWidget(c_.handIn = makeBitmapButton(c_.bitmapButtons, "OnlineTipp", QStringLiteral("Tipp &abgeben"),
                               QStringLiteral("Hier können Sie den Tipp Online abgeben"), page));
    auto* print = c_.printSlip = makeSpeedButton("SpeedButton12", QStringLiteral("Schein drucken"),
                                  QStringLiteral("Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in "
                                                 "den Schein drucken oder Online abgeben"),
                                  page);
    // Hidden controls are still walked, so they keep getting the language's texts.
    print->hide();
    auto* tipp24 = c_.tipp24 = makeSpeedButton("SpeedButton35", QStringLiteral("Tipp24"), {}, page);
    tipp24->hide();
    side->addWidget(makeCheckBox(&CalcParams::saturdayDraws, QStringLiteral("Samstag Ziehungen"), page));
    side->addWidget(makeCheckBox(&CalcParams::wednesdayDraws, QStringLiteral("Mittwoch Ziehungen"), page));
    side->addStretch();

    QFrame* right = banner("Panel9", "Label44", QStringLiteral("ZIFFERNPILOT 1.0"),
                           QStringLiteral("Neuste Update finden Sie immer auf der Internetseite"), &c_.bannerRight);
    outer->addWidget(right);
    return page;
}

QWidget* TForm1::buildBerechnungPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet6");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    auto* pc2 = c_.calcPages = new QTabWidget(page);
    pc2->setObjectName("PageControl2");
    v->addWidget(pc2);

    // Chart buttons all show the detail-view icon; the hint may be empty.
    auto chartButton = [this](const char* name, const QString& hint, QWidget* parent) {
        auto* b = makeSpeedButton(QString::fromLatin1(name), {}, hint, parent);
        b->setIcon(standardIcon(QStyle::SP_FileDialogDetailedView));
        return b;
    };
    // Every sub-page gets a vertical layout with spacing 2; the static casts of layout() below
    // rely on that.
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
        l->addWidget(makeHeading("Label119", QStringLiteral("Zahlen für die Tipps über Statistik bevorzugen"), p));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::numbersFrequent, QStringLiteral("Zahlen die besonders oft gezogen wurden bevorzugen"), p),
                             makeUpDown(&CalcParams::frequentPercent, p), makeLabel("Label101", QStringLiteral("%"), p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::numbersRare, QStringLiteral("Zahlen die besonders selten gezogen wurden bevorzugen"), p),
                             makeUpDown(&CalcParams::rarePercent, p), makeLabel("Label102", QStringLiteral("%"), p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::overdueNumbers, QStringLiteral("Zahlen die am längsten überfällig sind"), p),
                             makeUpDown(&CalcParams::overduePercent, p), makeLabel("Label103", QStringLiteral("%"), p),
                             (c_.overdueChart = chartButton("SpeedButton22", {}, p))}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::pairsFrequent, QStringLiteral("Zahlen mit einer häufigen Paarebildung bevorzugen"), p),
                             makeCheckBox(&CalcParams::pairsRarest, QStringLiteral("seltensten"), p), (c_.pairsChartLink = chartButton("SpeedButton23", {}, p))}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::triplesFrequent, QStringLiteral("Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen"), p),
                             makeCheckBox(&CalcParams::triplesRarest, QStringLiteral("seltensten"), p), (c_.triplesChartLink = chartButton("SpeedButton24", {}, p))}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::quadruplesFrequent, QStringLiteral("Zahlen mit einer häufigen Viergruppenbildung bevorzugen"), p),
                             makeCheckBox(&CalcParams::quadruplesRarest, QStringLiteral("seltensten"), p), (c_.quadsChartLink = chartButton("SpeedButton25", {}, p))}));
        l->addWidget(makeCheckBox(&CalcParams::neighboursOfLastDraw, QStringLiteral("benachbarte Zahlen der letzten Ziehung bevorzugen"), p));
        l->addWidget(makeCheckBox(&CalcParams::avoidMonths, QStringLiteral("vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "), p));
        l->addWidget(makeCheckBox(&CalcParams::lowerDayNumbers, QStringLiteral("Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten"), p));
        l->addWidget(row(p, {(c_.distributionChartLink = chartButton("SpeedButton26", QStringLiteral("Verteilung der gezogenen Zahlen"), p))}));
        l->addStretch();
    }
    // Schein Optimierung
    {
        QWidget* p = page2("TabSheet3", QStringLiteral("Schein Optimierung"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(makeHeading("Label120", QStringLiteral("Optimierung der einzelnen Tipps miteinander im Schein "), p));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::maxOverlapOn, QStringLiteral("maximale Übereinstimmungen mit anderen Tipps"), p),
                             makeUpDown(&CalcParams::maxOverlap, p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::minOverlapOn, QStringLiteral("minimale Übereinstimmungen mit anderen Tipps"), p),
                             makeUpDown(&CalcParams::minOverlap, p)}));
        l->addWidget(makeCheckBox(&CalcParams::overlapEachRow, QStringLiteral("Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"), p));
        l->addWidget(makeHeading("Label121", QStringLiteral("Optimierung der einzelnen Tipps über die vergangenen Ziehungen"), p));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::neverDrawnOn, QStringLiteral("Tipp enspricht noch keiner Ziehung der Datenbank nit "), p),
                             makeUpDown(&CalcParams::neverDrawnHits, p), makeLabel("Label104", QStringLiteral("Richtigen"), p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::recentHitsBOn, QStringLiteral("Tipp ergibt keine "), p),
                             makeUpDown(&CalcParams::recentHitsB, p),
                             makeLabel("Label105", QStringLiteral("Richtigen in den letzten"), p),
                             makeUpDown(&CalcParams::recentDrawsB, p), makeLabel("Label106", QStringLiteral("Ziehungen"), p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::recentHitsAOn, QStringLiteral("Tipp ergibt keine"), p),
                             makeUpDown(&CalcParams::recentHitsA, p),
                             makeLabel("Label107", QStringLiteral("Richtigen in den letzten"), p),
                             makeUpDown(&CalcParams::recentDrawsA, p), makeLabel("Label108", QStringLiteral("Ziehungen"), p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::lastDrawOn, QStringLiteral("maximal zugelassene Anzahl von Zahlen der letzten Ziehung "), p),
                             makeUpDown(&CalcParams::lastDrawMax, p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::secondLastDrawOn, QStringLiteral("maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung "), p),
                             makeUpDown(&CalcParams::secondLastDrawMax, p)}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::thirdLastDrawOn, QStringLiteral("maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung "), p),
                             makeUpDown(&CalcParams::thirdLastDrawMax, p)}));
        l->addWidget(makeCheckBox(&CalcParams::bonusCounts, QStringLiteral("Zusatzzahl in die Berechnung der Richtigen mit einbeziehen "), p));
        l->addStretch();
    }
    // Mathematisch
    {
        QWidget* p = page2("TabSheet4", QStringLiteral("Mathematisch"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(makeHeading("Label122", QStringLiteral("Diese Bedingungen werden in jeder Tippreihe berücksichtigt"), p));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::minPrimesOn, QStringLiteral("mindest Anzahl von Primzahlen in jedem Tipp"), p),
                             makeUpDown(&CalcParams::minPrimes, p),
                             (c_.primesChart = chartButton("SpeedButton29", QStringLiteral("Diagramm der Primzahlen pro Tipp"), p))}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::minEvenOn, QStringLiteral("mindest Anzahl von geraden Zahlen in jedem Tipp"), p),
                             makeUpDown(&CalcParams::minEven, p),
                             (c_.evenChart = chartButton("SpeedButton31", QStringLiteral("Diagramm der geraden Zahlen pro Tipp"), p))}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::minOddOn, QStringLiteral("mindest Anzahl ungeraden Zahlen in jedem Tipp"), p),
                             makeUpDown(&CalcParams::minOdd, p),
                             (c_.oddChart = chartButton("SpeedButton32", QStringLiteral("Diagramm der ungeraden Zahlen pro Tipp"), p))}));
        l->addWidget(row(p, {makeCheckBox(&CalcParams::forcePair, QStringLiteral("eine Paarbildung pro Tipp erzwingen"), p),
                             (c_.pairsChart2 = chartButton("SpeedButton21", {}, p)), (c_.pairsLink = makeLinkLabel("Label89", QStringLiteral("Paare"), p)),
                             (c_.triplesChart2 = chartButton("SpeedButton27", {}, p)), (c_.triplesLink = makeLinkLabel("Label91", QStringLiteral("Dreier"), p)),
                             (c_.quadsChart2 = chartButton("SpeedButton28", {}, p)), (c_.quadsLink = makeLinkLabel("Label90", QStringLiteral("Vierer"), p))}));
        l->addWidget(makeCheckBox(&CalcParams::noRunsOfThree, QStringLiteral("keine Dreier , Vierer... Paare"), p));

        // The spinners stand between the parts of the sentence, so none covers its text.
        const QString sentence = QStringLiteral("Quersummen von                  bis                     im Tipp zulassen");
        const QStringList parts = sentence.split(QRegularExpression(QStringLiteral("\\s{2,}")));
        auto* sumBox = new QWidget(p);
        auto* sh = new QHBoxLayout(sumBox);
        sh->setContentsMargins(0, 0, 0, 0);
        sh->addWidget(makeLabel("Label109", parts.value(0), sumBox));
        sh->addWidget(makeUpDown(&CalcParams::sumMin, sumBox));
        sh->addWidget(makeLabel("Label110", parts.value(1), sumBox));
        sh->addWidget(makeUpDown(&CalcParams::sumMax, sumBox));
        sh->addWidget(makeLabel("Label111", parts.value(2), sumBox));
        auto* qsLink = c_.sumsLink = makeLinkLabel("Label88", QStringLiteral("QS"), p);
        l->addWidget(row(p, {sumBox, (c_.sumsChartLink = chartButton("SpeedButton17", {}, p)), qsLink}));
        l->addStretch();
    }
    // Allgemein
    {
        QWidget* p = page2("TabSheet7", QStringLiteral("Allgemein"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        l->addWidget(makeHeading("Label123", QStringLiteral("Allgemeine Berechnungsoptionen"), p));
        l->addWidget(makeCheckBox(&CalcParams::onlyPreferred, QStringLiteral("für den Tipp nur bevorzugte Zahlen verwenden!"), p));
        l->addWidget(makeCheckBox(&CalcParams::showWeightingForm, QStringLiteral("Liste für Zahlenreihengenerierung anzeigen / bearbeiten"), p));
        l->addWidget(row(p, {makeLabel("Label112", QStringLiteral("Max. Berechnungsläufe"), p),
                             makeUpDown(&CalcParams::maxRunsThousands, p),
                             makeLabel("Label113", QStringLiteral("Tausend"), p)}));
        auto* note = makeLabel("Label114", QStringLiteral("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                                                  "Einstellungen nicht alle Reihen berechnet werden konnten. "), p);
        note->setWordWrap(true);
        l->addWidget(note);
        l->addWidget(makeCheckBox(&CalcParams::saturdayOnly, QStringLiteral("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)"), p));
        l->addWidget(makeCheckBox(&CalcParams::recalcOnlyAfterThree, QStringLiteral("Neuberechnung  nur wenn ein 3er erzielt wurde"), p));
        l->addWidget(makeHeading("Label124", QStringLiteral("Bearbeitunggebühr bei Ihrer Landeslotterie:"), p));
        // Line edits keep their text through a language switch; only hints reach them.
        auto* fee1 = c_.feeOneDraw = new QLineEdit(QStringLiteral("0,50"), p);
        fee1->setObjectName("Edit81");
        fee1->setFixedWidth(60);
        auto* fee2 = c_.feeTwoDraws = new QLineEdit(QStringLiteral("1,00"), p);
        fee2->setObjectName("Edit82");
        fee2->setFixedWidth(60);
        l->addWidget(row(p, {makeLabel("Label115", QStringLiteral("Für eine Ziehung:"), p), fee1,
                             makeLabel("Label116", QStringLiteral("Für eine Sa und Mi. Ziehung:"), p), fee2}));
        // Hidden and outside any layout, but still a child of the page and so still walked.
        auto* url = c_.makerUrl = new QLineEdit(p);
        url->setObjectName("URLEdit");
        url->hide();
        l->addStretch();
    }
    // Superzahl (hidden sub-page)
    {
        QWidget* p = page2("TabSheet8", QStringLiteral("Superzahl"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        // The items of this group are replaced by the first radio file of a language, those of the
        // next group by the second.
        auto* rg1 = c_.superzahlOption = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Superzahl Option"),
                                   {QStringLiteral("einfach per Zufall bestimmen"),
                                    QStringLiteral("die am seltensten gezogen Superzahl verwenden"),
                                    QStringLiteral("die am längsten ausstehende Superzahl verwenden")},
                                   1, p);
        // The first option is selected at start.
        rg1->setItemIndex(0);
        l->addWidget(rg1);
        auto* u19 = makeUpDown(&CalcParams::superzahlExcludeDraws, p);
        // the hint sits on the spin box, which the catalogue does not list
        auto u19Hint = [u19] {
            u19->setToolTip(translate(QStringLiteral("Bei Zufall und selten gezogenen Zahlen werden die letzt x darf "
                                                     "keine Superzahl aus den letzten x Ziehungen verwendet werden")));
        };
        u19Hint();
        // translate is called again whenever ProgramTexts changes, and the spin box as context
        // ends the connection when it is destroyed.
        connect(&ProgramTexts::instance(), &ProgramTexts::changed, u19, u19Hint);
        l->addWidget(row(p, {makeCheckBox(&CalcParams::superzahlExcludeOn, QStringLiteral("Superzahlen der letzten Ziehungen nicht verwenden"), p), u19}));
        auto* rg2 = c_.ticketOption = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Super6 und Spiel77 Option"),
                                   {QStringLiteral("einfach per Zufall bestimmen"), QStringLiteral("Losnummer noch nie gezogen"),
                                    QStringLiteral("letzten 6 Stellen der Losnummer nie gezogen"),
                                    QStringLiteral("letzten 5 Stellen der Losnummer nie gezogen"),
                                    QStringLiteral("letzten 4 Stellen der Losnummer nie gezogen")},
                                   1, p);
        // The fourth option is selected at start.
        rg2->setItemIndex(3);
        l->addWidget(rg2);
        l->addWidget(row(p, {c_.superzahlRare = makeButton("Superselten", QStringLiteral("Superzahl selten"), {}, p),
                             c_.superzahlPending = makeButton("SuperAus", QStringLiteral("Superzahl ausstehend"), {}, p)}));
        l->addStretch();
        // Index 4 is the fifth tab added, TabSheet8, this page itself.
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
    c_.analysisStartPicker = new DatePicker(QStringLiteral("DateTimePicker2"), panel);
    // A fixed start date for the analysis until the settings change it.
    c_.analysisStartPicker->setDate(QDate(2015, 10, 7));
    h->addWidget(c_.analysisStartPicker);
    auto* dist = c_.distributionChart = makeSpeedButton("SpeedButton200", {}, QStringLiteral("Verteilung der gezogenen Zahlen"), panel);
    dist->setIcon(standardIcon(QStyle::SP_FileDialogDetailedView));
    h->addWidget(dist);
    h->addWidget(c_.pairsChart = makeSpeedButton("SpeedButton1", QStringLiteral("2er"), {}, panel));
    h->addWidget(c_.triplesChart = makeSpeedButton("SpeedButton3", QStringLiteral("3er"), {}, panel));
    h->addWidget(c_.quadsChart = makeSpeedButton("SpeedButton2", QStringLiteral("4er"), {}, panel));
    h->addWidget(c_.sumsChart = makeSpeedButton("SpeedButton900", QStringLiteral("QS"), {}, panel));
    h->addWidget(c_.overdueChart2 = makeSpeedButton("SpeedButton9", QStringLiteral("Ausstehende"), {}, panel));
    auto* s33 = c_.superzahlChart = makeSpeedButton("SpeedButton33", QStringLiteral("Superzahl"), {}, panel);
    s33->hide();
    auto* s34 = c_.superzahlPendingChart = makeSpeedButton("SpeedButton34", QStringLiteral("Super offen"), {}, panel);
    s34->hide();
    h->addStretch();
    v->addWidget(panel);
    v->addWidget(c_.chart = makeChart(QStringLiteral("Chart1"), page), 1);
    return page;
}

QWidget* TForm1::buildDatenbankPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet9");
    auto* g = new QGridLayout(page);
    c_.drawDatePicker = new DatePicker(QStringLiteral("DateTimePicker1"), page);
    // The draw picker starts on today's date.
    c_.drawDatePicker->setDate(QDate::currentDate());
    auto* show = c_.showDraw = makeSpeedButton("SpeedButton5", {}, QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"), page);
    show->setIcon(standardIcon(QStyle::SP_DialogApplyButton));
    g->addWidget(row(page, {c_.drawDatePicker, show}), 0, 0, 1, 3);
    auto* label29 = c_.drawLine = makeLabel("Label29", {}, page);
    QFont bold = label29->font();
    bold.setBold(true);
    label29->setFont(bold);
    g->addWidget(label29, 1, 0, 1, 3);
    g->addWidget(c_.enterDraw = makeBitmapButton(c_.bitmapButtons, "BitBtn8", QStringLiteral("Eingeben"), QStringLiteral("manuelle eingaben der Ziehungsdaten."), page), 2, 0);
    g->addWidget(c_.deleteDraw = makeBitmapButton(c_.bitmapButtons, "BitBtn6", QStringLiteral("Löschen"), QStringLiteral("Löschen der aktuell angezeigten Ziehung"), page), 2, 1);
    auto* stop = c_.stopUpdate = makeSpeedButton("SpeedButton8", {}, QStringLiteral("Stoppt das Einlesen"), page);
    stop->setIcon(standardIcon(QStyle::SP_BrowserStop));
    stop->hide();
    g->addWidget(row(page, {c_.updateDatabase = makeBitmapButton(c_.bitmapButtons, "BitBtn1", QStringLiteral("&Datenbank aktualisieren"),
                                       QStringLiteral("Aktualisiert die Zahlen vom Server des Herstellers"), page),
                            stop}),
                 3, 0, 1, 2);
    g->addWidget(c_.parameterBackTest = makeBitmapButton(c_.bitmapButtons, "BitBtn9", QStringLiteral("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"),
                            QStringLiteral("Berechnung und Erfolg beginnend mit dem oben gewählten Datum"), page),
                 4, 0, 1, 3);
    g->addWidget(c_.drawComparison = makeBitmapButton(c_.bitmapButtons, "BitBtn19", QStringLiteral("Historische Analyse beginnend mit dem oben gewähltem Datum"),
                            QStringLiteral("Berechnung und Erfolg beginnend mit dem oben gewählten Datum"), page),
                 5, 0, 1, 3);
    // Each button's name and its German caption; the loop stores each button into c_ in the same
    // order.
    const char* charts[][2] = {{"Button2", "Paare suchen"},   {"Button3", "Dreier suchen"},
                               {"Button4", "Vierer suchen"},  {"Button5", "Ausstehende"},
                               {"Button8", "Superzahl ausstehende"}, {"Button9", "Primzahlen pro Tipp"},
                               {"Button10", "Ungerade pro Tipp"}, {"Button11", "Gerade pro Tipp"}};
    QPushButton** chartTargets[] = {&c_.pairsSearch, &c_.triplesSearch, &c_.quadsSearch, &c_.overdueSearch,
                                    &c_.superzahlPendingSearch, &c_.primesPerDraw, &c_.oddPerDraw, &c_.evenPerDraw};
    for (int i = 0; i < 8; ++i) {
        *chartTargets[i] = makeButton(QString::fromLatin1(charts[i][0]), QString::fromUtf8(charts[i][1]), {}, page);
        // Three per row from row 6: i = 0-2 on row 6, 3-5 on row 7, 6-7 on row 8.
        g->addWidget(*chartTargets[i], 6 + i / 3, i % 3);
    }
    struct Hidden {
        const char* name;
        const char* caption;
        bool bitmap;
    };
    const Hidden hidden[] = {{"BitBtn2", "Datenbank neu anlegen", true},
                             {"Button7", "Datenbank komplett neu aufbauen", false},
                             {"BitBtn3", "Export nach Text", true}};
    QPushButton** hiddenTargets[] = {&c_.rebuildFromStart, &c_.rebuildComplete, &c_.exportText};
    // These buttons stay hidden and outside the layout; only the first one gets a tooltip, and it
    // gets no status tip.
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromLatin1(hidden[i].name);
        const QString caption = QString::fromUtf8(hidden[i].caption);
        auto* b = *hiddenTargets[i] = hidden[i].bitmap ? makeBitmapButton(c_.bitmapButtons, name, caption, {}, page)
                                                       : makeButton(name, caption, {}, page);
        b->hide();
        if (i == 0)
            b->setToolTip(QStringLiteral("Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem Eingestellten "
                                         "Datum begonnen. Ein Datum bis 1956 ist möglich."));
    }
    c_.uploadDraws = makeSpeedButton("SpeedButton14", {}, {}, page);
    c_.uploadDraws->hide();
    // Row 9 and column 3, beyond the buttons, take the spare room so the grid keeps to the top
    // left.
    g->setRowStretch(9, 1);
    g->setColumnStretch(3, 1);
    return page;
}

QWidget* TForm1::buildInternetPage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet10");
    auto* g = new QGridLayout(page);
    auto* host = c_.proxyHost = new QLineEdit(page);
    host->setObjectName("ProxyHostEdit");
    auto* port = c_.proxyPort = new QLineEdit(QStringLiteral("80"), page);
    port->setObjectName("ProxyPortEdit");
    port->setFixedWidth(70);
    g->addWidget(makeLabel("Label117", QStringLiteral("Proxy-Server"), page), 0, 0);
    g->addWidget(host, 0, 1);
    g->addWidget(makeLabel("Label118", QStringLiteral("Proxy-Port"), page), 1, 0);
    g->addWidget(port, 1, 1, Qt::AlignLeft);
    // Hidden, but its state is still kept, since makeCheckBox records it in flagBoxes.
    makeCheckBox(&CalcParams::linkPage, QStringLiteral("Linkseite aktivieren"), page)->hide();
    int r = 2;
    // Seven link labels fill rows 2 to 8 across both columns; r ends at 9, the row that takes the
    // stretch.
    for (const char* name : {"Label52", "Label54", "Label56", "Label1", "Label2", "Label3", "Label4"}) {
        auto* link = makeLinkLabel(QString::fromLatin1(name), {}, page);
        QFont f = link->font();
        f.setBold(true);
        link->setFont(f);
        c_.linkLabels.push_back(link);
        g->addWidget(link, r++, 0, 1, 2);
    }
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
    return page;
}

QWidget* TForm1::buildDigitPage(DigitPageControls& d, const char* sheet, const char* back, const char* label,
                               const char* forward, const char* chart, const char* radio,
                               const std::vector<std::pair<const char*, const char*>>& buttons)
{
    auto* page = d.page = new QWidget;
    page->setObjectName(QString::fromLatin1(sheet));
    auto* v = new QVBoxLayout(page);
    v->addWidget(row(page, {d.back = makeSpeedButton(QString::fromLatin1(back), QStringLiteral("<"), {}, page),
                            d.line = makeLabel(QString::fromLatin1(label), {}, page),
                            d.forward = makeSpeedButton(QString::fromLatin1(forward), QStringLiteral(">"), {}, page)}));
    v->addWidget(d.chart = makeChart(QString::fromLatin1(chart), page), 1);
    // Both pages start on their second option.
    d.mode = new RadioGroup(QString::fromLatin1(radio), {}, {QStringLiteral("wie oft"), QStringLiteral("ausstehend")}, 2,
                            page);
    d.mode->setItemIndex(1);
    auto* h = new QHBoxLayout;
    h->addWidget(d.mode);
    // two rows of position buttons, so the page fits the window's designed width
    auto* grid = new QGridLayout;
    // Half the buttons, rounded up: Super6's 7 buttons give 4 columns with 4 and 3 in its two
    // rows, and Spiel 77's 8 give 4 and 4.
    const int columns = int(buttons.size() + 1) / 2;
    for (const auto& [name, caption] : buttons) {
        d.positions.push_back(
            makeBitmapButton(c_.bitmapButtons, QString::fromLatin1(name), QString::fromLatin1(caption), {}, page));
        // The button's index, counted after it is added, picks its cell.
        const int i = int(d.positions.size()) - 1;
        grid->addWidget(d.positions.back(), i / columns, i % columns);
    }
    h->addLayout(grid, 1);
    v->addLayout(h);
    return page;
}

void TForm1::SpeedButton5Click() { navigator_->showPickedDraw(); }
void TForm1::SpeedButton6Click() { navigator_->stepBack(); }
void TForm1::SpeedButton7Click() { navigator_->stepForward(); }
int TForm1::Komplettcheck() { return tipRows_->Komplettcheck(); }
void TForm1::Schlieen1Click() { close(); }
void TForm1::ZiffernpilotClick() { drawUpdate_->start(); }
void TForm1::Aktualisieren1Click() { ZiffernpilotClick(); }
void TForm1::SpeedButton8Click() { drawUpdate_->stop(); }
void TForm1::BitBtn8Click() { drawEntry_->enterDraw(); }
void TForm1::BitBtn4Click() { drawEntry_->deleteShownDraw(); }
void TForm1::SpeedButton4Click() { historySearch_->search(); }
void TForm1::SpeedButton2Click() { charts_->numberDistribution(); }
void TForm1::Label28Click()
{
    // while the parameter back-test runs, "Stoppen" ends it
    if (!backTests_->requestStop())
        calculation_->startOrStop();
}
// The menu command does what the button does, stop included.
void TForm1::Berechnen1Click() { Label28Click(); }

void TForm1::TippEditClick(int row)
{
    TForm6* form6 = forms().form6;
    if (!form6)
        return;
    // Example: row 2 gives a title of "3. " followed by message 24 in the current language.
    form6->setWindowTitle(QString::number(row + 1) + QStringLiteral(". ") + state_.messages[24]);
    TippEdit(*form6, *tipRows_, row, state_.messages);
}

void TForm1::setOuterSize(int width, int height)
{
    // a stored size larger than the screen would make a window nobody can handle
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    // A negative argument keeps the stored wish for that side. max() keeps the upper bound at
    // least the minimum, as std::clamp needs. Example: minimum 601 on a 1920-wide screen gives
    // 1920 for 3000 and 601 for 500.
    if (width >= 0)
        wantedOuterSize_.setWidth(std::clamp(width, minimumWidth(), std::max(minimumWidth(), screen.width())));
    if (height >= 0)
        wantedOuterSize_.setHeight(std::clamp(height, minimumHeight(), std::max(minimumHeight(), screen.height())));
    // The frame is the outer size minus the client size; before the window system has framed the
    // window it is null, and the outer size is then taken as the client size.
    const QSize frame = frameGeometry().size() - size();
    resize(wantedOuterSize_.width() >= 0 ? wantedOuterSize_.width() - frame.width() : this->width(),
           wantedOuterSize_.height() >= 0 ? wantedOuterSize_.height() - frame.height() : this->height());
    // With a null frame the size is reapplied once the real frame is known.
    outerSizePending_ = frame.isNull();
}

bool TForm1::event(QEvent* e)
{
    // The base class handles the event first, so the geometry read below is the new one.
    const bool handled = QMainWindow::event(e);
    if (outerSizePending_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)
        && !(frameGeometry().size() - size()).isNull()) {
        outerSizePending_ = false;
        // Reapplies the stored outer size with the now-known frame; the call also clears the
        // pending flag, since the frame is no longer null.
        setOuterSize(-1, -1);
        frame_->fitToPages();
    }
    return handled;
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // FormShow runs at the first show only. inFormShow_ holds off close requests meanwhile, and
    // showing again after hiding does not repeat it.
    if (!shown_) {
        shown_ = true;
        inFormShow_ = true;
        FormShow();
        inFormShow_ = false;
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // After the final close every further close is accepted without another FormClose.
    if (closed_) {
        e->accept();
        return;
    }
    // Every close request ends the program, whatever is open or running: from the first one
    // on no box waits for an answer and nothing new is sent, opened or launched; each box
    // ends as refused, each job at its next safe point, and the close comes back until
    // nothing is left (a job's own end or the timer).
    beginEnding();
    sweep_->endOthers();
    // Ignored while work goes on; the ending timer or a job's end calls close again later.
    if (workGoesOn() || sweep_->othersOpen()) {
        e->ignore();
        return;
    }
    // FormClose runs only on this path, once, after every job has stopped.
    ending_.stop();
    closed_ = true;
    FormClose();
    emit closedForGood();
    e->accept();
}

void TForm1::beginEnding()
{
    // The timer's running state marks an ending already under way, so the request and the sweep
    // start once.
    if (ending_.isActive())
        return;
    programEnd::request();
    sweep_->start();
    ending_.start();
}

bool TForm1::workGoesOn()
{
    // Each job is asked to stop; the back-test and the calculation first put back what they
    // changed (the relaxed settings, the number-list box, the rows), so the settings saved
    // are what the user last saw complete. An append already made stays.
    bool busy = false;
    // Each job is asked every time, without stopping at the first busy one, so all of them get
    // their stop request in the same pass.
    if (backTests_ && backTests_->deferClose())
        busy = true;
    if (calculation_ && calculation_->deferClose())
        busy = true;
    if (drawUpdate_ && drawUpdate_->running()) {
        drawUpdate_->stop();
        busy = true;
    }
    if (drawsFileTools_ && drawsFileTools_->running()) {
        drawsFileTools_->requestStop();
        busy = true;
    }
    // a request under way is broken off by the end; its handler still has to return
    return busy || state_.handInRunning || waitsUnderWay() > 0;
}

void TForm1::closeOnRequest()
{
    // A signal during the start-up is served once it is over, so a half-loaded window never
    // writes its settings; a box the start-up waits on ends as refused meanwhile.
    if (inFormShow_ || !shown_) {
        // Starts the ending so boxes opened by the start-up end as refused, then checks again in
        // 50 ms.
        beginEnding();
        QTimer::singleShot(50, this, &TForm1::closeOnRequest);
        return;
    }
    close();
}

void TForm1::saveForSession()
{
    // Writes settings only from a window that finished starting and has not closed yet; FormClose
    // after closing has already run.
    if (shown_ && !inFormShow_ && !closed_)
        FormClose();
}

} // namespace zp

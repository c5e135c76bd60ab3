/*
 * Builds the prize form and keeps its sums current. Each of the PrizeClassCount rows pairs a count
 * field and a quota field with a prize label. Any edit in either field runs Edit9Change, which
 * passes every field's text to computePrizes and applies only what comes back. The two tool
 * buttons fill the quota fields, either from averageQuotas or from the quota page fetched over
 * HTTP, and the fields' change signals recompute the prizes as they fill. The second status panel
 * carries both the download outcome and the fields' conversion errors.
 */
#include "stats/ui/prizeform.h"
#include "platform/programtexts.h"

#include "platform/dates.h"
#include "platform/eventwait.h"
#include "platform/httpclient.h"
#include "platform/savefile.h"
#include "platform/strconv.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zp {

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Auswertung und Gewinnberechnung"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setContentsMargins(0, 0, 8, 0);
    setMinimumWidth(520);
    v->addLayout(grid);
    // the language switch finds each label by its name
    int labelNumber = 1;
    // Each call takes the next number, so the four headings below become Label1 to Label4 in the
    // order they are made.
    auto heading = [this, &labelNumber](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label%1").arg(labelNumber++));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    grid->addWidget(heading(QStringLiteral("Gewinnklasse")), 0, 0);
    grid->addWidget(heading(QStringLiteral("Anzahl")), 0, 1);
    grid->addWidget(heading(QStringLiteral("Gewinnquoten")), 0, 2);
    auto* sumHeading = heading(QStringLiteral("Summe"));
    sumHeading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(sumHeading, 0, 3);
    const char* classes[PrizeClassCount] = {"3", "3 + Zusatz", "4", "4 + Zusatz", "5", "5 + Zusatz", "6", "6 + Superzahl"};
    // Row k + 1 holds prize class k; for k = 0 the names are Label21, Edit1, Edit9 and Label12.
    for (int k = 0; k < PrizeClassCount; ++k) {
        auto* prizeClass = new QLabel(QString::fromLatin1(classes[k]), this);
        prizeClass->setObjectName(QStringLiteral("Label%1").arg(k + 21));
        grid->addWidget(prizeClass, k + 1, 0);
        auto* count = counts_[std::size_t(k)] = new QLineEdit(QStringLiteral("0"), this);
        count->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        count->setFixedWidth(60);
        count->setAlignment(Qt::AlignRight);
        grid->addWidget(count, k + 1, 1);
        auto* quota = quotas_[std::size_t(k)] = new QLineEdit(QStringLiteral("0"), this);
        quota->setObjectName(QStringLiteral("Edit%1").arg(k + 9));
        quota->setFixedWidth(110);
        quota->setAlignment(Qt::AlignRight);
        grid->addWidget(quota, k + 1, 2);
        auto* prize = prizes_[std::size_t(k)] = new QLabel(this);
        prize->setObjectName(QStringLiteral("Label%1").arg(k + 12));
        prize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        prize->setMinimumWidth(130);
        grid->addWidget(prize, k + 1, 3);
        // Both fields of every row feed one handler, which recomputes all rows at once.
        connect(count, &QLineEdit::textChanged, this, &TForm9::Edit9Change);
        connect(quota, &QLineEdit::textChanged, this, &TForm9::Edit9Change);
    }
    total_ = new QLabel(QStringLiteral("Summe"), this);
    total_->setObjectName(QStringLiteral("Label20"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = total_->font();
    bold.setBold(true);
    total_->setFont(bold);
    // The total sits below the last row and spans the quota and prize columns.
    grid->addWidget(total_, PrizeClassCount + 1, 2, 1, 2);

    auto* buttons = new QHBoxLayout;
    speedButton1_ = makeSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Ø-Quoten"),
                                    QStringLiteral("durchschnittlische Quote eintragen"), this);
    speedButton2_ = makeSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Quoten laden"),
                                    QStringLiteral("Gewinnquoten der Ziehung laden"), this);
    close_ = new QPushButton(QStringLiteral("Schließen"), this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(speedButton1_);
    buttons->addWidget(speedButton2_);
    buttons->addStretch();
    buttons->addWidget(close_);
    v->addLayout(buttons);
    connect(speedButton1_, &QToolButton::clicked, this, &TForm9::SpeedButton1Click);
    connect(speedButton2_, &QToolButton::clicked, this, &TForm9::SpeedButton2Click);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // Panel 0 reports the download's progress and size, and panel 1 reports what came of it along
    // with the fields' errors.
    for (int i = 0; i < 2; ++i) {
        panels_[std::size_t(i)] = new QLabel(bar);
        panels_[std::size_t(i)]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    }
    panels_[0]->setMinimumWidth(150);
    // a long text must not hold the form wider than its columns
    panels_[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(panels_[0]);
    bar->addWidget(panels_[1], 1);
    v->addWidget(bar);
}

void TForm9::Edit9Change()
{
    // The prize labels' current texts are passed in too, so computePrizes sees what is shown now.
    std::array<QString, PrizeClassCount> counts, quotas, shown;
    for (int k = 0; k < PrizeClassCount; ++k) {
        counts[std::size_t(k)] = counts_[std::size_t(k)]->text();
        quotas[std::size_t(k)] = quotas_[std::size_t(k)]->text();
        shown[std::size_t(k)] = prizes_[std::size_t(k)]->text();
    }
    const PrizeComputation c = computePrizes(counts, quotas, shown);
    // An empty optional leaves that field or label as it is.
    for (int k = 0; k < PrizeClassCount; ++k) {
        if (c.quotaEnabled[std::size_t(k)])
            quotas_[std::size_t(k)]->setEnabled(*c.quotaEnabled[std::size_t(k)]);
        if (c.prizes[std::size_t(k)])
            prizes_[std::size_t(k)]->setText(*c.prizes[std::size_t(k)]);
    }
    if (c.total)
        total_->setText(*c.total);
    // A box on every keystroke would stand in the way of typing; the bar tells instead.
    // Correcting a count passes through an empty field, so an error only covers what the
    // bar said (the quotas loaded, or not) and gives it back once it is mended.
    const bool errorShown = !lastError_.isEmpty() && panels_[1]->text() == lastError_;
    // Example: the bar says the quotas were loaded, and then a count is cleared. The error is
    // shown and the loaded text is saved. A second error in a row saves nothing, since the bar
    // still shows lastError_, so the saved text stays the first one. Once computePrizes reports no
    // error, the loaded text comes back. If something else has written the bar in the meantime,
    // nothing is restored.
    if (!c.error.isEmpty()) {
        if (!errorShown)
            textBeforeError_ = panels_[1]->text();
        panels_[1]->setText(c.error);
    } else if (errorShown) {
        panels_[1]->setText(textBeforeError_);
    }
    lastError_ = c.error;
}

void TForm9::SpeedButton1Click()
{
    const auto average = averageQuotas();
    // Each setText fires textChanged, so the prizes are recomputed as the averages go in.
    for (int k = 0; k < PrizeClassCount; ++k)
        quotas_[std::size_t(k)]->setText(average[std::size_t(k)]);
    Dialogs::current().showMessage(translate(QStringLiteral(
        "Diese Quoten sind etwa Werte um den Gewinn abzuschätzen, für die genaue Gewinnbestimmung tragen Sie "
        "bitte die genauen ermittelten Quoten ein.")));
}

void TForm9::SpeedButton2Click()
{
    const QString address = quotaPageAddress(quotaPageUrl);
    // Without an address nothing is fetched, and the bar and a message say why.
    if (address.isEmpty()) {
        panels_[1]->setText(translate(QStringLiteral("konnte Quote nicht laden")));
        Dialogs::current().showMessage(translate(QStringLiteral(
            "Für die Gewinnquoten ist keine Adresse eingestellt (Einstellung QuotaPageURL in Pilot59.reg).")));
        return;
    }
    // the same check and message as the draw update's
    QString portError;
    const std::optional<int> port = proxyPortFor(proxyHost.trimmed(), proxyPort, &portError);
    // With no proxy host, a missing port is accepted and 0 is passed. Only a named host with an
    // unusable port stops here.
    if (!port && !proxyHost.trimmed().isEmpty()) {
        Dialogs::current().showError(portError);
        return;
    }
    speedButton2_->setEnabled(false);
    // Re-enables the button on every return below, so it stays off only while this download runs.
    struct Enable {
        QToolButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{speedButton2_};

    panels_[0]->setText(translate(QStringLiteral("Loading")));
    // repaint draws the text at once, before the request starts.
    panels_[0]->repaint();
    HttpResponse response;
    runKeepingEventsAlive([&] {
        HttpClient client;
        client.setProxy(proxyHost.trimmed(), port.value_or(0));
        response = client.get(address);
    });
    // A transport failure shows the client's error and leaves the bar as it is.
    if (!response.transportOk) {
        Dialogs::current().showError(response.error);
        return;
    }
    // The body is stored as Quoten.txt in the program folder, then read back for parsing and
    // removed again.
    const QString file = programFolder + QStringLiteral("Quoten.txt");
    QString error;
    const bool stored = writeFileAtomically(file, response.body, &error);
    panels_[0]->setText(translate(QStringLiteral("Received %1 bytes")).arg(response.body.size()));
    panels_[1]->setText(translate(QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!")));
    // Example: a 404 answer shows "Failed : 404" followed by the reason phrase, and the stored
    // file is removed without being parsed. trimmed drops the trailing space when the phrase is
    // empty.
    if (response.status > 200) {
        panels_[0]->setText(translate(QStringLiteral("Failed : %1 %2")).arg(response.status).arg(response.reasonPhrase()).trimmed());
        panels_[1]->setText(translate(QStringLiteral("konnte Quote nicht laden")));
        QFile::remove(file);
        return;
    }
    QuotaPage page;
    // If the file could not be written, page keeps no quotas and the failure branch below shows
    // the write error.
    if (stored) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            page = parseQuotaPage(f.readAll(), drawDate);
        f.close();
        QFile::remove(file);
    }
    // Filling the quota fields recomputes the prizes through their change signals, and the bar
    // then names the draw date.
    if (page.quotas) {
        for (int k = 0; k < PrizeClassCount; ++k)
            quotas_[std::size_t(k)]->setText((*page.quotas)[std::size_t(k)]);
        panels_[0]->setText(translate(QStringLiteral("Angabe ohne Gewähr")));
        panels_[1]->setText(translate(QStringLiteral("Quote für den %1 geladen")).arg(dates::formatShortDate(drawDate)));
        return;
    }
    panels_[1]->setText(translate(QStringLiteral("konnte Quote nicht laden")));
    // Three failures are told apart here: the file could not be written, the page names the draw
    // date but its layout was not understood, or the date is not on the page at all.
    if (!stored)
        Dialogs::current().showError(error);
    else if (page.dateFound)
        Dialogs::current().showMessage(translate(QStringLiteral(
            "Die Seite der Gewinnquoten hat einen unbekannten Aufbau. Es wurden keine Quoten übernommen.")));
    else
        Dialogs::current().showMessage(translate(QStringLiteral("Auf der Seite der Gewinnquoten stehen keine Quoten für den %1."))
                                           .arg(dates::formatShortDate(drawDate)));
}

} // namespace zp

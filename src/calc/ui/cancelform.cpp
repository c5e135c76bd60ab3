/*
 * Builds the calculation's progress dialog: a label, a progress bar running 0..100 and an abort
 * button that closes the dialog. It also makes a 10 ms timer, which is created stopped.
 */
#include "calc/ui/cancelform.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zp {

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Berechnung läuft"));
    auto* v = new QVBoxLayout(this);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    v->addWidget(label1_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    v->addWidget(progress_);
    abort_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    abort_->setObjectName(QStringLiteral("BitBtn1"));
    v->addWidget(abort_, 0, Qt::AlignHCenter);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(10);
    connect(abort_, &QPushButton::clicked, this, &QDialog::close);
    connect(timer1_, &QTimer::timeout, this, &TForm7::Timer1Timer);
}

void TForm7::Timer1Timer()
{
    // Each tick undoes one level of the application's override cursor, paints at once instead of
    // waiting for the event loop, and keeps the keyboard focus on the abort button.
    QApplication::restoreOverrideCursor();
    repaint();
    abort_->setFocus();
}

} // namespace zp

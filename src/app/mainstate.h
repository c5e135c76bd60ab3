#pragma once
// The shared state of the main window, passed by reference to the logic that reads or
// writes it, so the side effects between the program's parts stay visible and testable.
#include "app/messagetexts.h"
#include "draws/currentdraw.h"
#include "stats/statisticseries.h"

#include <QString>
#include <array>

namespace zp {

struct MainState {
    // draw shown and evaluated
    CurrentDraw currentDraw;

    // result of the last tip check
    std::array<quint8, 9> hitFlags{};   // 1..8; 0 miss, 1 drawn number, 2 bonus number
    quint8 hitCount = 0;
    quint8 bonusHit = 0;
    // [hits 0..6][0 without bonus, 1 with bonus]
    std::array<std::array<quint32, 2>, 7> winClassCounters{};
    bool tipsValid = false;

    double analysisStart = 0;
    double analysisEnd = 0;
    int lastHeight = 0;
    QString programFolder;               // trailing '/'
    QString drawsFileName = "ZahlenUK.dat";
    QString soundFile = "yippee.wav";
    qint32 maxRuns = 100000;
    bool calculationRunning = false;
    bool drawUpdateRunning = false;      // the update lets events through between requests
    QString drawServerUrl;               // setting DrawServerURL: base address, no path

    QString losnummer;                   // ticket number, seven digits
    qint32 neuerSchein = 0;
    qint32 spiel77Ja = 0;
    qint32 super6Ja = 0;
    qint32 glueckJa = 0;
    qint32 land = 0;        // fields start at zero; start-up sets the defaults
    qint32 tippTop = 0;
    qint32 tippLeft = 0;
    qint32 sprache = 0;

    MessageTexts messages;

    // what Chart1 shows: the bars of Series2, the value-axis range and the summary line
    StatisticSeries series;

    QString drawsFilePath() const { return programFolder + drawsFileName; }
};

} // namespace zp

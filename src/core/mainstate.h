#pragma once
// The shared state of the main window, in named parts. Routines take the part they touch,
// so the side effects between the program's parts stay visible and testable; MainState
// joins the parts so the window can hand the whole to code that needs several.
#include "core/currentdraw.h"
#include "core/links.h"
#include "core/messagetexts.h"
#include "core/statisticseries.h"

#include <QString>
#include <array>

namespace zp {

// What the last tip check left: the draw it ran against and its hits.
struct EvaluationResults {
    CurrentDraw currentDraw;
    std::array<quint8, 9> hitFlags{};   // 1..8; 0 miss, 1 drawn number, 2 bonus number
    quint8 hitCount = 0;
    quint8 bonusHit = 0;
    // [hits 0..6][0 without bonus, 1 with bonus]
    std::array<std::array<quint32, 2>, 7> winClassCounters{};
};

// The draws the statistics and filters look at.
struct AnalysisWindow {
    double analysisStart = 0;
    double analysisEnd = 0;
};

// What is under way. A calculation and the draw update let events through, so other long
// actions check these before they start.
struct RunFlags {
    bool tipsValid = false;
    bool calculationRunning = false;     // the whole run, from the click to its end
    bool drawUpdateRunning = false;
    bool handInRunning = false;          // "Ab&geben" waits for the submission service
};

// Settings kept in fields rather than controls.
struct MirroredSettings {
    int lastHeight = 0;
    qint32 maxRuns = 100000;
    QString drawServerUrl;               // setting DrawServerURL: base address, no path
    QString evaluationPageUrl;           // setting EvaluationPageURL: the online evaluation page
    QString scriptServerUrl;             // setting ScriptServerURL: the click-script refresh
    QString clickScriptDownloadUrl;      // setting ClickScriptDownloadURL: the click-script installer
    QString quotaPageUrl;                // setting QuotaPageURL: the quota server
    // the online hand-in's addresses (settings of the same names)
    QString submissionServiceUrl;        // SubmissionServiceURL
    QString portalUrl;                   // PortalURL
    QString portalPartnerRef;            // PortalPartnerRefURL: the six-digit partner reference
    QString makerSiteUrl;                // MakerSiteURL
    QString losnummer;                   // ticket number, seven digits
    qint32 neuerSchein = 0;
    qint32 spiel77Ja = 0;
    qint32 super6Ja = 0;
    qint32 glueckJa = 0;
    qint32 land = 0;        // fields start at zero; start-up sets the defaults
    qint32 tippTop = 0;
    qint32 tippLeft = 0;
    qint32 sprache = 0;
};

struct ProgramFiles {
    QString programFolder;               // trailing '/'
    QString drawsFileName = "ZahlenUK.dat";
    QString soundFile = "yippee.wav";
    QString saveDialogFileName;          // SaveDialog1's file name, kept until its next use
};

struct MainState : EvaluationResults, AnalysisWindow, RunFlags, MirroredSettings, ProgramFiles {
    MessageTexts messages;
    FrameAddresses addresses;
    // what Chart1 shows: the bars of Series2, the value-axis range and the summary line
    StatisticSeries series;
    // date of the draw the window shows; scans move currentDraw, never this
    double shownDrawDate = 0;
};

} // namespace zp

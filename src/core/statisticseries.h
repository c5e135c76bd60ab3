#pragma once
// What a statistic routine leaves in the chart: the bars of Series2 with their colours, the
// value-axis range and the summary line. Other parts of the program read it back as data.
// Header only, so the calculation logic can read it without the chart code.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace zp {

constexpr quint32 kChartGreen = 0x008000;
constexpr quint32 kChartRed = 0xFF0000;

struct StatPoint {
    int x = 0;
    int y = 0;
    quint32 rgb = kChartGreen;
};

struct StatisticSeries {
    std::vector<StatPoint> points;    // ascending x, point k belongs to x = first x + k
    bool series1Active = false;       // only the per-year chart uses Series1
    bool autoScale = false;           // value axis scales itself
    // Value-axis range. A self-scaled axis shows bars from 0 to the largest value, so that
    // is the range a reader sees.
    double minimum = 0;
    double maximum = 0;
    QString title;                    // summary line under the chart

    int count() const { return int(points.size()); }
    // value of point p, counted from 1 as the readers count
    int value(int p) const { return points.at(std::size_t(p - 1)).y; }
};

} // namespace zp

// Writes a draws file of a long synthetic history into a program folder, so the start-up
// benchmark starts the program as a user with years of draws does.
#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "platform/dates.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program folder> <draws>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    zp::DrawsFile(folder).append(fixtures::syntheticHistory(std::atoi(argv[2]), zp::dates::today() - 1));
    return 0;
}

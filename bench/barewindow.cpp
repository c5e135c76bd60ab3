// The yardstick for the program's start: a bare Qt Widgets window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    const QStringList args = app.arguments();
    window.resize(args.value(1, QStringLiteral("601")).toInt(), args.value(2, QStringLiteral("500")).toInt());
    window.show();
    return app.exec();
}

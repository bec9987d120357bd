// The floor of any Qt Widgets program here, in the two ways quorvin starts:
//   startupfloor FILE      an empty main window of 635 x 499 rendered
//                          offscreen into a PNG, then exit;
//   startupfloor --window  the same window shown on the display, until the
//                          program is ended;
//   startupfloor --window-with-menus
//                          that window with a menu bar of quorvin's four
//                          titles, and nothing in the menus: what any window
//                          with a text in it pays before it is shown.
// bench/startup_bench.cpp measures quorvin against them.

#include <cstring>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const bool menus = std::strcmp(argv[1], "--window-with-menus") == 0;
    const bool window = menus || std::strcmp(argv[1], "--window") == 0;
    if (!window)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow frame;
    if (menus) {
        for (const char* title : {"&File", "&View", "&Window", "&Help"})
            frame.menuBar()->addMenu(QString::fromLatin1(title));
    }
    frame.resize(635, 499);
    if (window) {
        frame.show();
        return QApplication::exec();
    }
    QImage image(frame.size(), QImage::Format_RGB32);
    frame.render(&image);
    return image.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

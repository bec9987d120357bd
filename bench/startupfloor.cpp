// The floor for any Qt Widgets program here: an empty main window of
// 635 x 499 rendered offscreen into a PNG, then exit. quorvin --screenshot is
// measured against it (bench/startup_compare.py).

#include <QApplication>
#include <QImage>
#include <QMainWindow>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(635, 499);
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    return image.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

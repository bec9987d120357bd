#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "app/extensioniconstyle.h"

using namespace quorvin;

namespace {

// Whether an image format plugin is loaded into this process.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

}  // namespace

class ExtensionIconStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new ExtensionIconStyle(QApplication::style())); }

    // The test functions run in this order: the first needs a process that
    // has read no image yet.
    void barsLoadNoImagePlugin()
    {
        QVERIFY(!ImagePluginLoaded());
        QMainWindow frame;
        frame.menuBar()->addMenu(QStringLiteral("&File"));
        frame.addToolBar(new QToolBar(QStringLiteral("Bar")));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(!ImagePluginLoaded());

        // The check sees the plugins once an arrow is read as the style
        // itself reads it.
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        QVERIFY(!style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).isNull());
        QVERIFY(ImagePluginLoaded());
    }

    void arrowsDrawAsTheStylesOwn_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("arrow");
        QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton;
    }

    void arrowsDrawAsTheStylesOwn()
    {
        QFETCH(QStyle::StandardPixmap, arrow);
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        const QIcon deferred = style->standardIcon(arrow);
        const QIcon own = style->baseStyle()->standardIcon(arrow);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
        for (const int side : {8, 16, 32}) {
            const QSize size(side, side);
            QCOMPARE(deferred.actualSize(size), own.actualSize(size));
            QCOMPARE(deferred.pixmap(size).toImage(), own.pixmap(size).toImage());
            QCOMPARE(deferred.pixmap(size, QIcon::Disabled).toImage(), own.pixmap(size, QIcon::Disabled).toImage());
        }
    }

    void otherIconsComeFromTheStyle()
    {
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        const QSize size(16, 16);
        QCOMPARE(style->standardIcon(QStyle::SP_ArrowUp).pixmap(size).toImage(),
                 style->baseStyle()->standardIcon(QStyle::SP_ArrowUp).pixmap(size).toImage());
    }
};

QTEST_MAIN(ExtensionIconStyleTest)
#include "extensioniconstyle_test.moc"

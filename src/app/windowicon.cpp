#include "app/windowicon.h"

#include <QImageReader>
#include <QPixmap>

namespace quorvin {

QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        // Read as PNG and nothing else: left to find the format, Qt would
        // load every image plugin to ask which of them reads the file.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/quorvin.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace quorvin

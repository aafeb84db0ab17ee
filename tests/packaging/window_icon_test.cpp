// SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon is the raster icon from the resources; an icon that fails to load is silently
// empty and desktops show a generic one.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>

#include "picture_loader.h"

class WindowIcon : public QObject {
  Q_OBJECT

 private slots:
  void theIconDrawsAtEverySizeADesktopAsksFor_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 128}) QTest::addRow("%dpx", size) << size;
  }

  void theIconDrawsAtEverySizeADesktopAsksFor() {
    QFETCH(int, size);
    const QIcon icon = snl::screens::windowIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (qAlpha(pixel) == 255) ++opaque;
        colours.insert(pixel);
      }
    }
    // A drawing, not an empty or one-colour square.
    QVERIFY2(opaque > size * size / 4, qPrintable(QStringLiteral("%1 opaque").arg(opaque)));
    QVERIFY2(colours.size() >= 3, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
  }
};

QTEST_MAIN(WindowIcon)
#include "window_icon_test.moc"

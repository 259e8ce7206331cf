// SPDX-License-Identifier: MIT
// The theme icons against the emblem they are made from: the 32 px PNG is
// the emblem pixel for pixel, every other size is a nearest-neighbour copy
// with no colour that the emblem lacks, and the SVG paints the same pixels.
#include "calc/emblem.xpm"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Converting to ARGB32 here and in Png puts both sides in one format, so pixel() values compare as
// whole QRgb numbers, alpha included.
QImage Emblem() { return QImage(emblem_xpm).convertToFormat(QImage::Format_ARGB32); }

// The single arg(size) fills both %1 marks, so 48 gives the folder 48x48. A file that cannot be
// loaded is recorded without stopping the test and comes back as a null image, which the callers'
// size checks then turn into a stop.
QImage Png(int size) {
  const QString path = QStringLiteral(ICON_FOLDER "/%1x%1/apps/tavoline32.png").arg(size);
  QImage image(path);
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QList<int> Sizes() {
  QList<int> sizes;
  // toInt gives 0 for an entry that is no number, which the comparison with the expected list then
  // reports.
  for (const QString& s : QStringLiteral(ICON_SIZES).split(',')) sizes << s.toInt();
  return sizes;
}

TEST(IconsTest, ThirtyTwoPixelIconIsTheEmblemPixelForPixel) {
  const QImage emblem = Emblem();
  ASSERT_EQ(emblem.size(), QSize(32, 32));
  const QImage icon = Png(32);
  ASSERT_EQ(icon.size(), emblem.size());
  int transparent = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_EQ(icon.pixel(x, y), emblem.pixel(x, y)) << "at " << x << ", " << y;
      transparent += qAlpha(emblem.pixel(x, y)) == 0;
    }
  }
  EXPECT_GT(transparent, 300);  // the mask came through
}

TEST(IconsTest, EverySizeIsANearestNeighbourCopy) {
  const QImage emblem = Emblem();
  QSet<QRgb> palette;
  // The set holds alpha along with colour, so a half-transparent edge pixel counts as foreign too.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) palette.insert(emblem.pixel(x, y));
  const QList<int> sizes = Sizes();
  EXPECT_EQ(sizes, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
  for (int size : sizes) {
    const QImage icon = Png(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        ASSERT_TRUE(palette.contains(icon.pixel(x, y))) << size << " px: blurred at " << x << ", " << y;
      }
    }
    // Sizes such as 48 have no whole factor and get the palette check alone.
    if (size % 32 == 0) {  // whole multiples: each emblem pixel a full square
      // For 64 px k is 2, so icon columns 10 and 11 must both show emblem column 5.
      const int k = size / 32;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          ASSERT_EQ(icon.pixel(x, y), emblem.pixel(x / k, y / k)) << size << " px at " << x << ", " << y;
    }
  }
}

TEST(IconsTest, ScalableIconPaintsTheEmblemPixels) {
  QFile file(QStringLiteral(ICON_FOLDER "/scalable/apps/tavoline32.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 32 32\""))) << svg.left(300).toStdString();

  QImage painted(32, 32, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. Alpha 0 also marks a pixel as not yet painted, which the
  // overlap check below relies on.
  painted.fill(Qt::transparent);
  const QRegularExpression rect(
      QStringLiteral("<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"1\" fill=\"(#[0-9a-f]{6})\"/>"));
  int rects = 0;
  for (const QRegularExpressionMatch& m : rect.globalMatch(svg)) {
    const int x = m.captured(1).toInt(), y = m.captured(2).toInt(), w = m.captured(3).toInt();
    const QRgb colour = QColor(m.captured(4)).rgba();
    // Each rect is a run one pixel high: x 3 with width 4 paints columns 3 to 6.
    for (int i = x; i < x + w; ++i) {
      ASSERT_EQ(qAlpha(painted.pixel(i, y)), 0) << "painted twice at " << i << ", " << y;
      painted.setPixel(i, y, colour);
    }
    ++rects;
  }
  // Rects the pattern does not match are skipped by the loop, so only this count reveals them.
  EXPECT_EQ(svg.count(QStringLiteral("<rect")), rects) << "a rect of another form";
  const QImage emblem = Emblem();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(painted.pixel(x, y), emblem.pixel(x, y)) << x << ", " << y;
}

}  // namespace

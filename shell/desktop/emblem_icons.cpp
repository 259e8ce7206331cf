// SPDX-License-Identifier: MIT
// Writes the window's emblem as the program's icons for the hicolor theme:
// PNG files at each size, scaled nearest-neighbour so that the pixel art
// stays sharp, and an SVG with one square per pixel of the same image.
// Reads the XPM that the window compiles in, so the icons never drift apart.
// usage: emblem_icons OUTPUT_FOLDER SIZE...
//   writes OUTPUT_FOLDER/<n>x<n>/apps/tavoline32.png for each SIZE and
//   OUTPUT_FOLDER/scalable/apps/tavoline32.svg
#include "calc/emblem.xpm"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

bool WritePng(const QImage& emblem, const QString& folder, int size) {
  const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
  if (!QDir().mkpath(dir)) return false;
  const QImage icon = emblem.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return icon.save(dir + "/tavoline32.png", "PNG");
}

// One rectangle for each run of equal opaque pixels in a row.
bool WriteSvg(const QImage& emblem, const QString& folder) {
  const QString dir = folder + "/scalable/apps";
  if (!QDir().mkpath(dir)) return false;
  QFile file(dir + "/tavoline32.svg");
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream out(&file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << emblem.width() << "\" height=\""
      << emblem.height() << "\" viewBox=\"0 0 " << emblem.width() << ' ' << emblem.height()
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < emblem.height(); ++y) {
    for (int x = 0; x < emblem.width();) {
      const QRgb colour = emblem.pixel(x, y);
      int end = x + 1;
      while (end < emblem.width() && emblem.pixel(end, y) == colour) ++end;
      if (qAlpha(colour) != 0) {
        out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
            << "\" height=\"1\" fill=\"" << QColor(colour).name() << "\"/>\n";
      }
      x = end;
    }
  }
  out << "</svg>\n";
  out.flush();
  return out.status() == QTextStream::Ok && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: emblem_icons OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QImage emblem = QImage(emblem_xpm).convertToFormat(QImage::Format_ARGB32);
  if (emblem.isNull()) {
    std::fprintf(stderr, "emblem_icons: the emblem cannot be read\n");
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    if (size <= 0 || !WritePng(emblem, folder, size)) {
      std::fprintf(stderr, "emblem_icons: cannot write the %s px icon\n", argv[i]);
      return 1;
    }
  }
  if (!WriteSvg(emblem, folder)) {
    std::fprintf(stderr, "emblem_icons: cannot write the scalable icon\n");
    return 1;
  }
  return 0;
}

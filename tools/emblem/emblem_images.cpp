// SPDX-License-Identifier: MIT
// Writes the form's emblem (calc/emblem.xpm, the picture the windows show)
// as the images each system installs: PNG at any size, a Windows icon of
// several sizes, an SVG of one rectangle per run of equal pixels. Run at
// build time on the build machine, by every build that ships an icon. Qt
// reads the XPM and writes the PNG and ICO files; the output depends on
// the input alone (no time, no random data), so builds stay reproducible.
// usage:
//   emblem_images EMBLEM.xpm png OUT.png SIZE
//   emblem_images EMBLEM.xpm ico OUT.ico SIZE...
//   emblem_images EMBLEM.xpm svg OUT.svg [EXTENT]
// Sizes are scaled nearest-neighbour, so that the pixel art stays sharp.
// EXTENT is the SVG's width and height (the emblem's pixels when left out;
// "100%" fills the element it is placed in).
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

// Each pixel of the result takes the emblem's pixel at the same place, by
// whole-pixel division, so that every build machine's Qt scales alike.
QImage Scaled(const QImage& emblem, int size) {
  QImage out(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      out.setPixel(x, y, emblem.pixel(x * emblem.width() / size, y * emblem.height() / size));
  return out;
}

// A size in pixels up to `largest`.
std::optional<int> Size(const QString& text, int largest) {
  bool ok = false;
  const int size = text.toInt(&ok);
  if (!ok || size <= 0 || size > largest) return std::nullopt;
  return size;
}

std::optional<QByteArray> Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, format).write(image)) return std::nullopt;
  return bytes;
}

// Qt's icon handler leaves the bits past the end of each row of the AND
// mask as the memory held them; they are cleared, so that the same picture
// always gives the same bytes. The bitmap is its header, the colour rows (4
// bytes a pixel), then the mask's rows, each padded to 4 bytes.
void ClearMaskPadding(QByteArray& bitmap, int width, int height) {
  constexpr int kInfoHeader = 40;
  const int row = (width + 31) / 32 * 4;
  const qsizetype mask = kInfoHeader + qsizetype(4) * width * height;
  for (int y = 0; y < height; ++y) {
    for (int bit = width; bit < row * 8; ++bit) {
      const qsizetype at = mask + qsizetype(y) * row + bit / 8;
      if (at < bitmap.size()) bitmap[at] = char(bitmap[at] & ~(0x80 >> (bit % 8)));
    }
  }
}

// A Windows icon of one image for each size: Qt writes each image, the
// small ones as 32-bit bitmaps with their AND mask (which systems before the
// alpha channel use), the large ones as PNG (as Windows keeps them); here
// they are only put under one directory. Qt's icon handler writes a file
// of one image, whose directory entry is taken as it is.
std::optional<QByteArray> Icon(const QList<QImage>& images) {
  constexpr int kHeader = 6, kEntry = 16;
  constexpr int kPngFrom = 256;  // images of this size and up are stored as PNG
  QByteArray directory, data;
  // Little-endian, as every number of the format.
  auto put = [&directory](qint64 v, int bytes) {
    for (int i = 0; i < bytes; ++i) directory.append(char((v >> (8 * i)) & 0xFF));
  };
  put(0, 2);  // reserved
  put(1, 2);  // an icon (not a cursor)
  put(images.size(), 2);
  qint64 offset = kHeader + kEntry * images.size();
  for (const QImage& image : images) {
    QByteArray entry, bytes;
    if (image.width() >= kPngFrom) {
      const std::optional<QByteArray> png = Encoded(image, "PNG");
      if (!png) return std::nullopt;
      bytes = *png;
      // A size of 256 is written as 0 in the entry's byte.
      entry.append(char(image.width() % 256)).append(char(image.height() % 256)).append(2, '\0');
      entry.append("\x01\x00\x20\x00", 4);  // one plane, 32 bits
    } else {
      const std::optional<QByteArray> ico = Encoded(image, "ICO");
      if (!ico || ico->size() < kHeader + kEntry) return std::nullopt;
      entry = ico->mid(kHeader, 8);
      bytes = ico->mid(kHeader + kEntry);
      ClearMaskPadding(bytes, image.width(), image.height());
    }
    directory += entry;
    put(bytes.size(), 4);
    put(offset, 4);
    offset += bytes.size();
    data += bytes;
  }
  return directory + data;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// One rectangle for each run of equal opaque pixels in a row; `extent` is
// the width and height (the emblem's pixels when empty).
QString Svg(const QImage& emblem, const QString& extent) {
  QString out;
  QTextStream s(&out);
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
    << (extent.isEmpty() ? QString::number(emblem.width()) : extent) << "\" height=\""
    << (extent.isEmpty() ? QString::number(emblem.height()) : extent) << "\" viewBox=\"0 0 " << emblem.width() << ' ' << emblem.height() << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < emblem.height(); ++y) {
    for (int x = 0; x < emblem.width();) {
      const QRgb colour = emblem.pixel(x, y);
      int end = x + 1;
      while (end < emblem.width() && emblem.pixel(end, y) == colour) ++end;
      if (qAlpha(colour) != 0) {
        s << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x << "\" height=\"1\" fill=\""
          << QColor(colour).name() << "\"/>\n";
      }
      x = end;
    }
  }
  s << "</svg>\n";
  return out;
}

int Usage() {
  std::fputs("usage: emblem_images EMBLEM.xpm png OUT.png SIZE\n"
             "       emblem_images EMBLEM.xpm ico OUT.ico SIZE...\n"
             "       emblem_images EMBLEM.xpm svg OUT.svg [EXTENT]\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  // The image plugins (the icon handler) are found through the application.
  const QCoreApplication application(argc, argv);
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString format = QString::fromLocal8Bit(argv[2]);
  const QString target = QString::fromLocal8Bit(argv[3]);
  QStringList rest;
  for (int i = 4; i < argc; ++i) rest << QString::fromLocal8Bit(argv[i]);

  QImageReader reader(source, "XPM");
  const QImage emblem = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (emblem.isNull()) {
    std::fprintf(stderr, "emblem_images: %s: %s\n", argv[1],
                 reader.error() == QImageReader::FileNotFoundError ? "no such file" : "no XPM picture");
    return 1;
  }
  QList<QImage> images;
  if (format == "png" || format == "ico") {
    if (rest.isEmpty() || (format == "png" && rest.size() != 1)) return Usage();
    for (const QString& text : rest) {
      // 256 px is the largest image a Windows icon holds.
      const int largest = format == "ico" ? 256 : 4096;
      const std::optional<int> size = Size(text, largest);
      if (!size) {
        std::fprintf(stderr, "emblem_images: '%s' is no size from 1 to %d pixels\n", qPrintable(text), largest);
        return 2;
      }
      images << Scaled(emblem, *size);
    }
  } else if (format != "svg" || rest.size() > 1) {
    return Usage();
  }
  std::optional<QByteArray> bytes;
  if (format == "svg")
    bytes = Svg(emblem, rest.value(0)).toUtf8();
  else if (format == "png")
    bytes = Encoded(images.front(), "PNG");
  else
    bytes = Icon(images);
  if (!bytes) {
    std::fprintf(stderr, "emblem_images: Qt cannot write the %s file\n", qPrintable(format));
    return 1;
  }
  if (!WriteFile(target, *bytes)) {
    std::fprintf(stderr, "emblem_images: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

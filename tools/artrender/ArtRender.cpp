// Renders the game's pictures: every SVG of the manifest to PNG at its pixel size, and the
// sprite sheets assembled from the patch catalogue: for each patch the target picture is
// drawn in the state the patch shows and its destination rectangle copied to the patch's
// place in the sheet. Writes a resource list for the compiler.
//
//   rozu_artrender <manifest> <art folder> <output folder>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <map>

#include "SvgArt.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "artrender: %s\n", qPrintable(message));
  return 1;
}

bool Save(const QImage& image, const QString& out, const QString& resource) {
  const QString path = out + QLatin1Char('/') + resource + QStringLiteral(".png");
  QDir().mkpath(QFileInfo(path).path());
  return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toLocal8Bit());
  QGuiApplication app(argc, argv);
  if (argc != 4) return Fail(QStringLiteral("usage: rozu_artrender <manifest> <art folder> <output folder>"));
  const QString artDir = QString::fromLocal8Bit(argv[2]), out = QString::fromLocal8Bit(argv[3]);
  const art::Manifest manifest = art::ReadManifest(QString::fromLocal8Bit(argv[1]));
  if (!manifest.error.isEmpty()) return Fail(manifest.error);

  QStringList resources;
  std::map<QString, QByteArray> drawings;
  for (const art::Picture& p : manifest.pictures) {
    const QByteArray svg = art::ReadSvg(artDir, p.resource);
    const QImage image = art::Render(svg, p.size);
    if (image.isNull()) return Fail(QStringLiteral("cannot render %1.svg").arg(p.resource));
    if (!Save(image, out, p.resource)) return Fail(QStringLiteral("cannot write %1.png").arg(p.resource));
    drawings[p.resource] = svg;
    resources << p.resource;
  }

  for (const art::Picture& sheet : manifest.sheets) {
    QImage image(sheet.size, QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));  // no patch is cut from here
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const art::Patch& patch : manifest.patches) {
      if (patch.sheet != sheet.resource) continue;
      const art::Picture* target = manifest.find(patch.target);
      if (!target || !drawings.count(patch.target)) {
        return Fail(QStringLiteral("patch %1 lands on %2, which is not drawn").arg(patch.name, patch.target));
      }
      const QImage state = art::Render(art::WithLayers(drawings[patch.target], patch.layers), target->size);
      QRect from;
      QPoint to;
      art::ClipPatch(patch, target->size, from, to);
      painter.drawImage(to, state, from);
    }
    painter.end();
    if (!Save(image, out, sheet.resource)) return Fail(QStringLiteral("cannot write %1.png").arg(sheet.resource));
    resources << sheet.resource;
  }

  QFile qrc(out + QStringLiteral("/art.qrc"));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return Fail(QStringLiteral("cannot write art.qrc"));
  QTextStream s(&qrc);
  s << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/art\">\n";
  for (const QString& r : resources) s << "  <file>" << r << ".png</file>\n";
  s << "</qresource>\n</RCC>\n";
  return 0;
}

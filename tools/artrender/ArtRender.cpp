// Renders the game's pictures: every SVG of the manifest to PNG at its pixel size, and the
// sprite sheets assembled from the patch catalogue: for each patch the target picture is
// drawn in the state the patch shows and its destination rectangle copied to the patch's
// place in the sheet.
//
// A picture is drawn again only when what it shows may have changed: beside each PNG lies
// the key of the drawing it was rendered from, so one changed SVG costs one render (and the
// sheets it lands on), not the whole set, and the PNGs that did not change keep their time
// for the build's later steps.
//
//   rozu_artrender <manifest> <art folder> <output folder>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <map>

#include "Drawing.h"
#include "Manifest.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "artrender: %s\n", qPrintable(message));
  return 1;
}

QString Path(const QString& out, const QString& resource, const char* ending) {
  return out + QLatin1Char('/') + resource + QLatin1String(ending);
}

bool UpToDate(const QString& out, const QString& resource, const QByteArray& key) {
  QFile file(Path(out, resource, ".key"));
  return QFileInfo::exists(Path(out, resource, ".png")) && file.open(QIODevice::ReadOnly) && file.readAll() == key;
}

bool Save(const QImage& image, const QString& out, const QString& resource, const QByteArray& key) {
  const QString png = Path(out, resource, ".png");
  QDir().mkpath(QFileInfo(png).path());
  QFile keyFile(Path(out, resource, ".key"));
  return image.save(png, "PNG") && keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         keyFile.write(key) == key.size();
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

  // A new renderer may draw the same drawing differently: its own bytes salt every key.
  QFile self(QCoreApplication::applicationFilePath());
  const QByteArray salt = self.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(self.readAll(), QCryptographicHash::Sha1)
                                                         : QByteArray();
  int rendered = 0;
  std::map<QString, QByteArray> drawings;
  for (const art::Picture& p : manifest.pictures) {
    const art::Drawing d = art::Resolve(artDir, p.resource);
    if (!d.error.isEmpty()) return Fail(d.error);
    drawings[p.resource] = d.svg;
    const QByteArray key = art::Key(d.svg, p.size, salt);
    if (UpToDate(out, p.resource, key)) continue;
    const QImage image = art::Render(d.svg, p.size);
    if (image.isNull()) return Fail(QStringLiteral("cannot render %1.svg").arg(p.resource));
    if (!Save(image, out, p.resource, key)) return Fail(QStringLiteral("cannot write %1.png").arg(p.resource));
    ++rendered;
  }

  for (const art::Picture& sheet : manifest.sheets) {
    // The sheet's key: its own size, every patch cut into it and the state of the picture
    // it is cut from.
    std::vector<std::pair<const art::Patch*, QByteArray>> states;
    QCryptographicHash sheetKey(QCryptographicHash::Sha1);
    sheetKey.addData(salt);
    sheetKey.addData(QStringLiteral("%1 %2\n").arg(sheet.size.width()).arg(sheet.size.height()).toUtf8());
    for (const art::Patch& patch : manifest.patches) {
      if (patch.sheet != sheet.resource) continue;
      const art::Picture* target = manifest.find(patch.target);
      if (!target || !drawings.count(patch.target)) {
        return Fail(QStringLiteral("patch %1 lands on %2, which is not drawn").arg(patch.name, patch.target));
      }
      states.emplace_back(&patch, art::WithLayers(drawings[patch.target], patch.layers));
      sheetKey.addData(QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                           .arg(patch.x).arg(patch.y).arg(patch.width).arg(patch.height)
                           .arg(patch.sourceX).arg(patch.sourceY).arg(patch.target)
                           .toUtf8());
      sheetKey.addData(art::Key(states.back().second, target->size));
    }
    const QByteArray key = sheetKey.result().toHex();
    if (UpToDate(out, sheet.resource, key)) continue;

    QImage image(sheet.size, QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));  // no patch is cut from here
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    std::map<QByteArray, QImage> seen;  // patches of one state share its render
    for (const auto& [patch, svg] : states) {
      const QSize size = manifest.find(patch->target)->size;
      const QByteArray stateKey = art::Key(svg, size);
      if (!seen.count(stateKey)) seen[stateKey] = art::Render(svg, size);
      if (seen[stateKey].isNull()) return Fail(QStringLiteral("cannot render %1.svg").arg(patch->target));
      QRect from;
      QPoint to;
      art::ClipPatch(*patch, size, from, to);
      painter.drawImage(to, seen[stateKey], from);
    }
    painter.end();
    if (!Save(image, out, sheet.resource, key)) return Fail(QStringLiteral("cannot write %1.png").arg(sheet.resource));
    ++rendered;
  }

  std::printf("artrender: %d of %d pictures drawn\n", rendered, int(manifest.pictures.size() + manifest.sheets.size()));
  return 0;
}

#pragma once

// The art's manifest: every picture the game is given, with its pixel size, and the patch
// catalogue the sprite sheets are cut from. Shared by the renderer and the art's tests.

#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace art {

struct Picture {
  QString resource;  // "bitmaps/134" or "Pictures/TravelOpen": the SVG is resource + ".svg"
  QSize size;
};

struct Patch {
  QString sheet;  // the sheet's resource
  QString name;
  QString target;  // the resource of the picture it lands on
  int x, y, width, height, sourceX, sourceY;
  QStringList layers;  // switched on in the target while the patch is cut from it
};

struct Manifest {
  std::vector<Picture> pictures;
  std::vector<Picture> sheets;
  std::vector<Patch> patches;
  QString error;

  const Picture* find(const QString& resource) const {
    for (const Picture& p : pictures) {
      if (p.resource == resource) return &p;
    }
    for (const Picture& p : sheets) {
      if (p.resource == resource) return &p;
    }
    return nullptr;
  }
};

inline QSize ParseSize(const QString& text) {
  const QStringList wh = text.split(QLatin1Char('x'));
  return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

// One entry a line; '#' starts a comment:
//   picture <resource> <W>x<H>
//   sheet   <resource> <W>x<H>
//   patch   <sheet> <name> <target> <x> <y> <w> <h> <source x> <source y> <layer,layer|->
inline Manifest ReadManifest(const QString& path) {
  Manifest m;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    m.error = QStringLiteral("cannot read ") + path;
    return m;
  }
  QTextStream in(&file);
  int lineNo = 0;
  while (!in.atEnd()) {
    ++lineNo;
    const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
    if (line.isEmpty()) continue;
    const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
    if ((f[0] == QLatin1String("picture") || f[0] == QLatin1String("sheet")) && f.size() == 3) {
      (f[0] == QLatin1String("picture") ? m.pictures : m.sheets).push_back({f[1], ParseSize(f[2])});
    } else if (f[0] == QLatin1String("patch") && f.size() == 11) {
      Patch p{f[1], f[2], f[3], f[4].toInt(), f[5].toInt(), f[6].toInt(), f[7].toInt(), f[8].toInt(), f[9].toInt(),
              {}};
      if (f[10] != QLatin1String("-")) p.layers = f[10].split(QLatin1Char(','));
      m.patches.push_back(p);
    } else {
      m.error = QStringLiteral("%1:%2: cannot read \"%3\"").arg(path).arg(lineNo).arg(line);
      return m;
    }
  }
  return m;
}

// The part of a patch's destination that lies inside its target, and where that part
// sits in the sheet.
inline void ClipPatch(const Patch& p, QSize target, QRect& inTarget, QPoint& inSheet) {
  inTarget = QRect(p.x, p.y, p.width, p.height).intersected(QRect(QPoint(0, 0), target));
  inSheet = QPoint(p.sourceX + (inTarget.left() - p.x), p.sourceY + (inTarget.top() - p.y));
}

}  // namespace art

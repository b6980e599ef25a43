#pragma once

// Reading one drawing as the renderer sees it, and rendering it. Shared by the renderer and
// the art's tests, so both see a picture in the same state.
//
// A drawing may use three things beyond plain SVG, all resolved here before rendering:
// - the palette's colours by name, "@sky" (palette.txt), so a colour changes in one place;
// - the shared patterns and symbols of shared.svg (bricks, a window, a lamp post, ...),
//   referenced as usual ("url(#bricks)", "#lamp-post");
// - another drawing borrowed whole, <use href="134.svg"/>: a scene box is its background
//   seen through the box's viewBox, so the two cannot drift apart; <use href="131.svg#a,b"/>
//   borrows it with its layers a and b shown, for a picture that is a state of another.
// The SVG is rendered by librsvg, which knows patterns, symbols and clip paths.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// librsvg brings GLib, whose headers use Qt's keyword "signals" as a name.
#pragma push_macro("signals")
#undef signals
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

namespace art {

// The drawing with the named layers switched on: a layer is a group with an id that is
// hidden (display="none" or style="display:none") until a patch's state shows it.
inline QByteArray WithLayers(QByteArray svg, const QStringList& layers) {
  for (const QString& layer : layers) {
    const QRegularExpression tag(QStringLiteral("<g\\b[^>]*\\bid=\"%1\"[^>]*>")
                                     .arg(QRegularExpression::escape(layer)));
    const QRegularExpressionMatch match = tag.match(QString::fromUtf8(svg));
    if (!match.hasMatch()) continue;
    QString opened = match.captured(0);
    opened.replace(QStringLiteral(" display=\"none\""), QString());
    opened.replace(QStringLiteral("display:none"), QStringLiteral("display:inline"));
    QString text = QString::fromUtf8(svg);
    text.replace(match.capturedStart(0), match.capturedLength(0), opened);
    svg = text.toUtf8();
  }
  return svg;
}

struct Drawing {
  QByteArray svg;  // ready for the renderer
  QString error;   // why it could not be read; svg is empty then
};

namespace detail {

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What lies inside the root <svg> element.
inline QString Body(const QString& svg) {
  static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*>"));
  const QRegularExpressionMatch open = root.match(svg);
  const qsizetype close = svg.lastIndexOf(QStringLiteral("</svg>"));
  if (!open.hasMatch() || close < open.capturedEnd()) return {};
  return svg.mid(open.capturedEnd(), close - open.capturedEnd());
}

// The drawing's text with every borrowed drawing put in its place, depth first.
inline QString Borrowing(const QString& artDir, const QString& resource, int depth, QString& error) {
  const QString path = artDir + QLatin1Char('/') + resource + QStringLiteral(".svg");
  const QByteArray bytes = ReadFile(path);
  if (bytes.isEmpty()) {
    error = QStringLiteral("cannot read ") + path;
    return {};
  }
  QString text = QString::fromUtf8(bytes);
  static const QRegularExpression borrow(
      QStringLiteral("<use\\s+(?:xlink:)?href=\"([^\"#]+)\\.svg(?:#([^\"]*))?\"\\s*/>"));
  for (QRegularExpressionMatch m = borrow.match(text); m.hasMatch(); m = borrow.match(text)) {
    if (depth > 4) {
      error = resource + QStringLiteral(" borrows too deep");
      return {};
    }
    const QString other = QDir::cleanPath(QFileInfo(resource).path() + QLatin1Char('/') + m.captured(1));
    const QString borrowed = Borrowing(artDir, other, depth + 1, error);
    if (!error.isEmpty()) return {};
    const QStringList layers = m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString body = Body(QString::fromUtf8(WithLayers(borrowed.toUtf8(), layers)));
    text.replace(m.capturedStart(0), m.capturedLength(0), body);
  }
  return text;
}

// name -> "#rrggbb" from palette.txt, a colour a line: "name #rrggbb what it is for";
// a line starting with '#' is a comment.
inline QMap<QString, QString> Palette(const QString& artDir, QString& error) {
  QMap<QString, QString> palette;
  const QString text = QString::fromUtf8(ReadFile(artDir + QStringLiteral("/palette.txt")));
  static const QRegularExpression entry(QStringLiteral("^([a-z][a-z0-9-]*)\\s+(#[0-9a-f]{6})\\b"));
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QRegularExpressionMatch m = entry.match(line);
    if (!m.hasMatch()) {
      error = QStringLiteral("palette.txt: cannot read \"%1\"").arg(line);
      return {};
    }
    palette.insert(m.captured(1), m.captured(2));
  }
  return palette;
}

}  // namespace detail

// The drawing of a resource ("bitmaps/135") with what it borrows, the shared patterns and
// symbols and the palette's colours put in.
inline Drawing Resolve(const QString& artDir, const QString& resource) {
  Drawing d;
  QString text = detail::Borrowing(artDir, resource, 0, d.error);
  if (!d.error.isEmpty()) return d;

  const QString shared = detail::Body(QString::fromUtf8(detail::ReadFile(artDir + QStringLiteral("/shared.svg"))));
  static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*>"));
  const QRegularExpressionMatch open = root.match(text);
  if (!open.hasMatch()) {
    d.error = resource + QStringLiteral(".svg has no <svg> element");
    return d;
  }
  text.insert(open.capturedEnd(), shared);

  const QMap<QString, QString> palette = detail::Palette(artDir, d.error);
  if (!d.error.isEmpty()) return d;
  static const QRegularExpression token(QStringLiteral("@([a-z][a-z0-9-]*)"));
  QString out;
  qsizetype from = 0;
  for (auto it = token.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const auto colour = palette.constFind(m.captured(1));
    if (colour == palette.constEnd()) {
      d.error = QStringLiteral("%1.svg: no colour \"%2\" in the palette").arg(resource, m.captured(1));
      return d;
    }
    out += QStringView(text).mid(from, m.capturedStart(0) - from);
    out += *colour;
    from = m.capturedEnd(0);
  }
  out += QStringView(text).mid(from);
  d.svg = out.toUtf8();
  return d;
}

// A key that changes whenever what the drawing shows may change: its text, its size and
// the renderer that draws it (salt).
inline QByteArray Key(const QByteArray& svg, QSize size, const QByteArray& salt = {}) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(salt);
  hash.addData(svg);
  hash.addData(QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()));
  return hash.result().toHex();
}

namespace detail {

struct Handle {
  RsvgHandle* handle = nullptr;
  explicit Handle(const QByteArray& svg) {
    GError* error = nullptr;
    handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.constData()), gsize(svg.size()), &error);
    g_clear_error(&error);
  }
  ~Handle() {
    if (handle) g_object_unref(handle);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

}  // namespace detail

// Renders the drawing at its pixel size on white; a null image if it cannot be rendered.
// It is drawn with a margin around it and cut out: the rasterizer treats a shape that meets
// the surface's edge a little differently, and a scene box must be the exact cut-out of its
// background even where a stroke crosses the box's edge.
inline QImage Render(const QByteArray& svg, QSize size) {
  detail::Handle h(svg);
  if (!h.handle) return {};
  constexpr int kMargin = 8;
  QImage image(size + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                                                 image.height(), int(image.bytesPerLine()));
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{kMargin, kMargin, double(size.width()), double(size.height())};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(h.handle, cr, &viewport, &error);
  g_clear_error(&error);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (!drawn) return {};
  return image.copy(kMargin, kMargin, size.width(), size.height()).convertToFormat(QImage::Format_RGB32);
}

// Where the element with this id is drawn, in pixels of the picture rendered at its size.
inline std::optional<QRectF> Bounds(const QByteArray& svg, QSize size, const QString& id) {
  detail::Handle h(svg);
  if (!h.handle) return std::nullopt;
  const QByteArray ref = '#' + id.toUtf8();
  if (!rsvg_handle_has_sub(h.handle, ref.constData())) return std::nullopt;
  const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
  RsvgRectangle ink{}, logical{};
  GError* error = nullptr;
  const bool found = rsvg_handle_get_geometry_for_layer(h.handle, ref.constData(), &viewport, &ink, &logical, &error);
  g_clear_error(&error);
  if (!found) return std::nullopt;
  return QRectF(ink.x, ink.y, ink.width, ink.height);
}

}  // namespace art

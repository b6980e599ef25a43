#pragma once

#include <QByteArray>
#include <QString>

// The old platform's single-byte code page, Windows-1252: one byte a character, as the
// stored files hold their texts. It is Latin-1 but for 0x80 to 0x9F, where it keeps the
// euro sign, curly quotes and dashes; the five bytes it leaves open stand for themselves,
// so every byte comes back as it went.
namespace tk {

QString FromCodePage(const char* bytes, qsizetype size);
inline QString FromCodePage(const QByteArray& bytes) { return FromCodePage(bytes.constData(), bytes.size()); }

// A character the code page has no byte for becomes '?', as on the old platform.
QByteArray ToCodePage(const QString& text);

}  // namespace tk

#include "toolkit/CodePage.h"

#include <QList>
#include <array>

namespace tk {

namespace {

// The characters of bytes 0x80 to 0x9F; the open places hold their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

QString FromCodePage(const char* bytes, qsizetype size) {
  QString text;
  text.reserve(size);
  for (qsizetype i = 0; i < size; ++i) {
    const auto b = uint8_t(bytes[i]);
    const char32_t c = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t(b);
    text += QChar(char16_t(c));  // every character of the page lies in the first plane
  }
  return text;
}

QByteArray ToCodePage(const QString& text) {
  QByteArray bytes;
  for (const uint c : text.toUcs4()) {
    char byte = '?';
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      byte = char(c);
    } else {
      for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) byte = char(0x80 + i);
      }
    }
    bytes += byte;
  }
  return bytes;
}

}  // namespace tk

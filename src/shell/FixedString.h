#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "toolkit/CodePage.h"

// A fixed-length string of N characters always holds N characters: a shorter text is
// padded on the right with blanks, a longer one cut at N. Before anything is assigned it
// holds characters of code 0. Characters are single bytes of the old platform's code page,
// as the save file stores them.
template <size_t N>
class FixedString {
 public:
  FixedString() { chars_.fill('\0'); }

  FixedString& operator=(std::string_view text) {
    for (size_t i = 0; i < N; ++i) chars_[i] = i < text.size() ? text[i] : ' ';
    return *this;
  }
  FixedString& operator=(const char* text) { return *this = std::string_view(text); }
  FixedString& operator=(const QString& text) {
    const QByteArray bytes = tk::ToCodePage(text);
    return *this = std::string_view(bytes.constData(), size_t(bytes.size()));
  }

  std::string str() const { return std::string(chars_.data(), N); }
  QString qstr() const { return tk::FromCodePage(chars_.data(), N); }
  const std::array<char, N>& chars() const { return chars_; }
  std::array<char, N>& chars() { return chars_; }

  bool operator==(std::string_view text) const { return str() == text; }

 private:
  std::array<char, N> chars_;
};

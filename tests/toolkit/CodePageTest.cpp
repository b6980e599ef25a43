#include <gtest/gtest.h>

#include "toolkit/CodePage.h"

TEST(CodePage, EveryByteComesBackAsItWent) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all += char(b);
  EXPECT_EQ(tk::ToCodePage(tk::FromCodePage(all)), all);
}

// The bytes where Windows-1252 and Latin-1 part: an old file's name keeps its euro sign,
// quotes and dashes.
TEST(CodePage, TheEuroSignQuotesAndDashesAreTheirOwnBytes) {
  const struct {
    const char* bytes;
    const char* text;  // UTF-8
  } table[] = {
      {"\x80", "€"}, {"\x8a", "Š"}, {"\x91\x92", "‘’"}, {"\x93\x94", "“”"}, {"\x96\x97", "–—"},
      {"\x99", "™"}, {"\x9f", "Ÿ"}, {"\xe9", "é"},     {"Caf\xe9 \x80" "5", "Café €5"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(tk::FromCodePage(QByteArray(c.bytes)), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(tk::ToCodePage(QString::fromUtf8(c.text)), QByteArray(c.bytes)) << c.text;
  }
}

TEST(CodePage, ACharacterThePageLacksBecomesAQuestionMark) {
  EXPECT_EQ(tk::ToCodePage(QString::fromUtf8("Ωmega 😀")), QByteArray("?mega ?"));
}

#include "cli/json_text.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <string>

namespace quorbel {
namespace {

TEST(JsonString, ReadsBackAsTheSameTextWhateverItHolds) {
  for (const std::string& text :
       {std::string(""), std::string("Sqr Diff: 26 , 65  =  GCD: 13"), std::string("a \"quoted\" back\\slash"),
        std::string("tab\tcr\rlf\n"), std::string("\x01\x1f", 2),
        std::string("Gr\xc3\xbc\xc3\x9f"
                    "e")}) {
// GCC 12 sees an overlapping copy in the inlined string concatenation that
// cannot happen (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    const QByteArray array = QByteArray::fromStdString("[" + JsonString(text) + "]");
#pragma GCC diagnostic pop
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(array, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << array.toStdString();
    EXPECT_EQ(document.array().at(0).toString().toStdString(), text);
  }
}

// Bytes that are not well-formed UTF-8 (a stray continuation, a lead byte cut
// short, an overlong form, a surrogate, beyond U+10FFFF, 0xFF) each read back
// as U+FFFD; the well-formed characters around them as they were.
TEST(JsonString, IsValidUtf8WhateverBytesTheTextHolds) {
  struct Case {
    std::string text;
    std::u16string readBack;
  };
  const Case cases[] = {
      {"\xff"
       "91",
       u"\uFFFD"
       "91"},
      {"a\x80"
       "b",
       u"a\uFFFD"
       "b"},
      {"\xc3", u"\uFFFD"},
      {"\xc0\xaf", u"\uFFFD\uFFFD"},
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xe2\x82\xac\xf0\x9f\x98\x80\xc3\xbc", u"\u20AC\U0001F600\u00FC"},
      {std::string("\x1b[31m\0", 6), std::u16string(u"\x1b[31m\0", 6)},
  };
  for (const Case& c : cases) {
    const std::string json = JsonString(c.text);
    EXPECT_TRUE(QString::fromUtf8(json.data(), static_cast<qsizetype>(json.size())).toUtf8().toStdString() == json)
        << json;
    const QByteArray array = QByteArray::fromStdString("[" + json + "]");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(array, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
    EXPECT_EQ(document.array().at(0).toString().toStdU16String(), c.readBack) << json;
  }
}

}  // namespace
}  // namespace quorbel

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <string>

#include "cli/json_text.h"

namespace quorbel {
namespace {

TEST(JsonString, ReadsBackAsTheSameTextWhateverItHolds) {
  for (const std::string& text : {std::string(""), std::string("Sqr Diff: 26 , 65  =  GCD: 13"),
                                 std::string("a \"quoted\" back\\slash"), std::string("tab\tcr\rlf\n"),
                                 std::string("\x01\x1f", 2), std::string("Gr\xc3\xbc\xc3\x9f" "e")}) {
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

}  // namespace
}  // namespace quorbel

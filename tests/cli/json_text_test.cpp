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
    const QByteArray array = QByteArray::fromStdString("[" + JsonString(text) + "]");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(array, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << array.toStdString();
    EXPECT_EQ(document.array().at(0).toString().toStdString(), text);
  }
}

}  // namespace
}  // namespace quorbel

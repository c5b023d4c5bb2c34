/*
 * Checks ShortEcho against a table of texts and the echo each must give.
 */
#include "cli/text_echo.h"

#include <gtest/gtest.h>

#include <string>

namespace quorbel {
namespace {

TEST(ShortEcho, ShowsAtMostSixtyCharactersWithControlsEscapedAndBadBytesReplaced) {
  struct Case {
    std::string text;
    std::string echo;
  };
  const std::string sixty(60, '7');
  // The limit counts characters of the text, not bytes or escapes: after 59 letters the first
  // three-byte euro sign is the 60th character and stays, the second gives way to the ellipsis.
  // The length of 10 keeps the zero byte inside its string.
  const Case cases[] = {
      {"12a", "12a"},
      {sixty, sixty},
      {sixty + "8", sixty + "\u2026"},
      // A line of ten million characters, on purpose.
      {std::string(10'000'000, 'x'), std::string(60, 'x') + "\u2026"},  // NOLINT(bugprone-string-constructor)
      {std::string("\x1b[2J\0bell\x07", 10), "\\x1B[2J\\x00bell\\x07"},
      {"tab\there\x7f", "tab\\x09here\\x7F"},
      {"\xff"
       "91 \xc3\xbc",
       "\uFFFD"
       "91 \u00FC"},
      {std::string(59, 'a') + "\xe2\x82\xac\xe2\x82\xac", std::string(59, 'a') + "\u20AC\u2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortEcho(c.text), c.echo) << c.text.substr(0, 80);
}

}  // namespace
}  // namespace quorbel

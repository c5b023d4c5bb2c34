// What a screen reader reads of a line edit through its text interface:
// every piece at every offset, each call within bounded processor time.
#include <gtest/gtest.h>
#include <pthread.h>

#include <QAccessible>
#include <QLineEdit>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include "screen_reader_on.h"
#include "window/line_edit_accessible.h"

namespace quorbel {
namespace {

// Ends the whole test program if the scope takes more than 10 s of the
// processor's time: a text call that loops would otherwise stall the suite
// until its timeout. Processor time, not time on the clock: a loaded
// machine stretches the one and not the other.
class Watchdog {
 public:
  // pthread_self() runs here on the constructing thread, so the scope's own thread is the one
  // timed, not the guard.
  explicit Watchdog(const char* what) : what_(what), watched_(pthread_self()), guard_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      // The flag changes under the mutex so that the guard cannot test it, miss the notification
      // and then sleep on. The join that follows keeps the members alive until the guard has
      // stopped using them.
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    left_.notify_one();
    guard_.join();
  }

 private:
  static std::chrono::nanoseconds ProcessorTime(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  }

  void Watch() {
    clockid_t clock{};
    // This clock counts the watched thread's processor time alone, so neither the guard's own work
    // nor other threads add to it.
    pthread_getcpuclockid(watched_, &clock);
    const std::chrono::nanoseconds start = ProcessorTime(clock);
    std::unique_lock lock(mutex_);
    // wait_for gives the predicate's value: false after a 100 ms pause with the scope still open,
    // which leads to a look at the time used, and true once the destructor has set done_. The
    // mutex is free during the wait, so the destructor can take it.
    while (!left_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
      if (ProcessorTime(clock) - start > std::chrono::seconds(10)) {
        std::fprintf(stderr, "FAILED: %s took more than 10 s of processor time\n", what_);
        // The watched thread may still be inside the looping call and cannot be joined, so the
        // program ends without running destructors or exit handlers.
        std::_Exit(EXIT_FAILURE);
      }
    }
  }

  const char* what_;
  pthread_t watched_;
  std::mutex mutex_;
  std::condition_variable left_;
  bool done_ = false;
  // Must stay the last member: members are initialised in the order of declaration, and the thread
  // starts reading the others as soon as it exists.
  std::thread guard_;
};

constexpr QAccessible::TextBoundaryType kBoundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                         QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                         QAccessible::LineBoundary,     QAccessible::NoBoundary};

// An answer of the text interface: the text and its range, with end exclusive. Offsets count
// UTF-16 units, as QString does. An empty text with -1, -1 is the expected answer to an offset out
// of range.
struct Piece {
  QString text;
  int start;
  int end;
  bool operator==(const Piece&) const = default;
};

// GoogleTest finds this overload through the namespace of Piece, so it has to stay beside the type
// for failures to show the text and its range.
void PrintTo(const Piece& piece, std::ostream* out) {
  *out << '"' << piece.text.toStdString() << "\" [" << piece.start << ", " << piece.end << ')';
}

enum class Where { kBefore, kAt, kAfter };

class LineEditTextTest : public testing::Test {
 protected:
  LineEditTextTest() { InstallLineEditAccessible(); }

  // Puts the text into the box and gives the box's text interface. A reference cannot stand for a
  // missing interface, and ADD_FAILURE does not leave the function, hence the abort.
  QAccessibleTextInterface& Text(const QString& text) {
    box.setText(text);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&box);
    if (spoken == nullptr || spoken->textInterface() == nullptr) {
      ADD_FAILURE() << "no text interface";
      std::abort();
    }
    return *spoken->textInterface();
  }

  static Piece Ask(QAccessibleTextInterface& text, Where where, int offset, QAccessible::TextBoundaryType type) {
    // No test expects -3, so an offset that the call leaves unwritten shows up as a failure and is
    // not taken for a real answer.
    Piece piece{{}, -3, -3};
    switch (where) {
      case Where::kBefore: piece.text = text.textBeforeOffset(offset, type, &piece.start, &piece.end); break;
      case Where::kAt: piece.text = text.textAtOffset(offset, type, &piece.start, &piece.end); break;
      case Where::kAfter: piece.text = text.textAfterOffset(offset, type, &piece.start, &piece.end); break;
    }
    return piece;
  }

  QLineEdit box;
};

// The empty text, single and several digits, a 27-digit number, words between blanks, and a text
// that ends in a blank.
const QString kTexts[] = {"", "7", "91", "123456789012345678901234567", "7 * 13", "12 34 "};

// Checks rules that hold for any boundary type, with no table of expected pieces. The offsets
// start at -2 because the negative ones have meanings of their own: -2 is the caret, and -1
// answers like the text's length.
TEST_F(LineEditTextTest, EveryPieceAtEveryOffsetComesBackAndLiesInTheText) {
  Watchdog watchdog("a text piece");
  for (const QString& shown : kTexts) {
    QAccessibleTextInterface& text = Text(shown);
    const int length = static_cast<int>(shown.size());
    for (QAccessible::TextBoundaryType type : kBoundaries) {
      for (Where where : {Where::kBefore, Where::kAt, Where::kAfter}) {
        for (int offset = -2; offset <= length; ++offset) {
          SCOPED_TRACE(testing::Message() << '"' << shown.toStdString() << "\" type " << type << " where "
                                          << static_cast<int>(where) << " offset " << offset);
          const Piece piece = Ask(text, where, offset, type);
          // These three stop the test at the first bad range, so mid() below is only given a range
          // that lies in the text.
          ASSERT_GE(piece.start, 0);
          ASSERT_LE(piece.start, piece.end);
          ASSERT_LE(piece.end, length);
          EXPECT_EQ(piece.text, shown.mid(piece.start, piece.end - piece.start));
          // Only an offset that has a character under it must lie inside its piece. At the length
          // the piece may be empty, as [2, 2) is for the characters of "91".
          if (where == Where::kAt && offset >= 0 && offset < length) {
            EXPECT_LE(piece.start, offset);
            EXPECT_GT(piece.end, offset);
          }
        }
        // The length itself is a valid offset, the caret's place after the last character. One
        // more is refused with an empty text and -1, -1.
        EXPECT_EQ(Ask(text, where, length + 1, type), (Piece{{}, -1, -1})) << "past the end";
      }
    }
  }
}

// In "7 * 13" the words are "7 " [0, 2), "* " [2, 4) and "13" [4, 6). Offset 6, the end, still
// counts as in "13", so the word before it is "* ". With no word before or after, the piece is
// empty and sits at 0 or at the length.
TEST_F(LineEditTextTest, WordsAreRunsOfNonBlanksWithTheirTrailingBlanks) {
  Watchdog watchdog("a word");
  const struct {
    QString shown;
    int offset;
    Piece before, at, after;
  } cases[] = {
      {"", 0, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
      {"91", 0, {"", 0, 0}, {"91", 0, 2}, {"", 2, 2}},
      {"91", 2, {"", 0, 0}, {"91", 0, 2}, {"", 2, 2}},
      {"91", -1, {"", 0, 0}, {"91", 0, 2}, {"", 2, 2}},
      {"7 * 13", 0, {"", 0, 0}, {"7 ", 0, 2}, {"* ", 2, 4}},
      {"7 * 13", 3, {"7 ", 0, 2}, {"* ", 2, 4}, {"13", 4, 6}},
      {"7 * 13", 6, {"* ", 2, 4}, {"13", 4, 6}, {"", 6, 6}},
      {"12 34 ", 2, {"", 0, 0}, {"12 ", 0, 3}, {"34 ", 3, 6}},
      {"12 34 ", 6, {"12 ", 0, 3}, {"34 ", 3, 6}, {"", 6, 6}},
      {"123456789012345678901234567", 13, {"", 0, 0}, {"123456789012345678901234567", 0, 27}, {"", 27, 27}},
  };
  for (const auto& c : cases) {
    QAccessibleTextInterface& text = Text(c.shown);
    SCOPED_TRACE(testing::Message() << '"' << c.shown.toStdString() << "\" at " << c.offset);
    EXPECT_EQ(Ask(text, Where::kBefore, c.offset, QAccessible::WordBoundary), c.before);
    EXPECT_EQ(Ask(text, Where::kAt, c.offset, QAccessible::WordBoundary), c.at);
    EXPECT_EQ(Ask(text, Where::kAfter, c.offset, QAccessible::WordBoundary), c.after);
  }
}

TEST_F(LineEditTextTest, CharactersLinesAndTheCaretOffset) {
  Watchdog watchdog("a character or line");
  QAccessibleTextInterface& text = Text("91");
  EXPECT_EQ(Ask(text, Where::kAt, 1, QAccessible::CharBoundary), (Piece{"1", 1, 2}));
  // Unlike a word, a character does not reach to the end offset: at 2 there is none, and the one
  // before is the "1".
  EXPECT_EQ(Ask(text, Where::kAt, 2, QAccessible::CharBoundary), (Piece{"", 2, 2}));
  EXPECT_EQ(Ask(text, Where::kBefore, 2, QAccessible::CharBoundary), (Piece{"1", 1, 2}));
  EXPECT_EQ(Ask(text, Where::kAfter, 0, QAccessible::CharBoundary), (Piece{"1", 1, 2}));
  // A line edit holds one line, so these three types take the whole text as a single piece, even
  // at its end, and nothing comes before it.
  for (QAccessible::TextBoundaryType whole :
       {QAccessible::SentenceBoundary, QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
    EXPECT_EQ(Ask(text, Where::kAt, 2, whole), (Piece{"91", 0, 2})) << whole;
    EXPECT_EQ(Ask(text, Where::kBefore, 1, whole), (Piece{"", 0, 0})) << whole;
  }
  box.setCursorPosition(1);
  EXPECT_EQ(Ask(text, Where::kAt, -2, QAccessible::CharBoundary), (Piece{"1", 1, 2})) << "-2 is the caret";

  // The literal is split because a 2 straight after \x97 would be read as part of the escape. In
  // UTF-16 the text has four units, and the math 9 fills units 1 and 2.
  QAccessibleTextInterface& pair =
      Text(QString::fromUtf8("1\xF0\x9D\x9F\x97"
                             "2"));  // 1, a math 9, 2
  // Offset 2 is the second half of the pair, yet the piece has to start at 1. Asked at 1, it has
  // to end at 3, so the pair is not cut from either side.
  EXPECT_EQ(Ask(pair, Where::kAt, 2, QAccessible::CharBoundary).start, 1) << "a surrogate pair";
  EXPECT_EQ(Ask(pair, Where::kAt, 1, QAccessible::CharBoundary).end, 3);
}

// Asks at the end offset too, where there is no character, and expects the same run from 0 to the
// length. For the empty text that run is [0, 0).
TEST_F(LineEditTextTest, OneAttributeRunCoversTheWholeText) {
  for (const QString& shown : kTexts) {
    QAccessibleTextInterface& text = Text(shown);
    for (int offset = 0; offset <= shown.size(); ++offset) {
      int start = -3;
      int end = -3;
      text.attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << shown.toStdString() << " at " << offset;
      EXPECT_EQ(end, shown.size()) << shown.toStdString() << " at " << offset;
    }
  }
}

TEST_F(LineEditTextTest, KeepsTheToolkitsRoleNameStateAndEditing) {
  box.setAccessibleName("Number to factor");
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(spoken, nullptr);
  QAccessibleTextInterface& text = Text("91");
  EXPECT_EQ(spoken->role(), QAccessible::EditableText);
  EXPECT_EQ(spoken->text(QAccessible::Name), "Number to factor");
  EXPECT_EQ(spoken->text(QAccessible::Value), "91");
  EXPECT_TRUE(spoken->state().editable);
  EXPECT_FALSE(spoken->state().readOnly);
  EXPECT_EQ(text.characterCount(), 2);

  // Selection number 0 is set from 0 to 1, which takes the "9" of "91". Moving the caret
  // afterwards has to clear it, hence the count of 0 below.
  text.setSelection(0, 0, 1);
  int start = -3;
  int end = -3;
  text.selection(0, &start, &end);
  EXPECT_EQ(box.selectedText(), "9");
  EXPECT_EQ(std::pair(start, end), std::pair(0, 1));
  text.setCursorPosition(2);
  EXPECT_EQ(box.cursorPosition(), 2);
  EXPECT_EQ(text.selectionCount(), 0);

  QAccessibleEditableTextInterface* editing = spoken->editableTextInterface();
  ASSERT_NE(editing, nullptr);
  // Inserting at 2, the length, appends: "91" becomes "913". Deleting [0, 1) then leaves "13".
  editing->insertText(2, "3");
  EXPECT_EQ(box.text(), "913");
  editing->deleteText(0, 1);
  EXPECT_EQ(box.text(), "13");
  box.setReadOnly(true);
  EXPECT_TRUE(spoken->state().readOnly);
  editing->replaceText(0, 2, "7");
  EXPECT_EQ(box.text(), "13") << "a locked box refuses edits";
}

// ScreenReaderOn comes first among the bases, so accessibility is on before the box is made and
// goes off only after the box is gone.
class QuietBoxTest : protected ScreenReaderOn, public LineEditTextTest {};

TEST_F(QuietBoxTest, AQuietBoxOffersNoTextInterfaceForItsScope) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(spoken, nullptr);
  {
    // The same interface pointer is asked inside the scope and after it, so the text interface has
    // to vanish and return on an object that a reader may already hold.
    QuietText quiet(box);
    EXPECT_EQ(spoken->textInterface(), nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::EditableText);
  }
  EXPECT_NE(spoken->textInterface(), nullptr);
}

}  // namespace
}  // namespace quorbel

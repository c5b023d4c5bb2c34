#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace quorbel {

// What screen readers get of a line edit: the role, name and state the
// toolkit gives one, with text pieces and attributes worked out on the text
// itself (the toolkit's own text interface hangs at the end of the text and
// reports attribute runs of no length, so the last character goes unread).
// While quiet it offers no text interface, and the bridge then passes none of
// the box's text or caret changes on.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit);

  void SetQuiet(bool quiet) { quiet_ = quiet; }

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text type, const QString& text) override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* Edit() const;
  // The text as a screen reader may read it: dots for a hidden one.
  QString ShownText() const;
  // The x of the middle of the character at the offset, in the box's
  // coordinates, at the height y; textWidth bounds the search.
  qreal MiddleOf(int offset, int y, qreal textWidth) const;

  bool quiet_ = false;
};

// Makes every line edit made from now on speak through LineEditAccessible.
// Call once a QApplication exists: the toolkit installs its own interfaces
// with the application, and the newest are asked first.
void InstallLineEditAccessible();

// Quiets the box's text interface for the scope, when a screen reader is on.
class QuietText {
 public:
  explicit QuietText(QLineEdit& box);
  ~QuietText();
  QuietText(const QuietText&) = delete;
  QuietText& operator=(const QuietText&) = delete;

 private:
  LineEditAccessible* spoken_ = nullptr;
};

}  // namespace quorbel

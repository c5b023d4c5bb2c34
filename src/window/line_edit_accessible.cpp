/*
 * Answers screen readers about a line edit's text, selection, caret and character places, and
 * carries out their edits. Qt gets the interface from the installed factory, and the answers are
 * read from the box at each call, so the one state kept here is the quiet flag. Text is read
 * through ShownText, which masks a hidden one, while edits work on the real text. QuietText sets
 * the flag for a scope, and interface_cast then withholds the text interface.
 */
#include "window/line_edit_accessible.h"

#include <QLineEdit>
#include <QValidator>
#include <QtMath>

#include "window/text_boundaries.h"

namespace quorbel {

namespace {

QAccessibleInterface* LineEditFactory(const QString& className, QObject* object) {
  // Qt asks with the object's own class name first and then with its base classes' names, so a
  // subclass of QLineEdit can end up here too. Null passes the question on.
  if (className != QLatin1String("QLineEdit")) {
    return nullptr;
  }
  return new LineEditAccessible(static_cast<QLineEdit*>(object));
}

QString Piece(const QString& text, TextSpan span, int* startOffset, int* endOffset) {
  *startOffset = span.start;
  *endOffset = span.end;
  // A negative start means there is no such piece, though the offsets are still written. A span
  // from 4 to 9 gives 5 characters.
  return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

}  // namespace

void InstallLineEditAccessible() { QAccessible::installFactory(&LineEditFactory); }

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditAccessible::ShownText() const {
  // NoEcho gives nothing, so not even the length is told. The password modes give one star for
  // each character, which keeps offsets and counts in step with the box.
  switch (Edit()->echoMode()) {
    case QLineEdit::Normal: return Edit()->text();
    case QLineEdit::NoEcho: return QString();
    default: return QString(Edit()->text().size(), u'*');
  }
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return quiet_ ? nullptr : static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text type) const {
  QString text = type == QAccessible::Value ? ShownText() : QString();
  if (text.isEmpty()) {
    text = QAccessibleWidget::text(type);
  }
  if (text.isEmpty() && type == QAccessible::Description) {
    text = Edit()->placeholderText();
  }
  return text;
}

void LineEditAccessible::setText(QAccessible::Text type, const QString& text) {
  if (type != QAccessible::Value) {
    QAccessibleWidget::setText(type, text);
    return;
  }
  if (Edit()->isReadOnly()) {
    return;
  }
  QString value = text;
  int position = 0;
  // Anything short of Acceptable is refused, Intermediate included. The validator may rewrite
  // value as it checks, so value and not text goes into the box.
  if (Edit()->validator() != nullptr && Edit()->validator()->validate(value, position) != QValidator::Acceptable) {
    return;
  }
  Edit()->setText(value);
}

QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.readOnly = Edit()->isReadOnly();
  state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
  state.selectableText = true;
  return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  if (selectionIndex != 0 || !Edit()->hasSelectedText()) {
    return;
  }
  *startOffset = Edit()->selectionStart();
  *endOffset = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    Edit()->deselect();
  }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    // Qt takes a length, not an end: offsets 2 and 5 select 3 characters.
    Edit()->setSelection(startOffset, endOffset - startOffset);
  }
}

int LineEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset) {
    return QString();
  }
  return ShownText().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
  // Boundaries are sought in the masked text, so a hidden box does not tell where its words end.
  // The two methods below do the same.
  const QString text = ShownText();
  return Piece(text, SpanBefore(text, offset, cursorPosition(), boundaryType), startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
  const QString text = ShownText();
  return Piece(text, SpanAfter(text, offset, cursorPosition(), boundaryType), startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
  const QString text = ShownText();
  return Piece(text, SpanAt(text, offset, cursorPosition(), boundaryType), startOffset, endOffset);
}

int LineEditAccessible::characterCount() const { return static_cast<int>(ShownText().size()); }

QRect LineEditAccessible::characterRect(int offset) const {
  const QString text = ShownText();
  if (offset < 0 || offset >= text.size()) {
    return QRect();
  }
  // Half the character's width left of its middle. The caret's rectangle
  // would not do: it reaches a few pixels beyond the caret on either side.
  const QFontMetricsF metrics(Edit()->font());
  const qreal width = metrics.horizontalAdvance(text.mid(offset, 1));
  const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QRect local(qRound(MiddleOf(offset, caret.center().y(), metrics.horizontalAdvance(text)) - width / 2),
                    caret.y(), qRound(width), caret.height());
  return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

// The box's nearest caret position to a point goes past the offset at the
// middle of the character there: the first x that gives a position past it,
// found by halving, whatever the box's margins and scrolling.
qreal LineEditAccessible::MiddleOf(int offset, int y, qreal textWidth) const {
  const int reach = qCeil(textWidth) + Edit()->width();
  int before = -reach;  // nearest to a position at or before the offset
  int past = reach;
  // The position at before is never past the offset and the one at past is, and a gap over 1 puts
  // x strictly between them, so the loop ends with the two adjacent. If positions go past the
  // offset from x = 41 on, it ends at 40 and 41 and gives 40.5; characterRect then starts a
  // character 8 wide at 36.5, rounded to 37.
  while (past - before > 1) {
    const int x = before + (past - before) / 2;
    (Edit()->cursorPositionAt(QPoint(x, y)) > offset ? past : before) = x;
  }
  return past - 0.5;
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // Moving the caret scrolls it into view. The start comes last, so it is in view even when the
  // whole piece does not fit, and the caret stays there.
  Edit()->setCursorPosition(endIndex);
  Edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
  // One run over the whole text: the box has one font and colour.
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

void LineEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  // Deleting and inserting come through here, so this one check covers all three. Offsets 2 and 5
  // replace 3 characters; equal offsets replace none and insert.
  if (!Edit()->isReadOnly()) {
    Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
  }
}

QuietText::QuietText(QLineEdit& box) {
  if (QAccessible::isActive()) {
    spoken_ = dynamic_cast<LineEditAccessible*>(QAccessible::queryAccessibleInterface(&box));
  }
  if (spoken_ != nullptr) {
    spoken_->SetQuiet(true);
  }
}

QuietText::~QuietText() {
  // Goes by what the constructor found, not by whether a screen reader is on now, so a quieted box
  // speaks again even if the reader has gone meanwhile.
  if (spoken_ != nullptr) {
    spoken_->SetQuiet(false);
  }
}

}  // namespace quorbel

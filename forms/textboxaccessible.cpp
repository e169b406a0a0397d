/*
 * Presents a text box to assistive technology through Qt's accessibility interfaces. A factory
 * registered once builds an adapter for a text box when accessibility is listening; the adapter
 * keeps no copy of the text, caret or selection but reads and changes the live line edit on each
 * call. Offsets count characters from 0, and the end of a range is exclusive. Special offsets are
 * turned into real ones before Qt's own boundary search sees them.
 */
#include "forms/textboxaccessible.h"

#include "forms/controls.h"
#include "forms/itemaccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QValidator>

namespace forms {

namespace {

// Whether any of the widget shows inside all its ancestors (a field in a row scrolled out of the
// list's viewport does not).
bool inView(const QWidget& widget) {
    QRect shown = widget.rect();
    // Each step moves the rectangle into the parent's coordinates and clips it there, up to the
    // window. A 20-pixel-high field at y 150 in a content widget placed at y -200 lands at -50 in
    // the viewport, so nothing is left. Siblings covering the field are not considered.
    for (const QWidget* w = &widget; !w->isWindow() && w->parentWidget() != nullptr;
         w = w->parentWidget()) {
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
        if (shown.isEmpty())
            return false;
    }
    return true;
}

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override {
        QString text;
        // The displayed text, not the stored one, so a password field gives its mask characters
        // here.
        if (t == QAccessible::Value)
            text = edit()->displayText();
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        // The placeholder stands in only when the widget has no description of its own.
        if (text.isEmpty() && t == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }

    // A value set from assistive technology passes the field's validator, as typing does.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // A copy, because validate may rewrite its argument: "a\r\nb" comes back as "a b", and
        // that is what gets set. Anything short of Acceptable leaves the field unchanged.
        QString value = text;
        int position = 0;
        if (const QValidator* v = edit()->validator();
            v != nullptr && v->validate(value, position) != QValidator::Acceptable)
            return;
        edit()->setText(value);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        // A hidden field is already reported as invisible; offscreen is kept for one that is
        // visible but clipped away.
        state.offscreen = !state.invisible && !inView(*edit());
        return state;
    }

    // Each interface is a separate base at its own address within the object. The cast must come
    // before the conversion to void*, or the caller would use the wrong base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text, the caret and the one selection a line edit has.
    QString text(int startOffset, int endOffset) const override {
        // A reversed range must stop here: mid takes a negative length as "up to the end".
        if (startOffset > endOffset)
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // Qt wants a length, not an end: offsets 2 to 5 become start 2, length 3. Indexes other
        // than 0 are ignored, as there is one selection at most.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    // A line edit has no text attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }
    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect caret = static_cast<const TextBox*>(edit())->caretRect();
        // Measured from the caret, whose drawn place already includes any horizontal scrolling.
        // With 8-pixel characters, the caret at offset 2 and x 50, offset 3 gives 50 + 24 - 16 =
        // 58.
        const int x = caret.center().x() + metrics.horizontalAdvance(edit()->text().left(offset)) -
                      metrics.horizontalAdvance(edit()->text().left(edit()->cursorPosition()));
        const int width = metrics.horizontalAdvance(character);
        // A character without advance, such as a combining mark, gets an average width so that its
        // rectangle is not empty.
        const QRect r(x, caret.top(), width > 0 ? width : metrics.averageCharWidth(),
                      caret.height());
        return {edit()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // This really moves the caret and drops any selection; the second call decides where it
        // stays, at startIndex.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    // -2 stands for the caret's position, -1 for the end of the text.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundary, startOffset,
                                                         endOffset);
    }
    // At the end of the text there is no word nor sentence; Qt's own search for one there never
    // returns, which would freeze the program for a screen reader asking for the word at a caret
    // after the last character.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        // Resolved before the test, so that -1, or -2 with the caret last, is caught too: in "abc"
        // both become 3.
        offset = resolved(offset);
        if (offset == characterCount() && offset > 0 &&
            (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary)) {
            *startOffset = *endOffset = offset;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // As Qt sees it: the framework's setText of TextBox moves the caret.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // Offsets other than the two special ones pass through unchecked.
    int resolved(int offset) const {
        if (offset == -2)
            return cursorPosition();
        return offset == -1 ? characterCount() : offset;
    }
};

// Returning null lets Qt go on to the next factory, both for other objects and while nothing
// listens.
QAccessibleInterface* textBoxFactory(const QString& /*className*/, QObject* object) {
    auto* edit = qobject_cast<TextBox*>(object);
    if (edit == nullptr || !accessibilityListens())
        return nullptr;
    return new TextBoxAccessible(edit);
}

} // namespace

void installTextBoxAccessibility() {
    static const bool installed = [] {
        // Qt asks the factory installed last first, so this order matters: reversed, the dormant
        // interfaces would be offered before this one.
        installItemAccessibility(); // the dormant interfaces, asked after this factory
        QAccessible::installFactory(textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace forms

#include "forms/cuttexttip.h"

#include "forms/controls.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace forms {

namespace {

// Qt's line edit keeps this much room on each side of its text, and one pixel for the caret.
constexpr int LineEditMargin = 2;

bool textIsCut(const QLineEdit& edit) {
    const QMargins margins = edit.textMargins();
    const int room =
        edit.contentsRect().width() - margins.left() - margins.right() - 2 * LineEditMargin;
    return edit.fontMetrics().horizontalAdvance(edit.text()) + 1 > room;
}

class CutTextTip : public QObject {
public:
    explicit CutTextTip(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        if (edit->text().isEmpty() || !textIsCut(*edit))
            return false; // the box's own tooltip, if any
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), edit->text(), edit);
        return true;
    }
};

} // namespace

void showCutTextAsTip(TextBox& box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box.widget()))
        new CutTextTip(edit);
}

} // namespace forms

#pragma once
// A label whose caption the player may select with the mouse and copy: a drag selects
// characters, a double click the whole caption; the standard copy keys copy the selection, which
// is what the player selected last: a selection made in a field afterwards, like a press anywhere
// else in the window, drops it. The context menu's one entry copies the whole caption. Nothing is
// drawn differently while nothing is selected.

#include <QObject>
#include <QPoint>
#include <QString>

#include <algorithm>

namespace forms {

class Label;

class LabelSelection : public QObject {
    Q_OBJECT
public:
    LabelSelection(Label& label, QString copyText);
    ~LabelSelection() override;

    int start() const { return std::min(m_anchor, m_cursor); }
    int end() const { return std::max(m_anchor, m_cursor); }
    bool isEmpty() const { return start() == end(); }
    QString selectedText() const;

    void mouseDown(QPoint at, bool doubleClick);
    void mouseDrag(QPoint at);
    void contextMenu(QPoint globalPos);
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(int anchor, int cursor);
    void copy(const QString& text) const;
    void followFieldSelections();

    Label& m_label;
    QString m_copyText;
    int m_anchor = 0;
    int m_cursor = 0;
    bool m_followingFields = false;
};

} // namespace forms

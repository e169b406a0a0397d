#pragma once
// The widget behind a VScrollBar: the wheel is not its business (it reaches the list through
// the hook), so it passes wheel events on untouched. As in the framework, a click on the bar
// gives it the focus, so that the field the player was in is left (and judged); Tab never
// reaches it. It is drawn in the classic Windows style (classiclook.h).

#include <QScrollBar>

namespace forms {

class ScrollBarWidget : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBarWidget(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace forms

#include "controls.h"

#include "labelwidget.h"
#include "twips.h"

namespace forms {

namespace {
LabelWidget* labelWidget(const Control& control) {
    return static_cast<LabelWidget*>(control.widget());
}
} // namespace

Label::Label(Container& parent) : Control(new LabelWidget(clientOf(parent))) {
    LabelWidget* w = labelWidget(*this);
    w->measureAgain = [this] {
        fit();
    };
    w->clicked = [this] {
        if (click)
            click();
    };
}

QString Label::caption() const {
    const LabelWidget* w = labelWidget(*this);
    return w ? w->caption() : QString();
}

void Label::setCaption(const QString& caption) {
    if (LabelWidget* w = labelWidget(*this))
        w->setCaption(caption);
}

void Label::setAlignment(Qt::Alignment alignment) {
    if (LabelWidget* w = labelWidget(*this))
        w->setAlignment(alignment);
}

void Label::setTransparent(bool transparent) {
    if (LabelWidget* w = labelWidget(*this))
        w->setTransparent(transparent);
}

void Label::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fit();
}

void Label::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    if (LabelWidget* w = labelWidget(*this))
        w->setWordWrap(wrap); // measures again when it changes
    fit();
}

void Label::setWidth(float twips) {
    Control::setWidth(twips);
    fit();
}

void Label::setHeight(float twips) {
    Control::setHeight(twips);
    fit();
}

void Label::fit() {
    LabelWidget* w = labelWidget(*this);
    if (w == nullptr)
        return;
    const double dpi = logicalDpi(w);
    if (m_wordWrap) {
        // The widget is exactly toPixels(width) wide, so this is the width it draws at.
        const int pixels = w->wrappedHeight(std::max(0, toPixels(width(), dpi)));
        Control::setHeight(static_cast<float>(toTwips(pixels, dpi)));
    } else if (m_autoSize) {
        const QSize size = w->singleLineSize();
        Control::setWidth(static_cast<float>(toTwips(size.width(), dpi)));
        Control::setHeight(static_cast<float>(toTwips(size.height(), dpi)));
    }
}

bool Label::paintsOwnBackground() const {
    return true;
}

} // namespace forms

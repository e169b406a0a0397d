#include "forms/classiclook.h"

#include "forms/fonts.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <array>

namespace forms {

namespace {

// Colours are written 0xAARRGGBB, alpha first.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive alike
    QRgb disabled;
};

// Qt's built-in light palette, role by role. Fusion's standardPalette() gives these very colours
// on Qt 6.4.2 only where no desktop theme speaks: under a dark GTK theme it follows the theme,
// and the design's pale backgrounds would carry near-white text (the theme tests show it).
constexpr std::array classicColours{
    RoleColours{QPalette::WindowText, 0xff000000, 0xffbebebe},
    RoleColours{QPalette::Button, 0xffefefef, 0xffefefef},
    RoleColours{QPalette::Light, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    RoleColours{QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    RoleColours{QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    RoleColours{QPalette::Text, 0xff000000, 0xffbebebe},
    RoleColours{QPalette::BrightText, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::ButtonText, 0xff000000, 0xffbebebe},
    RoleColours{QPalette::Base, 0xffffffff, 0xffefefef},
    RoleColours{QPalette::Window, 0xffefefef, 0xffefefef},
    RoleColours{QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    RoleColours{QPalette::Highlight, 0xff308cc6, 0xff919191},
    RoleColours{QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    RoleColours{QPalette::Link, 0xff0000ff, 0xff0000ff},
    RoleColours{QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    RoleColours{QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    RoleColours{QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    RoleColours{QPalette::ToolTipText, 0xff000000, 0xff000000},
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

constexpr QLatin1StringView formStyle("Fusion");
constexpr QLatin1StringView scrollBarStyleName("Windows");

} // namespace

QPalette classicPalette() {
    QPalette palette;
    for (const RoleColours& colours : classicColours) {
        // fromRgba keeps the alpha byte, which the plain QColor(QRgb) constructor would discard:
        // PlaceholderText, 0x80000000, would turn from half-transparent to solid black.
        const QColor enabled = QColor::fromRgba(colours.enabled);
        palette.setColor(QPalette::Active, colours.role, enabled);
        palette.setColor(QPalette::Inactive, colours.role, enabled);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Newer Qt has an accent role; the desktop's must not come in through it either.
    palette.setColor(QPalette::Accent, palette.color(QPalette::Highlight));
#endif
    return palette;
}

QStyle* scrollBarStyle(QObject* owner) {
    QStyle* style = QStyleFactory::create(scrollBarStyleName);
    style->setParent(owner);
    return style;
}

// Qt may report the style's name in lower case, hence the case-insensitive comparison; when Fusion
// is already active, the existing style object is kept. The palette follows the style, so that the
// explicit colours have the last word.
void useClassicLook() {
    // The fields are drawn by Fusion, Qt's own style: the one the design's pixels were taken
    // with, whatever style the desktop would choose.
    if (QApplication::style()->name().compare(formStyle, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(formStyle);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(defaultFont());
}

} // namespace forms

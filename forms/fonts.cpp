#include "forms/fonts.h"

#include <array>

namespace forms {

namespace {

struct Substitute {
    QLatin1StringView asked;
    QLatin1StringView family;
    QFont::Weight weight;
};

// The families of the design that Linux systems seldom have, what stands in for them, and the
// weight that keeps the look of the family asked for.
constexpr std::array substitutes{
    Substitute{QLatin1StringView("Arial Black"), QLatin1StringView("Liberation Sans"),
               QFont::Black},
    Substitute{QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans"),
               QFont::Normal},
};

} // namespace

// Qt tries a substitute only where the family itself is missing.
QFont resolveFont(const FontSpec& wanted) {
    QFont::Weight weight = QFont::Normal;
    for (const Substitute& substitute : substitutes) {
        if (wanted.family.compare(substitute.asked, Qt::CaseInsensitive) == 0) {
            QFont::insertSubstitution(wanted.family, substitute.family);
            weight = substitute.weight;
        }
    }
    QFont font(wanted.family);
    font.setPointSizeF(wanted.points);
    if (wanted.bold && weight < QFont::Bold)
        weight = QFont::Bold;
    font.setWeight(weight);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

QFont defaultFont() {
    return resolveFont(FontSpec{});
}

} // namespace forms

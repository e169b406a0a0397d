#include "forms/fonts.h"

#include <QFontDatabase>
#include <QStringList>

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

// The family drawn for a family the design names: itself where installed, else its substitute.
// Asking the font database is slow, and a family it lacks sends every font request through
// fontconfig's fallbacks first: the choice is made once per run, and kept in Qt's substitution
// table.
QFont resolveFont(const FontSpec& wanted) {
    QString family = wanted.family;
    QFont::Weight weight = QFont::Normal;
    for (const Substitute& substitute : substitutes) {
        if (wanted.family.compare(substitute.asked, Qt::CaseInsensitive) != 0)
            continue;
        QStringList chosen = QFont::substitutes(wanted.family);
        if (chosen.isEmpty()) {
            chosen.append(QFontDatabase::hasFamily(wanted.family) ? wanted.family
                                                                  : QString(substitute.family));
            QFont::insertSubstitution(wanted.family, chosen.first());
        }
        // Qt keeps substitutes lower-cased: the family is named as written here.
        if (chosen.first().compare(wanted.family, Qt::CaseInsensitive) != 0) {
            family = substitute.family;
            weight = substitute.weight;
        }
        break;
    }
    QFont font(family);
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

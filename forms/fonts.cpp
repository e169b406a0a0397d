#include "forms/fonts.h"

#include "forms/form.h"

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

namespace {

// The family drawn for a family of the table: itself where installed, else its substitute.
// Asking the font database is slow, and a family it lacks sends every font request through
// fontconfig's fallbacks first: the choice is made once per run and kept in Qt's substitution
// table (which keeps names lower-cased; the family is named as written here).
QString chosenFamily(const Substitute& substitute, const QString& asked) {
    const QStringList chosen = QFont::substitutes(asked);
    if (!chosen.isEmpty())
        return chosen.first().compare(asked, Qt::CaseInsensitive) == 0 ? asked
                                                                       : QString(substitute.family);
    const QString family = QFontDatabase::hasFamily(asked) ? asked : QString(substitute.family);
    QFont::insertSubstitution(asked, family);
    return family;
}

} // namespace

QFont resolveFont(const FontSpec& wanted, const QWidget* in) {
    QString family = wanted.family;
    QFont::Weight weight = QFont::Normal;
    for (const Substitute& substitute : substitutes) {
        if (wanted.family.compare(substitute.asked, Qt::CaseInsensitive) != 0)
            continue;
        // A window asks Qt once for each family its design names.
        auto* form = in != nullptr ? dynamic_cast<Form*>(in->window()) : nullptr;
        if (form == nullptr) {
            family = chosenFamily(substitute, wanted.family);
        } else {
            auto known = form->fontFamilies().constFind(wanted.family);
            if (known == form->fontFamilies().cend())
                known = form->fontFamilies().insert(wanted.family,
                                                    chosenFamily(substitute, wanted.family));
            family = *known;
        }
        if (family != wanted.family)
            weight = substitute.weight;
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

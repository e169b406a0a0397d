/*
 * Turns a FontSpec into a QFont, replacing a listed family only when the font database lacks it.
 * An empty family becomes the default one, resolveFamily supplies family and weight from a cache
 * shared by all calls, and resolveFont then applies size and style.
 */
#include "forms/fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <array>

namespace forms {

namespace {

struct Substitute {
    QLatin1StringView asked;
    QLatin1StringView family;
    QFont::Weight weight;
};

// The families of the design that Linux systems seldom have, and what stands in for them.
constexpr std::array substitutes{
    Substitute{QLatin1StringView("Arial Black"), QLatin1StringView("Liberation Sans"),
               QFont::Black},
    Substitute{QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans"),
               QFont::Normal},
};

constexpr QLatin1StringView defaultFamily("MS Sans Serif");
constexpr double defaultPoints = 8.25;

struct Resolved {
    QString family;
    QFont::Weight weight = QFont::Normal;
};

// Asking the font database is slow and its answer does not change during a run.
Resolved resolveFamily(const QString& asked) {
    // Keyed by the name exactly as asked: "arial black" and "Arial Black" match the same
    // substitute but take separate entries.
    static QHash<QString, Resolved> cache;
    if (const auto found = cache.constFind(asked); found != cache.cend())
        return *found;
    // A family outside the table keeps its name and normal weight, without a database query.
    Resolved resolved{asked, QFont::Normal};
    for (const Substitute& substitute : substitutes) {
        if (asked.compare(substitute.asked, Qt::CaseInsensitive) == 0) {
            if (!QFontDatabase::hasFamily(asked))
                resolved = {QString(substitute.family), substitute.weight};
            break;
        }
    }
    cache.insert(asked, resolved);
    return resolved;
}

} // namespace

QFont resolveFont(const FontSpec& wanted) {
    const Resolved resolved =
        resolveFamily(wanted.family.isEmpty() ? QString(defaultFamily) : wanted.family);
    QFont font(resolved.family);
    font.setPointSizeF(wanted.points);
    QFont::Weight weight = resolved.weight;
    // Bold only ever raises the weight: a substitute at Black (900) stays there, while Normal
    // (400) becomes Bold (700).
    if (wanted.bold && weight < QFont::Bold)
        weight = QFont::Bold;
    font.setWeight(weight);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

QFont defaultFont() {
    return resolveFont(FontSpec{QString(defaultFamily), defaultPoints});
}

} // namespace forms

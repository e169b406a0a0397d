/*
 * Picks the titles worth searching for from an answer table and looks for their encoded bytes in a
 * block of data. The list titlesToHide returns is what plainTitlesIn is meant to be given.
 */
#include "tests/content/plaintextscan.h"

#include "codepage/cp1252.h"

#include <QByteArray>

namespace mervane::content {

namespace {

// Low byte first whatever the machine's own order: "é" (U+00E9) becomes E9 00.
QByteArray utf16le(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

QStringList titlesToHide(const AnswerTable& answers) {
    QStringList titles;
    for (int quote = 1; quote <= QuoteCount; ++quote) {
        for (int variant = 1; variant <= VariantCount; ++variant) {
            const QString& title = answers.title(variant, quote);
            if (!title.isEmpty() && (variant == 1 || title.size() >= 4))
                titles.append(title);
        }
    }
    return titles;
}

// Titles must not be empty, since an empty needle is found at once; titlesToHide leaves those out.
QStringList plainTitlesIn(QByteArrayView bytes, const QStringList& titles) {
    QStringList found;
    for (const QString& title : titles) {
        const struct {
            const char* name;
            QByteArray needle;
        } forms[] = {{"Windows-1252", cp1252::encode(title)},
                     {"UTF-8", title.toUtf8()},
                     {"UTF-16LE", utf16le(title)}};
        // A pure ASCII title has the same bytes in Windows-1252 and UTF-8, so one occurrence adds
        // two entries.
        for (const auto& form : forms) {
            if (bytes.indexOf(form.needle) >= 0)
                found.append(
                    QStringLiteral("\"%1\" as %2").arg(title, QLatin1StringView(form.name)));
        }
    }
    return found;
}

} // namespace mervane::content

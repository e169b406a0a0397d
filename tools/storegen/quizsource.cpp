/*
 * Turns the quiz text into a QuizSource in one pass. Each line that is neither empty nor a comment
 * is split into keyword and value: constants fill their slots before the first quote, "quote"
 * opens a quote in m_current, and the entries after it add to that quote until the next one or the
 * end of the text closes it. Missing constants show only at the end. The first fault throws
 * StoreGenError with a line number. Entries are views into the caller's text, copied when stored.
 */
#include "tools/storegen/quizsource.h"

#include <array>
#include <optional>

namespace mervane::storegen {

namespace {

[[noreturn]] void failAt(int lineNumber, const QString& message) {
    throw StoreGenError(QStringLiteral("line %1: %2").arg(lineNumber).arg(message).toStdString());
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Only ASCII blanks are layout; a no-break space at either end of a text is content.
QStringView trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // A carriage return is dropped at the end only, which handles CRLF text; blanks before it go
    // too.
    while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == u'\r'))
        --end;
    return text.sliced(begin, end - begin);
}

struct Entry {
    QStringView keyword;
    QStringView value;
};

// The keyword runs to the first blank: "title  The End" gives "title" and "The End". A line
// without a blank gives an empty value.
Entry splitEntry(QStringView line) {
    qsizetype end = 0;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    return {line.first(end), trimBlanks(line.sliced(end))};
}

std::optional<qint64> wholeNumber(QStringView text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// An empty value means not read yet, which reveals both a repeated and a missing constant.
struct ConstantSlot {
    const char16_t* name;
    std::optional<qint64> value;
};

class Parser {
public:
    QuizSource run(QStringView text) {
        // A byte order mark would otherwise stick to the first keyword or hide a leading "#".
        if (text.startsWith(u'\uFEFF'))
            text = text.sliced(1);
        int lineNumber = 0;
        for (const QStringView rawLine : text.split(u'\n')) {
            ++lineNumber;
            const QStringView line = trimBlanks(rawLine);
            // Only a "#" that opens the line makes a comment; later in a line it belongs to the
            // value.
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            readEntry(lineNumber, splitEntry(line));
        }
        // No further "quote" line comes to close the last quote, so it is closed here.
        finishQuote(lineNumber);
        finishConstants(lineNumber);
        return m_source;
    }

private:
    void readEntry(int lineNumber, const Entry& entry) {
        if (entry.keyword == u"quote") {
            startQuote(lineNumber, entry.value);
            return;
        }
        if (entry.keyword == u"line" || entry.keyword == u"title" || entry.keyword == u"code") {
            readQuoteEntry(lineNumber, entry);
            return;
        }
        readConstant(lineNumber, entry);
    }

    void readConstant(int lineNumber, const Entry& entry) {
        for (ConstantSlot& slot : m_constants) {
            if (entry.keyword != QStringView(slot.name))
                continue;
            // m_current stays set from the first "quote" line to the end of the text, so a later
            // constant is refused even between two quotes.
            if (m_current)
                failAt(lineNumber, QStringLiteral("constant %1 inside quote %2; constants come "
                                                  "before the first quote")
                                       .arg(entry.keyword)
                                       .arg(m_current->number));
            if (slot.value)
                failAt(lineNumber, QStringLiteral("constant %1 is given twice").arg(entry.keyword));
            slot.value = wholeNumber(entry.value);
            if (!slot.value)
                failAt(lineNumber, QStringLiteral("constant %1 needs a whole number, not \"%2\"")
                                       .arg(entry.keyword, entry.value));
            return;
        }
        const QString where =
            m_current ? QStringLiteral(" in quote %1").arg(m_current->number) : QString();
        failAt(lineNumber, QStringLiteral("unknown keyword \"%1\"%2").arg(entry.keyword, where));
    }

    void startQuote(int lineNumber, QStringView value) {
        // Storing the previous quote first makes the list size right: with two stored, "quote 3"
        // is accepted and "quote 4" fails.
        finishQuote(lineNumber);
        const int expected = int(m_source.quotes.size()) + 1;
        const std::optional<qint64> number = wholeNumber(value);
        if (!number || *number != expected)
            failAt(
                lineNumber,
                QStringLiteral("\"quote %1\" where quote %2 comes next").arg(value).arg(expected));
        m_current = QuizQuote{};
        m_current->number = expected;
        m_current->sourceLine = lineNumber;
    }

    void readQuoteEntry(int lineNumber, const Entry& entry) {
        if (!m_current)
            failAt(lineNumber,
                   QStringLiteral("\"%1\" before the first \"quote\"").arg(entry.keyword));
        if (entry.value.isEmpty())
            failAt(
                lineNumber,
                QStringLiteral("quote %1: empty \"%2\"").arg(m_current->number).arg(entry.keyword));
        if (entry.keyword == u"line") {
            m_current->lines.append(entry.value.toString());
        } else if (entry.keyword == u"title") {
            m_current->titles.append(entry.value.toString());
        } else {
            // Empty values were refused above, so a stored code is never null and null means none
            // yet.
            if (!m_current->code.isNull())
                failAt(lineNumber,
                       QStringLiteral("quote %1 has a second code").arg(m_current->number));
            m_current->code = entry.value.toString();
        }
    }

    void finishQuote(int lineNumber) {
        if (!m_current)
            return;
        // Only the code is required here; missing lines or titles are left to checkQuizSource().
        if (m_current->code.isNull())
            failAt(lineNumber, QStringLiteral("quote %1 has no code").arg(m_current->number));
        m_source.quotes.append(*m_current);
        m_current.reset();
    }

    void finishConstants(int lineNumber) {
        for (const ConstantSlot& slot : m_constants) {
            if (!slot.value)
                failAt(lineNumber,
                       QStringLiteral("constant %1 is missing").arg(QStringView(slot.name)));
        }
        StoreKeys& keys = m_source.keys;
        // The order must match the first five entries of m_constants, since both are read with the
        // same index; a swap would assign values to the wrong keys without an error.
        int* const targets[] = {&keys.headerOffset, &keys.titleTerminator, &keys.reflectThreshold,
                                &keys.reflectBase, &keys.codeShift};
        for (size_t i = 0; i < std::size(targets); ++i) {
            const qint64 value = *m_constants[i].value;
            // Character codes are 0..255; anything far outside that is a typing error.
            if (value < -65535 || value > 65535)
                failAt(lineNumber, QStringLiteral("constant %1 = %2 is out of any useful range")
                                       .arg(QStringView(m_constants[i].name))
                                       .arg(value));
            *targets[i] = int(value);
        }
        // Kept as qint64 and outside the range test above; checkMultiplier() limits it.
        m_source.codeMultiplier = *m_constants[5].value;
    }

    std::array<ConstantSlot, 6> m_constants{{{u"HeaderOffset", {}},
                                             {u"TitleTerminator", {}},
                                             {u"ReflectThreshold", {}},
                                             {u"ReflectBase", {}},
                                             {u"CodeShift", {}},
                                             {u"CodeMultiplier", {}}}};
    std::optional<QuizQuote> m_current;
    QuizSource m_source;
};

} // namespace

QuizSource parseQuizSource(QStringView text) {
    return Parser().run(text);
}

} // namespace mervane::storegen

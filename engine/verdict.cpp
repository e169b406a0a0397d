#include "engine/verdict.h"

#include "codepage/cp1252.h"
#include "engine/judge.h"
#include "engine/numeric.h"

#include <algorithm>
#include <limits>

namespace mervane {

namespace {

constexpr QStringView DigitAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int DigitBase = 36;

} // namespace

Verdict verdictFor(qint16 score) {
    if (score == ScoreExact)
        return {QStringLiteral("Correct"), VerdictGreen, true};
    if (score == ScoreEmpty)
        return {QStringLiteral("?"), VerdictRed, false};
    if (score < 70)
        return {QStringLiteral("Faux"), VerdictRed, false};
    if (score < 80)
        return {QStringLiteral("à peu près"), VerdictRed, false};
    if (score < 90)
        return {QStringLiteral("Presque"), VerdictRed, false};
    return {QStringLiteral("Quasiment"), VerdictRed, false};
}

int countCorrect(const QStringList& verdictCaptions) {
    return int(
        std::count(verdictCaptions.cbegin(), verdictCaptions.cend(), QStringLiteral("Correct")));
}

HeaderState headerFor(int count, const CodeTable& codes, const QStringList& fieldTexts,
                      qint32 codeMultiplier) {
    HeaderState header{QString::number(count), count != 0, {}};
    if (count != 0)
        header.code = codes.code(count);
    if (count == QuoteCount)
        header.code = fullScoreCode(fieldTexts, codeMultiplier);
    return header;
}

QString fullScoreCode(const QStringList& fieldTexts, qint32 codeMultiplier) {
    // Thirty fields of at most 32767 characters keep the sum far inside 32 bits; the product is
    // held in 64 bits and clamped to 0..2^31-1, so a multiplier that was chosen too large gives a
    // code of its own instead of a wrapped, negative number.
    qint64 sum = 0;
    for (const QString& text : fieldTexts.mid(0, QuoteCount)) {
        for (const QChar c : text)
            sum += cp1252::codeOf(c);
    }
    const qint64 product = sum * qint64{codeMultiplier};
    const qint64 limit = std::numeric_limits<qint32>::max();
    return codeDigits(static_cast<qint32>(std::clamp<qint64>(product, 0, limit)));
}

QString codeDigits(qint32 x) {
    QString code;
    code.reserve(CodeLength);
    for (int i = 0; i < CodeLength; ++i) {
        // x is never negative here; the remainder is still kept in 0..35 so the alphabet is never
        // read outside its bounds.
        const int digit = ((x % DigitBase) + DigitBase) % DigitBase;
        code.append(DigitAlphabet[digit]);
        x = static_cast<qint32>(roundHalfEven(x / double(DigitBase)));
    }
    return code;
}

} // namespace mervane

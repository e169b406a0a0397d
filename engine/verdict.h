#pragma once
// Verdicts, the header's count and code, and the full-score code.

#include "engine/tables.h"

#include <QString>
#include <QStringList>

namespace mervane {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb VerdictGreen{0, 255, 0};
inline constexpr Rgb VerdictRed{255, 0, 0};

struct Verdict {
    QString caption; // "Correct", "?", "Faux", "à peu près", "Presque", "Quasiment"
    Rgb colour;      // background of Retour and fill of CadreR
    bool bold;
};

Verdict verdictFor(qint16 score);

// Verdict captions read back from the screen; counts those that are exactly "Correct".
int countCorrect(const QStringList& verdictCaptions);

struct HeaderState {
    QString count;    // "0" .. "30"
    bool codeVisible; // "Code :" and the code
    QString code;     // "" at 0, Codes(count), or the full-score code at 30
};

// fieldTexts: the 30 answer fields, read only when count is 30.
HeaderState headerFor(int count, const CodeTable& codes, const QStringList& fieldTexts,
                      qint32 codeMultiplier);

// Sum of the Windows-1252 codes of every character of the texts, times the multiplier, as six
// digits of "0..9A..Z", least significant first, each quotient rounded half to even.
// The product is clamped to 0..2147483647 rather than left to wrap. Only the first 30 texts count.
QString fullScoreCode(const QStringList& fieldTexts, qint32 codeMultiplier);
QString codeDigits(qint32 x);

} // namespace mervane

#pragma once
// The answer table and the code table, and the readers that build them from the scrambled stores.

#include "engine/quizshape.h"

#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

namespace mervane {

inline constexpr int VariantCount = 4;
inline constexpr int TitleLength = 67;
inline constexpr int CodeLength = 6;

// Content that breaks the store rules (a header outside 1..30, a fifth column for one quote, a
// short row, a code outside 0..255). The window shows it in an error box and ends.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The five scrambling constants shared by the store reader and the store generator.
struct StoreKeys {
    int headerOffset = 0;     // subtracted from a header code
    int titleTerminator = 0;  // stored code that ends a title
    int reflectThreshold = 0; // stored codes below it are reflected
    int reflectBase = 0;      // t = reflectBase - s
    int codeShift = 0;        // subtracted from each code-store character code
};

// Answers(variant, quote, position): 4 x 30 x 67 cells, each empty or one character.
class AnswerTable {
public:
    // 1-based indices. The title spelled by the variant's cells up to the first empty one ("" when
    // absent).
    const QString& title(int variant, int quote) const;
    void setTitle(int variant, int quote, const QString& title); // at most 67 characters

private:
    std::array<std::array<QString, QuoteCount>, VariantCount> m_titles;
};

// Codes(n), n = 1..30: six characters each.
class CodeTable {
public:
    const QString& code(int count) const; // 1-based
    void setCode(int count, const QString& code);

private:
    std::array<QString, QuoteCount> m_codes;
};

// store: the 68 answer-store strings. Throws ContentError when the store is not 68 strings, a
// column names a quote outside 1..30 or a fifth title for one, or a row it reads is too short.
AnswerTable BuildAnswers(const QStringList& store, const StoreKeys& keys);
// codeStore: the six code-store strings. Throws ContentError.
CodeTable BuildCodes(const QStringList& codeStore, const StoreKeys& keys);

} // namespace mervane

#include "tests/content/plaintextscan.h"

#include "codepage/cp1252.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace mervane::content {
namespace {

QByteArray utf16le(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

const QString Planted = QStringLiteral("Le Fantôme d'Été");

// A title is found in each of the three encodings the program could hold it in.
TEST(PlainTextScan, FindsATitleInEachEncoding) {
    const QByteArray around("\x01binary\x7f", 8);
    const QByteArray forms[] = {cp1252::encode(Planted), Planted.toUtf8(), utf16le(Planted)};
    for (const QByteArray& form : forms) {
        const QStringList found =
            plainTitlesIn(around + form + around, {QStringLiteral("x y z"), Planted});
        ASSERT_EQ(found.size(), 1) << form.toHex().constData();
        EXPECT_TRUE(found.first().contains(Planted));
    }
}

// Bytes that spell a title only partly, or scrambled, are not a find.
TEST(PlainTextScan, IgnoresPartialTitles) {
    const QByteArray bytes = Planted.left(8).toUtf8() + "#" + Planted.mid(8).toUtf8();
    EXPECT_TRUE(plainTitlesIn(bytes, {Planted}).isEmpty());
}

// Short variants are left out of the search, main titles never are.
TEST(PlainTextScan, HidesMainTitlesAndLongerVariants) {
    AnswerTable answers;
    answers.setTitle(1, 4, QStringLiteral("Zoo"));
    answers.setTitle(2, 4, QStringLiteral("Zo"));
    answers.setTitle(3, 4, QStringLiteral("Zoos"));
    EXPECT_EQ(titlesToHide(answers), (QStringList{QStringLiteral("Zoo"), QStringLiteral("Zoos")}));
}

} // namespace
} // namespace mervane::content

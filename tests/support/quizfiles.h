#pragma once
// The shipped quiz's titles and the bytes of a saved answers file, as the tests build them.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mervane::testing {

// The main title of a quote (1 to 30) in the shipped content: the right answer.
QString mainTitle(int quote);
// The 30 main titles, quote 1 first.
QStringList mainTitles();
// The lines as a saved answers file holds them: Windows-1252, each with CR LF.
QByteArray fileOf(const QStringList& lines);
// "answer1" to "answer<count>": answers that are told apart by their number.
QStringList numberedAnswers(int count);
// The same as a saved answers file, built directly: fileOf(numberedAnswers(count)).
QByteArray numberedFile(int count);
// A file's whole content, or "<unreadable>" so that a missing file never equals an expected one.
QByteArray readBytes(const QString& path);
// Replaces the file's content; false when it could not be written whole.
bool writeBytes(const QString& path, const QByteArray& bytes);
// A 1 GiB first line (a sparse file: cheap to make, a disk block or two) followed by "second",
// for the reads that must stay in bounded memory. False when the file could not be made.
bool writeSparseGigabyteLine(const QString& path);

} // namespace mervane::testing

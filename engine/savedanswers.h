#pragma once
// The saved answers file: 30 lines of Windows-1252 text, each ending with CR LF.

#include "engine/atomicfile.h"
#include "engine/quizshape.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

class QIODevice;

namespace mervane {

inline constexpr int SavedLineCount = QuoteCount; // line q: the answer to quote q

// Reading a file that exists but cannot be opened or read. The window lets it reach the error box.
class SavedAnswersError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// folder + "/" + programName + ".REP"; the "/" is added even when folder ends with one.
QString SavedAnswersPath(const QString& folder, const QString& programName);

// 30 entries, empty where the file has no line. No file (or a folder of that name): all empty.
// A line ends at CR LF, a lone CR or a lone LF; a line is cut at 32767 characters and reading
// stops after the 30th line, so memory stays bounded whatever the file holds.
// Throws SavedAnswersError when the file exists but cannot be read.
QStringList readSavedAnswers(const QString& path);
// The same reading (line ends, the 32767-character cut, 30 lines at most) on a device open for
// reading; reads until it gives no more data.
QStringList readSavedAnswers(QIODevice& device);

// Writes the 30 answers (missing entries empty) as they are, each followed by CR LF, in
// Windows-1252, atomically: after any failure the previous file is intact. Writes nothing (and is
// done) when every answer is empty. Says why the save failed when it did. A line break inside an
// answer (CR LF, CR or LF) is written as one space, so that the file always holds one answer a
// line.
FileWrite writeSavedAnswers(const QString& path, const QStringList& answers);
// The same, also when every answer is empty: a new game the file must read back as one.
FileWrite replaceSavedAnswers(const QString& path, const QStringList& answers);
// The 30 lines into a device open for writing, whatever they hold; false when a write fails.
bool writeSavedAnswers(QIODevice& device, const QStringList& answers);
// Whether bytes are a whole answers file as a save writes it: 30 lines, each ending with CR LF,
// no other line end.
bool isWholeSavedAnswersFile(QByteArrayView bytes);

// The temporaries a save cut off by a kill leaves beside path (its name, a dot and six letters
// or digits, not six lower-case letters, which could be a word: "mervane.REP.backup"). Each was
// named only once synced, so it holds the answers of a save that did not finish: the newest whole
// one takes path's place when it is newer than the file there (or there is none); then every one
// is removed. Called at start, by the one run that holds the answers file's lock. Returns the
// temporary taken over, empty when none was; when taking it over fails, nothing is removed.
QString recoverLeftoverTemporaries(const QString& path);

// True when at least one of the first 30 answers is non-empty (spaces count).
bool hasAnyAnswer(const QStringList& answers);

} // namespace mervane

// mervane-storegen QUIZ_SOURCE OUTPUT_CPP: checks the plain quiz content and writes the C++ source
// of the content the program carries.
#include "tools/storegen/emitter.h"
#include "tools/storegen/quizcheck.h"
#include "tools/storegen/quizsource.h"
#include "tools/storegen/scramble.h"
#include "tools/storegen/typedtitles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>

namespace {

using mervane::storegen::StoreGenError;

QString readSource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreGenError(
            QStringLiteral("cannot read: %1").arg(file.errorString()).toStdString());
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion runs when the QString is built from the decoder's result, so hasError() tells
    // nothing until this line has run.
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        throw StoreGenError("the file is not valid UTF-8");
    return text;
}

void writeOutput(const QString& path, const QByteArray& bytes) {
    // QSaveFile collects the bytes in a temporary file and replaces the target at commit(), so a
    // failed open, short write or failed commit leaves an earlier output as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw StoreGenError(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

// Returns 2 for a wrong argument count, 1 when a StoreGenError stops the run and 0 otherwise,
// warnings included.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mervane-storegen QUIZ_SOURCE OUTPUT_CPP\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    try {
        using namespace mervane::storegen;
        // The parser works on views into the temporary QString, which lives until this statement
        // ends; the returned source holds its own copies.
        const QuizSource source = parseQuizSource(readSource(input));
        checkQuizSource(source);
        // Worth telling the author, but the quiz works as it is: the build goes on.
        for (const QString& warning : typingWarnings(source))
            std::fprintf(stderr, "mervane-storegen: warning: %s: %s\n", argv[1],
                         warning.toUtf8().constData());
        // The arguments are built before writeOutput() opens the file, so an error in scrambling
        // or emitting touches no output.
        writeOutput(output, emitContentSource(source, scrambleStores(source)));
    } catch (const StoreGenError& error) {
        std::fprintf(stderr, "mervane-storegen: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}

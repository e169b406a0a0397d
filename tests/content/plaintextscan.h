#pragma once
// Looking for accepted titles spelt out in a file's bytes: the stores must be the only place the
// program holds them, and only scrambled.

#include "engine/tables.h"

#include <QByteArrayView>
#include <QStringList>

namespace mervane::content {

// Every main title, and every variant of four characters or more: shorter ones turn up in any
// binary by chance.
QStringList titlesToHide(const AnswerTable& answers);

// One entry per title found, naming the title and the encoding it was found in (Windows-1252,
// UTF-8 or UTF-16LE). Empty when none is there.
QStringList plainTitlesIn(QByteArrayView bytes, const QStringList& titles);

} // namespace mervane::content

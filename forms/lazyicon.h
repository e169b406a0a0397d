#pragma once
// An icon made of image files, one per size, that reads none of them until a pixmap is asked
// for. QIcon::addFile decodes each file at once; a window icon in six sizes costs a noticeable
// part of the start-up that way, and most platforms ask for one size or none.

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

namespace forms {

// files: each file with the size it holds. Until the first pixmap, the icon reports those sizes
// (normal mode, off state) without reading; from then on it is the QIcon that addFile builds.
QIcon lazyIcon(const QList<std::pair<QString, QSize>>& files);

} // namespace forms

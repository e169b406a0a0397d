#pragma once
// An icon made of image files, one per size, that reads a file only when a pixmap of its size is
// asked for, and then that file alone. QIcon::addFile decodes each file at once, and the X11
// platform asks for a pixmap of every size an icon lists: a window icon in six sizes decoded all
// six at start-up, most of their pixels in the two largest.

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

namespace forms {

// files: each file with the size it holds; a pixmap of any size comes from the one file an icon
// built with addFile would take for it (the smallest at least as large, else the largest).
// offered: the sizes the icon lists (normal mode, off state), which the window system may ask
// for one by one; empty: the sizes of all the files.
QIcon lazyIcon(const QList<std::pair<QString, QSize>>& files, const QList<QSize>& offered = {});

} // namespace forms

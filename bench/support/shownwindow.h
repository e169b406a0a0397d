#pragma once
// The program's window loaded and shown on a screen with room for its start size, its
// saved answers file in a folder of its own, and the events of the first show delivered.

#include "window/frmtalbry.h"

#include <QSizeF>
#include <QTemporaryDir>

#include <memory>

namespace mervane::bench {

// 1024 x 768 pixels at 96 dpi, room for the start window.
inline const QSizeF BenchScreen(15360, 11520);

struct ShownWindow {
    QTemporaryDir folder;
    std::unique_ptr<window::FrmTalbry> window;
    ShownWindow();
};

} // namespace mervane::bench

#pragma once
// The quiz window as a player first sees it, built offscreen in a throw-away program folder, and
// its geometry written out as text so that two runs (two scale factors) can be compared.

#include "window/frmtalbry.h"

#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace mervane::desktop::testing {

// 1024 x 768 pixels at 96 dpi: room for the start window.
inline const QSizeF LargeScreen(15360, 11520);

struct StartedWindow {
    QTemporaryDir folder;
    std::unique_ptr<window::FrmTalbry> form;
};

// Loads and shows the window and waits until the window system has it; null if it never does.
std::unique_ptr<StartedWindow> startWindow();

// One line per control: its name, its place and size in twips and its widget's geometry in
// logical pixels.
QStringList geometryLines(const window::FrmTalbry& form);

// The top-level's client size as the window system has it, in device pixels.
QSize nativeSize(const window::FrmTalbry& form);

} // namespace mervane::desktop::testing

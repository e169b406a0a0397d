/*
 * Ties commands to Qt objects that belong to the form's window or the picture box's widget: a
 * shortcut, a menu's actions, a zero timer. Each connection holds its own copy of the command and
 * passes it to runHandler when Qt fires it. Connections end with their context object, so callers
 * have nothing to unregister.
 */
#include "forms/commands.h"

#include "forms/controls.h"
#include "forms/fatal.h"
#include "forms/form.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

namespace forms {

void addShortcut(Form& form, const QKeySequence& keys, std::function<void()> command) {
    auto* shortcut = new QShortcut(keys, form.window());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [command = std::move(command)] { runHandler(command); });
}

void setContextMenu(PictureBox& box, const QList<MenuEntry>& entries) {
    QWidget* widget = box.widget();
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, entries](QPoint at) {
                         // The entries were copied into this handler, so each request builds a
                         // fresh menu from them. popup() returns at once, hence a menu on the heap
                         // that deletes itself on closing.
                         auto* menu = new QMenu(widget);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         for (const MenuEntry& entry : entries) {
                             QAction* action = menu->addAction(entry.text);
                             action->setShortcut(entry.keys);
                             QObject::connect(action, &QAction::triggered, widget,
                                              [command = entry.command] { runHandler(command); });
                         }
                         menu->popup(widget->mapToGlobal(at));
                     });
}

void copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void later(Form& form, std::function<void()> work) {
    // The window is the timer's context object: destroying it drops a call still pending.
    QTimer::singleShot(0, form.window(), [work = std::move(work)] { runHandler(work); });
}

} // namespace forms
